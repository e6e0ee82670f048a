"""Level selection: a pinboard of the evening's six activities in Mia's room, and the intro in
which Leo asks her out.

selection.csb is the screen; selectionGirl.csb, selectionBoy.csb and popup.csb have the subtrees
of "girl", "boy" and "popup" and run on them. "bg" sits at (0, 0), unscaled, so its space is the
screen's (the code tests "level6" in it); it carries what lies over the cards: "dinningTable"
(the code plays Dinner/0.png ... Dinner/21.png on it) and "lock" over "level6"."""
import math
import random

from lib import characters as C
from lib import draw as D
from lib import layout as L
from lib import moves as M
from lib import palette as P
from lib import voice as V
from lib import sound as S
from lib import widgets as W

W_, H_ = 960, 640
FOLDER = "scenes/selection/"

CARD_W, CARD_H = 196, 188
COLUMNS = (272, 480, 688)
ROWS = (430, 214)
LEVELS = (
    ("Dress Up", P.PINK), ("Make-up", P.LAVENDER), ("Nail Salon", P.MINT),
    ("Dinner Date", P.PEACH), ("Shopping", P.SKY), ("Dance Stage", P.PINK),
)
ART = (160, 106)                     # the picture window on a card
ART_RISE = 24                        # its centre above the card's centre
DINNER_W, DINNER_H = 150, 100
DINNER_FRAMES = 22

BOY_OUT, BOY_AT = (-190, 10), (190, 10)
GIRL_OUT, GIRL_AT = (1150, 10), (770, 10)
CHARACTER_SCALE = 0.78
BOARD_LOOP = 180

LINES = (
    ("boyBubble0", "Hi! Would you like to go out with me tonight?", "boy"),
    ("girlBubble0", "I'd love to! Give me a moment to get ready!", "girl"),
    ("boyBubble1", "Wonderful! Dinner, some shopping, then dancing!", "boy"),
)
BUBBLE_W, BUBBLE_H = 360, 124


def card_at(i):
    return (COLUMNS[i % 3], ROWS[i // 3])


def build(tree):
    tree.picture(FOLDER + "bg.png", background())
    for i in range(6):
        tree.picture(FOLDER + "level%d.png" % (i + 1), level_card(i), whole=True)  # hit-tested
    tree.picture(FOLDER + "lock.png", lock())
    tree.picture(FOLDER + "circle.png", halo())
    tree.picture(FOLDER + "hand.png", pointing_hand())
    for f in range(DINNER_FRAMES):
        tree.picture("scenes/Dinner/%d.png" % f, dinner_table(f))
    anchors = {}
    for name, text, who in LINES:
        pic, tip = speech(text, who)
        tree.picture(FOLDER + name + ".png", pic)
        anchors[name] = (tip[0] / pic.width, 1 - tip[1] / pic.height)

    girl_rig, boy_rig = C.girl(), C.boy()
    girl = girl_rig.node("girl", GIRL_OUT, scale=CHARACTER_SCALE, z=3)
    boy = boy_rig.node("boy", BOY_OUT, scale=CHARACTER_SCALE, z=3)
    popup = L.Node(name="popup", size=(W_, H_), z=4)
    for name, _, who in LINES:
        popup.add(L.sprite(name, FOLDER + name + ".png", bubble_tip(who), anchor=anchors[name],
                           scale=0))

    root = L.Node(name="selection", size=(W_, H_))
    root.add(L.sprite("board", FOLDER + "bg.png", (W_ / 2, H_ / 2), z=-2))
    root.add(L.sprite("circle", FOLDER + "circle.png", card_at(0), visible=False, z=-1))
    for i in range(6):
        root.add(L.sprite("level%d" % (i + 1), FOLDER + "level%d.png" % (i + 1), card_at(i)))
    bg = root.add(L.Node(name="bg", size=(W_, H_), anchor=(0, 0), z=1))
    x, y = card_at(3)
    bg.add(L.sprite("dinningTable", "Dinner/0.png", (x, y + ART_RISE - 4)))
    bg.add(L.sprite("lock", FOLDER + "lock.png", card_at(5)))
    hx, hy = card_at(0)
    root.add(L.sprite("handP", FOLDER + "hand.png", (hx + 86, hy - 80), visible=False, z=2))
    root.add(boy)
    root.add(girl)
    root.add(popup)

    tree.layout("Armatures/selection.csb", root, board_timeline(girl_rig, boy_rig))
    tree.layout("Armatures/selectionGirl.csb", girl,
                talk_timeline(girl_rig, "lip1Dummy", ("RightHandBone1", "RightHandBone2")))
    tree.layout("Armatures/selectionBoy.csb", boy,
                talk_timeline(boy_rig, "mouth", ("RightArmBone1", "RightArmBone2")))
    tree.layout("Armatures/popup.csb", popup, popup_timeline())


def sound_jobs():
    return [("sounds/orlo/popups/0.mp3", line0), ("sounds/orlo/popups/1.mp3", line1),
            ("sounds/orlo/popups/2.mp3", line2)]


def _spoken(text, voice):
    return S.fade_edges(V.line(text, voice), fade_out=0.05)


def line0():
    return _spoken(LINES[0][1], V.BOY)


def line1():
    return _spoken(LINES[1][1], V.GIRL)


def line2():
    return _spoken(LINES[2][1], V.BOY)


# ----- pictures -----

BOARD = (92, 70, 776, 482)           # x, y, w, h of the board's frame, picture points


def background():
    pic = D.Picture(W_, H_)
    ctx = pic.ctx
    rng = random.Random(17)
    floor = 566
    D.gradient_background(ctx, W_, floor, P.lighter(P.LAVENDER, 0.25), P.lighter(P.PINK, 0.35))
    # Wallpaper: rows of tiny hearts and dots.
    for row in range(16):
        for col in range(26):
            x = col * 38 + (19 if row % 2 else 0)
            y = 18 + row * 36
            if row % 2:
                D.heart(ctx, x, y, 9)
                D.rgba(ctx, P.WHITE, 0.35)
            else:
                D.circle(ctx, x, y, 2.4)
                D.rgba(ctx, P.WHITE, 0.45)
            ctx.fill()
    D.bokeh(ctx, W_, floor, seed=23, count=10, r_min=30, r_max=80, alpha=(0.1, 0.22))
    # Floor boards.
    ctx.rectangle(0, floor, W_, H_ - floor)
    ctx.set_source(D.linear(0, floor, 0, H_, [(0, P.lighter(P.PEACH, 0.2)),
                                              (1, P.mix(P.PEACH, P.PINK, 0.4))]))
    ctx.fill()
    ctx.new_path()
    ctx.move_to(0, floor)
    ctx.line_to(W_, floor)
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(3)
    ctx.stroke()
    for k in range(1, 4):
        y = floor + k * 19
        ctx.move_to(0, y)
        ctx.line_to(W_, y)
    for k in range(12):
        x = k * 86 + (30 if k % 2 else 0)
        ctx.move_to(x, floor + 19 * (1 + k % 3))
        ctx.line_to(x, floor + 19 * (2 + k % 3))
    D.rgba(ctx, P.mix(P.PEACH, P.PLUM, 0.3), 0.5)
    ctx.set_line_width(1.6)
    ctx.stroke()
    # Curtains on both sides, tied back.
    for side in (-1, 1):
        _curtain(ctx, side, floor)
    # The board: a rounded wooden frame round a soft felt, pinned with little things.
    x, y, w, h = BOARD
    D.soft_shadow(ctx, lambda g: D.rounded_rect(ctx, x - g / 2, y - g / 2, w + g, h + g, 30 + g),
                  dy=6, alpha=0.35, spread=10)
    D.rounded_rect(ctx, x, y, w, h, 30)
    D.fill_outlined(ctx, D.linear(0, y, 0, y + h, [(0, P.lighter(P.PEACH, 0.1)),
                                                   (1, P.mix(P.PEACH, P.PLUM, 0.22))]))
    inset = 18
    D.rounded_rect(ctx, x + inset, y + inset, w - 2 * inset, h - 2 * inset, 18)
    D.fill_outlined(ctx, D.linear(0, y, 0, y + h, [(0, P.lighter(P.LAVENDER, 0.62)),
                                                   (1, P.lighter(P.PINK, 0.6))]), outline=2.5)
    for _ in range(140):
        px = rng.uniform(x + inset + 8, x + w - inset - 8)
        py = rng.uniform(y + inset + 8, y + h - inset - 8)
        D.circle(ctx, px, py, rng.uniform(0.8, 1.8))
        D.rgba(ctx, P.mix(P.LAVENDER, P.PLUM, 0.2), 0.25)
        ctx.fill()
    # Nail heads round the frame.
    for k in range(14):
        for yy in (y + 9, y + h - 9):
            D.circle(ctx, x + 40 + k * (w - 80) / 13.0, yy, 2.6)
            D.rgba(ctx, P.mix(P.PEACH, P.PLUM, 0.45))
            ctx.fill()
    # Doodles between the cards: hearts, stars and a moon sticker.
    for (dx, dy, kind, c) in ((376, 200, "heart", P.PINK), (584, 420, "star", P.MOON),
                              (376, 420, "star", P.SKY), (584, 200, "heart", P.LAVENDER),
                              (150, 320, "heart", P.PINK), (810, 318, "star", P.MINT)):
        if kind == "heart":
            D.heart(ctx, dx, dy, 22)
        else:
            D.star(ctx, dx, dy, 12, 5.5, roundness=0.35, turn=10)
        D.fill_outlined(ctx, c, outline=2.2)
    # Fairy lights along the top of the wall.
    ctx.new_path()
    for i in range(49):
        t = i / 48.0
        ctx.line_to(t * W_, 20 + 16 * math.sin(t * math.pi * 6) ** 2)
    D.rgba(ctx, P.PLUM, 0.7)
    ctx.set_line_width(2)
    ctx.stroke()
    colours = (P.MOON, P.PINK, P.MINT, P.SKY)
    for i in range(25):
        t = (i + 0.5) / 25.0
        bx, by = t * W_, 20 + 16 * math.sin(t * math.pi * 6) ** 2
        D.glow_dot(ctx, bx, by + 8, 14, colour=P.lighter(P.MOON, 0.3), alpha=0.5)
        D.ellipse(ctx, bx, by + 8, 5, 7)
        D.fill_outlined(ctx, P.lighter(colours[i % 4], 0.3), outline=1.8)
    # The board's title ribbon.
    rib = W.ribbon(380, 78, "Tonight's Plan", P.PINK, size=30)
    ctx.save()
    ctx.translate(W_ / 2 - 190, y - 36)
    ctx.scale(1.0 / D.SCALE, 1.0 / D.SCALE)
    ctx.set_source_surface(rib.surface, 0, 0)
    ctx.paint()
    ctx.restore()
    return pic


def _curtain(ctx, side, floor):
    x_edge = 0 if side < 0 else W_
    inner = 66
    colour = P.PINK
    ctx.new_path()
    ctx.move_to(x_edge - side * 8, -4)
    ctx.line_to(x_edge + side * inner * 1.2, -4)
    ctx.curve_to(x_edge + side * inner, 120, x_edge + side * 36, 250, x_edge + side * 30, 300)
    ctx.curve_to(x_edge + side * 44, 380, x_edge + side * 62, 480, x_edge + side * 58, floor + 30)
    ctx.line_to(x_edge - side * 8, floor + 30)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(x_edge, 0, x_edge + side * inner, 0,
                                  [(0, P.mix(colour, P.PLUM, 0.15)), (0.6, colour),
                                   (1, P.lighter(colour, 0.3))]))
    D.rgba(ctx, P.mix(colour, P.PLUM, 0.3), 0.6)
    ctx.set_line_width(2)
    for k in (0.3, 0.6):
        ctx.new_path()
        ctx.move_to(x_edge + side * inner * k, 0)
        ctx.curve_to(x_edge + side * inner * k * 0.9, 150, x_edge + side * 22 * k, 260,
                     x_edge + side * 20 * k, 300)
        ctx.curve_to(x_edge + side * 40 * k, 400, x_edge + side * 50 * k, 500,
                     x_edge + side * 48 * k, floor + 20)
        ctx.stroke()
    # The tie-back.
    D.rounded_rect(ctx, x_edge + (side * 40 if side < 0 else side * 40) - 22, 290, 44, 18, 9)
    D.fill_outlined(ctx, P.LAVENDER, outline=2.4)


# ----- the activity cards -----

def level_card(i):
    label, colour = LEVELS[i]
    pic = D.Picture(CARD_W, CARD_H)
    ctx = pic.ctx
    m = 8
    bw, bh = CARD_W - 2 * m, CARD_H - 2 * m
    W.card(ctx, m, m, bw, bh, r=22, top=P.WHITE, bottom=P.lighter(colour, 0.75))
    ax, ay = (CARD_W - ART[0]) / 2, CARD_H / 2 - ART_RISE - ART[1] / 2
    D.rounded_rect(ctx, ax, ay, ART[0], ART[1], 16)
    ctx.set_source(D.linear(0, ay, 0, ay + ART[1], [(0, P.lighter(colour, 0.55)),
                                                   (1, P.lighter(colour, 0.2))]))
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    for k in range(5):
        D.circle(ctx, ax + 20 + k * 32, ay + 18 + (k % 2) * 60, 14 + (k * 7) % 10)
        D.rgba(ctx, P.WHITE, 0.25)
        ctx.fill()
    ART_DRAW[i](ctx, ax + ART[0] / 2, ay + ART[1] / 2)
    ctx.restore()
    D.rounded_rect(ctx, ax, ay, ART[0], ART[1], 16)
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(2.4)
    ctx.stroke()
    # The name under the picture.
    D.font(ctx, 21, "Comfortaa")
    D.rgba(ctx, P.PLUM)
    ext = ctx.text_extents(label)
    ctx.move_to(CARD_W / 2 - ext.x_advance / 2 - ext.x_bearing * 0, ay + ART[1] + 34)
    ctx.show_text(label)
    # Number badge on the top-left corner and a strip of tape on top.
    D.circle(ctx, m + 14, m + 14, 17)
    D.fill_outlined(ctx, D.linear(0, m - 3, 0, m + 31, [(0, P.lighter(colour, 0.2)),
                                                         (1, P.mix(colour, P.PLUM, 0.15))]),
                    outline=2.6)
    D.outlined_text(ctx, str(i + 1), m + 14, m + 14, 20, P.WHITE, outline=2.2)
    ctx.save()
    ctx.translate(CARD_W / 2 + 12, m)
    ctx.rotate(math.radians(4))
    D.rounded_rect(ctx, -30, -9, 60, 18, 3)
    D.rgba(ctx, P.lighter(P.MINT if i % 2 else P.SKY, 0.2), 0.85)
    ctx.fill()
    ctx.restore()
    return pic


def art_dress(ctx, cx, cy):
    # Hanger.
    ctx.new_path()
    ctx.move_to(cx, cy - 40)
    ctx.curve_to(cx - 1, cy - 48, cx + 9, cy - 50, cx + 8, cy - 42)
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(cx - 34, cy - 24)
    ctx.line_to(cx, cy - 40)
    ctx.line_to(cx + 34, cy - 24)
    ctx.stroke()
    # Dress.
    ctx.new_path()
    ctx.move_to(cx - 14, cy - 34)
    ctx.curve_to(cx - 8, cy - 26, cx + 8, cy - 26, cx + 14, cy - 34)
    ctx.line_to(cx + 20, cy - 28)
    ctx.line_to(cx + 14, cy - 8)
    ctx.curve_to(cx + 30, cy + 10, cx + 42, cy + 30, cx + 44, cy + 42)
    ctx.curve_to(cx + 14, cy + 50, cx - 14, cy + 50, cx - 44, cy + 42)
    ctx.curve_to(cx - 42, cy + 30, cx - 30, cy + 10, cx - 14, cy - 8)
    ctx.line_to(cx - 20, cy - 28)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, cy - 34, 0, cy + 46, [(0, P.lighter(P.PINK, 0.35)),
                                                           (1, P.mix(P.PINK, P.LAVENDER, 0.5))]))
    ctx.new_path()
    ctx.move_to(cx - 15, cy - 8)
    ctx.curve_to(cx - 5, cy - 5, cx + 5, cy - 5, cx + 15, cy - 8)
    D.rgba(ctx, P.LAVENDER)
    ctx.set_line_width(5)
    ctx.stroke()
    for (x, y) in ((-20, 20), (8, 30), (22, 14), (-4, 8)):
        D.sparkle(ctx, cx + x, cy + y, 4)
        D.rgba(ctx, P.WHITE)
        ctx.fill()


def art_makeup(ctx, cx, cy):
    # Compact with a mirror and blush.
    D.circle(ctx, cx + 22, cy + 10, 30)
    D.fill_outlined(ctx, D.linear(0, cy - 20, 0, cy + 40, [(0, P.lighter(P.LAVENDER, 0.3)),
                                                           (1, P.LAVENDER)]))
    D.circle(ctx, cx + 22, cy + 10, 20)
    D.fill_outlined(ctx, D.radial(cx + 18, cy + 6, 2, 22, [(0, P.lighter(P.BLUSH, 0.4)),
                                                           (1, P.BLUSH)]), outline=2.2)
    D.heart(ctx, cx + 22, cy + 10, 14)
    D.rgba(ctx, P.WHITE, 0.6)
    ctx.fill()
    # Lipstick.
    ctx.save()
    ctx.translate(cx - 26, cy + 4)
    ctx.rotate(math.radians(-12))
    ctx.new_path()
    ctx.move_to(-9, -16)
    ctx.line_to(-9, -34)
    ctx.curve_to(-9, -44, 9, -48, 9, -40)
    ctx.line_to(9, -16)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(-9, 0, 9, 0, [(0, P.BLUSH), (1, P.lighter(P.BLUSH, 0.35))]),
                    outline=2.4)
    D.rounded_rect(ctx, -12, -18, 24, 14, 3)
    D.fill_outlined(ctx, P.lighter(P.MOON, 0.2), outline=2.4)
    D.rounded_rect(ctx, -13, -6, 26, 44, 6)
    D.fill_outlined(ctx, D.linear(-13, 0, 13, 0, [(0, P.PINK), (1, P.lighter(P.PINK, 0.4))]),
                    outline=2.4)
    ctx.restore()
    D.sparkle(ctx, cx + 48, cy - 28, 7)
    D.fill_outlined(ctx, P.MOON, outline=1.6)


def art_nails(ctx, cx, cy):
    # A polish bottle with a brush cap, and painted swatches.
    D.rounded_rect(ctx, cx - 34, cy - 44, 24, 36, 6)
    D.fill_outlined(ctx, D.linear(0, cy - 44, 0, cy - 8, [(0, P.mix(P.PLUM, P.LAVENDER, 0.5)),
                                                          (1, P.PLUM)]), outline=2.4)
    ctx.new_path()
    ctx.move_to(cx - 42, cy - 6)
    ctx.curve_to(cx - 50, cy + 34, cx - 44, cy + 44, cx - 22, cy + 44)
    ctx.curve_to(cx, cy + 44, cx + 6, cy + 34, cx - 2, cy - 6)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, cy - 6, 0, cy + 44, [(0, P.lighter(P.MINT, 0.3)),
                                                          (1, P.mix(P.MINT, P.SKY, 0.5))]))
    D.ellipse(ctx, cx - 30, cy + 10, 5, 12)
    D.rgba(ctx, P.WHITE, 0.6)
    ctx.fill()
    for k, c in enumerate((P.PINK, P.LAVENDER, P.PEACH)):
        x, y = cx + 22 + (k % 2) * 22, cy - 24 + k * 24
        D.ellipse(ctx, x, y, 11, 15)
        D.fill_outlined(ctx, D.linear(0, y - 15, 0, y + 15, [(0, P.lighter(c, 0.4)), (1, c)]),
                        outline=2.4)
        D.ellipse(ctx, x - 3, y - 5, 3, 5)
        D.rgba(ctx, P.WHITE, 0.8)
        ctx.fill()
    D.sparkle(ctx, cx + 4, cy - 38, 7)
    D.fill_outlined(ctx, P.MOON, outline=1.6)


def art_dinner(ctx, cx, cy):
    # Candlelit window behind the table; the table itself is the animated "dinningTable".
    for k in range(7):
        D.glow_dot(ctx, cx - 60 + k * 20, cy - 30 + (k % 3) * 10, 12,
                   colour=P.lighter(P.MOON, 0.3), alpha=0.5)
    ctx.new_path()
    ctx.move_to(cx - 80, cy - 4)
    ctx.line_to(cx + 80, cy - 4)
    D.rgba(ctx, P.WHITE, 0.5)
    ctx.set_line_width(2)
    ctx.stroke()


def art_shopping(ctx, cx, cy):
    for (x, y, w, h, c, turn) in ((cx - 22, cy + 6, 44, 50, P.PINK, -6),
                                  (cx + 20, cy + 10, 40, 44, P.MINT, 6)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(math.radians(turn))
        ctx.new_path()
        ctx.arc(0, -h / 2, w * 0.26, math.pi, 2 * math.pi)
        D.rgba(ctx, P.PLUM)
        ctx.set_line_width(3)
        ctx.stroke()
        ctx.new_path()
        ctx.move_to(-w / 2, -h / 2)
        ctx.line_to(w / 2, -h / 2)
        ctx.line_to(w / 2 + 4, h / 2)
        ctx.line_to(-w / 2 - 4, h / 2)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(0, -h / 2, 0, h / 2, [(0, P.lighter(c, 0.35)), (1, c)]))
        D.heart(ctx, 0, 2, w * 0.36)
        D.rgba(ctx, P.WHITE, 0.85)
        ctx.fill()
        ctx.restore()
    D.sparkle(ctx, cx + 48, cy - 30, 7)
    D.fill_outlined(ctx, P.MOON, outline=1.6)


def art_dance(ctx, cx, cy):
    # Spotlight cones, a disco ball and notes.
    for dx in (-50, 50):
        ctx.move_to(cx + dx * 0.4, cy - 60)
        ctx.line_to(cx + dx - 26, cy + 60)
        ctx.line_to(cx + dx + 26, cy + 60)
        ctx.close_path()
        ctx.set_source(D.linear(0, cy - 60, 0, cy + 60, [(0, P.WHITE, 0.6), (1, P.WHITE, 0.0)]))
        ctx.fill()
    ctx.new_path()
    ctx.move_to(cx, cy - 60)
    ctx.line_to(cx, cy - 34)
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(2)
    ctx.stroke()
    D.circle(ctx, cx, cy - 6, 28)
    D.fill_outlined(ctx, D.radial(cx - 8, cy - 14, 2, 30, [(0, P.WHITE), (0.5, P.lighter(P.SKY, 0.4)),
                                                           (1, P.LAVENDER)]))
    ctx.save()
    D.circle(ctx, cx, cy - 6, 27)
    ctx.clip()
    D.rgba(ctx, P.PLUM, 0.35)
    ctx.set_line_width(1.2)
    for k in range(-3, 4):
        ctx.move_to(cx - 30, cy - 6 + k * 8)
        ctx.line_to(cx + 30, cy - 6 + k * 8)
        ctx.move_to(cx + k * 8, cy - 36)
        ctx.line_to(cx + k * 8, cy + 24)
    ctx.stroke()
    ctx.restore()
    D.sparkle(ctx, cx - 12, cy - 18, 7)
    D.rgba(ctx, P.WHITE)
    ctx.fill()
    for (x, y, c) in ((cx - 52, cy + 30, P.PINK), (cx + 50, cy + 26, P.MINT)):
        ctx.new_path()
        ctx.move_to(x + 6, y)
        ctx.line_to(x + 6, y - 22)
        ctx.line_to(x + 16, y - 18)
        D.rgba(ctx, P.PLUM)
        ctx.set_line_width(2.6)
        ctx.stroke()
        D.ellipse(ctx, x, y, 7, 5.5)
        D.fill_outlined(ctx, c, outline=2.2)


ART_DRAW = (art_dress, art_makeup, art_nails, art_dinner, art_shopping, art_dance)


def lock():
    """A veil over the dance card's picture with a padlock and a little play badge: watching a
    video opens it."""
    pic = D.Picture(CARD_W, CARD_H)
    ctx = pic.ctx
    ax, ay = (CARD_W - ART[0]) / 2, CARD_H / 2 - ART_RISE - ART[1] / 2
    D.rounded_rect(ctx, ax, ay, ART[0], ART[1], 16)
    D.rgba(ctx, P.PLUM, 0.45)
    ctx.fill()
    cx, cy = CARD_W / 2, ay + ART[1] / 2 + 6
    ctx.new_path()
    ctx.arc(cx, cy - 16, 15, math.pi, 2 * math.pi)
    ctx.line_to(cx + 15, cy - 4)
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(12)
    ctx.stroke_preserve()
    D.rgba(ctx, P.lighter(P.LAVENDER, 0.5))
    ctx.set_line_width(6)
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(cx - 15, cy - 4)
    ctx.line_to(cx - 15, cy - 16)
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(12)
    ctx.stroke_preserve()
    D.rgba(ctx, P.lighter(P.LAVENDER, 0.5))
    ctx.set_line_width(6)
    ctx.stroke()
    D.rounded_rect(ctx, cx - 26, cy - 8, 52, 42, 10)
    D.fill_outlined(ctx, D.linear(0, cy - 8, 0, cy + 34, [(0, P.lighter(P.MOON, 0.3)),
                                                          (1, P.mix(P.MOON, P.PEACH, 0.7))]))
    D.circle(ctx, cx, cy + 8, 6)
    D.rgba(ctx, P.PLUM)
    ctx.fill()
    ctx.move_to(cx - 3, cy + 10)
    ctx.line_to(cx + 3, cy + 10)
    ctx.line_to(cx + 2, cy + 22)
    ctx.line_to(cx - 2, cy + 22)
    ctx.close_path()
    ctx.fill()
    # Play badge at the corner: one video opens the stage.
    bx, by = ax + ART[0] - 18, ay + ART[1] - 16
    D.circle(ctx, bx, by, 15)
    D.fill_outlined(ctx, P.PINK, outline=2.4)
    ctx.move_to(bx - 4, by - 7)
    ctx.line_to(bx + 7, by)
    ctx.line_to(bx - 4, by + 7)
    ctx.close_path()
    D.rgba(ctx, P.WHITE)
    ctx.fill()
    return pic


def halo():
    size = 300
    pic = D.Picture(size, size)
    ctx = pic.ctx
    c = size / 2
    ctx.set_source(D.radial(c, c, 0, c, [(0, P.MOON, 0.0), (0.45, P.MOON, 0.0),
                                         (0.62, P.lighter(P.MOON, 0.3), 0.75),
                                         (0.7, P.WHITE, 0.95), (0.78, P.lighter(P.PINK, 0.2), 0.6),
                                         (1, P.PINK, 0.0)]))
    ctx.paint()
    for k in range(8):
        a = 2 * math.pi * k / 8 + 0.2
        D.sparkle(ctx, c + 128 * math.cos(a), c + 128 * math.sin(a), 9 if k % 2 else 6)
        D.rgba(ctx, P.WHITE, 0.95)
        ctx.fill()
    return pic


def pointing_hand():
    """A hand pointing up and to the left, at the card it waits beside."""
    pic = D.Picture(100, 112)
    ctx = pic.ctx
    ctx.translate(56, 62)
    ctx.rotate(math.radians(-38))
    skin = C.SKIN
    # Index finger.
    D.rounded_rect(ctx, -9, -58, 18, 50, 9)
    D.fill_outlined(ctx, skin)
    # Fist.
    D.rounded_rect(ctx, -24, -18, 46, 44, 16)
    D.fill_outlined(ctx, skin)
    for k in range(3):
        ctx.new_path()
        ctx.move_to(8, -10 + k * 11)
        ctx.line_to(20, -10 + k * 11)
        D.rgba(ctx, P.mix(P.PLUM, skin, 0.45))
        ctx.set_line_width(2)
        ctx.stroke()
    # Thumb.
    D.rounded_rect(ctx, -28, -14, 14, 28, 7)
    D.fill_outlined(ctx, skin)
    # Cuff.
    D.rounded_rect(ctx, -22, 22, 42, 20, 8)
    D.fill_outlined(ctx, D.linear(0, 22, 0, 42, [(0, P.lighter(P.PINK, 0.3)), (1, P.PINK)]))
    D.ellipse(ctx, -4, -50, 3, 5)
    D.rgba(ctx, P.WHITE, 0.8)
    ctx.fill()
    return pic


def bubble_tip(who):
    """Where a bubble's tail points: just beside the speaker's head (design points)."""
    return (300, 424) if who == "boy" else (660, 418)


def speech(text, who):
    probe = D.Picture(10, 10)
    D.font(probe.ctx, 25, "Quicksand")
    lines = W.wrap(probe.ctx, text, BUBBLE_W - 56)
    tail = (34, BUBBLE_H + 70) if who == "boy" else (BUBBLE_W - 14, BUBBLE_H + 70)
    return W.bubble(BUBBLE_W, BUBBLE_H, tail, lines, size=25,
                    tint=P.lighter(P.SKY if who == "boy" else P.PINK, 0.72))


def dinner_table(frame):
    """One frame of the little candlelit table: the flames flicker and steam rises from the
    plate, looping over the 22 frames."""
    pic = D.Picture(DINNER_W, DINNER_H)
    ctx = pic.ctx
    t = frame / float(DINNER_FRAMES)
    cx = DINNER_W / 2
    top = 64
    # Candle glow behind everything, breathing with the flames.
    for i, x in enumerate((cx - 46, cx + 46)):
        flick = 0.5 * (math.sin(2 * math.pi * (t * 3 + i * 0.37)) +
                       math.sin(2 * math.pi * (t * 5 + i * 0.2)))
        D.glow_dot(ctx, x, top - 34, 26 + 3 * flick, colour=P.lighter(P.MOON, 0.3), alpha=0.55)
    # Table with its cloth.
    ctx.new_path()
    ctx.move_to(cx - 64, top)
    ctx.curve_to(cx - 66, top + 20, cx - 62, top + 28, cx - 60, top + 32)
    for k in range(6):
        x0 = cx - 60 + k * 20
        ctx.curve_to(x0 + 4, top + 38, x0 + 16, top + 38, x0 + 20, top + 32)
    ctx.curve_to(cx + 62, top + 28, cx + 66, top + 20, cx + 64, top)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, top, 0, top + 36, [(0, P.lighter(P.PINK, 0.4)), (1, P.PINK)]),
                    outline=2.4)
    D.ellipse(ctx, cx, top, 64, 10)
    D.fill_outlined(ctx, P.lighter(P.PINK, 0.55), outline=2.4)
    # Plate with a heart of pasta.
    D.ellipse(ctx, cx, top - 2, 24, 6.5)
    D.fill_outlined(ctx, P.WHITE, outline=2)
    D.heart(ctx, cx, top - 6, 16)
    D.fill_outlined(ctx, P.lighter(P.PEACH, 0.1), outline=1.8)
    D.circle(ctx, cx + 2, top - 8, 2.2)
    D.rgba(ctx, P.BLUSH)
    ctx.fill()
    # Steam: three wisps rising in turn.
    for k in range(3):
        ph = (t + k / 3.0) % 1.0
        y = top - 14 - ph * 40
        a = math.sin(ph * math.pi) * 0.75
        x = cx - 8 + k * 8 + math.sin(2 * math.pi * (ph + k * 0.3)) * 3
        ctx.new_path()
        ctx.move_to(x, y + 8)
        ctx.curve_to(x - 4, y + 4, x + 4, y - 2, x, y - 6)
        D.rgba(ctx, P.WHITE, a)
        ctx.set_line_width(2.6)
        ctx.stroke()
    # Candles and flames.
    for i, x in enumerate((cx - 46, cx + 46)):
        D.rounded_rect(ctx, x - 5, top - 30, 10, 28, 3)
        D.fill_outlined(ctx, D.linear(x - 5, 0, x + 5, 0, [(0, P.CREAM), (1, P.lighter(P.PEACH, 0.4))]),
                        outline=2)
        D.ellipse(ctx, x, top - 2, 9, 3)
        D.fill_outlined(ctx, P.lighter(P.MOON, 0.2), outline=1.6)
        flick = math.sin(2 * math.pi * (t * 3 + i * 0.37))
        sway = math.sin(2 * math.pi * (t * 2 + i * 0.5)) * 1.6
        h = 13 + 2.5 * flick
        fy = top - 32
        ctx.new_path()
        ctx.move_to(x, fy + 2)
        ctx.curve_to(x - 7, fy - 1, x - 4 + sway * 0.5, fy - h * 0.6, x + sway, fy - h)
        ctx.curve_to(x + 4 + sway * 0.5, fy - h * 0.6, x + 7, fy - 1, x, fy + 2)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(0, fy - h, 0, fy + 2, [(0, P.lighter(P.MOON, 0.4)),
                                                             (0.6, P.MOON), (1, P.PEACH)]),
                        outline=1.8)
        D.ellipse(ctx, x + sway * 0.3, fy - 4, 2, 3.5)
        D.rgba(ctx, P.WHITE, 0.9)
        ctx.fill()
    # Two little hearts floating up between the candles.
    for k in range(2):
        ph = (t + k * 0.5) % 1.0
        D.heart(ctx, cx + (-18 if k else 20) + math.sin(ph * 6.28) * 3, top - 30 - ph * 26,
                9 * (1 - ph * 0.3))
        D.rgba(ctx, P.BLUSH, math.sin(ph * math.pi) * 0.9)
        ctx.fill()
    return pic


# ----- timelines -----

def board_timeline(girl, boy):
    tl = L.Timeline(60)
    come, back, board = 0, 80, 160
    M.walk(tl, boy, "boy", come, 66, BOY_OUT, BOY_AT, "boy/", "leftArmBone1", ease="sineOut")
    M.walk(tl, girl, "girl", come, 66, GIRL_OUT, GIRL_AT, "girl/", "leftHandBone1", ease="sineOut")
    M.walk(tl, boy, "boy", back, 66, BOY_AT, BOY_OUT, "boy/", "leftArmBone1", ease="sineIn")
    M.walk(tl, girl, "girl", back, 66, GIRL_AT, GIRL_OUT, "girl/", "leftHandBone1", ease="sineIn")
    tl.animation("characterCome", come, come + 66)
    tl.animation("characterBack", back, back + 66)
    tl.animation("boardAnim", board, board + BOARD_LOOP)
    # Cards bob a few points, each a little after the one before; what lies on a card bobs
    # with it.
    for i in range(6):
        x, y = card_at(i)
        phase = (i * 29) % BOARD_LOOP
        keys = _bob(board, BOARD_LOOP, phase, 4.0)
        tl.track("level%d" % (i + 1), "position", [(f, (x, y + dy), e) for f, dy, e in keys])
        if i == 3:
            tl.track("bg/dinningTable", "position",
                     [(f, (x, y + ART_RISE - 4 + dy), e) for f, dy, e in keys])
        if i == 5:
            tl.track("bg/lock", "position", [(f, (x, y + dy), e) for f, dy, e in keys])
    tl.track("circle", "scale", [(board, (1, 1), M.INOUT), (board + BOARD_LOOP // 2, (1.08, 1.08),
                                                            M.INOUT), (board + BOARD_LOOP, (1, 1))])
    tl.track("circle", "opacity", [(board, 255, M.INOUT), (board + BOARD_LOOP // 2, 170, M.INOUT),
                                   (board + BOARD_LOOP, 255)])
    return tl


def _bob(start, length, phase, amp):
    """Keys (frame, dy, ease) of a smooth up-and-down loop peaking at `phase` frames in."""
    peak = phase % length
    trough = (phase + length // 2) % length
    at0 = amp * math.cos(2 * math.pi * (0 - peak) / length)
    keys = [(0, at0), (peak, amp), (trough, -amp), (length, at0)]
    keys = sorted(set(keys), key=lambda k: k[0])
    return [(start + f, dy, M.INOUT) for f, dy in keys]


def talk_timeline(rig, mouth, arm):
    tl = L.Timeline(60)
    end = M.speaking(tl, rig, 0, 150, mouth=mouth, arm=arm)
    tl.animation("speaking", 0, end)
    return tl


def popup_timeline():
    tl = L.Timeline(60)
    start = 0
    for name, _, who in LINES:
        key = name.replace("Bubble", "")
        tl.animation(key, start, start + 24)
        tl.animation(key + "Back", start + 30, start + 46)
        tl.track(name, "scale", [(start, (0, 0), "backOut"), (start + 24, (1, 1)),
                                 (start + 30, (1, 1), "cubicIn"), (start + 46, (0, 0))])
        tl.track(name, "rotation", [(start, -8 if who == "boy" else 8, "backOut"), (start + 24, 0),
                                    (start + 46, 0)])
        start += 50
    return tl
