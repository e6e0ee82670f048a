#!/usr/bin/python3
"""Every item of one dress-up category put on its character, side by side, to judge the fit:

    /usr/bin/python3 tools/assetgen/dressup_sheet.py --root build/assets --category 1 \
        --frame 0 --out /tmp/dresses.png

Each tile is the scene in the view of that character (big in the middle, as the code shows it)
with the item's pictures on their parts (preview.py --wear), cropped round the character. --frame
runs the character's own timeline at that frame (dressUpGirl.csb / dressUpBoy.csb), to see an
item move with a gesture."""
import argparse
import os
import sys

import cairo

sys.dont_write_bytecode = True   # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import preview  # noqa: E402

GIRL_VIEW = ["--place", "girl=515,320,0.39", "--place", "boy=876,359,0.28"]
BOY_VIEW = ["--place", "boy=495,328,0.38", "--place", "girl=846,346,0.31",
            "--place", "btn3=67.93,495.31", "--place", "btn4=65.52,368.23",
            "--place", "btn5=64.87,223.42", "--place", "btn0=-70,495.31",
            "--place", "btn1=-70,368.23", "--place", "btn2=-70,223.42"]
CROP = (330, 0, 300, 640)           # x, y (y down), w, h in design points


def tile(root, category, item, frame, scale):
    who = "girl" if category < 3 else "boy"
    args = ["--root", root, "--layout", "dressUp.csb", "--frame", "54", "--scale", str(scale),
            "--run", "girl=dressUpGirl.csb@%g" % (frame if who == "girl" else 0),
            "--run", "boy=dressUpBoy.csb@%g" % (frame if who == "boy" else 0),
            "--out", "-"]
    args += GIRL_VIEW if who == "girl" else BOY_VIEW
    if item is not None:
        args += ["--wear", "%d/%d" % (category, item)]
    return preview.render(preview.parser().parse_args(args))


def main(argv=None):
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--category", type=int, required=True, help="0-5")
    p.add_argument("--frame", type=float, default=0, help="of the character's timeline")
    p.add_argument("--scale", type=float, default=1)
    p.add_argument("--crop", help="x,y,w,h in design points, y down (default: round the "
                   "character)")
    p.add_argument("--out", required=True)
    a = p.parse_args(argv)
    x, y, w, h = [float(v) for v in a.crop.split(",")] if a.crop else CROP
    s = a.scale
    items = [None] + list(range(6))       # the default outfit first
    sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w * s * len(items)), int(h * s))
    ctx = cairo.Context(sheet)
    for k, item in enumerate(items):
        surf = tile(a.root, a.category, item, a.frame, s)
        ctx.save()
        ctx.rectangle(k * w * s, 0, w * s, h * s)
        ctx.clip()
        ctx.set_source_surface(surf, k * w * s - x * s, -y * s)
        ctx.paint()
        ctx.restore()
        ctx.rectangle(k * w * s, 0, 1, h * s)
        ctx.set_source_rgb(0.36, 0.23, 0.37)
        ctx.fill()
    sheet.write_to_png(a.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
