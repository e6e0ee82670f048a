#!/usr/bin/python3
"""The browser test's screenshots as one sheet (docs/web-shots.jpg): each scaled to one height,
in rows, its name under it. Written as PNG, then as JPEG through Debian's ffmpeg.
Usage: shots_sheet.py SHOTS_FOLDER OUT.jpg"""
import os
import subprocess
import sys
import tempfile

import cairo

HEIGHT = 160      # every screenshot's height on the sheet, in pixels
ROW_WIDTH = 1800  # a row is full past this
GAP, LABEL = 8, 18


def main():
    folder, out = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(folder) if n.endswith(".png"))
    shots = [(n[:-4], cairo.ImageSurface.create_from_png(os.path.join(folder, n))) for n in names]
    rows, row, width = [], [], 0
    for name, shot in shots:
        w = shot.get_width() * HEIGHT / shot.get_height()
        if row and width + w > ROW_WIDTH:
            rows.append(row)
            row, width = [], 0
        row.append((name, shot, w))
        width += w + GAP
    if row:
        rows.append(row)
    sheet_w = int(max(sum(w + GAP for _, _, w in r) for r in rows) + GAP)
    sheet_h = len(rows) * (HEIGHT + LABEL + GAP) + GAP
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, sheet_w, sheet_h)
    ctx = cairo.Context(sheet)
    ctx.set_source_rgb(0.11, 0.07, 0.2)
    ctx.paint()
    ctx.select_font_face("Quicksand")
    ctx.set_font_size(13)
    y = GAP
    for r in rows:
        x = GAP
        for name, shot, w in r:
            ctx.save()
            ctx.translate(x, y)
            ctx.scale(w / shot.get_width(), HEIGHT / shot.get_height())
            ctx.set_source_surface(shot, 0, 0)
            ctx.get_source().set_filter(cairo.FILTER_GOOD)
            ctx.paint()
            ctx.restore()
            ctx.set_source_rgb(0.91, 0.86, 1.0)
            ctx.move_to(x, y + HEIGHT + 14)
            ctx.show_text(name)
            x += w + GAP
        y += HEIGHT + LABEL + GAP
    with tempfile.TemporaryDirectory() as scratch:
        png = os.path.join(scratch, "sheet.png")
        sheet.write_to_png(png)
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", png, "-q:v", "6", out], check=True)
    print(f"web: {len(shots)} screenshots on {out}")


if __name__ == "__main__":
    main()
