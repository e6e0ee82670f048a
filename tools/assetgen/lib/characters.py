"""Mia and Leo, the couple of the game, as rigs of part sprites (lib/rig.py).

Both are drawn on a canvas in points, y down, the origin on the ground between the feet; Mia is
about 585 points tall, Leo about 600. Bone and part names are the ones the scenes look up:

    Mia  MainBone / leftlegBone1 / Leftleg1, leftlegBone2 / Leftleg2 (and the same for Right)
         MainBone / BodyBone / faceBone / hairBack, face, EarringBone / earing, chickShade,
                               eyes, lenBone / len, eyeShade, lashes, eyeclose, eyeclose2,
                               lipBone / lip1Dummy, hairBone / hairFront, crown
         MainBone / BodyBone / body, DownDressBone / dress2, upperDressBone / dress1,
                               leftHandBone1 / leftHand1, leftuppercloth, leftHandBone2 / leftHand2,
                               RightHandBone1 / RightHand1, RightHandBone2 / RightHand2,
                               RightHandBone3 / RightHand3, HandBag
    Leo  MainBone / leftlegBone1 / Leftleg1, leftlegBone2 / Leftleg2, leftlegBone3 / Leftleg3
         (and Right), MainBone / BodyBone / faceBone / hairBack, face, eyes, len, lashes,
         eyeclose, mouth, hairBone / hairFront; BodyBone / BodyPart3,
         leftArmBone1 / leftArm1, leftArmBone2 / leftArm2, RightArmBone1 / RightArm1,
         RightArmBone2 / RightArm2

"left" parts are on the left of the screen. Hidden at rest: crown, HandBag, earing, eyeShade,
eyeclose, eyeclose2 (the scenes show them), and on the standard Mia's hands her look's pieces
nailS0..4, ringS0..2, braceletS and stickerS, S = L under leftHandBone2 and R under
RightHandBone3 (look_hand_pieces). The mouths have variants "open" and "o" (speaking)."""
import functools
import math

from . import draw as D
from . import palette as P
from .rig import Attachment, Bone, Piece, Rig, limb

SKIN = P.hex_rgb("#ffe3d1")
SKIN_SHADE = P.hex_rgb("#f7c4b0")
CHEEK = P.BLUSH
LINE = P.PLUM

GIRL_HAIR = P.hex_rgb("#b0677f")
GIRL_HAIR_LIGHT = P.hex_rgb("#d892a6")
GIRL_HAIR_DARK = P.hex_rgb("#8a4a66")
BOY_HAIR = P.hex_rgb("#7a5166")
BOY_HAIR_LIGHT = P.hex_rgb("#a47889")

# ----- shared face pieces -----


def _skin(ctx, outline=P.OUTLINE):
    D.fill_outlined(ctx, SKIN, outline=outline)


def face_shape(ctx, cx, cy, rx, ry, chin=0.5):
    """A round face, a little fuller at the cheeks, with a soft chin."""
    ctx.new_sub_path()
    ctx.move_to(cx, cy - ry)
    ctx.curve_to(cx + rx * 0.58, cy - ry, cx + rx, cy - ry * 0.58, cx + rx, cy - ry * 0.02)
    ctx.curve_to(cx + rx, cy + ry * 0.5, cx + rx * chin, cy + ry, cx, cy + ry)
    ctx.curve_to(cx - rx * chin, cy + ry, cx - rx, cy + ry * 0.5, cx - rx, cy - ry * 0.02)
    ctx.curve_to(cx - rx, cy - ry * 0.58, cx - rx * 0.58, cy - ry, cx, cy - ry)
    ctx.close_path()


def eye_whites(ctx, eyes, rx, ry):
    for (ex, ey) in eyes:
        D.ellipse(ctx, ex, ey, rx, ry)
        D.fill_outlined(ctx, P.WHITE, outline=2.2)


def irises(ctx, eyes, rx, ry, top, bottom, look=(0.0, 2.0)):
    for side, (ex, ey) in zip((-1, 1), eyes):
        ix, iy = ex + look[0], ey + look[1]
        D.ellipse(ctx, ix, iy, rx, ry)
        ctx.set_source(D.linear(0, iy - ry, 0, iy + ry, [(0, top), (0.55, P.mix(top, bottom, 0.6)),
                                                         (1, bottom)]))
        ctx.fill_preserve()
        D.rgba(ctx, LINE)
        ctx.set_line_width(1.6)
        ctx.stroke()
        D.ellipse(ctx, ix, iy + ry * 0.08, rx * 0.48, ry * 0.5)
        D.rgba(ctx, P.mix(LINE, (0, 0, 0), 0.25))
        ctx.fill()
        # A soft ring of light in the lower iris, then the two catch lights.
        ctx.new_path()
        ctx.arc(ix, iy + ry * 0.1, rx * 0.72, math.radians(25), math.radians(155))
        D.rgba(ctx, P.WHITE, 0.35)
        ctx.set_line_width(rx * 0.22)
        ctx.stroke()
        D.ellipse(ctx, ix + rx * 0.36, iy - ry * 0.42, rx * 0.4, ry * 0.3)
        D.rgba(ctx, P.WHITE)
        ctx.fill()
        D.circle(ctx, ix - rx * 0.42, iy + ry * 0.38, rx * 0.17)
        ctx.fill()


def lash_line(ctx, ex, ey, rx, ry, side, weight=4.2, flicks=2):
    """The upper lid: a thick arc over the eye with lashes flicking out at the outer corner.
    side -1 for the eye on the left of the screen."""
    ctx.new_path()
    ctx.save()
    ctx.translate(ex, ey)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1.0, math.radians(192), math.radians(348))
    ctx.restore()
    D.rgba(ctx, LINE)
    ctx.set_line_width(weight)
    ctx.stroke()
    ox = ex + side * rx * 0.98
    oy = ey - ry * 0.2
    for k in range(flicks):
        ctx.new_path()
        ctx.move_to(ox - side * 3, oy - 2 - k * 5)
        ctx.curve_to(ox + side * 4, oy - 5 - k * 6, ox + side * 8, oy - 7 - k * 7,
                     ox + side * (11 - k), oy - 11 - k * 8)
        ctx.set_line_width(weight * 0.7)
        ctx.stroke()


def closed_eye(ctx, ex, ey, rx, ry, side, cover=1.2, weight=4.0, lashes=True):
    """A shut eye: skin over the open eye, then a happy downward lid curve."""
    D.ellipse(ctx, ex, ey - 1, rx * cover, ry * 1.16)
    D.rgba(ctx, SKIN)
    ctx.fill()
    ctx.new_path()
    ctx.move_to(ex - rx * 0.98, ey + ry * 0.05)
    ctx.curve_to(ex - rx * 0.5, ey + ry * 0.55, ex + rx * 0.5, ey + ry * 0.55, ex + rx * 0.98,
                 ey + ry * 0.05)
    D.rgba(ctx, LINE)
    ctx.set_line_width(weight)
    ctx.stroke()
    if lashes:
        for k in range(3):
            t = 0.25 + 0.25 * k
            x = ex + (t * 2 - 1) * rx * 0.8
            y = ey + ry * 0.05 + math.sin(t * math.pi) * ry * 0.4
            ctx.new_path()
            ctx.move_to(x, y)
            ctx.line_to(x + (t * 2 - 1) * 3, y + 6)
            ctx.set_line_width(2.2)
            ctx.stroke()


def smile(ctx, cx, cy, w, open_h, tongue=True, lips=None):
    """An open happy mouth (a D on its back); open_h 0 gives a closed smile. `lips` paints the
    open mouth's lips in a lipstick colour."""
    ctx.new_path()
    if open_h <= 0:
        ctx.move_to(cx - w / 2, cy)
        ctx.curve_to(cx - w / 4, cy + w * 0.32, cx + w / 4, cy + w * 0.32, cx + w / 2, cy)
        D.rgba(ctx, LINE)
        ctx.set_line_width(2.6)
        ctx.stroke()
        return
    ctx.move_to(cx - w / 2, cy)
    ctx.curve_to(cx - w / 4, cy - 1.5, cx + w / 4, cy - 1.5, cx + w / 2, cy)
    ctx.curve_to(cx + w / 2, cy + open_h * 0.8, cx + w / 4, cy + open_h, cx, cy + open_h)
    ctx.curve_to(cx - w / 4, cy + open_h, cx - w / 2, cy + open_h * 0.8, cx - w / 2, cy)
    ctx.close_path()
    if lips is not None:
        _lipstick_mouth(ctx, cx, cy, w, open_h, lips)
        return
    D.rgba(ctx, P.mix(LINE, P.BLUSH, 0.35))
    ctx.fill_preserve()
    ctx.save()
    ctx.clip_preserve()
    if tongue:
        D.ellipse(ctx, cx + w * 0.08, cy + open_h * 1.02, w * 0.34, open_h * 0.5)
        D.rgba(ctx, P.lighter(P.BLUSH, 0.25))
        ctx.fill()
    ctx.restore()
    _mouth_rim(ctx, None)


def _lipstick_mouth(ctx, cx, cy, w, open_h, lips):
    """The open mouth (the current path) in a lipstick colour, as her own is in pink: deeper at
    its edge, with a gloss on the lower lip. Nothing of it goes past her own mouth's edge."""
    ctx.save()
    ctx.clip_preserve()
    ctx.set_source(D.linear(0, cy - 1.5, 0, cy + open_h, [(0, P.lighter(lips, 0.15)), (1, lips)]))
    ctx.paint()
    D.rgba(ctx, P.darker(lips, 0.3))
    ctx.set_line_width(1.8)
    ctx.stroke()
    D.ellipse(ctx, cx + w * 0.16, cy + open_h * 0.62, w * 0.15, open_h * 0.13)
    D.rgba(ctx, P.WHITE, 0.6)
    ctx.fill()
    ctx.restore()


def o_mouth(ctx, cx, cy, w, h, lips=None):
    D.ellipse(ctx, cx, cy + h / 2, w / 2, h / 2)
    D.rgba(ctx, P.mix(LINE, P.BLUSH, 0.35))
    ctx.fill_preserve()
    _mouth_rim(ctx, lips)


def _mouth_rim(ctx, lips):
    """The mouth's plum outline (the current path); with `lips` (a lipstick colour), painted lips
    inside it round the opening, so the mouth keeps its size."""
    if lips is not None:
        ctx.save()
        ctx.clip_preserve()
        D.rgba(ctx, lips)
        ctx.set_line_width(2 * LIP_RIM)
        ctx.stroke_preserve()
        ctx.restore()
    D.rgba(ctx, LINE)
    ctx.set_line_width(2.4)
    ctx.stroke()


LIP_RIM = 3.2      # points of lipstick inside an open mouth's outline


def blush(ctx, points, rx, ry, alpha=0.45):
    for (x, y) in points:
        ctx.set_source(D.radial(x, y, 0, rx, [(0, CHEEK, alpha), (0.6, CHEEK, alpha * 0.7),
                                             (1, CHEEK, 0.0)]))
        D.ellipse(ctx, x, y, rx, ry)
        ctx.fill()
        for k in range(3):
            ctx.new_path()
            ctx.move_to(x - 6 + k * 5, y + 2)
            ctx.line_to(x - 3 + k * 5, y - 3)
            D.rgba(ctx, P.WHITE, 0.7)
            ctx.set_line_width(1.4)
            ctx.stroke()


def hand(ctx, cx, cy, r, turn=0.0):
    """A small mitten hand with a thumb, `turn` degrees clockwise (0: fingers down)."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(turn))
    ctx.new_path()
    ctx.move_to(-r * 0.85, -r * 0.6)
    ctx.curve_to(-r * 1.05, r * 0.3, -r * 0.7, r * 1.2, 0, r * 1.15)
    ctx.curve_to(r * 0.7, r * 1.2, r * 1.05, r * 0.3, r * 0.85, -r * 0.6)
    ctx.close_path()
    _skin(ctx, outline=2.6)
    ctx.new_path()
    ctx.move_to(r * 0.8, -r * 0.2)
    ctx.curve_to(r * 1.5, -r * 0.1, r * 1.45, r * 0.55, r * 0.85, r * 0.55)
    _skin(ctx, outline=2.6)
    ctx.restore()


def _sided(fn, side):
    return lambda ctx: fn(ctx, side)


def sparkle_dots(ctx, points, colour=P.WHITE, alpha=0.9):
    for (x, y, r) in points:
        D.sparkle(ctx, x, y, r, pinch=0.2)
        D.rgba(ctx, colour, alpha)
        ctx.fill()


# ======================================================================================
# Mia
# ======================================================================================

G_HEAD = (0.0, -416.0)
G_FACE = (78.0, 72.0)
G_EYES = ((-31.0, -404.0), (31.0, -404.0))
G_EYE = (18.0, 22.0)
G_MOUTH = (0.0, -369.0)
G_SHOULDER = 45.0
G_SHOULDER_Y = -312.0
G_ELBOW = ((-56.0, -256.0), (56.0, -256.0))
G_WRIST = ((-60.0, -204.0), (60.0, -204.0))
G_HIP = ((-18.0, -165.0), (18.0, -165.0))
G_ANKLE = ((-19.0, -25.0), (19.0, -25.0))
G_WAIST_Y = -246.0

DRESS_TOP = P.lighter(P.PINK, 0.35)
DRESS = P.PINK
DRESS_DEEP = P.mix(P.PINK, P.LAVENDER, 0.55)
RUFFLE = P.lighter(P.LAVENDER, 0.3)


def g_hair_back(ctx):
    cx, cy = G_HEAD
    ctx.new_path()
    ctx.move_to(cx, cy - 112)
    ctx.curve_to(cx + 92, cy - 112, cx + 114, cy - 60, cx + 110, cy + 4)
    ctx.curve_to(cx + 108, cy + 64, cx + 126, cy + 112, cx + 112, cy + 160)
    # Curled ends, right to left.
    ends = ((cx + 112, cy + 160), (cx + 82, cy + 176), (cx + 50, cy + 162), (cx + 18, cy + 150),
            (cx - 18, cy + 150), (cx - 50, cy + 162), (cx - 82, cy + 176), (cx - 112, cy + 160))
    for (x0, y0), (x1, y1) in zip(ends, ends[1:]):
        mx = (x0 + x1) / 2
        ctx.curve_to(x0 - 4, y0 + 16, mx + 6, y1 + 18, x1, y1)
    ctx.curve_to(cx - 126, cy + 112, cx - 108, cy + 64, cx - 110, cy + 4)
    ctx.curve_to(cx - 114, cy - 60, cx - 92, cy - 112, cx, cy - 112)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, cy - 112, 0, cy + 176, [(0, GIRL_HAIR), (0.6, GIRL_HAIR),
                                                            (1, GIRL_HAIR_DARK)]))
    # Strands.
    D.rgba(ctx, GIRL_HAIR_DARK, 0.7)
    ctx.set_line_width(2.2)
    for side in (-1, 1):
        for k, (x, y) in enumerate(((88, 20), (100, 70), (80, 110))):
            ctx.new_path()
            ctx.move_to(cx + side * x, cy + y)
            ctx.curve_to(cx + side * (x + 8), cy + y + 20, cx + side * (x + 4), cy + y + 40,
                         cx + side * (x - 4), cy + y + 52)
            ctx.stroke()


def g_face(ctx):
    cx, cy = G_HEAD
    rx, ry = G_FACE
    # Neck, under the chin and into the shoulders (the body hides its foot).
    ctx.new_path()
    ctx.move_to(cx - 13, cy + ry - 20)
    ctx.line_to(cx - 14, G_SHOULDER_Y - 2)
    ctx.line_to(cx + 14, G_SHOULDER_Y - 2)
    ctx.line_to(cx + 13, cy + ry - 20)
    ctx.close_path()
    _skin(ctx)
    D.ellipse(ctx, cx, cy + ry + 4, 15, 8)
    D.rgba(ctx, SKIN_SHADE)
    ctx.fill()
    # Ears.
    for side in (-1, 1):
        D.ellipse(ctx, cx + side * (rx - 3), cy + 4, 12, 16)
        _skin(ctx, outline=2.6)
        D.ellipse(ctx, cx + side * (rx - 1), cy + 4, 5, 8)
        D.rgba(ctx, SKIN_SHADE)
        ctx.fill()
    face_shape(ctx, cx, cy, rx, ry)
    ctx.set_source(D.radial(cx, cy - 10, 10, rx * 1.2, [(0, P.lighter(SKIN, 0.4)), (0.7, SKIN),
                                                       (1, P.mix(SKIN, SKIN_SHADE, 0.6))]))
    ctx.fill_preserve()
    D.rgba(ctx, LINE)
    ctx.set_line_width(P.OUTLINE)
    ctx.stroke()
    # Nose.
    ctx.new_path()
    ctx.arc(cx, cy + 30, 3.2, math.radians(30), math.radians(150))
    D.rgba(ctx, P.mix(LINE, SKIN, 0.4))
    ctx.set_line_width(2)
    ctx.stroke()


def g_earrings(ctx):
    cx, cy = G_HEAD
    for side in (-1, 1):
        x, y = cx + side * (G_FACE[0] - 3), cy + 22
        ctx.new_path()
        ctx.move_to(x, y - 4)
        ctx.line_to(x, y + 6)
        D.rgba(ctx, LINE)
        ctx.set_line_width(2)
        ctx.stroke()
        D.star(ctx, x, y + 13, 8, 3.8, roundness=0.3)
        D.fill_outlined(ctx, P.MOON, outline=2)


G_CHEEKS = ((G_HEAD[0] - 50, G_HEAD[1] + 30), (G_HEAD[0] + 50, G_HEAD[1] + 30))
G_CHEEK_R = (16, 9)


def g_cheeks(ctx):
    blush(ctx, G_CHEEKS, *G_CHEEK_R)


def g_eyes(ctx):
    eye_whites(ctx, G_EYES, *G_EYE)


def g_len(ctx):
    irises(ctx, G_EYES, 15.5, 19.5, P.mix(LINE, P.LAVENDER, 0.35), P.lighter(P.SKY, 0.1))


def g_eye_shade(ctx):
    for side, (ex, ey) in zip((-1, 1), G_EYES):
        ctx.set_source(D.radial(ex + side * 4, ey - 18, 2, 24, [(0, P.LAVENDER, 0.75),
                                                                 (1, P.LAVENDER, 0.0)]))
        D.ellipse(ctx, ex + side * 4, ey - 18, 24, 12)
        ctx.fill()


def g_lashes(ctx):
    cx, cy = G_HEAD
    for side, (ex, ey) in zip((-1, 1), G_EYES):
        lash_line(ctx, ex, ey, G_EYE[0] + 1, G_EYE[1] + 1, side)
        # Lower lash hint and the brow.
        ctx.new_path()
        ctx.arc(ex, ey + 2, G_EYE[0] * 0.7, math.radians(60), math.radians(120))
        D.rgba(ctx, LINE, 0.6)
        ctx.set_line_width(1.6)
        ctx.stroke()
        ctx.new_path()
        ctx.move_to(ex - 12, cy - 24 + (3 if side < 0 else 0))
        ctx.curve_to(ex - 4, cy - 30, ex + 4, cy - 30, ex + 12, cy - 24 + (0 if side < 0 else 3))
        D.rgba(ctx, P.mix(LINE, GIRL_HAIR, 0.35))
        ctx.set_line_width(3)
        ctx.stroke()


def g_eyeclose(ctx):
    for side, (ex, ey) in zip((-1, 1), G_EYES):
        closed_eye(ctx, ex, ey, G_EYE[0] + 1, G_EYE[1] + 1, side)


def g_eyeclose_shaded(ctx):
    g_eyeclose(ctx)
    for side, (ex, ey) in zip((-1, 1), G_EYES):
        D.ellipse(ctx, ex, ey - 4, G_EYE[0] + 2, G_EYE[1] * 0.55)
        D.rgba(ctx, P.LAVENDER, 0.35)
        ctx.fill()


def g_mouth(ctx, open_h=9.0, lips=None):
    smile(ctx, G_MOUTH[0], G_MOUTH[1], 20, open_h, lips=lips)


def g_mouth_talk(ctx, lips=None):
    smile(ctx, G_MOUTH[0], G_MOUTH[1], 21, 14, lips=lips)


def g_mouth_o(ctx, lips=None):
    o_mouth(ctx, G_MOUTH[0], G_MOUTH[1] - 2, 12, 12, lips=lips)


def g_hair_front(ctx):
    cx, cy = G_HEAD
    ctx.new_path()
    # Left lock tip, up the outside, over the top, down to the right lock tip.
    ctx.move_to(cx - 86, cy + 78)
    ctx.curve_to(cx - 98, cy + 40, cx - 104, cy - 4, cx - 100, cy - 42)
    ctx.curve_to(cx - 96, cy - 96, cx - 52, cy - 120, cx, cy - 120)
    ctx.curve_to(cx + 52, cy - 120, cx + 96, cy - 96, cx + 100, cy - 42)
    ctx.curve_to(cx + 104, cy - 4, cx + 98, cy + 40, cx + 86, cy + 78)
    # Inside of the right lock, up to the temple.
    ctx.curve_to(cx + 80, cy + 40, cx + 76, cy + 4, cx + 72, cy - 16)
    # The fringe, right to left: soft clumps swept a little to the left.
    points = ((cx + 72, cy - 16), (cx + 56, cy - 50), (cx + 36, cy - 37), (cx + 18, cy - 56),
              (cx - 2, cy - 40), (cx - 22, cy - 57), (cx - 42, cy - 39), (cx - 58, cy - 52),
              (cx - 72, cy - 16))
    for k in range(1, len(points)):
        (x0, y0), (x1, y1) = points[k - 1], points[k]
        if k % 2 == 1:      # up from a tip into a notch
            ctx.curve_to(x0 - (x0 - x1) * 0.45, y0, x1 + 3, y1 + (y0 - y1) * 0.5, x1, y1)
        else:               # down from a notch to a rounded tip
            ctx.curve_to(x0 - 2, y0 + (y1 - y0) * 0.6, x1 + (x0 - x1) * 0.45, y1, x1, y1)
    ctx.curve_to(cx - 74, cy + 4, cx - 80, cy + 40, cx - 86, cy + 78)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, cy - 120, 0, cy + 78, [(0, GIRL_HAIR_LIGHT), (0.45, GIRL_HAIR),
                                                           (1, GIRL_HAIR)]))
    # Shine band across the crown.
    ctx.new_path()
    ctx.move_to(cx - 62, cy - 86)
    ctx.curve_to(cx - 30, cy - 104, cx + 30, cy - 104, cx + 62, cy - 86)
    D.rgba(ctx, P.WHITE, 0.45)
    ctx.set_line_width(7)
    ctx.stroke()
    for x in (-40, -10, 22, 50):
        ctx.new_path()
        ctx.move_to(cx + x, cy - 96)
        ctx.line_to(cx + x + 4, cy - 90)
        ctx.set_line_width(3)
        D.rgba(ctx, GIRL_HAIR_LIGHT)
        ctx.stroke()
    # Strand lines on the locks.
    D.rgba(ctx, GIRL_HAIR_DARK, 0.7)
    ctx.set_line_width(2)
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(cx + side * 88, cy - 20)
        ctx.curve_to(cx + side * 92, cy + 10, cx + side * 90, cy + 40, cx + side * 84, cy + 62)
        ctx.stroke()
    # A star clip on the right.
    D.star(ctx, cx + 66, cy - 78, 17, 8, roundness=0.35, turn=14)
    D.fill_outlined(ctx, D.linear(0, cy - 95, 0, cy - 61, [(0, P.lighter(P.MOON, 0.4)),
                                                           (1, P.mix(P.MOON, P.PEACH, 0.6))]),
                    outline=2.6)
    D.circle(ctx, cx + 62, cy - 83, 3)
    D.rgba(ctx, P.WHITE, 0.9)
    ctx.fill()


def g_crown(ctx):
    """A little tiara sitting on the hair."""
    cx, cy = G_HEAD
    y = cy - 116
    ctx.new_path()
    ctx.move_to(cx - 40, y + 8)
    ctx.line_to(cx - 34, y - 16)
    ctx.line_to(cx - 18, y - 2)
    ctx.line_to(cx, y - 28)
    ctx.line_to(cx + 18, y - 2)
    ctx.line_to(cx + 34, y - 16)
    ctx.line_to(cx + 40, y + 8)
    ctx.curve_to(cx + 14, y + 2, cx - 14, y + 2, cx - 40, y + 8)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, y - 28, 0, y + 8, [(0, P.lighter(P.MOON, 0.5)),
                                                        (1, P.mix(P.MOON, P.PEACH, 0.7))]),
                    outline=2.6)
    for x, yy, r, c in ((0, y - 6, 5.5, P.PINK), (-22, y + 1, 3.5, P.SKY), (22, y + 1, 3.5, P.MINT)):
        D.circle(ctx, cx + x, yy, r)
        D.fill_outlined(ctx, c, outline=1.8)
    for x, yy in ((-34, y - 16), (0, y - 28), (34, y - 16)):
        D.circle(ctx, cx + x, yy - 3, 3.5)
        D.fill_outlined(ctx, P.WHITE, outline=1.8)


def g_body(ctx):
    """Shoulders and chest; the bodice covers most of it."""
    s, y = G_SHOULDER, G_SHOULDER_Y
    ctx.new_path()
    ctx.move_to(-14, y - 14)
    ctx.line_to(14, y - 14)
    ctx.curve_to(16, y - 4, s - 18, y - 6, s - 4, y - 2)
    ctx.curve_to(s + 6, y + 2, s + 4, y + 22, s - 6, y + 34)
    ctx.line_to(28, G_WAIST_Y)
    ctx.line_to(-28, G_WAIST_Y)
    ctx.line_to(-s + 6, y + 34)
    ctx.curve_to(-s - 4, y + 22, -s - 6, y + 2, -s + 4, y - 2)
    ctx.curve_to(-s + 18, y - 6, -16, y - 4, -14, y - 14)
    ctx.close_path()
    D.rgba(ctx, SKIN)
    ctx.fill()
    # Outline the shoulders only, so the neck runs on into the chest.
    ctx.new_path()
    ctx.move_to(-15, y - 6)
    ctx.curve_to(-18, y - 4, -s + 18, y - 6, -s + 4, y - 2)
    ctx.curve_to(-s - 6, y + 2, -s - 4, y + 22, -s + 6, y + 34)
    ctx.move_to(15, y - 6)
    ctx.curve_to(18, y - 4, s - 18, y - 6, s - 4, y - 2)
    ctx.curve_to(s + 6, y + 2, s + 4, y + 22, s - 6, y + 34)
    D.rgba(ctx, LINE)
    ctx.set_line_width(P.OUTLINE)
    ctx.stroke()
    # Collarbone hint and a little pendant.
    ctx.new_path()
    ctx.move_to(-10, y + 2)
    ctx.curve_to(-4, y + 8, 4, y + 8, 10, y + 2)
    D.rgba(ctx, P.mix(LINE, SKIN, 0.55))
    ctx.set_line_width(1.6)
    ctx.stroke()
    D.heart(ctx, 0, y + 10, 9)
    D.fill_outlined(ctx, P.PINK, outline=1.6)


DRESS1_FRAME = (-70, -332, 140, 106)     # bodice pictures: x, y, w, h on the canvas
DRESS2_FRAME = (-150, -266, 300, 176)    # skirt pictures


def g_dress1(ctx):
    y0 = G_SHOULDER_Y + 10
    ctx.new_path()
    ctx.move_to(-36, y0 - 4)
    ctx.curve_to(-30, y0 - 12, -10, y0 - 12, 0, y0 + 2)        # sweetheart neckline
    ctx.curve_to(10, y0 - 12, 30, y0 - 12, 36, y0 - 4)
    ctx.curve_to(36, y0 + 24, 30, G_WAIST_Y - 16, 29, G_WAIST_Y + 4)
    ctx.line_to(-29, G_WAIST_Y + 4)
    ctx.curve_to(-30, G_WAIST_Y - 16, -36, y0 + 24, -36, y0 - 4)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, y0 - 12, 0, G_WAIST_Y, [(0, P.lighter(DRESS, 0.45)),
                                                             (1, DRESS)]))
    # Seam lines and sparkles on the bodice.
    ctx.new_path()
    for x in (-16, 16):
        ctx.move_to(x, y0 + 2)
        ctx.curve_to(x * 0.9, y0 + 20, x * 0.8, G_WAIST_Y - 10, x * 0.75, G_WAIST_Y)
    D.rgba(ctx, P.mix(DRESS, LINE, 0.3), 0.8)
    ctx.set_line_width(1.6)
    ctx.stroke()
    sparkle_dots(ctx, ((-24, y0 + 10, 4), (22, y0 + 22, 3.5), (-6, y0 + 30, 3)))
    # The sash and its bow.
    ctx.new_path()
    ctx.move_to(-31, G_WAIST_Y - 8)
    ctx.curve_to(-10, G_WAIST_Y - 5, 10, G_WAIST_Y - 5, 31, G_WAIST_Y - 8)
    ctx.line_to(31, G_WAIST_Y + 6)
    ctx.curve_to(10, G_WAIST_Y + 9, -10, G_WAIST_Y + 9, -31, G_WAIST_Y + 6)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, G_WAIST_Y - 8, 0, G_WAIST_Y + 9,
                                  [(0, P.lighter(P.LAVENDER, 0.5)), (1, P.LAVENDER)]), outline=2.6)
    bx, by = 18, G_WAIST_Y
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(bx, by)
        ctx.curve_to(bx + side * 8, by - 14, bx + side * 20, by - 10, bx + side * 17, by + 2)
        ctx.curve_to(bx + side * 15, by + 9, bx + side * 6, by + 6, bx, by)
        ctx.close_path()
        D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.2), outline=2.2)
        ctx.new_path()
        ctx.move_to(bx + side * 2, by + 2)
        ctx.curve_to(bx + side * 4, by + 10, bx + side * 9, by + 16, bx + side * 7, by + 22)
        ctx.line_to(bx + side * 12, by + 19)
        ctx.curve_to(bx + side * 12, by + 12, bx + side * 7, by + 6, bx + side * 4, by)
        ctx.close_path()
        D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.2), outline=2.0)
    D.circle(ctx, bx, by, 4.5)
    D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.4), outline=2.0)


def _skirt_path(ctx, top_y, top_w, hem_y, hem_w, waves, depth):
    ctx.new_path()
    ctx.move_to(-top_w, top_y)
    ctx.line_to(top_w, top_y)
    ctx.curve_to(top_w + 20, top_y + 40, hem_w - 6, hem_y - 40, hem_w, hem_y)
    step = 2.0 * hem_w / waves
    for k in range(waves):
        x0 = hem_w - k * step
        x1 = x0 - step
        ctx.curve_to(x0 - step * 0.1, hem_y + depth, x1 + step * 0.1, hem_y + depth, x1, hem_y)
    ctx.curve_to(-hem_w + 6, hem_y - 40, -top_w - 20, top_y + 40, -top_w, top_y)
    ctx.close_path()


def g_dress2(ctx):
    top = G_WAIST_Y - 4
    # Under-layer ruffle.
    _skirt_path(ctx, top, 30, -122, 110, 9, 12)
    D.fill_outlined(ctx, D.linear(0, top, 0, -110, [(0, RUFFLE), (1, P.lighter(P.LAVENDER, 0.1))]))
    # Main skirt.
    _skirt_path(ctx, top, 28, -144, 98, 6, 16)
    D.fill_outlined(ctx, D.linear(0, top, 0, -128, [(0, P.lighter(DRESS, 0.2)), (0.55, DRESS),
                                                    (1, DRESS_DEEP)]))
    # Soft folds.
    ctx.new_path()
    for x0, x1 in ((-10, -34), (10, 34), (-22, -66), (22, 66)):
        ctx.move_to(x0, top + 12)
        ctx.curve_to(x0 * 1.2, top + 50, x1 * 0.9, -160, x1, -138)
    D.rgba(ctx, P.mix(DRESS, LINE, 0.25), 0.6)
    ctx.set_line_width(2)
    ctx.stroke()
    # A sprinkle of stars.
    pts = ((-60, -160, 5), (-30, -190, 4), (4, -165, 5.5), (40, -200, 3.5), (66, -166, 4.5),
           (-14, -216, 3.5), (28, -226, 3), (-48, -210, 3), (84, -138, 3), (-84, -136, 3))
    sparkle_dots(ctx, pts)
    # Hem trim dots on the ruffle.
    for k in range(11):
        x = -96 + k * 19.2
        D.circle(ctx, x, -120, 2.2)
        D.rgba(ctx, P.WHITE, 0.85)
        ctx.fill()


def _puff(ctx, cx, cy, side):
    ctx.new_path()
    ctx.move_to(cx - side * 14, cy - 12)
    ctx.curve_to(cx + side * 4, cy - 24, cx + side * 26, cy - 12, cx + side * 22, cy + 8)
    ctx.curve_to(cx + side * 20, cy + 20, cx + side * 4, cy + 26, cx - side * 8, cy + 18)
    ctx.curve_to(cx - side * 18, cy + 10, cx - side * 20, cy - 4, cx - side * 14, cy - 12)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, cy - 24, 0, cy + 24, [(0, P.lighter(DRESS, 0.5)), (1, DRESS)]))
    ctx.new_path()
    ctx.move_to(cx - side * 6, cy - 14)
    ctx.curve_to(cx + side * 2, cy - 2, cx + side * 2, cy + 8, cx - side * 2, cy + 18)
    ctx.move_to(cx + side * 8, cy - 16)
    ctx.curve_to(cx + side * 14, cy - 4, cx + side * 14, cy + 8, cx + side * 10, cy + 20)
    D.rgba(ctx, P.mix(DRESS, LINE, 0.3), 0.7)
    ctx.set_line_width(1.6)
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(cx - side * 6, cy + 20)
    ctx.curve_to(cx + side * 4, cy + 24, cx + side * 16, cy + 18, cx + side * 21, cy + 10)
    D.rgba(ctx, P.WHITE, 0.9)
    ctx.set_line_width(3)
    ctx.stroke()


def _upper_arm(ctx, side):
    sx = side * G_SHOULDER
    ex, ey = G_ELBOW[0 if side < 0 else 1]
    limb(ctx, (sx, G_SHOULDER_Y), (ex, ey), 22, 18)
    _skin(ctx, outline=2.8)


def bare_upper_arm(ctx, side):
    """Mia's bare upper arm, shoulder to elbow (side -1 on the left of the screen): what a
    dress-up sleeve picture draws its sleeve over."""
    _upper_arm(ctx, side)


G_HAND_R = 11.0


def g_hand_at(side):
    """(x, y, turn) of Mia's hand on the side `side` (-1 on the left of the screen): the centre
    and turn hand() draws it with."""
    wx, wy = G_WRIST[0 if side < 0 else 1]
    return wx + side * 1, wy + 6, -side * 8


def _forearm(ctx, side, with_hand=True):
    ex, ey = G_ELBOW[0 if side < 0 else 1]
    wx, wy = G_WRIST[0 if side < 0 else 1]
    limb(ctx, (ex, ey), (wx, wy), 18, 15)
    _skin(ctx, outline=2.8)
    if with_hand:
        hx, hy, turn = g_hand_at(side)
        hand(ctx, hx, hy, G_HAND_R, turn=turn)


def g_left_arm1(ctx):
    _upper_arm(ctx, -1)


def g_left_cloth(ctx):
    _puff(ctx, -G_SHOULDER - 4, G_SHOULDER_Y + 4, -1)


def g_left_arm2(ctx):
    _forearm(ctx, -1)


def g_right_arm1(ctx):
    _upper_arm(ctx, 1)
    _puff(ctx, G_SHOULDER + 4, G_SHOULDER_Y + 4, 1)


def g_right_arm2(ctx):
    _forearm(ctx, 1, with_hand=False)


def g_right_hand(ctx):
    hx, hy, turn = g_hand_at(1)
    hand(ctx, hx, hy, G_HAND_R, turn=turn)


# The look's pieces on each of her hands (lib/rig.py Attachment), hidden at rest: where each sits
# in the hand's own units (hand(): radius 1, fingers down, the thumb towards +x), its turn from
# the hand's (degrees clockwise; a picture's top is a nail's free edge) and its size. The nails in
# the salon's order (thumb, index, middle, ring, little; sized as the salon's), its three ring
# places (index, middle and ring finger, a third of the way down from the knuckles), the bracelet
# round the wrist and the sticker on the middle nail. Her left and right hands are drawn alike
# (the thumb to the same side), so both take the same places.
HAND_NAILS = ((1.22, 0.2, 108, 1.1), (0.5, 0.66, 172, 0.95), (0.16, 0.74, 178, 1.0),
              (-0.2, 0.72, 184, 0.9), (-0.53, 0.62, 192, 0.76))
HAND_RINGS = ((0.5, 0.3, 172), (0.16, 0.36, 178), (-0.2, 0.34, 184))
HAND_BRACELET = (0.0, -0.62, 180)
HAND_STICKER = HAND_NAILS[2]
HAND_SIDES = ((-1, "L"), (1, "R"))


def look_hand_pieces(side):
    """The Attachments of the look on the hand on side `side`: nailS0..4, ringS0..2, braceletS
    and stickerS, S being L (left of the screen) or R, drawn in this order over the hand."""
    letter = dict(HAND_SIDES)[side]
    hx, hy, turn = g_hand_at(side)
    a = math.radians(turn)

    def at(u, v):
        x, y = u * G_HAND_R, v * G_HAND_R
        return (hx + x * math.cos(a) - y * math.sin(a), hy + x * math.sin(a) + y * math.cos(a))

    u, v, t = HAND_BRACELET
    pieces = [Attachment("bracelet" + letter, at(u, v), turn + t)]
    for k, (u, v, t) in enumerate(HAND_RINGS):
        pieces.append(Attachment("ring%s%d" % (letter, k), at(u, v), turn + t))
    for k, (u, v, t, size) in enumerate(HAND_NAILS):
        pieces.append(Attachment("nail%s%d" % (letter, k), at(u, v), turn + t, size))
    u, v, t, size = HAND_STICKER
    pieces.append(Attachment("sticker" + letter, at(u, v), turn + t, size))
    return pieces


def g_handbag(ctx):
    wx, wy = G_WRIST[1]
    x, y = wx + 6, wy + 28
    ctx.new_path()
    ctx.arc(x, y - 8, 11, math.pi, 2 * math.pi)
    D.rgba(ctx, LINE)
    ctx.set_line_width(2.4)
    ctx.stroke()
    D.rounded_rect(ctx, x - 19, y - 6, 38, 28, 8)
    D.fill_outlined(ctx, D.linear(0, y - 6, 0, y + 22, [(0, P.lighter(P.LAVENDER, 0.3)),
                                                        (1, P.LAVENDER)]), outline=2.6)
    D.circle(ctx, x, y + 4, 4)
    D.fill_outlined(ctx, P.MOON, outline=1.8)


def _leg(ctx, side):
    hx, hy = G_HIP[0 if side < 0 else 1]
    ax, ay = G_ANKLE[0 if side < 0 else 1]
    limb(ctx, (hx, hy), (ax, ay), 25, 14, bulge=-0.5)
    _skin(ctx, outline=2.8)
    # Knee hint.
    ctx.new_path()
    ctx.arc(hx + (ax - hx) * 0.52, hy + (ay - hy) * 0.52, 4, math.radians(200), math.radians(340))
    D.rgba(ctx, P.mix(LINE, SKIN, 0.55))
    ctx.set_line_width(1.5)
    ctx.stroke()


def _shoe(ctx, side):
    ax, ay = G_ANKLE[0 if side < 0 else 1]
    ctx.new_path()
    toe = ax + side * 17
    ctx.move_to(ax - side * 9, ay - 3)
    ctx.curve_to(ax - side * 14, ay + 8, ax - side * 14, ay + 24, ax - side * 6, ay + 25)
    ctx.line_to(toe, ay + 25)
    ctx.curve_to(toe + side * 10, ay + 25, toe + side * 10, ay + 12, toe, ay + 8)
    ctx.curve_to(toe - side * 6, ay + 4, ax + side * 6, ay + 2, ax + side * 8, ay - 3)
    ctx.curve_to(ax + side * 2, ay + 2, ax - side * 4, ay + 2, ax - side * 9, ay - 3)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, ay - 3, 0, ay + 25, [(0, P.lighter(P.LAVENDER, 0.25)),
                                                          (1, P.mix(P.LAVENDER, LINE, 0.2))]),
                    outline=2.6)
    ctx.new_path()
    ctx.move_to(ax - side * 10, ay + 4)
    ctx.line_to(ax + side * 9, ay + 3)
    D.rgba(ctx, LINE)
    ctx.set_line_width(3)
    ctx.stroke()
    D.heart(ctx, toe - side * 2, ay + 12, 9)
    D.fill_outlined(ctx, P.PINK, outline=1.5)


# Frames for the parts that the dress-up items replace (canvas points: x, y, w, h), roomy enough
# for the biggest crown, gown, sleeve and bag drawn in them. Rigs built with `item_frames` use
# them; the other screens keep the parts cropped to their ink.
GIRL_ITEM_FRAMES = {
    "crown": (-86, -612, 172, 118),
    "dress1": (-84, -342, 168, 124),
    "dress2": (-176, -268, 352, 256),
    "leftHand1": (-108, -352, 100, 122),
    "leftuppercloth": (-108, -352, 100, 122),
    "RightHand1": (8, -352, 100, 122),
    "HandBag": (10, -228, 110, 116),
}


GIRL_FOLDER = "characters/girl"
BOY_FOLDER = "characters/boy"

# The standard figures keep their own pictures as they were before her look: every look picture
# (screens/look.py) stands in for a part by name, about the centre of the part's own picture. For
# the parts whose look pictures reach past that picture, the box that holds all of them with the
# rig's air round it (x, y, w, h in canvas points): their frame is the part's own grown about its
# centre to hold it (Rig.frame_holding). Every look picture of the other parts stays inside the
# part's own frame (tests/assets/look_test.py).
GIRL_LOOK_REACH = {
    "crown": (-82, -606, 167, 103),
    "dress1": (-70, -332, 140, 111),
    "dress2": (-170, -266, 340, 239),
    "leftHand1": (-76, -333, 50, 91),
    "leftuppercloth": (-75, -329, 54, 55),
    "RightHand1": (21, -333, 55, 91),
    "HandBag": (27, -214, 68, 92),
    "eyeShade": (-70, -439, 140, 43),
}
BOY_LOOK_REACH = {
    "BodyPart3": (-59, -344, 118, 176),
    "leftArm1": (-82, -344, 50, 102),
    "RightArm1": (32, -344, 50, 102),
    "Leftleg1": (-46, -226, 46, 138),
    "Rightleg1": (0, -226, 46, 138),
    "Leftleg3": (-66, -89, 63, 95),
    "Rightleg3": (3, -89, 63, 95),
}


@functools.lru_cache(maxsize=None)
def girl(zoom=1.0, folder=GIRL_FOLDER, item_frames=False):
    """Mia's rig. `zoom`, `folder` and `item_frames` make the large dress-up copy of her (its
    own pictures, with the item parts in GIRL_ITEM_FRAMES). The standard figure (zoom 1 in
    GIRL_FOLDER), which every later scene shows, wears the look: its hands carry the look's
    hidden pieces (look_hand_pieces), and the look's pictures stand in for its parts'."""
    standard = folder == GIRL_FOLDER and not item_frames
    assert zoom == 1.0 or not standard, "the standard figure is drawn at zoom 1"
    frames = dict(GIRL_ITEM_FRAMES) if item_frames else {"dress1": DRESS1_FRAME, "dress2": DRESS2_FRAME}
    face = Bone("faceBone", (0.0, G_SHOULDER_Y - 8), [
        Piece("hairBack", g_hair_back, pivot=(G_HEAD[0], G_HEAD[1] - 60)),
        Piece("face", g_face),
        Bone("EarringBone", (0.0, G_HEAD[1] + 10), [
            Piece("earing", g_earrings, visible=False)]),
        Piece("chickShade", g_cheeks),
        Piece("eyes", g_eyes),
        Bone("lenBone", (0.0, G_EYES[0][1]), [Piece("len", g_len)]),
        Piece("eyeShade", g_eye_shade, visible=False),
        Piece("lashes", g_lashes),
        Piece("eyeclose", g_eyeclose, visible=False),
        Piece("eyeclose2", g_eyeclose_shaded, visible=False),
        Bone("lipBone", G_MOUTH, [
            Piece("lip1Dummy", g_mouth, variants={"open": g_mouth_talk, "o": g_mouth_o})]),
        Bone("hairBone", (0.0, G_HEAD[1] - 60), [
            Piece("hairFront", g_hair_front),
            Piece("crown", g_crown, visible=False, frame=frames.get("crown"))]),
    ])
    left_arm = Bone("leftHandBone1", (-G_SHOULDER, G_SHOULDER_Y), [
        Piece("leftHand1", g_left_arm1, frame=frames.get("leftHand1")),
        Bone("leftHandBone2", G_ELBOW[0], [Piece("leftHand2", g_left_arm2)] +
             (look_hand_pieces(-1) if standard else [])),
        Piece("leftuppercloth", g_left_cloth, frame=frames.get("leftuppercloth")),
    ])
    right_arm = Bone("RightHandBone1", (G_SHOULDER, G_SHOULDER_Y), [
        Bone("RightHandBone2", G_ELBOW[1], [
            Piece("RightHand2", g_right_arm2),
            Bone("RightHandBone3", G_WRIST[1], [
                Piece("RightHand3", g_right_hand),
                Piece("HandBag", g_handbag, visible=False,
                      frame=frames.get("HandBag"))] + (look_hand_pieces(1) if standard else [])),
        ]),
        Piece("RightHand1", g_right_arm1, frame=frames.get("RightHand1")),
    ])
    body = Bone("BodyBone", (0.0, G_WAIST_Y), [
        face,
        Piece("body", g_body),
        Bone("DownDressBone", (0.0, G_WAIST_Y), [Piece("dress2", g_dress2,
                                                       frame=frames["dress2"])]),
        Bone("upperDressBone", (0.0, G_WAIST_Y), [Piece("dress1", g_dress1,
                                                        frame=frames["dress1"])]),
        left_arm,
        right_arm,
    ])
    legs = []
    for side, name in ((-1, "left"), (1, "Right")):
        i = 0 if side < 0 else 1
        cap = "Left" if side < 0 else "Right"
        legs.append(Bone(name + "legBone1", G_HIP[i], [
            Piece(cap + "leg1", _sided(_leg, side)),
            Bone(name + "legBone2", G_ANKLE[i], [Piece(cap + "leg2", _sided(_shoe, side))]),
        ]))
    main = Bone("MainBone", (0.0, 0.0), legs + [body])
    return Rig(folder, main, zoom=zoom)


# ======================================================================================
# Leo
# ======================================================================================

B_HEAD = (0.0, -432.0)
B_FACE = (74.0, 69.0)
B_EYES = ((-29.0, -420.0), (29.0, -420.0))
B_EYE = (15.0, 18.0)
B_MOUTH = (0.0, -386.0)
B_SHOULDER = 52.0
B_SHOULDER_Y = -326.0
B_ELBOW = ((-63.0, -258.0), (63.0, -258.0))
B_WRIST = ((-67.0, -196.0), (67.0, -196.0))
B_WAIST_Y = -210.0
B_HIP = ((-22.0, -204.0), (22.0, -204.0))
B_KNEE = ((-24.0, -114.0), (24.0, -114.0))
B_ANKLE = ((-25.0, -30.0), (25.0, -30.0))

JACKET = P.SKY
JACKET_DEEP = P.mix(P.SKY, P.LAVENDER, 0.6)
TROUSERS = P.mix(P.LAVENDER, P.PLUM, 0.45)
SHOES = P.mix(P.PEACH, P.PLUM, 0.5)


def b_hair_back(ctx):
    cx, cy = B_HEAD
    ctx.new_path()
    ctx.move_to(cx - 82, cy + 6)
    ctx.curve_to(cx - 92, cy - 60, cx - 60, cy - 112, cx, cy - 112)
    ctx.curve_to(cx + 60, cy - 112, cx + 92, cy - 60, cx + 82, cy + 6)
    ctx.curve_to(cx + 78, cy + 20, cx - 78, cy + 20, cx - 82, cy + 6)
    ctx.close_path()
    D.fill_outlined(ctx, BOY_HAIR)


def b_face(ctx):
    cx, cy = B_HEAD
    rx, ry = B_FACE
    ctx.new_path()
    ctx.move_to(cx - 15, cy + ry - 20)
    ctx.line_to(cx - 16, B_SHOULDER_Y - 4)
    ctx.line_to(cx + 16, B_SHOULDER_Y - 4)
    ctx.line_to(cx + 15, cy + ry - 20)
    ctx.close_path()
    _skin(ctx)
    D.ellipse(ctx, cx, cy + ry + 4, 17, 8)
    D.rgba(ctx, SKIN_SHADE)
    ctx.fill()
    for side in (-1, 1):
        D.ellipse(ctx, cx + side * (rx - 2), cy + 6, 12, 16)
        _skin(ctx, outline=2.6)
        D.ellipse(ctx, cx + side * rx, cy + 6, 5, 8)
        D.rgba(ctx, SKIN_SHADE)
        ctx.fill()
    face_shape(ctx, cx, cy, rx, ry, chin=0.56)
    ctx.set_source(D.radial(cx, cy - 10, 10, rx * 1.2, [(0, P.lighter(SKIN, 0.4)), (0.7, SKIN),
                                                       (1, P.mix(SKIN, SKIN_SHADE, 0.6))]))
    ctx.fill_preserve()
    D.rgba(ctx, LINE)
    ctx.set_line_width(P.OUTLINE)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(cx, cy + 27, 3.4, math.radians(30), math.radians(150))
    D.rgba(ctx, P.mix(LINE, SKIN, 0.4))
    ctx.set_line_width(2)
    ctx.stroke()
    blush(ctx, ((cx - 48, cy + 28), (cx + 48, cy + 28)), 14, 8, alpha=0.32)


def b_eyes(ctx):
    eye_whites(ctx, B_EYES, *B_EYE)


def b_len(ctx):
    irises(ctx, B_EYES, 12.5, 15.5, P.mix(LINE, P.PEACH, 0.3), P.mix(P.PEACH, P.MINT, 0.3))


def b_lashes(ctx):
    cx, cy = B_HEAD
    for side, (ex, ey) in zip((-1, 1), B_EYES):
        lash_line(ctx, ex, ey, B_EYE[0] + 1, B_EYE[1] + 1, side, weight=3.6, flicks=1)
        ctx.new_path()
        ctx.move_to(ex - 14, cy - 34 + (2 if side < 0 else -1))
        ctx.curve_to(ex - 5, cy - 39, ex + 5, cy - 39, ex + 14, cy - 34 + (-1 if side < 0 else 2))
        D.rgba(ctx, P.mix(LINE, BOY_HAIR, 0.3))
        ctx.set_line_width(4.5)
        ctx.stroke()


def b_eyeclose(ctx):
    for side, (ex, ey) in zip((-1, 1), B_EYES):
        closed_eye(ctx, ex, ey, B_EYE[0] + 1, B_EYE[1] + 1, side, weight=3.6, lashes=False)


def b_mouth(ctx):
    smile(ctx, B_MOUTH[0], B_MOUTH[1], 20, 0)


def b_mouth_open(ctx):
    smile(ctx, B_MOUTH[0], B_MOUTH[1], 22, 13)


def b_mouth_o(ctx):
    o_mouth(ctx, B_MOUTH[0], B_MOUTH[1] - 2, 12, 12)


def b_hair_front(ctx):
    cx, cy = B_HEAD
    ctx.new_path()
    ctx.move_to(cx - 80, cy + 10)
    ctx.curve_to(cx - 92, cy - 40, cx - 84, cy - 100, cx - 20, cy - 118)
    ctx.curve_to(cx + 30, cy - 132, cx + 96, cy - 106, cx + 90, cy - 30)
    ctx.curve_to(cx + 88, cy - 8, cx + 84, cy + 4, cx + 80, cy + 10)
    ctx.curve_to(cx + 74, cy - 6, cx + 72, cy - 20, cx + 70, cy - 34)
    # The swoop of the fringe, right to left, in three clumps.
    ctx.curve_to(cx + 50, cy - 40, cx + 34, cy - 46, cx + 22, cy - 56)
    ctx.curve_to(cx + 10, cy - 40, cx - 6, cy - 36, cx - 26, cy - 34)
    ctx.curve_to(cx - 18, cy - 44, cx - 16, cy - 52, cx - 18, cy - 60)
    ctx.curve_to(cx - 36, cy - 46, cx - 56, cy - 36, cx - 70, cy - 30)
    ctx.curve_to(cx - 72, cy - 14, cx - 74, cy - 2, cx - 80, cy + 10)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, cy - 130, 0, cy + 10, [(0, BOY_HAIR_LIGHT), (0.5, BOY_HAIR),
                                                           (1, BOY_HAIR)]))
    # A tuft on top and the shine.
    ctx.new_path()
    ctx.move_to(cx - 6, cy - 120)
    ctx.curve_to(cx - 4, cy - 140, cx + 14, cy - 146, cx + 24, cy - 140)
    ctx.curve_to(cx + 14, cy - 136, cx + 12, cy - 128, cx + 14, cy - 122)
    D.fill_outlined(ctx, BOY_HAIR, outline=2.6)
    ctx.new_path()
    ctx.move_to(cx - 50, cy - 88)
    ctx.curve_to(cx - 20, cy - 108, cx + 24, cy - 110, cx + 54, cy - 92)
    D.rgba(ctx, P.WHITE, 0.35)
    ctx.set_line_width(6)
    ctx.stroke()
    D.rgba(ctx, P.mix(BOY_HAIR, LINE, 0.5), 0.7)
    ctx.set_line_width(2)
    ctx.new_path()
    ctx.move_to(cx + 20, cy - 100)
    ctx.curve_to(cx + 30, cy - 80, cx + 26, cy - 64, cx + 22, cy - 58)
    ctx.move_to(cx - 30, cy - 96)
    ctx.curve_to(cx - 28, cy - 76, cx - 22, cy - 66, cx - 20, cy - 62)
    ctx.stroke()


def b_body(ctx):
    """Shirt, bow tie and jacket: the whole top half."""
    s, y = B_SHOULDER, B_SHOULDER_Y
    hem = B_WAIST_Y + 22
    # Jacket.
    ctx.new_path()
    ctx.move_to(-16, y - 10)
    ctx.curve_to(-30, y - 8, -s + 8, y - 8, -s, y + 6)
    ctx.curve_to(-s - 6, y + 30, -s + 2, hem - 40, -s + 4, hem)
    ctx.curve_to(-20, hem + 6, 20, hem + 6, s - 4, hem)
    ctx.curve_to(s - 2, hem - 40, s + 6, y + 30, s, y + 6)
    ctx.curve_to(s - 8, y - 8, 30, y - 8, 16, y - 10)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, y - 10, 0, hem, [(0, P.lighter(JACKET, 0.3)), (1, JACKET_DEEP)]))
    # Shirt in the opening and the lapels.
    ctx.new_path()
    ctx.move_to(-16, y - 10)
    ctx.line_to(16, y - 10)
    ctx.line_to(6, y + 60)
    ctx.line_to(-6, y + 60)
    ctx.close_path()
    D.fill_outlined(ctx, P.WHITE, outline=2.4)
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(side * 16, y - 10)
        ctx.line_to(side * 30, y + 10)
        ctx.line_to(side * 20, y + 20)
        ctx.line_to(side * 6, y + 62)
        ctx.line_to(side * 2, y + 58)
        ctx.close_path()
        D.fill_outlined(ctx, P.lighter(JACKET, 0.5), outline=2.4)
    # Bow tie.
    by = y - 2
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(0, by)
        ctx.line_to(side * 15, by - 8)
        ctx.curve_to(side * 18, by - 2, side * 18, by + 4, side * 15, by + 8)
        ctx.close_path()
        D.fill_outlined(ctx, P.PINK, outline=2.2)
    D.circle(ctx, 0, by, 4.5)
    D.fill_outlined(ctx, P.lighter(P.PINK, 0.3), outline=2.0)
    # Buttons and a pocket square.
    for k in range(2):
        D.circle(ctx, 9, y + 74 + k * 20, 3.2)
        D.fill_outlined(ctx, P.lighter(JACKET, 0.6), outline=1.6)
    ctx.new_path()
    ctx.move_to(-40, y + 40)
    ctx.line_to(-24, y + 40)
    D.rgba(ctx, LINE)
    ctx.set_line_width(2.2)
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(-39, y + 40)
    ctx.curve_to(-37, y + 31, -27, y + 31, -25, y + 40)
    ctx.close_path()
    D.fill_outlined(ctx, P.MINT, outline=1.6)
    # A seam down the middle below the opening.
    ctx.new_path()
    ctx.move_to(0, y + 62)
    ctx.line_to(0, hem + 4)
    D.rgba(ctx, P.mix(JACKET_DEEP, LINE, 0.4))
    ctx.set_line_width(1.6)
    ctx.stroke()


def _b_upper_arm(ctx, side):
    sx = side * B_SHOULDER
    ex, ey = B_ELBOW[0 if side < 0 else 1]
    limb(ctx, (sx, B_SHOULDER_Y + 4), (ex, ey), 28, 23)
    D.fill_outlined(ctx, D.linear(0, B_SHOULDER_Y, 0, ey, [(0, P.lighter(JACKET, 0.2)), (1, JACKET)]),
                    outline=2.8)


def _b_forearm(ctx, side):
    ex, ey = B_ELBOW[0 if side < 0 else 1]
    wx, wy = B_WRIST[0 if side < 0 else 1]
    hand(ctx, wx + side * 1, wy + 10, 12, turn=-side * 6)
    limb(ctx, (ex, ey), (wx, wy), 23, 21)
    D.fill_outlined(ctx, D.linear(0, ey, 0, wy, [(0, JACKET), (1, JACKET_DEEP)]), outline=2.8)
    ctx.new_path()
    ctx.move_to(wx - 10, wy - 2)
    ctx.line_to(wx + 10, wy - 2)
    D.rgba(ctx, P.WHITE)
    ctx.set_line_width(4)
    ctx.stroke()


def _b_thigh(ctx, side):
    hx, hy = B_HIP[0 if side < 0 else 1]
    kx, ky = B_KNEE[0 if side < 0 else 1]
    limb(ctx, (hx, hy), (kx, ky + 6), 31, 27)
    D.fill_outlined(ctx, TROUSERS, outline=2.8)


def _b_shin(ctx, side):
    kx, ky = B_KNEE[0 if side < 0 else 1]
    ax, ay = B_ANKLE[0 if side < 0 else 1]
    limb(ctx, (kx, ky - 4), (ax, ay + 4), 27, 25)
    D.fill_outlined(ctx, D.linear(0, ky, 0, ay, [(0, TROUSERS), (1, P.mix(TROUSERS, LINE, 0.2))]),
                    outline=2.8)
    ctx.new_path()
    ctx.move_to(kx + side * 4, ky + 10)
    ctx.line_to(ax + side * 4, ay - 4)
    D.rgba(ctx, P.mix(TROUSERS, LINE, 0.45))
    ctx.set_line_width(1.6)
    ctx.stroke()


def _b_shoe(ctx, side):
    ax, ay = B_ANKLE[0 if side < 0 else 1]
    toe = ax + side * 22
    ctx.new_path()
    ctx.move_to(ax - side * 14, ay)
    ctx.curve_to(ax - side * 18, ay + 12, ax - side * 16, ay + 30, ax - side * 8, ay + 30)
    ctx.line_to(toe, ay + 30)
    ctx.curve_to(toe + side * 12, ay + 30, toe + side * 12, ay + 14, toe, ay + 10)
    ctx.curve_to(toe - side * 8, ay + 6, ax + side * 10, ay + 4, ax + side * 12, ay)
    ctx.close_path()
    D.fill_outlined(ctx, D.linear(0, ay, 0, ay + 30, [(0, P.lighter(SHOES, 0.2)), (1, SHOES)]),
                    outline=2.6)
    ctx.new_path()
    ctx.move_to(ax - side * 16, ay + 24)
    ctx.line_to(toe + side * 8, ay + 24)
    D.rgba(ctx, P.lighter(SHOES, 0.6))
    ctx.set_line_width(2.4)
    ctx.stroke()


# The boy's parts that the dress-up items replace: top, both sleeves (upper and lower), both
# trouser legs (thigh and shin) and both shoes, in frames that hold the biggest of them.
BOY_ITEM_FRAMES = {
    "BodyPart3": (-84, -354, 168, 186),
    "leftArm1": (-104, -352, 84, 112),
    "leftArm2": (-104, -278, 74, 116),
    "Leftleg1": (-62, -226, 66, 136),
    "Leftleg2": (-64, -138, 68, 130),
    "Leftleg3": (-84, -90, 88, 96),
}
for _name, (_x, _y, _w, _h) in list(BOY_ITEM_FRAMES.items()):
    if _name != "BodyPart3":
        _right = _name.replace("left", "Right").replace("Left", "Right")
        BOY_ITEM_FRAMES[_right] = (-_x - _w, _y, _w, _h)


@functools.lru_cache(maxsize=None)
def boy(zoom=1.0, folder=BOY_FOLDER, item_frames=False):
    """Leo's rig; `zoom`, `folder` and `item_frames` as for girl(). The look's pictures stand in
    for the parts of the standard figure (zoom 1 in BOY_FOLDER)."""
    assert zoom == 1.0 or folder != BOY_FOLDER or item_frames, "the standard figure is drawn at zoom 1"
    frames = BOY_ITEM_FRAMES if item_frames else {}
    face = Bone("faceBone", (0.0, B_SHOULDER_Y - 8), [
        Piece("hairBack", b_hair_back),
        Piece("face", b_face),
        Piece("eyes", b_eyes),
        Piece("len", b_len),
        Piece("lashes", b_lashes),
        Piece("eyeclose", b_eyeclose, visible=False),
        Piece("mouth", b_mouth, variants={"open": b_mouth_open, "o": b_mouth_o}),
        Bone("hairBone", (0.0, B_HEAD[1] - 60), [Piece("hairFront", b_hair_front)]),
    ])
    arms = []
    for side, name in ((-1, "left"), (1, "Right")):
        i = 0 if side < 0 else 1
        arms.append(Bone(name + "ArmBone1", (side * B_SHOULDER, B_SHOULDER_Y), [
            Bone(name + "ArmBone2", B_ELBOW[i], [
                Piece(name + "Arm2", _sided(_b_forearm, side),
                      frame=frames.get(name + "Arm2"))]),
            Piece(name + "Arm1", _sided(_b_upper_arm, side), frame=frames.get(name + "Arm1")),
        ]))
    body = Bone("BodyBone", (0.0, B_WAIST_Y),
                [face, Piece("BodyPart3", b_body, frame=frames.get("BodyPart3"))] + arms)
    legs = []
    for side, name in ((-1, "left"), (1, "Right")):
        i = 0 if side < 0 else 1
        cap = "Left" if side < 0 else "Right"
        legs.append(Bone(name + "legBone1", B_HIP[i], [
            Bone(name + "legBone2", B_KNEE[i], [
                Bone(name + "legBone3", B_ANKLE[i], [
                    Piece(cap + "leg3", _sided(_b_shoe, side), frame=frames.get(cap + "leg3"))]),
                Piece(cap + "leg2", _sided(_b_shin, side), frame=frames.get(cap + "leg2")),
            ]),
            Piece(cap + "leg1", _sided(_b_thigh, side), frame=frames.get(cap + "leg1")),
        ]))
    main = Bone("MainBone", (0.0, 0.0), legs + [body])
    return Rig(folder, main, zoom=zoom)


def write_pictures(tree):
    """Every part picture of both characters (misc/characters/...)."""
    girl().write_pictures(tree)
    boy().write_pictures(tree)
