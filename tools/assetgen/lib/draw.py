"""Cairo drawing in design points. A Picture is rendered at twice its size in points (content
scale 2), so code draws in points and the PNG comes out at double resolution. A picture that is
never shown large may carry fewer pixels per point (`density`): the PNG says so, and the game
still measures it at its size in points."""
import io
import math
import random

import cairo

from . import palette as P

SCALE = 2


class Picture:
    def __init__(self, width, height, density=SCALE):
        self.width, self.height, self.density = width, height, density
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(round(width * density)),
                                          int(round(height * density)))
        self.ctx = cairo.Context(self.surface)
        self.ctx.scale(density, density)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    def png_bytes(self):
        self.surface.flush()
        out = io.BytesIO()
        self.surface.write_to_png(out)
        return out.getvalue()


# ----- colours and sources -----

def rgba(ctx, c, a=1.0):
    ctx.set_source_rgba(c[0], c[1], c[2], a)


def linear(x0, y0, x1, y1, stops):
    """Linear gradient; stops are (offset, colour) or (offset, colour, alpha)."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    _stops(g, stops)
    return g


def radial(cx, cy, r0, r1, stops, fx=None, fy=None):
    g = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r1)
    _stops(g, stops)
    return g


def _stops(g, stops):
    for s in stops:
        off, c = s[0], s[1]
        a = s[2] if len(s) > 2 else 1.0
        g.add_color_stop_rgba(off, c[0], c[1], c[2], a)


# ----- paths -----

def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.close_path()


def star(ctx, cx, cy, r_out, r_in, points=5, turn=0.0, roundness=0.0):
    """A star with its first tip up (turn in degrees, clockwise). roundness 0-1 softens the tips."""
    pts = []
    for i in range(points * 2):
        a = math.radians(turn) - math.pi / 2 + i * math.pi / points
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if roundness <= 0:
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        return
    # Round every corner by cutting it and bridging with a curve through the old corner.
    n = len(pts)
    mids = []
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        mids.append(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2))
    t = roundness
    ctx.move_to(*mids[-1])
    for i in range(n):
        c = pts[i]
        m0, m1 = mids[i - 1], mids[i]
        p0 = (c[0] + (m0[0] - c[0]) * t, c[1] + (m0[1] - c[1]) * t)
        p1 = (c[0] + (m1[0] - c[0]) * t, c[1] + (m1[1] - c[1]) * t)
        ctx.line_to(*p0)
        ctx.curve_to(c[0], c[1], c[0], c[1], *p1)
    ctx.close_path()


def sparkle(ctx, cx, cy, r, pinch=0.18, turn=0.0):
    """Four-pointed twinkle with concave sides."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(turn))
    k = r * pinch
    ctx.move_to(0, -r)
    ctx.curve_to(k, -k, k, -k, r, 0)
    ctx.curve_to(k, k, k, k, 0, r)
    ctx.curve_to(-k, k, -k, k, -r, 0)
    ctx.curve_to(-k, -k, -k, -k, 0, -r)
    ctx.close_path()
    ctx.restore()


def heart(ctx, cx, cy, size):
    """Heart whose width is about `size`, centred on (cx, cy)."""
    s = size / 2.0
    ctx.move_to(cx, cy + s * 0.95)
    ctx.curve_to(cx - s * 0.2, cy + s * 0.75, cx - s * 1.0, cy + s * 0.25, cx - s * 1.0, cy - s * 0.3)
    ctx.curve_to(cx - s * 1.0, cy - s * 0.85, cx - s * 0.35, cy - s * 1.05, cx, cy - s * 0.55)
    ctx.curve_to(cx + s * 0.35, cy - s * 1.05, cx + s * 1.0, cy - s * 0.85, cx + s * 1.0, cy - s * 0.3)
    ctx.curve_to(cx + s * 1.0, cy + s * 0.25, cx + s * 0.2, cy + s * 0.75, cx, cy + s * 0.95)
    ctx.close_path()


def crescent_fill(ctx, cx, cy, r, source, outline=P.OUTLINE, bite=0.42):
    """Crescent moon filled with `source` and outlined in plum (the bite shows what lies behind)."""
    ctx.save()
    ctx.push_group()
    circle(ctx, cx, cy, r)
    set_source(ctx, source)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    circle(ctx, cx + r * bite, cy - r * bite * 0.55, r * 0.82)
    ctx.fill()
    mask = ctx.pop_group()
    ctx.restore()
    # Outline: draw the same crescent grown by the outline width underneath.
    ctx.save()
    ctx.push_group()
    circle(ctx, cx, cy, r + outline)
    rgba(ctx, P.PLUM)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    circle(ctx, cx + r * bite, cy - r * bite * 0.55, r * 0.82 - outline)
    ctx.fill()
    ctx.pop_group_to_source()
    ctx.paint()
    ctx.restore()
    ctx.set_source(mask)
    ctx.paint()


# ----- filling -----

def fill_outlined(ctx, source, outline=P.OUTLINE, colour=P.PLUM):
    """Fills the current path with `source` (colour tuple or cairo pattern) and strokes it plum.
    The stroke is centred on the edge, so the outline reads as `outline` points."""
    if isinstance(source, tuple):
        rgba(ctx, source)
    else:
        ctx.set_source(source)
    ctx.fill_preserve()
    rgba(ctx, colour)
    ctx.set_line_width(outline)
    ctx.stroke()


def set_source(ctx, source, alpha=1.0):
    if isinstance(source, tuple):
        rgba(ctx, source, alpha)
    else:
        ctx.set_source(source)


def soft_shadow(ctx, path_fn, dx=0.0, dy=4.0, alpha=0.22, spread=6.0, steps=6):
    """A cheap blur: the shape drawn a few times, growing and fading, offset downwards."""
    ctx.save()
    ctx.translate(dx, dy)
    for i in range(steps, 0, -1):
        grow = spread * i / steps
        path_fn(grow)
        rgba(ctx, P.PLUM, alpha / steps)
        ctx.fill()
    ctx.restore()


def glow_dot(ctx, cx, cy, r, colour=P.WHITE, alpha=1.0):
    """A soft radial dot fading to transparent at r."""
    ctx.set_source(radial(cx, cy, 0, r, [(0, colour, alpha), (0.35, colour, alpha * 0.7),
                                         (1, colour, 0.0)]))
    circle(ctx, cx, cy, r)
    ctx.fill()


# ----- backgrounds -----

def gradient_background(ctx, w, h, top, bottom, middle=None):
    stops = [(0, top), (1, bottom)] if middle is None else [(0, top), (0.55, middle), (1, bottom)]
    ctx.set_source(linear(0, 0, 0, h, stops))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()


def bokeh(ctx, w, h, seed, count=14, colours=P.PASTELS, r_min=20, r_max=90, alpha=(0.12, 0.32),
          area=None):
    """Soft out-of-focus circles: a faint disc with a lighter rim, like light through a lens."""
    rng = random.Random(seed)
    x0, y0, x1, y1 = area if area else (0, 0, w, h)
    for _ in range(count):
        r = rng.uniform(r_min, r_max)
        cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        c = P.lighter(rng.choice(colours), 0.45)
        a = rng.uniform(*alpha)
        ctx.set_source(radial(cx, cy, 0, r, [(0, c, a * 0.55), (0.8, c, a * 0.8),
                                             (0.93, c, a), (1, c, 0.0)]))
        circle(ctx, cx, cy, r)
        ctx.fill()


# ----- text -----

def font(ctx, size, family="Comfortaa", bold=True):
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    fo = cairo.FontOptions()
    fo.set_antialias(cairo.ANTIALIAS_GRAY)
    fo.set_hint_style(cairo.HINT_STYLE_NONE)
    fo.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(fo)


def text_path_centred(ctx, text, cx, cy, tracking=0.0):
    """Adds the outline of `text` to the path, its ink box centred on (cx, cy)."""
    widths = []
    for ch in text:
        widths.append(ctx.text_extents(ch).x_advance)
    total = sum(widths) + tracking * (len(text) - 1)
    ext = ctx.text_extents(text)
    # Centre the ink, not the advance box, so round letters sit where the eye expects.
    ink_left = ext.x_bearing
    ink_w = ext.width + tracking * (len(text) - 1)
    x = cx - ink_w / 2 - ink_left
    y = cy - (ext.y_bearing + ext.height / 2)
    for ch, adv in zip(text, widths):
        ctx.move_to(x, y)
        ctx.text_path(ch)
        x += adv + tracking
    return total


def outlined_text(ctx, text, cx, cy, size, fill, outline=P.OUTLINE, family="Comfortaa",
                  tracking=0.0, colour=P.PLUM, shadow=0.0):
    """Rounded-font words with a plum outline (outline points visible outside the letters)."""
    font(ctx, size, family)
    if shadow:
        ctx.new_path()
        text_path_centred(ctx, text, cx, cy + shadow, tracking)
        rgba(ctx, colour)
        ctx.set_line_width(outline * 2)
        ctx.stroke_preserve()
        ctx.fill()
    ctx.new_path()
    text_path_centred(ctx, text, cx, cy, tracking)
    rgba(ctx, colour)
    ctx.set_line_width(outline * 2)
    ctx.stroke_preserve()
    set_source(ctx, fill)
    ctx.fill()
