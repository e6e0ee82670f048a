"""The nail salon: Mia's hand lies on the manicure table, fingers spread, five bare nails.

NailSalon.csb is the scene: the salon table ("bg"), the hand, the five nail pictures
"NailPolish0" ... "NailPolish4" (finger 1 = the thumb ... finger 5 = the little finger) lying
exactly over the bare nails, their hint rings, the three ring places on the index, middle and
ring fingers, the sticker place on the middle nail, the bracelet place on the wrist, the style
card above the hand, the button bar with its five category buttons on the right, the item grid
with its page arrows on the left, and the four things the finger carries: the brush, a sticker,
a ring and a bracelet. Its timeline brings the bar in ("ButtonCome") and pulses the buttons one
after another ("ButtonAni"); at frame 0 the bar waits off the right edge.

Every node the code compares boxes of sits directly on the root, which fills the design area,
so root space is the layer's."""
import math

from lib import characters as C
from lib import draw as D
from lib import icons as I
from lib import layout as L
from lib import palette as P
from lib import sound as S
from lib import trim as T
from lib import voice as V

from . import dressup_art as DA
from . import nailsalon_items as ITEMS

W_, H_ = 960, 640
FOLDER = "scenes/NailSalon/"
LINE = P.PLUM
SKIN = C.SKIN
SKIN_SHADE = C.SKIN_SHADE

# ----- the hand, in design points (y up) -----

# Each finger: its base on the palm, its direction in degrees clockwise from straight up, its
# length to the tip, its width, and the nail's size (across, along).
FINGERS = (
    ((430, 200), -50, 140, 66, (46, 54)),   # 1 thumb
    ((468, 300), -14, 178, 58, (40, 50)),   # 2 index
    ((540, 312), -2, 196, 60, (42, 54)),    # 3 middle
    ((610, 300), 10, 176, 56, (38, 48)),    # 4 ring
    ((668, 268), 24, 140, 48, (32, 40)),    # 5 little
)
WRIST = (548, 0, 196)          # centre x, bottom, width
PALM = (548, 210, 290, 230)    # centre, width, height


def finger_dir(angle):
    a = math.radians(angle)
    return math.sin(a), math.cos(a)


def along(base, angle, distance):
    dx, dy = finger_dir(angle)
    return base[0] + dx * distance, base[1] + dy * distance


def nail_at(k):
    """Where nail k (0-4) lies: its centre and rotation."""
    base, angle, length, _, (_, nh) = FINGERS[k]
    return along(base, angle, length - nh / 2 - 7), angle


def ring_at(k):
    """A ring's place on finger k: a third of the way from the knuckle."""
    base, angle, length, _, _ = FINGERS[k]
    return along(base, angle, length * 0.36), angle


RING_FINGERS = (1, 2, 3)      # ring0 on the index finger, ring1 the middle, ring2 the ring finger
STICKER_NAIL = 2              # the sticker's place is on the middle nail
BRACELET_AT = (WRIST[0], 96)
STYLE_CARD_AT = (800, 472)
GRID_AT, GRID = (10, 14), (258, 516)
SLOTS = ((129, 437), (129, 314), (129, 191))
FORWARD_AT, BACKWARD_AT = (190, 62), (68, 62)
BAR_AT, BAR = (906, 300), (104, 470)
BUTTON = 78
BUTTONS_Y = (480, 390, 300, 210, 120)
BAR_AWAY = 1070                # where the bar waits before "ButtonCome"
BRUSH = (44, 150)
BRUSH_ANCHOR = (0.5, 0.06)     # the bristles' tip under the finger


def flip(y):
    return H_ - y


# ----- pictures -----

def background():
    pic = D.Picture(W_, H_)
    ctx = pic.ctx
    D.gradient_background(ctx, W_, H_, P.lighter(P.LAVENDER, 0.45), P.lighter(P.PINK, 0.4),
                          middle=P.lighter(P.PINK, 0.55))
    D.bokeh(ctx, W_, 260, seed=77, count=10, r_min=20, r_max=60, alpha=(0.12, 0.25),
            area=(280, 10, 940, 150))
    # The manicure table: a soft cushion under the hand on a pale wooden top.
    top = 150
    ctx.rectangle(0, top, W_, H_ - top)
    ctx.set_source(D.linear(0, top, 0, H_, [(0, P.lighter(P.PEACH, 0.45)), (1, P.mix(P.PEACH, P.PINK, 0.3))]))
    ctx.fill()
    ctx.new_path()
    ctx.move_to(0, top)
    ctx.line_to(W_, top)
    D.rgba(ctx, P.mix(P.PEACH, LINE, 0.35))
    ctx.set_line_width(3)
    ctx.stroke()
    D.rounded_rect(ctx, 300, 140, 500, 520, 70)
    D.fill_outlined(ctx, D.linear(0, 140, 0, 660, [(0, P.WHITE), (1, P.lighter(P.MINT, 0.45))]), outline=3)
    D.rounded_rect(ctx, 318, 158, 464, 484, 56)
    D.rgba(ctx, P.MINT, 0.8)
    ctx.set_dash([0.1, 9])
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.set_dash([])
    return pic


def _finger_path(ctx, base, angle, length, width):
    """A finger from inside the palm to its round tip (cairo space, y down)."""
    bx, by = base[0], flip(base[1])
    ctx.save()
    ctx.translate(bx, by)
    ctx.rotate(math.radians(angle))
    r = width / 2.0
    ctx.new_path()
    ctx.move_to(-r * 0.96, 30)
    ctx.line_to(-r, -length + r)
    ctx.arc(0, -length + r, r, math.pi, 2 * math.pi)
    ctx.line_to(r * 0.96, 30)
    ctx.close_path()
    ctx.restore()


def _palm_path(ctx):
    cx, w, h = PALM[0], PALM[2], PALM[3]
    wx, wb, ww = WRIST
    top = flip(PALM[1] + h / 2)
    ctx.new_path()
    ctx.move_to(wx - ww / 2, flip(wb) + 10)
    ctx.curve_to(wx - ww / 2, flip(110), cx - w / 2, flip(150), cx - w / 2 + 6, flip(240))
    ctx.curve_to(cx - w / 2 + 20, top + 30, cx - w * 0.2, top, cx, top)
    ctx.curve_to(cx + w * 0.3, top, cx + w / 2, top + 40, cx + w / 2 - 4, flip(230))
    ctx.curve_to(cx + w / 2 - 10, flip(150), wx + ww / 2, flip(110), wx + ww / 2, flip(wb) + 10)
    ctx.close_path()


def hand():
    """Mia's hand, palm down, in design space: fingers, knuckle creases and the bare nails."""
    pic = D.Picture(W_, H_)
    ctx = pic.ctx
    skin = D.linear(0, flip(480), 0, H_, [(0, SKIN), (1, P.mix(SKIN, SKIN_SHADE, 0.6))])
    # A soft shadow on the cushion first.
    ctx.save()
    ctx.translate(6, 8)
    for base, angle, length, width, _ in FINGERS:
        _finger_path(ctx, base, angle, length, width)
        D.rgba(ctx, LINE, 0.12)
        ctx.fill()
    _palm_path(ctx)
    D.rgba(ctx, LINE, 0.12)
    ctx.fill()
    ctx.restore()
    # Outlines under everything, then the skin, so the fingers melt into the palm.
    for base, angle, length, width, _ in FINGERS:
        _finger_path(ctx, base, angle, length, width)
        D.rgba(ctx, LINE)
        ctx.set_line_width(P.OUTLINE * 2)
        ctx.stroke()
    _palm_path(ctx)
    ctx.set_line_width(P.OUTLINE * 2)
    ctx.stroke()
    for base, angle, length, width, _ in FINGERS:
        _finger_path(ctx, base, angle, length, width)
        D.set_source(ctx, skin)
        ctx.fill()
    _palm_path(ctx)
    D.set_source(ctx, skin)
    ctx.fill()
    # Knuckle creases and a blush on each fingertip.
    for k, (base, angle, length, width, _) in enumerate(FINGERS):
        for t in ((0.52,) if k == 0 else (0.55, 0.3)):
            x, y = along(base, angle, length * t)
            ctx.save()
            ctx.translate(x, flip(y))
            ctx.rotate(math.radians(angle))
            ctx.new_path()
            ctx.move_to(-width * 0.22, 0)
            ctx.curve_to(-width * 0.1, 3, width * 0.1, 3, width * 0.22, 0)
            D.rgba(ctx, P.mix(SKIN_SHADE, LINE, 0.3), 0.8)
            ctx.set_line_width(2)
            ctx.stroke()
            ctx.restore()
        x, y = along(base, angle, length - 14)
        D.glow_dot(ctx, x, flip(y), width * 0.36, colour=P.BLUSH, alpha=0.25)
    # The bare nails, exactly where the polish pictures lie.
    for k in range(5):
        (x, y), angle = nail_at(k)
        w, h = FINGERS[k][4]
        ctx.save()
        ctx.translate(x, flip(y))
        ctx.rotate(math.radians(angle))
        ITEMS.nail_path(ctx, w, h)
        ctx.set_source(D.linear(0, -h / 2, 0, h / 2, [(0, ITEMS.BARE_TIP), (1, ITEMS.BARE)]))
        ctx.fill_preserve()
        D.rgba(ctx, LINE)
        ctx.set_line_width(2)
        ctx.stroke()
        D.ellipse(ctx, -w * 0.2, -h * 0.12, w * 0.1, h * 0.24)
        D.rgba(ctx, P.WHITE, 0.6)
        ctx.fill()
        ctx.restore()
    return pic


def cropped_to_ink(pic):
    """`pic` (drawn in design space) cut down to its ink, and the design point its centre is at:
    the hand fills only part of the screen, and off centre."""
    left, top, right, bottom = T.alpha_margins(pic.surface)
    d = pic.density
    x0, y0 = left // d, top // d
    x1, y1 = pic.width - right // d, pic.height - bottom // d
    w, h = int(x1 - x0) // 2 * 2 + 2, int(y1 - y0) // 2 * 2 + 2
    out = D.Picture(w, h, d)
    out.ctx.save()
    out.ctx.identity_matrix()   # the surfaces' own pixels
    out.ctx.set_source_surface(pic.surface, -x0 * d, -y0 * d)
    out.ctx.paint()
    out.ctx.restore()
    return out, (x0 + w / 2.0, H_ - (y0 + h / 2.0))


def hint_ring(w, h):
    """A dashed glowing ring that says "here"."""
    pic = D.Picture(w, h)
    ctx = pic.ctx
    D.ellipse(ctx, w / 2, h / 2, w / 2 - 4, h / 2 - 4)
    D.rgba(ctx, P.WHITE, 0.22)
    ctx.fill_preserve()
    D.rgba(ctx, P.WHITE, 0.9)
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    D.rgba(ctx, P.BLUSH, 0.95)
    ctx.set_line_width(2.6)
    ctx.set_dash([7, 6])
    ctx.stroke()
    ctx.set_dash([])
    return pic


def brush():
    """The polish brush: a tall plum cap and its bristles, tip down."""
    w, h = BRUSH
    pic = D.Picture(w, h)
    ctx = pic.ctx
    D.rounded_rect(ctx, 8, 4, w - 16, h * 0.56, 9)
    D.fill_outlined(ctx, D.linear(8, 0, w - 8, 0, [(0, P.mix(LINE, P.WHITE, 0.3)), (0.45, P.mix(LINE, P.WHITE, 0.6)),
                                                   (1, P.mix(LINE, P.WHITE, 0.25))]))
    D.rounded_rect(ctx, 15, h * 0.56, w - 30, h * 0.2, 3)
    D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.3), outline=2.4)
    ctx.new_path()
    ctx.move_to(13, h * 0.76)
    ctx.curve_to(12, h * 0.88, w / 2 - 3, h - 5, w / 2, h - 4)
    ctx.curve_to(w / 2 + 3, h - 5, w - 12, h * 0.88, w - 13, h * 0.76)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, h * 0.76, 0, h, [(0, P.lighter(P.PINK, 0.3)), (1, P.PINK)]), outline=2.4)
    return pic


def button_bar():
    w, h = BAR
    pic = D.Picture(w, h)
    ctx = pic.ctx
    D.rounded_rect(ctx, 3, 3, w - 6, h - 6, 40)
    D.fill_outlined(ctx, D.linear(0, 0, w, 0, [(0, P.WHITE), (1, P.lighter(P.LAVENDER, 0.55))]))
    D.rounded_rect(ctx, 11, 11, w - 22, h - 22, 32)
    D.rgba(ctx, P.LAVENDER, 0.8)
    ctx.set_dash([0.1, 8])
    ctx.set_line_width(2.6)
    ctx.stroke()
    ctx.set_dash([])
    return pic


def grid_panel():
    w, h = GRID
    pic = D.Picture(w, h)
    ctx = pic.ctx
    D.rounded_rect(ctx, 3, 3, w - 6, h - 6, 30)
    D.fill_outlined(ctx, D.linear(0, 0, 0, h, [(0, P.WHITE), (1, P.lighter(P.PINK, 0.6))]))
    D.rounded_rect(ctx, 11, 11, w - 22, h - 22, 24)
    D.rgba(ctx, P.PINK, 0.7)
    ctx.set_dash([0.1, 8])
    ctx.set_line_width(2.6)
    ctx.stroke()
    ctx.set_dash([])
    for x, y in SLOTS:
        D.rounded_rect(ctx, x - 56, h - y - 56, 112, 112, 24)
        ctx.set_source(D.radial(x, h - y, 8, 80, [(0, P.WHITE, 0.95), (1, P.lighter(P.LAVENDER, 0.5), 0.9)]))
        ctx.fill_preserve()
        D.rgba(ctx, P.mix(P.LAVENDER, LINE, 0.2), 0.7)
        ctx.set_line_width(2)
        ctx.stroke()
    return pic


# The five category buttons, each with its category's own picture on it.
CATEGORY_COLOURS = (P.PINK, P.LAVENDER, P.MINT, P.SKY, P.PEACH)


def category_button(i):
    """A round button with the category's own picture on it."""
    pic = I.button(BUTTON, CATEGORY_COLOURS[i], [], glyph_scale=0.6)
    ctx = pic.ctx
    ctx.save()
    ctx.translate(BUTTON / 2, BUTTON / 2 - 2)
    if i == 0:
        ITEMS.draw_nail(ctx, 26, 36, 4, P.WHITE, outline=2.2)
    elif i == 1:
        ctx.scale(0.48, 0.48)
        ctx.translate(-ITEMS.THUMB / 2, -ITEMS.THUMB / 2)
        ITEMS.draw_bottle(ctx, ITEMS.COLOURS[0])
    elif i == 2:
        ITEMS._sticker(ctx, 0, 20, 2.2)
    elif i == 3:
        ITEMS._ring(ctx, 0, 40, 30, 2.2)
    else:
        ITEMS._bracelet(ctx, 1, 46, 26, 2.0)
    ctx.restore()
    return pic


# ----- the layout -----

def scene(hand_at):
    root = L.Node(name="NailSalon", size=(W_, H_), anchor=(0.5, 0.5))
    root.add(L.sprite("bg", "NailSalon/bg.png", (W_ / 2, H_ / 2)))
    root.add(L.sprite("hand", "NailSalon/hand.png", hand_at, z=1))
    for k in range(5):
        (x, y), angle = nail_at(k)
        root.add(L.sprite("NailPolish%d" % k, "NailSalon/NailColor/1/Finger%d/1.png" % (k + 1), (x, y),
                          rotation=angle, opacity=0, z=2))
    for j, k in enumerate(RING_FINGERS):
        (x, y), angle = ring_at(k)
        root.add(L.sprite("ring%d" % j, "NailSalon/Appleditem4/1.png", (x, y), rotation=angle,
                          visible=False, z=3))
    (sx, sy), angle = nail_at(STICKER_NAIL)
    root.add(L.sprite("dressitem2", "NailSalon/Appleditem3/1.png", (sx, sy), rotation=angle,
                      visible=False, z=3))
    root.add(L.sprite("dressitem4", "NailSalon/Appleditem5/1.png", BRACELET_AT, visible=False, z=3))
    root.add(L.sprite("cardBack", "NailSalon/cardBack.png", STYLE_CARD_AT, z=3))
    root.add(L.sprite("dressitem0", "NailSalon/Appleditem1/1.png", STYLE_CARD_AT, visible=False, z=3))
    for k in range(5):
        (x, y), angle = nail_at(k)
        root.add(L.sprite("Nailpolishcircle%d" % k, "NailSalon/nailCircle%d.png" % (k + 1), (x, y),
                          rotation=angle, visible=False, z=4))
    for j, k in enumerate(RING_FINGERS):
        (x, y), angle = ring_at(k)
        root.add(L.sprite("ringcicrle%d" % j, "NailSalon/ringCircle.png", (x, y), rotation=angle,
                          visible=False, z=4))
    root.add(L.sprite("stickercircle", "NailSalon/stickerCircle.png", (sx, sy), visible=False, z=4))
    root.add(L.sprite("barseltcircle", "NailSalon/braceletCircle.png", BRACELET_AT, visible=False, z=4))

    bar_x = BAR_AWAY
    root.add(L.sprite("buttongrid", "NailSalon/buttonBar.png", (bar_x, BAR_AT[1]), z=5))
    for i in range(5):
        root.add(L.sprite("btn%d" % i, "NailSalon/btn%d.png" % i, (bar_x, BUTTONS_Y[i]), z=6))
    grid = root.add(L.sprite("grid", "NailSalon/grid.png", GRID_AT, anchor=(0, 0), visible=False, z=7))
    grid.add(L.sprite("gridbtn1", "NailSalon/forward.png", FORWARD_AT, z=3))
    grid.add(L.sprite("gridbtn2", "NailSalon/backward.png", BACKWARD_AT, z=3))

    root.add(L.sprite("Sticker", "NailSalon/Appleditem3/Small/1.png", (480, 320), visible=False, z=8))
    root.add(L.sprite("ring", "NailSalon/Appleditem4/1.png", (480, 320), visible=False, z=8))
    root.add(L.sprite("Barselt", "NailSalon/Appleditem5/1.png", (480, 320), visible=False, z=8))
    root.add(L.sprite("nailBrush", "NailSalon/brush.png", (480, 320), anchor=BRUSH_ANCHOR, visible=False,
                      z=9))
    return root


COME_END = 40
ANI_START, ANI_END = 50, 170


def scene_timeline():
    tl = L.Timeline(60)
    tl.animation("ButtonCome", 0, COME_END).animation("ButtonAni", ANI_START, ANI_END)
    names = ["buttongrid"] + ["btn%d" % i for i in range(5)]
    ys = [BAR_AT[1]] + list(BUTTONS_Y)
    for k, (name, y) in enumerate(zip(names, ys)):
        start = min(3 * k, 12)
        keys = [(0, (BAR_AWAY, y))]
        if start:
            keys.append((start, (BAR_AWAY, y), "backOut"))
        else:
            keys[0] = (0, (BAR_AWAY, y), "backOut")
        keys.append((COME_END, (BAR_AT[0], y)))
        tl.track(name, "position", keys)
    # Each button swells in turn, then all rest, round and round.
    for i in range(5):
        s = ANI_START + i * 20
        keys = [(ANI_START, (1, 1))] if s > ANI_START else []
        keys += [(s, (1, 1), "sineInOut"), (s + 10, (1.12, 1.12), "sineInOut"), (s + 20, (1, 1))]
        if s + 20 < ANI_END:
            keys.append((ANI_END, (1, 1)))
        tl.track("btn%d" % i, "scale", keys)
    return tl


# ----- building -----

def build(tree):
    tree.picture(FOLDER + "bg.png", background(), whole=True)
    hand_pic, hand_at = cropped_to_ink(hand())
    tree.picture(FOLDER + "hand.png", hand_pic)
    tree.picture(FOLDER + "brush.png", brush(), whole=True)
    tree.picture(FOLDER + "buttonBar.png", button_bar(), whole=True)
    tree.picture(FOLDER + "grid.png", grid_panel(), whole=True)
    tree.picture(FOLDER + "forward.png", DA.arrow_button(False), whole=True)
    tree.picture(FOLDER + "backward.png", DA.arrow_button(True), whole=True)
    for i in range(5):
        tree.picture(FOLDER + "btn%d.png" % i, category_button(i), whole=True)
    for k in range(5):
        w, h = FINGERS[k][4]
        tree.picture(FOLDER + "nailCircle%d.png" % (k + 1), hint_ring(w + 26, h + 26), whole=True)
    tree.picture(FOLDER + "ringCircle.png", hint_ring(ITEMS.RING[0] + 16, ITEMS.RING[1] + 20), whole=True)
    tree.picture(FOLDER + "stickerCircle.png", hint_ring(ITEMS.STICKER + 26, ITEMS.STICKER + 26), whole=True)
    tree.picture(FOLDER + "braceletCircle.png", hint_ring(ITEMS.BRACELET[0] + 20, ITEMS.BRACELET[1] + 24),
                 whole=True)
    card = D.Picture(*ITEMS.CARD)
    D.rounded_rect(card.ctx, 4, 4, ITEMS.CARD[0] - 8, ITEMS.CARD[1] - 8, 22)
    D.rgba(card.ctx, P.WHITE, 0.45)
    card.ctx.fill_preserve()
    D.rgba(card.ctx, P.PINK, 0.9)
    card.ctx.set_dash([8, 7])
    card.ctx.set_line_width(3)
    card.ctx.stroke()
    tree.picture(FOLDER + "cardBack.png", card, whole=True)
    write_items(tree)
    tree.layout("Armatures/NailSalon.csb", scene(hand_at), scene_timeline())


def _framed(pic, key):
    pic.frame = key
    return pic


def write_items(tree):
    # The drop places and drag images keep their boxes whole: the code compares them. The
    # thumbnails lose their air: only their centres need to stay on the slots.
    for s in range(ITEMS.ITEMS):
        n = s + 1
        tree.picture(FOLDER + "Appleditem1/%d.png" % n, ITEMS.style_card(s), whole=True)
        tree.picture(FOLDER + "Appleditem1/Small/%d.png" % n, ITEMS.style_thumbnail(s))
        tree.picture(FOLDER + "Appleditem2/Small/%d.png" % n, ITEMS.bottle_thumbnail(ITEMS.COLOURS[s]))
        tree.picture(FOLDER + "Appleditem3/%d.png" % n, ITEMS.sticker_picture(s), whole=True)
        tree.picture(FOLDER + "Appleditem3/Small/%d.png" % n, ITEMS.sticker_thumbnail(s))
        tree.picture(FOLDER + "Appleditem4/%d.png" % n, ITEMS.ring_picture(s), whole=True)
        tree.picture(FOLDER + "Appleditem4/Small/%d.png" % n, ITEMS.ring_thumbnail(s))
        tree.picture(FOLDER + "Appleditem5/%d.png" % n, ITEMS.bracelet_picture(s), whole=True)
        tree.picture(FOLDER + "Appleditem5/Small/%d.png" % n, ITEMS.bracelet_thumbnail(s))
    # The nails cover the bare nails box for box: whole, in their finger's frame.
    for style in range(ITEMS.ITEMS):
        for k in range(5):
            size = FINGERS[k][4]
            for c in range(ITEMS.ITEMS):
                tree.picture(FOLDER + "NailColor/%d/Finger%d/%d.png" % (style + 1, k + 1, c + 1),
                             ITEMS.nail_picture(size, style, ITEMS.COLOURS[c]), whole=True)


# ----- sounds -----

START_LINE = "Welcome to the nail salon! Let's make her nails shine!"
APPLY = ("Beautiful!", "So shiny!", "I love this style!", "Perfect nails!", "Gorgeous!")
VOICE_OUT = "sounds/"


def _spoken(text, voice):
    return S.fade_edges(V.line(text, voice), fade_out=0.05)


def start_line():
    return _spoken(START_LINE, V.HOST)


def _apply(i):
    return _spoken(APPLY[i], V.GIRL)


def apply0(): return _apply(0)      # noqa: E704
def apply1(): return _apply(1)      # noqa: E704
def apply2(): return _apply(2)      # noqa: E704
def apply3(): return _apply(3)      # noqa: E704
def apply4(): return _apply(4)      # noqa: E704


def nail_style():
    """A quick sparkly swish: a rising sweep under two bell taps."""
    mix = S.Mix(0.6)
    n = S.frames(0.35)
    mix.add(S.times(S.sweep(500, 1600, 0.35, curve=2), S.envelope(n, 0.02, 0.25)), 0, 0.35)
    mix.add(S.times(S.highpass(S.noise(0.35, seed=31), 2500), S.envelope(n, 0.05, 0.25)), 0, 0.18)
    for at, name in ((0.08, "E6"), (0.2, "B6")):
        mix.add(S.bell(S.note_freq(name), 0.4), at, 0.35)
    return S.fade_edges(S.normalise(mix.samples(), 0.82), fade_out=0.08)


def colour_choose():
    """The click of a bottle cap coming off and a soft chime."""
    mix = S.Mix(0.55)
    n = S.frames(0.05)
    mix.add(S.times(S.highpass(S.noise(0.05, seed=41), 1500), S.decay_env(n, 0.02, 0.0005)), 0, 0.6)
    mix.add(S.bell(S.note_freq("A5"), 0.45), 0.06, 0.5)
    mix.add(S.bell(S.note_freq("E6"), 0.4), 0.12, 0.3)
    return S.fade_edges(S.normalise(mix.samples(), 0.8), fade_out=0.08)


def rub_paint():
    """Bristles brushing across a nail: a few soft strokes of filtered noise."""
    mix = S.Mix(0.9)
    for i in range(3):
        n = S.frames(0.22)
        stroke = S.times(S.lowpass(S.highpass(S.noise(0.22, seed=51 + i), 1800), 6000),
                         S.envelope(n, 0.06, 0.12))
        mix.add(stroke, i * 0.28, 0.5)
    return S.fade_edges(S.normalise(mix.samples(), 0.6), fade_out=0.05)


def ring_design():
    """A bright little ting of metal and stone."""
    mix = S.Mix(0.9)
    for at, name, amp in ((0.0, "C7", 0.5), (0.05, "G7", 0.3), (0.12, "E7", 0.25)):
        mix.add(S.bell(S.note_freq(name), 0.8), at, amp)
    return S.fade_edges(S.normalise(mix.samples(), 0.8), fade_out=0.15)


def bracelet():
    """Beads clicking together as the bracelet closes."""
    mix = S.Mix(0.6)
    for i, at in enumerate((0.0, 0.06, 0.1, 0.17, 0.22)):
        n = S.frames(0.04)
        click = S.times(S.plus(S.highpass(S.noise(0.04, seed=61 + i), 3000),
                               S.sweep(2400 - i * 150, 1800, 0.04)), S.decay_env(n, 0.015, 0.0005))
        mix.add(click, at, 0.5 - i * 0.05)
    mix.add(S.bell(S.note_freq("G6"), 0.35), 0.24, 0.3)
    return S.fade_edges(S.normalise(mix.samples(), 0.8), fade_out=0.06)


def landing():
    """The style settling on its card: a warm two-note pop."""
    mix = S.Mix(0.5)
    for at, name in ((0.0, "E5"), (0.08, "A5")):
        f = S.note_freq(name)
        mix.add(S.pluck(f, 0.4, bright=0.4), at, 0.5)
        mix.add(S.bell(f * 2, 0.3), at, 0.15)
    return S.fade_edges(S.normalise(mix.samples(), 0.8), fade_out=0.08)


def sound_jobs():
    jobs = [(VOICE_OUT + "NailSalonstart.mp3", start_line),
            (VOICE_OUT + "nail-style.mp3", nail_style),
            (VOICE_OUT + "colour-choose.mp3", colour_choose),
            (VOICE_OUT + "rub-paint.mp3", rub_paint),
            (VOICE_OUT + "ring-design.mp3", ring_design),
            (VOICE_OUT + "braslet.mp3", bracelet),
            (VOICE_OUT + "DressUpselection.mp3", landing)]
    jobs += [(VOICE_OUT + "NailApply/%d.mp3" % i, fn) for i, fn in
             enumerate((apply0, apply1, apply2, apply3, apply4))]
    return jobs
