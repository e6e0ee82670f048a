"""Transparent margins off pictures, taken equally from opposite sides so a picture's centre stays
where it was drawn. The game decodes every picture whole, so a margin of air costs memory
without showing anything.

Margins are whole points (an even number of pixels), so trimmed pictures keep even pixel sizes;
a picture stored at fewer pixels per point (lib/draw.py) loses whole pixels, fractions of a
point."""
import sys

import cairo

from . import draw as D


def alpha_margins(surface):
    """(left, top, right, bottom) fully transparent pixels on each side of an ARGB32 surface, or
    None when the surface holds no ink at all."""
    surface.flush()
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = bytes(surface.get_data())
    # Cairo keeps ARGB32 as native 32-bit words: alpha is their most significant byte.
    at = 3 if sys.byteorder == "little" else 0
    alpha = data[at::4] if stride == 4 * w else b"".join(
        data[y * stride + at:y * stride + 4 * w:4] for y in range(h))
    top, bottom = None, None
    left, right = w, w
    for y in range(h):
        row = alpha[y * w:(y + 1) * w]
        inner = row.lstrip(b"\0")
        if not inner:
            continue
        if top is None:
            top = y
        bottom = y
        left = min(left, w - len(inner))
        right = min(right, w - len(row.rstrip(b"\0")))
    if top is None:
        return None
    return left, top, right, h - 1 - bottom


def _step(density):
    """Pixels a margin is counted in: a whole point when a point is whole pixels, else a pixel."""
    return int(density) if density == int(density) else 1


def symmetric_margins(surface, density=D.SCALE):
    """(mx, my) in points: the air that can go from both left and right, and from both top and
    bottom, in whole steps of `_step(density)` pixels; None when the surface holds no ink."""
    found = alpha_margins(surface)
    if found is None:
        return None
    left, top, right, bottom = found
    step = _step(density)

    def points(pixels):
        whole = pixels // step * step
        return whole // density if step == density else whole / density
    return points(min(left, right)), points(min(top, bottom))


def cropped(surface, mx, my, density=D.SCALE):
    """A copy of `surface` with mx points off the left and right and my off the top and bottom;
    negative margins pad it with transparent pixels instead."""
    px, py = int(round(mx * density)), int(round(my * density))
    w, h = surface.get_width() - 2 * px, surface.get_height() - 2 * py
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(out)
    ctx.set_operator(cairo.OPERATOR_SOURCE)
    ctx.set_source_surface(surface, -px, -py)
    ctx.paint()
    out.flush()
    return out


def anchor_after(anchor, size, margin):
    """The anchor fraction that keeps the same picture point after `margin` points went off both
    ends of an axis `size` points long."""
    return (anchor * size - margin) / float(size - 2 * margin)
