"""The dress-up room: Mia and Leo get ready for the evening in a boutique's dressing room.

dressUp.csb is the scene: the room, the switch card "rectBack" behind the small character, both
characters ("girl" big in the middle, "boy" small on the card; the code swaps them), the six
category buttons "btn0" ... "btn5", the item "grid" with its page arrows "up" and "down", the
sparkle bursts "Particle_0" ... "Particle_3" and the hint hand. Its timeline pops the buttons
in ("buttonCome") and bobs the hand ("handPAni"). dressUpGirl.csb and dressUpBoy.csb hold the
"girl" and "boy" subtrees again with their idle loop and the little gestures they make when an
item lands.

The characters are drawn ZOOM times larger than on the other screens (their own pictures under
dressUp/girl and dressUp/boy), so that a flying item copy, which grows to a third of its size,
lands at about the size it takes on the character."""
from lib import characters as C
from lib import layout as L
from lib import moves as M
from lib import particles as FX
from lib import sound as S
from lib import voice as V

from . import dressup_art as A
from . import dressup_items as ITEMS

W_, H_ = 960, 640
FOLDER = "scenes/dressUp/"
ZOOM = 2.4

GIRL_AT, GIRL_SCALE = (515, 320), 0.39        # the girl view; the code moves them on a switch
BOY_AT, BOY_SCALE = (876, 359), 0.28
GIRL_FEET = -650                              # MainBone in the character's node: the node is
BOY_FEET = -694                               # about the middle of the figure

BUTTONS = ((67.93, 495.31), (65.52, 368.23), (64.87, 223.42))
OFF_X = -70
CARD_AT = (860, 350)
GRID_AT = (180, 6)
UP_AT, DOWN_AT = (575, 76), (575, 28)
PARTICLES = ((430, 500), (610, 470), (420, 230), (620, 200))
HAND_AT = (712, 452)

# Part sprites that items replace: the timelines never key their pictures or visibility.
GIRL_ITEM_PARTS = ("crown", "dress1", "HandBag", "dress2", "leftHand1", "leftuppercloth",
                   "RightHand1")
BOY_ITEM_PARTS = ("BodyPart3", "leftArm1", "leftArm2", "RightArm1", "RightArm2", "Leftleg1",
                  "Leftleg2", "Leftleg3", "Rightleg1", "Rightleg2", "Rightleg3")


# The largest the pictures of the parts and items are ever shown: the code poses the girl at 0.39
# at most and the boy at 0.38, and grows a flying item copy (made from the item's picture, which
# keeps its size in points) to 0.35. Drawn at DETAIL of the zoomed pixels (0.8 pixels per point),
# they still have 2 pixels or more per design point on screen, as sharp as the full pictures on
# a 1920 x 1280 frame.
LARGEST_SHOWN = max(GIRL_SCALE, 0.38, 0.35)
DETAIL = 0.4
assert DETAIL >= LARGEST_SHOWN


def rigs():
    girl = C.girl(ZOOM, "dressUp/girl", item_frames=True)
    boy = C.boy(ZOOM, "dressUp/boy", item_frames=True)
    girl.draw_smaller(DETAIL)
    boy.draw_smaller(DETAIL)
    return girl, boy


def build(tree):
    girl_rig, boy_rig = rigs()
    # The parts' own pictures, but for the crown and the bag, which start as the first items.
    for rig in (girl_rig, boy_rig):
        for piece in rig.pieces.values():
            if piece.name in ("crown", "HandBag"):
                continue
            tree.picture("scenes/" + rig.image(piece.name),
                         rig.part_picture(piece.name, piece.draw))
            for key, fn in sorted(piece.variants.items()):
                tree.picture("scenes/" + rig.image(piece.name, key),
                             rig.part_picture(piece.name, fn))
    ITEMS.write(tree, girl_rig, boy_rig)

    tree.picture(FOLDER + "bg.png", A.background())
    # The card, the buttons and the arrows are hit-tested by their boxes: they keep their margins.
    tree.picture(FOLDER + "rectBack.png", A.rect_back(), whole=True)
    for i in range(6):
        tree.picture(FOLDER + "btn%d.png" % i, A.category_button(i), whole=True)
    tree.picture(FOLDER + "grid.png", A.grid_panel(), whole=True)   # the code lays thumbnails on it
    tree.picture(FOLDER + "up.png", A.arrow_button(True), whole=True)
    tree.picture(FOLDER + "down.png", A.arrow_button(False), whole=True)
    tree.picture(FOLDER + "hand.png", A.pointing_hand())
    particle_files(tree)

    root, girl, boy = scene(girl_rig, boy_rig)
    tree.layout("Armatures/dressUp.csb", root, scene_timeline())
    tree.layout("Armatures/dressUpGirl.csb", girl, girl_timeline(girl_rig, girl))
    tree.layout("Armatures/dressUpBoy.csb", boy, boy_timeline(boy_rig, boy))


# ----- the layout -----

def character(rig, name, at, scale, feet, items):
    node = rig.node(name, at, scale=scale, anchor=(0, 0), size=(0, 0), z=2)
    node.child("MainBone").position = (0, feet)
    for part, picture in items.items():
        node.find(rig.path(part)).image = picture
    return node


def scene(girl_rig, boy_rig):
    root = L.Node(name="dressUp", size=(W_, H_), anchor=(0, 0))
    root.add(L.sprite("bg", "dressUp/bg.png", (W_ / 2, H_ / 2)))
    root.add(L.sprite("rectBack", "dressUp/rectBack.png", CARD_AT, scale=0, z=1))
    girl = root.add(character(girl_rig, "girl", GIRL_AT, GIRL_SCALE, GIRL_FEET,
                              {"crown": "dressUp/item_0/0.png",
                               "HandBag": "dressUp/item_2/0.png"}))
    boy = root.add(character(boy_rig, "boy", BOY_AT, BOY_SCALE, BOY_FEET, {}))
    for i in range(6):
        x, y = BUTTONS[i % 3]
        if i < 3:
            root.add(L.sprite("btn%d" % i, "dressUp/btn%d.png" % i, (x, y), scale=0, z=3))
        else:
            root.add(L.sprite("btn%d" % i, "dressUp/btn%d.png" % i, (OFF_X, y), z=3))
    grid = root.add(L.sprite("grid", "dressUp/grid.png", GRID_AT, anchor=(0, 0), visible=False,
                             z=4))
    grid.add(L.sprite("up", "dressUp/up.png", UP_AT, z=1))
    grid.add(L.sprite("down", "dressUp/down.png", DOWN_AT, z=1))
    for i, at in enumerate(PARTICLES):
        root.add(L.Node("particle", "Particle_%d" % i, at, z=5,
                        file="particles/dressUpSparkle.plist" if i % 3 == 0 else
                        "particles/dressUpHearts.plist"))
    root.add(L.sprite("handP", "dressUp/hand.png", HAND_AT, scale=0, z=6))
    return root, girl, boy


def particle_files(tree):
    tree.write("particles/dressUpSparkle.plist", FX.emitter(
        "particles/star.png", max_particles=40, duration=0.4, rate=90, life=0.9, life_var=0.3,
        speed=150, speed_var=60, angle=90, angle_var=180, gravity=(0, -120), spread=(18, 18),
        size=24, size_var=10, end_size=6, spin=(0, 180, 270, 180),
        start=(1.0, 0.9, 0.6, 1.0), start_var=(0, 0.08, 0.3, 0), finish=(1.0, 0.65, 0.85, 0)))
    tree.write("particles/dressUpHearts.plist", FX.emitter(
        "particles/heart.png", max_particles=30, duration=0.4, rate=70, life=1.0, life_var=0.3,
        speed=110, speed_var=40, angle=90, angle_var=60, gravity=(0, 60), spread=(16, 10),
        size=22, size_var=8, end_size=10, spin=(0, 30, 0, 60),
        start=(1.0, 0.58, 0.72, 1.0), start_var=(0, 0.15, 0.2, 0), finish=(0.85, 0.68, 1.0, 0)))


# ----- the scene's timeline -----

POPS = (("btn0", 9), ("btn1", 18), ("btn2", 27), ("rectBack", 36), ("handP", 51))


def scene_timeline():
    tl = L.Timeline(60)
    tl.animation("buttonCome", 0, 54)
    tl.animation("handPAni", 60, 120)
    for name, end in POPS:
        start = end - 12 if name == "handP" else end - 9
        keys = [(start, (0, 0), "backOut"), (end, (1, 1))]
        if start > 0:
            keys.insert(0, (0, (0, 0)))
        tl.track(name, "scale", keys)
    x, y = HAND_AT
    tl.track("handP", "position", [(60, (x, y), M.INOUT), (75, (x + 14, y - 6), M.INOUT),
                                   (90, (x, y), M.INOUT), (105, (x + 14, y - 6), M.INOUT),
                                   (120, (x, y))])
    return tl


# ----- the characters' timelines -----

def _rest(node, rig, name, prop):
    n = node.find(rig.path(name))
    return tuple(getattr(n, prop)) if prop == "position" else getattr(n, prop)


def girl_timeline(rig, node):
    tl = L.Timeline(60)
    p = rig.path
    tl.animation("Breath", 0, 120).animation("crown", 130, 250)
    tl.animation("dress", 260, 460).animation("bag", 470, 770)
    M.breath(tl, rig, 0, 120)
    mouth = p("lip1Dummy")
    smile, talk, oh = rig.image("lip1Dummy"), rig.image("lip1Dummy", "open"), rig.image(
        "lip1Dummy", "o")

    # crown: she tilts her head to show it off, eyes shut with a happy smile, and back.
    s = 130
    tl.track(p("faceBone"), "rotation",
             [(s, 0, M.INOUT), (s + 24, -9, M.INOUT), (s + 60, -9, M.INOUT), (s + 80, 6, M.INOUT),
              (s + 100, 0, M.INOUT), (s + 120, 0)])
    tl.track(p("BodyBone"), "rotation",
             [(s, 0, M.INOUT), (s + 24, 3, M.INOUT), (s + 60, 3, M.INOUT), (s + 80, -2, M.INOUT),
              (s + 105, 0)])
    tl.track(p("eyeclose"), "visible", [(s + 28, True), (s + 62, False)])
    tl.track(mouth, "image", [(s, smile), (s + 20, talk), (s + 66, oh), (s + 84, talk),
                              (s + 108, smile)])

    # dress: arms out, a swish of the skirt from side to side, a little hop, and back.
    s = 260
    tl.track(p("leftHandBone1"), "rotation",
             [(s, 0, M.INOUT), (s + 30, 38, M.INOUT), (s + 150, 38, M.INOUT), (s + 190, 0),
              (s + 200, 0)])
    tl.track(p("RightHandBone1"), "rotation",
             [(s, 0, M.INOUT), (s + 30, -38, M.INOUT), (s + 150, -38, M.INOUT), (s + 190, 0),
              (s + 200, 0)])
    tl.track(p("leftHandBone2"), "rotation",
             [(s, 0, M.INOUT), (s + 30, 20, M.INOUT), (s + 150, 20, M.INOUT), (s + 190, 0)])
    tl.track(p("RightHandBone2"), "rotation",
             [(s, 0, M.INOUT), (s + 30, -20, M.INOUT), (s + 150, -20, M.INOUT), (s + 190, 0)])
    swish = [(s, 0, M.INOUT)]
    sway = [(s, 0, M.INOUT)]
    for k in range(5):
        f = s + 40 + k * 24
        swish.append((f, 7 if k % 2 == 0 else -7, M.INOUT))
        sway.append((f, -3 if k % 2 == 0 else 3, M.INOUT))
    swish += [(s + 170, 0, M.INOUT), (s + 200, 0)]
    sway += [(s + 170, 0, M.INOUT), (s + 200, 0)]
    tl.track(p("DownDressBone"), "rotation", swish)
    tl.track(p("BodyBone"), "rotation", sway)
    tl.track(p("DownDressBone"), "scale",
             [(s, (1, 1), M.INOUT), (s + 40, (1.05, 0.98), M.INOUT),
              (s + 150, (1.05, 0.98), M.INOUT), (s + 185, (1, 1)), (s + 200, (1, 1))])
    tl.track(mouth, "image", [(s, smile), (s + 30, talk), (s + 170, smile)])

    # bag: the right arm lifts the bag for her to look at, gives it a little swing, and lowers it.
    # The hand turns back against the arm so the bag keeps hanging straight.
    s = 470
    up1, up2 = -28, -82
    tl.track(p("RightHandBone1"), "rotation",
             [(s, 0, M.INOUT), (s + 50, up1, M.INOUT), (s + 230, up1, M.INOUT), (s + 280, 0),
              (s + 300, 0)])
    tl.track(p("RightHandBone2"), "rotation",
             [(s, 0, M.INOUT), (s + 50, up2, M.INOUT), (s + 230, up2, M.INOUT), (s + 280, 0),
              (s + 300, 0)])
    hold = -(up1 + up2)
    swing = [(s, 0, M.INOUT), (s + 50, hold, M.INOUT)]
    for k in range(6):
        swing.append((s + 80 + k * 22, hold + (10 if k % 2 == 0 else -10), M.INOUT))
    swing += [(s + 230, hold, M.INOUT), (s + 280, 0), (s + 300, 0)]
    tl.track(p("RightHandBone3"), "rotation", swing)
    tl.track(p("faceBone"), "rotation",
             [(s, 0, M.INOUT), (s + 60, 7, M.INOUT), (s + 220, 7, M.INOUT), (s + 270, 0),
              (s + 300, 0)])
    rx, ry = _rest(node, rig, "lenBone", "position")
    tl.track(p("lenBone"), "position",
             [(s, (rx, ry), M.INOUT), (s + 60, (rx + 10, ry + 4), M.INOUT),
              (s + 220, (rx + 10, ry + 4), M.INOUT), (s + 260, (rx, ry)), (s + 300, (rx, ry))])
    tl.track(p("eyeclose"), "visible", [(s + 236, True), (s + 246, False)])
    tl.track(mouth, "image", [(s, smile), (s + 60, oh), (s + 110, talk), (s + 230, smile)])
    _check(tl, rig, GIRL_ITEM_PARTS)
    return tl


def boy_timeline(rig, node):
    tl = L.Timeline(60)
    p = rig.path
    tl.animation("Breath", 0, 120).animation("speaking", 130, 430)
    tl.animation("pent", 440, 560).animation("shoe", 570, 690)
    M.breath(tl, rig, 0, 120)
    M.speaking(tl, rig, 130, 300, mouth="mouth", arm=("RightArmBone1", "RightArmBone2"))
    tl.track(p("mouth"), "image", [(0, rig.image("mouth"))])     # at rest when paused at 0

    # pent: one knee comes up, then the other, to show the trousers off.
    s = 440
    tl.track(p("leftlegBone1"), "rotation",
             [(s, 0, M.INOUT), (s + 22, 14, M.INOUT), (s + 44, 0, M.INOUT), (s + 120, 0)])
    tl.track(p("leftlegBone2"), "rotation",
             [(s, 0, M.INOUT), (s + 22, -26, M.INOUT), (s + 44, 0, M.INOUT), (s + 120, 0)])
    tl.track(p("RightlegBone1"), "rotation",
             [(s, 0, M.INOUT), (s + 50, 0, M.INOUT), (s + 72, -14, M.INOUT), (s + 94, 0, M.INOUT),
              (s + 120, 0)])
    tl.track(p("RightlegBone2"), "rotation",
             [(s, 0, M.INOUT), (s + 50, 0, M.INOUT), (s + 72, 26, M.INOUT), (s + 94, 0, M.INOUT),
              (s + 120, 0)])
    tl.track(p("BodyBone"), "rotation",
             [(s, 0, M.INOUT), (s + 22, -3, M.INOUT), (s + 47, 0, M.INOUT), (s + 72, 3, M.INOUT),
              (s + 97, 0, M.INOUT), (s + 120, 0)])
    tl.track(p("faceBone"), "rotation",
             [(s, 0, M.INOUT), (s + 22, 5, M.INOUT), (s + 72, -5, M.INOUT), (s + 100, 0),
              (s + 120, 0)])
    tl.track(p("mouth"), "image", [(s, rig.image("mouth")), (s + 16, rig.image("mouth", "open")),
                                   (s + 100, rig.image("mouth"))])

    # shoe: he taps his right toe three times, glancing down, then the left one once.
    s = 570
    taps = [(s, 0, M.INOUT)]
    for k in range(3):
        taps += [(s + 12 + k * 20, -18, M.INOUT), (s + 22 + k * 20, 0, M.INOUT)]
    taps.append((s + 120, 0))
    tl.track(p("RightlegBone3"), "rotation", taps)
    tl.track(p("RightlegBone1"), "rotation",
             [(s, 0, M.INOUT), (s + 10, -4, M.INOUT), (s + 72, -4, M.INOUT), (s + 84, 0),
              (s + 120, 0)])
    tl.track(p("leftlegBone3"), "rotation",
             [(s, 0, M.INOUT), (s + 84, 0, M.INOUT), (s + 94, 18, M.INOUT), (s + 106, 0),
              (s + 120, 0)])
    tl.track(p("faceBone"), "rotation",
             [(s, 0, M.INOUT), (s + 14, 6, M.INOUT), (s + 74, 6, M.INOUT), (s + 86, -5, M.INOUT),
              (s + 110, 0), (s + 120, 0)])
    tl.track(p("eyeclose"), "visible", [(s + 96, True), (s + 104, False)])
    _check(tl, rig, BOY_ITEM_PARTS)
    return tl


def _check(tl, rig, item_parts):
    """The code pauses these timelines at frame 0 and swaps the items' pictures in: no track on
    the character's own node, none on an item part's picture or visibility, and every track
    starts from the rest pose."""
    protected = {rig.path(n) for n in item_parts}
    for node, prop, keys in tl.tracks:
        assert node, "a track on the character's node"
        assert not (node in protected and prop in ("image", "visible")), (node, prop)
        first = keys[0][1]
        if prop == "rotation":
            assert first == 0, (node, prop)
        elif prop == "scale":
            assert tuple(first) == (1, 1), (node, prop)
        elif prop == "visible":
            assert first is False or node.endswith("lip1Dummy"), (node, prop)


# ----- voices -----

START_LINE = "Let's get them ready for their big date!"
PRAISE = ("So pretty!", "Wow, perfect!", "Looking great!", "Super cute!", "I love it!")
BOY_LINES = ("Do I look cool?", "Nice, I like it!", "Sharp! Thank you!")
GIRL_LINES = ("Oh, I love this!", "How do I look?", "It's so pretty!")
VOICE = "sounds/orlo/Dress-Up-Scene/"


def _spoken(text, voice):
    return S.fade_edges(V.line(text, voice), fade_out=0.05)


def start_line():
    return _spoken(START_LINE, V.HOST)


def _praise(i):
    return _spoken(PRAISE[i], V.HOST)


def _boy(i):
    return _spoken(BOY_LINES[i], V.BOY)


def _girl(i):
    return _spoken(GIRL_LINES[i], V.GIRL)


# Module-level functions, one a line: the workers run them by reference.
def praise0(): return _praise(0)      # noqa: E704
def praise1(): return _praise(1)      # noqa: E704
def praise2(): return _praise(2)      # noqa: E704
def praise3(): return _praise(3)      # noqa: E704
def praise4(): return _praise(4)      # noqa: E704
def boy0(): return _boy(0)            # noqa: E704
def boy1(): return _boy(1)            # noqa: E704
def boy2(): return _boy(2)            # noqa: E704
def girl0(): return _girl(0)          # noqa: E704
def girl1(): return _girl(1)          # noqa: E704
def girl2(): return _girl(2)          # noqa: E704


def sound_jobs():
    jobs = [(VOICE + "Speaking/start.mp3", start_line)]
    jobs += [(VOICE + "%d.mp3" % i, fn) for i, fn in
             enumerate((praise0, praise1, praise2, praise3, praise4))]
    jobs += [(VOICE + "Speaking/%d.mp3" % i, fn) for i, fn in enumerate((boy0, boy1, boy2))]
    jobs += [(VOICE + "Speaking/%dg.mp3" % i, fn) for i, fn in enumerate((girl0, girl1, girl2))]
    return jobs
