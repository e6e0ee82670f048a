#!/usr/bin/python3
"""Checks an asset root against docs/formats.md:

    /usr/bin/python3 tools/assetgen/check.py build/assets

Every layout parses and uses only known members, every picture or particle file a layout or plist
names can be found (root first, then the search folders), every timeline track points at a node
that exists, every plist is a flat well-formed dict of known keys, every picture at the content
scale has even pixel sizes (drawn at 2x) and every other says a pixels-per-point value the game
accepts, every picture an image track or the code swaps onto a node has that node's picture's
frame (its size in points), the shared round buttons fit 64 points, and her look's pictures and
pieces are there for every scene that shows the standard figures (check_look.py). Prints one line
per problem and exits 1 if there is any."""
import json
import os
import struct
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True   # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_look import check_look  # noqa: E402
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
        self.densities = {}      # picture (relative path) -> pixels per point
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
        self.densities[rel.replace(os.sep, "/")] = density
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
        check_shopping(self)
        check_dance_stage(self)
        check_look(self, self.document, find)
        return self.problems

    def document(self, name):
        """A layout's JSON by its asset name, or None."""
        path = resolve(self.root, name)
        try:
            with open(path, encoding="utf-8") as f:
                return json.load(f)
        except (OSError, TypeError, ValueError):
            return None

    # ----- frames, once every picture's size is known -----

    def size_of(self, name):
        path = resolve(self.root, name)
        return self.sizes.get(os.path.relpath(path, self.root).replace(os.sep, "/")) if path else None

    def density_of(self, name):
        path = resolve(self.root, name)
        return self.densities.get(os.path.relpath(path, self.root).replace(os.sep, "/")) if path else None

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
        nail_salon_frames(self)
        makeup(self)
        for button in ROUND_BUTTONS:
            size = self.sizes.get(button)
            if size and max(size) > ROUND_BUTTON_POINTS:
                self.problem(button, "is %gx%g points; the round buttons sit 68 points apart, so "
                             "they are at most %d" % (size[0], size[1], ROUND_BUTTON_POINTS))


# ----- the nail salon -----

SALON = "scenes/NailSalon/"
SALON_ITEMS = 12
SALON_STYLES = 12
SALON_FINGERS = 5
# What the code puts on each place of the salon's hand: (the place's own picture, the item
# pictures with %d for the item). A picture that lands in a place must have its frame.
SALON_PLACES = [(SALON + "Appleditem1/1.png", SALON + "Appleditem1/%d.png"),   # the style card
                (SALON + "Appleditem3/1.png", SALON + "Appleditem3/%d.png"),   # the sticker's nail
                (SALON + "Appleditem4/1.png", SALON + "Appleditem4/%d.png"),   # the ring places
                (SALON + "Appleditem5/1.png", SALON + "Appleditem5/%d.png")]   # the wrist


def nail_salon_frames(checker):
    """Every nail picture of a finger covers that finger's bare nail, so all 144 share the frame
    of the picture the layout gives its nail; every accessory shares its place's frame; and every
    category has its twelve thumbnails."""
    for k in range(1, SALON_FINGERS + 1):
        part = SALON + "NailColor/1/Finger%d/1.png" % k
        for style in range(1, SALON_STYLES + 1):
            for colour in range(1, SALON_ITEMS + 1):
                picture = SALON + "NailColor/%d/Finger%d/%d.png" % (style, k, colour)
                if checker.size_of(picture) is None:
                    checker.problem("nail salon", "%s is missing" % picture)
                checker.same_frame("nail salon", part, picture)
    for part, items in SALON_PLACES:
        for n in range(1, SALON_ITEMS + 1):
            checker.same_frame("nail salon", part, items % n)
    for category in range(1, 6):
        for n in range(1, SALON_ITEMS + 1):
            thumbnail = SALON + "Appleditem%d/Small/%d.png" % (category, n)
            if checker.size_of(thumbnail) is None:
                checker.problem("nail salon", "%s is missing" % thumbnail)


# ----- the shopping scene: what its code names and relies on -----

SHOPPING_PICTURES = (["ShoppingPopup/%d.png" % n for n in range(1, 11)] + ["frame.png"] +
                     ["Shopping/%s/%d.png" % (kind, n) for kind in ("Price", "Bag") for n in range(1, 5)])
SHOPPING_SOUNDS = (["sounds/shoppingstart.mp3", "sounds/drag-item.mp3", "sounds/when-shopping-done.mp3",
                    "sounds/paymenttime.mp3", "sounds/selection.mp3"] +
                   ["sounds/ShoppingExp/%d.mp3" % r for r in range(6)])
SHOPPING_PARTICLES = ("particles/endScene.plist", "particles/tinyExp.plist", "particles/moveParticle.plist")
SHOPPING_NODES = {
    "Shopping.csb": (["bg/bgitem%d" % i for i in range(10)] + ["item%d" % i for i in range(10)] +
                     ["Girl", "Dummyitem", "indicateStar", "HandPointer", "PaymentBg", "PaymentBg/bag",
                      "PaymentBg/price", "PaymentBg/TotalPrice", "PaymentBg/DummyCash",
                      "Girl/troyleeBone/itemDrop", "Girl/popUpBone/PopUpitem"] +
                     ["Girl/troyleeBone/itemin%d" % i for i in range(10)]),
}
SHOPPING_ANIMATIONS = {
    "Shopping.csb": ["GirlCome", "BgMove", "RemoveBg"] + ["itemAni%d" % i for i in range(10)],
    "ShoppingGirl.csb": ["Breath", "PopUpCome0", "PopUpCome2", "itemDropinTroylee", "CashPaymentHandUp",
                         "CashPaymentExp", "RemoveCash", "RemovePaymentHand"],
    "ShoppingPayment.csb": ["bagCome", "BagAni", "ScanneWorking", "CashMoveOnMachine"],
    "HandPointer.csb": ["HandPointerAni"],
}
# The store-timeline frame the code pauses at while item i is held, and the payment timeline's
# scanner start.
SHOPPING_HOLD_FRAMES = (160, 220, 280, 340, 400, 540, 600, 660, 720, 780)
SHOPPING_SCANNER_FRAME = 110


def _box(node):
    """(x0, y0, x1, y1) of a layout node in its parent's space (no rotation)."""
    x, y = node.get("position", [0, 0])
    w, h = node.get("size", [0, 0])
    ax, ay = node.get("anchor", [0.5, 0.5] if node.get("type") == "sprite" else [0, 0])
    sx = sy = node.get("scale", 1)
    if isinstance(sx, list):
        sx, sy = sx
    return (x - ax * w * sx, y - ay * h * sy, x + (1 - ax) * w * sx, y + (1 - ay) * h * sy)


def check_shopping(checker):
    """Every name the shopping code looks up is there, the pictures it swaps fit their nodes, the
    frames it pauses at lie in the animations that belong to them, and no item at home already
    meets the trolley (it would drop the moment it is touched)."""
    for name in SHOPPING_PICTURES:
        checker.needs("shopping", name, "picture")
    for name in SHOPPING_SOUNDS + list(SHOPPING_PARTICLES):
        checker.needs("shopping", name, "file")
    for n in range(2, 5):
        checker.same_frame("shopping bag", "Shopping/Bag/1.png", "Shopping/Bag/%d.png" % n)
        checker.same_frame("shopping price", "Shopping/Price/1.png", "Shopping/Price/%d.png" % n)
    docs = {}
    for name in SHOPPING_ANIMATIONS:
        path = resolve(checker.root, name)
        if path is None:
            checker.problem("shopping", "layout %s not found" % name)
            continue
        with open(path, encoding="utf-8") as f:
            docs[name] = json.load(f)
    for name, wanted in SHOPPING_ANIMATIONS.items():
        have = {a.get("name"): a for a in docs.get(name, {}).get("timeline", {}).get("animations", [])}
        for animation in wanted:
            if name in docs and animation not in have:
                checker.problem(name, "has no animation %s" % animation)
        if name == "Shopping.csb":
            for i, frame in enumerate(SHOPPING_HOLD_FRAMES):
                a = have.get("itemAni%d" % i)
                if a and not a["start"] <= frame <= a["end"]:
                    checker.problem(name, "item %d is held at frame %d, outside itemAni%d" % (i, frame, i))
        if name == "ShoppingPayment.csb" and "ScanneWorking" in have and \
                have["ScanneWorking"]["start"] != SHOPPING_SCANNER_FRAME:
            checker.problem(name, "ScanneWorking does not start at frame %d" % SHOPPING_SCANNER_FRAME)
    store = docs.get("Shopping.csb")
    if not store:
        return
    root = store["root"]
    for path in SHOPPING_NODES["Shopping.csb"]:
        if find(root, path) is None:
            checker.problem("Shopping.csb", "has no node %s" % path)
    zone = find(root, "Dummyitem")
    if zone is None:
        return
    zx0, zy0, zx1, zy1 = _box(zone)
    for i in range(10):
        item = find(root, "item%d" % i)
        if item is None:
            continue
        size = checker.size_of(item.get("image", ""))
        if size:
            item = dict(item, size=list(size))
        x0, y0, x1, y1 = _box(item)
        if x0 < zx1 and zx0 < x1 and y0 < zy1 and zy0 < y1:
            checker.problem("Shopping.csb", "item%d at home already meets the drop zone" % i)
# ----- the dance stage (docs/dancestage-assets.md) -----

DANCE_FILES = (["dance.csb", "dancefirstPart.csb", "danceFlashlight.csb", "dancestageBtn.csb",
                "danceDecorationBtn.csb", "danceGirl.csb", "danceResult.csb",
                "particles/click.plist", "particles/stagePar.plist", "particles/magic.plist",
                "particles/heartEx.plist", "play_7.mp3", "sounds/star-particles-2.mp3",
                "sounds/star-particles-3.mp3", "selection.mp3", "selectitem.mp3", "applyItem.mp3",
                "sounds/dance-bg.mp3", "sounds/bg.mp3"]
               + ["Decoration/item_%d/%d.png" % (c, n) for c in range(3) for n in range(6)]
               + ["Decoration/item_%d/small/%d.png" % (c, k) for c in range(3) for k in range(1, 7)]
               + ["Decoration/d_%d.png" % m for m in range(3)]
               + ["nEx_%d.mp3" % r for r in range(6)]
               + ["sounds/StageDecorationExp/%d.mp3" % r for r in range(4)]
               + ["sounds/StageDecorationExp1/%d.mp3" % r for r in range(3)]
               + ["sounds/success_%d.mp3" % r for r in range(3)])
# The panels whose buttons the code tests in the layer's space: they stay at the origin unscaled.
DANCE_PANELS = ("stageBtn", "danceBtn", "ResultBg")
# (file, animation, the frame the code jumps to before playing it)
DANCE_JUMPS = (("dancefirstPart.csb", "flowerShow", 260), ("dancefirstPart.csb", "RemoveGridCome", 360),
               ("danceResult.csb", "Showresult0", 100), ("danceResult.csb", "Showresult1", 200))
DANCE_MOVE_SECONDS = 5


def check_dance_stage(checker):
    """What the dance stage's code takes for granted of its assets: every file it names, its
    panels at the origin, the frames it jumps to, and moves that fit the loop's 5 s."""
    for name in DANCE_FILES:
        checker.needs("dance stage", name, "file")

    document = checker.document
    scene = document("dance.csb")
    if isinstance(scene, dict):
        for panel in DANCE_PANELS:
            node = find(scene.get("root", {}), panel)
            if node is None:
                checker.problem("dance.csb", "has no %s" % panel)
            elif node.get("position", [0, 0]) != [0, 0] or node.get("scale", 1) != 1:
                checker.problem("dance.csb", "%s must stay at (0, 0) unscaled: the code tests its "
                                "buttons in the layer's space" % panel)
    for name, animation, frame in DANCE_JUMPS:
        doc = document(name)
        animations = {a.get("name"): a for a in (doc or {}).get("timeline", {}).get("animations", [])}
        if animations.get(animation, {}).get("start") != frame:
            checker.problem(name, "%s must start at frame %d, where the code jumps" % (animation, frame))
    girl = document("danceGirl.csb")
    timeline = (girl or {}).get("timeline", {})
    fps = timeline.get("fps", 60)
    for m in range(3):
        move = next((a for a in timeline.get("animations", []) if a.get("name") == "dance_%d" % m), None)
        if move is None:
            checker.problem("danceGirl.csb", "has no dance_%d" % m)
        elif (move["end"] - move["start"]) / float(fps) > DANCE_MOVE_SECONDS:
            checker.problem("danceGirl.csb", "dance_%d is longer than the %d s the loop gives a move"
                            % (m, DANCE_MOVE_SECONDS))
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


# ----- the dinner date: what GamePlaySceneEating names and relies on -----

DINNER_NODES = (["DressUpBg/" + n for n in ("GuitarBoy/MainBone/GuitarBone", "grid/gridbtn1", "grid/gridbtn2",
                                           "tickbutton", "ButtonGrid")]
                + ["DressUpBg/btn%d" % i for i in range(3)] + ["DressUpBg/DressUpitem%d" % i for i in range(3)]
                + ["guiterRepairBg/%s%d" % (n, k) for n in ("btn", "shadow") for k in range(4)]
                + ["guiterRepairBg/circleindi"]
                + ["PartTwoBg/" + n for n in ("Girl", "boy", "dummyRing", "indicateStar", "HeartBg", "ExpBg")]
                + ["PartTwoBg/ExpBg/ButtonGrid/exp%d" % i for i in range(1, 7)]
                + ["PartTwoBg/Eatitem%d" % j for j in range(6)])
DINNER_ANIMATIONS = {
    "EatingDressUp.csb": ["ButtonCome", "ButtonAni", "ButtonGridRemove"],
    "EatingSinger.csb": ["Breath", "Guitar2"],
    "EatingGuitarRepair.csb": ["ButtonCome", "RemoveGuiterFrame"] + ["%s%d" % (n, k) for n in ("ButtonAni", "itemDrop")
                                                                     for k in range(4)],
    "EatingWorking2.csb": ["EatingitemCome", "EatAbleItemCome"] + ["%s%d" % (n, j) for n in ("itemAni", "Eat")
                                                                   for j in range(6)],
    "EatingGirl.csb": ["Breath", "GirlExpress0", "GirlExpress1", "GirlExpress2"],
    "EatingBoy.csb": ["Breath", "RingAni0", "RingAni1", "RingMoveToGirl", "RemoveRingHand", "GirlExpress0",
                      "GirlExpress1", "GirlExpress2"],
    "Eatinghearts.csb": ["ani"],
    "EatingExpBg.csb": ["GridCome", "ExbtnAni0", "ExbtnAni1", "ExbtnAni2"],
}
# The frames the code pauses each timeline at.
DINNER_PAUSES = {"EatingDressUp.csb": [0, 130], "EatingGuitarRepair.csb": [0, 120, 220, 320, 500],
                 "EatingWorking2.csb": [0, 230, 410, 520, 620, 800, 910], "EatingBoy.csb": [0, 380],
                 "EatingExpBg.csb": [0, 110, 160, 210]}
TOOL_HOME = ((234.15, 428.58), (233.19, 330.54), (234.2, 229.23), (233.91, 125.86))
TOOL_FRAMES = (120, 220, 320, 500)
DINNER_SOUNDS = (["eatingstart", "guitar-zoom-in", "wrench-work", "drag-item", "drink", "eat2", "DressUpselection",
                  "camera", "save", "selection"] + ["EatingDecoration/%d" % r for r in range(3)]
                 + ["ShoppingExp/%d" % r for r in range(6)] + ["EatingExpbtn/%d" % r for r in range(3)])


def value_at(keys, frame):
    """A track's value at `frame`, read the way the engine reads it (holds, then straight lines)."""
    before = [k for k in keys if k["frame"] <= frame]
    if not before:
        return keys[0]["value"]
    a = before[-1]
    after = [k for k in keys if k["frame"] > frame]
    if not after or a.get("ease") == "step" or not isinstance(a["value"], list):
        return a["value"]
    b = after[0]
    t = (frame - a["frame"]) / float(b["frame"] - a["frame"])
    return [x + (y - x) * t for x, y in zip(a["value"], b["value"])]


def dinner_date(root):
    """Problems with the dinner date's assets, one line each."""
    problems = []

    def load(name):
        path = resolve(root, name)
        if not path:
            problems.append("dinner date: %s is missing" % name)
            return None
        with open(path, encoding="utf-8") as f:
            return json.load(f)

    scene = load("Eating.csb")
    if scene:
        for path in DINNER_NODES:
            if find(scene["root"], path) is None:
                problems.append("dinner date: Eating.csb has no node %s" % path)
        for k, home in enumerate(TOOL_HOME):
            tool = find(scene["root"], "guiterRepairBg/btn%d" % k)
            if tool and max(abs(a - b) for a, b in zip(tool.get("position", [0, 0]), home)) > 0.01:
                problems.append("dinner date: tool %d stands at %r, not at its home %r, where the code puts "
                                "it back" % (k, tool.get("position"), home))
    for name, animations in sorted(DINNER_ANIMATIONS.items()):
        doc = load(name)
        if not doc:
            continue
        tl = doc.get("timeline", {})
        have = {a["name"] for a in tl.get("animations", [])}
        for a in animations:
            if a not in have:
                problems.append("dinner date: %s has no animation %s" % (name, a))
        for frame in DINNER_PAUSES.get(name, []):
            if frame > tl.get("duration", 0):
                problems.append("dinner date: %s ends before frame %d, where the code pauses it" % (name, frame))
        if name == "EatingGuitarRepair.csb":
            # The tools are hit, dragged and sent home in the panel's space: while one is in use
            # the panel must stand where the screen is.
            for track in tl.get("tracks", []):
                if track["node"] == "" and track["property"] == "position":
                    for frame in TOOL_FRAMES:
                        at = value_at(track["keys"], frame)
                        if max(abs(v) for v in at) > 0.01:
                            problems.append("dinner date: the repair panel stands at %r at frame %d, where "
                                            "a tool is in use" % (at, frame))
                # A tool at work drawn while its tool is still held shows it twice, and stays on
                # the guitar when the tool is let go short.
                if track["property"] == "visible" and track["node"].startswith("work"):
                    for frame in TOOL_FRAMES:
                        if value_at(track["keys"], frame):
                            problems.append("dinner date: %s is shown at frame %d, while a tool is held"
                                            % (track["node"], frame))
    for c in range(3):
        for n in range(1, 7):
            for name in ("EatingDressUp/Appleditem%d/%d.png" % (c + 1, n),
                         "EatingDressUp/Appleditem%d/Small/%d.png" % (c + 1, n)):
                if not resolve(root, name):
                    problems.append("dinner date: %s is missing" % name)
    for sound in DINNER_SOUNDS:
        if not resolve(root, "sounds/%s.mp3" % sound):
            problems.append("dinner date: sounds/%s.mp3 is missing" % sound)
    return problems


def main(argv):
    if len(argv) != 2:
        print("usage: check.py ASSET_ROOT", file=sys.stderr)
        return 2
    if not os.path.isdir(argv[1]):
        print("check: %s is not a folder" % argv[1])
        return 1
    checker = Checker(argv[1])
    problems = checker.run() + dinner_date(argv[1])
    for line in problems:
        print(line)
    if problems:
        return 1
    print("check: %s fine (%s)" % (argv[1], ", ".join("%d %s" % (n, k)
                                                     for k, n in checker.counts.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
