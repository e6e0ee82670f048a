#!/usr/bin/python3
"""Draws a layout the way the engine would show it, to judge a screen as a whole:

    /usr/bin/python3 tools/assetgen/preview.py --root build/assets --layout loadingSc.csb \
        --frame 30 --percent 60 --out /tmp/loading.png

Sprites and progress bars are drawn (particle nodes are marked with a dashed ring); the timeline
is applied at --frame as a go-to-and-pause would. A screen that runs other timelines on its nodes,
or moves nodes in code, or stacks panels, is shown with:

    --run title=title.csb@100      the timeline of title.csb at frame 100, on node "title"
    --overlay mainAd.csb@24        another layout (design-sized root) drawn on top, at a frame
    --move text/Sprite_1=0,80      a node moved by the code at set-up (in the first layer
                                   that has it, overlays included)
    --place boy=515,330,0.38       a node put at a position (and scale) by the code
    --image girl/MainBone/BodyBone/faceBone/hairBone/crown=dressUp/item_0/2.png
                                   a sprite given another picture by the code, and shown
    --hide grid                    a node hidden by the code (--show shows one)
    --wear 1/3                     dress-up: item 3 of category 1 put on its character, every
                                   picture of it on its part (as the wardrobe does)
"""
import argparse
import json
import math
import os
import sys

import cairo

sys.dont_write_bytecode = True   # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import density as DENSITY  # noqa: E402
from lib.assets import resolve  # noqa: E402
from lib.ease import track_value  # noqa: E402

DESIGN_W, DESIGN_H = 960, 640


class Renderer:
    def __init__(self, root_dir, percent, marks):
        self.root_dir, self.percent, self.marks = root_dir, percent, marks
        self.images = {}

    def image(self, name):
        if name not in self.images:
            path = resolve(self.root_dir, name)
            # With its pixels per point, as the game measures it.
            self.images[name] = (cairo.ImageSurface.create_from_png(path),
                                 DENSITY.read_file(path) or DENSITY.CONTENT_SCALE) if path else None
            if not path:
                print("preview: missing picture %s" % name, file=sys.stderr)
        return self.images[name]

    def node(self, ctx, node, opacity):
        if not node.get("visible", True):
            return
        kind = node.get("type", "node")
        found = self.image(node["image"]) if kind in ("sprite", "progressbar") and "image" in node else None
        img, density = found or (None, None)
        if img is not None:
            w, h = img.get_width() / density, img.get_height() / density
        else:
            w, h = node.get("size", [0, 0])
        default_anchor = [0.5, 0.5] if kind in ("sprite", "progressbar") else [0, 0]
        ax, ay = node.get("anchor", default_anchor)
        scale = node.get("scale", 1)
        sx, sy = (scale, scale) if isinstance(scale, (int, float)) else scale
        if abs(sx) < 1e-6 or abs(sy) < 1e-6:
            return   # a node at scale 0 shows nothing
        opacity = opacity * node.get("opacity", 255) / 255.0
        ctx.save()
        x, y = node.get("position", [0, 0])
        ctx.translate(x, y)
        ctx.rotate(-math.radians(node.get("rotation", 0)))
        ctx.scale(sx, sy)
        ctx.translate(-ax * w, -ay * h)
        if img is not None:
            ctx.save()
            if kind == "progressbar":
                ctx.rectangle(0, 0, w * max(0, min(100, self.percent)) / 100.0, h)
                ctx.clip()
            ctx.translate(0, h)
            ctx.scale(1.0 / density, -1.0 / density)
            ctx.set_source_surface(img, 0, 0)
            ctx.paint_with_alpha(opacity)
            ctx.restore()
        if kind == "particle" and self.marks:
            ctx.arc(0, 0, 12, 0, 2 * math.pi)
            ctx.set_source_rgba(1, 0, 0.5, 0.8)
            ctx.set_dash([3, 3])
            ctx.set_line_width(1.5)
            ctx.stroke()
            ctx.set_dash([])
        kids = list(enumerate(node.get("children", [])))
        kids.sort(key=lambda p: (p[1].get("z", 0), p[0]))
        for _, child in kids:
            self.node(ctx, child, opacity)
        ctx.restore()


def find(node, path):
    for part in [p for p in path.split("/") if p]:
        node = next((c for c in node.get("children", []) if c.get("name") == part), None)
        if node is None:
            return None
    return node


def apply_timeline(root, timeline, frame):
    for track in timeline.get("tracks", []):
        node = find(root, track["node"])
        if node is not None and track.get("keys"):
            node[track["property"]] = track_value(track["keys"], frame, track["property"])


def load(root_dir, name):
    path = resolve(root_dir, name)
    if not path:
        sys.exit("preview: no layout %s" % name)
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    root = doc["root"]
    root["_timeline"] = doc.get("timeline", {})
    return root


def parser():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True, help="asset root")
    p.add_argument("--layout", required=True, help="layout asset name")
    p.add_argument("--frame", type=float, default=0)
    p.add_argument("--percent", type=float, default=60, help="progress bars' fill")
    p.add_argument("--scale", type=float, default=1, help="output pixels per point")
    p.add_argument("--backdrop", default="1,1,1", help="r,g,b behind the layout, 0-1")
    p.add_argument("--marks", action="store_true", help="ring particle nodes")
    p.add_argument("--run", action="append", default=[], metavar="NODE=LAYOUT@FRAME")
    p.add_argument("--move", action="append", default=[], metavar="NODE=DX,DY")
    p.add_argument("--overlay", action="append", default=[], metavar="LAYOUT@FRAME")
    p.add_argument("--place", action="append", default=[], metavar="NODE=X,Y[,SCALE]")
    p.add_argument("--image", action="append", default=[], metavar="NODE=PICTURE")
    p.add_argument("--show", action="append", default=[], metavar="NODE")
    p.add_argument("--hide", action="append", default=[], metavar="NODE")
    p.add_argument("--wear", action="append", default=[], metavar="CATEGORY/ITEM")
    p.add_argument("--out", required=True)
    return p


def main(argv=None):
    a = parser().parse_args(argv)
    render(a).write_to_png(a.out)


def worn(item):
    """(node path, picture) pairs that put dress-up item "c/i" on its character."""
    from screens import dressup, dressup_items
    c, i = (int(v) for v in item.split("/"))
    rig = dressup.rigs()[0 if c < 3 else 1]
    who = "girl/" if c < 3 else "boy/"
    return [(who + rig.path(part), picture) for part, picture, _ in dressup_items.parts(c, i)]


def render(a):
    """The picture the options describe, as a cairo surface."""
    root = load(a.root, a.layout)
    apply_timeline(root, root["_timeline"], a.frame)
    for option in a.run:
        node_path, rest = option.split("=", 1)
        name, _, frame = rest.partition("@")
        node = find(root, node_path)
        if node is None:
            sys.exit("preview: no node %s" % node_path)
        apply_timeline(node, load(a.root, name)["_timeline"], float(frame or 0))
    layers = [root]
    for option in a.overlay:
        name, _, frame = option.partition("@")
        layer = load(a.root, name)
        apply_timeline(layer, layer["_timeline"], float(frame or 0))
        layers.append(layer)
    for option in a.move:
        # The code's own moves, on the first layer that has the node.
        node_path, delta = option.split("=", 1)
        node = next((n for n in (find(layer, node_path) for layer in layers) if n), None)
        if node is None:
            sys.exit("preview: no node %s" % node_path)
        dx, dy = (float(v) for v in delta.split(","))
        x, y = node.get("position", [0, 0])
        node["position"] = [x + dx, y + dy]

    def code_node(node_path):
        node = next((n for n in (find(layer, node_path) for layer in layers) if n), None)
        if node is None:
            sys.exit("preview: no node %s" % node_path)
        return node

    for arg in a.place:
        node_path, values = arg.split("=", 1)
        node = code_node(node_path)
        v = [float(x) for x in values.split(",")]
        node["position"] = v[:2]
        if len(v) > 2:
            node["scale"] = v[2]
    for arg in a.image:
        node_path, picture = arg.split("=", 1)
        node = code_node(node_path)
        node["image"] = picture
        node["visible"] = True
    for item in a.wear:
        for node_path, picture in worn(item):
            node = code_node(node_path)
            node["image"] = picture
            node["visible"] = True
    for node_path in a.show:
        code_node(node_path)["visible"] = True
    for node_path in a.hide:
        code_node(node_path)["visible"] = False
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(DESIGN_W * a.scale), int(DESIGN_H * a.scale))
    ctx = cairo.Context(surf)
    ctx.set_source_rgb(*[float(v) for v in a.backdrop.split(",")])
    ctx.paint()
    ctx.scale(a.scale, a.scale)
    ctx.translate(0, DESIGN_H)
    ctx.scale(1, -1)
    renderer = Renderer(a.root, a.percent, a.marks)
    for layer in layers:
        renderer.node(ctx, layer, 1.0)
    return surf


if __name__ == "__main__":
    main()
