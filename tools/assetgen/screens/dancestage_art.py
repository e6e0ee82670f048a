"""Pictures of the dance stage: the night street where Mia arrives, the stage, its decorations,
the panels' buttons and the result card. Everything is drawn in design points, y down."""
import math
import random

from lib import draw as D
from lib import icons as I
from lib import palette as P
from lib import widgets as W

W_, H_ = 960, 640
# Pixels per point. The two full-screen backdrops are soft shapes and gradients that read well a
# little under the content scale; the decorations are shown at their size on the stage; the
# light cone is a blur. Fewer pixels keep the scene's decoding and its memory down.
STREET_DENSITY = 1.0
STAGE_DENSITY = 1.25
DECORATION_DENSITY = 1.25
CONE_DENSITY = 0.75
# The result card and the winner's banner come up over everything else at the end, with the
# popup's own pictures soon after: a little under the content scale, their words still crisp.
RESULT_DENSITY = 1.5
NIGHT = P.hex_rgb("#3b2a5c")
DUSK = P.hex_rgb("#8a5d9e")
VELVET = P.hex_rgb("#c2477a")
GOLD = P.hex_rgb("#ffcf6b")
BOARD = P.hex_rgb("#fff3fa")


# ----- the arrival -----

def street():
    """The venue at night: a starry sky, the club's front with its marquee and open door, a red
    carpet running down to the kerb, and the road the car pulls up on."""
    pic = D.Picture(W_, H_, density=STREET_DENSITY)
    ctx = pic.ctx
    D.gradient_background(ctx, W_, H_, NIGHT, P.mix(DUSK, P.PINK, 0.3), DUSK)
    rng = random.Random(7)
    for _ in range(40):
        x, y = rng.uniform(0, W_), rng.uniform(0, 200)
        D.glow_dot(ctx, x, y, rng.uniform(1.2, 2.6), P.WHITE, rng.uniform(0.5, 0.9))
    D.crescent_fill(ctx, 120, 80, 34, P.MOON)
    # The building: a soft lilac front with round windows and a marquee over the door.
    D.rounded_rect(ctx, 170, 150, 620, 330, 24)
    D.fill_outlined(ctx, D.linear(0, 150, 0, 480, [(0, P.lighter(P.LAVENDER, 0.2)), (1, P.LAVENDER)]))
    for x in (230, 330, 630, 730):
        D.rounded_rect(ctx, x - 34, 210, 68, 90, 30)
        D.fill_outlined(ctx, D.linear(0, 210, 0, 300, [(0, GOLD), (1, P.PEACH)]))
    D.rounded_rect(ctx, 380, 320, 200, 160, 18)
    D.fill_outlined(ctx, D.radial(480, 400, 10, 140, [(0, P.MOON), (1, P.mix(GOLD, VELVET, 0.4))]))
    D.rounded_rect(ctx, 300, 170, 360, 86, 20)
    D.fill_outlined(ctx, D.linear(0, 170, 0, 256, [(0, P.PINK), (1, VELVET)]))
    for i in range(18):
        D.glow_dot(ctx, 316 + i * 19.4, 178, 4, P.MOON)
        D.glow_dot(ctx, 316 + i * 19.4, 248, 4, P.MOON)
    D.outlined_text(ctx, "Moonvale Dance", 480, 213, 34, P.WHITE)
    # Pavement, kerb and road.
    D.rounded_rect(ctx, -10, 470, W_ + 20, 60, 0)
    D.fill_outlined(ctx, P.mix(P.LAVENDER, P.PLUM, 0.25))
    ctx.rectangle(0, 530, W_, 110)
    D.rgba(ctx, P.mix(NIGHT, P.PLUM, 0.5))
    ctx.fill()
    for x in range(20, W_, 140):
        D.rounded_rect(ctx, x, 588, 80, 10, 5)
        D.rgba(ctx, P.WHITE, 0.5)
        ctx.fill()
    # The red carpet from the door to the kerb.
    ctx.new_path()
    ctx.move_to(410, 480)
    ctx.line_to(550, 480)
    ctx.line_to(600, 532)
    ctx.line_to(360, 532)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 480, 0, 532, [(0, VELVET), (1, P.mix(VELVET, P.PINK, 0.4))]))
    return pic


def car():
    """A pink limousine seen from the side, facing left (it comes in from the right)."""
    w, h = 380, 150
    pic = D.Picture(w, h)
    ctx = pic.ctx
    ctx.new_path()
    ctx.move_to(20, 104)
    ctx.curve_to(16, 76, 40, 64, 86, 60)
    ctx.curve_to(110, 24, 140, 18, 190, 18)
    ctx.line_to(270, 18)
    ctx.curve_to(300, 20, 320, 40, 330, 60)
    ctx.curve_to(360, 64, 368, 80, 364, 104)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 18, 0, 104, [(0, P.lighter(P.PINK, 0.3)), (1, VELVET)]))
    for x0, x1 in ((112, 180), (192, 262), (272, 316)):
        ctx.new_path()
        ctx.move_to(x0, 58)
        ctx.line_to(x0 + 12, 30)
        ctx.line_to(x1 - 6, 30)
        ctx.line_to(x1, 58)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(0, 30, 0, 58, [(0, P.SKY), (1, P.lighter(P.LAVENDER, 0.3))]))
    D.rounded_rect(ctx, 24, 76, 20, 10, 5)
    D.fill_outlined(ctx, P.MOON)
    for cx in (90, 300):
        D.circle(ctx, cx, 108, 26)
        D.fill_outlined(ctx, P.PLUM)
        D.circle(ctx, cx, 108, 11)
        D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.4))
    return pic


def photographer(flip=False):
    """A photographer in a dark jacket holding a camera up to the face."""
    w, h = 110, 190
    pic = D.Picture(w, h)
    ctx = pic.ctx
    if flip:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    body = P.mix(NIGHT, P.PLUM, 0.4)
    D.rounded_rect(ctx, 22, 92, 66, 98, 26)
    D.fill_outlined(ctx, body)
    D.circle(ctx, 55, 62, 28)
    D.fill_outlined(ctx, P.PEACH)
    ctx.new_path()
    ctx.arc(55, 56, 29, math.pi, 2 * math.pi)
    ctx.close_path()
    D.fill_outlined(ctx, P.mix(P.PLUM, NIGHT, 0.3))
    D.rounded_rect(ctx, 58, 54, 44, 30, 6)
    D.fill_outlined(ctx, P.mix(P.PLUM, P.SKY, 0.2))
    D.circle(ctx, 80, 69, 10)
    D.fill_outlined(ctx, P.SKY)
    D.rounded_rect(ctx, 62, 46, 14, 9, 3)
    D.fill_outlined(ctx, P.WHITE)
    return pic


def flash():
    pic = D.Picture(120, 120)
    ctx = pic.ctx
    ctx.set_source(D.radial(60, 60, 0, 60, [(0, P.WHITE, 1), (0.3, P.MOON, 0.7), (1, P.MOON, 0)]))
    D.circle(ctx, 60, 60, 60)
    ctx.fill()
    D.sparkle(ctx, 60, 60, 40)
    D.rgba(ctx, P.WHITE, 0.95)
    ctx.fill()
    return pic


def rope():
    """Two brass posts with a velvet rope in front of the door."""
    w, h = 300, 90
    pic = D.Picture(w, h)
    ctx = pic.ctx
    ctx.new_path()
    ctx.move_to(24, 26)
    ctx.curve_to(100, 80, 200, 80, 276, 26)
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(14)
    ctx.stroke_preserve()
    D.rgba(ctx, VELVET)
    ctx.set_line_width(8)
    ctx.stroke()
    for x in (24, 276):
        D.rounded_rect(ctx, x - 7, 22, 14, 62, 5)
        D.fill_outlined(ctx, GOLD)
        D.circle(ctx, x, 18, 11)
        D.fill_outlined(ctx, GOLD)
    return pic


def petals():
    """Rose petals and little flowers strewn over the carpet."""
    w, h = 420, 90
    pic = D.Picture(w, h)
    ctx = pic.ctx
    rng = random.Random(11)
    for _ in range(46):
        x, y = rng.uniform(20, w - 20), rng.uniform(14, h - 14)
        c = rng.choice((P.PINK, P.BLUSH, P.WHITE, P.LAVENDER))
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rng.uniform(0, math.pi))
        D.ellipse(ctx, 0, 0, 8, 4.5)
        D.fill_outlined(ctx, c, outline=1.6)
        ctx.restore()
    for _ in range(7):
        flower(ctx, rng.uniform(40, w - 40), rng.uniform(20, h - 20), 11, rng.choice(P.PASTELS))
    return pic


def flower(ctx, cx, cy, r, colour):
    for k in range(5):
        a = k * 2 * math.pi / 5
        D.circle(ctx, cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7, r * 0.55)
        D.fill_outlined(ctx, colour, outline=1.8)
    D.circle(ctx, cx, cy, r * 0.4)
    D.fill_outlined(ctx, P.MOON, outline=1.8)


def prompt(label, icon):
    return W.pill(250, 76, P.PINK, label, size=24, icon=icon)


def flower_badge(ctx, cx, cy, r):
    flower(ctx, cx, cy, r * 0.9, P.WHITE)


def sweep_badge(ctx, cx, cy, r):
    D.sparkle(ctx, cx, cy, r)
    D.fill_outlined(ctx, P.MOON, outline=2)


# ----- the stage -----

def stage():
    """The dance hall: a plum back wall behind pink curtains, a round stage with footlights."""
    pic = D.Picture(W_, H_, density=STAGE_DENSITY)
    ctx = pic.ctx
    D.gradient_background(ctx, W_, H_, P.mix(NIGHT, P.PLUM, 0.4), P.mix(P.PLUM, VELVET, 0.3))
    D.bokeh(ctx, W_, 420, seed=5, count=18, r_min=14, r_max=50, alpha=(0.1, 0.25))
    # Curtains, gathered to the sides, and the pelmet above.
    for side in (-1, 1):
        x_out = 0 if side < 0 else W_
        ctx.new_path()
        ctx.move_to(x_out, 0)
        ctx.line_to(W_ / 2 + side * 340, 0)
        ctx.curve_to(W_ / 2 + side * 300, 200, W_ / 2 + side * 380, 300, W_ / 2 + side * 330, 470)
        ctx.line_to(x_out, 470)
        ctx.close_path()
        x0 = W_ / 2 + side * 340
        D.fill_outlined(ctx, D.linear(x_out, 0, x0, 0, [(0, P.mix(VELVET, P.PLUM, 0.3)), (0.7, VELVET),
                                                        (1, P.PINK)]))
        for k in range(3):
            ctx.new_path()
            x = x_out + side * -(30 + k * 40)
            ctx.move_to(x, 10)
            ctx.curve_to(x + side * 8, 200, x - side * 10, 320, x + side * 6, 460)
            D.rgba(ctx, P.PLUM, 0.25)
            ctx.set_line_width(5)
            ctx.stroke()
    # The pelmet: a scalloped valance across the top.
    ctx.new_path()
    ctx.move_to(0, 0)
    ctx.line_to(W_, 0)
    ctx.line_to(W_, 52)
    for k in range(12, 0, -1):
        x = k * W_ / 12
        ctx.curve_to(x - 10, 88, x - W_ / 12 + 10, 88, x - W_ / 12, 52)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 0, 0, 84, [(0, VELVET), (1, P.PINK)]))
    # The stage floor.
    D.ellipse(ctx, 480, 560, 470, 110)
    D.fill_outlined(ctx, D.linear(0, 450, 0, 670, [(0, P.mix(P.PEACH, P.PINK, 0.3)), (1, VELVET)]))
    D.ellipse(ctx, 480, 540, 380, 70)
    ctx.set_source(D.radial(480, 540, 10, 380, [(0, P.WHITE, 0.45), (1, P.WHITE, 0.0)]))
    ctx.fill()
    for k in range(11):
        a = math.pi * (0.12 + 0.76 * k / 10)
        D.glow_dot(ctx, 480 - math.cos(a) * 440, 560 + math.sin(a) * 96, 6, P.MOON)
    return pic


def spotlight():
    """A soft cone of light, its tip at the top centre."""
    w, h = 260, 560
    pic = D.Picture(w, h, density=CONE_DENSITY)
    ctx = pic.ctx
    ctx.new_path()
    ctx.move_to(w / 2 - 14, 0)
    ctx.line_to(w / 2 + 14, 0)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    ctx.set_source(D.linear(0, 0, 0, h, [(0, P.MOON, 0.55), (1, P.MOON, 0.0)]))
    ctx.fill()
    return pic


# ----- decorations: three categories of six -----

BACKDROP_W, BACKDROP_H = 560, 300
LIGHTS_W, LIGHTS_H = 900, 120
FRONT_W, FRONT_H = 960, 120
THUMB = 70

MOTIFS = ("heart", "star", "balloon", "moon", "diamond", "flower")
COLOURS = ((P.PINK, P.BLUSH), (P.MOON, GOLD), (P.SKY, P.LAVENDER), (P.LAVENDER, P.PINK),
           (P.MINT, P.SKY), (P.PEACH, P.PINK))


def motif(ctx, kind, cx, cy, r, colour):
    """One ornament: every decoration is a pattern of these."""
    if kind == "heart":
        D.heart(ctx, cx, cy, r * 2)
    elif kind == "star":
        D.star(ctx, cx, cy, r, r * 0.46, roundness=0.3)
    elif kind == "balloon":
        ctx.new_path()
        ctx.move_to(cx, cy + r)
        ctx.line_to(cx + r * 0.1, cy + r * 1.8)
        D.rgba(ctx, P.PLUM)
        ctx.set_line_width(1.6)
        ctx.stroke()
        D.ellipse(ctx, cx, cy, r * 0.82, r)
    elif kind == "moon":
        D.crescent_fill(ctx, cx, cy, r, colour)
        return
    elif kind == "diamond":
        ctx.new_path()
        ctx.move_to(cx, cy - r)
        ctx.line_to(cx + r * 0.8, cy)
        ctx.line_to(cx, cy + r)
        ctx.line_to(cx - r * 0.8, cy)
        ctx.close_path()
    else:
        flower(ctx, cx, cy, r, colour)
        return
    D.fill_outlined(ctx, D.linear(cx - r, cy - r, cx + r, cy + r,
                                  [(0, P.lighter(colour, 0.5)), (1, colour)]), outline=2.2)


def backdrop(k):
    """Category 0, the backdrop behind Mia: an arch of ornaments around a glowing panel."""
    w, h = BACKDROP_W, BACKDROP_H
    pic = D.Picture(w, h, density=DECORATION_DENSITY)
    ctx = pic.ctx
    a, b = COLOURS[k]
    cx, cy, rx, ry = w / 2, h + 10, w / 2 - 30, h - 40
    ctx.new_path()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, math.pi, 2 * math.pi)
    ctx.restore()
    ctx.close_path()
    ctx.set_source(D.radial(cx, cy, 20, rx, [(0, P.WHITE, 0.5), (0.7, a, 0.35), (1, b, 0.2)]))
    ctx.fill()
    n = 17
    for i in range(n):
        t = math.pi + math.pi * i / (n - 1)
        x, y = cx + math.cos(t) * rx, cy + math.sin(t) * ry
        motif(ctx, MOTIFS[k], x, y, 22 if i % 2 == 0 else 17, a if i % 2 == 0 else b)
    return pic


def lights(k):
    """Category 1, hung along the top: a garland of ornaments on a sagging string."""
    w, h = LIGHTS_W, LIGHTS_H
    pic = D.Picture(w, h, density=DECORATION_DENSITY)
    ctx = pic.ctx
    a, b = COLOURS[(k + 2) % 6]
    points = []
    for swag in range(3):
        x0 = swag * w / 3
        for i in range(7):
            t = i / 6.0
            points.append((x0 + 10 + t * (w / 3 - 20), 16 + math.sin(t * math.pi) * 50))
    ctx.new_path()
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(3)
    ctx.stroke()
    for i, (x, y) in enumerate(points):
        if i % 7 in (0, 6):
            continue
        ctx.set_source(D.radial(x, y + 22, 0, 34, [(0, P.WHITE, 0.55), (1, a, 0.0)]))
        D.circle(ctx, x, y + 22, 34)
        ctx.fill()
        motif(ctx, MOTIFS[(k + 1) % 6], x, y + 22, 15, a if i % 2 else b)
    return pic


def front(k):
    """Category 2, along the front edge of the stage: two clusters of ornaments on the sides."""
    w, h = FRONT_W, FRONT_H
    pic = D.Picture(w, h, density=DECORATION_DENSITY)
    ctx = pic.ctx
    a, b = COLOURS[(k + 4) % 6]
    rng = random.Random(30 + k)
    for side in (0, 1):
        base = 40 if side == 0 else w - 300
        for j in range(9):
            x = base + 20 + j * 30 + rng.uniform(-6, 6)
            y = h - 30 - (math.sin(j / 8.0 * math.pi) * 46) + rng.uniform(-6, 6)
            motif(ctx, MOTIFS[(k + 2) % 6], x, y, 20 + rng.uniform(-3, 4), a if j % 2 else b)
        D.rounded_rect(ctx, base, h - 24, 300, 22, 11)
        D.fill_outlined(ctx, P.mix(b, P.PLUM, 0.2))
    return pic


DECORATIONS = (backdrop, lights, front)


def thumbnail(category, k):
    """A decoration drawn small on a round card, so the grid reads at a glance."""
    pic = D.Picture(THUMB, THUMB)
    ctx = pic.ctx
    D.circle(ctx, THUMB / 2, THUMB / 2, THUMB / 2 - 3)
    D.fill_outlined(ctx, D.linear(0, 0, 0, THUMB, [(0, P.WHITE), (1, P.lighter(P.LAVENDER, 0.5))]))
    if category == 0:
        a, b = COLOURS[k]
        for i in range(7):
            t = math.pi + math.pi * i / 6
            motif(ctx, MOTIFS[k], 35 + math.cos(t) * 22, 48 + math.sin(t) * 24, 7, a if i % 2 else b)
    elif category == 1:
        a, b = COLOURS[(k + 2) % 6]
        ctx.new_path()
        ctx.move_to(10, 24)
        ctx.curve_to(25, 44, 45, 44, 60, 24)
        D.rgba(ctx, P.PLUM)
        ctx.set_line_width(2)
        ctx.stroke()
        for i, x in enumerate((18, 35, 52)):
            motif(ctx, MOTIFS[(k + 1) % 6], x, 40 if i == 1 else 36, 9, a if i % 2 else b)
    else:
        a, b = COLOURS[(k + 4) % 6]
        for i, (x, y) in enumerate(((22, 44), (35, 34), (48, 44), (28, 52), (42, 52))):
            motif(ctx, MOTIFS[(k + 2) % 6], x, y, 8, a if i % 2 else b)
    return pic


def category_glyph(category):
    if category == 0:
        return [("fill", lambda ctx: (ctx.arc(0, 0.5, 0.85, math.pi, 2 * math.pi), ctx.close_path()))]
    if category == 1:
        return [("fill", lambda ctx: (D.circle(ctx, 0, -0.15, 0.55), ctx.rectangle(-0.25, 0.35, 0.5, 0.4)))]
    return [("fill", lambda ctx: [D.circle(ctx, math.cos(a) * 0.45, math.sin(a) * 0.45, 0.36)
                                  for a in [i * 2 * math.pi / 5 for i in range(5)]])]


def category_button(category):
    return I.button(86, (P.PINK, P.MOON, P.MINT)[category], category_glyph(category))


def grid_panel():
    """The strip the six thumbnails sit on."""
    w, h = 376, 118
    pic = D.Picture(w, h)
    W.card(pic.ctx, 4, 4, w - 8, h - 8, r=28, top=BOARD, bottom=P.lighter(P.LAVENDER, 0.55))
    return pic


# ----- the dance moves -----

def move_picture(move):
    """A dancer's pose in a circle: arms up, a twirl, a side step."""
    s = 86
    pic = D.Picture(s, s)
    ctx = pic.ctx
    D.circle(ctx, s / 2, s / 2, s / 2 - 3)
    D.fill_outlined(ctx, D.linear(0, 0, 0, s, [(0, P.lighter((P.PINK, P.LAVENDER, P.SKY)[move], 0.4)),
                                               (1, (P.PINK, P.LAVENDER, P.SKY)[move])]))
    ctx.save()
    ctx.translate(s / 2, s / 2 + 4)
    ink = P.WHITE
    D.circle(ctx, 0, -22, 8)
    D.fill_outlined(ctx, ink, outline=2)
    ctx.new_path()
    ctx.move_to(-10, 14)
    ctx.line_to(0, -12)
    ctx.line_to(10, 14)
    ctx.close_path()
    D.fill_outlined(ctx, ink, outline=2)
    arms = (((-20, -30), (20, -30)), ((-22, -4), (18, -28)), ((-24, -2), (24, -2)))[move]
    for hx, hy in arms:
        ctx.new_path()
        ctx.move_to(0, -8)
        ctx.line_to(hx, hy)
        D.rgba(ctx, P.PLUM)
        ctx.set_line_width(7)
        ctx.stroke_preserve()
        D.rgba(ctx, ink)
        ctx.set_line_width(3.4)
        ctx.stroke()
    legs = (((-8, 28), (8, 28)), ((-4, 28), (12, 24)), ((-16, 26), (10, 28)))[move]
    for lx, ly in legs:
        ctx.new_path()
        ctx.move_to(0, 10)
        ctx.line_to(lx, ly)
        D.rgba(ctx, P.PLUM)
        ctx.set_line_width(7)
        ctx.stroke_preserve()
        D.rgba(ctx, ink)
        ctx.set_line_width(3.4)
        ctx.stroke()
    if move == 1:
        ctx.new_path()
        ctx.arc(0, 4, 30, math.pi * 0.1, math.pi * 0.9)
        D.rgba(ctx, P.MOON)
        ctx.set_line_width(3)
        ctx.stroke()
    ctx.restore()
    return pic


def move_button(move):
    """A move to choose: its pose on a rounded card with a number badge."""
    w, h = 104, 104
    pic = D.Picture(w, h)
    ctx = pic.ctx
    W.card(ctx, 4, 4, w - 8, h - 8, r=24, top=BOARD, bottom=P.lighter(P.PINK, 0.55))
    ctx.save()
    ctx.scale(1.0 / D.SCALE, 1.0 / D.SCALE)
    ctx.set_source_surface(move_picture(move).surface, 9 * D.SCALE, 9 * D.SCALE)
    ctx.paint()
    ctx.restore()
    return pic


def slot():
    """An empty place in the routine: a dashed ring the chosen move drops into."""
    s = 100
    pic = D.Picture(s, s)
    ctx = pic.ctx
    D.circle(ctx, s / 2, s / 2, s / 2 - 4)
    D.fill_outlined(ctx, P.mix(P.PLUM, P.LAVENDER, 0.5))
    ctx.new_path()
    ctx.arc(s / 2, s / 2, s / 2 - 14, 0, 2 * math.pi)
    ctx.set_dash([8, 7])
    D.rgba(ctx, P.WHITE, 0.8)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.set_dash([])
    return pic


def slot_bar():
    w, h = 400, 130
    pic = D.Picture(w, h)
    W.card(pic.ctx, 4, 4, w - 8, h - 8, r=34, top=P.lighter(P.LAVENDER, 0.4), bottom=P.LAVENDER)
    return pic


# ----- the result -----

def result_button():
    return W.pill(200, 74, P.PEACH, "Result", size=28, icon=trophy_badge)


def trophy_badge(ctx, cx, cy, r):
    D.circle(ctx, cx, cy, r)
    D.fill_outlined(ctx, P.WHITE, outline=2)
    D.star(ctx, cx, cy, r * 0.7, r * 0.32, roundness=0.3)
    D.fill_outlined(ctx, GOLD, outline=2)


def result_card():
    w, h = 540, 340
    pic = D.Picture(w, h, density=RESULT_DENSITY)
    ctx = pic.ctx
    W.card(ctx, 6, 6, w - 12, h - 12, r=36, top=BOARD, bottom=P.lighter(P.PINK, 0.6))
    D.outlined_text(ctx, "The judges' verdict", w / 2, 52, 32, P.PINK)
    D.outlined_text(ctx, "Style", 150, 300, 24, P.LAVENDER)
    D.outlined_text(ctx, "Place", 390, 300, 24, P.LAVENDER)
    return pic


ENVELOPE_W, ENVELOPE_H = 170, 170


def envelope():
    """A sealed card the player taps to open."""
    pic = D.Picture(ENVELOPE_W, ENVELOPE_H)
    ctx = pic.ctx
    D.rounded_rect(ctx, 10, 30, 150, 110, 16)
    D.fill_outlined(ctx, D.linear(0, 30, 0, 140, [(0, P.lighter(P.PINK, 0.5)), (1, P.PINK)]))
    ctx.new_path()
    ctx.move_to(14, 38)
    ctx.line_to(85, 96)
    ctx.line_to(156, 38)
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(3)
    ctx.stroke()
    D.heart(ctx, 85, 92, 34)
    D.fill_outlined(ctx, VELVET)
    D.outlined_text(ctx, "?", 85, 150, 26, P.WHITE)
    return pic


def stars_card():
    """The first verdict: five golden stars."""
    pic = D.Picture(ENVELOPE_W, ENVELOPE_H)
    ctx = pic.ctx
    D.rounded_rect(ctx, 10, 20, 150, 130, 18)
    D.fill_outlined(ctx, P.WHITE)
    for i in range(5):
        a = math.pi * (1.1 + 0.8 * i / 4)
        D.star(ctx, 85 + math.cos(a) * 52, 100 + math.sin(a) * 50, 15, 7, roundness=0.3)
        D.fill_outlined(ctx, GOLD, outline=2)
    D.outlined_text(ctx, "10/10", 85, 116, 30, P.PINK)
    return pic


def first_place_card():
    """The second verdict: first place, with a crown."""
    pic = D.Picture(ENVELOPE_W, ENVELOPE_H)
    ctx = pic.ctx
    D.rounded_rect(ctx, 10, 20, 150, 130, 18)
    D.fill_outlined(ctx, P.WHITE)
    ctx.new_path()
    ctx.move_to(45, 80)
    for x, y in ((55, 40), (70, 66), (85, 34), (100, 66), (115, 40), (125, 80)):
        ctx.line_to(x, y)
    ctx.close_path()
    D.fill_outlined(ctx, GOLD)
    D.outlined_text(ctx, "1st", 85, 114, 36, P.PINK)
    return pic


def winner_banner():
    pic = W.ribbon(720, 150, "Queen of the Dance!", P.PINK, size=46)
    # Drawn at the content scale, then brought down to the banner's density.
    sharp = D.Picture(pic.width, pic.height, density=RESULT_DENSITY)
    sharp.ctx.scale(1.0 / D.SCALE, 1.0 / D.SCALE)
    sharp.ctx.set_source_surface(pic.surface, 0, 0)
    sharp.ctx.paint()
    return sharp
