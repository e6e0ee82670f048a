"""What the nail salon offers: twelve nail styles, twelve polish colours, twelve stickers, twelve
rings and twelve bracelets, each with its thumbnail for the grid ("Small/").

The nails are made, not drawn one by one: each finger has one nail shape (NAILS, in the hand's
geometry), each style is one pattern drawn over a colour, so the 12 x 5 x 12 nail pictures come
from five shapes, twelve patterns and twelve colours. Every picture of one finger shares that
finger's frame, so any of them covers the bare nail exactly."""
import math
import random

from lib import draw as D
from lib import palette as P

LINE = P.PLUM
ITEMS = 12

# The polish colours, light enough to read the plum outline against, each still its own.
COLOURS = (
    P.hex_rgb("#ff6f9a"),   # 1 rose
    P.hex_rgb("#e8485c"),   # 2 cherry red
    P.hex_rgb("#ff9a76"),   # 3 coral
    P.hex_rgb("#ffc04d"),   # 4 sunflower
    P.hex_rgb("#fff08a"),   # 5 lemon
    P.hex_rgb("#7fdcae"),   # 6 mint
    P.hex_rgb("#45c4c0"),   # 7 teal
    P.hex_rgb("#8cc8ff"),   # 8 sky
    P.hex_rgb("#5f7ee8"),   # 9 cobalt
    P.hex_rgb("#c9a7ff"),   # 10 lavender
    P.hex_rgb("#a05fd6"),   # 11 violet
    P.hex_rgb("#f3f0f5"),   # 12 pearl white
)
# The colour a style shows on its card and thumbnail.
SHOWCASE = P.hex_rgb("#ff8fb1")
# A bare nail, from its free edge to its base.
BARE_TIP, BARE = P.hex_rgb("#fff1ee"), P.hex_rgb("#ffd2cf")


# ----- the nail shape -----

def nail_path(ctx, w, h):
    """A nail w x h points, centred on (0, 0), free edge up: a rounded tip and a softly curved
    cuticle."""
    hw, hh = w / 2.0, h / 2.0
    ctx.new_path()
    ctx.move_to(-hw, hh * 0.55)
    ctx.line_to(-hw, -hh * 0.25)
    ctx.curve_to(-hw, -hh * 0.95, -hw * 0.55, -hh, 0, -hh)
    ctx.curve_to(hw * 0.55, -hh, hw, -hh * 0.95, hw, -hh * 0.25)
    ctx.line_to(hw, hh * 0.55)
    ctx.curve_to(hw * 0.7, hh * 1.02, -hw * 0.7, hh * 1.02, -hw, hh * 0.55)
    ctx.close_path()


def nail_frame(size):
    """The picture frame of a nail of `size`: a little air for the outline."""
    w, h = size
    return (int(math.ceil(w + 6)) // 2 * 2, int(math.ceil(h + 6)) // 2 * 2)


# ----- the twelve styles -----

def _contrast(colour):
    """White on dark colours, plum-tinted white on light ones."""
    light = 0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2]
    return P.WHITE if light < 0.82 else P.mix(P.WHITE, LINE, 0.35)


def _dots(ctx, w, h, c, r, step):
    for row, y in enumerate(range(int(-h / 2), int(h / 2) + 1, step)):
        shift = step / 2 if row % 2 else 0
        x = -w / 2 + shift
        while x <= w / 2:
            D.circle(ctx, x, y, r)
            x += step
    D.rgba(ctx, c, 0.95)
    ctx.fill()


def _style_plain(ctx, w, h, colour):
    pass


def _style_french(ctx, w, h, colour):
    ctx.new_path()
    ctx.move_to(-w, -h * 0.18)
    ctx.curve_to(-w * 0.3, -h * 0.32, w * 0.3, -h * 0.32, w, -h * 0.18)
    ctx.line_to(w, -h)
    ctx.line_to(-w, -h)
    ctx.close_path()
    D.rgba(ctx, _contrast(colour), 0.95)
    ctx.fill()


def _style_dots(ctx, w, h, colour):
    _dots(ctx, w, h, _contrast(colour), max(2.2, w * 0.08), int(max(8, w * 0.3)))


def _style_stripes(ctx, w, h, colour):
    ctx.save()
    ctx.rotate(math.radians(-35))
    step = max(7.0, w * 0.26)
    k = -3 * h
    while k < 3 * h:
        ctx.rectangle(k, -2 * h, step * 0.42, 4 * h)
        k += step
    D.rgba(ctx, _contrast(colour), 0.85)
    ctx.fill()
    ctx.restore()


def _style_hearts(ctx, w, h, colour):
    for x, y, s in ((-w * 0.18, -h * 0.2, w * 0.36), (w * 0.2, h * 0.12, w * 0.3),
                    (-w * 0.12, h * 0.3, w * 0.22)):
        D.heart(ctx, x, y, s)
        D.rgba(ctx, _contrast(colour), 0.95)
        ctx.fill()


def _style_stars(ctx, w, h, colour):
    for x, y, s in ((0, -h * 0.18, w * 0.24), (-w * 0.22, h * 0.2, w * 0.14),
                    (w * 0.22, h * 0.22, w * 0.12)):
        D.star(ctx, x, y, s, s * 0.45, roundness=0.2)
        D.rgba(ctx, P.MOON)
        ctx.fill_preserve()
        D.rgba(ctx, LINE, 0.6)
        ctx.set_line_width(1)
        ctx.stroke()


def _style_glitter(ctx, w, h, colour):
    rng = random.Random(7)
    for _ in range(int(w * h / 14)):
        x, y = rng.uniform(-w / 2, w / 2), rng.uniform(-h / 2, h / 2)
        D.circle(ctx, x, y, rng.uniform(0.6, 1.6))
        D.rgba(ctx, rng.choice((P.WHITE, P.MOON, P.lighter(colour, 0.6))), rng.uniform(0.6, 1))
        ctx.fill()
    D.sparkle(ctx, w * 0.12, -h * 0.22, w * 0.2)
    D.rgba(ctx, P.WHITE)
    ctx.fill()


def _style_ombre(ctx, w, h, colour):
    ctx.rectangle(-w, -h, 2 * w, 2 * h)
    ctx.set_source(D.linear(0, -h / 2, 0, h / 2, [(0, P.WHITE, 0.9), (0.65, P.WHITE, 0.0)]))
    ctx.fill()


def _style_flower(ctx, w, h, colour):
    cx, cy, r = 0, -h * 0.04, w * 0.17
    for k in range(5):
        a = math.radians(k * 72 - 90)
        D.circle(ctx, cx + math.cos(a) * r * 1.1, cy + math.sin(a) * r * 1.1, r)
    D.rgba(ctx, _contrast(colour), 0.95)
    ctx.fill()
    D.circle(ctx, cx, cy, r * 0.75)
    D.rgba(ctx, P.MOON)
    ctx.fill()


def _style_half_moon(ctx, w, h, colour):
    ctx.new_path()
    ctx.arc(0, h * 0.5, w * 0.34, math.pi, 2 * math.pi)
    ctx.close_path()
    D.rgba(ctx, _contrast(colour), 0.95)
    ctx.fill()
    D.circle(ctx, 0, h * 0.5 - w * 0.34 - 3, 1.8)
    D.rgba(ctx, P.MOON)
    ctx.fill()


def _style_zigzag(ctx, w, h, colour):
    for y0 in (-h * 0.22, h * 0.12):
        ctx.new_path()
        step = w / 4.0
        ctx.move_to(-w, y0)
        x, up = -w, True
        while x < w:
            x += step
            ctx.line_to(x, y0 - step * 0.8 if up else y0)
            up = not up
        D.rgba(ctx, _contrast(colour), 0.92)
        ctx.set_line_width(max(2.0, w * 0.08))
        ctx.stroke()


def _style_gem(ctx, w, h, colour):
    for x, y, r in ((0, h * 0.2, w * 0.14), (-w * 0.2, h * 0.28, w * 0.07), (w * 0.2, h * 0.28, w * 0.07)):
        ctx.new_path()
        ctx.move_to(x, y - r)
        ctx.line_to(x + r, y)
        ctx.line_to(x, y + r)
        ctx.line_to(x - r, y)
        ctx.close_path()
        ctx.set_source(D.linear(x - r, y - r, x + r, y + r, [(0, P.WHITE), (1, P.SKY)]))
        ctx.fill_preserve()
        D.rgba(ctx, LINE, 0.7)
        ctx.set_line_width(1)
        ctx.stroke()


STYLES = (_style_plain, _style_french, _style_dots, _style_stripes, _style_hearts, _style_stars,
          _style_glitter, _style_ombre, _style_flower, _style_half_moon, _style_zigzag, _style_gem)


def draw_nail(ctx, w, h, style, colour, outline=2.0, tip=None):
    """Nail of style `style` (0-11) in `colour` centred on (0, 0): polish, pattern, gloss, rim.
    The polish is lighter towards the free edge, or `tip` there (a bare nail's)."""
    nail_path(ctx, w, h)
    tip = P.lighter(colour, 0.18) if tip is None else tip
    ctx.set_source(D.linear(0, -h / 2, 0, h / 2, [(0, tip), (1, colour)]))
    ctx.fill()
    ctx.save()
    nail_path(ctx, w, h)
    ctx.clip()
    STYLES[style](ctx, w, h, colour)
    # The gloss every polish has.
    D.ellipse(ctx, -w * 0.2, -h * 0.12, w * 0.11, h * 0.26)
    D.rgba(ctx, P.WHITE, 0.5)
    ctx.fill()
    ctx.restore()
    nail_path(ctx, w, h)
    D.rgba(ctx, LINE)
    ctx.set_line_width(outline)
    ctx.stroke()


def nail_picture(size, style, colour):
    fw, fh = nail_frame(size)
    pic = D.Picture(fw, fh)
    pic.ctx.translate(fw / 2.0, fh / 2.0)
    draw_nail(pic.ctx, size[0], size[1], style, colour)
    return pic


# ----- cards and thumbnails -----

THUMB = 100          # a thumbnail's square in the grid
# Thumbnails are never shown larger than their size in points: 1.5 pixels a point stays sharp in
# the 1440 x 960 window and keeps the 60 of them, all decoded when the scene is built, light.
THUMB_DENSITY = 1.5
CARD = (116, 136)    # the style card above the hand


def _well(ctx, w, h, base):
    D.rounded_rect(ctx, 4, 4, w - 8, h - 8, 22)
    D.fill_outlined(ctx, D.linear(0, 0, 0, h, [(0, P.WHITE), (1, P.lighter(base, 0.55))]), outline=2.6)


def style_card(style):
    w, h = CARD
    pic = D.Picture(w, h)
    ctx = pic.ctx
    _well(ctx, w, h, P.PINK)
    ctx.save()
    ctx.translate(w / 2, h / 2 + 2)
    draw_nail(ctx, 58, 84, style, SHOWCASE, outline=2.6)
    ctx.restore()
    return pic


def style_thumbnail(style):
    pic = D.Picture(THUMB, THUMB, THUMB_DENSITY)
    ctx = pic.ctx
    ctx.translate(THUMB / 2, THUMB / 2)
    draw_nail(ctx, 52, 74, style, SHOWCASE, outline=2.6)
    return pic


def bottle_thumbnail(colour):
    pic = D.Picture(THUMB, THUMB, THUMB_DENSITY)
    draw_bottle(pic.ctx, colour)
    return pic


def draw_bottle(ctx, colour):
    """A polish bottle in a THUMB-point square: a round glass with its colour and a tall cap."""
    D.rounded_rect(ctx, 38, 8, 24, 36, 6)
    D.fill_outlined(ctx, D.linear(38, 0, 62, 0, [(0, P.mix(LINE, P.WHITE, 0.35)), (0.4, P.mix(LINE, P.WHITE, 0.6)),
                                                  (1, P.mix(LINE, P.WHITE, 0.3))]), outline=2.4)
    D.rounded_rect(ctx, 34, 40, 32, 10, 4)
    D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.4), outline=2.4)
    D.rounded_rect(ctx, 20, 48, 60, 46, 20)
    ctx.set_source(D.linear(0, 48, 0, 94, [(0, P.lighter(colour, 0.25)), (1, colour)]))
    ctx.fill_preserve()
    D.rgba(ctx, LINE)
    ctx.set_line_width(2.6)
    ctx.stroke()
    D.ellipse(ctx, 34, 64, 5, 10)
    D.rgba(ctx, P.WHITE, 0.6)
    ctx.fill()
    D.heart(ctx, 56, 74, 12)
    D.rgba(ctx, P.WHITE, 0.7)
    ctx.fill()


# ----- stickers -----

def _sticker_shape(ctx, k, r):
    """Sticker k's silhouette, radius about r, centred on (0, 0); returns its colour."""
    if k == 0:
        D.star(ctx, 0, 0, r, r * 0.48, roundness=0.25)
        return P.MOON
    if k == 1:
        D.heart(ctx, 0, r * 0.05, r * 1.9)
        return P.PINK
    if k == 2:
        for a in range(5):
            t = math.radians(a * 72 - 90)
            D.circle(ctx, math.cos(t) * r * 0.55, math.sin(t) * r * 0.55, r * 0.48)
        return P.LAVENDER
    if k == 3:   # butterfly
        for sx in (-1, 1):
            D.ellipse(ctx, sx * r * 0.5, -r * 0.3, r * 0.5, r * 0.55)
            D.ellipse(ctx, sx * r * 0.42, r * 0.45, r * 0.38, r * 0.4)
        return P.SKY
    if k == 4:
        ctx.new_path()
        ctx.arc(0, 0, r, math.radians(40), math.radians(320))
        ctx.arc_negative(r * 0.45, -r * 0.1, r * 0.78, math.radians(300), math.radians(60))
        ctx.close_path()
        return P.MOON
    if k == 5:   # bow
        ctx.new_path()
        ctx.move_to(0, 0)
        ctx.curve_to(-r * 0.4, -r * 0.9, -r * 1.1, -r * 0.6, -r, 0)
        ctx.curve_to(-r * 1.1, r * 0.6, -r * 0.4, r * 0.9, 0, 0)
        ctx.curve_to(r * 0.4, -r * 0.9, r * 1.1, -r * 0.6, r, 0)
        ctx.curve_to(r * 1.1, r * 0.6, r * 0.4, r * 0.9, 0, 0)
        ctx.close_path()
        return P.BLUSH
    if k == 6:   # cherries
        D.circle(ctx, -r * 0.42, r * 0.35, r * 0.45)
        D.circle(ctx, r * 0.42, r * 0.45, r * 0.45)
        return P.hex_rgb("#e8485c")
    if k == 7:   # diamond
        ctx.new_path()
        ctx.move_to(-r, -r * 0.3)
        ctx.line_to(-r * 0.5, -r * 0.8)
        ctx.line_to(r * 0.5, -r * 0.8)
        ctx.line_to(r, -r * 0.3)
        ctx.line_to(0, r)
        ctx.close_path()
        return P.SKY
    if k == 8:   # sun
        D.star(ctx, 0, 0, r, r * 0.7, points=10, roundness=0.4)
        return P.hex_rgb("#ffc04d")
    if k == 9:   # crown
        ctx.new_path()
        ctx.move_to(-r, r * 0.6)
        ctx.line_to(-r, -r * 0.5)
        ctx.line_to(-r * 0.5, 0)
        ctx.line_to(0, -r * 0.8)
        ctx.line_to(r * 0.5, 0)
        ctx.line_to(r, -r * 0.5)
        ctx.line_to(r, r * 0.6)
        ctx.close_path()
        return P.MOON
    if k == 10:  # clover
        for dx, dy in ((0, -0.45), (0.45, 0), (0, 0.45), (-0.45, 0)):
            D.circle(ctx, dx * r, dy * r, r * 0.46)
        return P.MINT
    # rainbow
    ctx.new_path()
    ctx.arc(0, r * 0.4, r, math.pi, 2 * math.pi)
    ctx.arc_negative(0, r * 0.4, r * 0.4, 2 * math.pi, math.pi)
    ctx.close_path()
    return P.PINK


def _sticker(ctx, k, r, outline):
    colour = _sticker_shape(ctx, k, r)
    D.fill_outlined(ctx, D.linear(0, -r, 0, r, [(0, P.lighter(colour, 0.35)), (1, colour)]), outline=outline)
    if k == 10:
        return
    D.sparkle(ctx, -r * 0.3, -r * 0.3, r * 0.28)
    D.rgba(ctx, P.WHITE, 0.85)
    ctx.fill()


STICKER = 30   # on the nail


def sticker_picture(k):
    pic = D.Picture(STICKER, STICKER)
    pic.ctx.translate(STICKER / 2, STICKER / 2)
    _sticker(pic.ctx, k, STICKER * 0.4, 1.4)
    return pic


def sticker_thumbnail(k):
    pic = D.Picture(THUMB, THUMB, THUMB_DENSITY)
    pic.ctx.translate(THUMB / 2, THUMB / 2)
    _sticker(pic.ctx, k, THUMB * 0.36, 2.8)
    return pic


# ----- rings -----

METALS = (P.hex_rgb("#ffd36b"), P.hex_rgb("#e6e9f2"), P.hex_rgb("#f6b8a8"))
GEMS = (P.PINK, P.SKY, P.MINT, P.LAVENDER, P.hex_rgb("#e8485c"), P.WHITE,
        P.hex_rgb("#45c4c0"), P.hex_rgb("#ffc04d"), P.hex_rgb("#a05fd6"), P.BLUSH,
        P.hex_rgb("#8cc8ff"), P.hex_rgb("#7fdcae"))
RING = (68, 36)    # on a finger, across it: no wider than the gap to the next finger's ring


def _ring(ctx, k, w, h, outline):
    """Ring k across a finger w wide, centred: the band, and its stone on top."""
    metal = METALS[k % 3]
    band = h * 0.36
    D.rounded_rect(ctx, -w / 2, -band / 2 + h * 0.12, w, band, band / 2)
    D.fill_outlined(ctx, D.linear(0, -band / 2, 0, band / 2 + h * 0.12,
                                  [(0, P.lighter(metal, 0.5)), (1, P.mix(metal, LINE, 0.15))]), outline=outline)
    gem, r = GEMS[k], h * 0.36
    shape = k % 4
    ctx.new_path()
    if shape == 0:
        D.circle(ctx, 0, -h * 0.08, r)
    elif shape == 1:
        D.heart(ctx, 0, -h * 0.06, r * 2.1)
    elif shape == 2:
        ctx.move_to(0, -h * 0.08 - r)
        ctx.line_to(r, -h * 0.08)
        ctx.line_to(0, -h * 0.08 + r)
        ctx.line_to(-r, -h * 0.08)
        ctx.close_path()
    else:
        D.star(ctx, 0, -h * 0.08, r * 1.15, r * 0.55, roundness=0.25)
    D.fill_outlined(ctx, D.radial(-r * 0.3, -h * 0.08 - r * 0.3, 0, r * 1.4,
                                  [(0, P.WHITE), (0.5, P.lighter(gem, 0.3)), (1, gem)]), outline=outline)
    D.circle(ctx, -r * 0.3, -h * 0.08 - r * 0.35, r * 0.22)
    D.rgba(ctx, P.WHITE, 0.9)
    ctx.fill()


def ring_picture(k):
    w, h = RING
    pic = D.Picture(w + 4, h + 4)
    pic.ctx.translate((w + 4) / 2, (h + 4) / 2)
    _ring(pic.ctx, k, w - 8, h, 2.0)
    return pic


def ring_thumbnail(k):
    pic = D.Picture(THUMB, THUMB, THUMB_DENSITY)
    pic.ctx.translate(THUMB / 2, THUMB / 2 + 4)
    _ring(pic.ctx, k, 80, 56, 2.6)
    return pic


# ----- bracelets -----

BRACELET = (236, 66)   # around the wrist


def _bracelet(ctx, k, w, h, outline):
    """Bracelet k across a wrist w wide: a chain of beads or a bangle with charms."""
    rng = random.Random(100 + k)
    colours = (COLOURS[k], P.lighter(COLOURS[(k + 4) % 12], 0.1), P.WHITE)
    if k % 2 == 0:     # beads along a gentle curve
        n = 9
        for i in range(n):
            t = i / (n - 1.0)
            x = -w / 2 + 12 + t * (w - 24)
            y = math.sin(t * math.pi) * h * 0.18
            r = h * (0.22 if i % 2 else 0.27)
            D.circle(ctx, x, y, r)
            c = colours[i % 3]
            D.fill_outlined(ctx, D.radial(x - r * 0.3, y - r * 0.3, 0, r * 1.3,
                                          [(0, P.WHITE), (0.4, P.lighter(c, 0.2)), (1, c)]), outline=outline)
    else:              # a bangle with three charms
        ctx.new_path()
        ctx.move_to(-w / 2 + 6, -h * 0.06)
        ctx.curve_to(-w / 4, h * 0.3, w / 4, h * 0.3, w / 2 - 6, -h * 0.06)
        metal = METALS[k % 3]
        D.rgba(ctx, LINE)
        ctx.set_line_width(h * 0.2 + outline * 2)
        ctx.stroke_preserve()
        D.rgba(ctx, metal)
        ctx.set_line_width(h * 0.2)
        ctx.stroke()
        for i, t in enumerate((0.3, 0.5, 0.7)):
            x = -w / 2 + t * w
            y = h * 0.3 + rng.uniform(-2, 2)
            if i == 1:
                D.heart(ctx, x, y, h * 0.42)
            else:
                D.star(ctx, x, y, h * 0.2, h * 0.09, roundness=0.2)
            D.fill_outlined(ctx, colours[i % 2], outline=outline)


def bracelet_picture(k):
    w, h = BRACELET
    pic = D.Picture(w + 4, h + 4)
    pic.ctx.translate((w + 4) / 2, (h + 4) / 2)
    _bracelet(pic.ctx, k, w, h, 2.2)
    return pic


def bracelet_thumbnail(k):
    pic = D.Picture(THUMB, THUMB, THUMB_DENSITY)
    pic.ctx.translate(THUMB / 2, THUMB / 2)
    _bracelet(pic.ctx, k, 86, 44, 2.2)
    return pic
