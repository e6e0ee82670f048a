#!/usr/bin/python3
"""Checks an asset root against docs/formats.md:

    /usr/bin/python3 tools/assetgen/check.py build/assets

Every layout parses and uses only known members, every picture or particle file a layout or plist
names can be found (root first, then the search folders), every timeline track points at a node
that exists, every plist is a flat well-formed dict of known keys, every picture at the content
scale has even pixel sizes (drawn at 2x) and every other says a pixels-per-point value the game
accepts, every picture an image track or the code swaps onto a node has that node's picture's
frame (its size in points), and the shared round buttons fit 64 points. Prints one line per
problem and exits 1 if there is any."""
import json
import os
import struct
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True   # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import density as DENSITY  # noqa: E402
from lib.assets import resolve  # noqa: E402

NODE_MEMBERS = {"type", "name", "position", "anchor", "size", "scale", "rotation", "z", "visible",
                "opacity", "color", "image", "file", "percent", "children"}
NODE_TYPES = {"node", "sprite", "progressbar", "particle"}
EASES = {"linear", "step", "sineIn", "sineOut", "sineInOut", "cubicIn", "cubicOut", "cubicInOut",
         "backOut", "bounceOut"}
PLIST_KEYS = {
    "maxParticles", "duration", "emissionRate", "particleLifespan", "particleLifespanVariance",
    "speed", "speedVariance", "angle", "angleVariance", "gravityx", "gravityy",
    "sourcePositionVariancex", "sourcePositionVariancey", "startParticleSize",
    "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance",
    "rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance",
    "textureFileName", "blendAdditive"}
for _part in ("startColor", "startColorVariance", "finishColor", "finishColorVariance"):
    PLIST_KEYS.update(_part + c for c in ("Red", "Green", "Blue", "Alpha"))
PLIST_VALUES = {"real", "integer", "string", "true", "false"}

# The activities place these 68-80 points apart: at most 64 points across.
ROUND_BUTTONS = ("misc/home.png", "misc/next.png", "misc/camera.png", "misc/soundOn.png",
                 "misc/soundOff.png")
ROUND_BUTTON_POINTS = 64
# Sizes in points closer than this are the same frame (a smaller picture's points are fractions).
SAME_POINTS = 1e-3

# Dress-up items the code puts on a character part: (the part's picture, an item's picture with
# %d for the item). Each must have the part's frame to land where it belongs.
ITEM = "scenes/dressUp/item_"
ITEM_FRAMES = [("scenes/dressUp/item_0/0.png", ITEM + "0/%d.png"),
               ("scenes/dressUp/girl/dress1.png", ITEM + "1/%d/0.png"),
               ("scenes/dressUp/girl/dress2.png", ITEM + "1/%d/1.png"),
               ("scenes/dressUp/girl/leftHand1.png", ITEM + "1/%d/left/0.png"),
               ("scenes/dressUp/girl/leftuppercloth.png", ITEM + "1/%d/left/1.png"),
               ("scenes/dressUp/girl/RightHand1.png", ITEM + "1/%d/right/0.png"),
               ("scenes/dressUp/item_2/0.png", ITEM + "2/%d.png"),
               ("scenes/dressUp/boy/BodyPart3.png", ITEM + "3/%d/0.png"),
               ("scenes/dressUp/boy/leftArm1.png", ITEM + "3/%d/left/0.png"),
               ("scenes/dressUp/boy/leftArm2.png", ITEM + "3/%d/left/1.png"),
               ("scenes/dressUp/boy/RightArm1.png", ITEM + "3/%d/right/0.png"),
               ("scenes/dressUp/boy/RightArm2.png", ITEM + "3/%d/right/1.png"),
               ("scenes/dressUp/boy/Leftleg1.png", ITEM + "4/%d/left/0.png"),
               ("scenes/dressUp/boy/Leftleg2.png", ITEM + "4/%d/left/1.png"),
               ("scenes/dressUp/boy/Rightleg1.png", ITEM + "4/%d/right/0.png"),
               ("scenes/dressUp/boy/Rightleg2.png", ITEM + "4/%d/right/1.png"),
               ("scenes/dressUp/boy/Leftleg3.png", ITEM + "5/%d/0.png"),
               ("scenes/dressUp/boy/Rightleg3.png", ITEM + "5/%d/1.png")]
ITEMS = 6


def is_num(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def is_pair(v):
    return isinstance(v, list) and len(v) == 2 and all(is_num(x) for x in v)


def is_colour(v):
    return (isinstance(v, list) and len(v) == 3 and
            all(isinstance(x, int) and not isinstance(x, bool) and 0 <= x <= 255 for x in v))


PROPERTY_CHECKS = {
    "position": (is_pair, "[x, y]"),
    "scale": (is_pair, "[sx, sy]"),
    "rotation": (is_num, "a number"),
    "opacity": (lambda v: is_num(v) and 0 <= v <= 255, "a number 0-255"),
    "visible": (lambda v: isinstance(v, bool), "true or false"),
    "image": (lambda v: isinstance(v, str), "a text"),
    "color": (is_colour, "[r, g, b] 0-255"),
}


class Checker:
    def __init__(self, root):
        self.root = root
        self.problems = []
        self.counts = {"layouts": 0, "particle files": 0, "pictures": 0, "sounds": 0}
        self.sizes = {}          # picture (relative path) -> (width, height) in points
        self.swaps = set()       # (where, node's picture, picture a track shows on it)

    def problem(self, where, text):
        self.problems.append("check: %s: %s" % (where, text))

    def needs(self, where, name, what):
        if not isinstance(name, str) or not name:
            self.problem(where, "%s name is not a text" % what)
        elif resolve(self.root, name) is None:
            self.problem(where, "%s %s not found" % (what, name))

    # ----- layouts -----

    def layout(self, rel):
        self.counts["layouts"] += 1
        try:
            with open(os.path.join(self.root, rel), encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            self.problem(rel, "does not parse: %s" % e)
            return
        if not isinstance(doc, dict):
            self.problem(rel, "is not a JSON object")
            return
        if doc.get("format") != "moonvale-layout":
            self.problem(rel, 'format is not "moonvale-layout"')
        if doc.get("version") != 1:
            self.problem(rel, "version is not 1")
        root = doc.get("root")
        if not isinstance(root, dict):
            self.problem(rel, "has no root node")
            return
        self.node(rel, root, "<root>")
        if "timeline" in doc:
            self.timeline(rel, doc["timeline"], root)

    def node(self, rel, node, path):
        where = "%s node %s" % (rel, path)
        if not isinstance(node, dict):
            self.problem(where, "is not an object")
            return
        for key in node:
            if key not in NODE_MEMBERS:
                self.problem(where, "unknown member %r" % key)
        kind = node.get("type", "node")
        if kind not in NODE_TYPES:
            self.problem(where, "unknown type %r" % kind)
        if not isinstance(node.get("name", ""), str):
            self.problem(where, "name is not a text")
        for key in ("position", "anchor", "size"):
            if key in node and not is_pair(node[key]):
                self.problem(where, "%s is not [a, b]" % key)
        if "scale" in node and not (is_num(node["scale"]) or is_pair(node["scale"])):
            self.problem(where, "scale is not a number or [sx, sy]")
        if "rotation" in node and not is_num(node["rotation"]):
            self.problem(where, "rotation is not a number")
        if "z" in node and not (isinstance(node["z"], int) and not isinstance(node["z"], bool)):
            self.problem(where, "z is not an integer")
        if "visible" in node and not isinstance(node["visible"], bool):
            self.problem(where, "visible is not true or false")
        if "opacity" in node and not PROPERTY_CHECKS["opacity"][0](node["opacity"]):
            self.problem(where, "opacity is not 0-255")
        if "color" in node and not is_colour(node["color"]):
            self.problem(where, "color is not [r, g, b] 0-255")
        if "percent" in node and not (is_num(node["percent"]) and 0 <= node["percent"] <= 100):
            self.problem(where, "percent is not 0-100")
        if "image" in node:
            if kind not in ("sprite", "progressbar"):
                self.problem(where, "a %s has no image" % kind)
            self.needs(where, node["image"], "picture")
        if "file" in node:
            if kind != "particle":
                self.problem(where, "a %s has no file" % kind)
            self.needs(where, node["file"], "particle file")
        elif kind == "particle":
            self.problem(where, "particle node without a file")
        children = node.get("children", [])
        if not isinstance(children, list):
            self.problem(where, "children is not a list")
            return
        for i, child in enumerate(children):
            name = child.get("name") if isinstance(child, dict) else None
            label = name if name else "#%d" % i
            self.node(rel, child, label if path == "<root>" else path + "/" + label)

    def timeline(self, rel, tl, root):
        where = rel + " timeline"
        if not isinstance(tl, dict):
            self.problem(where, "is not an object")
            return
        fps = tl.get("fps", 60)
        if not is_num(fps) or fps <= 0:
            self.problem(where, "fps is not a positive number")
        duration = tl.get("duration", 0)
        if not isinstance(duration, int) or duration < 0:
            self.problem(where, "duration is not a frame number")
            duration = None
        names = set()
        for anim in tl.get("animations", []):
            name, start, end = anim.get("name"), anim.get("start"), anim.get("end")
            if not isinstance(name, str) or not name:
                self.problem(where, "animation without a name")
                continue
            if name in names:
                self.problem(where, "animation %s appears twice" % name)
            names.add(name)
            if not (isinstance(start, int) and isinstance(end, int) and 0 <= start <= end):
                self.problem(where, "animation %s has no valid start and end" % name)
            elif duration is not None and end > duration:
                self.problem(where, "animation %s ends after the duration" % name)
        auto = tl.get("autoplay")
        if auto is not None:
            if not isinstance(auto, dict) or auto.get("name") not in names:
                self.problem(where, "autoplay names no animation of this file")
            elif not isinstance(auto.get("loop", False), bool):
                self.problem(where, "autoplay loop is not true or false")
        for track in tl.get("tracks", []):
            self.track(where, track, root, duration)

    def track(self, where, track, root, duration):
        path, prop = track.get("node"), track.get("property")
        label = "%s track %s.%s" % (where, path, prop)
        if not isinstance(path, str) or find(root, path) is None:
            self.problem(label, "node path does not exist")
        if prop not in PROPERTY_CHECKS:
            self.problem(label, "unknown property")
            return
        keys = track.get("keys")
        if not isinstance(keys, list) or not keys:
            self.problem(label, "has no keys")
            return
        last = None
        for key in keys:
            frame = key.get("frame")
            if not isinstance(frame, int) or frame < 0:
                self.problem(label, "key without a frame number")
                continue
            if last is not None and frame < last:
                self.problem(label, "keys are not sorted by frame")
            if duration is not None and frame > duration:
                self.problem(label, "key at frame %d is after the duration" % frame)
            last = frame
            ok, what = PROPERTY_CHECKS[prop]
            if "value" not in key or not ok(key["value"]):
                self.problem(label, "value at frame %d is not %s" % (frame, what))
            elif prop == "image":
                self.needs(label, key["value"], "picture")
                node = find(root, path) if isinstance(path, str) else None
                if isinstance(node, dict) and isinstance(node.get("image"), str):
                    self.swaps.add((label, node["image"], key["value"]))
            if key.get("ease", "linear") not in EASES:
                self.problem(label, "unknown ease %r" % key.get("ease"))

    # ----- particle files -----

    def plist(self, rel):
        self.counts["particle files"] += 1
        try:
            tree = ET.parse(os.path.join(self.root, rel))
        except (OSError, ET.ParseError) as e:
            self.problem(rel, "is not well-formed XML: %s" % e)
            return
        top = tree.getroot()
        dicts = list(top) if top.tag == "plist" else []
        if len(dicts) != 1 or dicts[0].tag != "dict":
            self.problem(rel, "is not a plist holding one dict")
            return
        items = list(dicts[0])
        if len(items) % 2:
            self.problem(rel, "dict has a key without a value")
        seen = {}
        for k, v in zip(items[0::2], items[1::2]):
            if k.tag != "key":
                self.problem(rel, "expected <key>, found <%s>" % k.tag)
                continue
            if v.tag not in PLIST_VALUES:
                self.problem(rel, "key %s has a <%s> value" % (k.text, v.tag))
                continue
            if k.text not in PLIST_KEYS:
                self.problem(rel, "unknown key %s" % k.text)
            if k.text in seen:
                self.problem(rel, "key %s appears twice" % k.text)
            seen[k.text] = v
            if v.tag in ("real", "integer"):
                try:
                    float(v.text) if v.tag == "real" else int(v.text)
                except (TypeError, ValueError):
                    self.problem(rel, "key %s holds no number" % k.text)
        if "textureFileName" in seen:
            self.needs(rel, seen["textureFileName"].text, "texture")

    # ----- pictures and sounds -----

    def picture(self, rel):
        self.counts["pictures"] += 1
        try:
            with open(os.path.join(self.root, rel), "rb") as f:
                png = f.read()
        except OSError as e:
            self.problem(rel, "cannot be read: %s" % e)
            return
        if len(png) < 33 or png[:8] != b"\x89PNG\r\n\x1a\n" or png[12:16] != b"IHDR":
            self.problem(rel, "is not a PNG")
            return
        w, h = struct.unpack(">II", png[16:24])
        density = DENSITY.read(png)
        if density is None:
            self.problem(rel, "says a pixels-per-point value the game ignores (not in (0, %g])"
                         % DENSITY.LARGEST)
            return
        self.sizes[rel.replace(os.sep, "/")] = (w / density, h / density)
        if density == DENSITY.CONTENT_SCALE and (w % 2 or h % 2):
            self.problem(rel, "is %dx%d pixels; pictures are drawn at 2x, so sizes are even" % (w, h))

    def sound(self, rel):
        self.counts["sounds"] += 1
        with open(os.path.join(self.root, rel), "rb") as f:
            head = f.read(4)
        if not (head[:3] == b"ID3" or (len(head) > 1 and head[0] == 0xFF and head[1] & 0xE0 == 0xE0)):
            self.problem(rel, "is not an MP3")

    def run(self):
        for dirpath, dirnames, filenames in os.walk(self.root):
            dirnames.sort()
            for name in sorted(filenames):
                rel = os.path.relpath(os.path.join(dirpath, name), self.root)
                if name.endswith(".csb"):
                    self.layout(rel)
                elif name.endswith(".plist"):
                    self.plist(rel)
                elif name.endswith(".png"):
                    self.picture(rel)
                elif name.endswith(".mp3"):
                    self.sound(rel)
        self.frames()
        return self.problems

    # ----- frames, once every picture's size is known -----

    def size_of(self, name):
        path = resolve(self.root, name)
        return self.sizes.get(os.path.relpath(path, self.root).replace(os.sep, "/")) if path else None

    def same_frame(self, where, part, picture):
        a, b = self.size_of(part), self.size_of(picture)
        if a and b and max(abs(a[0] - b[0]), abs(a[1] - b[1])) > SAME_POINTS:
            self.problem(where, "%s is %gx%g points but the node's %s is %gx%g: a swapped picture "
                         "needs its node's frame" % (picture, b[0], b[1], part, a[0], a[1]))

    def frames(self):
        for where, part, picture in sorted(self.swaps):
            self.same_frame(where, part, picture)
        for part, items in ITEM_FRAMES:
            for i in range(ITEMS):
                self.same_frame("dress-up item", part, items % i)
        makeup(self)
        for button in ROUND_BUTTONS:
            size = self.sizes.get(button)
            if size and max(size) > ROUND_BUTTON_POINTS:
                self.problem(button, "is %gx%g points; the round buttons sit 68 points apart, so "
                             "they are at most %d" % (size[0], size[1], ROUND_BUTTON_POINTS))


# The make-up scene: the face sprites its colours and items go on, each with the pictures the code
# gives it (%d for the item), the animations it plays and the voice lines it speaks.
MAKEUP_FACE = "girl/MainBone/BodyBone/faceBone/"
MAKEUP_SWAPS = (("lipStick", "makeUp/item_0/lipstick/%d.png"),
                (MAKEUP_FACE + "lipBone/lip1Dummy", "makeUp/item_0/%d.png"),
                (MAKEUP_FACE + "chickShade", "makeUp/item_1/%d.png"),
                (MAKEUP_FACE + "eyeShade", "makeUp/item_2/%d.png"),
                (MAKEUP_FACE + "eyeclose2", "makeUp/item_2/eyeClose/%d.png"),
                (MAKEUP_FACE + "lenBone/len", "makeUp/item_3/%d.png"),
                (MAKEUP_FACE + "EarringBone/earing", "makeUp/item_4/%d.png"))
MAKEUP_ITEMS = 12
MAKEUP_THUMBNAIL = (150, 90)
MAKEUP_ANIMATIONS = {"makeUp.csb": ("buttonCome", "zoomIn", "zoonOut"),
                     "makeUpGirl.csb": ("Breath", "eyeClose", "bag", "dress", "crown", "lenz", "earing")}
MAKEUP_KIT_FRAME = 160
MAKEUP_SOUNDS = (["sounds/orlo/MakeUp-Scene/speaking/%s.mp3" % n for n in ("start", 0, 1, 2)] +
                 ["sounds/orlo/MakeUp-Scene/%d.mp3" % i for i in range(5)] +
                 ["sounds/dressUp/speaking/%d.mp3" % i for i in range(1, 10)])


def makeup(checker):
    """What the make-up scene relies on beyond the formats: every colour and item in the frame of
    the sprite it goes on, thumbnails that fit the grid, a rub area whose opacity (the rub
    counter) shows no picture, the animations it plays and a layout timeline reaching the frame
    it stands at while a category is open, and every voice line."""
    docs = {}
    for name in MAKEUP_ANIMATIONS:
        path = resolve(checker.root, name)
        if not path:
            checker.problem(name, "is missing")
            return
        with open(path, encoding="utf-8") as f:
            docs[name] = json.load(f)
    root = docs["makeUp.csb"]["root"]
    for node_path, pictures in MAKEUP_SWAPS:
        node = find(root, node_path)
        if not node or not node.get("image"):
            checker.problem("makeUp.csb", "has no sprite with a picture at %s" % node_path)
            continue
        for i in range(MAKEUP_ITEMS):
            checker.same_frame("make-up item", node["image"], pictures % i)
    for c in range(5):
        for i in range(MAKEUP_ITEMS):
            thumb = "makeUp/item_%d/small/%d.png" % (c, i)
            size = checker.size_of(thumb)
            if size is None:
                checker.problem("make-up", "%s is missing" % thumb)
            elif size[0] > MAKEUP_THUMBNAIL[0] or size[1] > MAKEUP_THUMBNAIL[1]:
                checker.problem(thumb, "is %gx%g points; the grid's slots take %dx%d" % (size + MAKEUP_THUMBNAIL))
    rect = find(root, "rect")
    if not rect or rect.get("type", "node") != "node" or rect.get("image") or rect.get("children"):
        checker.problem("makeUp.csb", "\"rect\" must be a plain node with no picture: its opacity is the rub counter")
    for name, wanted in MAKEUP_ANIMATIONS.items():
        have = {a.get("name") for a in docs[name].get("timeline", {}).get("animations", [])}
        for animation in wanted:
            if animation not in have:
                checker.problem(name, "has no animation \"%s\"" % animation)
    if docs["makeUp.csb"].get("timeline", {}).get("duration", 0) < MAKEUP_KIT_FRAME:
        checker.problem("makeUp.csb", "its timeline ends before frame %d" % MAKEUP_KIT_FRAME)
    for sound in MAKEUP_SOUNDS:
        if not resolve(checker.root, sound):
            checker.problem("make-up", "%s is missing" % sound)


def find(node, path):
    for part in [p for p in path.split("/") if p]:
        children = node.get("children", []) if isinstance(node, dict) else []
        node = next((c for c in children if isinstance(c, dict) and c.get("name") == part), None)
        if node is None:
            return None
    return node


def main(argv):
    if len(argv) != 2:
        print("usage: check.py ASSET_ROOT", file=sys.stderr)
        return 2
    if not os.path.isdir(argv[1]):
        print("check: %s is not a folder" % argv[1])
        return 1
    checker = Checker(argv[1])
    problems = checker.run()
    for line in problems:
        print(line)
    if problems:
        return 1
    print("check: %s fine (%s)" % (argv[1], ", ".join("%d %s" % (n, k)
                                                     for k, n in checker.counts.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
