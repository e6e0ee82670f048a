#!/usr/bin/python3
"""Makes every asset of the game into an asset root:

    /usr/bin/python3 tools/assetgen/main.py --out build/assets

Pictures, layouts and particle files are drawn in this process while sounds are synthesised
and encoded in worker processes. Files whose bytes did not change are left untouched."""
import argparse
import concurrent.futures
import multiprocessing
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True   # keep the source tree free of caches
sys.path.insert(0, HERE)

from lib import sound  # noqa: E402
from lib.output import AssetTree  # noqa: E402
from screens import (common, dancestage, dinnerdate, dressup, icon, levelend, loading,  # noqa: E402
                     look, mainmenu, makeup, nailsalon, panels, selection, shopping)

# Every screen group, in the order they are made. A new group is a module with build(tree) and
# sound_jobs(); add it here. `look` writes the standard figures' pictures (with every look picture
# in their frames) before any screen lays the figures out.
SCREENS = (common, loading, look, mainmenu, panels, selection, levelend, dressup, makeup, nailsalon,
           dinnerdate, shopping, dancestage, icon)


def encode(job):
    name, make = job
    return name, sound.mp3(sound.wav_bytes(make()))


def main(argv=None):
    parser = argparse.ArgumentParser(description="Makes the game's pictures, sounds and layouts.")
    parser.add_argument("--out", required=True, help="asset root to write (e.g. build/assets)")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1),
                        help="worker processes for sounds")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args(argv)

    started = time.monotonic()
    tree = AssetTree(args.out)
    os.makedirs(tree.root, exist_ok=True)
    jobs = [job for screen in SCREENS for job in screen.sound_jobs()]
    # Longest first, so the music bed does not start last.
    jobs.sort(key=lambda j: 0 if j[0].endswith("bg.mp3") else 1)
    ctx = multiprocessing.get_context("fork")
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs), mp_context=ctx) as pool:
        pending = [pool.submit(encode, job) for job in jobs]
        for screen in SCREENS:
            screen.build(tree)
        tree.close_frames()
        for future in pending:
            name, data = future.result()
            tree.write(name, data)
    if not args.quiet:
        print("assetgen: %d files in %s (%d rewritten) in %.1f s"
              % (tree.count(), args.out, len(tree.written), time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
