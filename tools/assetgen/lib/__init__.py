"""Shared helpers of the asset generator: drawing, layouts, particle files, sounds, output."""
