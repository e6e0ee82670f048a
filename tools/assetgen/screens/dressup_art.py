"""Pictures of the dress-up room: the boutique's dressing room behind the characters, the card
behind the small character, the six category buttons, the item grid with its page arrows and the
hint hand. Sizes in points, y down; pictures come out at 2x."""
import math

from lib import characters as C
from lib import draw as D
from lib import icons as I
from lib import palette as P

W_, H_ = 960, 640
LINE = P.PLUM
GOLD = P.MOON
GOLD_DEEP = P.mix(P.MOON, P.PEACH, 0.75)

FLOOR_Y = 548
MIRROR = (515, 262, 158, 222)      # centre x, y, radii: behind the big character
RAIL = (146, 352, 150)             # left x, right x, pole y


# ======================================================================================
# The room
# ======================================================================================

def background():
    pic = D.Picture(W_, H_)
    ctx = pic.ctx
    _wall(ctx)
    _light(ctx)
    _curtain(ctx)
    _floor(ctx)
    _mirror(ctx)
    _rail(ctx)
    _shelf(ctx)
    _bunting(ctx)
    D.bokeh(ctx, W_, FLOOR_Y, seed=41, count=9, r_min=24, r_max=60, alpha=(0.1, 0.22),
            area=(120, 20, 940, FLOOR_Y - 60))
    return pic


def _wall(ctx):
    D.gradient_background(ctx, W_, FLOOR_Y, P.lighter(P.LAVENDER, 0.35), P.lighter(P.PINK, 0.45),
                          middle=P.lighter(P.PINK, 0.3))
    # Striped wallpaper with a row of little hearts in every other stripe.
    for k in range(24):
        x = k * 44
        ctx.rectangle(x, 0, 22, FLOOR_Y)
        D.rgba(ctx, P.WHITE, 0.16)
        ctx.fill()
        if k % 2 == 0:
            for row in range(8):
                D.heart(ctx, x + 11, 40 + row * 66 + (k % 4) * 16, 8)
                D.rgba(ctx, P.WHITE, 0.38)
                ctx.fill()
    # A dado rail and wainscot panels along the bottom of the wall.
    top = FLOOR_Y - 120
    ctx.rectangle(0, top, W_, FLOOR_Y - top)
    ctx.set_source(D.linear(0, top, 0, FLOOR_Y, [(0, P.lighter(P.PINK, 0.5)),
                                                  (1, P.lighter(P.PINK, 0.3))]))
    ctx.fill()
    for k in range(12):
        D.rounded_rect(ctx, 14 + k * 82, top + 22, 64, 80, 10)
        D.rgba(ctx, P.mix(P.PINK, LINE, 0.25), 0.35)
        ctx.set_line_width(2)
        ctx.stroke()
    D.rounded_rect(ctx, -10, top - 6, W_ + 20, 12, 6)
    D.fill_outlined(ctx, P.lighter(P.PEACH, 0.3), outline=2.4)


def _light(ctx):
    """Warm light falling from the ceiling onto the mirror."""
    cx = MIRROR[0]
    ctx.move_to(cx - 70, 0)
    ctx.line_to(cx + 70, 0)
    ctx.line_to(cx + 290, FLOOR_Y + 40)
    ctx.line_to(cx - 290, FLOOR_Y + 40)
    ctx.close_path()
    ctx.set_source(D.linear(0, 0, 0, FLOOR_Y + 40, [(0, P.WHITE, 0.5), (0.7, P.WHITE, 0.12),
                                                     (1, P.WHITE, 0.0)]))
    ctx.fill()
    D.glow_dot(ctx, cx, 0, 200, colour=P.lighter(P.MOON, 0.4), alpha=0.55)


def _curtain(ctx):
    """The fitting-room curtain on the left, drawn back behind the buttons."""
    ctx.rectangle(0, 0, 140, 14)
    D.rgba(ctx, P.mix(P.PEACH, LINE, 0.3))
    ctx.fill()
    for k in range(6):
        D.circle(ctx, 12 + k * 22, 10, 6)
        D.fill_outlined(ctx, GOLD, outline=2)
    ctx.new_path()
    ctx.move_to(-6, 4)
    ctx.line_to(136, 4)
    ctx.curve_to(126, 110, 88, 220, 84, 300)
    ctx.curve_to(96, 380, 118, 470, 112, FLOOR_Y + 24)
    ctx.line_to(-6, FLOOR_Y + 24)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 0, 136, 0, [(0, P.mix(P.LAVENDER, LINE, 0.15)),
                                                 (0.6, P.LAVENDER),
                                                 (1, P.lighter(P.LAVENDER, 0.35))]))
    D.rgba(ctx, P.mix(P.LAVENDER, LINE, 0.3), 0.6)
    ctx.set_line_width(2)
    for x0, x1 in ((30, 22), (62, 44), (96, 66)):
        ctx.new_path()
        ctx.move_to(x0, 14)
        ctx.curve_to(x0 * 0.95, 140, x1, 250, x1 * 0.9, 300)
        ctx.curve_to(x1 * 1.1, 400, x1 * 1.25, 480, x1 * 1.2, FLOOR_Y + 10)
        ctx.stroke()
    D.rounded_rect(ctx, 56, 288, 46, 20, 10)
    D.fill_outlined(ctx, P.PINK, outline=2.4)
    D.heart(ctx, 79, 298, 14)
    D.fill_outlined(ctx, P.lighter(P.PINK, 0.5), outline=1.6)


def _floor(ctx):
    ctx.rectangle(0, FLOOR_Y, W_, H_ - FLOOR_Y)
    ctx.set_source(D.linear(0, FLOOR_Y, 0, H_, [(0, P.lighter(P.PEACH, 0.25)),
                                                (1, P.mix(P.PEACH, P.PINK, 0.35))]))
    ctx.fill()
    ctx.new_path()
    ctx.move_to(0, FLOOR_Y)
    ctx.line_to(W_, FLOOR_Y)
    D.rgba(ctx, LINE)
    ctx.set_line_width(3)
    ctx.stroke()
    # Boards running towards the viewer.
    ctx.new_path()
    for k in range(-8, 9):
        ctx.move_to(W_ / 2 + k * 70, FLOOR_Y)
        ctx.line_to(W_ / 2 + k * 150, H_)
    D.rgba(ctx, P.mix(P.PEACH, LINE, 0.3), 0.35)
    ctx.set_line_width(1.6)
    ctx.stroke()
    # The round rug the big character stands on.
    cx, cy = MIRROR[0], 590
    # A scalloped rim, then the rug itself.
    ctx.new_path()
    n = 30
    for k in range(n):
        a = 2 * math.pi * (k + 0.5) / n
        D.ellipse(ctx, cx + 238 * math.cos(a), cy + 44 * math.sin(a), 26, 8)
    D.rgba(ctx, LINE)
    ctx.set_line_width(2.4 * 2)
    ctx.stroke_preserve()
    D.rgba(ctx, P.lighter(P.LAVENDER, 0.35))
    ctx.fill()
    D.ellipse(ctx, cx, cy, 238, 44)
    D.fill_outlined(ctx, D.radial(cx, cy, 10, 240, [(0, P.lighter(P.PINK, 0.6)),
                                                   (1, P.lighter(P.PINK, 0.3))]), outline=2.4)
    D.ellipse(ctx, cx, cy, 190, 28)
    D.rgba(ctx, P.WHITE, 0.55)
    ctx.set_dash([0.1, 9])
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.set_dash([])


def _mirror(ctx):
    cx, cy, rx, ry = MIRROR
    D.soft_shadow(ctx, lambda g: D.ellipse(ctx, cx, cy, rx + 22 + g / 2, ry + 22 + g / 2), dy=6,
                  alpha=0.3, spread=10)
    # The frame: a gold oval with a scalloped rim and a heart at the top.
    D.ellipse(ctx, cx, cy, rx + 22, ry + 22)
    D.fill_outlined(ctx, D.linear(0, cy - ry, 0, cy + ry, [(0, P.lighter(P.PINK, 0.45)),
                                                           (1, P.mix(P.PINK, P.LAVENDER, 0.6))]))
    for k in range(40):
        a = 2 * math.pi * k / 40
        D.circle(ctx, cx + (rx + 11) * math.cos(a), cy + (ry + 11) * math.sin(a), 4.2)
        D.fill_outlined(ctx, P.WHITE, outline=1.8)
    D.ellipse(ctx, cx, cy, rx, ry)
    ctx.set_source(D.linear(cx - rx, cy - ry, cx + rx, cy + ry, [(0, P.lighter(P.SKY, 0.55)),
                                                               (0.55, P.lighter(P.LAVENDER, 0.45)),
                                                               (1, P.lighter(P.PINK, 0.4))]))
    ctx.fill_preserve()
    D.rgba(ctx, LINE)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.save()
    D.ellipse(ctx, cx, cy, rx - 2, ry - 2)
    ctx.clip()
    # A hint of the room reflected, then the glass's shine.
    ctx.rectangle(cx - rx, cy + ry * 0.55, 2 * rx, ry)
    D.rgba(ctx, P.lighter(P.PEACH, 0.4), 0.6)
    ctx.fill()
    for dx, w in ((-120, 36), (-60, 14), (70, 26)):
        ctx.move_to(cx + dx, cy - ry)
        ctx.line_to(cx + dx + w, cy - ry)
        ctx.line_to(cx + dx + w + 180, cy + ry)
        ctx.line_to(cx + dx + 180, cy + ry)
        ctx.close_path()
        D.rgba(ctx, P.WHITE, 0.35)
        ctx.fill()
    ctx.restore()
    # Vanity bulbs round the frame.
    for k in range(14):
        a = math.pi * (0.15 + 1.7 * k / 13.0) + math.pi / 2
        x = cx + (rx + 46) * math.cos(a)
        y = cy + (ry + 40) * math.sin(a)
        if y > FLOOR_Y - 140:
            continue
        D.glow_dot(ctx, x, y, 22, colour=P.lighter(GOLD, 0.4), alpha=0.6)
        D.circle(ctx, x, y, 8)
        D.fill_outlined(ctx, P.lighter(GOLD, 0.6), outline=2)
        D.circle(ctx, x - 2.5, y - 2.5, 2.4)
        D.rgba(ctx, P.WHITE)
        ctx.fill()


def _hanger(ctx, x, y):
    ctx.new_path()
    ctx.move_to(x, y + 2)
    ctx.curve_to(x - 1, y - 8, x + 8, y - 9, x + 7, y - 2)
    ctx.move_to(x - 24, y + 16)
    ctx.line_to(x, y + 4)
    ctx.line_to(x + 24, y + 16)
    D.rgba(ctx, LINE)
    ctx.set_line_width(2.6)
    ctx.stroke()


def _hung_dress(ctx, x, y, colour, length):
    ctx.new_path()
    ctx.move_to(x - 12, y + 10)
    ctx.curve_to(x - 6, y + 18, x + 6, y + 18, x + 12, y + 10)
    ctx.line_to(x + 17, y + 16)
    ctx.line_to(x + 12, y + 44)
    ctx.curve_to(x + 28, y + 70, x + 38, y + length - 20, x + 40, y + length)
    ctx.curve_to(x + 14, y + length + 8, x - 14, y + length + 8, x - 40, y + length)
    ctx.curve_to(x - 38, y + length - 20, x - 28, y + 70, x - 12, y + 44)
    ctx.line_to(x - 17, y + 16)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, y, 0, y + length, [(0, P.lighter(colour, 0.35)),
                                                        (1, P.mix(colour, P.LAVENDER, 0.3))]),
                    outline=2.6)
    ctx.new_path()
    ctx.move_to(x - 13, y + 44)
    ctx.curve_to(x - 4, y + 47, x + 4, y + 47, x + 13, y + 44)
    D.rgba(ctx, P.WHITE, 0.8)
    ctx.set_line_width(4)
    ctx.stroke()


def _hung_shirt(ctx, x, y, colour):
    ctx.new_path()
    ctx.move_to(x - 10, y + 8)
    ctx.line_to(x - 26, y + 14)
    ctx.line_to(x - 36, y + 44)
    ctx.line_to(x - 24, y + 48)
    ctx.line_to(x - 20, y + 36)
    ctx.line_to(x - 20, y + 100)
    ctx.line_to(x + 20, y + 100)
    ctx.line_to(x + 20, y + 36)
    ctx.line_to(x + 24, y + 48)
    ctx.line_to(x + 36, y + 44)
    ctx.line_to(x + 26, y + 14)
    ctx.line_to(x + 10, y + 8)
    ctx.curve_to(x + 6, y + 16, x - 6, y + 16, x - 10, y + 8)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, y, 0, y + 100, [(0, P.lighter(colour, 0.3)), (1, colour)]),
                    outline=2.6)
    for k in range(3):
        D.circle(ctx, x, y + 32 + k * 20, 2.4)
        D.rgba(ctx, P.WHITE)
        ctx.fill()


def _rail(ctx):
    x0, x1, y = RAIL
    # Stands.
    for x in (x0, x1):
        D.rounded_rect(ctx, x - 4, y - 6, 8, FLOOR_Y - y + 8, 4)
        D.fill_outlined(ctx, P.lighter(GOLD, 0.2), outline=2.4)
        D.rounded_rect(ctx, x - 22, FLOOR_Y - 4, 44, 10, 5)
        D.fill_outlined(ctx, GOLD_DEEP, outline=2.4)
    clothes = ((x0 + 26, "dress", P.PINK, 190), (x0 + 64, "shirt", P.SKY, 0),
               (x0 + 104, "dress", P.MINT, 150), (x0 + 140, "dress", P.LAVENDER, 210),
               (x0 + 178, "shirt", P.PEACH, 0))
    for x, kind, colour, length in clothes:
        if kind == "dress":
            _hung_dress(ctx, x, y + 6, colour, length)
        else:
            _hung_shirt(ctx, x, y + 6, colour)
        _hanger(ctx, x, y + 4)
    D.rounded_rect(ctx, x0 - 14, y - 5, x1 - x0 + 28, 10, 5)
    D.fill_outlined(ctx, D.linear(0, y - 5, 0, y + 5, [(0, P.lighter(GOLD, 0.5)), (1, GOLD_DEEP)]),
                    outline=2.4)
    for x in (x0 - 14, x1 + 14):
        D.circle(ctx, x, y, 8)
        D.fill_outlined(ctx, P.lighter(GOLD, 0.3), outline=2.2)
    # Boxes of shoes under the rail.
    for k, (colour, w) in enumerate(((P.PINK, 64), (P.SKY, 58), (P.LAVENDER, 52))):
        bx = x0 + 20 + k * 70
        by = FLOOR_Y - 40
        D.rounded_rect(ctx, bx, by, w, 40, 6)
        D.fill_outlined(ctx, D.linear(0, by, 0, by + 40, [(0, P.lighter(colour, 0.4)),
                                                          (1, colour)]), outline=2.4)
        D.rounded_rect(ctx, bx - 3, by - 6, w + 6, 12, 4)
        D.fill_outlined(ctx, P.lighter(colour, 0.2), outline=2.2)
        D.heart(ctx, bx + w / 2, by + 22, 14)
        D.rgba(ctx, P.WHITE, 0.85)
        ctx.fill()


def _shelf(ctx):
    """A little shelf between the mirror and the card, with a hat box, a bag and a plant."""
    x0, x1 = 690, 770
    for y in (300, 410):
        D.rounded_rect(ctx, x0 - 6, y, x1 - x0 + 12, 10, 4)
        D.fill_outlined(ctx, P.lighter(P.PEACH, 0.1), outline=2.4)
    # A hat box.
    D.rounded_rect(ctx, x0 + 6, 258, 52, 42, 8)
    D.fill_outlined(ctx, D.linear(0, 258, 0, 300, [(0, P.lighter(P.MINT, 0.4)), (1, P.MINT)]),
                    outline=2.4)
    D.rounded_rect(ctx, x0 + 2, 252, 60, 12, 5)
    D.fill_outlined(ctx, P.lighter(P.MINT, 0.2), outline=2.2)
    D.heart(ctx, x0 + 32, 282, 14)
    D.rgba(ctx, P.WHITE, 0.85)
    ctx.fill()
    # A perfume bottle.
    D.rounded_rect(ctx, x0 + 56, 376, 22, 34, 8)
    D.fill_outlined(ctx, D.linear(0, 376, 0, 410, [(0, P.lighter(P.PINK, 0.5)), (1, P.PINK)]),
                    outline=2.2)
    D.rounded_rect(ctx, x0 + 61, 366, 12, 12, 3)
    D.fill_outlined(ctx, GOLD, outline=2)
    # A pot plant on the floor.
    px, py = 724, FLOOR_Y
    for turn, ln in ((-60, 46), (-25, 56), (10, 58), (45, 48), (-95, 36), (80, 38)):
        ctx.save()
        ctx.translate(px, py - 44)
        ctx.rotate(math.radians(turn - 90))
        ctx.new_path()
        ctx.move_to(0, 0)
        ctx.curve_to(ln * 0.3, -ln * 0.25, ln * 0.8, -ln * 0.2, ln, 0)
        ctx.curve_to(ln * 0.8, ln * 0.2, ln * 0.3, ln * 0.25, 0, 0)
        ctx.close_path()
        D.fill_outlined(ctx, P.mix(P.MINT, P.SKY, 0.2), outline=2.2)
        ctx.restore()
    ctx.new_path()
    ctx.move_to(px - 24, py - 48)
    ctx.line_to(px + 24, py - 48)
    ctx.line_to(px + 18, py - 2)
    ctx.line_to(px - 18, py - 2)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, py - 48, 0, py, [(0, P.lighter(P.PINK, 0.3)), (1, P.PINK)]),
                    outline=2.4)


def _bunting(ctx):
    """Little flags along the top of the wall, on either side of the mirror."""
    colours = (P.PINK, P.MINT, P.LAVENDER, P.PEACH, P.SKY)
    for x0, x1, y0, flags in ((146, 356, 22, 7), (676, 950, 22, 9)):
        ctx.new_path()
        for i in range(21):
            t = i / 20.0
            ctx.line_to(x0 + (x1 - x0) * t, y0 + 34 * 4 * t * (1 - t))
        D.rgba(ctx, LINE, 0.75)
        ctx.set_line_width(2)
        ctx.stroke()
        for i in range(flags):
            t = (i + 0.5) / flags
            x = x0 + (x1 - x0) * t
            y = y0 + 34 * 4 * t * (1 - t)
            ctx.new_path()
            ctx.move_to(x - 13, y)
            ctx.line_to(x + 13, y)
            ctx.line_to(x, y + 26)
            ctx.close_path()
            D.fill_outlined(ctx, P.lighter(colours[(i + x0) % 5], 0.15), outline=2)


# ======================================================================================
# The switch card, the buttons, the grid and the hand
# ======================================================================================

CARD = (190, 460)


def rect_back():
    """A soft card behind the small character: tapping it swaps who is being dressed."""
    w, h = CARD
    pic = D.Picture(w, h)
    ctx = pic.ctx
    m = 5
    D.rounded_rect(ctx, m, m + 14, w - 2 * m, h - 2 * m - 14, 34)
    D.fill_outlined(ctx, D.linear(0, m, 0, h - m, [(0, P.WHITE, 0.8),
                                                   (0.6, P.lighter(P.PINK, 0.6), 0.8),
                                                   (1, P.lighter(P.LAVENDER, 0.45), 0.85)]))
    D.rounded_rect(ctx, m + 11, m + 25, w - 2 * m - 22, h - 2 * m - 36, 26)
    D.rgba(ctx, P.PINK, 0.8)
    ctx.set_dash([0.1, 9])
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.set_dash([])
    D.bokeh(ctx, w, h, seed=9, count=6, r_min=12, r_max=30, alpha=(0.2, 0.35),
            area=(30, 60, w - 30, h - 60))
    # A bow on top, and the swap badge in the lower corner.
    cx = w / 2
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(cx, 22)
        ctx.curve_to(cx + side * 12, 2, cx + side * 34, 4, cx + side * 32, 22)
        ctx.curve_to(cx + side * 30, 36, cx + side * 12, 36, cx, 22)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(0, 4, 0, 36, [(0, P.lighter(P.PINK, 0.35)), (1, P.PINK)]),
                        outline=2.4)
    D.circle(ctx, cx, 22, 7)
    D.fill_outlined(ctx, P.lighter(P.PINK, 0.45), outline=2.2)
    bx, by, r = w - 34, h - 34, 22
    D.circle(ctx, bx, by, r)
    D.fill_outlined(ctx, D.linear(0, by - r, 0, by + r, [(0, P.lighter(P.LAVENDER, 0.4)),
                                                         (1, P.LAVENDER)]), outline=2.6)
    for turn in (0, 180):
        ctx.save()
        ctx.translate(bx, by)
        ctx.rotate(math.radians(turn))
        ctx.new_path()
        ctx.arc(0, 0, 11, math.radians(200), math.radians(330))
        D.rgba(ctx, LINE)
        ctx.set_line_width(7)
        ctx.stroke_preserve()
        D.rgba(ctx, P.WHITE)
        ctx.set_line_width(3.4)
        ctx.stroke()
        a = math.radians(330)
        ex, ey = 11 * math.cos(a), 11 * math.sin(a)
        ctx.new_path()
        ctx.move_to(ex + 6, ey - 3)
        ctx.line_to(ex - 1, ey + 6)
        ctx.line_to(ex - 5, ey - 5)
        ctx.close_path()
        D.rgba(ctx, LINE)
        ctx.set_line_width(3)
        ctx.stroke_preserve()
        D.rgba(ctx, P.WHITE)
        ctx.fill()
        ctx.restore()
    return pic


# ----- category glyphs (icons.py units: about -1..1, y down) -----

def _poly(points):
    def path(ctx):
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.close_path()
    return path


def _crown_gems(ctx, base, go):
    for x, y, r, c in ((0, 0.42, 0.17, P.PINK), (-0.52, 0.44, 0.11, P.SKY),
                       (0.52, 0.44, 0.11, P.MINT)):
        D.circle(ctx, x, y, r)
        D.fill_outlined(ctx, c, outline=go)
    for x, y in ((-0.9, -0.52), (0, -0.86), (0.9, -0.52)):
        D.circle(ctx, x, y, 0.14)
        D.fill_outlined(ctx, P.lighter(GOLD, 0.2), outline=go * 0.8)


CROWN = [("fill", _poly([(-0.86, 0.7), (-0.92, -0.42), (-0.44, 0.02), (0, -0.74), (0.44, 0.02),
                         (0.92, -0.42), (0.86, 0.7)])), ("detail", _crown_gems)]


def _dress_path(ctx):
    ctx.move_to(-0.3, -0.86)
    ctx.line_to(-0.22, -0.6)
    ctx.curve_to(-0.4, -0.42, -0.36, -0.2, -0.26, -0.06)
    ctx.curve_to(-0.58, 0.3, -0.8, 0.6, -0.86, 0.86)
    ctx.curve_to(-0.3, 0.98, 0.3, 0.98, 0.86, 0.86)
    ctx.curve_to(0.8, 0.6, 0.58, 0.3, 0.26, -0.06)
    ctx.curve_to(0.36, -0.2, 0.4, -0.42, 0.22, -0.6)
    ctx.line_to(0.3, -0.86)
    ctx.curve_to(0.14, -0.7, -0.14, -0.7, -0.3, -0.86)
    ctx.close_path()


def _dress_sash(ctx, base, go):
    ctx.move_to(-0.3, -0.12)
    ctx.curve_to(-0.1, -0.04, 0.1, -0.04, 0.3, -0.12)
    D.rgba(ctx, base)
    ctx.set_line_width(0.14)
    ctx.stroke()
    for x, y in ((-0.36, 0.5), (0.2, 0.36), (0.44, 0.7), (-0.06, 0.72)):
        D.sparkle(ctx, x, y, 0.1)
        D.rgba(ctx, P.lighter(base, 0.2))
        ctx.fill()


DRESS = [("fill", _dress_path), ("detail", _dress_sash)]


def _bag_handle(ctx):
    ctx.new_sub_path()
    ctx.arc(0, -0.3, 0.44, math.pi, 2 * math.pi)


def _bag_clasp(ctx, base, go):
    ctx.move_to(-0.82, -0.04)
    ctx.curve_to(-0.4, 0.22, 0.4, 0.22, 0.82, -0.04)
    D.rgba(ctx, base)
    ctx.set_line_width(0.1)
    ctx.stroke()
    D.circle(ctx, 0, 0.16, 0.15)
    D.fill_outlined(ctx, P.lighter(GOLD, 0.1), outline=go)


BAG = [("line", _bag_handle, 0.18),
       ("fill", lambda ctx: D.rounded_rect(ctx, -0.86, -0.34, 1.72, 1.2, 0.3)),
       ("detail", _bag_clasp)]


def _shirt_collar(ctx, base, go):
    ctx.move_to(-0.26, -0.76)
    ctx.line_to(0, -0.42)
    ctx.line_to(0.26, -0.76)
    D.rgba(ctx, base)
    ctx.set_line_width(0.12)
    ctx.stroke()
    for k in range(3):
        D.circle(ctx, 0, -0.18 + k * 0.3, 0.07)
        D.rgba(ctx, base)
        ctx.fill()


SHIRT = [("fill", _poly([(-0.3, -0.8), (-0.92, -0.5), (-1.0, 0.02), (-0.62, 0.14), (-0.56, -0.1),
                         (-0.56, 0.86), (0.56, 0.86), (0.56, -0.1), (0.62, 0.14), (1.0, 0.02),
                         (0.92, -0.5), (0.3, -0.8)])), ("detail", _shirt_collar)]


def _trouser_seams(ctx, base, go):
    ctx.move_to(0, -0.56)
    ctx.line_to(0, -0.2)
    ctx.move_to(-0.64, -0.62)
    ctx.line_to(0.64, -0.62)
    D.rgba(ctx, base)
    ctx.set_line_width(0.1)
    ctx.stroke()


TROUSERS = [("fill", _poly([(-0.66, -0.86), (0.66, -0.86), (0.76, 0.9), (0.16, 0.9), (0, -0.2),
                            (-0.16, 0.9), (-0.76, 0.9)])), ("detail", _trouser_seams)]


def _shoe_path(ctx):
    ctx.move_to(-0.9, -0.5)
    ctx.line_to(-0.36, -0.5)
    ctx.curve_to(-0.3, -0.2, 0.1, -0.06, 0.4, 0.0)
    ctx.curve_to(0.86, 0.08, 1.0, 0.3, 0.98, 0.56)
    ctx.line_to(-0.96, 0.56)
    ctx.close_path()


def _shoe_laces(ctx, base, go):
    for k in range(3):
        x = -0.28 + k * 0.22
        ctx.move_to(x - 0.1, -0.28 + k * 0.1)
        ctx.line_to(x + 0.12, -0.22 + k * 0.1)
    ctx.move_to(-0.96, 0.34)
    ctx.line_to(0.98, 0.34)
    D.rgba(ctx, base)
    ctx.set_line_width(0.1)
    ctx.stroke()


SHOE = [("fill", _shoe_path), ("detail", _shoe_laces)]

CATEGORIES = (("crown", P.PEACH, CROWN), ("dress", P.PINK, DRESS), ("handbag", P.LAVENDER, BAG),
              ("shirt", P.SKY, SHIRT), ("trousers", P.MINT, TROUSERS), ("shoes", P.PEACH, SHOE))
BUTTON = 90


def category_button(i):
    _, colour, glyph = CATEGORIES[i]
    return I.button(BUTTON, colour, glyph, glyph_scale=0.6)


# ----- the item grid -----

GRID = (600, 104)
SLOTS = ((92.66, 48.52), (288.66, 43.52), (484.66, 49.52))    # grid space, y up
ARROW_X = 575
ARROW = 40


def grid_panel():
    w, h = GRID
    pic = D.Picture(w, h)
    ctx = pic.ctx
    m = 2.5
    D.rounded_rect(ctx, m, m, w - 2 * m, h - 2 * m, 26)
    D.fill_outlined(ctx, D.linear(0, 0, 0, h, [(0, P.WHITE), (1, P.lighter(P.LAVENDER, 0.6))]))
    D.rounded_rect(ctx, m + 7, m + 7, w - 2 * m - 14, h - 2 * m - 14, 20)
    D.rgba(ctx, P.PINK, 0.7)
    ctx.set_dash([0.1, 8])
    ctx.set_line_width(2.6)
    ctx.stroke()
    ctx.set_dash([])
    # A soft pedestal under each slot.
    for x, y in SLOTS:
        py = h - y
        ctx.set_source(D.radial(x, py, 4, 70, [(0, P.lighter(P.PINK, 0.55), 0.9),
                                              (0.7, P.lighter(P.PINK, 0.7), 0.5),
                                              (1, P.lighter(P.PINK, 0.7), 0.0)]))
        D.ellipse(ctx, x, py, 74, 44)
        ctx.fill()
        D.ellipse(ctx, x, py + 30, 56, 8)
        D.rgba(ctx, P.lighter(P.LAVENDER, 0.2), 0.55)
        ctx.fill()
    # The arrows' strip at the right end.
    ctx.new_path()
    ctx.move_to(ARROW_X - 30, 16)
    ctx.line_to(ARROW_X - 30, h - 16)
    D.rgba(ctx, P.mix(P.LAVENDER, LINE, 0.2), 0.6)
    ctx.set_line_width(2)
    ctx.stroke()
    for k in range(3):
        D.heart(ctx, 190 + k * 196, 18, 8)
        D.rgba(ctx, P.PINK, 0.5)
        ctx.fill()
    return pic


def _arrow(up):
    s = -1 if up else 1
    return [("fill", _poly([(-0.7, 0.36 * -s), (0.7, 0.36 * -s), (0, -0.5 * -s)]))]


def arrow_button(up):
    return I.button(ARROW, P.PINK if up else P.LAVENDER, _arrow(up), glyph_scale=0.62)


# ----- the hint hand -----

def pointing_hand():
    """A hand pointing right, at the card it waits beside."""
    pic = D.Picture(104, 92)
    ctx = pic.ctx
    ctx.translate(48, 50)
    ctx.rotate(math.radians(82))
    skin = C.SKIN
    D.rounded_rect(ctx, -9, -58, 18, 50, 9)
    D.fill_outlined(ctx, skin)
    D.rounded_rect(ctx, -24, -18, 46, 44, 16)
    D.fill_outlined(ctx, skin)
    for k in range(3):
        ctx.new_path()
        ctx.move_to(8, -10 + k * 11)
        ctx.line_to(20, -10 + k * 11)
        D.rgba(ctx, P.mix(LINE, skin, 0.45))
        ctx.set_line_width(2)
        ctx.stroke()
    D.rounded_rect(ctx, -28, -14, 14, 28, 7)
    D.fill_outlined(ctx, skin)
    D.rounded_rect(ctx, -22, 22, 42, 18, 8)
    D.fill_outlined(ctx, D.linear(0, 22, 0, 40, [(0, P.lighter(P.PINK, 0.3)), (1, P.PINK)]))
    D.ellipse(ctx, -4, -50, 3, 5)
    D.rgba(ctx, P.WHITE, 0.8)
    ctx.fill()
    return pic

