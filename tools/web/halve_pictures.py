#!/usr/bin/python3
"""The web page's copy of the asset folder: the page draws into a 960 x 640 canvas, one pixel a
design point, so every picture is stored at half its pixels with a pixels-per-point chunk saying
so, and looks the same there at a quarter of the download. Pictures cut up by a frame list
(particles, atlases) and pictures with an odd side keep their pixels.
Usage: halve_pictures.py ASSETS OUT"""
import io
import os
import shutil
import sys

import cairo

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assetgen"))
from lib import density as DENSITY  # noqa: E402

# Never below one pixel a point: the canvas shows that many.
SMALLEST = 1.0


def halved(path):
    """The picture's PNG bytes at half size with its new density, or None to keep it as it is."""
    with open(path, "rb") as f:
        png = f.read()
    density = DENSITY.read(png)
    if density is None or density / 2 < SMALLEST:
        return None
    source = cairo.ImageSurface.create_from_png(path)
    w, h = source.get_width(), source.get_height()
    if w % 2 or h % 2:
        return None
    # An opaque picture stays without an alpha channel: a quarter smaller again.
    target = cairo.ImageSurface(source.get_format(), w // 2, h // 2)
    cr = cairo.Context(target)
    cr.scale(0.5, 0.5)
    cr.set_source_surface(source, 0, 0)
    cr.get_source().set_filter(cairo.FILTER_GOOD)
    cr.set_operator(cairo.OPERATOR_SOURCE)
    cr.paint()
    out = io.BytesIO()
    target.write_to_png(out)
    return DENSITY.with_density(out.getvalue(), density / 2)


def main():
    assets, out = sys.argv[1], sys.argv[2]
    if os.path.exists(out):
        shutil.rmtree(out)
    kept = made = 0
    for folder, _, files in os.walk(assets):
        listed = any(name.endswith(".plist") for name in files)
        target_folder = os.path.join(out, os.path.relpath(folder, assets))
        os.makedirs(target_folder, exist_ok=True)
        for name in files:
            if name.startswith("."):
                continue
            source, target = os.path.join(folder, name), os.path.join(target_folder, name)
            png = halved(source) if name.endswith(".png") and not listed else None
            if png is None:
                shutil.copyfile(source, target)
                kept += 1
            else:
                with open(target, "wb") as f:
                    f.write(png)
                made += 1
    print(f"web: {made} pictures halved, {kept} files kept as they are, in {out}")


if __name__ == "__main__":
    main()
