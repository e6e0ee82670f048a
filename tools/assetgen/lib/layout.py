"""Builds layout files (`.csb`, docs/formats.md): a node tree plus a timeline, written as JSON text.
Members equal to the engine's defaults are left out, so files stay short and readable."""
import json

from . import trim as T

NODE_TYPES = ("node", "sprite", "progressbar", "particle")
EASES = ("linear", "step", "sineIn", "sineOut", "sineInOut", "cubicIn", "cubicOut", "cubicInOut",
         "backOut", "bounceOut")
PROPERTIES = ("position", "scale", "rotation", "opacity", "visible", "image", "color")


def _num(v):
    """Whole numbers as integers, others to 3 decimals, so files read well and diff cleanly."""
    if isinstance(v, bool):
        return v
    if isinstance(v, (int, float)):
        r = round(float(v), 3)
        return int(r) if r == int(r) else r
    if isinstance(v, (list, tuple)):
        return [_num(x) for x in v]
    return v


class Node:
    def __init__(self, type="node", name="", position=(0, 0), anchor=None, size=None, scale=1,
                 rotation=0, z=0, visible=True, opacity=255, color=None, image=None, file=None,
                 percent=None):
        assert type in NODE_TYPES, type
        self.type, self.name = type, name
        self.position, self.anchor, self.size = position, anchor, size
        self.scale, self.rotation, self.z = scale, rotation, z
        self.visible, self.opacity, self.color = visible, opacity, color
        self.image, self.file, self.percent = image, file, percent
        self.children = []

    def add(self, child):
        self.children.append(child)
        return child

    def child(self, name):
        for c in self.children:
            if c.name == name:
                return c
        return None

    def find(self, path):
        node = self
        for part in [p for p in path.split("/") if p]:
            node = node.child(part)
            if node is None:
                return None
        return node

    def to_json(self, trim_of=None, shift=(0, 0)):
        """`trim_of(image)` tells how a picture lost its margins (lib/output.py): a trimmed
        sprite's anchor follows, so it lands where it was drawn, and so do its children, whose
        positions count from its box's corner. `shift` is that corner's move, in points."""
        d = {}
        anchor = self._trimmed_anchor(trim_of)
        position = (self.position[0] - shift[0], self.position[1] - shift[1])
        if self.type != "node":
            d["type"] = self.type
        if self.name:
            d["name"] = self.name
        if tuple(position) != (0, 0):
            d["position"] = _num(position)
        if anchor is not None:
            d["anchor"] = _num(anchor)
        if self.size is not None:
            d["size"] = _num(self.size)
        if self.scale != 1 and self.scale != (1, 1):
            d["scale"] = _num(self.scale)
        if self.rotation:
            d["rotation"] = _num(self.rotation)
        if self.z:
            d["z"] = int(self.z)
        if not self.visible:
            d["visible"] = False
        if self.opacity != 255:
            d["opacity"] = int(self.opacity)
        if self.color is not None:
            d["color"] = [int(c) for c in self.color]
        if self.image is not None:
            d["image"] = self.image
        if self.file is not None:
            d["file"] = self.file
        if self.percent is not None:
            d["percent"] = _num(self.percent)
        if self.children:
            corner = self.margins(trim_of)
            d["children"] = [c.to_json(trim_of, corner) for c in self.children]
        return d

    def margins(self, trim_of):
        """(mx, my): the points this sprite's picture lost on each side."""
        found = trim_of(self.image) if trim_of and self.image else None
        if found is None or found[2:] == (0, 0):
            return (0, 0)
        assert self.type == "sprite", "%s %s fills its picture from an edge: keep %s whole" % (
            self.type, self.name, self.image)
        return found[2:]

    def _trimmed_anchor(self, trim_of):
        mx, my = self.margins(trim_of)
        if self.anchor is None or (mx, my) == (0, 0):
            return self.anchor    # the centre stays the centre
        w, h = trim_of(self.image)[:2]
        return (T.anchor_after(self.anchor[0], w, mx), T.anchor_after(self.anchor[1], h, my))


def sprite(name, image, position, **kw):
    return Node("sprite", name, position, image=image, **kw)


class Timeline:
    def __init__(self, fps=60):
        self.fps = fps
        self.animations = []
        self.tracks = []      # (node path, property, [keys])
        self.autoplay = None

    def animation(self, name, start, end):
        self.animations.append((name, start, end))
        return self

    def play_on_start(self, name, loop=True):
        self.autoplay = (name, loop)
        return self

    def track(self, node, prop, keys):
        """keys: (frame, value) or (frame, value, ease). Joined with an existing track of the same
        node and property, so separate animations can key one property."""
        assert prop in PROPERTIES, prop
        for t in self.tracks:
            if t[0] == node and t[1] == prop:
                t[2].extend(keys)
                t[2].sort(key=lambda k: k[0])
                return self
        self.tracks.append((node, prop, sorted(keys, key=lambda k: k[0])))
        return self

    def duration(self):
        last = [end for _, _, end in self.animations]
        last += [k[0] for _, _, keys in self.tracks for k in keys]
        return max(last) if last else 0

    def to_json(self, corner_moves=None):
        d = {"fps": self.fps, "duration": self.duration()}
        if self.autoplay:
            d["autoplay"] = {"name": self.autoplay[0], "loop": self.autoplay[1]}
        d["animations"] = [{"name": n, "start": s, "end": e} for n, s, e in self.animations]
        tracks = []
        for node, prop, keys in self.tracks:
            out = []
            dx, dy = (corner_moves or {}).get(node, (0, 0)) if prop == "position" else (0, 0)
            for k in keys:
                value = (k[1][0] - dx, k[1][1] - dy) if (dx, dy) != (0, 0) else k[1]
                key = {"frame": int(k[0]), "value": _num(value)}
                if len(k) > 2 and k[2] != "linear":
                    assert k[2] in EASES, k[2]
                    key["ease"] = k[2]
                out.append(key)
            tracks.append({"node": node, "property": prop, "keys": out})
        d["tracks"] = tracks
        return d


def _corner_moves(root, timeline, trim_of):
    """Node path -> how far its parent's box corner moved: its position keys move back by it."""
    moves = {}
    for node, prop, _ in (timeline.tracks if timeline and trim_of else []):
        if prop == "position" and node:
            parent = root.find(node.rpartition("/")[0])
            corner = parent.margins(trim_of)
            if corner != (0, 0):
                moves[node] = corner
    return moves


def document(root, timeline=None, trim_of=None):
    """The text of a layout file; `trim_of` as for Node.to_json."""
    for node, prop, keys in (timeline.tracks if timeline else []):
        assert root.find(node) is not None, "timeline track on missing node " + node
        if prop == "image" and trim_of:
            # A track only swaps the texture: every picture it shows needs the node's frame.
            images = [i for i in [root.find(node).image] + [k[1] for k in keys] if i]
            frames = {trim_of(i) for i in images}
            assert len(frames) == 1, "pictures of %s do not share a frame: %r" % (node, images)
    doc = {"format": "moonvale-layout", "version": 1, "root": root.to_json(trim_of)}
    doc["timeline"] = (timeline or Timeline()).to_json(_corner_moves(root, timeline, trim_of))
    return dumps(doc) + "\n"


def dumps(value, indent=0, width=100, lead=0):
    """JSON with anything short kept on one line (points, keys, small nodes), the rest indented.
    `lead` is what already stands on the line before the value (a member name)."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if len(flat) + indent + lead <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, dict):
        items = []
        for k, v in value.items():
            name = json.dumps(k) + ": "
            items.append(inner + name + dumps(v, indent + 2, width, len(name)))
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [inner + dumps(v, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"
