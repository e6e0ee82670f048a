"""The popup at the end of the night: a card with a "Congratulations!" ribbon, a wheel of five
rewards that spins, the prize in the middle, and home, replay and camera buttons.

Loaded, everything is hidden or at scale 0 (the popup waits silently until the game starts it).
The code tests taps on the root's children "home", "replay", "capture" and "next_btn" by their
boxes in root space, so the root stays at (0, 0) unscaled; "next_btn" leads nowhere and waits
hidden far off the screen."""
import math

from lib import draw as D
from lib import icons as I
from lib import layout as L
from lib import moves as M
from lib import palette as P
from lib import sound as S
from lib import voice as V
from lib import widgets as W

from . import common

W_, H_ = 960, 640
FOLDER = "scenes/reward/"
SMALL, BIG = 80, 260
CENTRE = (480, 330)
RING = 420
SLOT_R = 150
PRIZE_SCALE = 0.72
CARD_W, CARD_H = 600, 470
CARD_AT = (480, 345)
BUTTONS_Y = 58

IN, ROTATE, POP = (0, 30), (40, 470), (480, 498)


def build(tree):
    for k, draw in enumerate(REWARDS):
        tree.picture(FOLDER + "Item_%d.png" % k, reward(draw, SMALL))
        tree.picture(FOLDER + "bItem_%d.png" % k, reward(draw, BIG))
    tree.picture(FOLDER + "card.png", card())
    tree.picture(FOLDER + "ribbon.png", W.ribbon(460, 96, "Congratulations!", P.PINK, size=34))
    tree.picture(FOLDER + "ring.png", ring())
    tree.picture(FOLDER + "rays.png", W.rays(380, P.lighter(P.MOON, 0.2), count=16, alpha=0.7))
    tree.picture(FOLDER + "spot.png", W.glow_ring(130, P.MOON, width=0.3))
    tree.picture("misc/replay.png", I.button(common.BUTTON, P.PEACH, I.REPLAY), whole=True)
    tree.layout("Armatures/sceneEnd_0.csb", *layout())


def sound_jobs():
    return [("sounds/congratulation.mp3", congratulation)]


# ----- rewards, drawn in a 100-unit box -----

def reward(draw, size):
    pic = D.Picture(size, size)
    ctx = pic.ctx
    k = size / 100.0
    ctx.scale(k, k)
    # Outlines stay about 3 points whatever the size.
    draw(ctx, (2.6 if size <= SMALL else 3.4) / k)
    return pic


def _gold():
    return [(0, P.lighter(P.MOON, 0.55)), (0.5, P.MOON), (1, P.mix(P.MOON, P.PEACH, 0.8))]


def crown(ctx, o):
    ctx.new_path()
    ctx.move_to(18, 74)
    ctx.line_to(15, 36)
    ctx.line_to(33, 52)
    ctx.line_to(50, 22)
    ctx.line_to(67, 52)
    ctx.line_to(85, 36)
    ctx.line_to(82, 74)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 20, 0, 74, _gold()), outline=o)
    D.rounded_rect(ctx, 12, 70, 76, 16, 6)
    D.fill_outlined(ctx, D.linear(0, 70, 0, 86, [(0, P.lighter(P.PINK, 0.2)), (1, P.PINK)]), outline=o)
    for x, y, r, c in ((15, 32, 6, P.WHITE), (50, 17, 7, P.WHITE), (85, 32, 6, P.WHITE),
                       (50, 52, 7, P.SKY), (28, 78, 4, P.MINT), (72, 78, 4, P.MINT), (50, 78, 4.5,
                                                                                      P.LAVENDER)):
        D.circle(ctx, x, y, r)
        D.fill_outlined(ctx, c, outline=o * 0.7)
    D.sparkle(ctx, 34, 40, 5)
    D.rgba(ctx, P.WHITE, 0.9)
    ctx.fill()


def heart_gift(ctx, o):
    D.heart(ctx, 50, 54, 84)
    D.fill_outlined(ctx, D.linear(0, 14, 0, 94, [(0, P.lighter(P.PINK, 0.4)), (0.6, P.PINK),
                                                 (1, P.BLUSH)]), outline=o)
    D.ellipse(ctx, 32, 36, 10, 6.5)
    D.rgba(ctx, P.WHITE, 0.75)
    ctx.fill()
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(50, 26)
        ctx.curve_to(50 + side * 10, 10, 50 + side * 24, 14, 50 + side * 20, 26)
        ctx.curve_to(50 + side * 16, 32, 50 + side * 6, 30, 50, 26)
        ctx.close_path()
        D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.2), outline=o * 0.8)
    D.circle(ctx, 50, 26, 4.5)
    D.fill_outlined(ctx, P.LAVENDER, outline=o * 0.7)
    D.sparkle(ctx, 78, 22, 7)
    D.fill_outlined(ctx, P.MOON, outline=o * 0.6)


def trophy(ctx, o):
    for side in (-1, 1):
        ctx.new_path()
        ctx.arc(50 + side * 30, 40, 11, 0, 2 * math.pi)
        D.rgba(ctx, P.PLUM)
        ctx.set_line_width(o * 2.6)
        ctx.stroke_preserve()
        D.rgba(ctx, P.MOON)
        ctx.set_line_width(o * 1.2)
        ctx.stroke()
    ctx.new_path()
    ctx.move_to(24, 26)
    ctx.line_to(76, 26)
    ctx.curve_to(76, 54, 66, 64, 50, 66)
    ctx.curve_to(34, 64, 24, 54, 24, 26)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 26, 0, 66, _gold()), outline=o)
    D.rounded_rect(ctx, 44, 64, 12, 12, 3)
    D.fill_outlined(ctx, P.mix(P.MOON, P.PEACH, 0.6), outline=o * 0.8)
    D.rounded_rect(ctx, 28, 76, 44, 14, 5)
    D.fill_outlined(ctx, D.linear(0, 76, 0, 90, [(0, P.lighter(P.LAVENDER, 0.2)), (1, P.LAVENDER)]),
                    outline=o)
    D.star(ctx, 50, 42, 13, 6, roundness=0.3)
    D.fill_outlined(ctx, P.WHITE, outline=o * 0.7)
    D.star(ctx, 50, 14, 9, 4.2, roundness=0.3)
    D.fill_outlined(ctx, P.PINK, outline=o * 0.7)
    D.ellipse(ctx, 33, 36, 3.5, 8)
    D.rgba(ctx, P.WHITE, 0.7)
    ctx.fill()


def _rose(ctx, cx, cy, r, colour, o):
    D.circle(ctx, cx, cy, r)
    D.fill_outlined(ctx, D.radial(cx - r * 0.3, cy - r * 0.3, 1, r * 1.2,
                                  [(0, P.lighter(colour, 0.4)), (1, colour)]), outline=o * 0.8)
    ctx.new_path()
    ctx.arc(cx, cy, r * 0.55, math.radians(200), math.radians(470))
    ctx.move_to(cx + r * 0.2, cy - r * 0.1)
    ctx.arc(cx, cy, r * 0.22, 0, math.radians(260))
    D.rgba(ctx, P.mix(colour, P.PLUM, 0.45))
    ctx.set_line_width(o * 0.55)
    ctx.stroke()


def bouquet(ctx, o):
    for (x1, y1) in ((30, 30), (70, 30), (50, 22)):
        ctx.new_path()
        ctx.move_to(50, 80)
        ctx.line_to(x1, y1 + 10)
        D.rgba(ctx, P.mix(P.MINT, P.PLUM, 0.3))
        ctx.set_line_width(o * 1.1)
        ctx.stroke()
    for (x, y, turn) in ((22, 44, -30), (78, 44, 30)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(math.radians(turn))
        D.ellipse(ctx, 0, 0, 7, 13)
        D.fill_outlined(ctx, P.MINT, outline=o * 0.8)
        ctx.restore()
    _rose(ctx, 30, 32, 14, P.PINK, o)
    _rose(ctx, 70, 32, 14, P.LAVENDER, o)
    _rose(ctx, 50, 22, 15, P.BLUSH, o)
    ctx.new_path()
    ctx.move_to(26, 50)
    ctx.line_to(74, 50)
    ctx.line_to(58, 94)
    ctx.line_to(42, 94)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(26, 0, 74, 0, [(0, P.lighter(P.SKY, 0.3)), (1, P.SKY)]), outline=o)
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(50, 70)
        ctx.curve_to(50 + side * 10, 60, 50 + side * 20, 64, 50 + side * 16, 74)
        ctx.curve_to(50 + side * 12, 80, 50 + side * 4, 76, 50, 70)
        ctx.close_path()
        D.fill_outlined(ctx, P.PINK, outline=o * 0.8)
    D.circle(ctx, 50, 70, 4)
    D.fill_outlined(ctx, P.lighter(P.PINK, 0.3), outline=o * 0.7)


def ring_gift(ctx, o):
    D.circle(ctx, 50, 62, 27)
    ctx.set_line_width(o * 3.2)
    D.rgba(ctx, P.PLUM)
    ctx.stroke_preserve()
    ctx.set_source(D.linear(0, 35, 0, 89, _gold()))
    ctx.set_line_width(o * 1.6)
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(34, 28)
    ctx.line_to(42, 16)
    ctx.line_to(58, 16)
    ctx.line_to(66, 28)
    ctx.line_to(50, 46)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(34, 16, 66, 46, [(0, P.WHITE), (0.5, P.lighter(P.SKY, 0.2)),
                                                   (1, P.SKY)]), outline=o)
    ctx.new_path()
    ctx.move_to(34, 28)
    ctx.line_to(66, 28)
    ctx.move_to(42, 16)
    ctx.line_to(46, 28)
    ctx.line_to(50, 46)
    ctx.move_to(58, 16)
    ctx.line_to(54, 28)
    ctx.line_to(50, 46)
    D.rgba(ctx, P.PLUM, 0.6)
    ctx.set_line_width(o * 0.5)
    ctx.stroke()
    D.rounded_rect(ctx, 44, 42, 12, 8, 2)
    D.fill_outlined(ctx, P.MOON, outline=o * 0.7)
    D.sparkle(ctx, 72, 14, 7)
    D.fill_outlined(ctx, P.WHITE, outline=o * 0.6)
    D.sparkle(ctx, 28, 12, 4.5)
    D.fill_outlined(ctx, P.WHITE, outline=o * 0.5)


REWARDS = (crown, heart_gift, trophy, bouquet, ring_gift)


# ----- the card, the wheel -----

def card():
    pic = D.Picture(CARD_W, CARD_H)
    ctx = pic.ctx
    m = 12
    W.card(ctx, m, m, CARD_W - 2 * m, CARD_H - 2 * m, r=40, top=P.lighter(P.PEACH, 0.55),
           bottom=P.lighter(P.PINK, 0.5))
    ctx.save()
    D.rounded_rect(ctx, m, m, CARD_W - 2 * m, CARD_H - 2 * m, 40)
    ctx.clip()
    D.bokeh(ctx, CARD_W, CARD_H, seed=31, count=9, r_min=20, r_max=60, alpha=(0.2, 0.4))
    ctx.restore()
    D.rounded_rect(ctx, m + 14, m + 14, CARD_W - 2 * m - 28, CARD_H - 2 * m - 28, 28)
    ctx.set_dash([0.1, 10])
    ctx.set_line_width(3.4)
    D.rgba(ctx, P.WHITE, 0.9)
    ctx.stroke()
    ctx.set_dash([])
    for x, y, r, c in ((56, 70, 12, P.MOON), (CARD_W - 60, 84, 9, P.MINT), (60, CARD_H - 64, 9,
                                                                              P.SKY),
                       (CARD_W - 58, CARD_H - 70, 12, P.LAVENDER)):
        D.star(ctx, x, y, r, r * 0.48, roundness=0.35, turn=12)
        D.fill_outlined(ctx, c, outline=2.4)
    return pic


def slot_point(k):
    """Centre of reward slot k in the ring picture's box (y up): slot 0 on top, then clockwise."""
    a = math.radians(90 - 72 * k)
    return (RING / 2 + SLOT_R * math.cos(a), RING / 2 + SLOT_R * math.sin(a))


def ring():
    pic = D.Picture(RING, RING)
    ctx = pic.ctx
    c = RING / 2
    D.circle(ctx, c, c, SLOT_R + 14)
    D.circle(ctx, c, c, SLOT_R - 14)
    ctx.set_fill_rule(1)    # even-odd: a band
    D.fill_outlined(ctx, D.linear(0, c - SLOT_R, 0, c + SLOT_R, [(0, P.lighter(P.LAVENDER, 0.3)),
                                                                 (1, P.mix(P.LAVENDER, P.PINK, 0.5))]))
    ctx.set_fill_rule(0)
    for k in range(40):
        a = 2 * math.pi * k / 40
        D.circle(ctx, c + SLOT_R * math.cos(a), c + SLOT_R * math.sin(a), 2.4)
        D.rgba(ctx, P.WHITE, 0.85)
        ctx.fill()
    colours = (P.PINK, P.MINT, P.SKY, P.PEACH, P.LAVENDER)
    for k in range(5):
        x, y = slot_point(k)
        y = RING - y
        D.soft_shadow(ctx, lambda g: D.circle(ctx, x, y, 48 + g / 2), dy=3, alpha=0.25, spread=5)
        D.circle(ctx, x, y, 48)
        D.fill_outlined(ctx, D.radial(x - 10, y - 14, 4, 56, [(0, P.WHITE),
                                                              (1, P.lighter(colours[k], 0.45))]))
        D.circle(ctx, x, y, 40)
        D.rgba(ctx, colours[k], 0.6)
        ctx.set_line_width(2.4)
        ctx.stroke()
    return pic


# ----- layout -----

def layout():
    root = L.Node(name="sceneEnd_0", size=(W_, H_))
    root.add(L.sprite("dim", "misc/black.png", (W_ / 2, H_ / 2), scale=(9.8, 6.6), opacity=0,
                      visible=False))
    panel = root.add(L.sprite("card", FOLDER + "card.png", CARD_AT, scale=0))
    panel.add(L.sprite("ribbon", FOLDER + "ribbon.png", (CARD_W / 2, CARD_H - 6)))
    bg = root.add(L.Node(name="bg", position=CENTRE))
    circle = bg.add(L.sprite("circle", FOLDER + "ring.png", (0, 0), scale=0))
    x0, y0 = slot_point(0)
    circle.add(L.sprite("spot", FOLDER + "spot.png", (x0, y0), opacity=0))
    for k in range(5):
        circle.add(L.sprite("item_%d" % k, FOLDER + "Item_%d.png" % k, slot_point(k)))
    root.add(L.sprite("rays", FOLDER + "rays.png", CENTRE, scale=0))
    root.add(L.sprite("rItem", FOLDER + "bItem_0.png", CENTRE, scale=0))
    for name, image, x in (("home", "misc/home.png", 370), ("replay", "misc/replay.png", 480),
                           ("capture", "misc/camera.png", 590)):
        root.add(L.sprite(name, image, (x, BUTTONS_Y), scale=0))
    root.add(L.sprite("next_btn", "misc/next.png", (-400, -400), visible=False))

    tl = L.Timeline(60)
    tl.animation("inComing", *IN).animation("rotate", *ROTATE).animation("popInGame", *POP)
    a, b = IN
    tl.track("dim", "visible", [(a, False), (a + 1, True)])
    tl.track("dim", "opacity", [(a, 0), (a + 14, 170)])
    tl.track("card", "scale", [(a, (0, 0), "backOut"), (b, (1, 1))])
    tl.track("bg/circle", "scale", [(a, (0, 0)), (a + 6, (0, 0), "backOut"), (b, (1, 1))])
    a, b = ROTATE
    turns = 720
    tl.track("bg/circle", "rotation", [(a, 0, "sineInOut"), (b, turns)])
    for k in range(5):
        tl.track("bg/circle/item_%d" % k, "rotation", [(a, 0, "sineInOut"), (b, -turns)])
    tl.track("bg/circle/spot", "opacity", [(a, 0), (b - 40, 0, M.INOUT), (b, 255)])
    a, b = POP
    tl.track("rays", "scale", [(a, (0, 0), "backOut"), (b, (1, 1))])
    tl.track("rays", "rotation", [(a, -30, "cubicOut"), (b, 0)])
    tl.track("rItem", "scale", [(a, (0, 0), "backOut"), (b, (PRIZE_SCALE, PRIZE_SCALE))])
    for i, name in enumerate(("home", "replay", "capture")):
        tl.track(name, "scale", [(a, (0, 0)), (a + 2 * i, (0, 0), "backOut"), (b, (1, 1))])
    return root, tl


# ----- sound -----

def congratulation():
    """A short fanfare (rising triad, a held bright chord, sparkles) and the cheer over it."""
    words = V.line("Congratulations!", V.HOST)
    mix = S.Mix(3.0)
    for i, name in enumerate(("C5", "E5", "G5")):
        f = S.note_freq(name)
        mix.add(S.pluck(f, 0.5, bright=0.7), 0.12 * i, 0.45)
        mix.add(S.bell(f * 2, 0.4), 0.12 * i, 0.15)
    for name in ("C5", "E5", "G5", "C6"):
        f = S.note_freq(name)
        mix.add(S.pad_voice(f, 1.3, attack=0.03, release=0.9, detune=0.4), 0.38, 0.14)
        mix.add(S.pluck(f, 1.4, bright=0.6), 0.38, 0.22)
        mix.add(S.bell(f * 2, 1.4), 0.38, 0.1)
    for i, name in enumerate(("G6", "C7", "E7", "G7", "C8", "E7", "G7")):
        mix.add(S.bell(S.note_freq(name), 0.5), 0.5 + 0.1 * i, 0.1)
    mix.add(S.kick(), 0.38, 0.35)
    mix.add(S.snap(7), 0.0, 0.12)
    mix.add(S.snap(8), 0.24, 0.12)
    mix.add(words, 1.05, 0.85)
    return S.fade_edges(S.soft_limit(mix.samples(), 0.88), fade_out=0.3)
