"""Interface pieces drawn the same way on every screen: pill buttons with words, wrapped text,
rounded cards and speech bubbles. Sizes in points; pictures come out at 2x (lib/draw.py)."""
import math

from . import draw as D
from . import palette as P


def wrap(ctx, text, width):
    """Splits `text` into lines no wider than `width` in the current font."""
    lines, current = [], ""
    for word in text.split():
        trial = word if not current else current + " " + word
        if ctx.text_extents(trial).x_advance <= width or not current:
            current = trial
        else:
            lines.append(current)
            current = word
    if current:
        lines.append(current)
    return lines


def text_lines(ctx, lines, cx, top, size, colour=P.PLUM, family="Quicksand", leading=1.38):
    """Centred lines of plain text starting at `top` (y down); returns the y under the last."""
    D.font(ctx, size, family)
    D.rgba(ctx, colour)
    fe = ctx.font_extents()
    step = size * leading
    y = top + fe[0]
    for text in lines:
        ext = ctx.text_extents(text)
        ctx.move_to(cx - ext.x_advance / 2, y)
        ctx.show_text(text)
        y += step
    return top + step * len(lines)


def card(ctx, x, y, w, h, r=26, top=P.WHITE, bottom=None, shadow=True, outline=P.OUTLINE):
    """A rounded panel with a soft shadow and a plum outline."""
    if shadow:
        D.soft_shadow(ctx, lambda g: D.rounded_rect(ctx, x - g / 2, y - g / 2, w + g, h + g,
                                                    r + g / 2), dy=5, alpha=0.3, spread=8)
    D.rounded_rect(ctx, x, y, w, h, r)
    D.fill_outlined(ctx, D.linear(0, y, 0, y + h, [(0, top), (1, bottom or P.lighter(P.LAVENDER,
                                                                                   0.7))]),
                    outline=outline)


def pill(w, h, base, label, size=None, family="Comfortaa", icon=None, text_colour=P.WHITE):
    """A pill button `w` x `h` points (lip and outline included) with a word on it. `icon(ctx,
    cx, cy, r)` draws a round badge at the left end."""
    pic = D.Picture(w, h)
    ctx = pic.ctx
    lip = h * 0.08
    m = P.OUTLINE / 2 + 1.0
    bx, by, bw, bh = m, m, w - 2 * m, h - 2 * m - lip
    r = bh / 2
    D.rounded_rect(ctx, bx, by + lip, bw, bh, r)
    D.fill_outlined(ctx, P.mix(base, P.PLUM, 0.3))
    D.rounded_rect(ctx, bx, by, bw, bh, r)
    D.fill_outlined(ctx, D.linear(0, by, 0, by + bh, [(0, P.lighter(base, 0.45)), (0.55, base),
                                                      (1, P.mix(base, P.PLUM, 0.08))]))
    # Gloss band along the top.
    D.rounded_rect(ctx, bx + r * 0.6, by + bh * 0.1, bw - r * 1.2, bh * 0.28, bh * 0.14)
    D.rgba(ctx, P.WHITE, 0.4)
    ctx.fill()
    cx = w / 2
    if icon:
        ir = bh * 0.36
        icon(ctx, bx + r, by + bh / 2, ir)
        cx = (bx + 2 * r + bx + bw - r * 0.4) / 2
    D.outlined_text(ctx, label, cx, by + bh / 2 + 1, size or bh * 0.46, text_colour,
                    outline=2.6, family=family)
    return pic


def bubble(w, h, tail, lines, size=25, fill=P.WHITE, rim=P.PLUM, tint=None):
    """A speech bubble picture: a rounded body `w` x `h` inside the picture, the tail's tip at
    `tail` (x, y in the picture, y down; below the body), and the words centred in the body.
    Returns (picture, tail tip in points y down) so a layout can anchor it at the tip."""
    margin = 10
    tx, ty = tail
    pw, ph = w + 2 * margin, max(h + 2 * margin, ty + margin)
    pic = D.Picture(pw, ph)
    ctx = pic.ctx
    x, y = margin, margin

    def body(grow=0.0):
        D.rounded_rect(ctx, x - grow / 2, y - grow / 2, w + grow, h + grow, 34 + grow / 2)
        base = min(max(tx, x + 60), x + w - 60)
        side = 1 if tx > base else -1
        ctx.move_to(base - 22, y + h - 4)
        ctx.curve_to(base - 10, y + h + 8, tx - side * 4, ty - 14, tx, ty)
        ctx.curve_to(tx - side * 10, ty - 16, base + 26, y + h + 4, base + 24, y + h - 4)
        ctx.close_path()

    D.soft_shadow(ctx, body, dy=4, alpha=0.25, spread=6)
    # Stroke twice the outline, then fill over it: only the outer half shows, and the seam
    # between body and tail disappears under the fill.
    body()
    D.rgba(ctx, rim)
    ctx.set_line_width(P.OUTLINE * 2)
    ctx.stroke()
    body()
    D.set_source(ctx, D.linear(0, y, 0, y + h, [(0, fill), (1, tint or P.lighter(P.LAVENDER, 0.75))]))
    ctx.fill()
    D.font(ctx, size, "Quicksand")
    fe = ctx.font_extents()
    block = size * 1.3 * (len(lines) - 1) + fe[0] * 0.72
    top = y + h / 2 - block / 2 - fe[0] * 0.28
    text_lines(ctx, lines, x + w / 2, top, size, P.PLUM, "Quicksand", leading=1.3)
    # Little hearts in the corners for charm.
    D.heart(ctx, x + 26, y + 22, 14)
    D.fill_outlined(ctx, P.PINK, outline=1.8)
    D.sparkle(ctx, x + w - 24, y + 22, 9)
    D.fill_outlined(ctx, P.MOON, outline=1.6)
    return pic, (tx, ty)


def ribbon(w, h, label, base=P.PINK, size=None):
    """A banner with folded tails and a word on it."""
    pic = D.Picture(w, h)
    ctx = pic.ctx
    tail = h * 0.5
    band_h = h * 0.64
    y0 = (h - band_h) / 2 - h * 0.06
    dark = P.mix(base, P.PLUM, 0.3)
    for side in (-1, 1):
        x_in = w / 2 + side * (w / 2 - tail - 10)
        x_out = w / 2 + side * (w / 2 - 4)
        ctx.new_path()
        ctx.move_to(x_in, y0 + band_h * 0.3)
        ctx.line_to(x_out, y0 + band_h * 0.3)
        ctx.line_to(x_out - side * tail * 0.45, y0 + band_h * 0.3 + band_h * 0.5)
        ctx.line_to(x_out, y0 + band_h * 1.3)
        ctx.line_to(x_in, y0 + band_h * 1.3)
        ctx.close_path()
        D.fill_outlined(ctx, dark)
    ctx.new_path()
    ctx.move_to(tail, y0)
    ctx.curve_to(w * 0.35, y0 - h * 0.08, w * 0.65, y0 - h * 0.08, w - tail, y0)
    ctx.line_to(w - tail, y0 + band_h)
    ctx.curve_to(w * 0.65, y0 + band_h - h * 0.08, w * 0.35, y0 + band_h - h * 0.08, tail, y0 + band_h)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, y0, 0, y0 + band_h, [(0, P.lighter(base, 0.4)), (1, base)]))
    D.outlined_text(ctx, label, w / 2, y0 + band_h / 2 - h * 0.03, size or band_h * 0.5, P.WHITE,
                    outline=2.6)
    return pic


def glow_ring(size, colour, width=0.16):
    """A soft glowing ring filling a `size` point square."""
    pic = D.Picture(size, size)
    ctx = pic.ctx
    c = size / 2
    r = c * (1 - width)
    ctx.set_source(D.radial(c, c, r * 0.55, c, [(0, colour, 0.0), (0.55, colour, 0.25),
                                                (0.78, colour, 0.85), (0.86, P.WHITE, 0.95),
                                                (0.93, colour, 0.6), (1, colour, 0.0)]))
    ctx.paint()
    return pic


def rays(size, colour, count=14, alpha=0.5):
    """A burst of soft rays behind a prize."""
    pic = D.Picture(size, size)
    ctx = pic.ctx
    c = size / 2
    for k in range(count):
        a0 = 2 * math.pi * k / count
        a1 = a0 + math.pi / count * 0.9
        ctx.move_to(c, c)
        ctx.arc(c, c, c, a0, a1)
        ctx.close_path()
    ctx.set_source(D.radial(c, c, 0, c, [(0, colour, alpha), (0.6, colour, alpha * 0.6),
                                         (1, colour, 0.0)]))
    ctx.fill()
    D.glow_dot(ctx, c, c, c * 0.6, colour=P.WHITE, alpha=0.7)
    return pic
