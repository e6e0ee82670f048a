"""The make-up table: Mia close up at her vanity mirror.

makeUp.csb is the scene: the vanity, "girl" (her head and shoulders, makeup_face.py), the rub
area "rect" over her face (a plain node: its opacity is the code's rub counter, so it has no
picture to show), the category bar "buttonGrid" with "btn0" ... "btn4", the item "grid" with its
page arrows "up" and "down", the three tools "lipStick", "chickShade" and "eyeShade" (parked off
screen to the right), the hint hands "handP0" ... "handP2" and the sparkle bursts "shineStar0" ...
"shineStar4". Its timeline pops the bar in ("buttonCome"), leans in on her eyes and back ("zoomIn",
"zoonOut") and rests at frame 160, where the code stands it while a category is open.
makeUpGirl.csb holds the "girl" subtree again with her idle loop and the little gestures she makes
when a colour is done or an item lands."""
from lib import layout as L
from lib import moves as M
from lib import particles as FX
from lib import sound as S
from lib import voice as V

from . import makeup_art as A
from . import makeup_face as F

W_, H_ = 960, 640
FOLDER = "scenes/makeUp/"
ZOOM = 2.2

GIRL_AT = (395, 320)
GIRL_FEET = -874          # MainBone in the girl's node: her hair's top at y 625

RECT_AT, RECT_SIZE = (230, 180), (340, 260)
BAR_AT = (62, 330)
BUTTONS = ((62, 530), (62, 430), (62, 330), (62, 230), (62, 130))
GRID_AT = (180, 6)
UP_AT, DOWN_AT = (575, 72), (575, 28)
TOOLS = (("lipStick", (1125.81, 311.16)), ("chickShade", (1035, 316.39)), ("eyeShade", (1083.25, 310.36)))
# Each hand's finger tip at the spot its tool works on: the lips, a cheek, an eye.
HANDS = (((472, 256), 1), ((240, 296), -1), ((528, 338), 1))
HAND_SCALE = 0.85
# Where each category's sparkle bursts and how far it spreads: lips, cheeks, eyes, eyes, ears.
SHINES = (((395, 258), (40, 12)), ((395, 296), (125, 16)), ((395, 338), (90, 18)),
          ((395, 336), (80, 12)), ((395, 300), (178, 24)))

# Timeline frames.
ZOOM_IN, ZOOM_OUT, REST = (60, 90), (100, 130), (140, 160)
ZOOMED = 1.28


def girl_screen_point(x, y):
    """Where canvas point (x, y) of the rig lies on screen, the girl at rest."""
    return GIRL_AT[0] + x * ZOOM, GIRL_AT[1] + GIRL_FEET - y * ZOOM


def build(tree):
    rig = F.rig(ZOOM, "makeUp/girl")
    own = {"mouth", "chickShade", "len", "eyes", "face", "hairBack", "hairFront", "lashes", "eyeclose",
           "body", "dress1", "leftHand1", "leftuppercloth", "RightHand1"}
    for piece in rig.pieces.values():
        if piece.name in own:
            tree.picture("scenes/" + rig.image(piece.name), rig.part_picture(piece.name, piece.draw))
    write_items(tree, rig)

    tree.picture(FOLDER + "bg.png", A.background())
    # The bar, the buttons and the arrows are hit-tested by their boxes: they keep their margins.
    tree.picture(FOLDER + "buttonGrid.png", A.button_bar(), whole=True)
    for i in range(5):
        tree.picture(FOLDER + "btn%d.png" % i, A.category_button(i), whole=True)
    tree.picture(FOLDER + "grid.png", A.grid_panel(), whole=True)
    tree.picture(FOLDER + "up.png", _arrow(True), whole=True)
    tree.picture(FOLDER + "down.png", _arrow(False), whole=True)
    tree.picture(FOLDER + "hand.png", A.pointing_hand())
    brush = A.blush_brush()
    brush.frame = ("makeUp/tools", "chickShade")
    tree.picture(FOLDER + "blushBrush.png", brush)
    applicator = A.shadow_brush()
    applicator.frame = ("makeUp/tools", "eyeShade")
    tree.picture(FOLDER + "shadowBrush.png", applicator)
    particle_files(tree)

    root, girl = scene(rig)
    tree.layout("Armatures/makeUp.csb", root, scene_timeline())
    tree.layout("Armatures/makeUpGirl.csb", girl, girl_timeline(rig))


def _arrow(up):
    from . import dressup_art
    return dressup_art.arrow_button(up)


def write_items(tree, rig):
    """Every colour and item on its face sprite, its thumbnail, the lipstick tool in each colour
    and the closed lids in each shadow."""
    for c, target in enumerate(F.TARGETS):
        for i in range(12):
            tree.picture("scenes/makeUp/item_%d/%d.png" % (c, i), rig.part_picture(target, F.item_drawing(c, i)))
            tree.picture("scenes/makeUp/item_%d/small/%d.png" % (c, i), A.thumbnail(c, i), whole=True)
    for i in range(12):
        tool = A.lipstick_tool(F.colour(F.LIPSTICKS[i]))
        tool.frame = ("makeUp/tools", "lipStick")
        tree.picture("scenes/makeUp/item_0/lipstick/%d.png" % i, tool)
        tree.picture("scenes/makeUp/item_2/eyeClose/%d.png" % i,
                     rig.part_picture("eyeclose2", F.closed_lids(F.colour(F.SHADOWS[i]))))


# ----- the layout -----

def scene(rig):
    root = L.Node(name="makeUp", size=(W_, H_), anchor=(0, 0))
    root.add(L.sprite("bg", "makeUp/bg.png", (W_ / 2, H_ / 2)))
    girl = root.add(rig.node("girl", GIRL_AT, anchor=(0, 0), size=(0, 0), z=1))
    girl.child("MainBone").position = (0, GIRL_FEET)
    for part, picture in {"lip1Dummy": "makeUp/item_0/0.png", "eyeShade": "makeUp/item_2/0.png",
                          "earing": "makeUp/item_4/0.png", "eyeclose2": "makeUp/item_2/eyeClose/0.png"}.items():
        girl.find(rig.path(part)).image = picture
    root.add(L.Node("node", "rect", RECT_AT, size=RECT_SIZE, opacity=0, z=2))
    for (name, parked), picture in zip(TOOLS, ("makeUp/item_0/lipstick/0.png", "makeUp/blushBrush.png",
                                               "makeUp/shadowBrush.png")):
        root.add(L.sprite(name, picture, parked, anchor=A.TOOL_TIP, z=5))
    for k, (tip, facing) in enumerate(HANDS):
        # The picture points left with its tip at its left edge, half way up.
        w = 80 * HAND_SCALE
        at = (tip[0] + w / 2, tip[1]) if facing > 0 else (tip[0] - w / 2, tip[1])
        root.add(L.sprite("handP%d" % k, "makeUp/hand.png", at,
                          scale=(HAND_SCALE * facing, HAND_SCALE), z=6))
    root.add(L.sprite("buttonGrid", "makeUp/buttonGrid.png", BAR_AT, scale=0, z=7))
    for i, at in enumerate(BUTTONS):
        root.add(L.sprite("btn%d" % i, "makeUp/btn%d.png" % i, at, scale=0, z=8))
    grid = root.add(L.sprite("grid", "makeUp/grid.png", GRID_AT, anchor=(0, 0), visible=False, z=9))
    grid.add(L.sprite("up", "makeUp/up.png", UP_AT, z=1))
    grid.add(L.sprite("down", "makeUp/down.png", DOWN_AT, z=1))
    for k, (at, _) in enumerate(SHINES):
        root.add(L.Node("particle", "shineStar%d" % k, at, z=10, file="particles/makeUpShine%d.plist" % k))
    return root, girl


def particle_files(tree):
    for k, (_, spread) in enumerate(SHINES):
        tree.write("particles/makeUpShine%d.plist" % k, FX.emitter(
            "particles/star.png", max_particles=36, duration=0.45, rate=80, life=0.8, life_var=0.25,
            speed=70, speed_var=35, angle=90, angle_var=180, gravity=(0, -60), spread=spread,
            size=22, size_var=8, end_size=4, spin=(0, 180, 270, 180),
            start=(1.0, 0.92, 0.65, 1.0), start_var=(0, 0.08, 0.3, 0), finish=(1.0, 0.7, 0.9, 0)))


# ----- the scene's timeline -----

POPS = (("buttonGrid", 12), ("btn0", 21), ("btn1", 27), ("btn2", 33), ("btn3", 39), ("btn4", 45))


def scene_timeline():
    tl = L.Timeline(60)
    tl.animation("buttonCome", 0, 54)
    tl.animation("zoomIn", *ZOOM_IN).animation("zoonOut", *ZOOM_OUT).animation("rest", *REST)
    for name, end in POPS:
        start = end - 9
        keys = [(start, (0, 0), "backOut"), (end, (1, 1))]
        if start > 0:
            keys.insert(0, (0, (0, 0)))
        tl.track(name, "scale", keys)
    # Leaning in: she grows about her eyes, which stay where they are.
    ex, ey = girl_screen_point(0, F.EYES[0][1])
    zoomed = (GIRL_AT[0] + (1 - ZOOMED) * (ex - GIRL_AT[0]), GIRL_AT[1] + (1 - ZOOMED) * (ey - GIRL_AT[1]))
    a, b = ZOOM_IN
    c, d = ZOOM_OUT
    tl.track("girl", "scale", [(a, (1, 1), "cubicInOut"), (b, (ZOOMED, ZOOMED)), (c, (ZOOMED, ZOOMED), "cubicInOut"),
                               (d, (1, 1)), (REST[1], (1, 1))])
    tl.track("girl", "position", [(a, GIRL_AT, "cubicInOut"), (b, zoomed), (c, zoomed, "cubicInOut"),
                                  (d, GIRL_AT), (REST[1], GIRL_AT)])
    return tl


# ----- her timeline -----

TARGET_PARTS = F.TARGETS + ("eyeclose2",)


def girl_timeline(rig):
    tl = L.Timeline(60)
    p = rig.path
    tl.animation("Breath", 0, 120).animation("eyeClose", 130, 160).animation("bag", 170, 320)
    tl.animation("dress", 330, 528).animation("crown", 540, 660)
    tl.animation("lenz", 670, 870).animation("earing", 880, 1080)
    M.breath(tl, rig, 0, 120)
    eyes = p("eyeclose")
    head = p("faceBone")
    body = p("BodyBone")

    # eyeClose: she shuts her eyes for the shadow and keeps them shut.
    tl.track(eyes, "visible", [(130, False), (136, True), (160, True)])

    # bag (looped while she enjoys the lipstick): a happy sway of the head.
    s = 170
    tl.track(eyes, "visible", [(s, False)])
    tl.track(head, "rotation", [(s, 0, M.INOUT), (s + 38, -5, M.INOUT), (s + 75, 0, M.INOUT), (s + 112, 5, M.INOUT),
                                (s + 150, 0)])
    tl.track(body, "rotation", [(s, 0, M.INOUT), (s + 75, 1.5, M.INOUT), (s + 150, 0)])

    # dress (blush): a shy shimmy of the shoulders, the head tilted.
    s = 330
    tl.track(eyes, "visible", [(s, False)])
    shimmy = [(s, 0, M.INOUT)]
    for k in range(6):
        shimmy.append((s + 24 + k * 22, 2.5 if k % 2 == 0 else -2.5, M.INOUT))
    shimmy += [(s + 170, 0, M.INOUT), (s + 198, 0)]
    tl.track(body, "rotation", shimmy)
    tl.track(head, "rotation", [(s, 0, M.INOUT), (s + 30, 7, M.INOUT), (s + 160, 7, M.INOUT), (s + 198, 0)])

    # crown (eye shadow): eyes shut in delight, the head tilts to show the lids, and back.
    s = 540
    tl.track(eyes, "visible", [(s, False), (s + 20, True), (s + 90, False)])
    tl.track(head, "rotation", [(s, 0, M.INOUT), (s + 26, -8, M.INOUT), (s + 80, -8, M.INOUT), (s + 110, 0),
                                (s + 120, 0)])

    # lenz: she looks to one side and the other through her new lenses, then blinks.
    s = 670
    lx, ly = _rest(rig, "lenBone")
    tl.track(eyes, "visible", [(s, False), (s + 150, True), (s + 158, False)])
    tl.track(p("lenBone"), "position", [(s, (lx, ly), M.INOUT), (s + 30, (lx - 9, ly), M.INOUT),
                                        (s + 70, (lx - 9, ly), M.INOUT), (s + 100, (lx + 9, ly), M.INOUT),
                                        (s + 130, (lx + 9, ly), M.INOUT), (s + 160, (lx, ly)), (s + 200, (lx, ly))])

    # earing: she turns her head one way and the other to show both ears.
    s = 880
    tl.track(eyes, "visible", [(s, False)])
    tl.track(head, "rotation", [(s, 0, M.INOUT), (s + 40, 10, M.INOUT), (s + 80, 10, M.INOUT), (s + 120, -10, M.INOUT),
                                (s + 160, -10, M.INOUT), (s + 200, 0)])
    _check(tl, rig)
    return tl


def _rest(rig, bone):
    node = rig.node("girl", (0, 0)).find(rig.path(bone))
    return tuple(node.position)


def _check(tl, rig):
    """The code pauses this timeline at frame 0 and changes the make-up sprites itself: no track on
    the girl's own node, none on a make-up sprite, and every track starts from the rest pose."""
    protected = {rig.path(n) for n in TARGET_PARTS}
    for node, prop, keys in tl.tracks:
        assert node, "a track on the girl's node"
        assert node not in protected, (node, prop)
        first = keys[0][1]
        if prop == "rotation":
            assert first == 0, (node, prop)
        elif prop == "scale":
            assert tuple(first) == (1, 1), (node, prop)
        elif prop == "visible":
            assert first is False, (node, prop)


# ----- voices -----

START_LINE = "Make-up time! Pick a colour and rub it on!"
PICK_LINES = ("Ooh, this one!", "What a pretty colour!", "Let's try it!")
PRAISE = ("Beautiful!", "Gorgeous!", "So lovely!", "Perfect!", "Wow, stunning!")
GIRL_JOY = ("Yay!", "I love it!", "So pretty!", "Thank you!", "Look at me!", "Amazing!", "Hee hee!",
            "How cute!", "Wonderful!")
VOICE = "sounds/orlo/MakeUp-Scene/"
GIRL_VOICE = "sounds/dressUp/speaking/"


def _spoken(text, voice):
    return S.fade_edges(V.line(text, voice), fade_out=0.05)


def start_line():
    return _spoken(START_LINE, V.HOST)


def _pick(i):
    return _spoken(PICK_LINES[i], V.GIRL)


def _praise(i):
    return _spoken(PRAISE[i], V.HOST)


def _joy(i):
    return _spoken(GIRL_JOY[i - 1], V.GIRL)


# Module-level functions, one a line: the workers run them by reference.
def pick0(): return _pick(0)          # noqa: E704
def pick1(): return _pick(1)          # noqa: E704
def pick2(): return _pick(2)          # noqa: E704
def praise0(): return _praise(0)      # noqa: E704
def praise1(): return _praise(1)      # noqa: E704
def praise2(): return _praise(2)      # noqa: E704
def praise3(): return _praise(3)      # noqa: E704
def praise4(): return _praise(4)      # noqa: E704
def joy1(): return _joy(1)            # noqa: E704
def joy2(): return _joy(2)            # noqa: E704
def joy3(): return _joy(3)            # noqa: E704
def joy4(): return _joy(4)            # noqa: E704
def joy5(): return _joy(5)            # noqa: E704
def joy6(): return _joy(6)            # noqa: E704
def joy7(): return _joy(7)            # noqa: E704
def joy8(): return _joy(8)            # noqa: E704
def joy9(): return _joy(9)            # noqa: E704


def sound_jobs():
    jobs = [(VOICE + "speaking/start.mp3", start_line)]
    jobs += [(VOICE + "speaking/%d.mp3" % i, fn) for i, fn in enumerate((pick0, pick1, pick2))]
    jobs += [(VOICE + "%d.mp3" % i, fn) for i, fn in enumerate((praise0, praise1, praise2, praise3, praise4))]
    jobs += [(GIRL_VOICE + "%d.mp3" % (i + 1), fn) for i, fn in
             enumerate((joy1, joy2, joy3, joy4, joy5, joy6, joy7, joy8, joy9))]
    return jobs
