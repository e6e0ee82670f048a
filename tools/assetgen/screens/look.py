"""Her look through the night: what the player chose in dress-up, make-up and the nail salon,
drawn for the standard figures (lib/characters.py girl() and boy(), zoom 1) that every later
scene shows. The code wears the look by giving a part another picture by name, so each picture
here stands in for one part picture, about its centre (docs/look-assets.md):

    characters/look/wardrobe/<c>/<i>/<part>.png    dress-up item i of category c on each part it
                                                   replaces (the wardrobe's own drawings,
                                                   dressup_items.parts)
    characters/look/makeUp/<c>/<i>/<file>.png      make-up item i of category c on the face part
                                                   it replaces (make-up's colours and drawings,
                                                   makeup_face.py, placed on this face)
    characters/look/nails/<style>/<colour>.png     a nail: the salon's style or "plain", its
                                                   colour or "bare" (never both plain and bare)
    characters/look/rings/<i>.png, bracelet/<i>.png, sticker/<i>.png

The replacing pictures are drawn through the standard rig's stand_in_picture: in the frame of the
part they replace, or, for a part whose look pictures reach past it, in that frame grown about its
centre to hold them (characters.GIRL_LOOK_REACH and BOY_LOOK_REACH). The part's own pictures are
what they were without the look; each look picture is trimmed about their centre, to their size
or larger where its ink needs. Every part they stand in for is a centre-anchored sprite, and a
sprite given another picture keeps its anchor and takes the picture's size, so it shows there.
The hands' pieces are the salon's drawings made small, centred, at the rig's scale: one picture
serves every finger (the rig's Attachments place, turn and size them)."""
import functools

import cairo

from lib import characters as C
from lib import draw as D
from lib import trim as T

from . import dressup_items as WARDROBE
from . import makeup_face as FACE
from . import nailsalon_items as SALON

LOOK = "characters/look/"
MISC = "misc/"

WARDROBE_CATEGORIES = 6
MAKEUP_CATEGORIES = 5
MAKEUP_ITEMS = 12
SALON_ITEMS = SALON.ITEMS
PLAIN, BARE = "plain", "bare"      # a nail with no style chosen / no colour chosen

# The hands' pieces at the rig's scale: how much smaller than in the salon each is drawn, its
# outline there (points) and its picture's size (points; whole pictures, every one of a kind alike).
NAIL_SCALE, NAIL_OUTLINE, NAIL_PICTURE = 0.081, 0.6, (6, 6)      # the middle nail 3.4 x 4.4
RING_SCALE, RING_OUTLINE, RING_PICTURE = 0.075, 0.5, (6, 4)
BRACELET_SCALE, BRACELET_OUTLINE, BRACELET_PICTURE = 0.072, 0.5, (20, 8)
STICKER_SCALE, STICKER_OUTLINE, STICKER_PICTURE = 0.1, 0.35, (4, 4)
MIDDLE_NAIL = (42, 54)           # the salon's middle nail: the size every nail picture takes


# ----- the wardrobe and make-up: pictures that replace a part's -----

def replacements():
    """[(asset name, rig, part, draw)] of every wardrobe and make-up picture: `draw(ctx)` paints
    in the rig's canvas points and the picture takes the frame of `part`."""
    out = []
    for c in range(WARDROBE_CATEGORIES):
        rig = C.girl() if c < 3 else C.boy()
        for i in range(WARDROBE.ITEMS):
            for part, _, draw in WARDROBE.parts(c, i):
                out.append((wardrobe_name(c, i, part), rig, part, draw))
    girl = C.girl()
    for c in range(MAKEUP_CATEGORIES):
        for i in range(MAKEUP_ITEMS):
            for file, part, draw in makeup_parts(c, i):
                out.append((makeup_name(c, i, file), girl, part, draw))
    return out


def look_frame(rig, part):
    """The frame the look's pictures of `part` are drawn in: the part's own, or the part's grown
    about its centre to reach as far as they do."""
    reach = (C.GIRL_LOOK_REACH if rig.folder == C.GIRL_FOLDER else C.BOY_LOOK_REACH).get(part)
    return rig.frame(part) if reach is None else rig.frame_holding(part, reach)


def wardrobe_name(c, i, part):
    return LOOK + "wardrobe/%d/%d/%s.png" % (c, i, part)


def makeup_name(c, i, file):
    return LOOK + "makeUp/%d/%d/%s.png" % (c, i, file)


def makeup_parts(c, i):
    """[(file, part, draw)] of make-up item i of category c: the standard picture name it
    replaces ("lip1Dummy_open"), the part whose frame it takes, and its drawing."""
    if c == 0:
        lips = FACE.colour(FACE.LIPSTICKS[i])
        return [("lip1Dummy", "lip1Dummy", functools.partial(C.g_mouth, lips=lips)),
                ("lip1Dummy_open", "lip1Dummy", functools.partial(C.g_mouth_talk, lips=lips)),
                ("lip1Dummy_o", "lip1Dummy", functools.partial(C.g_mouth_o, lips=lips))]
    if c == 1:
        # On this face's own cheeks: the close-up's blush spots are larger and lower.
        return [("chickShade", "chickShade", FACE.blush(FACE.colour(FACE.BLUSHES[i]), cheeks=C.G_CHEEKS,
                                                       radii=C.G_CHEEK_R))]
    if c == 2:
        shadow = FACE.colour(FACE.SHADOWS[i])
        return [("eyeShade", "eyeShade", around_eyes(FACE.eye_shadow(shadow))),
                ("eyeclose2", "eyeclose2", FACE.closed_lids(shadow))]
    if c == 3:
        return [("len", "len", FACE.item_drawing(3, i))]
    return [("earing", "earing", earrings(*FACE.EARRINGS[i]))]


def around_eyes(draw):
    """`draw` kept off the open eyes: make-up lays its shadow under the eyes' whites, the
    standard face over them (under the lashes)."""
    def clipped(ctx):
        ctx.save()
        ctx.new_path()
        ctx.rectangle(-1000, -1000, 2000, 2000)
        for ex, ey in C.G_EYES:
            D.ellipse(ctx, ex, ey, C.G_EYE[0] + 1.1, C.G_EYE[1] + 1.1)    # the whites' outline
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.clip()
        draw(ctx)
        ctx.restore()
    return clipped


# Make-up's earrings on this face: about the size of its own star earrings, hooked a point in
# from theirs, so that every one keeps inside the picture of the part they replace.
EARRING_SIZE = 0.75
EARRING_X, EARRING_Y = C.G_FACE[0] - 4, C.G_HEAD[1] + 20


def earrings(shape, code):
    """A pair of make-up's earrings hanging from the standard face's lobes."""
    rgb = FACE.colour(code)

    def draw(ctx):
        for side in (-1, 1):
            FACE.earring_shape(ctx, shape, rgb, C.G_HEAD[0] + side * EARRING_X, EARRING_Y, size=EARRING_SIZE)
    return draw


# ----- the salon: the hands' pieces -----

def nail_name(style, colour):
    return LOOK + "nails/%s/%s.png" % (PLAIN if style is None else style, BARE if colour is None else colour)


def nail_looks():
    """(style, colour) of every nail picture: None for no style or no colour, never both."""
    styles = [None] + list(range(SALON_ITEMS))
    return [(s, c) for s in styles for c in styles if not (s is None and c is None)]


def _small(size, scale, draw):
    """A whole picture of `size` points with `draw(ctx)` (in the salon's points, centred on the
    origin) made `scale` times smaller in its middle."""
    pic = D.Picture(*size)
    pic.ctx.translate(size[0] / 2.0, size[1] / 2.0)
    pic.ctx.scale(scale, scale)
    draw(pic.ctx)
    return pic


def nail_picture(style, colour):
    """The middle nail (the nodes size the others) in the salon's drawing; no style draws it plain
    (the salon's style 0 has no pattern), no colour bare."""
    w, h = MIDDLE_NAIL
    pattern = 0 if style is None else style

    def draw(ctx):
        if colour is None:
            SALON.draw_nail(ctx, w, h, pattern, SALON.BARE, NAIL_OUTLINE / NAIL_SCALE, tip=SALON.BARE_TIP)
        else:
            SALON.draw_nail(ctx, w, h, pattern, SALON.COLOURS[colour], NAIL_OUTLINE / NAIL_SCALE)
    return _small(NAIL_PICTURE, NAIL_SCALE, draw)


def ring_picture(i):
    w, h = SALON.RING
    return _small(RING_PICTURE, RING_SCALE, lambda ctx: SALON._ring(ctx, i, w - 8, h, RING_OUTLINE / RING_SCALE))


def bracelet_picture(i):
    w, h = SALON.BRACELET
    return _small(BRACELET_PICTURE, BRACELET_SCALE,
                  lambda ctx: SALON._bracelet(ctx, i, w, h, BRACELET_OUTLINE / BRACELET_SCALE))


def sticker_picture(i):
    return _small(STICKER_PICTURE, STICKER_SCALE,
                  lambda ctx: SALON._sticker(ctx, i, SALON.STICKER * 0.4, STICKER_OUTLINE / STICKER_SCALE))


def hand_pictures():
    """[(asset name, picture)] of every nail, ring, bracelet and sticker."""
    out = [(nail_name(s, c), nail_picture(s, c)) for s, c in nail_looks()]
    for i in range(SALON_ITEMS):
        out.append((LOOK + "rings/%d.png" % i, ring_picture(i)))
        out.append((LOOK + "bracelet/%d.png" % i, bracelet_picture(i)))
        out.append((LOOK + "sticker/%d.png" % i, sticker_picture(i)))
    return out


def hand_defaults():
    """[(asset name, picture)] of the hands' pieces' own pictures (characters/girl/nailL0.png
    ...), which they show until the look gives them one: a bare nail, the first ring, bracelet
    and sticker, each in its kind's frame."""
    girl = C.girl()
    firsts = {"nail": nail_picture(None, None), "ring": ring_picture(0),
              "bracelet": bracelet_picture(0), "sticker": sticker_picture(0)}
    out = []
    for name in sorted(girl.attachments):
        kind = next(k for k in firsts if name.startswith(k))
        out.append((girl.image(name), firsts[kind]))
    return out


# ----- writing -----

def fits(rig, part, draw, room=60, frame=None, slack=0.5):
    """Whether `draw` leaves no ink outside the frame of `part` (or `frame`, x, y, w, h in canvas
    points) but for `slack` points: drawn `room` points larger all round and measured by its
    pixels, which also sees ink that cairo's own extents miss (a shape cut out with another
    operator)."""
    x, y, w, h = frame or rig.frame(part)
    pic = D.Picture(w + 2 * room, h + 2 * room)
    pic.ctx.translate(room - x, room - y)
    draw(pic.ctx)
    found = T.alpha_margins(pic.surface)
    if found is None:
        return True         # nothing drawn: a sleeveless dress has no puff
    return min(found) >= (room - slack) * pic.density


def build(tree):
    # The standard figures' own part pictures first: every look picture of a part waits with them
    # for the margins they lose, to be trimmed about the same centre (lib/output.py).
    C.write_pictures(tree)
    for name, rig, part, draw in replacements():
        frame = look_frame(rig, part)
        assert fits(rig, part, draw, frame=frame), "%s does not fit its frame on %s" % (name, part)
        tree.picture(MISC + name, rig.stand_in_picture(part, draw, frame))
    for name, pic in hand_pictures() + hand_defaults():
        tree.picture(MISC + name, pic, whole=True)


def sound_jobs():
    return []
