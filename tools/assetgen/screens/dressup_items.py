"""The dress-up wardrobe: six crowns, dresses and handbags for Mia, six tops, trousers and pairs of
shoes for Leo, each drawn where it belongs on the figure (canvas points of lib/characters.py, y
down, origin on the ground between the feet) so that its pictures, cut in the frames of the parts
they replace, fit when swapped in. Also the grid's thumbnails: the whole item, as a sticker.

    dressUp/item_0/<i>.png                       crown               (crown)
    dressUp/item_1/<i>/0.png, 1.png              bodice, skirt       (dress1, dress2)
    dressUp/item_1/<i>/left/0.png, left/1.png    left sleeve, puff   (leftHand1, leftuppercloth)
    dressUp/item_1/<i>/right/0.png               right sleeve        (RightHand1)
    dressUp/item_2/<i>.png                       bag in the hand     (HandBag)
    dressUp/item_3/<i>/0.png                     top                 (BodyPart3)
    dressUp/item_3/<i>/left/0.png, left/1.png    upper, lower sleeve (leftArm1, leftArm2)
    dressUp/item_3/<i>/right/0.png, right/1.png                      (RightArm1, RightArm2)
    dressUp/item_4/<i>/left/0.png, left/1.png    thigh, shin         (Leftleg1, Leftleg2)
    dressUp/item_4/<i>/right/0.png, right/1.png                      (Rightleg1, Rightleg2)
    dressUp/item_5/<i>/0.png, 1.png              left, right shoe    (Leftleg3, Rightleg3)
    dressUp/item_<c>/small/<i>.png               thumbnails"""
import math

import cairo

from lib import characters as C
from lib import draw as D
from lib import palette as P
from lib.rig import limb

ITEMS = 6
THUMB = (136, 84)          # thumbnail pictures, points: inside the grid, clear of its arrows
SKIN = C.SKIN
LINE = P.PLUM
GOLD = P.MOON
GOLD_DEEP = P.mix(P.MOON, P.PEACH, 0.75)

# ----- small shared shapes -----


def grad(y0, y1, top, bottom, middle=None):
    stops = [(0, top), (1, bottom)] if middle is None else [(0, top), (0.5, middle), (1, bottom)]
    return D.linear(0, y0, 0, y1, stops)


def seam(ctx, points, colour, width=1.6, alpha=0.7):
    ctx.new_path()
    ctx.move_to(*points[0])
    if len(points) == 4:
        ctx.curve_to(*points[1], *points[2], *points[3])
    else:
        for p in points[1:]:
            ctx.line_to(*p)
    D.rgba(ctx, colour, alpha)
    ctx.set_line_width(width)
    ctx.stroke()


def gem(ctx, x, y, r, colour):
    D.circle(ctx, x, y, r)
    D.fill_outlined(ctx, D.radial(x - r * 0.3, y - r * 0.3, 0, r * 1.2,
                                  [(0, P.lighter(colour, 0.7)), (0.6, colour),
                                   (1, P.mix(colour, LINE, 0.2))]), outline=1.8)
    D.circle(ctx, x - r * 0.35, y - r * 0.35, r * 0.28)
    D.rgba(ctx, P.WHITE, 0.9)
    ctx.fill()


def flower(ctx, x, y, r, colour, petals=5, turn=0.0):
    ctx.new_path()
    for k in range(petals):
        a = math.radians(turn) + 2 * math.pi * k / petals
        D.circle(ctx, x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.5)
    D.rgba(ctx, LINE)
    ctx.set_line_width(2.0 * 2)
    ctx.stroke_preserve()
    D.rgba(ctx, colour)
    ctx.fill()
    D.circle(ctx, x, y, r * 0.3)
    D.fill_outlined(ctx, P.lighter(GOLD, 0.2), outline=1.4)


def leaf(ctx, x, y, length, turn, colour=P.MINT):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(turn))
    ctx.new_path()
    ctx.move_to(0, 0)
    ctx.curve_to(length * 0.3, -length * 0.4, length * 0.8, -length * 0.3, length, 0)
    ctx.curve_to(length * 0.8, length * 0.3, length * 0.3, length * 0.4, 0, 0)
    ctx.close_path()
    D.fill_outlined(ctx, colour, outline=1.6)
    ctx.restore()


def sparkles(ctx, points, colour=P.WHITE, alpha=0.9):
    C.sparkle_dots(ctx, points, colour, alpha)


def bow(ctx, x, y, size, colour, tails=True):
    s = size
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(x, y)
        ctx.curve_to(x + side * s * 0.45, y - s * 0.8, x + side * s * 1.1, y - s * 0.55,
                     x + side * s * 0.95, y + s * 0.1)
        ctx.curve_to(x + side * s * 0.85, y + s * 0.5, x + side * s * 0.35, y + s * 0.35, x, y)
        ctx.close_path()
        D.fill_outlined(ctx, P.lighter(colour, 0.15), outline=2.0)
        if tails:
            ctx.new_path()
            ctx.move_to(x + side * s * 0.1, y + s * 0.1)
            ctx.curve_to(x + side * s * 0.25, y + s * 0.6, x + side * s * 0.5, y + s * 0.9,
                         x + side * s * 0.4, y + s * 1.25)
            ctx.line_to(x + side * s * 0.7, y + s * 1.1)
            ctx.curve_to(x + side * s * 0.65, y + s * 0.7, x + side * s * 0.4, y + s * 0.35,
                         x + side * s * 0.25, y)
            ctx.close_path()
            D.fill_outlined(ctx, P.lighter(colour, 0.15), outline=1.8)
    D.circle(ctx, x, y, s * 0.26)
    D.fill_outlined(ctx, P.lighter(colour, 0.35), outline=1.8)


def heart_at(ctx, x, y, size, colour, outline=1.6):
    D.heart(ctx, x, y, size)
    D.fill_outlined(ctx, colour, outline=outline)


def star_at(ctx, x, y, r, colour, turn=0.0, outline=1.8):
    D.star(ctx, x, y, r, r * 0.47, roundness=0.35, turn=turn)
    D.fill_outlined(ctx, colour, outline=outline)


# ======================================================================================
# Mia: crowns (on the hair)
# ======================================================================================

HX, HY = C.G_HEAD
CROWN_BASE = HY - 108          # where a tiara's band sits on the hair at the middle


def _band_y(x):
    """The top of Mia's hair at x: a band that follows it sits on her head."""
    return CROWN_BASE + (x / 62.0) ** 2 * 10


def _band(ctx, half, thick, source, outline=2.6):
    ctx.new_path()
    n = 16
    for k in range(n + 1):
        x = -half + 2 * half * k / n
        (ctx.move_to if k == 0 else ctx.line_to)(x, _band_y(x) - thick / 2)
    for k in range(n, -1, -1):
        x = -half + 2 * half * k / n
        ctx.line_to(x, _band_y(x) + thick / 2)
    ctx.close_path()
    D.fill_outlined(ctx, source, outline=outline)


def crown_heart_tiara(ctx):
    y = CROWN_BASE
    ctx.new_path()
    ctx.move_to(-46, _band_y(-46))
    pts = ((-40, y - 20), (-26, y - 8), (-14, y - 30), (0, y - 14), (14, y - 30), (26, y - 8),
           (40, y - 20), (46, _band_y(46)))
    for x, yy in pts:
        ctx.line_to(x, yy)
    for k in range(12, -1, -1):
        x = -46 + 92 * k / 12.0
        ctx.line_to(x, _band_y(x) + 4)
    ctx.close_path()
    D.fill_outlined(ctx, grad(y - 32, y + 4, P.lighter(GOLD, 0.55), GOLD_DEEP), outline=2.6)
    heart_at(ctx, 0, y - 12, 20, P.PINK, outline=2.0)
    D.ellipse(ctx, -3, y - 16, 2.4, 1.6)
    D.rgba(ctx, P.WHITE, 0.9)
    ctx.fill()
    for x in (-14, 14):
        gem(ctx, x, y - 30, 4, P.SKY)
    for x in (-40, 40):
        gem(ctx, x, y - 21, 3.4, P.MINT)
    for x in (-28, 28):
        gem(ctx, x, _band_y(x) - 1, 2.6, P.LAVENDER)


def crown_flowers(ctx):
    _band(ctx, 74, 7, P.mix(P.MINT, LINE, 0.25), outline=2.0)
    for x, turn, ln in ((-64, 200, 16), (-36, 250, 14), (-8, 290, 15), (22, 240, 14),
                        (50, 300, 15), (70, 330, 13)):
        leaf(ctx, x, _band_y(x) - 2, ln, turn)
    colours = (P.PINK, P.PEACH, P.LAVENDER, P.lighter(P.PINK, 0.3), P.SKY, P.PEACH, P.PINK)
    for k, x in enumerate((-66, -44, -22, 0, 22, 44, 66)):
        r = 13 if k == 3 else (11 if k % 2 else 10)
        flower(ctx, x, _band_y(x) - 6 - (4 if k == 3 else 0), r, colours[k], turn=k * 17)
    for x, y in ((-33, -14), (11, -18), (55, -12)):
        D.circle(ctx, x, _band_y(x) + y, 3)
        D.fill_outlined(ctx, P.WHITE, outline=1.4)


def crown_queen(ctx):
    y = CROWN_BASE
    # Velvet cap inside the crown.
    ctx.new_path()
    ctx.move_to(-36, y - 6)
    ctx.curve_to(-36, y - 48, 36, y - 48, 36, y - 6)
    ctx.close_path()
    D.fill_outlined(ctx, grad(y - 48, y, P.lighter(P.PINK, 0.2), P.mix(P.PINK, P.LAVENDER, 0.5)))
    # The gold rim with five points, each with a pearl.
    ctx.new_path()
    ctx.move_to(-48, _band_y(-48) + 2)
    tips = ((-50, y - 44), (-30, y - 22), (-18, y - 56), (0, y - 28), (18, y - 56), (30, y - 22),
            (50, y - 44))
    ctx.line_to(*tips[0])
    for k in range(1, len(tips)):
        (x0, y0), (x1, y1) = tips[k - 1], tips[k]
        ctx.curve_to(x0 + (x1 - x0) * 0.3, y0 + 8, x1 - (x1 - x0) * 0.3, y1 + 8, x1, y1)
    ctx.line_to(48, _band_y(48) + 2)
    for k in range(12, -1, -1):
        x = -48 + 96 * k / 12.0
        ctx.line_to(x, _band_y(x) + 5)
    ctx.close_path()
    D.fill_outlined(ctx, grad(y - 56, y + 6, P.lighter(GOLD, 0.6), GOLD_DEEP), outline=2.8)
    _band(ctx, 48, 11, grad(y - 6, y + 6, P.lighter(GOLD, 0.3), GOLD_DEEP), outline=2.4)
    for x, yy in tips:
        D.circle(ctx, x, yy - 4, 4.5)
        D.fill_outlined(ctx, P.WHITE, outline=1.8)
    for x, c in ((-30, P.SKY), (0, P.LAVENDER), (30, P.SKY)):
        gem(ctx, x, _band_y(x), 5 if x == 0 else 4, c)
    gem(ctx, 0, y - 30, 6, P.PINK)
    sparkles(ctx, ((-20, y - 36, 4), (22, y - 38, 3.5)))


def crown_stars(ctx):
    _band(ctx, 54, 6, grad(CROWN_BASE - 4, CROWN_BASE + 4, P.lighter(GOLD, 0.4), GOLD_DEEP),
          outline=2.2)
    for x, dy, r, turn in ((-40, -12, 10, -14), (0, -26, 17, 0), (40, -12, 10, 14),
                           (-22, -12, 7, -6), (22, -12, 7, 6)):
        yy = _band_y(x) + dy
        ctx.new_path()
        ctx.move_to(x, _band_y(x))
        ctx.line_to(x, yy)
        D.rgba(ctx, LINE)
        ctx.set_line_width(2.4)
        ctx.stroke()
        star_at(ctx, x, yy, r, grad(yy - r, yy + r, P.lighter(GOLD, 0.5), GOLD_DEEP),
                turn=turn, outline=2.2)
    D.circle(ctx, -3, CROWN_BASE - 30, 3)
    D.rgba(ctx, P.WHITE, 0.95)
    ctx.fill()
    sparkles(ctx, ((-56, CROWN_BASE - 30, 5), (58, CROWN_BASE - 34, 4.5), (0, CROWN_BASE - 52, 4)),
             colour=P.lighter(GOLD, 0.3), alpha=1.0)


def crown_pearls(ctx):
    silver = P.lighter(P.LAVENDER, 0.55)
    y = CROWN_BASE
    # Filigree arches in silver, pearls along them, a drop gem in the middle.
    ctx.new_path()
    ctx.move_to(-50, _band_y(-50))
    ctx.curve_to(-46, y - 22, -24, y - 26, -16, y - 14)
    ctx.curve_to(-12, y - 34, 12, y - 34, 16, y - 14)
    ctx.curve_to(24, y - 26, 46, y - 22, 50, _band_y(50))
    for k in range(12, -1, -1):
        x = -50 + 100 * k / 12.0
        ctx.line_to(x, _band_y(x) + 4)
    ctx.close_path()
    D.fill_outlined(ctx, grad(y - 34, y + 4, P.WHITE, silver), outline=2.6)
    for k in range(9):
        x = -40 + k * 10
        D.circle(ctx, x, _band_y(x) - 1, 3.2)
        D.fill_outlined(ctx, P.WHITE, outline=1.4)
    ctx.new_path()
    ctx.move_to(0, y - 44)
    ctx.curve_to(10, y - 34, 9, y - 20, 0, y - 18)
    ctx.curve_to(-9, y - 20, -10, y - 34, 0, y - 44)
    ctx.close_path()
    D.fill_outlined(ctx, grad(y - 44, y - 18, P.lighter(P.SKY, 0.5), P.mix(P.SKY, P.LAVENDER, 0.5)),
                    outline=2.2)
    D.ellipse(ctx, -3, y - 32, 2, 4)
    D.rgba(ctx, P.WHITE, 0.9)
    ctx.fill()
    for x in (-30, 30):
        D.circle(ctx, x, y - 24, 4)
        D.fill_outlined(ctx, P.lighter(P.PINK, 0.4), outline=1.6)


def crescent(ctx, cx, cy, r, bite=0.45):
    """A crescent opening to the upper right: the outer circle with a smaller one bitten out."""
    bx, by, br = cx + r * bite, cy - r * bite * 0.55, r * 0.82
    d = math.hypot(bx - cx, by - cy)
    # Where the two circles cross.
    a = (r * r - br * br + d * d) / (2 * d)
    h = math.sqrt(max(r * r - a * a, 0))
    ux, uy = (bx - cx) / d, (by - cy) / d
    px, py = cx + ux * a, cy + uy * a
    p1 = (px - uy * h, py + ux * h)
    p2 = (px + uy * h, py - ux * h)
    a1 = math.atan2(p1[1] - cy, p1[0] - cx)
    a2 = math.atan2(p2[1] - cy, p2[0] - cx)
    b1 = math.atan2(p1[1] - by, p1[0] - bx)
    b2 = math.atan2(p2[1] - by, p2[0] - bx)
    ctx.new_path()
    ctx.arc(cx, cy, r, a1, a2 + (2 * math.pi if a2 < a1 else 0))
    ctx.arc_negative(bx, by, br, b2, b1)
    ctx.close_path()


def crown_moon(ctx):
    y = CROWN_BASE
    _band(ctx, 56, 7, grad(y - 4, y + 4, P.lighter(P.LAVENDER, 0.3), P.LAVENDER), outline=2.2)
    # A crescent moon standing on the band, with a star in its arms.
    crescent(ctx, 0, y - 26, 20)
    D.fill_outlined(ctx, grad(y - 46, y - 6, P.lighter(GOLD, 0.5), GOLD_DEEP), outline=2.4)
    star_at(ctx, 9, y - 34, 7, P.lighter(GOLD, 0.3), turn=10, outline=1.8)
    for x, yy, r in ((-34, -10, 6), (34, -10, 6), (-50, -2, 4), (50, -2, 4)):
        star_at(ctx, x, _band_y(x) + yy, r, P.lighter(P.PINK, 0.2), turn=x / 4.0, outline=1.6)
    sparkles(ctx, ((-18, y - 44, 4), (24, y - 50, 3.5)), colour=P.lighter(GOLD, 0.2), alpha=1.0)


def _grown(fn, k):
    """A crown drawn k times larger about the middle of its band."""
    def draw(ctx):
        ctx.save()
        ctx.translate(0, CROWN_BASE)
        ctx.scale(k, k)
        ctx.translate(0, -CROWN_BASE)
        fn(ctx)
        ctx.restore()
    return draw


CROWNS = (_grown(crown_heart_tiara, 1.3), crown_flowers, _grown(crown_queen, 1.22),
          _grown(crown_stars, 1.3), _grown(crown_pearls, 1.3), _grown(crown_moon, 1.3))


# ======================================================================================
# Mia: dresses (bodice, skirt, sleeves on both arms)
# ======================================================================================

WAIST = C.G_WAIST_Y
SH_X, SH_Y = C.G_SHOULDER, C.G_SHOULDER_Y
NECK_Y = SH_Y + 10


class Dress:
    def __init__(self, light, base, deep, trim, neck="sweetheart", skirt="aline", hem=-128,
                 hem_w=98, sleeve=None, shoulder="puff", sash=None, deco="sparkle"):
        self.light, self.base, self.deep, self.trim = light, base, deep, trim
        self.neck, self.skirt, self.hem, self.hem_w = neck, skirt, hem, hem_w
        self.sleeve, self.shoulder, self.sash, self.deco = sleeve, shoulder, sash, deco


def _bodice_path(ctx, neck):
    top = NECK_Y
    ctx.new_path()
    if neck == "sweetheart":
        start = (-36, top - 4)
        ctx.move_to(*start)
        ctx.curve_to(-30, top - 12, -10, top - 12, 0, top + 2)
        ctx.curve_to(10, top - 12, 30, top - 12, 36, top - 4)
    elif neck == "straight":
        start = (-36, top)
        ctx.move_to(*start)
        ctx.curve_to(-12, top - 4, 12, top - 4, 36, top)
    elif neck == "round":
        start = (-38, SH_Y - 2)
        ctx.move_to(*start)
        ctx.curve_to(-30, SH_Y - 8, -20, SH_Y - 10, -14, SH_Y - 10)
        ctx.curve_to(-10, SH_Y + 2, 10, SH_Y + 2, 14, SH_Y - 10)
        ctx.curve_to(20, SH_Y - 10, 30, SH_Y - 8, 38, SH_Y - 2)
    elif neck == "vee":
        start = (-38, SH_Y - 4)
        ctx.move_to(*start)
        ctx.curve_to(-30, SH_Y - 8, -22, SH_Y - 9, -16, SH_Y - 9)
        ctx.line_to(0, top + 18)
        ctx.line_to(16, SH_Y - 9)
        ctx.curve_to(22, SH_Y - 9, 30, SH_Y - 8, 38, SH_Y - 4)
    else:   # halter
        start = (-34, top + 12)
        ctx.move_to(*start)
        ctx.curve_to(-26, top, -16, SH_Y - 4, -9, SH_Y - 14)
        ctx.line_to(9, SH_Y - 14)
        ctx.curve_to(16, SH_Y - 4, 26, top, 34, top + 12)
    ctx.curve_to(37, top + 28, 30, WAIST - 16, 29, WAIST + 4)
    ctx.line_to(-29, WAIST + 4)
    ctx.curve_to(-30, WAIST - 16, -37, top + 28, start[0], start[1])
    ctx.close_path()


def bodice(ctx, d):
    if d.neck == "straight":
        # Straps over the shoulders, under the bodice's top edge.
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(side * 20, NECK_Y + 2)
            ctx.curve_to(side * 22, SH_Y, side * 26, SH_Y - 8, side * 30, SH_Y - 6)
            D.rgba(ctx, LINE)
            ctx.set_line_width(8)
            ctx.stroke_preserve()
            D.rgba(ctx, d.trim)
            ctx.set_line_width(3.6)
            ctx.stroke()
    _bodice_path(ctx, d.neck)
    D.fill_outlined(ctx, grad(SH_Y - 12, WAIST, d.light, d.base))
    # Princess seams and the bodice's own decoration.
    seam(ctx, ((-16, NECK_Y + 4), (-15, NECK_Y + 24), (-13, WAIST - 10), (-12, WAIST)),
         P.mix(d.base, LINE, 0.3))
    seam(ctx, ((16, NECK_Y + 4), (15, NECK_Y + 24), (13, WAIST - 10), (12, WAIST)),
         P.mix(d.base, LINE, 0.3))
    if d.neck == "round":
        for side in (-1, 1):          # a round white collar
            ctx.new_path()
            ctx.move_to(0, SH_Y - 2)
            ctx.curve_to(side * 6, SH_Y + 12, side * 22, SH_Y + 10, side * 22, SH_Y - 2)
            ctx.curve_to(side * 20, SH_Y - 9, side * 16, SH_Y - 11, side * 13, SH_Y - 10)
            ctx.curve_to(side * 10, SH_Y - 3, side * 5, SH_Y - 1, 0, SH_Y - 2)
            ctx.close_path()
            D.fill_outlined(ctx, P.WHITE, outline=2.2)
        for k in range(3):
            D.circle(ctx, 0, SH_Y + 16 + k * 14, 2.8)
            D.fill_outlined(ctx, d.trim, outline=1.4)
    if d.neck == "halter":
        ctx.new_path()
        ctx.move_to(-9, SH_Y - 13)
        ctx.line_to(9, SH_Y - 13)
        D.rgba(ctx, d.trim)
        ctx.set_line_width(4)
        ctx.stroke()
    if d.neck == "vee":
        heart_at(ctx, 0, NECK_Y + 30, 12, d.trim, outline=1.6)
    if d.deco == "sparkle":
        sparkles(ctx, ((-24, NECK_Y + 10, 4), (22, NECK_Y + 22, 3.5), (-6, NECK_Y + 32, 3)))
    elif d.deco == "dots":
        for (x, y) in ((-22, NECK_Y + 8), (6, NECK_Y + 14), (24, NECK_Y + 28), (-10, NECK_Y + 34),
                       (-26, NECK_Y + 40), (14, NECK_Y + 44)):
            D.circle(ctx, x, y, 2.6)
            D.rgba(ctx, P.WHITE, 0.9)
            ctx.fill()
    elif d.deco == "stars":
        for (x, y, r) in ((-20, NECK_Y + 14, 4), (18, NECK_Y + 24, 5), (-4, NECK_Y + 40, 3.5)):
            star_at(ctx, x, y, r, P.lighter(GOLD, 0.3), outline=1.2)
    elif d.deco == "hearts":
        for (x, y, s) in ((-20, NECK_Y + 16, 8), (18, NECK_Y + 26, 7), (-2, NECK_Y + 40, 6)):
            D.heart(ctx, x, y, s)
            D.rgba(ctx, P.WHITE, 0.85)
            ctx.fill()
    # The waistband, with a bow or a flower.
    ctx.new_path()
    ctx.move_to(-31, WAIST - 8)
    ctx.curve_to(-10, WAIST - 5, 10, WAIST - 5, 31, WAIST - 8)
    ctx.line_to(31, WAIST + 6)
    ctx.curve_to(10, WAIST + 9, -10, WAIST + 9, -31, WAIST + 6)
    ctx.close_path()
    D.fill_outlined(ctx, grad(WAIST - 8, WAIST + 9, P.lighter(d.trim, 0.45), d.trim), outline=2.6)
    if d.sash == "bow":
        bow(ctx, 18, WAIST, 17, d.trim)
    elif d.sash == "flower":
        flower(ctx, -18, WAIST - 1, 15, P.lighter(d.trim, 0.1), turn=12)
        leaf(ctx, -8, WAIST + 2, 12, 20)
    elif d.sash == "gem":
        gem(ctx, 0, WAIST, 6, d.trim)
    elif d.sash == "star":
        star_at(ctx, 0, WAIST, 9, P.lighter(GOLD, 0.2), outline=2)


def _skirt_outline(ctx, top_y, top_w, hem_y, hem_w, waves, depth, flare=20, pinch=None):
    """A skirt from the waist (top_w each side at top_y) out to a scalloped hem."""
    ctx.new_path()
    ctx.move_to(-top_w, top_y)
    ctx.line_to(top_w, top_y)
    if pinch:      # a mermaid: close to the legs, then a flared hem
        py, pw = pinch
        ctx.curve_to(top_w + flare, top_y + 30, pw + 6, py - 40, pw, py)
        ctx.curve_to(pw - 2, py + 20, hem_w - 10, hem_y - 16, hem_w, hem_y)
    else:
        ctx.curve_to(top_w + flare, top_y + 40, hem_w - 6, hem_y - 40, hem_w, hem_y)
    step = 2.0 * hem_w / waves
    for k in range(waves):
        x0 = hem_w - k * step
        x1 = x0 - step
        ctx.curve_to(x0 - step * 0.1, hem_y + depth, x1 + step * 0.1, hem_y + depth, x1, hem_y)
    if pinch:
        py, pw = pinch
        ctx.curve_to(-hem_w + 10, hem_y - 16, -pw + 2, py + 20, -pw, py)
        ctx.curve_to(-pw - 6, py - 40, -top_w - flare, top_y + 30, -top_w, top_y)
    else:
        ctx.curve_to(-hem_w + 6, hem_y - 40, -top_w - flare, top_y + 40, -top_w, top_y)
    ctx.close_path()


def _folds(ctx, top, hem, hem_w, colour, count=4):
    ctx.new_path()
    for k in range(count):
        t = (k + 0.5) / count * 2 - 1
        x0 = t * 16
        x1 = t * hem_w * 0.8
        ctx.move_to(x0, top + 14)
        ctx.curve_to(x0 * 1.2, top + 50, x1 * 0.9, hem - 30, x1, hem - 6)
    D.rgba(ctx, colour, 0.55)
    ctx.set_line_width(2)
    ctx.stroke()


def skirt(ctx, d):
    top = WAIST - 4
    light, base, deep = d.light, d.base, d.deep
    if d.skirt == "aline":
        _skirt_outline(ctx, top, 30, d.hem + 14, d.hem_w + 10, 9, 11)
        D.fill_outlined(ctx, grad(top, d.hem + 20, P.lighter(d.trim, 0.5), d.trim))
        _skirt_outline(ctx, top, 28, d.hem, d.hem_w, 6, 16)
        D.fill_outlined(ctx, grad(top, d.hem, P.lighter(base, 0.2), base, deep))
        _folds(ctx, top, d.hem, d.hem_w, P.mix(base, LINE, 0.3))
    elif d.skirt == "tiered":
        tiers = ((d.hem, d.hem_w, deep), (d.hem - 44, d.hem_w - 18, base),
                 (d.hem - 86, d.hem_w - 40, light))
        for k, (hem, w, colour) in enumerate(tiers):
            _skirt_outline(ctx, top, 28, hem, w, 7 - k, 10, flare=14)
            D.fill_outlined(ctx, grad(hem - 40, hem, P.lighter(colour, 0.25), colour))
            ctx.new_path()
            ctx.move_to(-w + 10, hem - 4)
            ctx.curve_to(-w * 0.4, hem + 2, w * 0.4, hem + 2, w - 10, hem - 4)
            D.rgba(ctx, P.WHITE, 0.7)
            ctx.set_line_width(2.4)
            ctx.stroke()
    elif d.skirt == "gown":
        _skirt_outline(ctx, top, 30, d.hem + 6, d.hem_w + 16, 11, 10, flare=30)
        D.fill_outlined(ctx, grad(top, d.hem, P.lighter(d.trim, 0.6), P.lighter(d.trim, 0.15)))
        _skirt_outline(ctx, top, 28, d.hem, d.hem_w, 7, 18, flare=26)
        D.fill_outlined(ctx, grad(top, d.hem, P.lighter(base, 0.25), base, deep))
        _folds(ctx, top, d.hem, d.hem_w, P.mix(base, LINE, 0.3), count=6)
        # A swag of tulle across the front, caught up with little roses.
        ctx.new_path()
        ctx.move_to(-d.hem_w * 0.62, top + 70)
        ctx.curve_to(-d.hem_w * 0.3, top + 104, d.hem_w * 0.3, top + 104, d.hem_w * 0.62, top + 70)
        ctx.curve_to(d.hem_w * 0.3, top + 88, -d.hem_w * 0.3, top + 88, -d.hem_w * 0.62, top + 70)
        ctx.close_path()
        D.fill_outlined(ctx, grad(top + 70, top + 104, P.WHITE, P.lighter(d.trim, 0.6)),
                        outline=2.0)
        for x in (-d.hem_w * 0.62, d.hem_w * 0.62):
            flower(ctx, x, top + 70, 11, P.lighter(d.trim, 0.1))
    elif d.skirt == "mermaid":
        _skirt_outline(ctx, top, 28, d.hem, d.hem_w, 8, 14, flare=6, pinch=(-110, 42))
        D.fill_outlined(ctx, grad(top, d.hem, P.lighter(base, 0.2), base, deep))
        ctx.new_path()
        ctx.move_to(-40, -100)
        ctx.curve_to(-16, -92, 16, -92, 40, -100)
        D.rgba(ctx, d.trim)
        ctx.set_line_width(4)
        ctx.stroke()
        _folds(ctx, -96, d.hem, d.hem_w, P.mix(base, LINE, 0.35), count=5)
    elif d.skirt == "bubble":
        ctx.new_path()
        ctx.move_to(-28, top)
        ctx.line_to(28, top)
        ctx.curve_to(70, top + 20, d.hem_w + 8, d.hem - 40, d.hem_w - 8, d.hem - 6)
        ctx.curve_to(d.hem_w * 0.5, d.hem + 8, -d.hem_w * 0.5, d.hem + 8, -d.hem_w + 8, d.hem - 6)
        ctx.curve_to(-d.hem_w - 8, d.hem - 40, -70, top + 20, -28, top)
        ctx.close_path()
        D.fill_outlined(ctx, grad(top, d.hem, P.lighter(base, 0.25), base, deep))
        _folds(ctx, top, d.hem - 8, d.hem_w * 0.9, P.mix(base, LINE, 0.3), count=5)
        ctx.new_path()
        ctx.move_to(-d.hem_w + 12, d.hem - 8)
        ctx.curve_to(-d.hem_w * 0.5, d.hem + 2, d.hem_w * 0.5, d.hem + 2, d.hem_w - 12, d.hem - 8)
        D.rgba(ctx, P.WHITE, 0.8)
        ctx.set_line_width(3)
        ctx.stroke()
    # The skirt's print.
    if d.deco == "sparkle":
        pts = [(x * d.hem_w / 100.0, top + (d.hem - top) * f, r) for x, f, r in
               ((-60, 0.75, 5), (-30, 0.45, 4), (4, 0.7, 5.5), (40, 0.35, 3.5), (66, 0.72, 4.5),
                (-14, 0.25, 3.5), (28, 0.2, 3), (-48, 0.3, 3), (80, 0.9, 3), (-82, 0.9, 3))]
        sparkles(ctx, pts)
    elif d.deco == "dots":
        for k in range(18):
            f = 0.2 + 0.7 * ((k * 7) % 18) / 18.0
            x = ((k * 37) % 17 - 8) / 8.0 * (30 + (d.hem_w - 30) * f) * 0.85
            D.circle(ctx, x, top + (d.hem - top) * f, 2.6)
            D.rgba(ctx, P.WHITE, 0.85)
            ctx.fill()
    elif d.deco == "stars":
        for k in range(12):
            f = 0.15 + 0.8 * ((k * 5) % 12) / 12.0
            x = ((k * 29) % 13 - 6) / 6.0 * (30 + (d.hem_w - 30) * f) * 0.85
            star_at(ctx, x, top + (d.hem - top) * f, 3.5 + (k % 3), P.lighter(GOLD, 0.35),
                    turn=k * 13, outline=1.1)
    elif d.deco == "hearts":
        for k in range(10):
            f = 0.2 + 0.7 * ((k * 3) % 10) / 10.0
            x = ((k * 23) % 11 - 5) / 5.0 * (30 + (d.hem_w - 30) * f) * 0.8
            D.heart(ctx, x, top + (d.hem - top) * f, 9 + (k % 2) * 3)
            D.rgba(ctx, P.WHITE, 0.85)
            ctx.fill()


def puff(ctx, d, side, big=1.0):
    cx, cy = side * (SH_X + 4), SH_Y + 4
    s = big
    ctx.new_path()
    ctx.move_to(cx - side * 14 * s, cy - 12 * s)
    ctx.curve_to(cx + side * 4 * s, cy - 24 * s, cx + side * 26 * s, cy - 12 * s,
                 cx + side * 22 * s, cy + 8 * s)
    ctx.curve_to(cx + side * 20 * s, cy + 20 * s, cx + side * 4 * s, cy + 26 * s,
                 cx - side * 8 * s, cy + 18 * s)
    ctx.curve_to(cx - side * 18 * s, cy + 10 * s, cx - side * 20 * s, cy - 4 * s,
                 cx - side * 14 * s, cy - 12 * s)
    ctx.close_path()
    D.fill_outlined(ctx, grad(cy - 24, cy + 24, P.lighter(d.base, 0.5), d.base))
    seam(ctx, ((cx - side * 6, cy - 14), (cx + side * 2, cy - 2), (cx + side * 2, cy + 8),
               (cx - side * 2, cy + 18)), P.mix(d.base, LINE, 0.3))
    seam(ctx, ((cx + side * 8, cy - 16), (cx + side * 14, cy - 4), (cx + side * 14, cy + 8),
               (cx + side * 10, cy + 20)), P.mix(d.base, LINE, 0.3))
    ctx.new_path()
    ctx.move_to(cx - side * 6, cy + 20)
    ctx.curve_to(cx + side * 4, cy + 24, cx + side * 16, cy + 18, cx + side * 21, cy + 10)
    D.rgba(ctx, d.trim, 0.95)
    ctx.set_line_width(3.4)
    ctx.stroke()


def ruffle(ctx, d, side):
    """An off-the-shoulder frill: three soft scallops over the top of the arm."""
    sx, sy = side * SH_X, SH_Y
    ctx.new_path()
    ctx.move_to(sx - side * 12, sy + 2)
    ctx.curve_to(sx - side * 4, sy - 10, sx + side * 14, sy - 8, sx + side * 16, sy + 6)
    ctx.curve_to(sx + side * 20, sy + 14, sx + side * 18, sy + 24, sx + side * 12, sy + 28)
    for k in range(3):
        x0 = sx + side * (12 - k * 10)
        ctx.curve_to(x0 - side * 2, sy + 36, x0 - side * 9, sy + 36, x0 - side * 10, sy + 27)
    ctx.curve_to(sx - side * 22, sy + 18, sx - side * 18, sy + 6, sx - side * 12, sy + 2)
    ctx.close_path()
    D.fill_outlined(ctx, grad(sy - 10, sy + 36, P.lighter(d.base, 0.6), P.lighter(d.base, 0.15)))
    for k in range(2):
        x = sx + side * (6 - k * 10)
        seam(ctx, ((x, sy + 4), (x - side, sy + 14), (x - side, sy + 22), (x - side * 2, sy + 30)),
             P.mix(d.base, LINE, 0.3))


def sleeve(ctx, d, side):
    """Cloth on the upper arm, over the skin (the puff goes over all)."""
    ex, ey = C.G_ELBOW[0 if side < 0 else 1]
    sx, sy = side * SH_X, SH_Y
    if d.sleeve == "elbow":
        limb(ctx, (sx, sy - 2), (ex + side * 1, ey - 2), 30, 24)
        D.fill_outlined(ctx, grad(sy, ey, P.lighter(d.base, 0.3), d.base), outline=2.8)
        # A frilled cuff at the elbow.
        ctx.new_path()
        cx, cy = ex + side * 1, ey - 2
        ctx.move_to(cx - 15, cy - 4)
        ctx.line_to(cx + 15, cy - 4)
        for k in range(4):
            x0 = cx + 15 - k * 7.5
            ctx.curve_to(x0, cy + 8, x0 - 7.5, cy + 8, x0 - 7.5, cy + 2)
        ctx.close_path()
        D.fill_outlined(ctx, P.lighter(d.trim, 0.4), outline=2.2)
    elif d.sleeve == "flutter":
        ctx.new_path()
        ctx.move_to(sx - side * 10, sy - 6)
        ctx.curve_to(sx + side * 10, sy - 12, sx + side * 24, sy + 4, sx + side * 26, sy + 20)
        ctx.curve_to(sx + side * 22, sy + 30, sx + side * 14, sy + 26, sx + side * 10, sy + 32)
        ctx.curve_to(sx + side * 4, sy + 26, sx - side * 2, sy + 30, sx - side * 6, sy + 24)
        ctx.curve_to(sx - side * 12, sy + 12, sx - side * 14, sy, sx - side * 10, sy - 6)
        ctx.close_path()
        D.fill_outlined(ctx, grad(sy - 12, sy + 32, P.lighter(d.base, 0.45), d.base), outline=2.6)
        seam(ctx, ((sx + side * 6, sy - 2), (sx + side * 10, sy + 10), (sx + side * 12, sy + 20),
                   (sx + side * 10, sy + 30)), P.mix(d.base, LINE, 0.3))


def shoulder(ctx, d, side):
    if d.shoulder == "puff":
        puff(ctx, d, side)
    elif d.shoulder == "ruffle":
        ruffle(ctx, d, side)


def left_sleeve(ctx, d, skin=True):
    if skin:
        C.bare_upper_arm(ctx, -1)
    sleeve(ctx, d, -1)


def left_shoulder(ctx, d):
    shoulder(ctx, d, -1)


def right_sleeve(ctx, d, skin=True):
    if skin:
        C.bare_upper_arm(ctx, 1)
    sleeve(ctx, d, 1)
    shoulder(ctx, d, 1)


DRESSES = (
    # A peach sundress: straps, a flower at the waist and a three-tier midi skirt.
    Dress(P.lighter(P.PEACH, 0.4), P.PEACH, P.mix(P.PEACH, P.PINK, 0.45), P.PINK, neck="straight",
          skirt="tiered", hem=-96, hem_w=92, sleeve=None, shoulder=None, sash="flower",
          deco="dots"),
    # A lavender ball gown to the ankles, off the shoulder.
    Dress(P.lighter(P.LAVENDER, 0.45), P.LAVENDER, P.mix(P.LAVENDER, P.SKY, 0.4), P.PINK,
          skirt="gown", hem=-44, hem_w=150, sleeve=None, shoulder="ruffle", sash="gem",
          deco="sparkle"),
    # A mint party dress with a round collar, puff sleeves and a short flared skirt.
    Dress(P.lighter(P.MINT, 0.45), P.MINT, P.mix(P.MINT, P.SKY, 0.5), P.lighter(P.PINK, 0.1),
          neck="round", skirt="aline", hem=-140, hem_w=96, sleeve=None, shoulder="puff",
          sash="bow", deco="dots"),
    # A starry sky dress with elbow sleeves and a scalloped midi skirt.
    Dress(P.lighter(P.SKY, 0.45), P.SKY, P.mix(P.SKY, P.LAVENDER, 0.7), P.LAVENDER, neck="vee",
          skirt="aline", hem=-104, hem_w=112, sleeve="elbow", shoulder=None, sash="star",
          deco="stars"),
    # A pink heart dress: flutter sleeves and a bubble skirt.
    Dress(P.lighter(P.PINK, 0.45), P.PINK, P.mix(P.PINK, P.BLUSH, 0.35), P.lighter(P.LAVENDER, 0.1),
          neck="sweetheart", skirt="bubble", hem=-146, hem_w=92, sleeve="flutter", shoulder=None,
          sash="bow", deco="hearts"),
    # An evening dress in deep lilac: a halter neck and a mermaid skirt.
    Dress(P.mix(P.LAVENDER, P.PINK, 0.3), P.mix(P.LAVENDER, P.PLUM, 0.28),
          P.mix(P.LAVENDER, P.PLUM, 0.5), P.lighter(P.PINK, 0.2), neck="halter", skirt="mermaid",
          hem=-42, hem_w=104, sleeve=None, shoulder=None, sash="gem", deco="stars"),
)


# ======================================================================================
# Mia: handbags (held in the right hand)
# ======================================================================================

WX, WY = C.G_WRIST[1]
HAND_X, HAND_Y = WX + 1, WY + 6          # the centre of her right hand (characters.py)


def _hand_over(ctx):
    """Her right hand again, over the handle, so the fingers close round it."""
    C.hand(ctx, HAND_X, HAND_Y, 11, turn=-8)


def _handle(ctx, x0, y0, x1, y1, top, colour=LINE, width=3.0, under=None):
    ctx.new_path()
    ctx.move_to(x0, y0)
    ctx.curve_to(x0, top, x1, top, x1, y1)
    if under:
        D.rgba(ctx, LINE)
        ctx.set_line_width(width + 3)
        ctx.stroke_preserve()
        D.rgba(ctx, under)
        ctx.set_line_width(width)
    else:
        D.rgba(ctx, colour)
        ctx.set_line_width(width)
    ctx.stroke()


def bag_purse(ctx, hand=True):
    x, y = HAND_X + 2, HAND_Y + 30
    _handle(ctx, x - 14, y - 4, x + 14, y - 4, HAND_Y - 20, width=3.2, under=P.lighter(GOLD, 0.2))
    D.rounded_rect(ctx, x - 22, y - 6, 44, 32, 10)
    D.fill_outlined(ctx, grad(y - 6, y + 26, P.lighter(P.LAVENDER, 0.35), P.LAVENDER))
    ctx.new_path()
    ctx.move_to(x - 22, y + 2)
    ctx.curve_to(x - 18, y + 16, x + 18, y + 16, x + 22, y + 2)
    ctx.line_to(x + 22, y - 2)
    ctx.curve_to(x + 20, y - 7, x - 20, y - 7, x - 22, y - 2)
    ctx.close_path()
    D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.15), outline=2.4)
    D.circle(ctx, x, y + 10, 4.4)
    D.fill_outlined(ctx, GOLD, outline=1.8)
    if hand:
        _hand_over(ctx)


def bag_heart(ctx, hand=True):
    x, y = HAND_X + 2, HAND_Y + 38
    _handle(ctx, x - 14, y - 12, x + 14, y - 12, HAND_Y - 22, width=3.4,
            under=P.lighter(P.PINK, 0.3))
    D.heart(ctx, x, y, 52)
    D.fill_outlined(ctx, D.radial(x - 8, y - 10, 2, 40, [(0, P.lighter(P.PINK, 0.5)), (0.7, P.PINK),
                                                         (1, P.mix(P.PINK, P.BLUSH, 0.5))]))
    D.heart(ctx, x, y - 1, 38)
    D.rgba(ctx, P.WHITE, 0.5)
    ctx.set_dash([0.1, 5])
    ctx.set_line_width(2.4)
    ctx.stroke()
    ctx.set_dash([])
    D.ellipse(ctx, x - 10, y - 10, 5, 3.4)
    D.rgba(ctx, P.WHITE, 0.8)
    ctx.fill()
    gem(ctx, x, y - 6, 4, GOLD)
    if hand:
        _hand_over(ctx)


def bag_bucket(ctx, hand=True):
    x, y = HAND_X + 2, HAND_Y + 30
    _handle(ctx, x - 16, y - 6, x + 16, y - 6, HAND_Y - 18, width=3.0, under=P.lighter(P.MINT, 0.3))
    ctx.new_path()
    ctx.move_to(x - 20, y - 6)
    ctx.line_to(x + 20, y - 6)
    ctx.curve_to(x + 22, y + 10, x + 22, y + 30, x + 14, y + 36)
    ctx.curve_to(x + 6, y + 40, x - 6, y + 40, x - 14, y + 36)
    ctx.curve_to(x - 22, y + 30, x - 22, y + 10, x - 20, y - 6)
    ctx.close_path()
    D.fill_outlined(ctx, grad(y - 6, y + 40, P.lighter(P.MINT, 0.4), P.mix(P.MINT, P.SKY, 0.4)))
    D.ellipse(ctx, x, y - 6, 20, 5)
    D.fill_outlined(ctx, P.mix(P.MINT, LINE, 0.25), outline=2.2)
    bow(ctx, x + 8, y + 4, 10, P.PINK, tails=True)
    if hand:
        _hand_over(ctx)


def bag_clutch(ctx, hand=True):
    x, y = HAND_X - 2, HAND_Y + 48
    # A gold chain hangs from the hand to the bag's corners.
    for (x0, y0), (x1, y1) in (((HAND_X, HAND_Y + 4), (x - 24, y - 12)),
                               ((HAND_X + 2, HAND_Y + 4), (x + 24, y - 12))):
        for k in range(7):
            t = (k + 0.5) / 7.0
            D.ellipse(ctx, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 2.6, 3.2)
            D.rgba(ctx, GOLD_DEEP)
            ctx.set_line_width(1.6)
            ctx.stroke()
    D.rounded_rect(ctx, x - 28, y - 14, 56, 34, 7)
    D.fill_outlined(ctx, grad(y - 14, y + 20, P.lighter(P.PEACH, 0.35),
                              P.mix(P.PEACH, P.PINK, 0.3)))
    ctx.new_path()
    ctx.move_to(x - 28, y - 8)
    ctx.line_to(x, y + 6)
    ctx.line_to(x + 28, y - 8)
    D.rgba(ctx, LINE)
    ctx.set_line_width(2.4)
    ctx.stroke()
    star_at(ctx, x, y + 6, 7, P.lighter(GOLD, 0.2), outline=1.8)
    if hand:
        _hand_over(ctx)


def bag_round(ctx, hand=True):
    x, y = HAND_X + 2, HAND_Y + 40
    ctx.new_path()
    ctx.arc(x, y - 14, 14, math.pi, 2 * math.pi)
    D.rgba(ctx, LINE)
    ctx.set_line_width(7)
    ctx.stroke_preserve()
    D.rgba(ctx, P.WHITE)
    ctx.set_line_width(3.4)
    ctx.stroke()
    for k in range(7):
        a = math.pi + math.pi * k / 6.0
        D.circle(ctx, x + 14 * math.cos(a), y - 14 + 14 * math.sin(a), 2.4)
        D.fill_outlined(ctx, P.WHITE, outline=1.2)
    D.circle(ctx, x, y + 8, 24)
    D.fill_outlined(ctx, D.radial(x - 8, y, 2, 30, [(0, P.lighter(P.SKY, 0.55)), (0.7, P.SKY),
                                                    (1, P.mix(P.SKY, P.LAVENDER, 0.6))]))
    D.circle(ctx, x, y + 8, 16)
    D.rgba(ctx, P.WHITE, 0.55)
    ctx.set_line_width(2)
    ctx.stroke()
    star_at(ctx, x, y + 8, 8, P.lighter(GOLD, 0.3), outline=1.8)
    if hand:
        _hand_over(ctx)


def bag_basket(ctx, hand=True):
    x, y = HAND_X + 2, HAND_Y + 32
    straw = P.mix(P.PEACH, GOLD, 0.5)
    _handle(ctx, x - 18, y - 4, x + 18, y - 4, HAND_Y - 20, width=4, under=P.mix(straw, LINE, 0.15))
    ctx.new_path()
    ctx.move_to(x - 26, y - 6)
    ctx.line_to(x + 26, y - 6)
    ctx.line_to(x + 20, y + 28)
    ctx.curve_to(x + 10, y + 32, x - 10, y + 32, x - 20, y + 28)
    ctx.close_path()
    D.fill_outlined(ctx, grad(y - 6, y + 30, P.lighter(straw, 0.3), straw))
    ctx.save()
    ctx.move_to(x - 26, y - 6)
    ctx.line_to(x + 26, y - 6)
    ctx.line_to(x + 20, y + 28)
    ctx.line_to(x - 20, y + 28)
    ctx.close_path()
    ctx.clip()
    ctx.new_path()
    for k in range(5):
        yy = y + k * 7
        ctx.move_to(x - 30, yy)
        ctx.line_to(x + 30, yy)
    for k in range(-4, 5):
        ctx.move_to(x + k * 7, y - 6)
        ctx.line_to(x + k * 6, y + 30)
    D.rgba(ctx, P.mix(straw, LINE, 0.35), 0.6)
    ctx.set_line_width(1.3)
    ctx.stroke()
    ctx.restore()
    D.rounded_rect(ctx, x - 28, y - 10, 56, 8, 4)
    D.fill_outlined(ctx, P.mix(straw, LINE, 0.1), outline=2.2)
    flower(ctx, x - 10, y - 8, 12, P.PINK, turn=8)
    flower(ctx, x + 6, y - 10, 9, P.LAVENDER, turn=30)
    leaf(ctx, x + 12, y - 6, 11, -20)
    if hand:
        _hand_over(ctx)


BAGS = (bag_purse, bag_heart, bag_bucket, bag_clutch, bag_round, bag_basket)


# ======================================================================================
# Leo: tops (torso with both sleeves, upper and lower, the hands at their ends)
# ======================================================================================

B_SX, B_SY = C.B_SHOULDER, C.B_SHOULDER_Y
B_HEM = C.B_WAIST_Y + 22


class Top:
    def __init__(self, light, base, deep, sleeve=None, kind="blazer", trim=P.WHITE, short=False):
        self.light, self.base, self.deep = light, base, deep
        self.sleeve = sleeve or base
        self.kind, self.trim, self.short = kind, trim, short


def _torso_path(ctx, neck=10, hem=B_HEM, flare=0):
    s, y = B_SX, B_SY
    ctx.new_path()
    ctx.move_to(-16, y - neck)
    ctx.curve_to(-30, y - 8, -s + 8, y - 8, -s, y + 6)
    ctx.curve_to(-s - 6, y + 30, -s + 2 - flare, hem - 40, -s + 4 - flare, hem)
    ctx.curve_to(-20, hem + 6, 20, hem + 6, s - 4 + flare, hem)
    ctx.curve_to(s - 2 + flare, hem - 40, s + 6, y + 30, s, y + 6)
    ctx.curve_to(s - 8, y - 8, 30, y - 8, 16, y - neck)
    ctx.close_path()


def top_torso(ctx, t):
    s, y = B_SX, B_SY
    if t.kind == "blazer":
        _torso_path(ctx)
        D.fill_outlined(ctx, grad(y - 10, B_HEM, t.light, t.deep))
        ctx.new_path()
        ctx.move_to(-16, y - 10)
        ctx.line_to(16, y - 10)
        ctx.line_to(7, y + 66)
        ctx.line_to(-7, y + 66)
        ctx.close_path()
        D.fill_outlined(ctx, P.WHITE, outline=2.4)
        # A tie.
        ctx.new_path()
        ctx.move_to(-5, y - 6)
        ctx.line_to(5, y - 6)
        ctx.line_to(3, y + 2)
        ctx.line_to(-3, y + 2)
        ctx.close_path()
        D.fill_outlined(ctx, t.trim, outline=2.0)
        ctx.new_path()
        ctx.move_to(-3, y + 2)
        ctx.line_to(3, y + 2)
        ctx.line_to(7, y + 46)
        ctx.line_to(0, y + 54)
        ctx.line_to(-7, y + 46)
        ctx.close_path()
        D.fill_outlined(ctx, grad(y, y + 54, P.lighter(t.trim, 0.2), t.trim), outline=2.0)
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(side * 16, y - 10)
            ctx.line_to(side * 30, y + 12)
            ctx.line_to(side * 20, y + 22)
            ctx.line_to(side * 7, y + 68)
            ctx.line_to(side * 3, y + 64)
            ctx.close_path()
            D.fill_outlined(ctx, P.lighter(t.base, 0.35), outline=2.4)
        for k in range(2):
            D.circle(ctx, 10, y + 80 + k * 18, 3.2)
            D.fill_outlined(ctx, P.lighter(t.base, 0.6), outline=1.6)
        seam(ctx, ((0, y + 68), (0, B_HEM + 4)), P.mix(t.deep, LINE, 0.4))
        heart_at(ctx, -34, y + 38, 10, P.PINK, outline=1.5)
    elif t.kind == "hoodie":
        _torso_path(ctx, hem=B_HEM + 2, flare=2)
        D.fill_outlined(ctx, grad(y - 10, B_HEM, t.light, t.deep))
        # The hood lies round the neck.
        ctx.new_path()
        ctx.move_to(-30, y - 4)
        ctx.curve_to(-30, y - 18, 30, y - 18, 30, y - 4)
        ctx.curve_to(24, y + 12, -24, y + 12, -30, y - 4)
        ctx.close_path()
        D.fill_outlined(ctx, grad(y - 18, y + 12, P.lighter(t.base, 0.2),
                                  P.mix(t.base, LINE, 0.12)))
        ctx.new_path()
        ctx.move_to(-18, y - 6)
        ctx.curve_to(-10, y + 4, 10, y + 4, 18, y - 6)
        D.rgba(ctx, P.mix(t.base, LINE, 0.35))
        ctx.set_line_width(2)
        ctx.stroke()
        for side in (-1, 1):           # drawstrings
            ctx.new_path()
            ctx.move_to(side * 8, y + 4)
            ctx.curve_to(side * 9, y + 18, side * 7, y + 30, side * 9, y + 40)
            D.rgba(ctx, LINE)
            ctx.set_line_width(4.6)
            ctx.stroke_preserve()
            D.rgba(ctx, t.trim)
            ctx.set_line_width(2)
            ctx.stroke()
            D.circle(ctx, side * 9, y + 42, 3)
            D.fill_outlined(ctx, t.trim, outline=1.4)
        # The pocket and a ribbed hem.
        ctx.new_path()
        ctx.move_to(-30, y + 108)
        ctx.line_to(-22, y + 78)
        ctx.line_to(22, y + 78)
        ctx.line_to(30, y + 108)
        ctx.close_path()
        D.fill_outlined(ctx, P.lighter(t.base, 0.12), outline=2.2)
        heart_at(ctx, 0, y + 60, 18, P.WHITE, outline=2)
        ctx.new_path()
        ctx.move_to(-s + 3, B_HEM - 8)
        ctx.curve_to(-20, B_HEM - 2, 20, B_HEM - 2, s - 3, B_HEM - 8)
        D.rgba(ctx, P.mix(t.base, LINE, 0.35))
        ctx.set_line_width(2)
        ctx.stroke()
    elif t.kind == "tee":
        _torso_path(ctx, neck=8)
        D.fill_outlined(ctx, P.WHITE)
        ctx.save()
        _torso_path(ctx, neck=8)
        ctx.clip()
        for k in range(8):
            yy = y + 6 + k * 19
            ctx.rectangle(-70, yy, 140, 9)
        D.rgba(ctx, t.base)
        ctx.fill()
        ctx.restore()
        _torso_path(ctx, neck=8)
        D.rgba(ctx, LINE)
        ctx.set_line_width(P.OUTLINE)
        ctx.stroke()
        ctx.new_path()
        ctx.move_to(-16, y - 8)
        ctx.curve_to(-10, y + 6, 10, y + 6, 16, y - 8)
        D.rgba(ctx, LINE)
        ctx.set_line_width(5.4)
        ctx.stroke_preserve()
        D.rgba(ctx, t.trim)
        ctx.set_line_width(2.6)
        ctx.stroke()
        star_at(ctx, 22, y + 40, 9, P.lighter(GOLD, 0.2), outline=1.8)
    elif t.kind == "sweater":
        _torso_path(ctx, neck=8, hem=B_HEM + 2)
        D.fill_outlined(ctx, grad(y - 10, B_HEM, t.light, t.deep))
        # A shirt collar peeping out, the knit's ribs and a big heart.
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(0, y + 2)
            ctx.line_to(side * 16, y - 10)
            ctx.line_to(side * 18, y + 6)
            ctx.close_path()
            D.fill_outlined(ctx, P.WHITE, outline=2.2)
        ctx.new_path()
        ctx.move_to(-18, y - 7)
        ctx.curve_to(-10, y + 10, 10, y + 10, 18, y - 7)
        D.rgba(ctx, LINE)
        ctx.set_line_width(6)
        ctx.stroke_preserve()
        D.rgba(ctx, P.lighter(t.base, 0.3))
        ctx.set_line_width(3)
        ctx.stroke()
        heart_at(ctx, 0, y + 56, 40, t.trim, outline=2.4)
        D.heart(ctx, 0, y + 56, 28)
        D.rgba(ctx, P.WHITE, 0.6)
        ctx.set_dash([0.1, 5])
        ctx.set_line_width(2.2)
        ctx.stroke()
        ctx.set_dash([])
        ctx.new_path()
        for k in range(9):
            x = -s + 8 + k * (2 * s - 16) / 8.0
            ctx.move_to(x, B_HEM - 14)
            ctx.line_to(x, B_HEM + 1)
        D.rgba(ctx, P.mix(t.base, LINE, 0.35), 0.8)
        ctx.set_line_width(1.6)
        ctx.stroke()
    elif t.kind == "vest":
        _torso_path(ctx)
        D.fill_outlined(ctx, P.WHITE)
        # A buttoned waistcoat over the shirt, and a bow tie.
        ctx.new_path()
        ctx.move_to(-12, y + 6)
        ctx.line_to(-s + 8, y + 10)
        ctx.curve_to(-s + 2, y + 40, -s + 4, B_HEM - 30, -s + 6, B_HEM)
        ctx.curve_to(-26, B_HEM + 8, -8, B_HEM + 12, 0, B_HEM + 16)
        ctx.curve_to(8, B_HEM + 12, 26, B_HEM + 8, s - 6, B_HEM)
        ctx.curve_to(s - 4, B_HEM - 30, s - 2, y + 40, s - 8, y + 10)
        ctx.line_to(12, y + 6)
        ctx.line_to(0, y + 46)
        ctx.close_path()
        D.fill_outlined(ctx, grad(y, B_HEM, t.light, t.deep))
        for k in range(3):
            D.circle(ctx, 0, y + 60 + k * 20, 3.2)
            D.fill_outlined(ctx, P.lighter(GOLD, 0.2), outline=1.6)
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(0, y - 2)
            ctx.line_to(side * 15, y - 10)
            ctx.curve_to(side * 18, y - 4, side * 18, y + 2, side * 15, y + 7)
            ctx.close_path()
            D.fill_outlined(ctx, t.trim, outline=2.2)
        D.circle(ctx, 0, y - 2, 4.5)
        D.fill_outlined(ctx, P.lighter(t.trim, 0.3), outline=2.0)
    elif t.kind == "varsity":
        _torso_path(ctx, hem=B_HEM + 2)
        D.fill_outlined(ctx, grad(y - 10, B_HEM, t.light, t.deep))
        # Ribbed collar, snap buttons, striped hem and a star patch.
        ctx.new_path()
        ctx.move_to(-18, y - 9)
        ctx.curve_to(-10, y + 10, 10, y + 10, 18, y - 9)
        D.rgba(ctx, LINE)
        ctx.set_line_width(8)
        ctx.stroke_preserve()
        D.rgba(ctx, t.trim)
        ctx.set_line_width(4.6)
        ctx.stroke()
        seam(ctx, ((0, y + 6), (0, B_HEM + 4)), P.mix(t.deep, LINE, 0.5), width=2)
        for k in range(4):
            D.circle(ctx, 5, y + 20 + k * 26, 2.8)
            D.fill_outlined(ctx, P.WHITE, outline=1.4)
        for k, c in enumerate((t.trim, t.sleeve, t.trim)):
            ctx.new_path()
            yy = B_HEM - 14 + k * 5
            ctx.move_to(-s + 4, yy)
            ctx.curve_to(-20, yy + 5, 20, yy + 5, s - 4, yy)
            D.rgba(ctx, c)
            ctx.set_line_width(4)
            ctx.stroke()
        star_at(ctx, -26, y + 44, 13, P.lighter(GOLD, 0.25), turn=-8, outline=2.2)


def top_upper(ctx, t, side, skin=True):
    sx = side * B_SX
    ex, ey = C.B_ELBOW[0 if side < 0 else 1]
    if t.short:
        if skin:
            limb(ctx, (sx, B_SY + 4), (ex, ey), 24, 20)
            D.fill_outlined(ctx, SKIN, outline=2.8)
        # A short sleeve over the top of the arm.
        mx, my = sx + (ex - sx) * 0.5, B_SY + 4 + (ey - B_SY - 4) * 0.5
        limb(ctx, (sx, B_SY + 2), (mx, my), 32, 31)
        D.fill_outlined(ctx, P.WHITE, outline=2.8)
        ctx.save()
        limb(ctx, (sx, B_SY + 2), (mx, my), 32, 31)
        ctx.clip()
        D.rgba(ctx, t.base)
        for k in range(3):
            ctx.rectangle(sx - 30, B_SY + 4 + k * 19, 60, 9)
        ctx.fill()
        ctx.restore()
        limb(ctx, (sx, B_SY + 2), (mx, my), 32, 31)
        D.rgba(ctx, LINE)
        ctx.set_line_width(2.8)
        ctx.stroke()
        return
    limb(ctx, (sx, B_SY + 4), (ex, ey), 29, 24)
    D.fill_outlined(ctx, grad(B_SY, ey, P.lighter(t.sleeve, 0.2), t.sleeve), outline=2.8)
    if t.kind == "vest":          # the rolled-up shirt sleeve, a band at the elbow
        D.rounded_rect(ctx, ex + side * 0.5 - 14.5, ey - 11, 29, 13, 5)
        D.fill_outlined(ctx, P.lighter(t.sleeve, 0.1), outline=2.4)
        seam(ctx, ((ex - 11, ey - 4.5), (ex + 11, ey - 4.5)), P.mix(P.LAVENDER, LINE, 0.2), 1.4)


def top_lower(ctx, t, side, skin=True):
    ex, ey = C.B_ELBOW[0 if side < 0 else 1]
    wx, wy = C.B_WRIST[0 if side < 0 else 1]
    if skin:
        C.hand(ctx, wx + side * 1, wy + 10, 12, turn=-side * 6)
    if t.short or t.kind == "vest":
        if skin:
            limb(ctx, (ex, ey), (wx, wy + 2), 21, 18)
            D.fill_outlined(ctx, SKIN, outline=2.8)
        return
    limb(ctx, (ex, ey), (wx, wy), 24, 22)
    D.fill_outlined(ctx, grad(ey, wy, t.sleeve, P.mix(t.sleeve, t.deep, 0.5)), outline=2.8)
    if t.kind == "blazer":
        ctx.new_path()
        ctx.move_to(wx - 10, wy - 1)
        ctx.line_to(wx + 10, wy - 1)
        D.rgba(ctx, P.WHITE)
        ctx.set_line_width(4)
        ctx.stroke()
        for k in range(2):
            D.circle(ctx, wx - side * 5, wy - 8 - k * 7, 1.8)
            D.rgba(ctx, P.lighter(t.base, 0.6))
            ctx.fill()
    else:
        # A ribbed cuff.
        limb(ctx, (wx, wy - 6), (wx, wy + 2), 25, 25)
        D.fill_outlined(ctx, t.trim if t.kind == "varsity" else P.mix(t.sleeve, t.deep, 0.4),
                        outline=2.4)
        ctx.new_path()
        for k in range(-2, 3):
            ctx.move_to(wx + k * 4.5, wy - 8)
            ctx.line_to(wx + k * 4.5, wy + 3)
        D.rgba(ctx, LINE, 0.45)
        ctx.set_line_width(1.3)
        ctx.stroke()


TOPS = (
    Top(P.lighter(P.MINT, 0.35), P.MINT, P.mix(P.MINT, P.SKY, 0.6), kind="blazer", trim=P.PINK),
    Top(P.lighter(P.PINK, 0.35), P.PINK, P.mix(P.PINK, P.LAVENDER, 0.5), kind="hoodie",
        trim=P.WHITE),
    Top(P.WHITE, P.SKY, P.SKY, kind="tee", trim=P.PINK, short=True),
    Top(P.lighter(P.PEACH, 0.3), P.PEACH, P.mix(P.PEACH, P.PINK, 0.35), kind="sweater",
        trim=P.PINK),
    Top(P.lighter(P.LAVENDER, 0.3), P.LAVENDER, P.mix(P.LAVENDER, P.PLUM, 0.2), kind="vest",
        sleeve=P.WHITE, trim=P.PINK),
    Top(P.mix(P.LAVENDER, P.PLUM, 0.35), P.mix(P.LAVENDER, P.PLUM, 0.4),
        P.mix(P.LAVENDER, P.PLUM, 0.55), kind="varsity", sleeve=P.CREAM, trim=P.MINT),
)


# ======================================================================================
# Leo: trousers (thigh and shin on each leg)
# ======================================================================================

class Trousers:
    def __init__(self, base, deep, kind="jeans", trim=P.WHITE, shorts=False):
        self.base, self.deep, self.kind, self.trim, self.shorts = base, deep, kind, trim, shorts


def _pattern(ctx, tr, x0, y0, x1, y1):
    if tr.kind == "check":
        ctx.new_path()
        for k in range(-6, 7):
            ctx.move_to(x0 - 20 + k * 12, y0)
            ctx.line_to(x0 - 20 + k * 12, y1)
        for k in range(int((y1 - y0) / 12) + 1):
            ctx.move_to(x0 - 40, y0 + k * 12)
            ctx.line_to(x1 + 40, y0 + k * 12)
        D.rgba(ctx, P.WHITE, 0.45)
        ctx.set_line_width(2.4)
        ctx.stroke()


def trouser_thigh(ctx, tr, side, skin=True):
    i = 0 if side < 0 else 1
    hx, hy = C.B_HIP[i]
    kx, ky = C.B_KNEE[i]
    if tr.shorts:
        if skin:
            limb(ctx, (hx, hy), (kx, ky + 6), 27, 23)
            D.fill_outlined(ctx, SKIN, outline=2.8)
        my = hy + (ky - hy) * 0.62
        limb(ctx, (hx, hy), (hx + (kx - hx) * 0.62 + side * 2, my), 33, 33)
        D.fill_outlined(ctx, grad(hy, my, P.lighter(tr.base, 0.15), tr.base), outline=2.8)
        ctx.new_path()
        ctx.move_to(hx + side * 4 - 15, my - 6)
        ctx.line_to(hx + side * 4 + 15, my - 6)
        D.rgba(ctx, P.mix(tr.base, LINE, 0.35))
        ctx.set_line_width(1.6)
        ctx.stroke()
        return
    wide = 4 if tr.kind in ("suit", "chinos") else 0
    limb(ctx, (hx, hy), (kx, ky + 6), 32 + wide, 28 + wide)
    D.fill_outlined(ctx, grad(hy, ky, P.lighter(tr.base, 0.12), tr.base), outline=2.8)
    ctx.save()
    limb(ctx, (hx, hy), (kx, ky + 6), 32 + wide, 28 + wide)
    ctx.clip()
    _pattern(ctx, tr, hx - 20, hy - 20, hx + 20, ky + 20)
    if tr.kind == "jeans":
        seam(ctx, ((hx - side * 10, hy + 6), (hx - side * 8, hy + 30)), P.mix(tr.base, LINE, 0.4))
        seam(ctx, ((hx + side * 12, hy), (hx + side * 11, ky + 10)), P.lighter(GOLD, 0.2), 1.4, 0.9)
    elif tr.kind in ("joggers", "suit"):
        stripe = tr.trim if tr.kind == "joggers" else P.mix(tr.base, LINE, 0.4)
        seam(ctx, ((hx + side * 13, hy - 4), (kx + side * 11, ky + 12)), stripe,
             3.4 if tr.kind == "joggers" else 1.6, 1.0)
    elif tr.kind == "chinos":
        seam(ctx, ((hx, hy + 10), (kx, ky + 12)), P.mix(tr.base, LINE, 0.35))
    ctx.restore()
    limb(ctx, (hx, hy), (kx, ky + 6), 32 + wide, 28 + wide)
    D.rgba(ctx, LINE)
    ctx.set_line_width(2.8)
    ctx.stroke()


def trouser_shin(ctx, tr, side, skin=True):
    i = 0 if side < 0 else 1
    kx, ky = C.B_KNEE[i]
    ax, ay = C.B_ANKLE[i]
    if tr.shorts:
        if skin:
            limb(ctx, (kx, ky - 4), (ax, ay + 4), 23, 19)
            D.fill_outlined(ctx, SKIN, outline=2.8)
            ctx.new_path()
            ctx.arc(kx, ky + 4, 4, math.radians(200), math.radians(340))
            D.rgba(ctx, P.mix(LINE, SKIN, 0.55))
            ctx.set_line_width(1.5)
            ctx.stroke()
        # White socks with a stripe.
        limb(ctx, (ax, ay - 16), (ax, ay + 4), 22, 21)
        D.fill_outlined(ctx, P.WHITE, outline=2.4)
        seam(ctx, ((ax - 9, ay - 12), (ax + 9, ay - 12)), tr.trim, 2.6, 1.0)
        return
    wide = 4 if tr.kind in ("suit", "chinos") else 0
    bottom = 0 if tr.kind != "joggers" else -2
    limb(ctx, (kx, ky - 4), (ax, ay + 4 + bottom), 28 + wide, 26 + wide)
    D.fill_outlined(ctx, grad(ky, ay, tr.base, tr.deep), outline=2.8)
    ctx.save()
    limb(ctx, (kx, ky - 4), (ax, ay + 4 + bottom), 28 + wide, 26 + wide)
    ctx.clip()
    _pattern(ctx, tr, kx - 20, ky - 20, kx + 20, ay + 20)
    if tr.kind == "jeans":
        seam(ctx, ((kx + side * 11, ky - 6), (ax + side * 11, ay)), P.lighter(GOLD, 0.2), 1.4, 0.9)
    elif tr.kind in ("joggers", "suit"):
        stripe = tr.trim if tr.kind == "joggers" else P.mix(tr.base, LINE, 0.4)
        seam(ctx, ((kx + side * 11, ky - 8), (ax + side * 11, ay)), stripe,
             3.4 if tr.kind == "joggers" else 1.6, 1.0)
    elif tr.kind == "chinos":
        seam(ctx, ((kx, ky - 6), (ax, ay)), P.mix(tr.base, LINE, 0.35))
    ctx.restore()
    limb(ctx, (kx, ky - 4), (ax, ay + 4 + bottom), 28 + wide, 26 + wide)
    D.rgba(ctx, LINE)
    ctx.set_line_width(2.8)
    ctx.stroke()
    if tr.kind == "jeans":       # turned-up cuffs
        D.rounded_rect(ctx, ax - 15, ay - 8, 30, 13, 4)
        D.fill_outlined(ctx, P.lighter(tr.base, 0.2), outline=2.4)
    elif tr.kind == "joggers":
        D.rounded_rect(ctx, ax - 12.5, ay - 7, 25, 10, 4)
        D.fill_outlined(ctx, P.mix(tr.base, LINE, 0.15), outline=2.4)


def trouser_waist(ctx, tr):
    """The seat and waistband, which the top hides on Leo: only the thumbnail shows them."""
    (lx, hy), (rx, _) = C.B_HIP
    ctx.new_path()
    ctx.move_to(lx - 16, hy - 12)
    ctx.line_to(rx + 16, hy - 12)
    ctx.curve_to(rx + 17, hy + 4, rx + 16, hy + 14, rx + 12, hy + 22)
    ctx.curve_to(rx, hy + 30, 6, hy + 34, 0, hy + 34)
    ctx.curve_to(-6, hy + 34, lx, hy + 30, lx - 12, hy + 22)
    ctx.curve_to(lx - 16, hy + 14, lx - 17, hy + 4, lx - 16, hy - 12)
    ctx.close_path()
    D.fill_outlined(ctx, grad(hy - 12, hy + 34, P.lighter(tr.base, 0.12), tr.base), outline=2.8)
    ctx.save()
    ctx.clip_preserve()
    _pattern(ctx, tr, lx - 20, hy - 20, rx + 20, hy + 40)
    ctx.restore()
    D.rounded_rect(ctx, lx - 17, hy - 14, rx - lx + 34, 10, 3)
    D.fill_outlined(ctx, P.mix(tr.base, LINE, 0.15), outline=2.4)
    D.circle(ctx, 0, hy - 9, 2.4)
    D.fill_outlined(ctx, P.lighter(GOLD, 0.2), outline=1.2)
    seam(ctx, ((0, hy - 4), (0, hy + 24)), P.mix(tr.base, LINE, 0.4))


TROUSERS = (
    Trousers(P.mix(P.SKY, P.LAVENDER, 0.35), P.mix(P.SKY, P.PLUM, 0.3), kind="jeans"),
    Trousers(P.mix(P.PEACH, P.WHITE, 0.1), P.mix(P.PEACH, P.PLUM, 0.18), kind="chinos"),
    Trousers(P.MINT, P.mix(P.MINT, P.SKY, 0.4), kind="shorts", trim=P.PINK, shorts=True),
    Trousers(P.lighter(P.LAVENDER, 0.15), P.LAVENDER, kind="joggers", trim=P.WHITE),
    Trousers(P.mix(P.LAVENDER, P.PLUM, 0.5), P.mix(P.LAVENDER, P.PLUM, 0.65), kind="suit"),
    Trousers(P.PINK, P.mix(P.PINK, P.LAVENDER, 0.5), kind="check"),
)


# ======================================================================================
# Leo: shoes (one on each foot)
# ======================================================================================

class Shoes:
    def __init__(self, upper, sole, kind="sneaker", accent=P.PINK):
        self.upper, self.sole, self.kind, self.accent = upper, sole, kind, accent


def shoe(ctx, sh, side):
    """A shoe whose toe points outwards, like Leo's own; what shows under the trouser hem is the
    toe, so that is where the details go."""
    ax, ay = C.B_ANKLE[0 if side < 0 else 1]
    toe = ax + side * 26
    if sh.kind == "boot":
        limb(ctx, (ax, ay - 40), (ax, ay + 6), 30, 30)
        D.fill_outlined(ctx, grad(ay - 40, ay, P.lighter(sh.upper, 0.25), sh.upper), outline=2.6)
    high = sh.kind in ("hightop", "boot")
    top = ay - (12 if high else 0)

    def body():
        ctx.new_path()
        ctx.move_to(ax - side * 15, top)
        ctx.curve_to(ax - side * 19, ay + 12, ax - side * 17, ay + 30, ax - side * 9, ay + 30)
        ctx.line_to(toe, ay + 30)
        ctx.curve_to(toe + side * 13, ay + 30, toe + side * 13, ay + 12, toe - side * 2, ay + 9)
        ctx.curve_to(toe - side * 10, ay + 5, ax + side * 11, ay + 3, ax + side * 13, top)
        ctx.close_path()

    body()
    D.fill_outlined(ctx, grad(top, ay + 30, P.lighter(sh.upper, 0.3), sh.upper), outline=2.6)
    if sh.kind in ("sneaker", "hightop"):
        # A toe cap and a stripe along the side.
        ctx.save()
        body()
        ctx.clip()
        D.ellipse(ctx, toe + side * 6, ay + 22, 13, 11)
        D.rgba(ctx, P.lighter(sh.upper, 0.5) if sh.upper != P.WHITE else P.lighter(sh.accent, 0.6))
        ctx.fill_preserve()
        D.rgba(ctx, LINE)
        ctx.set_line_width(1.8)
        ctx.stroke()
        ctx.restore()
        ctx.new_path()
        ctx.move_to(ax + side * 2, ay + 19)
        ctx.curve_to(ax + side * 10, ay + 22, toe - side * 6, ay + 12, toe + side * 2, ay + 13)
        D.rgba(ctx, LINE)
        ctx.set_line_width(6)
        ctx.stroke_preserve()
        D.rgba(ctx, sh.accent)
        ctx.set_line_width(3)
        ctx.stroke()
        for k in range(2):
            x = ax + side * (13 + k * 5)
            ctx.new_path()
            ctx.move_to(x, ay + 5 + k * 2)
            ctx.line_to(x + side * 3, ay + 9 + k * 2)
            D.rgba(ctx, sh.accent)
            ctx.set_line_width(2.4)
            ctx.stroke()
        if high:
            D.circle(ctx, ax - side * 9, ay - 2, 5)
            D.fill_outlined(ctx, P.WHITE, outline=1.6)
            star_at(ctx, ax - side * 9, ay - 2, 3.6, sh.accent, outline=0.8)
    elif sh.kind == "loafer":
        ctx.new_path()
        ctx.move_to(ax + side * 6, ay + 6)
        ctx.curve_to(ax + side * 12, ay + 6, toe - side * 2, ay + 9, toe + side * 4, ay + 14)
        D.rgba(ctx, LINE)
        ctx.set_line_width(2.2)
        ctx.stroke()
        D.rounded_rect(ctx, ax + side * 16 - 6, ay + 8, 12, 5, 2)
        D.fill_outlined(ctx, sh.accent, outline=1.4)
    elif sh.kind == "dress":
        D.ellipse(ctx, toe, ay + 17, 7, 3.2)
        D.rgba(ctx, P.WHITE, 0.7)
        ctx.fill()
        ctx.new_path()
        ctx.move_to(ax + side * 8, ay + 7)
        ctx.line_to(ax + side * 16, ay + 10)
        D.rgba(ctx, sh.accent)
        ctx.set_line_width(2.2)
        ctx.stroke()
    elif sh.kind == "boot":
        ctx.new_path()
        ctx.move_to(ax - 14, ay - 34)
        ctx.line_to(ax + 14, ay - 34)
        D.rgba(ctx, sh.accent)
        ctx.set_line_width(3)
        ctx.stroke()
        heart_at(ctx, ax + side * 2, ay - 20, 10, sh.accent, outline=1.4)
        heart_at(ctx, toe - side * 2, ay + 17, 9, sh.accent, outline=1.4)
    # The sole.
    ctx.new_path()
    ctx.move_to(ax - side * 18, ay + 24)
    ctx.line_to(toe + side * 10, ay + 24)
    ctx.curve_to(toe + side * 13, ay + 26, toe + side * 11, ay + 31, toe + side * 5, ay + 32)
    ctx.line_to(ax - side * 11, ay + 32)
    ctx.curve_to(ax - side * 17, ay + 32, ax - side * 20, ay + 28, ax - side * 18, ay + 24)
    ctx.close_path()
    D.fill_outlined(ctx, sh.sole, outline=2.4)


SHOES = (
    Shoes(P.WHITE, P.lighter(P.PINK, 0.4), kind="sneaker", accent=P.PINK),
    Shoes(P.mix(P.PEACH, P.PLUM, 0.45), P.mix(P.PEACH, P.PLUM, 0.7), kind="loafer", accent=GOLD),
    Shoes(P.LAVENDER, P.mix(P.LAVENDER, P.PLUM, 0.5), kind="boot", accent=P.PINK),
    Shoes(P.SKY, P.WHITE, kind="sneaker", accent=P.MINT),
    Shoes(P.MINT, P.WHITE, kind="hightop", accent=P.PINK),
    Shoes(P.mix(P.PLUM, P.LAVENDER, 0.25), P.PLUM, kind="dress", accent=P.lighter(P.PINK, 0.3)),
)


# ======================================================================================
# The pictures
# ======================================================================================

def _bind(fn, *args, **kw):
    return lambda ctx: fn(ctx, *args, **kw)


def parts(c, i):
    """[(part name, picture name, draw)] of item i of category c; the first is the one that
    flies."""
    f = "dressUp/item_%d/" % c
    if c == 0:
        return [("crown", f + "%d.png" % i, CROWNS[i])]
    if c == 1:
        d = DRESSES[i]
        return [("dress1", f + "%d/0.png" % i, _bind(bodice, d)),
                ("dress2", f + "%d/1.png" % i, _bind(skirt, d)),
                ("leftHand1", f + "%d/left/0.png" % i, _bind(left_sleeve, d)),
                ("leftuppercloth", f + "%d/left/1.png" % i, _bind(left_shoulder, d)),
                ("RightHand1", f + "%d/right/0.png" % i, _bind(right_sleeve, d))]
    if c == 2:
        return [("HandBag", f + "%d.png" % i, BAGS[i])]
    if c == 3:
        t = TOPS[i]
        return [("BodyPart3", f + "%d/0.png" % i, _bind(top_torso, t)),
                ("leftArm1", f + "%d/left/0.png" % i, _bind(top_upper, t, -1)),
                ("leftArm2", f + "%d/left/1.png" % i, _bind(top_lower, t, -1)),
                ("RightArm1", f + "%d/right/0.png" % i, _bind(top_upper, t, 1)),
                ("RightArm2", f + "%d/right/1.png" % i, _bind(top_lower, t, 1))]
    if c == 4:
        tr = TROUSERS[i]
        return [("Leftleg1", f + "%d/left/0.png" % i, _bind(trouser_thigh, tr, -1)),
                ("Leftleg2", f + "%d/left/1.png" % i, _bind(trouser_shin, tr, -1)),
                ("Rightleg1", f + "%d/right/0.png" % i, _bind(trouser_thigh, tr, 1)),
                ("Rightleg2", f + "%d/right/1.png" % i, _bind(trouser_shin, tr, 1))]
    sh = SHOES[i]
    return [("Leftleg3", f + "%d/0.png" % i, _bind(shoe, sh, -1)),
            ("Rightleg3", f + "%d/1.png" % i, _bind(shoe, sh, 1))]


def whole(c, i):
    """The item alone, as it hangs in the wardrobe (no skin): for the thumbnail."""
    if c == 0:
        return CROWNS[i]
    if c == 1:
        d = DRESSES[i]

        def draw(ctx):
            skirt(ctx, d)
            bodice(ctx, d)
            for side in (-1, 1):
                sleeve(ctx, d, side)
                shoulder(ctx, d, side)
        return draw
    if c == 2:
        return _bind(BAGS[i], hand=False)
    if c == 3:
        t = TOPS[i]

        def draw(ctx):
            top_torso(ctx, t)
            for side in (-1, 1):
                top_lower(ctx, t, side, skin=False)
                top_upper(ctx, t, side, skin=False)
        return draw
    if c == 4:
        tr = TROUSERS[i]

        def draw(ctx):
            for side in (-1, 1):
                if not tr.shorts:
                    trouser_shin(ctx, tr, side, skin=False)
                trouser_thigh(ctx, tr, side, skin=False)
            trouser_waist(ctx, tr)
        return draw
    sh = SHOES[i]

    def draw(ctx):
        ctx.save()
        ctx.translate(-14, 0)       # the pair a little closer together than on the feet
        shoe(ctx, sh, -1)
        ctx.translate(28, 0)
        shoe(ctx, sh, 1)
        ctx.restore()
    return draw


def _ink(draw):
    surface = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    draw(ctx)
    return surface, surface.ink_extents()


def thumbnail(draw):
    """The drawing fitted into THUMB, with a plum rim round its outline so it reads small."""
    w, h = THUMB
    rim = 1.8
    surface, (x, y, iw, ih) = _ink(draw)
    s = min((w - 2 * rim - 6) / iw, (h - 2 * rim - 6) / ih)
    pic = D.Picture(w, h)
    ctx = pic.ctx
    ctx.translate(w / 2, h / 2)
    ctx.scale(s, s)
    ctx.translate(-(x + iw / 2), -(y + ih / 2))
    pattern = cairo.SurfacePattern(surface)
    for k in range(12):
        a = 2 * math.pi * k / 12
        ctx.save()
        ctx.translate(rim * math.cos(a) / s, rim * math.sin(a) / s)
        D.rgba(ctx, LINE)
        ctx.mask(pattern)
        ctx.restore()
    ctx.set_source(pattern)
    ctx.paint()
    return pic


def fits(rig, part, draw):
    """Whether a drawing lies inside the frame of the part it goes on (nothing cut off)."""
    _, (x, y, w, h) = _ink(draw)
    if w <= 0 or h <= 0:
        return True       # an empty picture: a sleeveless dress has no puff
    z = rig.zoom
    fx, fy, fw, fh = rig.frame(part)
    return (x * z >= fx - 0.5 and y * z >= fy - 0.5 and (x + w) * z <= fx + fw + 0.5 and
            (y + h) * z <= fy + fh + 0.5)


def write(tree, girl, boy):
    """Every item picture and thumbnail. `girl` and `boy` are the dress-up rigs whose part
    frames the pictures take."""
    for c in range(6):
        rig = girl if c < 3 else boy
        for i in range(ITEMS):
            for part, name, draw in parts(c, i):
                assert fits(rig, part, draw), "%s does not fit the frame of %s" % (name, part)
                tree.picture("scenes/" + name, rig.part_picture(part, draw))
            # The grid hit-tests the thumbnails by their boxes, so they keep their margins.
            tree.picture("scenes/dressUp/item_%d/small/%d.png" % (c, i), thumbnail(whole(c, i)),
                         whole=True)
