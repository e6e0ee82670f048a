"""Pictures of the store: the two aisles (walls with their shelf units), the ten things Mia buys
for her date night, the trolley, the wish bubble, the star, the checkout counter with its scanner,
the four bags, the price labels, the total and the cash. Sizes in points, y down; pictures come
out at 2x, the large backgrounds at 1 pixel per point (soft gradients lose nothing)."""
import math

from lib import draw as D
from lib import palette as P
from lib import widgets as WG

W_, H_ = 960, 640
LINE = P.PLUM
WOOD = P.hex_rgb("#e8b98f")
WOOD_DEEP = P.hex_rgb("#c98f6b")
BACKDROP_DENSITY = 1

# Shelf planks (top surface, y down) and the shelf unit's sides, the same in both aisles.
SHELF_X = (40, 560)
PLANK_TOPS = (190, 330, 470)      # y down: items stand on these
ITEM_SIZE = 92                    # the item pictures' box, in points

# The ten items, in the order she wishes for them: what a girl takes home for a date night.
ITEM_NAMES = ("perfume", "lipstick", "nail polish", "roses", "chocolates",
              "candle", "sparkling juice", "strawberries", "cupcake", "gift box")


# ======================================================================================
# The aisles
# ======================================================================================

def aisle(index):
    """One aisle's wall, floor and shelf unit (the items stand on it as sprites of their own)."""
    pic = D.Picture(W_, H_, density=BACKDROP_DENSITY)
    ctx = pic.ctx
    wall = (P.lighter(P.PEACH, 0.55), P.lighter(P.PINK, 0.55)) if index == 0 else \
        (P.lighter(P.SKY, 0.55), P.lighter(P.LAVENDER, 0.5))
    D.gradient_background(ctx, W_, H_, wall[0], wall[1])
    # Wallpaper stripes, then the floor tiles.
    for k in range(0, W_, 48):
        ctx.rectangle(k, 0, 20, 560)
        D.rgba(ctx, P.WHITE, 0.18)
        ctx.fill()
    D.bokeh(ctx, W_, 420, seed=70 + index, count=8, r_min=22, r_max=56, alpha=(0.1, 0.2),
            area=(600, 30, 940, 380))
    ctx.rectangle(0, 560, W_, 80)
    ctx.set_source(D.linear(0, 560, 0, 640, [(0, P.lighter(P.LAVENDER, 0.55)),
                                             (1, P.lighter(P.LAVENDER, 0.3))]))
    ctx.fill()
    for k in range(-40, W_ + 40, 80):
        ctx.move_to(k, 560)
        ctx.line_to(k - 30, 640)
        D.rgba(ctx, P.WHITE, 0.35)
        ctx.set_line_width(2)
        ctx.stroke()
    ctx.move_to(0, 560)
    ctx.line_to(W_, 560)
    D.rgba(ctx, LINE, 0.5)
    ctx.set_line_width(3)
    ctx.stroke()
    _sign(ctx, index)
    _shelf_unit(ctx)
    _fillers(ctx, index)
    return pic


def _sign(ctx, index):
    label = "Beauty" if index == 0 else "Treats"
    colour = P.PINK if index == 0 else P.LAVENDER
    D.rounded_rect(ctx, 190, 18, 220, 58, 22)
    D.fill_outlined(ctx, D.linear(0, 18, 0, 76, [(0, P.lighter(colour, 0.4)), (1, colour)]))
    D.outlined_text(ctx, label, 300, 47, 30, P.WHITE, outline=2.4)
    for x in (220, 380):
        ctx.move_to(x, 0)
        ctx.line_to(x, 18)
        D.rgba(ctx, LINE)
        ctx.set_line_width(3)
        ctx.stroke()


def _shelf_unit(ctx):
    x0, x1 = SHELF_X
    top = PLANK_TOPS[0] - 110
    D.rounded_rect(ctx, x0, top, x1 - x0, 560 - top, 14)
    D.fill_outlined(ctx, D.linear(0, top, 0, 560, [(0, P.lighter(WOOD, 0.45)), (1, P.lighter(WOOD, 0.2))]))
    D.rounded_rect(ctx, x0 + 14, top + 12, x1 - x0 - 28, 560 - top - 30, 8)
    D.rgba(ctx, P.mix(WOOD, P.PLUM, 0.1), 0.35)
    ctx.fill()
    for y in PLANK_TOPS + (540,):
        D.rounded_rect(ctx, x0 - 6, y, x1 - x0 + 12, 16, 6)
        D.fill_outlined(ctx, D.linear(0, y, 0, y + 16, [(0, WOOD), (1, WOOD_DEEP)]), outline=2.5)
        # A little price strip under each plank.
        D.rounded_rect(ctx, x0 + 20, y + 18, x1 - x0 - 40, 8, 4)
        D.rgba(ctx, P.WHITE, 0.6)
        ctx.fill()


def _fillers(ctx, index):
    """Quiet boxes and jars at the shelves' ends, so the store looks stocked; muted so they never
    look like the item to take."""
    colours = (P.MINT, P.SKY, P.PEACH, P.LAVENDER)
    spots = ((62, 0), (500, 0), (62, 1), (500, 1), (62, 2), (500, 2))
    for k, (x, row) in enumerate(spots):
        y = PLANK_TOPS[row]
        c = P.mix(colours[(k + index) % 4], P.WHITE, 0.45)
        for j in range(2):
            bx = x + j * 22 - (0 if x < 300 else 14)
            h = 44 + 10 * ((k + j) % 2)
            D.rounded_rect(ctx, bx, y - h, 20, h, 4)
            D.fill_outlined(ctx, c, outline=2)


# ======================================================================================
# The items
# ======================================================================================

def item(index):
    """Item `index` in a square box, standing on the box's bottom edge."""
    pic = D.Picture(ITEM_SIZE, ITEM_SIZE)
    ctx = pic.ctx
    (_perfume, _lipstick, _polish, _roses, _chocolates,
     _candle, _juice, _strawberries, _cupcake, _gift)[index](ctx)
    return pic


def _perfume(ctx):
    D.rounded_rect(ctx, 38, 8, 16, 16, 4)
    D.fill_outlined(ctx, P.MOON)
    D.rounded_rect(ctx, 41, 22, 10, 10, 2)
    D.fill_outlined(ctx, P.lighter(P.MOON, 0.3))
    D.rounded_rect(ctx, 16, 30, 60, 58, 20)
    D.fill_outlined(ctx, D.linear(0, 30, 0, 88, [(0, P.lighter(P.PINK, 0.5)), (1, P.PINK)]))
    D.heart(ctx, 46, 60, 24)
    D.fill_outlined(ctx, P.WHITE, outline=2)
    D.ellipse(ctx, 28, 44, 5, 9)
    D.rgba(ctx, P.WHITE, 0.7)
    ctx.fill()


def _lipstick(ctx):
    ctx.move_to(36, 30)
    ctx.line_to(36, 14)
    ctx.curve_to(40, 6, 52, 4, 56, 10)
    ctx.line_to(56, 30)
    ctx.close_path()
    D.fill_outlined(ctx, P.BLUSH)
    D.rounded_rect(ctx, 32, 28, 28, 14, 3)
    D.fill_outlined(ctx, P.MOON)
    D.rounded_rect(ctx, 28, 40, 36, 48, 8)
    D.fill_outlined(ctx, D.linear(28, 0, 64, 0, [(0, P.LAVENDER), (1, P.mix(P.LAVENDER, P.PLUM, 0.3))]))
    D.rounded_rect(ctx, 34, 46, 6, 34, 3)
    D.rgba(ctx, P.WHITE, 0.5)
    ctx.fill()


def _polish(ctx):
    D.rounded_rect(ctx, 36, 4, 20, 34, 6)
    D.fill_outlined(ctx, P.PLUM)
    D.rounded_rect(ctx, 18, 36, 56, 52, 16)
    D.fill_outlined(ctx, D.linear(0, 36, 0, 88, [(0, P.lighter(P.BLUSH, 0.3)), (1, P.BLUSH)]))
    D.rounded_rect(ctx, 26, 44, 8, 32, 4)
    D.rgba(ctx, P.WHITE, 0.55)
    ctx.fill()
    D.sparkle(ctx, 58, 56, 8)
    D.rgba(ctx, P.WHITE, 0.9)
    ctx.fill()


def _roses(ctx):
    for dx, angle in ((-10, -0.35), (0, 0), (10, 0.35)):
        ctx.move_to(46 + dx * 0.3, 86)
        ctx.line_to(46 + dx + 28 * math.sin(angle), 40)
        D.rgba(ctx, P.mix(P.MINT, P.PLUM, 0.35))
        ctx.set_line_width(4)
        ctx.stroke()
    ctx.move_to(24, 58)
    ctx.line_to(68, 58)
    ctx.line_to(56, 88)
    ctx.line_to(36, 88)
    ctx.close_path()
    D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.35))
    for cx, cy in ((30, 30), (46, 20), (62, 30), (38, 44), (56, 44)):
        D.circle(ctx, cx, cy, 12)
        D.fill_outlined(ctx, D.radial(cx, cy, 2, 12, [(0, P.BLUSH), (1, P.PINK)]), outline=2.5)
        ctx.arc(cx, cy, 5, 0.3, 5.2)
        D.rgba(ctx, P.WHITE, 0.6)
        ctx.set_line_width(2)
        ctx.stroke()
    D.rounded_rect(ctx, 34, 60, 24, 10, 5)
    D.fill_outlined(ctx, P.PINK, outline=2)


def _chocolates(ctx):
    D.heart(ctx, 46, 52, 74)
    D.fill_outlined(ctx, D.linear(0, 20, 0, 88, [(0, P.lighter(P.BLUSH, 0.2)), (1, P.BLUSH)]))
    D.heart(ctx, 46, 52, 52)
    D.fill_outlined(ctx, P.hex_rgb("#9b6a5a"), outline=2)
    for cx, cy in ((36, 44), (56, 44), (46, 60)):
        D.circle(ctx, cx, cy, 6)
        D.fill_outlined(ctx, P.hex_rgb("#6e4639"), outline=1.5)
    D.rounded_rect(ctx, 40, 14, 12, 10, 4)
    D.fill_outlined(ctx, P.MOON, outline=2)


def _candle(ctx):
    ctx.move_to(46, 6)
    ctx.curve_to(56, 18, 52, 28, 46, 30)
    ctx.curve_to(40, 28, 36, 18, 46, 6)
    D.fill_outlined(ctx, D.linear(0, 6, 0, 30, [(0, P.MOON), (1, P.PEACH)]), outline=2)
    D.rounded_rect(ctx, 22, 34, 48, 54, 10)
    D.fill_outlined(ctx, D.linear(0, 34, 0, 88, [(0, P.CREAM), (1, P.lighter(P.LAVENDER, 0.4))]))
    D.rounded_rect(ctx, 22, 52, 48, 14, 3)
    D.fill_outlined(ctx, P.LAVENDER, outline=2)
    D.heart(ctx, 46, 59, 10)
    D.rgba(ctx, P.WHITE)
    ctx.fill()


def _juice(ctx):
    D.rounded_rect(ctx, 40, 4, 12, 14, 3)
    D.fill_outlined(ctx, P.MOON, outline=2)
    ctx.move_to(40, 18)
    ctx.line_to(52, 18)
    ctx.curve_to(54, 34, 66, 38, 66, 52)
    ctx.line_to(66, 82)
    ctx.curve_to(66, 88, 26, 88, 26, 82)
    ctx.line_to(26, 52)
    ctx.curve_to(26, 38, 38, 34, 40, 18)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 18, 0, 88, [(0, P.lighter(P.MINT, 0.2)), (1, P.mix(P.MINT, P.PLUM, 0.3))]))
    D.rounded_rect(ctx, 30, 54, 32, 20, 5)
    D.fill_outlined(ctx, P.CREAM, outline=2)
    D.heart(ctx, 46, 64, 12)
    D.rgba(ctx, P.PINK)
    ctx.fill()


def _strawberries(ctx):
    ctx.move_to(14, 56)
    ctx.line_to(78, 56)
    ctx.line_to(70, 88)
    ctx.line_to(22, 88)
    ctx.close_path()
    D.fill_outlined(ctx, P.lighter(P.SKY, 0.2))
    for cx, cy in ((28, 46), (46, 38), (64, 46), (38, 56), (56, 56)):
        ctx.move_to(cx - 11, cy - 6)
        ctx.curve_to(cx - 12, cy + 8, cx - 2, cy + 14, cx, cy + 14)
        ctx.curve_to(cx + 2, cy + 14, cx + 12, cy + 8, cx + 11, cy - 6)
        ctx.close_path()
        D.fill_outlined(ctx, P.BLUSH, outline=2)
        D.ellipse(ctx, cx, cy - 7, 9, 4)
        D.fill_outlined(ctx, P.MINT, outline=1.5)
    for k in range(4):
        ctx.move_to(18 + k * 18, 64)
        ctx.line_to(24 + k * 18, 84)
        D.rgba(ctx, P.WHITE, 0.7)
        ctx.set_line_width(2)
        ctx.stroke()


def _cupcake(ctx):
    ctx.move_to(22, 52)
    ctx.line_to(70, 52)
    ctx.line_to(62, 88)
    ctx.line_to(30, 88)
    ctx.close_path()
    D.fill_outlined(ctx, P.LAVENDER)
    for k in range(4):
        ctx.move_to(32 + k * 10, 54)
        ctx.line_to(34 + k * 8, 86)
        D.rgba(ctx, P.WHITE, 0.4)
        ctx.set_line_width(2)
        ctx.stroke()
    ctx.move_to(18, 54)
    ctx.curve_to(14, 38, 30, 30, 34, 32)
    ctx.curve_to(36, 16, 58, 14, 60, 30)
    ctx.curve_to(74, 28, 80, 44, 74, 54)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 16, 0, 54, [(0, P.CREAM), (1, P.lighter(P.PINK, 0.3))]))
    D.circle(ctx, 48, 14, 8)
    D.fill_outlined(ctx, P.BLUSH, outline=2)
    for cx, cy, c in ((30, 44, P.MINT), (48, 36, P.SKY), (62, 46, P.MOON), (40, 50, P.PINK)):
        D.rounded_rect(ctx, cx - 4, cy - 2, 8, 4, 2)
        D.rgba(ctx, c)
        ctx.fill()


def _gift(ctx):
    D.rounded_rect(ctx, 14, 38, 64, 50, 6)
    D.fill_outlined(ctx, D.linear(0, 38, 0, 88, [(0, P.lighter(P.SKY, 0.25)), (1, P.SKY)]))
    D.rounded_rect(ctx, 10, 28, 72, 16, 5)
    D.fill_outlined(ctx, P.lighter(P.SKY, 0.4))
    ctx.rectangle(40, 28, 12, 60)
    D.fill_outlined(ctx, P.PINK, outline=2)
    for side in (-1, 1):
        ctx.move_to(46, 28)
        ctx.curve_to(46 + side * 30, 4, 46 + side * 34, 30, 46, 28)
        D.fill_outlined(ctx, P.PINK, outline=2.5)
    D.circle(ctx, 46, 27, 5)
    D.fill_outlined(ctx, P.BLUSH, outline=2)


# ======================================================================================
# Around the girl: the trolley, the wish bubble, the star, the pointing hand's cash
# ======================================================================================

TROLLEY = (250, 230)              # picture size of both halves of the trolley
BASKET = (10, 20, 230, 120)       # x, y, w, h of the basket in those pictures (y down)


def trolley_back():
    """The inside of the basket, drawn behind the items, and the frame with its wheels."""
    pic = D.Picture(*TROLLEY)
    ctx = pic.ctx
    x, y, w, h = BASKET
    D.rounded_rect(ctx, x + 8, y + 4, w - 16, h - 8, 10)
    D.rgba(ctx, P.mix(P.SKY, P.PLUM, 0.25), 0.5)
    ctx.fill()
    # The frame under the basket, the wheels and the handle.
    ctx.move_to(x + 20, y + h)
    ctx.line_to(x + 40, 196)
    ctx.line_to(x + w - 20, 196)
    ctx.line_to(x + w, y + h)
    D.rgba(ctx, LINE)
    ctx.set_line_width(6)
    ctx.stroke()
    for wx in (x + 46, x + w - 26):
        D.circle(ctx, wx, 212, 12)
        D.fill_outlined(ctx, P.lighter(P.PLUM, 0.4))
        D.circle(ctx, wx, 212, 4)
        D.rgba(ctx, P.WHITE)
        ctx.fill()
    ctx.move_to(x + w - 6, y + 8)
    ctx.line_to(x + w + 10, y - 12)
    D.rgba(ctx, LINE)
    ctx.set_line_width(6)
    ctx.stroke()
    D.rounded_rect(ctx, x + w, y - 20, 12, 16, 6)
    D.fill_outlined(ctx, P.PINK, outline=2.5)
    return pic


def trolley_front():
    """The basket's front: a see-through mesh, so what lies in it shows."""
    pic = D.Picture(*TROLLEY)
    ctx = pic.ctx
    x, y, w, h = BASKET
    top = y + 34
    ctx.move_to(x, top)
    ctx.line_to(x + w, top)
    ctx.line_to(x + w - 14, y + h)
    ctx.line_to(x + 14, y + h)
    ctx.close_path()
    D.rgba(ctx, P.lighter(P.SKY, 0.2), 0.55)
    ctx.fill_preserve()
    D.rgba(ctx, LINE)
    ctx.set_line_width(4)
    ctx.stroke()
    for k in range(1, 8):
        gx = x + k * w / 8.0
        ctx.move_to(gx, top)
        ctx.line_to(gx + (w / 2 - (gx - x)) * 0.12, y + h)
        D.rgba(ctx, P.WHITE, 0.75)
        ctx.set_line_width(2.5)
        ctx.stroke()
    for k in range(1, 3):
        gy = top + k * (y + h - top) / 3.0
        ctx.move_to(x + 5, gy)
        ctx.line_to(x + w - 5, gy)
        ctx.stroke()
    D.rounded_rect(ctx, x - 4, top - 6, w + 8, 12, 6)
    D.fill_outlined(ctx, P.PINK, outline=2.5)
    return pic


def thought_bubble():
    """A thought cloud with two little puffs trailing down to the right, towards her head."""
    pic = D.Picture(170, 150)
    ctx = pic.ctx
    for cx, cy, r in ((148, 136, 7), (134, 118, 11)):
        D.circle(ctx, cx, cy, r)
        D.fill_outlined(ctx, P.WHITE, outline=2.5)
    puffs = ((50, 50, 34), (85, 36, 36), (118, 52, 32), (110, 84, 30), (70, 88, 32), (40, 74, 26))
    for cx, cy, r in puffs:
        D.circle(ctx, cx, cy, r + 1.5)
        D.rgba(ctx, LINE)
        ctx.fill()
    for cx, cy, r in puffs:
        D.circle(ctx, cx, cy, r - 1.5)
        D.rgba(ctx, P.WHITE)
        ctx.fill()
    D.glow_dot(ctx, 80, 62, 40, P.lighter(P.PINK, 0.6), 0.5)
    return pic


def star():
    pic = D.Picture(64, 64)
    ctx = pic.ctx
    D.glow_dot(ctx, 32, 32, 31, P.MOON, 0.6)
    D.star(ctx, 32, 33, 24, 11, roundness=0.35)
    D.fill_outlined(ctx, D.linear(0, 8, 0, 56, [(0, P.lighter(P.MOON, 0.3)), (1, P.mix(P.MOON, P.PEACH, 0.8))]),
                    outline=2.5)
    D.ellipse(ctx, 26, 24, 4, 6)
    D.rgba(ctx, P.WHITE, 0.8)
    ctx.fill()
    return pic


def cash():
    """A folded note, as she holds it out and as it slides onto the counter."""
    pic = D.Picture(84, 54)
    ctx = pic.ctx
    D.rounded_rect(ctx, 4, 6, 76, 42, 6)
    D.fill_outlined(ctx, D.linear(0, 6, 0, 48, [(0, P.lighter(P.MINT, 0.3)), (1, P.MINT)]))
    D.rounded_rect(ctx, 12, 13, 60, 28, 4)
    D.rgba(ctx, P.WHITE, 0.5)
    ctx.set_line_width(2)
    ctx.stroke()
    D.circle(ctx, 42, 27, 10)
    D.fill_outlined(ctx, P.lighter(P.MINT, 0.5), outline=2)
    D.outlined_text(ctx, "$", 42, 27, 14, P.WHITE, outline=1.5)
    return pic


# ======================================================================================
# The checkout
# ======================================================================================

COUNTER_TOP = 420                 # y down
REGISTER = (70, 170, 200, 250)    # x, y, w, h of the register on the counter
SCAN_PLATE = (300, 398, 190, 30)


def checkout():
    """The checkout: a tiled wall with a window, the counter with the register and the scanner."""
    pic = D.Picture(W_, H_, density=BACKDROP_DENSITY)
    ctx = pic.ctx
    D.gradient_background(ctx, W_, H_, P.lighter(P.MINT, 0.6), P.lighter(P.SKY, 0.5))
    for k in range(0, W_, 40):
        for j in range(0, 560, 40):
            if (k // 40 + j // 40) % 2 == 0:
                ctx.rectangle(k, j, 40, 40)
                D.rgba(ctx, P.WHITE, 0.15)
                ctx.fill()
    D.bokeh(ctx, W_, 400, seed=91, count=7, r_min=22, r_max=50, alpha=(0.1, 0.2), area=(520, 40, 940, 360))
    D.rounded_rect(ctx, 560, 60, 300, 180, 20)
    D.fill_outlined(ctx, D.linear(0, 60, 0, 240, [(0, P.lighter(P.SKY, 0.3)), (1, P.lighter(P.LAVENDER, 0.4))]))
    D.outlined_text(ctx, "Checkout", 710, 150, 38, P.PINK, outline=2.6)
    ctx.rectangle(0, 560, W_, 80)
    D.rgba(ctx, P.lighter(P.LAVENDER, 0.45))
    ctx.fill()
    # The counter, the conveyor and the scanner plate.
    D.rounded_rect(ctx, 20, COUNTER_TOP, 520, 250, 18)
    D.fill_outlined(ctx, D.linear(0, COUNTER_TOP, 0, 640, [(0, P.lighter(P.PINK, 0.35)), (1, P.PINK)]))
    D.rounded_rect(ctx, 20, COUNTER_TOP - 14, 520, 26, 10)
    D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.2))
    x, y, w, h = SCAN_PLATE
    D.rounded_rect(ctx, x, y, w, h, 8)
    D.fill_outlined(ctx, P.mix(P.SKY, P.PLUM, 0.35))
    ctx.rectangle(x + 20, y + 12, w - 40, 6)
    D.rgba(ctx, P.BLUSH, 0.8)
    ctx.fill()
    # The register with its screen (the price sprite sits on it) and its drawer.
    x, y, w, h = REGISTER
    D.rounded_rect(ctx, x, y + 90, w, h - 90, 16)
    D.fill_outlined(ctx, D.linear(0, y + 90, 0, y + h, [(0, P.lighter(P.LAVENDER, 0.3)), (1, P.LAVENDER)]))
    D.rounded_rect(ctx, x + 30, y, w - 60, 100, 14)
    D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.1))
    D.rounded_rect(ctx, x + 42, y + 12, w - 84, 60, 8)
    D.fill_outlined(ctx, P.hex_rgb("#3f2f4f"), outline=2)
    for k in range(3):
        for j in range(4):
            D.rounded_rect(ctx, x + 30 + j * 36, y + 120 + k * 30, 26, 20, 5)
            D.fill_outlined(ctx, P.WHITE, outline=2)
    D.rounded_rect(ctx, x + 10, y + h - 36, w - 20, 26, 8)
    D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.5), outline=2)
    return pic


def scan_beam():
    pic = D.Picture(200, 120)
    ctx = pic.ctx
    ctx.move_to(100, 110)
    ctx.line_to(10, 10)
    ctx.line_to(190, 10)
    ctx.close_path()
    ctx.set_source(D.linear(0, 10, 0, 110, [(0, P.BLUSH, 0.05), (1, P.BLUSH, 0.55)]))
    ctx.fill()
    return pic


BAG_COLOURS = (P.PINK, P.LAVENDER, P.MINT, P.PEACH)


def shopping_bag(n):
    """Bag n (1 to 4): one colour each, with the store's heart."""
    colour = BAG_COLOURS[n - 1]
    pic = D.Picture(130, 140)
    ctx = pic.ctx
    ctx.arc(65, 40, 24, math.pi, 0)
    D.rgba(ctx, LINE)
    ctx.set_line_width(6)
    ctx.stroke()
    ctx.move_to(14, 40)
    ctx.line_to(116, 40)
    ctx.line_to(124, 134)
    ctx.line_to(6, 134)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, 40, 0, 134, [(0, P.lighter(colour, 0.35)), (1, colour)]))
    ctx.move_to(14, 40)
    ctx.line_to(24, 56)
    ctx.line_to(106, 56)
    ctx.line_to(116, 40)
    D.rgba(ctx, P.WHITE, 0.5)
    ctx.set_line_width(2.5)
    ctx.stroke()
    D.heart(ctx, 65, 92, 36)
    D.fill_outlined(ctx, P.WHITE, outline=2.5)
    D.outlined_text(ctx, str(n), 65, 92, 18, colour, outline=1.2)
    pic.frame = ("Shopping", "bag")      # the code swaps them onto one node: trimmed alike
    return pic


# The running total shown as each bag is scanned, and the total at the end.
PRICES = ("$12.50", "$23.00", "$36.50", "$48.00")
TOTAL = "Total $48.00"


def price_label(n):
    """The register's screen text for bag n (1 to 4)."""
    pic = D.Picture(116, 60)
    ctx = pic.ctx
    D.outlined_text(ctx, PRICES[n - 1], 58, 30, 24, P.MINT, outline=1.6, colour=P.hex_rgb("#3f2f4f"))
    pic.frame = ("Shopping", "price")
    return pic


def total_price():
    return WG.pill(300, 78, P.PINK, TOTAL, size=30)
