"""The game's colours (0-1 RGB for cairo). One palette across every screen."""


def hex_rgb(code):
    code = code.lstrip("#")
    return tuple(int(code[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.2):
    return mix(c, PLUM, t)


PLUM = hex_rgb("#5b3a5e")
PINK = hex_rgb("#ff8fb1")
LAVENDER = hex_rgb("#c9a7ff")
MINT = hex_rgb("#9be7c4")
PEACH = hex_rgb("#ffd3a5")
SKY = hex_rgb("#a7d8ff")
WHITE = (1.0, 1.0, 1.0)
CREAM = hex_rgb("#fff6ec")
MOON = hex_rgb("#ffe9a8")
BLUSH = hex_rgb("#ff6f9a")

PASTELS = (PINK, LAVENDER, MINT, PEACH, SKY)

# The outline every shape wears: 3 points (6 px in the 2x pictures).
OUTLINE = 3.0
