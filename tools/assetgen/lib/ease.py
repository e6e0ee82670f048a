"""The timeline's easing curves (docs/formats.md), for previews and checks on this side."""
import math


def _bounce_out(t):
    n, d = 7.5625, 2.75
    if t < 1 / d:
        return n * t * t
    if t < 2 / d:
        t -= 1.5 / d
        return n * t * t + 0.75
    if t < 2.5 / d:
        t -= 2.25 / d
        return n * t * t + 0.9375
    t -= 2.625 / d
    return n * t * t + 0.984375


def _back_out(t, s=1.70158):
    t -= 1
    return t * t * ((s + 1) * t + s) + 1


CURVES = {
    "linear": lambda t: t,
    "step": lambda t: 0.0 if t < 1 else 1.0,
    "sineIn": lambda t: 1 - math.cos(t * math.pi / 2),
    "sineOut": lambda t: math.sin(t * math.pi / 2),
    "sineInOut": lambda t: -(math.cos(math.pi * t) - 1) / 2,
    "cubicIn": lambda t: t ** 3,
    "cubicOut": lambda t: 1 - (1 - t) ** 3,
    "cubicInOut": lambda t: 4 * t ** 3 if t < 0.5 else 1 - (-2 * t + 2) ** 3 / 2,
    "backOut": _back_out,
    "bounceOut": _bounce_out,
}


def track_value(keys, frame, prop):
    """Value of a timeline track at `frame`."""
    if frame <= keys[0]["frame"]:
        return keys[0]["value"]
    for a, b in zip(keys, keys[1:]):
        if a["frame"] <= frame < b["frame"]:
            if prop in ("visible", "image"):
                return a["value"]
            t = (frame - a["frame"]) / float(b["frame"] - a["frame"])
            k = CURVES.get(a.get("ease", "linear"), CURVES["linear"])(t)
            va, vb = a["value"], b["value"]
            if isinstance(va, list):
                return [x + (y - x) * k for x, y in zip(va, vb)]
            return va + (vb - va) * k
    return keys[-1]["value"]
