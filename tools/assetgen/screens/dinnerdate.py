"""The dinner date: Mia and Leo at a candle-lit table in a restaurant at night, a guitar player
beside them.

Eating.csb is the scene, three panels on one root: "DressUpBg" (the restaurant, the guitar
player "GuitarBoy", the three decoration places "DressUpitem0" ... "DressUpitem2", the category
buttons on their bar "ButtonGrid", the item "grid" and the tick), "PartTwoBg" (the couple at the
table, the six dishes, the ring's tap area and star, the hearts and the expression panel) and, on
top, "guiterRepairBg" (the repair bench: the broken guitar, the four tools and where they go).
Each panel runs its own timeline from its own file; the characters run two each (idle and
action). docs/dinnerdate-assets.md says what the code expects of every one of them."""
import functools
import math

from lib import characters as C
from lib import layout as L
from lib import moves as M
from lib import palette as P
from lib import sound as S
from lib import voice as V

from . import dinnerdate_art as A

W_, H_ = 960, 640
FOLDER = "scenes/EatingDressUp/"
DINNER = "scenes/EatingDinner/"
REPAIR = "scenes/EatingGuitarRepair/"

# ----- where things stand (design points, y up; every panel sits at the origin unscaled) -----

PLACES = ((590, 432), (215, 430), (300, 180))       # curtains, wall picture, flowers
BAR_AT = (62, 330)
BUTTONS = ((62, 435), (62, 330), (62, 225))
TICK_AT = (62, 95)
GRID_AT = (290, 505)
AWAY = 330                                           # how far "ButtonGridRemove" takes them

SINGER_AT, SINGER_SCALE = (888, 92), 0.5
GIRL_AT, BOY_AT, COUPLE_SCALE = (440, 72), (762, 62), 0.56
TABLE_AT = (590, 70)
DISH_AT = (505, 128)
HEARTS_AT = (600, 300)
EXP_AT = (75, 330)

# The arms: the girl holds her right hand out over the table, the boy rests his left forearm on
# it and lifts it to offer the ring (degrees clockwise, upper arm then forearm).
GIRL_ARM = (-28, -100)
BOY_ARM_REST = (28, 62)
BOY_ARM_OFFER = (36, 104)
RING_SCALE = 2.3

TOOL_HOME = ((234.15, 428.58), (233.19, 330.54), (234.2, 229.23), (233.91, 125.86))
SHADOWS = ((770, 300), (690, 205), (420, 300), (640, 320))
GUITAR_AT = (590, 270)
BOARD_AT = (510, 300)
PANEL_OUT = (0, -720)


def rigs():
    return C.girl(), C.boy()


def singer_rig():
    """Leo's figure in a musician's colours, drawn into pictures of its own."""
    return C.boy(folder="EatingSinger")


SINGER_COLOURS = dict(BOY_HAIR=P.hex_rgb("#4e3a4f"), BOY_HAIR_LIGHT=P.hex_rgb("#735a70"),
                      JACKET=P.mix(P.BLUSH, P.PEACH, 0.35), JACKET_DEEP=P.mix(P.BLUSH, P.PLUM, 0.25),
                      TROUSERS=P.mix(P.PLUM, P.SKY, 0.2), SHOES=P.mix(P.PLUM, P.PEACH, 0.3))


def write_singer_pictures(tree, rig):
    saved = {k: getattr(C, k) for k in SINGER_COLOURS}
    try:
        for k, v in SINGER_COLOURS.items():
            setattr(C, k, v)
        rig.write_pictures(tree, prefix="scenes/")
    finally:
        for k, v in saved.items():
            setattr(C, k, v)


# ----- building -----

def build(tree):
    for c in range(3):
        make = A.DECORATIONS[c][0]
        for i in range(6):
            folder = FOLDER + "Appleditem%d/" % (c + 1)
            tree.picture(folder + "%d.png" % (i + 1), make(i))
            tree.picture(folder + "Small/%d.png" % (i + 1), A.thumbnail(c, i), whole=True)  # hit-tested
        tree.picture(FOLDER + "btn%d.png" % c, A.category_button(c), whole=True)
    tree.picture(FOLDER + "bg.png", A.background())
    tree.picture(FOLDER + "bar.png", A.button_bar(330))
    tree.picture(FOLDER + "grid.png", A.grid_panel(), whole=True)
    tree.picture(FOLDER + "gridbtn1.png", A.arrow_button(True), whole=True)
    tree.picture(FOLDER + "gridbtn2.png", A.arrow_button(False), whole=True)

    tree.picture(REPAIR + "board.png", A.repair_board())
    tree.picture(REPAIR + "tray.png", A.tool_tray())
    tree.picture(REPAIR + "guitar.png", A.guitar())
    tree.picture(REPAIR + "crack.png", A.guitar_crack())
    tree.picture(REPAIR + "looseStrings.png", A.guitar_strings(False))
    tree.picture(REPAIR + "strings.png", A.guitar_strings(True))
    tree.picture(REPAIR + "shine.png", A.guitar_shine())
    for k in range(4):
        tree.picture(REPAIR + "tool%d.png" % k, A.tool(k), whole=True)          # hit-tested
        tree.picture(REPAIR + "shadow%d.png" % k, A.tool(k, ghost=True), whole=True)
    tree.picture(REPAIR + "circle.png", A.hint_ring())

    tree.picture(DINNER + "table.png", A.table())
    tree.picture(DINNER + "flame.png", A.flame())
    for j in range(6):
        tree.picture(DINNER + "dish%d.png" % j, A.dish(j), whole=True)          # hit-tested
    for i in range(6):
        tree.picture(DINNER + "exp%d.png" % (i + 1), A.expression_button(i % 3), whole=True)
    tree.picture(DINNER + "expPanel.png", A.expression_panel())
    tree.picture(DINNER + "heart.png", A.big_heart())
    tree.picture(DINNER + "heart2.png", A.big_heart(P.LAVENDER))
    tree.picture(DINNER + "star.png", A.pointer_star())
    tree.picture(DINNER + "ring.png", A.ring())

    singer = singer_rig()
    write_singer_pictures(tree, singer)
    tree.picture("scenes/EatingSinger/beret.png", A.beret())
    tree.picture("scenes/EatingSinger/guitar.png", A.small_guitar())
    girl_rig, boy_rig = rigs()

    root, panels = scene(singer, girl_rig, boy_rig)
    decoration, repair, dinner = panels
    tree.layout("Armatures/Eating.csb", root, L.Timeline(60))
    tree.layout("Armatures/EatingDressUp.csb", decoration, decoration_timeline())
    tree.layout("Armatures/EatingSinger.csb", decoration.child("GuitarBoy"), singer_timeline(singer))
    tree.layout("Armatures/EatingGuitarRepair.csb", repair, repair_timeline())
    tree.layout("Armatures/EatingWorking2.csb", dinner, work_timeline(girl_rig))
    tree.layout("Armatures/EatingGirl.csb", dinner.child("Girl"), girl_timeline(girl_rig))
    tree.layout("Armatures/EatingBoy.csb", dinner.child("boy"), boy_timeline(boy_rig, girl_rig))
    tree.layout("Armatures/Eatinghearts.csb", dinner.child("HeartBg"), hearts_timeline())
    tree.layout("Armatures/EatingExpBg.csb", dinner.child("ExpBg"), expression_timeline())


# ----- the arms, worked out from the rigs' joints -----

def _turn(v, degrees):
    """`v` turned `degrees` clockwise (y up)."""
    t = math.radians(degrees)
    return (v[0] * math.cos(t) + v[1] * math.sin(t), -v[0] * math.sin(t) + v[1] * math.cos(t))


def _hand(rig, shoulder, elbow, wrist, arm, at, scale):
    """Where the hand of an arm posed `arm` lands in its panel: the joints are canvas points."""
    s, e, w = (rig.point(*p) for p in (shoulder, elbow, wrist))
    e1 = _turn((e[0] - s[0], e[1] - s[1]), arm[0])
    w1 = _turn((w[0] - e[0] + (w[0] - e[0]) * 0.25, w[1] - e[1] + (w[1] - e[1]) * 0.25), arm[0] + arm[1])
    x, y = s[0] + e1[0] + w1[0], s[1] + e1[1] + w1[1]
    return (at[0] + x * scale, at[1] + y * scale)


def girl_hand(girl):
    return _hand(girl, (C.G_SHOULDER, C.G_SHOULDER_Y), C.G_ELBOW[1], C.G_WRIST[1], GIRL_ARM, GIRL_AT, COUPLE_SCALE)


def boy_hand(boy, arm):
    return _hand(boy, (-C.B_SHOULDER, C.B_SHOULDER_Y), C.B_ELBOW[0], C.B_WRIST[0], arm, BOY_AT, COUPLE_SCALE)


def _in_boy(point):
    return ((point[0] - BOY_AT[0]) / COUPLE_SCALE, (point[1] - BOY_AT[1]) / COUPLE_SCALE)


# ----- the layout -----

def _pose(node, rig, bones, angles):
    for bone, angle in zip(bones, angles):
        node.find(rig.path(bone)).rotation = angle


def scene(singer, girl_rig, boy_rig):
    root = L.Node(name="Eating", position=(W_ / 2, H_ / 2), anchor=(0.5, 0.5), size=(W_, H_))
    decoration = root.add(L.Node(name="DressUpBg", size=(W_, H_)))
    dinner = root.add(L.Node(name="PartTwoBg", size=(W_, H_), z=1))
    repair = root.add(L.Node(name="guiterRepairBg", size=(W_, H_), position=PANEL_OUT, z=2))

    # The restaurant and what decorates it.
    decoration.add(L.sprite("bg", "EatingDressUp/bg.png", (W_ / 2, H_ / 2)))
    # The places are empty until something lands: no picture to decode while the scene is built.
    for c, at in enumerate(PLACES):
        decoration.add(L.Node("sprite", "DressUpitem%d" % c, at, scale=A.SHOWN_AT, visible=False))
    player = decoration.add(singer.node("GuitarBoy", SINGER_AT, scale=SINGER_SCALE))
    player.find(singer.path("hairBone")).add(L.sprite("beret", "EatingSinger/beret.png", (0, 40)))
    guitar = player.child("MainBone").add(L.Node(name="GuitarBone", position=(6, 236), rotation=-18,
                                                 visible=False))
    guitar.add(L.sprite("guitar", "EatingSinger/guitar.png", (0, 0)))
    decoration.add(L.sprite("ButtonGrid", "EatingDressUp/bar.png", BAR_AT, scale=0))
    for c, at in enumerate(BUTTONS):
        decoration.add(L.sprite("btn%d" % c, "EatingDressUp/btn%d.png" % c, at, scale=0))
    decoration.add(L.sprite("tickbutton", "tick.png", TICK_AT, scale=0))
    grid = decoration.add(L.sprite("grid", "EatingDressUp/grid.png", GRID_AT, anchor=(0, 0), visible=False,
                                   z=3))
    for k, at in enumerate(A.ARROWS):
        grid.add(L.sprite("gridbtn%d" % (k + 1), "EatingDressUp/gridbtn%d.png" % (k + 1), at, z=3))

    # The couple at the table.
    boy = dinner.add(boy_rig.node("boy", BOY_AT, scale=COUPLE_SCALE))
    _pose(boy, boy_rig, ("leftArmBone1", "leftArmBone2"), BOY_ARM_REST)
    boy.add(L.sprite("ring", "EatingDinner/ring.png", _in_boy(boy_hand(boy_rig, BOY_ARM_OFFER)),
                     scale=RING_SCALE, opacity=0))
    girl = dinner.add(girl_rig.node("Girl", GIRL_AT, scale=COUPLE_SCALE))
    _pose(girl, girl_rig, ("RightHandBone1", "RightHandBone2"), GIRL_ARM)
    dinner.add(L.sprite("table", "EatingDinner/table.png", TABLE_AT))
    dinner.add(L.sprite("flame", "EatingDinner/flame.png", (TABLE_AT[0], TABLE_AT[1] + 110)))
    dinner.add(L.sprite("boyDrink", "EatingDinner/dish0.png", (722, 128), scale=0))
    dinner.add(L.sprite("boyPlate", "EatingDinner/dish2.png", (662, 120), scale=0))
    for j in range(6):
        dinner.add(L.sprite("Eatitem%d" % j, "EatingDinner/dish%d.png" % j, DISH_AT, visible=False))
    offer = boy_hand(boy_rig, BOY_ARM_OFFER)
    dinner.add(L.Node(name="dummyRing", position=offer, size=(96, 96), anchor=(0.5, 0.5)))
    dinner.add(L.sprite("indicateStar", "EatingDinner/star.png", (offer[0], offer[1] + 52), visible=False))
    hearts = dinner.add(L.Node(name="HeartBg", position=HEARTS_AT))
    for k in range(6):
        hearts.add(L.sprite("heart%d" % k, "EatingDinner/heart%s.png" % ("" if k % 2 == 0 else "2"), (0, 0),
                            opacity=0))
    exp = dinner.add(L.Node(name="ExpBg"))
    exp.add(L.sprite("expPanel", "EatingDinner/expPanel.png", (-100, EXP_AT[1])))
    bar = exp.add(L.Node(name="ButtonGrid", position=(-100, EXP_AT[1])))
    # Two rounds on three places: the second round's buttons wait under the first's.
    for i in (3, 4, 5, 0, 1, 2):
        bar.add(L.sprite("exp%d" % (i + 1), "EatingDinner/exp%d.png" % (i + 1), (0, 100 - 100 * (i % 3))))

    # The repair bench, below the screen until it is called.
    repair.add(L.sprite("board", "EatingGuitarRepair/board.png", BOARD_AT))
    repair.add(L.sprite("tray", "EatingGuitarRepair/tray.png", (234, 277)))
    repair.add(L.sprite("guitar", "EatingGuitarRepair/guitar.png", GUITAR_AT))
    repair.add(L.sprite("crack", "EatingGuitarRepair/crack.png",
                        (GUITAR_AT[0] + A.CRACK_AT[0], GUITAR_AT[1] + A.CRACK_AT[1])))
    repair.add(L.sprite("looseStrings", "EatingGuitarRepair/looseStrings.png", GUITAR_AT))
    repair.add(L.sprite("strings", "EatingGuitarRepair/strings.png", GUITAR_AT, opacity=0))
    repair.add(L.sprite("shine", "EatingGuitarRepair/shine.png", GUITAR_AT, opacity=0))
    for k in range(4):
        repair.add(L.sprite("shadow%d" % k, "EatingGuitarRepair/shadow%d.png" % k, SHADOWS[k],
                            visible=k in (1, 3)))
    repair.add(L.sprite("circleindi", "EatingGuitarRepair/circle.png", SHADOWS[1], visible=False))
    for k in range(4):
        repair.add(L.sprite("work%d" % k, "EatingGuitarRepair/tool%d.png" % k, SHADOWS[k], visible=False))
    for k in range(4):
        repair.add(L.sprite("btn%d" % k, "EatingGuitarRepair/tool%d.png" % k, TOOL_HOME[k]))
    return root, (decoration, repair, dinner)


# ----- timelines -----

def _pop(tl, node, start, length=14):
    tl.track(node, "scale", [(start, (0, 0), "backOut"), (start + length, (1, 1))])


def _pulse(tl, node, start, end, peak=1.1):
    mid = (start + end) // 2
    tl.track(node, "scale", [(start, (1, 1), M.INOUT), (mid, (peak, peak), M.INOUT), (end, (1, 1))])


def decoration_timeline():
    tl = L.Timeline(60)
    tl.animation("ButtonCome", 0, 40).animation("ButtonAni", 50, 110).animation("ButtonGridRemove", 130, 170)
    tl.track("ButtonGrid", "scale", [(0, (0, 0), "backOut"), (16, (1, 1))])
    for c in range(3):
        _pop(tl, "btn%d" % c, 6 + 6 * c)
        tl.track("btn%d" % c, "scale", [(50 + 10 * c, (1, 1), M.INOUT), (70 + 10 * c, (1.1, 1.1), M.INOUT),
                                        (90 + 10 * c, (1, 1)), (110, (1, 1))])
    _pop(tl, "tickbutton", 24, 16)
    _pulse(tl, "tickbutton", 50, 110, 1.08)
    for node, at in [("ButtonGrid", BAR_AT), ("tickbutton", TICK_AT)] + [("btn%d" % c, BUTTONS[c]) for c in range(3)]:
        tl.track(node, "position", [(0, at), (130, at, "cubicIn"), (170, (at[0] - AWAY, at[1]))])
    tl.track("grid", "position", [(0, GRID_AT), (130, GRID_AT, "cubicIn"), (170, (GRID_AT[0], GRID_AT[1] + AWAY))])
    return tl


def singer_timeline(rig):
    tl = L.Timeline(60)
    M.breath(tl, rig, 0, 120)
    tl.animation("Breath", 0, 120)
    tl.animation("Guitar2", 130, 250)
    p = rig.path
    # The arms take the guitar: rest just before the loop, so "Breath" never keys them.
    for bone, pose in (("leftArmBone1", 42), ("leftArmBone2", 70), ("RightArmBone1", 8), ("RightArmBone2", 40)):
        keys = [(125, 0), (130, pose, M.INOUT)]
        if bone == "RightArmBone2":
            for f in range(145, 250, 15):
                keys.append((f, pose + (14 if (f - 130) // 15 % 2 else -6), M.INOUT))
        keys.append((250, pose))
        tl.track(p(bone), "rotation", keys)
    tl.track(p("BodyBone"), "rotation", [(125, 0), (130, 0, M.INOUT), (160, 2, M.INOUT), (220, -2, M.INOUT),
                                         (250, 0)])
    tl.track(p("faceBone"), "rotation", [(125, 0), (130, 0, M.INOUT), (175, 5, M.INOUT), (235, -3, M.INOUT),
                                         (250, 0)])
    tl.track("MainBone/GuitarBone", "rotation", [(125, -18), (130, -18, M.INOUT), (190, -14, M.INOUT), (250, -18)])
    return tl


def repair_timeline():
    tl = L.Timeline(60)
    for name, start, end in (("ButtonCome", 0, 50), ("ButtonAni0", 60, 110), ("itemDrop0", 120, 200),
                             ("itemDrop1", 220, 300), ("itemDrop2", 320, 400), ("itemDrop3", 500, 580),
                             ("RemoveGuiterFrame", 590, 640), ("ButtonAni1", 660, 700),
                             ("ButtonAni2", 710, 750), ("ButtonAni3", 760, 800)):
        tl.animation(name, start, end)
    tl.track("", "position", [(0, PANEL_OUT, "backOut"), (50, (0, 0)), (590, (0, 0), "cubicIn"), (640, PANEL_OUT)])
    # A tool on offer bobs and tilts.
    for k, (start, end) in enumerate(((60, 110), (660, 700), (710, 750), (760, 800))):
        _pulse(tl, "btn%d" % k, start, end, 1.14)
        mid = (start + end) // 2
        tl.track("btn%d" % k, "rotation", [(start, 0, M.INOUT), (mid, -10, M.INOUT), (end, 0)])
    # Each tool at work where it goes, then the guitar a little better.
    for k, (start, end) in ((0, (120, 200)), (1, (220, 300)), (3, (500, 580))):
        x, y = SHADOWS[k]
        # Hidden at the frame the code pauses at while the tool is held: the tool in the hand is
        # the only one then, and one let go short leaves no copy behind on the guitar.
        tl.track("work%d" % k, "visible", [(0, False), (start + 1, True), (end, False)])
        keys = [(start, (x, y), M.INOUT)]
        for f in range(start + 10, end - 10, 10):
            keys.append((f, (x + (8 if f // 10 % 2 else -8), y + (4 if k == 3 else 0)), M.INOUT))
        keys.append((end, (x, y)))
        tl.track("work%d" % k, "position", keys)
        tl.track("work%d" % k, "rotation", [(start, 0, M.INOUT), (start + 20, -25 if k == 1 else 0, M.INOUT),
                                            (start + 40, 25 if k == 1 else 0, M.INOUT), (end, 0)])
    tl.track("crack", "opacity", [(0, 255), (150, 255), (195, 0)])
    tl.track("looseStrings", "opacity", [(0, 255), (250, 255), (290, 0)])
    tl.track("strings", "opacity", [(0, 0), (250, 0), (290, 255)])
    tl.track("shine", "opacity", [(0, 0), (540, 0), (580, 255)])
    # The wrench goes to the pegs, turns them, and is put away.
    home, pegs = TOOL_HOME[2], SHADOWS[2]
    tl.track("btn2", "position", [(0, home), (320, home, M.INOUT), (345, pegs), (385, pegs, M.INOUT), (400, pegs)])
    tl.track("btn2", "rotation", [(320, 0, M.INOUT), (350, -35, M.INOUT), (365, 20, M.INOUT), (380, -35, M.INOUT),
                                  (395, 0)])
    tl.track("btn2", "opacity", [(0, 255), (385, 255), (400, 0)])
    # The hint ring marks tool 1's place, then tool 3's.
    tl.track("circleindi", "position", [(0, SHADOWS[1], "step"), (450, SHADOWS[3])])
    return tl


def work_timeline(girl_rig):
    tl = L.Timeline(60)
    tl.animation("EatingitemCome", 0, 60).animation("EatAbleItemCome", 70, 130)
    _pop(tl, "boyDrink", 0, 24)
    _pop(tl, "boyPlate", 24, 24)
    offered = ((140, 200), (300, 360), (480, 515), (585, 615), (690, 790), (870, 905))
    eaten = (230, 410, 520, 620, 800, 910)
    mouth = (GIRL_AT[0] + 14, GIRL_AT[1] + (-C.G_MOUTH[1]) * COUPLE_SCALE - 16)
    for j in range(6):
        node = "Eatitem%d" % j
        a, b = offered[j]
        e = eaten[j]
        tl.animation("itemAni%d" % j, a, b)
        tl.animation("Eat%d" % j, e, e + 60)
        come = 70 if j == 0 else a
        tl.track(node, "visible", [(0, False), (come, True), (e + 60, False)])
        scale = [(0, (1, 1))] if j else [(0, (0, 0)), (70, (0, 0), "backOut"), (100, (1, 1))]
        mid = (a + b) // 2
        scale += [(a, (1, 1), M.INOUT), (mid, (1.1, 1.1), M.INOUT), (b, (1, 1)), (e, (1, 1), M.INOUT),
                  (e + 40, (0.6, 0.6))]
        tl.track(node, "scale", scale)
        drink = j in (0, 3)
        tl.track(node, "position", [(0, DISH_AT), (e, DISH_AT, M.INOUT), (e + 25, mouth), (e + 60, mouth)])
        tl.track(node, "rotation", [(0, 0), (e + 10, 0, M.INOUT), (e + 30, -40 if drink else -10, M.INOUT),
                                    (e + 50, -40 if drink else 0)])
        tl.track(node, "opacity", [(0, 255), (e + 35, 255), (e + 58, 0)])
    return tl


def girl_timeline(rig):
    tl = L.Timeline(60)
    M.breath(tl, rig, 0, 120)
    tl.animation("Breath", 0, 120)
    p = rig.path
    mouth, smile, talk, o = p("lip1Dummy"), rig.image("lip1Dummy"), rig.image("lip1Dummy", "open"), rig.image("lip1Dummy", "o")
    # Delight: eyes closed in a smile, head tilted, cheeks glowing.
    tl.animation("GirlExpress0", 130, 380)
    tl.track(p("eyeclose2"), "visible", [(130, False), (150, True), (360, False), (380, False)])
    tl.track(mouth, "image", [(130, smile), (150, talk), (360, smile), (380, smile)])
    tl.track(p("faceBone"), "rotation", [(130, 0, M.INOUT), (165, -7, M.INOUT), (260, -4, M.INOUT), (345, -7, M.INOUT),
                                         (380, 0)])
    tl.track(p("chickShade"), "scale", [(130, (1, 1), M.INOUT), (165, (1.3, 1.3)), (345, (1.3, 1.3), M.INOUT),
                                        (380, (1, 1))])
    # A giggle: the mouth opens and closes, the shoulders shake.
    tl.animation("GirlExpress1", 390, 580)
    keys = [(390, smile)] + [(f, talk if (f - 390) // 12 % 2 == 0 else smile) for f in range(400, 560, 12)]
    tl.track(mouth, "image", keys + [(560, smile), (580, smile)])
    tl.track(p("BodyBone"), "rotation", [(390, 0, M.INOUT)] + [(f, 3 if (f - 390) // 16 % 2 else -3, M.INOUT)
                                                               for f in range(406, 566, 16)] + [(580, 0)])
    tl.track(p("faceBone"), "rotation", [(390, 0, M.INOUT), (420, 6, M.INOUT), (470, -4, M.INOUT), (530, 6, M.INOUT),
                                         (580, 0)])
    # Wow: a round mouth, the head back, eyes wide.
    tl.animation("GirlExpress2", 590, 770)
    tl.track(mouth, "image", [(590, smile), (600, o), (750, o), (760, smile), (770, smile)])
    tl.track(p("faceBone"), "rotation", [(590, 0, M.INOUT), (615, 6, M.INOUT), (740, 6, M.INOUT), (770, 0)])
    tl.track(p("lenBone"), "scale", [(590, (1, 1), M.INOUT), (610, (1.2, 1.2)), (745, (1.2, 1.2), M.INOUT),
                                     (770, (1, 1))])
    return tl


def boy_timeline(rig, girl_rig):
    tl = L.Timeline(60)
    M.breath(tl, rig, 0, 120)
    tl.animation("Breath", 0, 120)
    for name, start, end in (("RingAni0", 130, 220), ("RingAni1", 230, 370), ("RingMoveToGirl", 380, 440),
                             ("RemoveRingHand", 450, 510), ("GirlExpress0", 520, 770), ("GirlExpress1", 780, 970),
                             ("GirlExpress2", 980, 1160)):
        tl.animation(name, start, end)
    p = rig.path
    upper, fore = p("leftArmBone1"), p("leftArmBone2")
    r0, r1 = BOY_ARM_REST, BOY_ARM_OFFER
    tl.track(upper, "rotation", [(130, r0[0], M.INOUT), (180, r1[0]), (220, r1[0]), (230, r1[0]), (370, r1[0]),
                                 (380, r1[0]), (440, r1[0]), (450, r1[0], M.INOUT), (500, r0[0]), (510, r0[0])])
    tl.track(fore, "rotation", [(130, r0[1], M.INOUT), (180, r1[1]), (220, r1[1]), (230, r1[1], M.INOUT),
                                (300, r1[1] + 4, M.INOUT), (370, r1[1]), (380, r1[1]), (440, r1[1]),
                                (450, r1[1], M.INOUT), (500, r0[1]), (510, r0[1])])
    held = _in_boy(boy_hand(rig, r1))
    given = _in_boy(girl_hand(girl_rig))
    tl.track("ring", "opacity", [(130, 0), (170, 0), (195, 255), (220, 255), (380, 255), (440, 255)])
    tl.track("ring", "position", [(130, held), (220, held), (230, held, M.INOUT), (300, (held[0], held[1] + 10), M.INOUT),
                                  (370, held), (380, held, M.INOUT), (440, given)])
    tl.track("ring", "scale", [(130, (RING_SCALE, RING_SCALE)), (230, (RING_SCALE, RING_SCALE), M.INOUT),
                               (300, (RING_SCALE * 1.15, RING_SCALE * 1.15), M.INOUT), (370, (RING_SCALE, RING_SCALE)),
                               (380, (RING_SCALE, RING_SCALE), M.INOUT), (440, (RING_SCALE * 0.8, RING_SCALE * 0.8))])
    mouth, rest, talk, o = p("mouth"), rig.image("mouth"), rig.image("mouth", "open"), rig.image("mouth", "o")
    # His side of each expression: delight, a laugh, wow.
    tl.track(mouth, "image", [(520, rest), (540, talk), (750, rest), (770, rest)]
             + [(780, rest)] + [(f, talk if (f - 780) // 14 % 2 == 0 else rest) for f in range(792, 950, 14)]
             + [(950, rest), (970, rest), (980, rest), (990, o), (1140, o), (1150, rest), (1160, rest)])
    tl.track(p("faceBone"), "rotation", [(520, 0, M.INOUT), (560, 6, M.INOUT), (730, 6, M.INOUT), (770, 0),
                                         (780, 0, M.INOUT), (820, -5, M.INOUT), (880, 4, M.INOUT), (940, -5, M.INOUT),
                                         (970, 0), (980, 0, M.INOUT), (1000, -6, M.INOUT), (1130, -6, M.INOUT), (1160, 0)])
    tl.track(p("BodyBone"), "rotation", [(780, 0, M.INOUT)] + [(f, 2 if (f - 780) // 18 % 2 else -2, M.INOUT)
                                                               for f in range(798, 960, 18)] + [(970, 0)])
    return tl


def hearts_timeline():
    tl = L.Timeline(60)
    tl.animation("ani", 0, 100)
    for k in range(6):
        dx = (k - 2.5) * 34
        start = k * 6
        end = start + 70
        tl.track("heart%d" % k, "position", [(0, (0, 0)), (start, (dx * 0.3, 0), "sineOut"),
                                             (end, (dx, 150 + (k % 3) * 25))])
        tl.track("heart%d" % k, "scale", [(0, (0.4, 0.4)), (start, (0.4, 0.4), "backOut"), (start + 25, (1.6, 1.6)),
                                          (end, (1.2, 1.2))])
        tl.track("heart%d" % k, "opacity", [(0, 0), (start, 0), (start + 12, 255), (end - 18, 255), (end, 0)])
    return tl


def expression_timeline():
    tl = L.Timeline(60)
    tl.animation("GridCome", 0, 50)
    for name, start, end in (("ExbtnAni0", 60, 100), ("ExbtnAni1", 120, 150), ("ExbtnAni2", 170, 200)):
        tl.animation(name, start, end)
    for node in ("expPanel", "ButtonGrid"):
        # Held to the last frame the code pauses at (210, the third expression chosen).
        tl.track(node, "position", [(0, (-100, EXP_AT[1]), "backOut"), (50, EXP_AT), (220, EXP_AT)])
    for k, (start, end) in enumerate(((60, 100), (120, 150), (170, 200))):
        for i in (k, k + 3):
            _pulse(tl, "ButtonGrid/exp%d" % (i + 1), start, end, 1.2)
    return tl


# ----- sounds -----

START_LINE = "Dinner time! Let's make this date perfect."
DECORATION_LINES = ("How lovely!", "So romantic!", "Perfect!")
DISH_LINES = ("Yummy!", "Delicious!", "Thank you!", "I love it!", "Wonderful!", "Mmm, so good!")
EXPRESSION_LINES = ("Hee hee!", "Aww!", "Wow!")


def _spoken(text, who):
    return S.fade_edges(V.line(text, getattr(V, who)), fade_out=0.05)


def guitar_zoom():
    """A whoosh up and a bright open chord."""
    mix = S.Mix(1.4)
    n = S.frames(0.45)
    whoosh = S.times(S.lowpass(S.noise(0.45, seed=71), 2500), S.envelope(n, 0.3, 0.15))
    mix.add(whoosh, 0.0, 0.5)
    mix.add(S.sweep(300, 900, 0.45, amp=0.25), 0.0)
    for i, name in enumerate(("E3", "B3", "E4", "G#4", "B4", "E5")):
        mix.add(S.pluck(S.note_freq(name), 0.9, bright=0.6), 0.45 + 0.025 * i, 0.35)
    return S.fade_edges(S.normalise(mix.samples(), 0.85), fade_out=0.2)


def wrench():
    """A ratchet turning: quick metal clicks in threes."""
    mix = S.Mix(1.5)
    for k in range(15):
        at = 0.06 + k * 0.09 + (0.05 if k % 3 == 0 else 0)
        n = S.frames(0.04)
        click = S.times(S.highpass(S.noise(0.04, seed=80 + k), 2500), S.decay_env(n, 0.015, 0.0005))
        mix.add(click, at, 0.8)
        mix.add(S.times(S.sweep(1900, 1500, 0.04), S.decay_env(n, 0.02, 0.0005)), at, 0.25)
    return S.fade_edges(S.soft_limit(mix.samples(), 0.9))


def drop():
    """The tool snapping into place: a knock and a soft pop."""
    n = S.frames(0.2)
    knock = S.times(S.sweep(420, 160, 0.2, curve=5), S.decay_env(n, 0.12, 0.001))
    pop = S.times(S.sweep(900, 1400, 0.2, curve=4), S.decay_env(n, 0.06, 0.002))
    return S.fade_edges(S.normalise(S.plus(knock, S.gain(pop, 0.4)), 0.85))


def drink():
    """Three sips through a straw and a happy gulp."""
    mix = S.Mix(1.8)
    for k in range(3):
        n = S.frames(0.3)
        sip = S.times(S.lowpass(S.highpass(S.noise(0.3, seed=90 + k), 600), 2600), S.envelope(n, 0.05, 0.12))
        mix.add(sip, 0.1 + k * 0.42, 0.7)
    n = S.frames(0.18)
    mix.add(S.times(S.sweep(260, 140, 0.18, curve=3), S.decay_env(n, 0.12, 0.002)), 1.45, 0.8)
    return S.fade_edges(S.normalise(mix.samples(), 0.8))


def eat():
    """Two bites and some munching."""
    mix = S.Mix(0.9)
    for k, at in enumerate((0.0, 0.22, 0.4, 0.55, 0.7)):
        n = S.frames(0.09)
        crunch = S.times(S.lowpass(S.noise(0.09, seed=100 + k), 3200 if k < 2 else 1800), S.decay_env(n, 0.06, 0.002))
        mix.add(crunch, at, 0.9 if k < 2 else 0.5)
    return S.fade_edges(S.normalise(mix.samples(), 0.8))


def landing():
    """A sparkling chime as a decoration lands."""
    mix = S.Mix(0.9)
    for i, name in enumerate(("G5", "C6", "E6", "G6")):
        mix.add(S.bell(S.note_freq(name), 0.6), 0.05 * i, 0.45)
    return S.fade_edges(S.normalise(mix.samples(), 0.85), fade_out=0.12)


def sound_jobs():
    jobs = [("sounds/eatingstart.mp3", functools.partial(_spoken, START_LINE, "HOST")),
            ("sounds/guitar-zoom-in.mp3", guitar_zoom), ("sounds/wrench-work.mp3", wrench),
            ("sounds/drag-item.mp3", drop), ("sounds/drink.mp3", drink), ("sounds/eat2.mp3", eat),
            ("sounds/DressUpselection.mp3", landing)]
    jobs += [("sounds/EatingDecoration/%d.mp3" % i, functools.partial(_spoken, t, "HOST"))
             for i, t in enumerate(DECORATION_LINES)]
    jobs += [("sounds/ShoppingExp/%d.mp3" % i, functools.partial(_spoken, t, "GIRL")) for i, t in enumerate(DISH_LINES)]
    jobs += [("sounds/EatingExpbtn/%d.mp3" % i, functools.partial(_spoken, t, "GIRL"))
             for i, t in enumerate(EXPRESSION_LINES)]
    return jobs
