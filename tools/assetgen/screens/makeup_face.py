"""Mia close up for the make-up table: her head and shoulders as a rig of their own, drawn with the
same pieces as everywhere else (lib/characters.py), and every colour and item of the five
categories drawn in the frame of the face sprite that receives it.

The face sprites the code looks up (paths from the "girl" node):

    MainBone/BodyBone/faceBone/lipBone/lip1Dummy    lipstick, over her own lips ("mouth")
    MainBone/BodyBone/faceBone/chickShade           blush on both cheeks
    MainBone/BodyBone/faceBone/eyeShade             eye shadow over both open eyes
    MainBone/BodyBone/faceBone/eyeclose2            the closed lids with the shadow on them
    MainBone/BodyBone/faceBone/lenBone/len          lenses: both irises
    MainBone/BodyBone/faceBone/EarringBone/earing   a pair of earrings, one on each ear

Each has a fixed frame, roomy enough for the biggest item drawn in it, so every picture of a
sprite fits it when the code swaps it in."""
import math

from lib import characters as C
from lib import draw as D
from lib import palette as P
from lib.rig import Bone, Piece, Rig

LINE = P.PLUM
HX, HY = C.G_HEAD
EYES = C.G_EYES
EX, EY = C.G_EYE
MX, MY = C.G_MOUTH
EAR_X = C.G_FACE[0] - 3

# Frames of the sprites the code changes (canvas points: x, y, w, h; y down).
FRAMES = {
    "lip1Dummy": (-26, -384, 52, 30),
    "mouth": (-26, -384, 52, 30),
    "chickShade": (-80, -400, 160, 38),
    "eyeShade": (-72, -446, 144, 54),
    "eyeclose2": (-56, -432, 112, 54),
    "len": (-50, -426, 100, 46),
    "earing": (-98, -404, 196, 38),
}


# ----- the twelve of each category -----

LIPSTICKS = ("#e63950", "#ff6f91", "#ff8a65", "#c2185b", "#9c2a6b", "#d98b7e",
             "#ff4f7b", "#b5446e", "#f06292", "#a3123a", "#ff7a5c", "#c97b9b")
BLUSHES = ("#ff7aa2", "#ffab91", "#ff8a80", "#f48fb1", "#e57399", "#ffb38a",
           "#ce93d8", "#ef6f6c", "#ffa56b", "#d48cb0", "#ffb3cf", "#e0a080")
SHADOWS = ("#b388ff", "#ff8fb1", "#f2c14e", "#4fb6b0", "#6f9ef8", "#9c5fd6",
           "#7cc47a", "#b07a4f", "#e8a090", "#a9b4c8", "#ffb48a", "#8e4a86")
LENSES = (("#5aa9e6", "#1f5fa8"), ("#6fcf97", "#21804f"), ("#b38ff0", "#6a3fb8"),
          ("#c79a5b", "#6b4a2b"), ("#a9b8c6", "#56677a"), ("#5fd6d0", "#1d8a8f"),
          ("#ff9cc2", "#c2457a"), ("#ffb347", "#b5651d"), ("#8fb8ff", "#5b3ab0"),
          ("#ff8fb1", "#a03a7a"), ("#e2c37a", "#8a6a2a"), ("#3fbf8f", "#0f6a4a"))
# Earrings: (shape, colour).
EARRINGS = (("star", "#ffe08a"), ("heart", "#ff7aa2"), ("pearl", "#fff6ec"), ("hoop", "#f2c14e"),
            ("moon", "#ffe9a8"), ("flower", "#ffa8c8"), ("drop", "#8fd3ff"), ("cherry", "#ff5a6e"),
            ("bow", "#c9a7ff"), ("diamond", "#bfefff"), ("dots", "#9be7c4"), ("heart", "#c9a7ff"))


def colour(code):
    return P.hex_rgb(code)


# ----- her own features, close up -----

def lips_path(ctx, cx, cy, half, up, down):
    """Closed smiling lips: a cupid's bow on top, a full lower lip, corners turned up a little."""
    ctx.new_path()
    ctx.move_to(cx - half, cy - 1)
    ctx.curve_to(cx - half * 0.7, cy - up * 0.7, cx - half * 0.35, cy - up * 1.15, cx - half * 0.12, cy - up)
    ctx.curve_to(cx - half * 0.05, cy - up * 0.92, cx + half * 0.05, cy - up * 0.92, cx + half * 0.12, cy - up)
    ctx.curve_to(cx + half * 0.35, cy - up * 1.15, cx + half * 0.7, cy - up * 0.7, cx + half, cy - 1)
    ctx.curve_to(cx + half * 0.6, cy + down * 1.05, cx - half * 0.6, cy + down * 1.05, cx - half, cy - 1)
    ctx.close_path()


LIP_HALF, LIP_UP, LIP_DOWN = 17.0, 7.0, 9.0


def _lip_line(ctx, cx, cy, half, rgb, width):
    ctx.new_path()
    ctx.move_to(cx - half * 0.92, cy - 1)
    ctx.curve_to(cx - half * 0.4, cy + 2.2, cx + half * 0.4, cy + 2.2, cx + half * 0.92, cy - 1)
    D.rgba(ctx, rgb)
    ctx.set_line_width(width)
    ctx.stroke()


def mouth(ctx):
    """Her own lips, soft rose, closed in a smile: what a lipstick is rubbed on."""
    lips_path(ctx, MX, MY, LIP_HALF, LIP_UP, LIP_DOWN)
    D.fill_outlined(ctx, D.linear(0, MY - LIP_UP, 0, MY + LIP_DOWN,
                                  [(0, P.hex_rgb("#f4a3a8")), (1, P.hex_rgb("#ee8f99"))]), outline=2.2)
    _lip_line(ctx, MX, MY, LIP_HALF, P.mix(LINE, P.hex_rgb("#ee8f99"), 0.3), 1.8)


def lipstick(rgb):
    """The same lips in a lipstick colour with a glossy shine: drawn over her own."""
    def draw(ctx):
        lips_path(ctx, MX, MY, LIP_HALF + 0.5, LIP_UP + 0.4, LIP_DOWN + 0.4)
        D.fill_outlined(ctx, D.linear(0, MY - LIP_UP, 0, MY + LIP_DOWN,
                                      [(0, P.lighter(rgb, 0.12)), (0.55, rgb), (1, P.darker(rgb, 0.12))]),
                        outline=2.2, colour=P.mix(rgb, LINE, 0.55))
        _lip_line(ctx, MX, MY, LIP_HALF, P.mix(rgb, LINE, 0.6), 1.8)
        D.ellipse(ctx, MX + 5, MY + 4.5, 5.5, 2.2)
        D.rgba(ctx, P.WHITE, 0.7)
        ctx.fill()
        D.ellipse(ctx, MX - 6, MY - 4, 3, 1.3)
        D.rgba(ctx, P.WHITE, 0.55)
        ctx.fill()
    return draw


# The cheeks' colour sits below and beside the eyes, never under them: a shut lid covers what is
# under the eye, and would cut a hole in it.
CHEEKS = ((HX - 52, HY + 38), (HX + 52, HY + 38))
CHEEK_R = (22, 11)


def blush(rgb, strength=0.75, cheeks=CHEEKS, radii=CHEEK_R):
    """The blush on both `cheeks` (centres) of `radii`: this close-up face's, or another face's
    spots."""
    def draw(ctx):
        for x, y in cheeks:
            ctx.set_source(D.radial(x, y, 0, radii[0], [(0, rgb, strength), (0.55, rgb, strength * 0.66),
                                                        (1, rgb, 0.0)]))
            D.ellipse(ctx, x, y, *radii)
            ctx.fill()
            for k in range(3):
                ctx.new_path()
                ctx.move_to(x - 7 + k * 6, y + 3)
                ctx.line_to(x - 3.5 + k * 6, y - 3)
                D.rgba(ctx, P.WHITE, 0.75)
                ctx.set_line_width(1.5)
                ctx.stroke()
    return draw


def eye_shadow(rgb):
    """Colour over both upper lids, deepest at the lash line, fading up to the brow."""
    def draw(ctx):
        for side, (ex, ey) in zip((-1, 1), EYES):
            cx, cy = ex + side * 3, ey - 16
            ctx.save()
            ctx.translate(cx, cy)
            ctx.scale(1.0, 0.7)
            ctx.set_source(D.radial(0, 12, 2, 34, [(0, P.darker(rgb, 0.05), 0.95), (0.6, rgb, 0.8),
                                                  (1, P.lighter(rgb, 0.3), 0.0)]))
            D.circle(ctx, 0, 0, 34)
            ctx.fill()
            ctx.restore()
            # Shimmer.
            for dx, dy, r in ((-10, -10, 2.2), (4, -14, 1.6), (16, -6, 1.8)):
                D.sparkle(ctx, ex + side * dx, ey - 16 + dy, r * 1.6, pinch=0.25)
                D.rgba(ctx, P.WHITE, 0.85)
                ctx.fill()
    return draw


def face_skin():
    """The face's own shading (lib/characters.py g_face), so a lid drawn over an eye in the same
    canvas points meets the skin around it without a seam."""
    rx = C.G_FACE[0]
    return D.radial(HX, HY - 10, 10, rx * 1.2, [(0, P.lighter(C.SKIN, 0.4)), (0.7, C.SKIN),
                                               (1, P.mix(C.SKIN, C.SKIN_SHADE, 0.6))])


def _shut_eye(ctx, ex, ey, on_skin=None):
    """An eye shut with a happy lid line: the skin covers no more than the eye and its lashes.
    `on_skin` paints over that skin, inside it, before the lid line."""
    # Tall enough over the eye to hide the lash line, no lower than the eye's own edge.
    D.ellipse(ctx, ex, ey - 1.05, EX + 3.6, EY + 2.55)
    ctx.set_source(face_skin())
    if on_skin is None:
        ctx.fill()
    else:
        ctx.fill_preserve()
        ctx.save()
        ctx.clip()
        on_skin(ctx)
        ctx.restore()
    rx, ry = EX + 1, EY + 1
    ctx.new_path()
    ctx.move_to(ex - rx * 0.98, ey + ry * 0.05)
    ctx.curve_to(ex - rx * 0.5, ey + ry * 0.55, ex + rx * 0.5, ey + ry * 0.55, ex + rx * 0.98, ey + ry * 0.05)
    D.rgba(ctx, LINE)
    ctx.set_line_width(4.0)
    ctx.stroke()
    for k in range(3):
        t = 0.25 + 0.25 * k
        x = ex + (t * 2 - 1) * rx * 0.8
        y = ey + ry * 0.05 + math.sin(t * math.pi) * ry * 0.4
        ctx.new_path()
        ctx.move_to(x, y)
        ctx.line_to(x + (t * 2 - 1) * 3, y + 6)
        ctx.set_line_width(2.2)
        ctx.stroke()


def shut_eyes(ctx):
    for ex, ey in EYES:
        _shut_eye(ctx, ex, ey)


def closed_lids(rgb=None):
    """Both eyes shut, as while the shadow goes on; with the shadow's colour on the lids."""
    # The shadow's own glow on the skin of the shut lids too: it rises with the shadow around
    # them while it is rubbed in, so the lids never show as bare discs in the colour.
    glow = eye_shadow(rgb) if rgb is not None else None

    def draw(ctx):
        for side, (ex, ey) in zip((-1, 1), EYES):
            _shut_eye(ctx, ex, ey, glow)
            if rgb is not None:
                ctx.save()
                ctx.new_path()
                ctx.move_to(ex - EX * 1.05, ey + 2)
                ctx.curve_to(ex - EX * 0.6, ey - EY * 1.05, ex + EX * 0.6, ey - EY * 1.05, ex + EX * 1.05, ey + 2)
                ctx.curve_to(ex + EX * 0.5, ey + EY * 0.5, ex - EX * 0.5, ey + EY * 0.5, ex - EX * 1.05, ey + 2)
                ctx.close_path()
                ctx.set_source(D.linear(0, ey - EY, 0, ey + EY * 0.4,
                                        [(0, P.lighter(rgb, 0.25), 0.25), (1, rgb, 0.85)]))
                ctx.fill()
                ctx.restore()
                # The lid line again over the colour.
                ctx.new_path()
                ctx.move_to(ex - (EX + 1) * 0.98, ey + (EY + 1) * 0.05)
                ctx.curve_to(ex - (EX + 1) * 0.5, ey + (EY + 1) * 0.55, ex + (EX + 1) * 0.5,
                             ey + (EY + 1) * 0.55, ex + (EX + 1) * 0.98, ey + (EY + 1) * 0.05)
                D.rgba(ctx, LINE)
                ctx.set_line_width(4.0)
                ctx.stroke()
    return draw


def lenses(top, bottom, pattern=None):
    def draw(ctx):
        C.irises(ctx, EYES, 15.5, 19.5, top, bottom)
        if pattern:
            for (ex, ey) in EYES:
                pattern(ctx, ex, ey + 2)
    return draw


def _star_ring(ctx, x, y):
    for k in range(6):
        a = math.radians(k * 60 + 15)
        D.star(ctx, x + math.cos(a) * 9.5, y + math.sin(a) * 12, 2.6, 1.1)
        D.rgba(ctx, P.WHITE, 0.8)
        ctx.fill()


def _heart_pupil(ctx, x, y):
    D.heart(ctx, x, y + 2, 7)
    D.rgba(ctx, P.hex_rgb("#ff4f8b"), 0.85)
    ctx.fill()


LENS_PATTERNS = {8: _star_ring, 9: _heart_pupil}


def lens_colours(i):
    top, bottom = LENSES[i]
    return colour(top), colour(bottom)


# ----- earrings -----

def earring_shape(ctx, shape, rgb, x, y, size=1.0):
    """One earring hanging from (x, y), the ear lobe."""
    s = size
    deep = P.mix(rgb, LINE, 0.25)
    if shape != "hoop":
        ctx.new_path()
        ctx.move_to(x, y - 3 * s)
        ctx.line_to(x, y + 6 * s)
        D.rgba(ctx, P.mix(P.MOON, LINE, 0.45))
        ctx.set_line_width(2 * s)
        ctx.stroke()
    if shape == "star":
        D.star(ctx, x, y + 15 * s, 10 * s, 4.6 * s, roundness=0.3)
        D.fill_outlined(ctx, rgb, outline=2 * s)
    elif shape == "heart":
        D.heart(ctx, x, y + 15 * s, 18 * s)
        D.fill_outlined(ctx, rgb, outline=2 * s)
    elif shape == "pearl":
        D.circle(ctx, x, y + 14 * s, 7.5 * s)
        ctx.set_source(D.radial(x - 2 * s, y + 11 * s, 1, 9 * s, [(0, P.WHITE), (1, P.hex_rgb("#f1dcd2"))]))
        ctx.fill_preserve()
        D.rgba(ctx, LINE)
        ctx.set_line_width(2 * s)
        ctx.stroke()
    elif shape == "hoop":
        ctx.new_path()
        ctx.arc(x, y + 10 * s, 9 * s, 0, 2 * math.pi)
        D.rgba(ctx, LINE)
        ctx.set_line_width(6 * s)
        ctx.stroke()
        ctx.arc(x, y + 10 * s, 9 * s, 0, 2 * math.pi)
        D.rgba(ctx, rgb)
        ctx.set_line_width(3 * s)
        ctx.stroke()
    elif shape == "moon":
        D.crescent_fill(ctx, x, y + 15 * s, 10 * s, rgb, outline=2 * s)
    elif shape == "flower":
        for k in range(5):
            a = math.radians(k * 72 - 90)
            D.circle(ctx, x + math.cos(a) * 6 * s, y + 15 * s + math.sin(a) * 6 * s, 5 * s)
            D.fill_outlined(ctx, rgb, outline=1.6 * s)
        D.circle(ctx, x, y + 15 * s, 3.6 * s)
        D.fill_outlined(ctx, P.MOON, outline=1.4 * s)
    elif shape == "drop":
        ctx.new_path()
        ctx.move_to(x, y + 4 * s)
        ctx.curve_to(x + 9 * s, y + 14 * s, x + 9 * s, y + 26 * s, x, y + 26 * s)
        ctx.curve_to(x - 9 * s, y + 26 * s, x - 9 * s, y + 14 * s, x, y + 4 * s)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(0, y, 0, y + 26 * s, [(0, P.WHITE), (1, rgb)]), outline=2 * s)
    elif shape == "cherry":
        for dx in (-5, 5):
            ctx.new_path()
            ctx.move_to(x, y + 5 * s)
            ctx.line_to(x + dx * s, y + 14 * s)
            D.rgba(ctx, P.hex_rgb("#4f9a5a"))
            ctx.set_line_width(1.8 * s)
            ctx.stroke()
        for dx in (-5, 5):
            D.circle(ctx, x + dx * s, y + 18 * s, 5.5 * s)
            D.fill_outlined(ctx, rgb, outline=1.8 * s)
    elif shape == "bow":
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(x, y + 12 * s)
            ctx.curve_to(x + side * 6 * s, y + 3 * s, x + side * 13 * s, y + 5 * s, x + side * 12 * s, y + 12 * s)
            ctx.curve_to(x + side * 13 * s, y + 19 * s, x + side * 6 * s, y + 21 * s, x, y + 12 * s)
            ctx.close_path()
            D.fill_outlined(ctx, rgb, outline=1.8 * s)
        D.circle(ctx, x, y + 12 * s, 3 * s)
        D.fill_outlined(ctx, P.lighter(rgb, 0.4), outline=1.6 * s)
    elif shape == "diamond":
        ctx.new_path()
        ctx.move_to(x, y + 4 * s)
        ctx.line_to(x + 8 * s, y + 14 * s)
        ctx.line_to(x, y + 27 * s)
        ctx.line_to(x - 8 * s, y + 14 * s)
        ctx.close_path()
        D.fill_outlined(ctx, D.linear(x - 8, 0, x + 8, 0, [(0, P.WHITE), (1, rgb)]), outline=2 * s)
    elif shape == "dots":
        for k in range(3):
            D.circle(ctx, x, y + (8 + k * 8) * s, (3 + k * 0.9) * s)
            D.fill_outlined(ctx, rgb, outline=1.6 * s)
    if shape in ("star", "heart", "drop", "diamond"):
        D.sparkle(ctx, x - 3 * s, y + 11 * s, 2.8 * s, pinch=0.25)
        D.rgba(ctx, P.WHITE, 0.9)
        ctx.fill()


def earrings(shape, rgb):
    def draw(ctx):
        for side in (-1, 1):
            earring_shape(ctx, shape, rgb, HX + side * (EAR_X + 3), HY + 18)
    return draw


# ----- the rig -----

def _hair_back(ctx):
    C.g_hair_back(ctx)


def rig(zoom, folder):
    """Her head and shoulders, with the make-up sprites in their frames. Hidden at rest: the
    lipstick, the eye shadow and the earrings (the code shows them); the closed lids with shadow
    are shown but see-through."""
    face = Bone("faceBone", (0.0, C.G_SHOULDER_Y - 8), [
        Piece("hairBack", _hair_back, pivot=(HX, HY - 60)),
        Piece("face", C.g_face),
        Piece("chickShade", blush(C.CHEEK, 0.45), frame=FRAMES["chickShade"]),
        # The shadow goes on the lids: under the eyes' whites, so it shows only around them.
        Piece("eyeShade", eye_shadow(colour(SHADOWS[0])), visible=False, frame=FRAMES["eyeShade"]),
        Piece("eyes", C.g_eyes),
        Bone("lenBone", (0.0, EYES[0][1]), [Piece("len", C.g_len, frame=FRAMES["len"])]),
        Piece("lashes", C.g_lashes),
        Piece("eyeclose", shut_eyes, visible=False),
        Piece("eyeclose2", closed_lids(colour(SHADOWS[0])), opacity=0, frame=FRAMES["eyeclose2"]),
        Bone("lipBone", C.G_MOUTH, [
            Piece("mouth", mouth, frame=FRAMES["mouth"]),
            Piece("lip1Dummy", lipstick(colour(LIPSTICKS[0])), visible=False, frame=FRAMES["lip1Dummy"])]),
        Bone("hairBone", (0.0, HY - 60), [Piece("hairFront", C.g_hair_front)]),
        # Over the locks, so they show: her ears are under her hair.
        Bone("EarringBone", (0.0, HY + 10), [
            Piece("earing", earrings(*_earring(0)), visible=False, frame=FRAMES["earing"])]),
    ])
    left_arm = Bone("leftHandBone1", (-C.G_SHOULDER, C.G_SHOULDER_Y), [
        Piece("leftHand1", C.g_left_arm1),
        Piece("leftuppercloth", C.g_left_cloth),
    ])
    right_arm = Bone("RightHandBone1", (C.G_SHOULDER, C.G_SHOULDER_Y), [
        Piece("RightHand1", C.g_right_arm1),
    ])
    body = Bone("BodyBone", (0.0, C.G_WAIST_Y), [
        face,
        left_arm,
        right_arm,
        Piece("body", C.g_body),
        Bone("upperDressBone", (0.0, C.G_WAIST_Y), [Piece("dress1", C.g_dress1)]),
    ])
    return Rig(folder, Bone("MainBone", (0.0, 0.0), [body]), zoom=zoom)


def _earring(i):
    shape, code = EARRINGS[i]
    return shape, colour(code)


# The picture each face sprite shows for item i of its category, drawn in canvas points.
def item_drawing(category, i):
    if category == 0:
        return lipstick(colour(LIPSTICKS[i]))
    if category == 1:
        return blush(colour(BLUSHES[i]))
    if category == 2:
        return eye_shadow(colour(SHADOWS[i]))
    if category == 3:
        return lenses(*lens_colours(i), pattern=LENS_PATTERNS.get(i))
    return earrings(*_earring(i))


TARGETS = ("lip1Dummy", "chickShade", "eyeShade", "len", "earing")
