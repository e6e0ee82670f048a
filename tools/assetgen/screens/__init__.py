"""One module per group of screens; each has build(tree) for pictures, layouts and particles,
and sound_jobs() listing (asset name, function) pairs run in worker processes."""
