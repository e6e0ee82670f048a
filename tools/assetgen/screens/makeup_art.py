"""Pictures of the make-up table: the vanity behind Mia, the bar of category buttons, the item grid,
the three tools, the hint hand and the thumbnails of every colour and item. Sizes in points, y
down; pictures come out at 2x."""
import math

from lib import draw as D
from lib import icons as I
from lib import palette as P

from . import makeup_face as F

W_, H_ = 960, 640
LINE = P.PLUM
GOLD = P.MOON
GOLD_DEEP = P.mix(P.MOON, P.PEACH, 0.75)

MIRROR = (395, 300, 290, 318)      # centre x, y (y down) and radii: the mirror behind her head


# ======================================================================================
# The vanity
# ======================================================================================

# The vanity is soft shapes behind a sharp girl, and the scene is built while the one before it
# still holds its pictures: stored at 1.25 pixels per point, it costs a third of the memory of a
# full picture and looks the same but for a little softness on the largest screens.
BACKGROUND_DETAIL = 1.25


def background():
    pic = D.Picture(W_, H_, density=BACKGROUND_DETAIL)
    ctx = pic.ctx
    D.gradient_background(ctx, W_, H_, P.lighter(P.LAVENDER, 0.55), P.lighter(P.PINK, 0.6),
                          middle=P.lighter(P.PINK, 0.72))
    _wallpaper(ctx)
    _mirror(ctx)
    _shelf(ctx)
    _table(ctx)
    D.bokeh(ctx, W_, H_, seed=63, count=8, r_min=18, r_max=46, alpha=(0.1, 0.22),
            area=(700, 120, 950, 520))
    return pic


def _wallpaper(ctx):
    """Soft vertical stripes with little hearts between them."""
    for k in range(0, W_ + 60, 60):
        ctx.rectangle(k, 0, 26, H_)
        D.rgba(ctx, P.WHITE, 0.16)
        ctx.fill()
    for row in range(8):
        for col in range(17):
            x = col * 60 + 43 + (30 if row % 2 else 0)
            y = row * 80 + 40
            D.heart(ctx, x, y, 7)
            D.rgba(ctx, P.PINK, 0.16)
            ctx.fill()


def _mirror(ctx):
    cx, cy, rx, ry = MIRROR
    # The frame, then the glass, then the bulbs around it.
    D.ellipse(ctx, cx, cy + 6, rx + 4, ry + 4)
    D.rgba(ctx, P.PLUM, 0.12)
    ctx.fill()
    D.ellipse(ctx, cx, cy, rx, ry)
    D.fill_outlined(ctx, D.linear(0, cy - ry, 0, cy + ry, [(0, P.lighter(GOLD, 0.3)), (1, GOLD_DEEP)]))
    D.ellipse(ctx, cx, cy, rx - 22, ry - 22)
    D.fill_outlined(ctx, D.linear(cx - rx, cy - ry, cx + rx, cy + ry,
                                  [(0, P.lighter(P.SKY, 0.7)), (0.5, P.lighter(P.LAVENDER, 0.72)),
                                   (1, P.lighter(P.PINK, 0.66))]), outline=2.4)
    # Streaks of reflection on the glass.
    ctx.save()
    D.ellipse(ctx, cx, cy, rx - 24, ry - 24)
    ctx.clip()
    for dx, w in ((-170, 38), (-118, 14), (150, 24)):
        ctx.new_path()
        ctx.move_to(cx + dx, cy - ry)
        ctx.line_to(cx + dx + w, cy - ry)
        ctx.line_to(cx + dx + w - 160, cy + ry)
        ctx.line_to(cx + dx - 160, cy + ry)
        ctx.close_path()
        D.rgba(ctx, P.WHITE, 0.28)
        ctx.fill()
    ctx.restore()
    for k in range(16):
        a = math.radians(-180 + k * (360 / 16))
        bx, by = cx + math.cos(a) * (rx - 11), cy + math.sin(a) * (ry - 11)
        if by > H_ - 20:
            continue
        D.glow_dot(ctx, bx, by, 16, P.lighter(GOLD, 0.5), 0.5)
        D.circle(ctx, bx, by, 7)
        D.fill_outlined(ctx, D.radial(bx - 2, by - 2, 1, 8, [(0, P.WHITE), (1, P.lighter(GOLD, 0.4))]),
                        outline=2)


def _bottle(ctx, x, y, w, h, rgb, cap):
    D.rounded_rect(ctx, x - w / 2, y - h, w, h, min(w, h) * 0.3)
    D.fill_outlined(ctx, D.linear(x - w / 2, 0, x + w / 2, 0, [(0, P.lighter(rgb, 0.4)), (1, rgb)]), outline=2.4)
    D.rounded_rect(ctx, x - w * 0.22, y - h - 16, w * 0.44, 18, 5)
    D.fill_outlined(ctx, cap, outline=2.4)
    D.rounded_rect(ctx, x - w / 2 + 5, y - h + 8, 6, h - 18, 3)
    D.rgba(ctx, P.WHITE, 0.55)
    ctx.fill()


def _shelf(ctx):
    """A little shelf on the right with perfume, a powder jar and a flower."""
    y = 300
    D.rounded_rect(ctx, 742, y, 210, 16, 6)
    D.fill_outlined(ctx, D.linear(0, y, 0, y + 16, [(0, P.lighter(P.PEACH, 0.3)), (1, P.PEACH)]), outline=2.6)
    _bottle(ctx, 782, y, 40, 54, P.LAVENDER, GOLD)
    _bottle(ctx, 836, y, 30, 74, P.PINK, GOLD_DEEP)
    # A powder jar.
    D.rounded_rect(ctx, 866, y - 30, 48, 30, 8)
    D.fill_outlined(ctx, P.lighter(P.MINT, 0.3), outline=2.4)
    D.ellipse(ctx, 890, y - 32, 26, 8)
    D.fill_outlined(ctx, P.lighter(P.PINK, 0.2), outline=2.4)
    # A vase with a tulip.
    D.rounded_rect(ctx, 924, y - 38, 22, 38, 8)
    D.fill_outlined(ctx, P.SKY, outline=2.4)
    ctx.new_path()
    ctx.move_to(935, y - 38)
    ctx.curve_to(933, y - 60, 938, y - 80, 935, y - 96)
    D.rgba(ctx, P.hex_rgb("#6fbf73"))
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(925, y - 112)
    ctx.line_to(930, y - 98)
    ctx.line_to(935, y - 110)
    ctx.line_to(940, y - 98)
    ctx.line_to(945, y - 112)
    ctx.curve_to(948, y - 96, 940, y - 88, 935, y - 88)
    ctx.curve_to(930, y - 88, 922, y - 96, 925, y - 112)
    ctx.close_path()
    D.fill_outlined(ctx, P.PINK, outline=2.2)


def _table(ctx):
    """The front edge of the dressing table along the bottom."""
    y = H_ - 120
    D.rounded_rect(ctx, -10, y, W_ + 20, 140, 20)
    D.fill_outlined(ctx, D.linear(0, y, 0, H_, [(0, P.lighter(P.PEACH, 0.35)), (1, P.mix(P.PEACH, P.PINK, 0.4))]))
    ctx.new_path()
    ctx.move_to(0, y + 16)
    ctx.line_to(W_, y + 16)
    D.rgba(ctx, P.WHITE, 0.6)
    ctx.set_line_width(4)
    ctx.stroke()


# ======================================================================================
# The category bar and its buttons
# ======================================================================================

BAR = (104, 510)


def button_bar():
    w, h = BAR
    pic = D.Picture(w, h)
    ctx = pic.ctx
    m = 2.5
    D.rounded_rect(ctx, m, m, w - 2 * m, h - 2 * m, 40)
    D.fill_outlined(ctx, D.linear(0, 0, w, 0, [(0, P.WHITE), (1, P.lighter(P.PINK, 0.65))]))
    D.rounded_rect(ctx, m + 7, m + 7, w - 2 * m - 14, h - 2 * m - 14, 34)
    D.rgba(ctx, P.PINK, 0.7)
    ctx.set_dash([0.1, 8])
    ctx.set_line_width(2.6)
    ctx.stroke()
    ctx.set_dash([])
    return pic


def _poly(points):
    def path(ctx):
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.close_path()
    return path


def _lipstick_tube(ctx):
    ctx.rectangle(-0.42, 0.05, 0.84, 0.85)


def _lipstick_bullet(ctx):
    ctx.move_to(-0.3, 0.05)
    ctx.line_to(-0.3, -0.5)
    ctx.curve_to(-0.3, -0.75, 0.1, -0.95, 0.3, -0.9)
    ctx.line_to(0.3, 0.05)
    ctx.close_path()


def _lipstick_colour(ctx, base, go):
    _lipstick_bullet(ctx)
    D.rgba(ctx, P.hex_rgb("#ff4f7b"))
    ctx.fill()
    ctx.rectangle(-0.42, 0.3, 0.84, 0.1)
    D.rgba(ctx, base)
    ctx.fill()


def _compact(ctx):
    D.circle(ctx, 0, 0.05, 0.85)


def _compact_pan(ctx, base, go):
    D.circle(ctx, 0, 0.05, 0.55)
    D.rgba(ctx, P.hex_rgb("#ff8fa8"))
    ctx.fill()
    for k in range(3):
        ctx.new_path()
        ctx.move_to(-0.3 + k * 0.25, 0.2)
        ctx.line_to(-0.18 + k * 0.25, -0.08)
        D.rgba(ctx, P.WHITE, 0.9)
        ctx.set_line_width(0.08)
        ctx.stroke()


def _palette(ctx):
    D.rounded_rect(ctx, -0.9, -0.6, 1.8, 1.2, 0.3)


def _palette_pans(ctx, base, go):
    for k, code in enumerate(("#b388ff", "#ff8fb1", "#f2c14e")):
        D.circle(ctx, -0.55 + k * 0.55, 0, 0.24)
        D.rgba(ctx, P.hex_rgb(code))
        ctx.fill()


def _eye(ctx):
    ctx.move_to(-0.95, 0)
    ctx.curve_to(-0.5, -0.7, 0.5, -0.7, 0.95, 0)
    ctx.curve_to(0.5, 0.7, -0.5, 0.7, -0.95, 0)
    ctx.close_path()


def _iris(ctx, base, go):
    D.circle(ctx, 0, 0, 0.42)
    D.rgba(ctx, P.hex_rgb("#5aa9e6"))
    ctx.fill()
    D.circle(ctx, 0, 0, 0.18)
    D.rgba(ctx, LINE)
    ctx.fill()
    D.circle(ctx, 0.14, -0.14, 0.09)
    D.rgba(ctx, P.WHITE)
    ctx.fill()


def _hook(ctx):
    ctx.move_to(0, -0.95)
    ctx.curve_to(0.35, -0.95, 0.35, -0.5, 0, -0.42)


def _gem(ctx):
    ctx.move_to(0, -0.3)
    ctx.curve_to(0.55, 0.1, 0.55, 0.85, 0, 0.85)
    ctx.curve_to(-0.55, 0.85, -0.55, 0.1, 0, -0.3)
    ctx.close_path()


def _gem_shine(ctx, base, go):
    _gem(ctx)
    ctx.set_source(D.linear(0, -0.3, 0, 0.85, [(0, P.WHITE), (1, P.hex_rgb("#8fd3ff"))]))
    ctx.fill()
    D.sparkle(ctx, -0.15, 0.25, 0.16, pinch=0.25)
    D.rgba(ctx, P.WHITE)
    ctx.fill()


CATEGORIES = (
    ("lipstick", P.PINK, [("fill", _lipstick_tube), ("fill", _lipstick_bullet), ("detail", _lipstick_colour)]),
    ("blush", P.PEACH, [("fill", _compact), ("detail", _compact_pan)]),
    ("eye shadow", P.LAVENDER, [("fill", _palette), ("detail", _palette_pans)]),
    ("lenses", P.SKY, [("fill", _eye), ("detail", _iris)]),
    ("earrings", P.MINT, [("line", _hook, 0.14), ("fill", _gem), ("detail", _gem_shine)]),
)
BUTTON = 84


def category_button(i):
    _, base, glyph = CATEGORIES[i]
    return I.button(BUTTON, base, glyph, glyph_scale=0.6)


# ======================================================================================
# The item grid
# ======================================================================================

GRID = (600, 100)
SLOTS = ((92.66, 44.52), (288.66, 39.52), (484.66, 45.52))    # grid space, y up
ARROW_X = 575


def grid_panel():
    w, h = GRID
    pic = D.Picture(w, h)
    ctx = pic.ctx
    m = 2.5
    D.rounded_rect(ctx, m, m, w - 2 * m, h - 2 * m, 26)
    D.fill_outlined(ctx, D.linear(0, 0, 0, h, [(0, P.WHITE), (1, P.lighter(P.PINK, 0.62))]))
    D.rounded_rect(ctx, m + 7, m + 7, w - 2 * m - 14, h - 2 * m - 14, 20)
    D.rgba(ctx, P.LAVENDER, 0.8)
    ctx.set_dash([0.1, 8])
    ctx.set_line_width(2.6)
    ctx.stroke()
    ctx.set_dash([])
    for x, y in SLOTS:
        py = h - y
        ctx.set_source(D.radial(x, py, 4, 70, [(0, P.lighter(P.LAVENDER, 0.55), 0.9),
                                              (0.7, P.lighter(P.LAVENDER, 0.7), 0.5),
                                              (1, P.lighter(P.LAVENDER, 0.7), 0.0)]))
        D.ellipse(ctx, x, py, 74, 42)
        ctx.fill()
    ctx.new_path()
    ctx.move_to(ARROW_X - 30, 16)
    ctx.line_to(ARROW_X - 30, h - 16)
    D.rgba(ctx, P.mix(P.LAVENDER, LINE, 0.2), 0.6)
    ctx.set_line_width(2)
    ctx.stroke()
    return pic


# ======================================================================================
# The tools
# ======================================================================================

# Each tool is drawn leaning to the left with its tip at the top left: the code puts the tool's
# anchor under the finger, so the tip is where the colour goes on.
TOOL_TIP = (0.18, 0.86)     # anchor of every tool, a fraction of its picture from the bottom left


def _tool_picture(w, h, draw):
    pic = D.Picture(w, h)
    ctx = pic.ctx
    ctx.translate(w * TOOL_TIP[0], h * (1 - TOOL_TIP[1]))
    ctx.rotate(math.radians(-32))
    draw(ctx)
    return pic


def lipstick_tool(rgb):
    """A lipstick in its gold case, the bullet in the colour picked."""
    def draw(ctx):
        # Drawn from the tip (0, 0) down along +y.
        ctx.new_path()
        ctx.move_to(-9, 34)
        ctx.line_to(-9, 10)
        ctx.curve_to(-9, 0, 0, -4, 9, 2)
        ctx.line_to(9, 34)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(-9, 0, 9, 0, [(0, P.lighter(rgb, 0.3)), (1, P.darker(rgb, 0.1))]), outline=2.4)
        D.rounded_rect(ctx, -6, 10, 3.5, 20, 1.7)
        D.rgba(ctx, P.WHITE, 0.6)
        ctx.fill()
        D.rounded_rect(ctx, -13, 34, 26, 22, 3)
        D.fill_outlined(ctx, D.linear(-13, 0, 13, 0, [(0, P.lighter(GOLD, 0.4)), (1, GOLD_DEEP)]), outline=2.4)
        D.rounded_rect(ctx, -15, 56, 30, 58, 6)
        D.fill_outlined(ctx, D.linear(-15, 0, 15, 0, [(0, P.lighter(P.PINK, 0.45)), (1, P.mix(P.PINK, P.PLUM, 0.2))]),
                        outline=2.6)
        D.rounded_rect(ctx, -10, 62, 5, 44, 2.5)
        D.rgba(ctx, P.WHITE, 0.5)
        ctx.fill()
        D.heart(ctx, 2, 80, 11)
        D.rgba(ctx, P.WHITE, 0.85)
        ctx.fill()
    return _tool_picture(96, 132, draw)


def blush_brush():
    """A fat powder brush, its bristles tipped with pink."""
    def draw(ctx):
        ctx.new_path()
        ctx.move_to(0, -4)
        ctx.curve_to(20, -4, 22, 22, 14, 40)
        ctx.line_to(-14, 40)
        ctx.curve_to(-22, 22, -20, -4, 0, -4)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(0, -4, 0, 40, [(0, P.hex_rgb("#ff8fb1")), (0.45, P.lighter(P.PEACH, 0.2)),
                                                    (1, P.PEACH)]), outline=2.4)
        for dx in (-8, 0, 8):
            ctx.new_path()
            ctx.move_to(dx, 6)
            ctx.line_to(dx * 0.8, 34)
            D.rgba(ctx, P.mix(P.PEACH, LINE, 0.3), 0.6)
            ctx.set_line_width(1.4)
            ctx.stroke()
        D.rounded_rect(ctx, -14, 40, 28, 16, 4)
        D.fill_outlined(ctx, D.linear(-14, 0, 14, 0, [(0, P.lighter(GOLD, 0.4)), (1, GOLD_DEEP)]), outline=2.4)
        ctx.new_path()
        ctx.move_to(-10, 56)
        ctx.line_to(10, 56)
        ctx.line_to(6, 116)
        ctx.curve_to(4, 122, -4, 122, -6, 116)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(-10, 0, 10, 0, [(0, P.lighter(P.LAVENDER, 0.4)), (1, P.LAVENDER)]), outline=2.6)
    return _tool_picture(100, 140, draw)


def shadow_brush():
    """A slim eye-shadow applicator with a soft sponge tip."""
    def draw(ctx):
        D.ellipse(ctx, 0, 10, 9, 15)
        D.fill_outlined(ctx, D.linear(0, -5, 0, 25, [(0, P.hex_rgb("#b388ff")), (1, P.lighter(P.LAVENDER, 0.3))]),
                        outline=2.4)
        D.rounded_rect(ctx, -4, 24, 8, 10, 2)
        D.fill_outlined(ctx, P.lighter(GOLD, 0.2), outline=2.0)
        ctx.new_path()
        ctx.move_to(-6, 34)
        ctx.line_to(6, 34)
        ctx.line_to(4, 110)
        ctx.curve_to(3, 115, -3, 115, -4, 110)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(-6, 0, 6, 0, [(0, P.lighter(P.MINT, 0.3)), (1, P.MINT)]), outline=2.4)
        D.heart(ctx, 0, 92, 8)
        D.rgba(ctx, P.WHITE, 0.85)
        ctx.fill()
    return _tool_picture(90, 130, draw)


# ======================================================================================
# The hint hand
# ======================================================================================

def pointing_hand():
    """A hand pointing left with its finger tip at the left edge: it shows where to rub."""
    pic = D.Picture(80, 64)
    ctx = pic.ctx
    ctx.translate(44, 34)
    ctx.rotate(math.radians(-90))
    skin = P.hex_rgb("#ffe3d1")
    D.rounded_rect(ctx, -7, -40, 14, 36, 7)
    D.fill_outlined(ctx, skin, outline=2.6)
    D.rounded_rect(ctx, -18, -12, 34, 32, 12)
    D.fill_outlined(ctx, skin, outline=2.6)
    D.rounded_rect(ctx, -20, -10, 11, 20, 5.5)
    D.fill_outlined(ctx, skin, outline=2.4)
    D.rounded_rect(ctx, -16, 18, 30, 14, 6)
    D.fill_outlined(ctx, D.linear(0, 18, 0, 32, [(0, P.lighter(P.PINK, 0.3)), (1, P.PINK)]), outline=2.4)
    D.ellipse(ctx, -3, -34, 2.4, 4)
    D.rgba(ctx, P.WHITE, 0.8)
    ctx.fill()
    return pic


# ======================================================================================
# Thumbnails: the colour or item as a whole, no bigger than it needs (all 60 are made when the
# scene is built)
# ======================================================================================

THUMB = (112, 80)


def _thumb(draw):
    w, h = THUMB
    pic = D.Picture(w, h)
    ctx = pic.ctx
    ctx.translate(w / 2, h / 2)
    draw(ctx)
    return pic


def lipstick_thumbnail(rgb):
    def draw(ctx):
        ctx.rotate(math.radians(-20))
        ctx.translate(0, -36)
        ctx.new_path()
        ctx.move_to(-9, 30)
        ctx.line_to(-9, 8)
        ctx.curve_to(-9, -2, 0, -6, 9, 0)
        ctx.line_to(9, 30)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(-9, 0, 9, 0, [(0, P.lighter(rgb, 0.3)), (1, P.darker(rgb, 0.1))]), outline=2.4)
        D.rounded_rect(ctx, -12, 30, 24, 14, 3)
        D.fill_outlined(ctx, D.linear(-12, 0, 12, 0, [(0, P.lighter(GOLD, 0.4)), (1, GOLD_DEEP)]), outline=2.4)
        D.rounded_rect(ctx, -14, 44, 28, 30, 5)
        D.fill_outlined(ctx, P.lighter(P.PINK, 0.35), outline=2.4)
    return _thumb(draw)


def blush_thumbnail(rgb):
    def draw(ctx):
        D.circle(ctx, 0, 2, 36)
        D.fill_outlined(ctx, D.linear(0, -34, 0, 38, [(0, P.lighter(GOLD, 0.45)), (1, GOLD_DEEP)]))
        D.circle(ctx, 0, 2, 27)
        D.fill_outlined(ctx, D.radial(-6, -6, 2, 30, [(0, P.lighter(rgb, 0.35)), (1, rgb)]), outline=2.2)
        for k in range(3):
            ctx.new_path()
            ctx.move_to(-12 + k * 10, 8)
            ctx.line_to(-6 + k * 10, -4)
            D.rgba(ctx, P.WHITE, 0.8)
            ctx.set_line_width(2)
            ctx.stroke()
    return _thumb(draw)


def shadow_thumbnail(rgb):
    def draw(ctx):
        D.rounded_rect(ctx, -36, -30, 72, 62, 14)
        D.fill_outlined(ctx, D.linear(0, -30, 0, 32, [(0, P.WHITE), (1, P.lighter(P.LAVENDER, 0.5))]))
        D.rounded_rect(ctx, -26, -21, 52, 44, 10)
        D.fill_outlined(ctx, D.linear(-26, -21, 26, 23, [(0, P.lighter(rgb, 0.35)), (1, rgb)]), outline=2.2)
        for dx, dy, r in ((-10, -6, 4), (8, 4, 3), (12, -10, 2.6)):
            D.sparkle(ctx, dx, dy, r * 1.5, pinch=0.25)
            D.rgba(ctx, P.WHITE, 0.9)
            ctx.fill()
    return _thumb(draw)


def lens_thumbnail(i):
    top, bottom = F.lens_colours(i)

    def draw(ctx):
        D.circle(ctx, 0, 0, 36)
        D.fill_outlined(ctx, P.lighter(P.SKY, 0.7))
        ctx.save()
        ctx.scale(1.55, 1.55)
        C_irises = F.C.irises
        C_irises(ctx, [(0, -2)], 15.5, 19.5, top, bottom)
        pattern = F.LENS_PATTERNS.get(i)
        if pattern:
            pattern(ctx, 0, 0)
        ctx.restore()
    return _thumb(draw)


def earring_thumbnail(i):
    shape, code = F.EARRINGS[i]

    def draw(ctx):
        for dx in (-28, 28):
            F.earring_shape(ctx, shape, F.colour(code), dx, -30, size=1.9)
    return _thumb(draw)


def thumbnail(category, i):
    if category == 0:
        return lipstick_thumbnail(F.colour(F.LIPSTICKS[i]))
    if category == 1:
        return blush_thumbnail(F.colour(F.BLUSHES[i]))
    if category == 2:
        return shadow_thumbnail(F.colour(F.SHADOWS[i]))
    if category == 3:
        return lens_thumbnail(i)
    return earring_thumbnail(i)
