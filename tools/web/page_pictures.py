#!/usr/bin/python3
"""The web page's copy of the asset folder, made small for the download:
- the page draws into a 960 x 640 canvas, one pixel a design point, so every picture is stored at
  half its pixels with a pixels-per-point chunk saying so, and looks the same there. Pictures cut
  up by a frame list (particles, atlases) and pictures with an odd side keep their pixels;
- then every picture goes through pngquant to a palette of at most 256 colours (with alpha), which
  the flat, outlined art takes without a visible change. A picture pngquant cannot bring to a
  quality of 85 (a soft gradient, say), or would make larger, stays in full colour.
- with --sharp SHARP, every picture that was halved also goes to SHARP at its full pixels, in a
  palette too: the page fetches that set in the background for a screen that shows more than a
  pixel a point (a phone's), and uses it in place of the halved one.
Usage: page_pictures.py [--palette-only] [--sharp SHARP] ASSETS OUT
(--palette-only: every picture keeps its pixels, as the page's own icons and cards must.)"""
import io
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

import cairo

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assetgen"))
from lib import density as DENSITY  # noqa: E402

# Never below one pixel a point: the canvas shows that many.
SMALLEST = 1.0
# Speed 8 of 10: a tenth of the default's time for a few per cent more bytes.
PNGQUANT = ["pngquant", "--quality=85-100", "--speed=8", "--skip-if-larger", "-"]
# pngquant's answers for "not good enough" and "not smaller": the picture stays as it was.
KEPT_BY_PNGQUANT = (98, 99)


def halved(png, path):
    """The picture's PNG bytes at half size with its new density, or the bytes as they are."""
    density = DENSITY.read(png)
    if density is None or density / 2 < SMALLEST:
        return png
    source = cairo.ImageSurface.create_from_png(path)
    w, h = source.get_width(), source.get_height()
    if w % 2 or h % 2:
        return png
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


def with_palette(png, path):
    """The PNG bytes in a palette when pngquant keeps the quality; its text chunks (the density)
    come through."""
    run = subprocess.run(PNGQUANT, input=png, capture_output=True)
    if run.returncode in KEPT_BY_PNGQUANT:
        return png
    if run.returncode != 0 or DENSITY.read(run.stdout) != DENSITY.read(png):
        sys.exit(f"web: pngquant failed on {path}: {run.stderr.decode(errors='replace').strip()}")
    return run.stdout


def page_picture(source, target, halve, sharp_target):
    with open(source, "rb") as f:
        png = f.read()
    if halve:
        half = halved(png, source)
        if half is not png and sharp_target:
            os.makedirs(os.path.dirname(sharp_target), exist_ok=True)
            with open(sharp_target, "wb") as f:
                f.write(with_palette(png, source))
        png = half
    with open(target, "wb") as f:
        f.write(with_palette(png, source))


def main():
    arguments = sys.argv[1:]
    halve = "--palette-only" not in arguments
    sharp = None
    if "--sharp" in arguments:
        at = arguments.index("--sharp")
        sharp = arguments[at + 1]
        del arguments[at:at + 2]
        if os.path.exists(sharp):
            shutil.rmtree(sharp)
    assets, out = [a for a in arguments if a != "--palette-only"]
    if shutil.which("pngquant") is None:
        sys.exit("web: pngquant is missing (make web installs it as root: apt-get install pngquant)")
    if os.path.exists(out):
        shutil.rmtree(out)
    pictures = []
    kept = 0
    for folder, _, files in os.walk(assets):
        listed = any(name.endswith(".plist") for name in files)
        target_folder = os.path.join(out, os.path.relpath(folder, assets))
        os.makedirs(target_folder, exist_ok=True)
        for name in files:
            if name.startswith("."):
                continue
            source, target = os.path.join(folder, name), os.path.join(target_folder, name)
            if name.endswith(".png"):
                sharp_target = os.path.join(sharp, os.path.relpath(target, out)) if sharp else None
                pictures.append((source, target, halve and not listed, sharp_target))
            else:
                shutil.copyfile(source, target)
                kept += 1
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        list(pool.map(lambda job: page_picture(*job), pictures))  # re-raises a job's failure
    size = sum(os.path.getsize(os.path.join(d, n)) for d, _, fs in os.walk(out) for n in fs)
    print(f"web: {len(pictures)} pictures made small, {kept} other files copied, "
          f"{size / 1e6:.1f} MB in {out}")


if __name__ == "__main__":
    main()
