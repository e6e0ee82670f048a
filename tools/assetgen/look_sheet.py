#!/usr/bin/python3
"""Mia and Leo wearing a few looks (screens/look.py), side by side, to judge the look's pictures
on the standard figures:

    /usr/bin/python3 tools/assetgen/look_sheet.py --root build/assets --out /tmp/look-sheet.png

Each column is one look: the couple at the dinner date's scale, above close-ups of her face and
her two hands. The look is put on as the game does it: each chosen picture stands in for the
standard part's by name, the parts hidden at rest that it chooses are shown, and each hand's
nails, rings, bracelet and sticker take their pictures."""
import argparse
import os
import sys

import cairo

sys.dont_write_bytecode = True   # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import preview  # noqa: E402
from screens import dinnerdate  # noqa: E402
from screens import look as LOOK  # noqa: E402

# A look: wardrobe {category: item}, make-up {category: item}, and the salon's nail style, the
# five nails' colours, the three rings, the bracelet and the sticker (None: not chosen).
LOOKS = (
    ("default", {}, {}, dict(style=None, colours=[None] * 5, rings=[None] * 3, bracelet=None, sticker=None)),
    ("look A", {0: 2, 1: 1, 2: 3, 3: 1, 4: 2, 5: 4}, {0: 3, 1: 2, 2: 4, 3: 5, 4: 1},
     dict(style=1, colours=[0, 2, 4, 6, 9], rings=[2, None, 5], bracelet=3, sticker=0)),
    ("look B", {0: 5, 1: 4, 2: 0, 3: 4, 4: 0, 5: 5}, {0: 8, 1: 6, 2: 9, 3: 8, 4: 6},
     dict(style=None, colours=[8] * 5, rings=[0, 1, 11], bracelet=0, sticker=9)),
    ("look C", {0: 0, 1: 3, 2: 5, 3: 3, 4: 5, 5: 1}, {0: 10, 1: 9, 2: 0, 3: 9, 4: 3},
     dict(style=4, colours=[None] * 5, rings=[None, 7, None], bracelet=6, sticker=4)),
)
WARDROBE_PARTS = ({"crown"}, {"dress1", "dress2", "leftHand1", "leftuppercloth", "RightHand1"}, {"HandBag"},
                  {"BodyPart3", "leftArm1", "leftArm2", "RightArm1", "RightArm2"},
                  {"Leftleg1", "Leftleg2", "Rightleg1", "Rightleg2"}, {"Leftleg3", "Rightleg3"})
MAKEUP_FILES = (("lip1Dummy", "lip1Dummy_open", "lip1Dummy_o"), ("chickShade",), ("eyeShade", "eyeclose2"),
                ("len",), ("earing",))
SHOWN = {(0, 0): "crown", (0, 2): "HandBag", (1, 4): "earing", (1, 2): "eyeShade"}

COLUMN = 300                    # points across a look's column
COUPLE = (150, 190)             # the couple's view: its centre (design points, y up) and height
COUPLE_H = 380
GIRL_AT, BOY_AT = (95, 14), (215, 8)
FACE_ZOOM, FACE_H = 2.9, 150    # her face, this many times the dinner date's size
HAND_ZOOM, HAND_H = 6, 120      # each hand


def aliases(wardrobe, make_up):
    out = {}
    for c, i in wardrobe.items():
        who = "characters/girl/" if c < 3 else "characters/boy/"
        for part in WARDROBE_PARTS[c]:
            out[who + part + ".png"] = LOOK.wardrobe_name(c, i, part)
    for c, i in make_up.items():
        for file in MAKEUP_FILES[c]:
            out["characters/girl/" + file + ".png"] = LOOK.makeup_name(c, i, file)
    return out


def dressed(root_dir, layout, at, scale, wardrobe, make_up, nails):
    """The character's layout at rest, placed, wearing the look."""
    node = preview.load(root_dir, layout)
    preview.apply_timeline(node, node["_timeline"], 0)
    node["position"], node["scale"] = list(at), scale
    swap = aliases(wardrobe, make_up)
    shown = {name for (kind, c), name in SHOWN.items() if c in (wardrobe if kind == 0 else make_up)}

    def walk(n):
        if n.get("image") in swap:
            n["image"] = swap[n["image"]]
        if n.get("name") in shown:
            n["visible"] = True
        picture = hand_piece(n.get("name", ""), nails)
        if picture:
            n["image"], n["visible"] = picture, True
        for child in n.get("children", []):
            walk(child)
    walk(node)
    return node


def hand_piece(name, nails):
    """The picture the look gives the hand piece `name`, or None."""
    if name[:-1] in ("nailL", "nailR"):
        style, colour = nails["style"], nails["colours"][int(name[-1])]
        return LOOK.nail_name(style, colour) if style is not None or colour is not None else None
    if name[:-1] in ("ringL", "ringR") and nails["rings"][int(name[-1])] is not None:
        return LOOK.LOOK + "rings/%d.png" % nails["rings"][int(name[-1])]
    if name in ("braceletL", "braceletR") and nails["bracelet"] is not None:
        return LOOK.LOOK + "bracelet/%d.png" % nails["bracelet"]
    if name in ("stickerL", "stickerR") and nails["sticker"] is not None:
        return LOOK.LOOK + "sticker/%d.png" % nails["sticker"]
    return None


def draw(renderer, ctx, nodes, size, centre, zoom):
    """The nodes (design space, y up) drawn `zoom` times larger round the design point `centre`
    into a box of `size` points at the context's origin."""
    ctx.save()
    ctx.rectangle(0, 0, size[0], size[1])
    ctx.clip()
    ctx.set_source_rgb(1, 0.97, 0.95)
    ctx.paint()
    ctx.translate(size[0] / 2.0, size[1] / 2.0)
    ctx.scale(zoom, -zoom)
    ctx.translate(-centre[0], -centre[1])
    for node in nodes:
        renderer.node(ctx, node, 1.0)
    ctx.restore()


def on_girl(x, y, scale):
    """Where canvas point (x, y) (y down) of her rig lies in design space at `scale`."""
    return GIRL_AT[0] + x * scale, GIRL_AT[1] - y * scale


def main(argv=None):
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--scale", type=float, default=2, help="output pixels per point")
    p.add_argument("--out", required=True)
    a = p.parse_args(argv)
    s = a.scale
    scale = dinnerdate.COUPLE_SCALE
    hand_w = COLUMN / 2.0 - 1
    height = COUPLE_H + FACE_H + HAND_H + 24
    sheet = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(COLUMN * len(LOOKS) * s), int(height * s))
    ctx = cairo.Context(sheet)
    ctx.scale(s, s)
    ctx.set_source_rgb(0.36, 0.23, 0.37)
    ctx.paint()
    renderer = preview.Renderer(a.root, 0, False)
    for k, (title, wardrobe, make_up, nails) in enumerate(LOOKS):
        nodes = [dressed(a.root, "selectionBoy.csb", BOY_AT, scale, wardrobe, make_up, nails),
                 dressed(a.root, "selectionGirl.csb", GIRL_AT, scale, wardrobe, make_up, nails)]
        ctx.save()
        ctx.translate(k * COLUMN + 1, 0)
        draw(renderer, ctx, nodes, (COLUMN - 2, COUPLE_H), COUPLE, 1)
        ctx.translate(0, COUPLE_H + 2)
        draw(renderer, ctx, nodes, (COLUMN - 2, FACE_H - 2), on_girl(0, -394, scale), FACE_ZOOM)
        ctx.translate(0, FACE_H)
        for j, side in enumerate((-1, 1)):
            ctx.save()
            ctx.translate(j * (hand_w + 1), 0)
            draw(renderer, ctx, nodes, (hand_w, HAND_H), on_girl(side * 61, -196, scale), HAND_ZOOM)
            ctx.restore()
        ctx.set_source_rgb(1, 1, 1)
        ctx.select_font_face("Quicksand", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        ctx.set_font_size(13)
        ctx.move_to(6, HAND_H + 17)
        ctx.show_text(title)
        ctx.restore()
    sheet.write_to_png(a.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
