"""The dance stage, the evening's end: Mia arrives by limousine at the Moonvale Dance club, walks
up the red carpet past flashing photographers, and dances on a stage the player decorates.

dance.csb is the scene; its children the code looks up: the stage targets "item_0" (backdrop),
"item_1" (hanging lights), "item_2" (front edge), the girl "charcter", the falling petals
"partFall_0..2", the arrival "FirstPartBg" (photographers "photorgrphBg", prompts "buttonGrid"
with "btn0", "btn1"), the decoration panel "stageBtn", the dance panel "danceBtn" and the result
"ResultBg". Each panel has a layout file of its own for its timeline (dancefirstPart.csb,
danceFlashlight.csb, dancestageBtn.csb, danceDecorationBtn.csb, danceResult.csb), whose tracks
name nodes from the panel down. danceGirl.csb holds her moves.

The code hit-tests the panels' buttons by their boxes in the panel's space against the touch on
the layer, so every panel node stays at the origin unscaled and its timelines move the buttons
themselves: off screen a button cannot be hit. docs/dancestage-assets.md says what the code
expects."""
from lib import characters as C
from lib import icons as I
from lib import layout as L
from lib import moves as M
from lib import palette as P
from lib import particles as FX

from . import dancestage_art as A
from . import dancestage_sounds as SOUNDS

W_, H_ = 960, 640
FOLDER = "scenes/dance/"
DECORATION = "scenes/Decoration/"

GIRL_SCALE = 0.5
CAR_IN, CAR_OUT = (700, 120), (1260, 120)
GIRL_AT_CAR, GIRL_AT_DOOR, GIRL_ON_STAGE = (640, 132), (480, 138), (480, 96)
TARGETS = ((480, 330), (480, 566), (480, 62))
PROMPTS_IN, PROMPTS_OUT = (480, 62), (480, -90)
CATEGORY_COLUMN = ((64, 470), (64, 372), (64, 274))
CATEGORY_AWAY_X = -90
DECORATION_TICK = (64, 170)
GRID_IN, GRID_OUT = (292, 4), (292, -150)
MOVE_COLUMN = ((892, 462), (892, 354), (892, 246))
MOVE_AWAY_X = 1060
DANCE_TICK = (892, 140)
SLOT_ROW = ((370, 66), (480, 66), (590, 66))
SLOT_AWAY_Y = -100
REPLAY_AT = (70, 566)
RESULT_DONE_AT = (112, 176)
CARD_IN, CARD_OUT = (480, 300), (480, 920)
PHOTOGRAPHERS = ((110, 196, False), (232, 190, False), (728, 190, True), (850, 196, True))

# Frames of the arrival timeline the code jumps to.
FLOWERS_FRAME, CLEAR_FRAME = 260, 360
# Frames of the result timeline the code jumps to.
FIRST_REVEAL, SECOND_REVEAL = 100, 200


def build(tree):
    pictures(tree)
    particle_files(tree)
    girl = C.girl()
    root = scene(girl)
    tree.layout("Armatures/dance.csb", root, stage_timeline())
    tree.layout("Armatures/dancefirstPart.csb", root.find("FirstPartBg"), arrival_timeline())
    tree.layout("Armatures/danceFlashlight.csb", root.find("FirstPartBg/photorgrphBg"),
                flash_timeline())
    tree.layout("Armatures/dancestageBtn.csb", root.find("stageBtn"), decoration_timeline())
    tree.layout("Armatures/danceDecorationBtn.csb", root.find("danceBtn"), dance_panel_timeline())
    tree.layout("Armatures/danceResult.csb", root.find("ResultBg"), result_timeline())
    tree.layout("Armatures/danceGirl.csb", root.find("charcter"), girl_timeline(girl))


def sound_jobs():
    return SOUNDS.jobs()


def pictures(tree):
    tree.picture(FOLDER + "street.png", A.street())
    tree.picture(FOLDER + "car.png", A.car())
    tree.picture(FOLDER + "photographer.png", A.photographer())
    tree.picture(FOLDER + "photographer2.png", A.photographer(flip=True))
    tree.picture(FOLDER + "flash.png", A.flash())
    tree.picture(FOLDER + "rope.png", A.rope())
    tree.picture(FOLDER + "petals.png", A.petals())
    # Buttons keep their margins: the code hit-tests their boxes.
    tree.picture(FOLDER + "btnFlowers.png", A.prompt("Scatter flowers", A.flower_badge), whole=True)
    tree.picture(FOLDER + "btnClear.png", A.prompt("Clear the way", A.sweep_badge), whole=True)
    tree.picture(FOLDER + "stage.png", A.stage())
    tree.picture(FOLDER + "spot.png", A.spotlight())
    for c in range(3):
        tree.picture(FOLDER + "category_%d.png" % c, A.category_button(c), whole=True)
        for k in range(6):
            tree.picture(DECORATION + "item_%d/%d.png" % (c, k), A.DECORATIONS[c](k))
            tree.picture(DECORATION + "item_%d/small/%d.png" % (c, k + 1), A.thumbnail(c, k),
                         whole=True)
    tree.picture(FOLDER + "grid.png", A.grid_panel(), whole=True)
    for m in range(3):
        tree.picture(DECORATION + "d_%d.png" % m, A.move_picture(m), whole=True)
        tree.picture(FOLDER + "move_%d.png" % m, A.move_button(m), whole=True)
    tree.picture(FOLDER + "slot.png", A.slot(), whole=True)
    # The marks on the buttons: the code grows them to full size.
    tree.picture(FOLDER + "tickSmall.png", I.button(36, P.MINT, I.TICK))
    tree.picture(FOLDER + "crossSmall.png", I.button(40, P.PINK, I.CROSS), whole=True)
    tree.picture(FOLDER + "slotBar.png", A.slot_bar())
    tree.picture(FOLDER + "resultBtn.png", A.result_button(), whole=True)
    tree.picture(FOLDER + "resultCard.png", A.result_card())
    # The three faces of a verdict card share one frame: the timeline swaps them.
    tree.picture(FOLDER + "envelope.png", A.envelope(), whole=True)
    tree.picture(FOLDER + "stars.png", A.stars_card(), whole=True)
    tree.picture(FOLDER + "first.png", A.first_place_card(), whole=True)
    tree.picture(FOLDER + "winner.png", A.winner_banner())


def particle_files(tree):
    tree.write("particles/click.plist", FX.emitter(
        "particles/dot.png", max_particles=24, duration=0.2, rate=110, life=0.35, life_var=0.1,
        speed=130, speed_var=40, angle=90, angle_var=180, size=14, size_var=4, end_size=2,
        start=(1.0, 0.85, 0.95, 1.0), finish=(1.0, 0.75, 0.9, 0), additive=True))
    tree.write("particles/stagePar.plist", FX.emitter(
        "particles/star.png", max_particles=140, duration=0.6, rate=220, life=1.4, life_var=0.4,
        speed=300, speed_var=120, angle=90, angle_var=70, gravity=(0, -260), spread=(160, 30),
        size=26, size_var=10, end_size=8, spin=(0, 180, 360, 180),
        start=(1.0, 0.9, 0.55, 1.0), start_var=(0, 0.1, 0.3, 0), finish=(1.0, 0.65, 0.85, 0)))
    tree.write("particles/magic.plist", FX.emitter(
        "particles/spark.png", max_particles=160, duration=1.0, rate=160, life=1.6, life_var=0.5,
        speed=90, speed_var=50, angle=90, angle_var=180, gravity=(0, 40), spread=(320, 200),
        size=22, size_var=10, end_size=4, spin=(0, 90, 180, 90),
        start=(0.85, 0.75, 1.0, 1.0), start_var=(0.1, 0.2, 0, 0), finish=(1.0, 0.9, 0.6, 0)))
    tree.write("particles/heartEx.plist", FX.emitter(
        "particles/heart.png", max_particles=90, duration=0.4, rate=220, life=1.1, life_var=0.3,
        speed=260, speed_var=90, angle=90, angle_var=180, gravity=(0, -120), spread=(20, 20),
        size=26, size_var=8, end_size=12, spin=(0, 30, 0, 60),
        start=(1.0, 0.55, 0.72, 1.0), start_var=(0, 0.15, 0.2, 0), finish=(0.9, 0.7, 1.0, 0)))
    tree.write("particles/petalFall.plist", FX.emitter(
        "particles/heart.png", max_particles=40, duration=-1, rate=8, life=5.0, life_var=1.0,
        speed=40, speed_var=20, angle=270, angle_var=20, gravity=(0, -10), spread=(160, 0),
        size=16, size_var=6, end_size=14, spin=(0, 180, 360, 180),
        start=(1.0, 0.7, 0.8, 1.0), finish=(1.0, 0.7, 0.85, 0)))


# ----- the layout -----

def scene(girl):
    root = L.Node(name="dance", size=(W_, H_), anchor=(0, 0))
    root.add(L.sprite("bg", "dance/stage.png", (W_ / 2, H_ / 2)))
    for i, x in enumerate((300, 660)):
        root.add(L.sprite("spot_%d" % i, "dance/spot.png", (x, H_), anchor=(0.5, 1), opacity=0, z=1))
    for i, at in enumerate(TARGETS):
        root.add(L.sprite("item_%d" % i, "Decoration/item_%d/0.png" % i, at, visible=False,
                          z=4 if i == 2 else 1))
    root.add(arrival())
    root.add(girl.node("charcter", GIRL_AT_CAR, scale=GIRL_SCALE, show=("earing",), z=3))
    for i, x in enumerate((180, 480, 780)):
        root.add(L.Node("particle", "partFall_%d" % i, (x, H_ + 20), z=5,
                        file="particles/petalFall.plist"))
    root.add(decoration_panel())
    root.add(dance_panel())
    root.add(result_panel())
    return root


def arrival():
    """Above the stage and below the girl, so she walks over it; the stage timeline fades it."""
    bg = L.Node(name="FirstPartBg", size=(W_, H_), z=2)
    bg.add(L.sprite("street", "dance/street.png", (W_ / 2, H_ / 2)))
    bg.add(L.sprite("rope", "dance/rope.png", (480, 192), z=1))
    bg.add(L.sprite("flowers", "dance/petals.png", (480, 134), scale=0, z=1))
    bg.add(L.sprite("car", "dance/car.png", CAR_OUT, z=3))
    crowd = bg.add(L.Node(name="photorgrphBg", size=(W_, H_), z=2))
    for i, (x, y, flip) in enumerate(PHOTOGRAPHERS):
        image = "dance/photographer2.png" if flip else "dance/photographer.png"
        crowd.add(L.sprite("ph_%d" % i, image, (x, y)))
        crowd.add(L.sprite("flash_%d" % i, "dance/flash.png", (x + (-26 if flip else 26), y + 26),
                           opacity=0, z=1))
    grid = bg.add(L.Node(name="buttonGrid", position=PROMPTS_OUT, z=4))
    grid.add(L.sprite("btn0", "dance/btnFlowers.png", (-140, 0)))
    grid.add(L.sprite("btn1", "dance/btnClear.png", (140, 0), opacity=130))
    return bg


def decoration_panel():
    panel = L.Node(name="stageBtn", z=6)
    for i, (x, y) in enumerate(CATEGORY_COLUMN):
        button = panel.add(L.sprite("btn_%d" % i, "dance/category_%d.png" % i, (CATEGORY_AWAY_X, y)))
        button.add(L.sprite("tick", "dance/tickSmall.png", (74, 74), scale=0))
    panel.add(L.sprite("tickBtn", "tick.png", DECORATION_TICK, scale=0))
    panel.add(L.sprite("grid", "dance/grid.png", GRID_OUT, anchor=(0, 0)))
    return panel


def dance_panel():
    panel = L.Node(name="danceBtn", z=6)
    panel.add(L.sprite("board", "dance/slotBar.png", (480, SLOT_AWAY_Y)))
    for i, (x, y) in enumerate(SLOT_ROW):
        slot = panel.add(L.sprite("opt_%d" % i, "dance/slot.png", (x, SLOT_AWAY_Y), z=1))
        slot.add(L.sprite("sprite", "Decoration/d_0.png", (50, 50), scale=0))
        slot.add(L.sprite("cross", "dance/crossSmall.png", (86, 86), scale=0, z=1))
    for i, (x, y) in enumerate(MOVE_COLUMN):
        button = panel.add(L.sprite("btn_%d" % i, "dance/move_%d.png" % i, (MOVE_AWAY_X, y)))
        button.add(L.sprite("tick", "dance/tickSmall.png", (90, 90), scale=0))
    panel.add(L.sprite("tickBtn", "tick.png", (MOVE_AWAY_X, DANCE_TICK[1]), scale=0))
    panel.add(L.sprite("replay", "replay.png", REPLAY_AT, scale=0))
    return panel


def result_panel():
    result = L.Node(name="ResultBg", z=7)
    result.add(L.sprite("DoneBtn", "dance/resultBtn.png", RESULT_DONE_AT, visible=False))
    card = result.add(L.sprite("frame", "dance/resultCard.png", CARD_OUT, z=1))
    card.add(L.sprite("tumb1", "dance/envelope.png", (150, 170)))
    card.add(L.sprite("tumb2", "dance/envelope.png", (390, 170)))
    result.add(L.sprite("winnerBg", "dance/winner.png", (480, 552), scale=0, z=2))
    return result


# ----- timelines -----

IO = M.INOUT


def stage_timeline():
    """On the root: she steps out of the car and up the carpet ("GirlComeFromCar"), the street
    fades and she stands on the stage ("RemoveFrontBg"), the spotlights sweep ("BackAni")."""
    tl = L.Timeline(60)
    tl.animation("GirlComeFromCar", 0, 120).animation("RemoveFrontBg", 130, 190)
    tl.animation("BackAni", 200, 320)
    tl.track("charcter", "visible", [(0, False), (1, True)])
    tl.track("charcter", "position", [(0, GIRL_AT_CAR, IO), (120, GIRL_AT_DOOR), (130, GIRL_AT_DOOR, IO),
                                      (190, GIRL_ON_STAGE)])
    s0, s1 = GIRL_SCALE * 0.9, GIRL_SCALE
    tl.track("charcter", "scale", [(0, (s0, s0)), (130, (s0, s0), IO), (190, (s1, s1))])
    tl.track("FirstPartBg", "opacity", [(0, 255), (130, 255, IO), (186, 0)])
    tl.track("FirstPartBg", "visible", [(0, True), (188, False)])
    for i, sign in enumerate((1, -1)):
        tl.track("spot_%d" % i, "rotation", [(200, -16 * sign, IO), (260, 16 * sign, IO),
                                             (320, -16 * sign)])
        tl.track("spot_%d" % i, "opacity", [(0, 0), (199, 0), (200, 150), (320, 150)])
    return tl


def arrival_timeline():
    tl = L.Timeline(60)
    tl.animation("CarComing", 0, 150).animation("GridCome", 160, 190)
    tl.animation("itemAni0", 200, 240).animation("flowerShow", FLOWERS_FRAME, 320)
    tl.animation("itemAni1", 330, 358).animation("RemoveGridCome", CLEAR_FRAME, 390)
    tl.track("car", "position", [(0, CAR_OUT, "sineOut"), (150, CAR_IN)])
    tl.track("buttonGrid", "position", [(0, PROMPTS_OUT), (160, PROMPTS_OUT, "backOut"), (190, PROMPTS_IN),
                                        (CLEAR_FRAME, PROMPTS_IN, "sineIn"), (390, PROMPTS_OUT)])
    tl.track("buttonGrid/btn0", "scale", [(0, (1, 1)), (200, (1, 1), IO), (220, (1.08, 1.08), IO),
                                          (240, (1, 1)), (FLOWERS_FRAME, (1, 1), IO), (280, (0.9, 0.9))])
    tl.track("buttonGrid/btn0", "opacity", [(0, 255), (FLOWERS_FRAME, 255), (280, 130)])
    tl.track("buttonGrid/btn1", "opacity", [(0, 130), (300, 130), (320, 255)])
    tl.track("buttonGrid/btn1", "scale", [(0, (1, 1)), (330, (1, 1), IO), (344, (1.08, 1.08), IO),
                                          (358, (1, 1))])
    tl.track("flowers", "scale", [(0, (0, 0)), (FLOWERS_FRAME, (0, 0), "backOut"), (300, (1, 1))])
    tl.track("rope", "opacity", [(0, 255), (CLEAR_FRAME, 255), (380, 0)])
    tl.track("photorgrphBg", "position", [(0, (0, 0)), (CLEAR_FRAME, (0, 0), "sineIn"), (390, (0, -40))])
    return tl


def flash_timeline():
    tl = L.Timeline(60)
    tl.animation("flashlightAni", 0, 60)
    for i, at in enumerate((4, 22, 12, 38)):
        tl.track("flash_%d" % i, "opacity", [(0, 0), (at, 0), (at + 2, 255), (at + 10, 0), (60, 0)])
    return tl


def decoration_timeline():
    """"inComing" brings the category column in, "gridIn" and "gridOut" move the grid up and
    down, "outGoing" takes everything away."""
    tl = L.Timeline(60)
    tl.animation("inComing", 0, 36).animation("gridIn", 40, 60).animation("gridOut", 70, 90)
    tl.animation("outGoing", 100, 130)
    for i, (x, y) in enumerate(CATEGORY_COLUMN):
        d = i * 6
        tl.track("btn_%d" % i, "position", [(0, (CATEGORY_AWAY_X, y)), (d, (CATEGORY_AWAY_X, y), "backOut"),
                                            (d + 24, (x, y)), (100, (x, y), "sineIn"),
                                            (124, (CATEGORY_AWAY_X, y))])
    tl.track("tickBtn", "position", [(0, DECORATION_TICK), (100, DECORATION_TICK, "sineIn"),
                                     (124, (CATEGORY_AWAY_X, DECORATION_TICK[1]))])
    tl.track("grid", "position", [(0, GRID_OUT), (40, GRID_OUT, "cubicOut"), (60, GRID_IN),
                                  (70, GRID_IN, "cubicIn"), (90, GRID_OUT), (130, GRID_OUT)])
    return tl


def dance_panel_timeline():
    """"inComing" brings the moves and slots in; "outGoing" takes them away and grows the replay
    button once the dance has begun (the loop shows the result button while it is small)."""
    tl = L.Timeline(60)
    tl.animation("inComing", 0, 36).animation("outGoing", 40, 90)
    for i, (x, y) in enumerate(MOVE_COLUMN):
        d = i * 6
        tl.track("btn_%d" % i, "position", [(0, (MOVE_AWAY_X, y)), (d, (MOVE_AWAY_X, y), "backOut"),
                                            (d + 24, (x, y)), (40, (x, y), "sineIn"),
                                            (64, (MOVE_AWAY_X, y))])
    for i, (x, y) in enumerate(SLOT_ROW):
        d = 4 + i * 5
        tl.track("opt_%d" % i, "position", [(0, (x, SLOT_AWAY_Y)), (d, (x, SLOT_AWAY_Y), "backOut"),
                                            (d + 22, (x, y)), (40, (x, y), "sineIn"),
                                            (62, (x, SLOT_AWAY_Y))])
    tl.track("board", "position", [(0, (480, SLOT_AWAY_Y)), (2, (480, SLOT_AWAY_Y), "cubicOut"),
                                   (24, (480, 66)), (40, (480, 66), "sineIn"),
                                   (62, (480, SLOT_AWAY_Y))])
    tl.track("tickBtn", "position", [(0, (MOVE_AWAY_X, DANCE_TICK[1])),
                                     (18, (MOVE_AWAY_X, DANCE_TICK[1]), "backOut"), (36, DANCE_TICK),
                                     (40, DANCE_TICK, "sineIn"), (64, (MOVE_AWAY_X, DANCE_TICK[1]))])
    tl.track("replay", "scale", [(0, (0, 0)), (36, (0, 0)), (40, (0, 0)), (72, (0, 0), "backOut"),
                                 (90, (1, 1))])
    return tl


def result_timeline():
    tl = L.Timeline(60)
    tl.animation("GridCome", 0, 40).animation("TumAni0", 50, 90)
    tl.animation("Showresult0", FIRST_REVEAL, 150).animation("TumAni1", 160, 190)
    tl.animation("Showresult1", SECOND_REVEAL, 250).animation("RemoveFirstBg", 260, 290)
    tl.animation("RemoveWinnerBg", 300, 330)
    tl.track("frame", "position", [(0, CARD_OUT, "backOut"), (40, CARD_IN), (260, CARD_IN, "sineIn"),
                                   (290, CARD_OUT)])
    for n, pulse, reveal, face in ((1, 50, FIRST_REVEAL, "dance/stars.png"),
                                   (2, 160, SECOND_REVEAL, "dance/first.png")):
        tl.track("frame/tumb%d" % n, "scale",
                 [(0, (1, 1)), (pulse, (1, 1), IO), (pulse + 15, (1.1, 1.1), IO), (pulse + 30, (1, 1)),
                  (reveal, (1, 1), "sineIn"), (reveal + 14, (0, 1), "backOut"), (reveal + 34, (1.15, 1.15), IO),
                  (reveal + 50, (1, 1))])
        tl.track("frame/tumb%d" % n, "image", [(0, "dance/envelope.png"), (reveal + 14, face)])
    tl.track("winnerBg", "scale", [(0, (0, 0)), (SECOND_REVEAL + 20, (0, 0), "backOut"),
                                   (SECOND_REVEAL + 50, (1, 1)), (300, (1, 1), "sineIn"), (330, (0, 0))])
    return tl


def girl_timeline(rig):
    """Her moves, on her own node: two idle loops, the walk up the carpet (legs only: the stage
    timeline carries her) and three dances, each under the 5 s the code gives a move."""
    tl = L.Timeline(60)
    M.breath(tl, rig, 0, 150)
    M.breath(tl, rig, 160, 150)
    tl.animation("Breath", 0, 150).animation("breathing", 160, 310)
    walk = L.Timeline(60)
    M.walk(walk, rig, "carried", 320, 120, (0, 0), (0, 0), "", "leftHandBone1")
    for node, prop, keys in walk.tracks:
        if node != "carried":
            tl.track(node, prop, keys)
    tl.animation("Walking", 320, 440)
    end0 = M.girl_dance0(tl, rig, 450)
    tl.animation("dance_0", 450, end0)
    end1 = M.girl_dance1(tl, rig, 700)
    tl.animation("dance_1", 700, end1)
    end2 = side_steps(tl, rig, 890)
    tl.animation("dance_2", 890, end2)
    for name, start, end in tl.animations:
        assert name in ("Breath", "breathing", "Walking") or end - start <= 290, name
    return tl


def side_steps(tl, rig, start):
    """About 4.5 s: a step to each side with a clap over the head, then a little shimmy."""
    n, beat = 270, 30
    p = rig.path
    sway = [(start, (0, 0), IO)]
    for k in range(1, 8):
        sway.append((start + k * beat, ((-18, 4) if k % 2 else (18, 4)), IO))
    sway.append((start + n, (0, 0)))
    tl.track(p("MainBone"), "position", sway)
    tl.track(p("BodyBone"), "rotation",
             [(start, 0, IO)] + [(start + k * beat, (6 if k % 2 else -6), IO) for k in range(1, 8)]
             + [(start + n, 0)])
    up = [(start, 0, IO), (start + 20, 150, IO)]
    up += [(start + 20 + k * 15, 150 if k % 2 else 165, IO) for k in range(1, 12)]
    up += [(start + 220, 0, IO), (start + n, 0)]
    tl.track(p("leftHandBone1"), "rotation", up)
    tl.track(p("RightHandBone1"), "rotation", [(f, -v, e) for f, v, e in up[:-1]] + [(start + n, 0)])
    tl.track(p("faceBone"), "rotation",
             [(start, 0, IO), (start + 60, 6, IO), (start + 120, -6, IO), (start + 180, 6, IO),
              (start + 240, 0, IO), (start + n, 0)])
    tl.track(p("leftlegBone1"), "rotation",
             [(start, 0, IO)] + [(start + k * beat, (10 if k % 2 else 0), IO) for k in range(1, 8)]
             + [(start + n, 0)])
    tl.track(p("RightlegBone1"), "rotation",
             [(start, 0, IO)] + [(start + k * beat, (0 if k % 2 else -10), IO) for k in range(1, 8)]
             + [(start + n, 0)])
    return start + n
