#!/usr/bin/python3
"""Compares two folders of headless shots (`--shots`) pixel by pixel, to see that a change to the
pictures leaves every scene looking the same:

    /usr/bin/python3 tools/assetgen/compare_shots.py BEFORE_DIR AFTER_DIR

One line per shot: the largest difference of any colour channel (0-255) and how many pixels
differ at all; then the largest over every shot. Exit 1 when a shot is missing or differs in
size."""
import os
import sys

import cairo


def difference(a, b):
    """(largest channel difference, pixels that differ) of two same-sized ARGB32 surfaces."""
    da, db = bytes(a.get_data()), bytes(b.get_data())
    if da == db:
        return 0, 0
    largest, pixels = 0, 0
    for i in range(0, len(da), 4):
        pa, pb = da[i:i + 4], db[i:i + 4]
        if pa != pb:
            pixels += 1
            largest = max(largest, max(abs(x - y) for x, y in zip(pa, pb)))
    return largest, pixels


def main(argv):
    if len(argv) != 3:
        print("usage: compare_shots.py BEFORE_DIR AFTER_DIR", file=sys.stderr)
        return 2
    before, after = argv[1], argv[2]
    worst, broken = 0, False
    for name in sorted(n for n in os.listdir(before) if n.endswith(".png")):
        other = os.path.join(after, name)
        if not os.path.exists(other):
            print("%-32s missing after" % name)
            broken = True
            continue
        a = cairo.ImageSurface.create_from_png(os.path.join(before, name))
        b = cairo.ImageSurface.create_from_png(other)
        if (a.get_width(), a.get_height()) != (b.get_width(), b.get_height()):
            print("%-32s differs in size" % name)
            broken = True
            continue
        largest, pixels = difference(a, b)
        worst = max(worst, largest)
        print("%-32s largest difference %3d, %6d pixels differ" % (name, largest, pixels))
    print("largest difference over every shot: %d" % worst)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
