"""Round pastel buttons with a white, plum-edged glyph. A glyph is a list of parts in glyph units
(about -1..1, y down): ("fill", path) closed shapes, ("line", path, width) round-capped strokes,
("detail", draw) drawn last in its own colours. Outline first, then white, so parts merge."""
import math

from . import draw as D
from . import palette as P

GLYPH_OUTLINE = 2.2   # points around the white glyph


def button(size, base, glyph, glyph_scale=0.58):
    """A round button `size` points across (outline and lip included)."""
    pic = D.Picture(size, size)
    ctx = pic.ctx
    lip = size * 0.045
    r = size / 2 - P.OUTLINE / 2 - lip / 2 - 1.0
    cx, cy = size / 2, size / 2 - lip / 2
    # The darker lip under the face gives the press-able look.
    D.circle(ctx, cx, cy + lip, r)
    D.fill_outlined(ctx, P.mix(base, P.PLUM, 0.28))
    D.circle(ctx, cx, cy, r)
    D.fill_outlined(ctx, D.linear(0, cy - r, 0, cy + r, [(0, P.lighter(base, 0.45)), (0.55, base),
                                                         (1, P.mix(base, P.PLUM, 0.08))]))
    # Gloss on the upper left.
    ctx.save()
    D.ellipse(ctx, cx - r * 0.22, cy - r * 0.55, r * 0.52, r * 0.26)
    ctx.set_source(D.linear(0, cy - r * 0.8, 0, cy - r * 0.3, [(0, P.WHITE, 0.55), (1, P.WHITE, 0.0)]))
    ctx.fill()
    ctx.restore()
    draw_glyph(ctx, glyph, cx, cy, r * glyph_scale, base)
    return pic


def draw_glyph(ctx, parts, cx, cy, unit, base):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(unit, unit)
    go = GLYPH_OUTLINE / unit
    for colour, grow in ((P.PLUM, go), (P.WHITE, 0.0)):
        for part in parts:
            kind = part[0]
            ctx.new_path()
            if kind == "fill":
                part[1](ctx)
                D.rgba(ctx, colour)
                ctx.fill_preserve()
                ctx.set_line_width(grow * 2 + 0.12)   # the small white stroke rounds the corners
                ctx.stroke()
            elif kind == "line":
                part[1](ctx)
                D.rgba(ctx, colour)
                ctx.set_line_width(part[2] + grow * 2)
                ctx.stroke()
    for part in parts:
        if part[0] == "detail":
            ctx.new_path()
            part[1](ctx, base, go)
    ctx.restore()


def _poly(points, close=True):
    def path(ctx):
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        if close:
            ctx.close_path()
    return path


def _line(*points):
    return _poly(points, close=False)


# ----- glyphs -----

def _door(ctx, base, go):
    D.rounded_rect(ctx, -0.2, 0.28, 0.4, 0.6, 0.12)
    D.fill_outlined(ctx, base, outline=go * 1.2)


HOME = [
    ("fill", _poly([(0.36, -0.62), (0.36, -0.86), (0.58, -0.86), (0.58, -0.42)])),
    ("fill", _poly([(0, -0.95), (0.98, -0.02), (0.7, -0.02), (0.7, 0.86), (-0.7, 0.86),
                    (-0.7, -0.02), (-0.98, -0.02)])),
    ("detail", _door),
]

NEXT = [
    ("line", _line((-0.72, 0), (0.62, 0)), 0.36),
    ("line", _line((0.08, -0.58), (0.68, 0), (0.08, 0.58)), 0.36),
]


def _lens(ctx, base, go):
    D.circle(ctx, 0, 0.16, 0.42)
    D.fill_outlined(ctx, base, outline=go * 1.2)
    D.circle(ctx, 0, 0.16, 0.2)
    D.rgba(ctx, P.WHITE, 0.85)
    ctx.fill()
    D.circle(ctx, 0.62, -0.24, 0.09)
    D.rgba(ctx, P.PLUM)
    ctx.fill()


CAMERA = [
    ("fill", lambda ctx: D.rounded_rect(ctx, -0.34, -0.78, 0.68, 0.42, 0.12)),
    ("fill", lambda ctx: D.rounded_rect(ctx, -0.98, -0.5, 1.96, 1.3, 0.28)),
    ("detail", _lens),
]

def _speaker(dx):
    return _poly([(-1.0 + dx, -0.3), (-0.55 + dx, -0.3), (-0.02 + dx, -0.76), (-0.02 + dx, 0.76),
                  (-0.55 + dx, 0.3), (-1.0 + dx, 0.3)])


def _arc(r, dx, span=42):
    def path(ctx):
        ctx.new_sub_path()
        ctx.arc(dx, 0, r, math.radians(-span), math.radians(span))
    return path


_SPEAKER = _speaker(0.0)
SOUND_ON = [("fill", _speaker(0.1)), ("line", _arc(0.42, 0.1), 0.2), ("line", _arc(0.8, 0.1), 0.2)]
SOUND_OFF = [("fill", _SPEAKER),
             ("line", _line((0.34, -0.32), (0.92, 0.32)), 0.24),
             ("line", _line((0.34, 0.32), (0.92, -0.32)), 0.24)]

TICK = [("line", _line((-0.66, 0.02), (-0.18, 0.5), (0.7, -0.5)), 0.38)]
CROSS = [("line", _line((-0.55, -0.55), (0.55, 0.55)), 0.38),
         ("line", _line((-0.55, 0.55), (0.55, -0.55)), 0.38)]
SAVE = [("line", _line((-0.82, 0.22), (-0.82, 0.78), (0.82, 0.78), (0.82, 0.22)), 0.26),
        ("line", _line((0, -0.88), (0, 0.3)), 0.3),
        ("line", _line((-0.4, -0.08), (0, 0.34), (0.4, -0.08)), 0.3)]


def _shield(ctx):
    ctx.move_to(0, -0.92)
    ctx.curve_to(0.28, -0.72, 0.56, -0.66, 0.82, -0.66)
    ctx.curve_to(0.84, 0.02, 0.6, 0.6, 0, 0.94)
    ctx.curve_to(-0.6, 0.6, -0.84, 0.02, -0.82, -0.66)
    ctx.curve_to(-0.56, -0.66, -0.28, -0.72, 0, -0.92)
    ctx.close_path()


def _keyhole(ctx, base, go):
    D.circle(ctx, 0, -0.1, 0.2)
    ctx.move_to(-0.1, -0.02)
    ctx.line_to(-0.16, 0.42)
    ctx.line_to(0.16, 0.42)
    ctx.line_to(0.1, -0.02)
    ctx.close_path()
    D.rgba(ctx, base)
    ctx.fill_preserve()
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(go * 0.8)
    ctx.stroke()


PRIVACY = [("fill", _shield), ("detail", _keyhole)]


_REPLAY_R, _REPLAY_Y = 0.6, 0.1
_REPLAY_FROM, _REPLAY_TO = -40.0, 245.0     # degrees, clockwise on screen; the gap is on top


def _replay_arc(ctx):
    ctx.new_sub_path()
    ctx.arc(0, _REPLAY_Y, _REPLAY_R, math.radians(_REPLAY_FROM), math.radians(_REPLAY_TO))


def _replay_head():
    """The arrow's head at the arc's end, pointing on round the circle."""
    a = math.radians(_REPLAY_TO)
    ex, ey = _REPLAY_R * math.cos(a), _REPLAY_Y + _REPLAY_R * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)          # the way the arc runs
    nx, ny = math.cos(a), math.sin(a)           # outwards
    back = (ex - tx * 0.08, ey - ty * 0.08)
    return _poly([(ex + tx * 0.56, ey + ty * 0.56), (back[0] + nx * 0.42, back[1] + ny * 0.42),
                  (back[0] - nx * 0.42, back[1] - ny * 0.42)])


REPLAY = [("line", _replay_arc, 0.3), ("fill", _replay_head())]
