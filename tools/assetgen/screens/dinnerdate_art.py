"""Pictures of the dinner date: a candle-lit restaurant at night with a big arched window, the
three kinds of decoration (curtains for the window, a picture for the wall, flowers on a stand),
the repair bench with the broken guitar and its four tools, the table, the six dishes, the three
expression faces, hearts, the star and the ring. Sizes in points, y down; pictures come out at 2x."""
import math

from lib import draw as D
from lib import icons as I
from lib import palette as P

W_, H_ = 960, 640
LINE = P.PLUM
GOLD = P.MOON
GOLD_DEEP = P.mix(P.MOON, P.PEACH, 0.75)
WOOD = P.mix(P.PEACH, P.PLUM, 0.35)
WOOD_DEEP = P.mix(P.PEACH, P.PLUM, 0.55)
NIGHT = P.mix(P.LAVENDER, P.PLUM, 0.55)

# Where the window is (y down, picture space): the curtains hang around it.
WINDOW = (590, 205, 150, 175)      # centre x, centre y, half width, half height of the pane
FLOOR_Y = 520

# Six colourways every kind of decoration comes in.
STYLES = (P.PINK, P.LAVENDER, P.MINT, P.PEACH, P.SKY, P.mix(P.PINK, P.MOON, 0.5))


def _pic(w, h, density=D.SCALE):
    pic = D.Picture(w, h, density)
    return pic, pic.ctx


# ======================================================================================
# The restaurant
# ======================================================================================

def background():
    pic, ctx = _pic(W_, H_)
    D.gradient_background(ctx, W_, H_, P.mix(P.LAVENDER, P.PLUM, 0.25), P.PEACH,
                          middle=P.mix(P.PINK, P.LAVENDER, 0.5))
    # Wainscot and a rail along the wall.
    ctx.rectangle(0, 400, W_, FLOOR_Y - 400)
    D.rgba(ctx, P.mix(P.PEACH, P.PINK, 0.3))
    ctx.fill()
    for x in range(20, W_, 80):
        D.rounded_rect(ctx, x, 418, 60, 84, 8)
        D.rgba(ctx, P.lighter(P.PEACH, 0.3), 0.8)
        ctx.fill_preserve()
        D.rgba(ctx, P.mix(P.PEACH, P.PLUM, 0.3), 0.5)
        ctx.set_line_width(2)
        ctx.stroke()
    ctx.rectangle(0, 396, W_, 10)
    D.fill_outlined(ctx, WOOD, outline=2)
    # The window onto the night.
    cx, cy, hw, hh = WINDOW
    _arch(ctx, cx, cy, hw + 16, hh + 16)
    D.fill_outlined(ctx, P.CREAM)
    _arch(ctx, cx, cy, hw, hh)
    D.fill_outlined(ctx, D.linear(0, cy - hh, 0, cy + hh, [(0, NIGHT), (1, P.mix(P.SKY, P.LAVENDER, 0.6))]),
                    outline=2.4)
    ctx.save()
    _arch(ctx, cx, cy, hw, hh)
    ctx.clip()
    D.crescent_fill(ctx, cx + 70, cy - 80, 34, P.MOON)
    for i, (sx, sy) in enumerate(((-100, -110), (-40, -60), (20, -130), (-120, 20), (110, 10), (60, -20))):
        D.sparkle(ctx, cx + sx, cy + sy, 6 + (i % 3) * 2)
        D.rgba(ctx, P.WHITE, 0.9)
        ctx.fill()
    # Town lights far below.
    for i in range(14):
        x = cx - hw + 14 + i * 21
        h = 30 + (i * 37) % 50
        ctx.rectangle(x, cy + hh - h, 17, h)
        D.rgba(ctx, P.mix(NIGHT, P.PLUM, 0.3), 0.8)
        ctx.fill()
        D.rgba(ctx, P.MOON, 0.8)
        ctx.rectangle(x + 5, cy + hh - h + 8, 5, 6)
        ctx.fill()
    ctx.restore()
    ctx.new_path()
    ctx.move_to(cx, cy - hh)
    ctx.line_to(cx, cy + hh)
    ctx.move_to(cx - hw, cy + 30)
    ctx.line_to(cx + hw, cy + 30)
    D.rgba(ctx, P.CREAM)
    ctx.set_line_width(8)
    ctx.stroke()
    ctx.rectangle(cx - hw - 24, cy + hh, 2 * hw + 48, 14)
    D.fill_outlined(ctx, P.CREAM, outline=2.4)
    # Floor boards.
    ctx.rectangle(0, FLOOR_Y, W_, H_ - FLOOR_Y)
    ctx.set_source(D.linear(0, FLOOR_Y, 0, H_, [(0, WOOD), (1, WOOD_DEEP)]))
    ctx.fill()
    for k in range(1, 6):
        y = FLOOR_Y + k * 22
        ctx.move_to(0, y)
        ctx.line_to(W_, y)
    D.rgba(ctx, P.PLUM, 0.18)
    ctx.set_line_width(2)
    ctx.stroke()
    # Warm glows from the candles and the lamps.
    for gx, gy, r in ((590, 430, 260), (180, 250, 160), (880, 260, 150)):
        ctx.set_source(D.radial(gx, gy, 0, r, [(0, P.MOON, 0.35), (1, P.MOON, 0.0)]))
        D.circle(ctx, gx, gy, r)
        ctx.fill()
    D.bokeh(ctx, W_, 400, seed=84, count=10, r_min=14, r_max=40, alpha=(0.1, 0.25), area=(300, 20, 940, 380))
    return pic


def _arch(ctx, cx, cy, hw, hh):
    ctx.new_path()
    ctx.move_to(cx - hw, cy + hh)
    ctx.line_to(cx - hw, cy - hh + hw)
    ctx.arc(cx, cy - hh + hw, hw, math.pi, 2 * math.pi)
    ctx.line_to(cx + hw, cy + hh)
    ctx.close_path()


# ======================================================================================
# Decoration: curtains, a wall picture, flowers
# ======================================================================================

CURTAIN = (420, 380)
WALL_PICTURE = (150, 130)
FLOWERS = (130, 230)


# The flying copy of a decoration lands at 0.7 of its picture and its place shows it at 0.7 too:
# the pictures measure 1/0.7 of the drawing and carry 0.7 of the pixels per point, so the pixels
# stay those of the drawing at 2x.
SHOWN_AT = 0.7


def _placed(w, h, density=D.SCALE):
    pic = D.Picture(w / SHOWN_AT, h / SHOWN_AT, density=density * SHOWN_AT)
    pic.ctx.scale(1 / SHOWN_AT, 1 / SHOWN_AT)
    return pic, pic.ctx


def curtains(i):
    # Soft folds across the whole window: the fewer pixels do not show, and six of them in the
    # cache at once weigh 15 MiB at full pixels.
    w, h = CURTAIN
    pic, ctx = _placed(w, h, density=1.4)
    _draw_curtains(ctx, w, h, STYLES[i], i)
    return pic


def _draw_curtains(ctx, w, h, colour, i):
    deep = P.mix(colour, P.PLUM, 0.3)
    # The rod.
    ctx.rectangle(8, 10, w - 16, 10)
    D.fill_outlined(ctx, GOLD_DEEP, outline=2.4)
    for x in (10, w - 10):
        D.circle(ctx, x, 15, 10)
        D.fill_outlined(ctx, GOLD, outline=2.4)
    # A valance with scallops, then two drapes tied back.
    for side in (-1, 1):
        x0 = 18 if side < 0 else w - 18
        ctx.new_path()
        ctx.move_to(x0, 20)
        ctx.line_to(x0 - side * 120, 20)
        ctx.curve_to(x0 - side * 90, 150, x0 - side * 20, 200, x0 - side * 40, 240)
        ctx.curve_to(x0 - side * 70, 300, x0 - side * 80, 340, x0 - side * 90, h - 8)
        ctx.line_to(x0 + side * 4, h - 8)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(x0, 0, x0 - side * 120, 0, [(0, deep), (0.5, colour), (1, P.lighter(colour, 0.3))]))
        for k in range(3):
            ctx.new_path()
            fx = x0 - side * (22 + k * 26)
            ctx.move_to(fx, 30)
            ctx.curve_to(fx + side * 8, 140, fx - side * 6, 260, fx + side * 4, h - 20)
            D.rgba(ctx, deep, 0.6)
            ctx.set_line_width(2.4)
            ctx.stroke()
        # The tie-back.
        D.rounded_rect(ctx, x0 - side * 62 - 18, 228, 36, 16, 8)
        D.fill_outlined(ctx, GOLD, outline=2.2)
        if i % 2 == 0:
            D.heart(ctx, x0 - side * 62, 236, 16)
            D.fill_outlined(ctx, P.PINK if colour != P.PINK else P.WHITE, outline=1.8)
    ctx.new_path()
    ctx.move_to(14, 20)
    n = 7
    for k in range(n):
        x = 14 + (w - 28) * (k + 1) / n
        ctx.curve_to(x - (w - 28) / n * 0.8, 70, x - (w - 28) / n * 0.2, 70, x, 20)
    ctx.close_path()
    D.fill_outlined(ctx, P.lighter(colour, 0.15), outline=2.6)
    if i >= 3:
        for k in range(n):
            x = 14 + (w - 28) * (k + 0.5) / n
            D.circle(ctx, x, 52, 5)
            D.fill_outlined(ctx, P.WHITE if i != 5 else P.PINK, outline=1.6)


def wall_picture(i):
    w, h = WALL_PICTURE
    pic, ctx = _placed(w, h)
    _draw_wall_picture(ctx, w, h, STYLES[i], i)
    return pic


def _draw_wall_picture(ctx, w, h, colour, i):
    m = 6
    # The cord it hangs from.
    ctx.new_path()
    ctx.move_to(w / 2 - 30, 34)
    ctx.line_to(w / 2, 6)
    ctx.line_to(w / 2 + 30, 34)
    D.rgba(ctx, LINE)
    ctx.set_line_width(2.4)
    ctx.stroke()
    D.circle(ctx, w / 2, 6, 4)
    D.fill_outlined(ctx, GOLD, outline=1.6)
    D.rounded_rect(ctx, m, 28, w - 2 * m, h - 28 - m, 10)
    D.fill_outlined(ctx, D.linear(0, 28, 0, h, [(0, GOLD), (1, GOLD_DEEP)]))
    x0, y0, iw, ih = m + 12, 40, w - 2 * m - 24, h - 28 - m - 24
    D.rounded_rect(ctx, x0, y0, iw, ih, 6)
    D.fill_outlined(ctx, D.linear(0, y0, 0, y0 + ih, [(0, P.lighter(colour, 0.5)), (1, colour)]), outline=2)
    cx, cy = x0 + iw / 2, y0 + ih / 2
    kind = i % 3
    if kind == 0:                       # a heart
        D.heart(ctx, cx, cy + 2, ih * 0.6)
        D.fill_outlined(ctx, P.PINK if colour != P.PINK else P.BLUSH, outline=2)
    elif kind == 1:                     # the moon over hills
        ctx.new_path()
        ctx.move_to(x0, y0 + ih)
        ctx.curve_to(x0 + iw * 0.3, y0 + ih * 0.5, x0 + iw * 0.6, y0 + ih * 0.9, x0 + iw, y0 + ih * 0.55)
        ctx.line_to(x0 + iw, y0 + ih)
        ctx.close_path()
        D.fill_outlined(ctx, P.MINT, outline=2)
        D.crescent_fill(ctx, cx + 12, cy - 10, 14, P.MOON)
    else:                               # a rose
        for k in range(5):
            a = k * 2 * math.pi / 5
            D.circle(ctx, cx + 11 * math.cos(a), cy - 4 + 11 * math.sin(a), 10)
            D.fill_outlined(ctx, P.PINK, outline=1.8)
        D.circle(ctx, cx, cy - 4, 8)
        D.fill_outlined(ctx, P.BLUSH, outline=1.8)
        ctx.new_path()
        ctx.move_to(cx, cy + 8)
        ctx.line_to(cx, y0 + ih - 2)
        D.rgba(ctx, P.mix(P.MINT, P.PLUM, 0.4))
        ctx.set_line_width(3)
        ctx.stroke()
    if i >= 3:
        for k in range(4):
            D.sparkle(ctx, x0 + 10 + k * (iw - 20) / 3, y0 + 8, 4)
            D.rgba(ctx, P.WHITE, 0.95)
            ctx.fill()


def flowers(i):
    w, h = FLOWERS
    pic, ctx = _placed(w, h)
    _draw_flowers(ctx, w, h, STYLES[i], i)
    return pic


def _draw_flowers(ctx, w, h, colour, i):
    cx = w / 2
    # The stand.
    ctx.new_path()
    ctx.move_to(cx - 12, 130)
    ctx.line_to(cx - 30, h - 6)
    ctx.move_to(cx + 12, 130)
    ctx.line_to(cx + 30, h - 6)
    ctx.move_to(cx, 130)
    ctx.line_to(cx, h - 6)
    D.rgba(ctx, LINE)
    ctx.set_line_width(9)
    ctx.stroke_preserve()
    D.rgba(ctx, GOLD_DEEP)
    ctx.set_line_width(4.5)
    ctx.stroke()
    D.ellipse(ctx, cx, 128, 38, 8)
    D.fill_outlined(ctx, GOLD, outline=2.2)
    # The vase.
    ctx.new_path()
    ctx.move_to(cx - 20, 124)
    ctx.curve_to(cx - 36, 100, cx - 26, 80, cx - 14, 72)
    ctx.line_to(cx + 14, 72)
    ctx.curve_to(cx + 26, 80, cx + 36, 100, cx + 20, 124)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(cx - 30, 0, cx + 30, 0, [(0, P.lighter(P.SKY, 0.3)), (1, P.mix(P.SKY, P.LAVENDER, 0.5))]))
    # Leaves and blooms.
    for a, r in ((-50, 46), (-15, 54), (20, 52), (52, 44)):
        t = math.radians(a)
        ex, ey = cx + r * math.sin(t), 74 - r * math.cos(t)
        ctx.new_path()
        ctx.move_to(cx, 76)
        ctx.curve_to(cx, 60, ex, ey + 16, ex, ey)
        D.rgba(ctx, P.mix(P.MINT, P.PLUM, 0.35))
        ctx.set_line_width(3)
        ctx.stroke()
    for side in (-1, 1):
        D.ellipse(ctx, cx + side * 22, 66, 14, 6)
        D.fill_outlined(ctx, P.MINT, outline=2)
    blooms = ((-34, 40), (0, 22), (34, 38), (-16, 52), (18, 56))
    for k, (bx, by) in enumerate(blooms):
        c = colour if k % 2 == 0 else P.lighter(colour, 0.35)
        x, y = cx + bx, by
        if i % 3 == 0:                  # daisies
            for p in range(8):
                a = p * math.pi / 4
                D.ellipse(ctx, x + 9 * math.cos(a), y + 9 * math.sin(a), 6, 6)
                D.fill_outlined(ctx, c, outline=1.6)
            D.circle(ctx, x, y, 6)
            D.fill_outlined(ctx, P.MOON, outline=1.6)
        elif i % 3 == 1:                # tulips
            ctx.new_path()
            ctx.move_to(x - 10, y - 6)
            ctx.line_to(x - 5, y)
            ctx.line_to(x, y - 8)
            ctx.line_to(x + 5, y)
            ctx.line_to(x + 10, y - 6)
            ctx.curve_to(x + 12, y + 10, x - 12, y + 10, x - 10, y - 6)
            ctx.close_path()
            D.fill_outlined(ctx, c, outline=1.8)
        else:                           # roses
            D.circle(ctx, x, y, 12)
            D.fill_outlined(ctx, c, outline=1.8)
            ctx.new_path()
            ctx.arc(x, y, 6, 0.5, 5.5)
            D.rgba(ctx, P.mix(c, P.PLUM, 0.35))
            ctx.set_line_width(2)
            ctx.stroke()


DECORATIONS = ((curtains, _draw_curtains, CURTAIN), (wall_picture, _draw_wall_picture, WALL_PICTURE),
               (flowers, _draw_flowers, FLOWERS))
THUMB = 104


def thumbnail(category, i):
    """The thing of `category` in colourway `i`, whole, inside a 104-point square."""
    _, draw, (w, h) = DECORATIONS[category]
    pic, ctx = _pic(THUMB, THUMB)
    s = min((THUMB - 8) / w, (THUMB - 8) / h)
    ctx.translate((THUMB - w * s) / 2, (THUMB - h * s) / 2)
    ctx.scale(s, s)
    draw(ctx, w, h, STYLES[i], i)
    return pic


# ----- the decoration controls -----

BUTTON = 84
CATEGORY_COLOURS = (P.PINK, P.MINT, P.LAVENDER)


def category_button(c):
    """A round button with the category's thing on it."""
    pic = I.button(BUTTON, CATEGORY_COLOURS[c], [], glyph_scale=0.6)
    _, draw, (w, h) = DECORATIONS[c]
    ctx = pic.ctx
    s = 50.0 / max(w, h)
    ctx.save()
    ctx.translate(BUTTON / 2 - w * s / 2, BUTTON / 2 - 2 - h * s / 2)
    ctx.scale(s, s)
    draw(ctx, w, h, P.WHITE if c != 2 else P.PINK, 0)
    ctx.restore()
    return pic


def button_bar(h):
    pic, ctx = _pic(110, h)
    D.rounded_rect(ctx, 4, 4, 102, h - 8, 44)
    D.fill_outlined(ctx, D.linear(0, 0, 0, h, [(0, P.WHITE), (1, P.lighter(P.LAVENDER, 0.5))]))
    D.rounded_rect(ctx, 12, 12, 86, h - 24, 36)
    D.rgba(ctx, P.PINK, 0.6)
    ctx.set_dash([0.1, 8])
    ctx.set_line_width(2.4)
    ctx.stroke()
    ctx.set_dash([])
    return pic


GRID = (420, 114)
SLOTS = ((64, 57), (181, 57), (308, 57))   # grid space, y up
ARROWS = ((392, 80), (392, 34))


def grid_panel():
    w, h = GRID
    pic, ctx = _pic(w, h)
    D.rounded_rect(ctx, 3, 3, w - 6, h - 6, 26)
    D.fill_outlined(ctx, D.linear(0, 0, 0, h, [(0, P.WHITE), (1, P.lighter(P.PINK, 0.7))]))
    for x, y in SLOTS:
        py = h - y
        D.ellipse(ctx, x, py, 54, 46)
        D.rgba(ctx, P.lighter(P.LAVENDER, 0.55), 0.8)
        ctx.fill()
    ctx.new_path()
    ctx.move_to(368, 14)
    ctx.line_to(368, h - 14)
    D.rgba(ctx, P.LAVENDER, 0.8)
    ctx.set_line_width(2)
    ctx.stroke()
    return pic


def arrow_button(forward):
    s = 1 if forward else -1
    glyph = [("fill", lambda ctx: _poly(ctx, [(-0.6, -0.4 * s), (0.6, -0.4 * s), (0, 0.5 * s)]))]
    return I.button(40, P.PINK if forward else P.LAVENDER, glyph, glyph_scale=0.62)


def _poly(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


# ======================================================================================
# The guitar repair
# ======================================================================================

BOARD = (600, 520)


def repair_board():
    w, h = BOARD
    pic, ctx = _pic(w, h, density=1.0)   # a plain soft card: a quarter of the pixels is plenty
    D.soft_shadow(ctx, lambda g: D.rounded_rect(ctx, 8 - g, 8 - g, w - 16 + 2 * g, h - 16 + 2 * g, 36))
    D.rounded_rect(ctx, 8, 8, w - 16, h - 24, 36)
    D.fill_outlined(ctx, D.linear(0, 0, 0, h, [(0, P.CREAM), (1, P.lighter(P.PEACH, 0.4))]))
    D.rounded_rect(ctx, 24, 24, w - 48, h - 56, 26)
    D.rgba(ctx, P.PEACH, 0.9)
    ctx.set_dash([0.1, 9])
    ctx.set_line_width(2.6)
    ctx.stroke()
    ctx.set_dash([])
    D.outlined_text(ctx, "Fix the guitar!", w / 2, 58, 30, P.PINK)
    return pic


def tool_tray():
    pic, ctx = _pic(130, 440)
    D.rounded_rect(ctx, 4, 4, 122, 432, 40)
    D.fill_outlined(ctx, D.linear(0, 0, 0, 440, [(0, P.lighter(P.MINT, 0.4)), (1, P.MINT)]))
    for k in range(4):
        D.circle(ctx, 65, 40 + k * 100 + 12, 40)
        D.rgba(ctx, P.WHITE, 0.6)
        ctx.fill()
    return pic


GUITAR = (420, 170)    # lying on its back, the head on the left


def _guitar_body(ctx, w, h, colour=P.PEACH):
    # The neck and head.
    ctx.rectangle(40, h / 2 - 12, 200, 24)
    D.fill_outlined(ctx, WOOD_DEEP)
    D.rounded_rect(ctx, 6, h / 2 - 22, 50, 44, 12)
    D.fill_outlined(ctx, WOOD)
    for k in range(3):
        for side in (-1, 1):
            D.circle(ctx, 18 + k * 14, h / 2 + side * 28, 6)
            D.fill_outlined(ctx, GOLD, outline=1.8)
    for k in range(8):
        ctx.move_to(70 + k * 22, h / 2 - 12)
        ctx.line_to(70 + k * 22, h / 2 + 12)
    D.rgba(ctx, GOLD, 0.9)
    ctx.set_line_width(2)
    ctx.stroke()
    # The body: two round lobes.
    ctx.new_path()
    bx = 320
    ctx.move_to(230, h / 2)
    ctx.curve_to(230, 10, 300, 10, bx, 36)
    ctx.curve_to(340, 0, w - 6, 10, w - 6, h / 2)
    ctx.curve_to(w - 6, h - 10, 340, h, bx, h - 36)
    ctx.curve_to(300, h - 10, 230, h - 10, 230, h / 2)
    ctx.close_path()
    D.fill_outlined(ctx, D.radial(330, h / 2, 10, 200, [(0, P.lighter(colour, 0.4)), (1, colour)]))
    D.circle(ctx, 300, h / 2, 26)
    D.fill_outlined(ctx, P.mix(WOOD_DEEP, P.PLUM, 0.4))
    D.rounded_rect(ctx, 352, h / 2 - 22, 16, 44, 5)
    D.fill_outlined(ctx, WOOD_DEEP, outline=2)


def guitar():
    """The broken guitar on the bench: no strings, a crack in its body."""
    w, h = GUITAR
    pic, ctx = _pic(w, h)
    _guitar_body(ctx, w, h)
    return pic


CRACK = (40, 120)
CRACK_AT = (382 - GUITAR[0] / 2, GUITAR[1] / 2 - 82)   # its centre from the guitar's, y up


def guitar_crack():
    """The crack in the body, on its own small picture over the guitar."""
    w, h = CRACK
    pic, ctx = _pic(w, h)
    ctx.new_path()
    ctx.move_to(10, 8)
    for x, y in ((20, 30), (10, 48), (26, 70), (16, 90), (30, 112)):
        ctx.line_to(x, y)
    D.rgba(ctx, LINE)
    ctx.set_line_width(4)
    ctx.stroke()
    return pic


def guitar_strings(tight):
    w, h = GUITAR
    pic, ctx = _pic(w, h)
    for k in range(6):
        y = h / 2 - 10 + k * 4
        ctx.new_path()
        ctx.move_to(30, y)
        if tight:
            ctx.line_to(362, y)
        else:
            ctx.curve_to(140, y + 14 + k * 3, 260, y + 20 + k * 2, 362, y)
        D.rgba(ctx, P.WHITE if tight else P.mix(P.WHITE, P.PLUM, 0.35))
        ctx.set_line_width(1.6)
        ctx.stroke()
    return pic


def guitar_shine():
    w, h = GUITAR
    pic, ctx = _pic(w, h)
    for x, y, r in ((330, 40, 12), (400, 70, 9), (270, 120, 8), (120, 60, 7)):
        D.sparkle(ctx, x, y, r)
        D.rgba(ctx, P.WHITE)
        ctx.fill_preserve()
        D.rgba(ctx, GOLD)
        ctx.set_line_width(1.4)
        ctx.stroke()
    return pic


TOOL = 92


def tool(k, ghost=False):
    """Tool k (glue, screwdriver, wrench, polishing cloth); `ghost` is its outline where it goes."""
    pic, ctx = _pic(TOOL, TOOL)
    ctx.translate(TOOL / 2, TOOL / 2)
    ctx.rotate(math.radians(-35))
    fill = (lambda c: (P.WHITE, 0.0)) if ghost else (lambda c: (c, 1.0))
    paths = (_glue, _screwdriver, _wrench, _cloth)[k]
    for path, colour in paths():
        ctx.new_path()
        path(ctx)
        c, a = fill(colour)
        if ghost:
            D.rgba(ctx, P.WHITE, 0.45)
            ctx.fill_preserve()
            D.rgba(ctx, P.PLUM, 0.55)
            ctx.set_dash([6, 5])
            ctx.set_line_width(2.6)
            ctx.stroke()
            ctx.set_dash([])
        else:
            D.fill_outlined(ctx, c, outline=2.6)
    return pic


def _glue():
    return [(lambda c: D.rounded_rect(c, -14, -30, 28, 50, 8), P.SKY),
            (lambda c: D.rounded_rect(c, -9, 18, 18, 10, 3), P.WHITE),
            (lambda c: _poly(c, [(-4, 28), (4, 28), (0, 42)]), P.PINK),
            (lambda c: D.rounded_rect(c, -10, -18, 20, 18, 4), P.MOON)]


def _screwdriver():
    return [(lambda c: D.rounded_rect(c, -11, -40, 22, 40, 9), P.PINK),
            (lambda c: c.rectangle(-3, 0, 6, 32), P.lighter(P.SKY, 0.5)),
            (lambda c: _poly(c, [(-5, 32), (5, 32), (0, 42)]), P.lighter(P.SKY, 0.2))]


def _wrench():
    def head(c):
        c.arc(0, -28, 15, math.radians(-60), math.radians(240))
        c.line_to(-5, -36)
        c.line_to(5, -36)
        c.close_path()
    return [(lambda c: D.rounded_rect(c, -6, -20, 12, 58, 6), P.lighter(P.LAVENDER, 0.2)),
            (head, P.lighter(P.LAVENDER, 0.2)),
            (lambda c: D.circle(c, 0, 30, 5), P.WHITE)]


def _cloth():
    def cloth(c):
        c.move_to(-30, -14)
        c.curve_to(-10, -26, 10, -6, 30, -18)
        c.line_to(26, 16)
        c.curve_to(8, 26, -8, 8, -26, 20)
        c.close_path()
    return [(cloth, P.MINT), (lambda c: D.sparkle(c, 8, -2, 9), P.WHITE)]


def hint_ring():
    pic, ctx = _pic(120, 120)
    D.circle(ctx, 60, 60, 50)
    D.rgba(ctx, P.WHITE, 0.35)
    ctx.fill_preserve()
    D.rgba(ctx, P.PINK)
    ctx.set_dash([10, 8])
    ctx.set_line_width(5)
    ctx.stroke()
    return pic


def small_guitar():
    """The mended guitar in the player's hands."""
    pic, ctx = _pic(200, 84)
    ctx.scale(200 / GUITAR[0], 84 / GUITAR[1])
    _guitar_body(ctx, *GUITAR)
    for k in range(6):
        y = GUITAR[1] / 2 - 10 + k * 4
        ctx.move_to(30, y)
        ctx.line_to(362, y)
    D.rgba(ctx, P.WHITE)
    ctx.set_line_width(2)
    ctx.stroke()
    return pic


def beret():
    pic, ctx = _pic(150, 70)
    D.ellipse(ctx, 75, 40, 70, 26)
    D.fill_outlined(ctx, D.linear(0, 14, 0, 66, [(0, P.lighter(P.BLUSH, 0.2)), (1, P.mix(P.BLUSH, P.PLUM, 0.3))]))
    D.circle(ctx, 75, 12, 7)
    D.fill_outlined(ctx, P.mix(P.BLUSH, P.PLUM, 0.3), outline=2)
    return pic


# ======================================================================================
# The table and the dinner
# ======================================================================================

TABLE = (460, 190)


def table():
    """A round table in a long cloth seen from the front, with a candle in the middle."""
    w, h = TABLE
    pic, ctx = _pic(w, h)
    ctx.new_path()
    ctx.move_to(16, 40)
    ctx.curve_to(12, 100, 24, 160, 30, h - 8)
    ctx.curve_to(160, h + 2, 300, h + 2, w - 30, h - 8)
    ctx.curve_to(w - 24, 160, w - 12, 100, w - 16, 40)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 40, 0, h, [(0, P.WHITE), (1, P.lighter(P.PINK, 0.55))]))
    for k in range(1, 8):
        x = 30 + (w - 60) * k / 8
        ctx.move_to(x, 60)
        ctx.curve_to(x - 4, 110, x + 4, 150, x, h - 10)
    D.rgba(ctx, P.PINK, 0.35)
    ctx.set_line_width(2)
    ctx.stroke()
    D.ellipse(ctx, w / 2, 40, w / 2 - 16, 30)
    D.fill_outlined(ctx, D.linear(0, 10, 0, 70, [(0, P.CREAM), (1, P.WHITE)]))
    # A lace edge.
    for k in range(18):
        a = math.pi * (k + 0.5) / 18
        D.circle(ctx, w / 2 - (w / 2 - 16) * math.cos(a), 40 + 30 * math.sin(a), 6)
        D.rgba(ctx, P.lighter(P.PINK, 0.4))
        ctx.fill()
    # The candle.
    cx = w / 2
    ctx.set_source(D.radial(cx, 8, 0, 46, [(0, P.MOON, 0.8), (1, P.MOON, 0.0)]))
    D.circle(ctx, cx, 8, 46)
    ctx.fill()
    D.ellipse(ctx, cx, 44, 22, 7)
    D.fill_outlined(ctx, GOLD_DEEP, outline=2)
    D.rounded_rect(ctx, cx - 8, 6, 16, 38, 4)
    D.fill_outlined(ctx, P.CREAM, outline=2.2)
    return pic


def flame():
    pic, ctx = _pic(30, 44)
    ctx.set_source(D.radial(15, 28, 0, 15, [(0, P.MOON, 0.9), (1, P.MOON, 0.0)]))
    D.circle(ctx, 15, 28, 15)
    ctx.fill()
    ctx.new_path()
    ctx.move_to(15, 6)
    ctx.curve_to(26, 20, 24, 36, 15, 38)
    ctx.curve_to(6, 36, 4, 20, 15, 6)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 6, 0, 38, [(0, P.MOON), (1, P.PEACH)]), outline=2)
    return pic


DISH = (110, 110)
DISH_NAMES = ("lemonade", "spaghetti", "pizza", "milkshake", "cake", "sundae")


def dish(j):
    w, h = DISH
    pic, ctx = _pic(w, h)
    (_lemonade, _spaghetti, _pizza, _milkshake, _cake, _sundae)[j](ctx, w, h)
    return pic


def _plate(ctx, w, h):
    D.ellipse(ctx, w / 2, h - 20, 48, 14)
    D.fill_outlined(ctx, P.WHITE)
    D.ellipse(ctx, w / 2, h - 22, 32, 8)
    D.rgba(ctx, P.lighter(P.SKY, 0.5))
    ctx.fill()


def _glass(ctx, w, h, drink, top):
    cx = w / 2
    ctx.new_path()
    ctx.move_to(cx - 26, 30)
    ctx.line_to(cx - 18, h - 8)
    ctx.line_to(cx + 18, h - 8)
    ctx.line_to(cx + 26, 30)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 30, 0, h, [(0, P.lighter(drink, 0.3)), (1, drink)]))
    ctx.new_path()
    ctx.move_to(cx - 14, 40)
    ctx.line_to(cx - 10, h - 16)
    D.rgba(ctx, P.WHITE, 0.7)
    ctx.set_line_width(4)
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(cx + 8, 34)
    ctx.line_to(cx + 22, 4)
    D.rgba(ctx, LINE)
    ctx.set_line_width(7)
    ctx.stroke_preserve()
    D.rgba(ctx, P.PINK)
    ctx.set_line_width(4)
    ctx.stroke()
    top(ctx, cx)


def _lemonade(ctx, w, h):
    def top(c, cx):
        D.circle(c, cx - 22, 30, 12)
        D.fill_outlined(c, P.MOON, outline=2)
        D.circle(c, cx - 22, 30, 6)
        D.rgba(c, P.lighter(P.MOON, 0.5))
        c.fill()
    _glass(ctx, w, h, P.mix(P.PINK, P.MOON, 0.4), top)


def _milkshake(ctx, w, h):
    def top(c, cx):
        for dx in (-16, 0, 16):
            D.circle(c, cx + dx, 28, 12)
            D.fill_outlined(c, P.WHITE, outline=2)
        D.circle(c, cx, 14, 8)
        D.fill_outlined(c, P.BLUSH, outline=2)
    _glass(ctx, w, h, P.mix(P.LAVENDER, P.PINK, 0.4), top)


def _spaghetti(ctx, w, h):
    _plate(ctx, w, h)
    for k in range(7):
        ctx.new_path()
        ctx.arc(w / 2 + (k - 3) * 5, h - 40, 22 - k % 3 * 3, math.pi * 1.05, math.pi * 1.95)
        D.rgba(ctx, P.MOON)
        ctx.set_line_width(5)
        ctx.stroke()
    ctx.new_path()
    ctx.arc(w / 2, h - 40, 26, math.pi, 2 * math.pi)
    D.rgba(ctx, LINE)
    ctx.set_line_width(2)
    ctx.stroke()
    for dx in (-10, 8, 0):
        D.circle(ctx, w / 2 + dx, h - 58 + abs(dx) / 2, 7)
        D.fill_outlined(ctx, P.mix(P.BLUSH, P.PLUM, 0.2), outline=2)


def _pizza(ctx, w, h):
    _plate(ctx, w, h)
    ctx.new_path()
    ctx.move_to(w / 2 - 36, h - 34)
    ctx.line_to(w / 2 + 36, h - 34)
    ctx.line_to(w / 2, h - 92)
    ctx.close_path()
    D.fill_outlined(ctx, P.MOON)
    D.rounded_rect(ctx, w / 2 - 40, h - 40, 80, 12, 6)
    D.fill_outlined(ctx, P.PEACH, outline=2.4)
    for x, y in ((-12, -50), (8, -58), (0, -72), (14, -46)):
        D.circle(ctx, w / 2 + x, h + y, 5)
        D.fill_outlined(ctx, P.BLUSH, outline=1.6)


def _cake(ctx, w, h):
    _plate(ctx, w, h)
    ctx.new_path()
    ctx.move_to(w / 2 - 34, h - 30)
    ctx.line_to(w / 2 + 30, h - 30)
    ctx.line_to(w / 2 + 30, h - 68)
    ctx.line_to(w / 2 - 34, h - 54)
    ctx.close_path()
    D.fill_outlined(ctx, P.lighter(P.PINK, 0.4))
    ctx.new_path()
    ctx.move_to(w / 2 - 34, h - 54)
    ctx.line_to(w / 2 + 30, h - 68)
    ctx.line_to(w / 2 + 30, h - 76)
    ctx.line_to(w / 2 - 34, h - 62)
    ctx.close_path()
    D.fill_outlined(ctx, P.WHITE, outline=2.2)
    D.circle(ctx, w / 2 + 8, h - 82, 9)
    D.fill_outlined(ctx, P.BLUSH, outline=2)


def _sundae(ctx, w, h):
    cx = w / 2
    ctx.new_path()
    ctx.move_to(cx - 32, 56)
    ctx.curve_to(cx - 30, 84, cx + 30, 84, cx + 32, 56)
    ctx.close_path()
    D.fill_outlined(ctx, P.lighter(P.SKY, 0.4))
    ctx.rectangle(cx - 4, 80, 8, 16)
    D.fill_outlined(ctx, P.lighter(P.SKY, 0.4), outline=2)
    D.ellipse(ctx, cx, h - 10, 20, 6)
    D.fill_outlined(ctx, P.lighter(P.SKY, 0.4), outline=2)
    for dx, dy, c in ((-14, 48, P.MINT), (14, 48, P.lighter(P.PINK, 0.3)), (0, 34, P.CREAM)):
        D.circle(ctx, cx + dx, dy, 17)
        D.fill_outlined(ctx, c, outline=2.2)
    D.circle(ctx, cx + 2, 14, 8)
    D.fill_outlined(ctx, P.BLUSH, outline=2)


# ----- expressions, hearts, the star, the ring -----

EXPRESSIONS = ("delight", "giggle", "wow")
EXP_COLOURS = (P.PINK, P.MOON, P.SKY)


def expression_button(k):
    """A round face button: 0 happy eyes closed, 1 a laugh, 2 a surprised "o"."""
    pic = I.button(BUTTON, EXP_COLOURS[k], [], glyph_scale=0.6)
    ctx = pic.ctx
    cx, cy = BUTTON / 2, BUTTON / 2 - 2
    D.circle(ctx, cx, cy, 26)
    D.fill_outlined(ctx, P.hex_rgb("#ffe3d1"), outline=2.4)
    for side in (-1, 1):
        ex = cx + side * 10
        ctx.new_path()
        if k == 0:
            ctx.arc(ex, cy - 2, 5, math.pi * 1.1, math.pi * 1.9)
            D.rgba(ctx, LINE)
            ctx.set_line_width(2.6)
            ctx.stroke()
        else:
            D.ellipse(ctx, ex, cy - 4, 3.6, 5 if k == 1 else 6)
            D.rgba(ctx, LINE)
            ctx.fill()
        D.ellipse(ctx, cx + side * 17, cy + 6, 5, 3)
        D.rgba(ctx, P.BLUSH, 0.5)
        ctx.fill()
    ctx.new_path()
    if k == 2:
        D.ellipse(ctx, cx, cy + 11, 5, 6)
        D.fill_outlined(ctx, P.mix(P.BLUSH, P.PLUM, 0.3), outline=2)
    else:
        ctx.move_to(cx - 10, cy + 6)
        ctx.curve_to(cx - 6, cy + (20 if k == 1 else 14), cx + 6, cy + (20 if k == 1 else 14), cx + 10, cy + 6)
        if k == 1:
            ctx.close_path()
            D.fill_outlined(ctx, P.mix(P.BLUSH, P.PLUM, 0.2), outline=2)
        else:
            D.rgba(ctx, LINE)
            ctx.set_line_width(2.6)
            ctx.stroke()
    return pic


def expression_panel():
    pic, ctx = _pic(120, 320)
    D.rounded_rect(ctx, 4, 4, 112, 312, 46)
    D.fill_outlined(ctx, D.linear(0, 0, 0, 320, [(0, P.WHITE), (1, P.lighter(P.PINK, 0.6))]))
    return pic


def big_heart(colour=P.PINK):
    pic, ctx = _pic(48, 44)
    D.heart(ctx, 24, 22, 40)
    D.fill_outlined(ctx, D.linear(0, 2, 0, 42, [(0, P.lighter(colour, 0.3)), (1, colour)]), outline=2.4)
    D.ellipse(ctx, 15, 14, 5, 3)
    D.rgba(ctx, P.WHITE, 0.8)
    ctx.fill()
    return pic


def pointer_star():
    pic, ctx = _pic(50, 50)
    D.star(ctx, 25, 25, 22, 10, roundness=0.35)
    D.fill_outlined(ctx, D.linear(0, 3, 0, 47, [(0, P.lighter(P.MOON, 0.3)), (1, GOLD_DEEP)]), outline=2.4)
    return pic


def ring():
    pic, ctx = _pic(34, 40)
    D.circle(ctx, 17, 25, 11)
    ctx.set_line_width(8)
    D.rgba(ctx, LINE)
    ctx.stroke_preserve()
    ctx.set_line_width(4.4)
    D.rgba(ctx, GOLD)
    ctx.stroke()
    ctx.new_path()
    _poly(ctx, [(10, 12), (17, 3), (24, 12), (17, 18)])
    D.fill_outlined(ctx, P.lighter(P.SKY, 0.5), outline=2)
    return pic
