"""Characters as part sprites on bones.

A rig is drawn as one figure on a virtual canvas in points, y down, origin between the feet on
the ground. Every part is drawn on its own picture, cropped to its ink (or to a fixed frame), and
sits on a bone: a plain node whose origin is the joint the part turns about. The layout is the
bone tree with the parts in draw order, so a part at rest lands exactly where it was drawn.

Item pictures that replace a part are drawn with `Rig.part_picture(name, draw)`: the same frame
(size and anchor) and the same canvas coordinates as the part itself, so anything drawn at the
spot it belongs on the figure fits when swapped in. A picture that stands in for a part by name
and needs more room (`Rig.stand_in_picture`) is drawn in a larger frame about the same centre, so
a centre-anchored sprite that takes it shows it in place."""
import math

import cairo

from . import draw as D
from . import layout as L

PAD = 2.0   # points of air around a part's ink


class Piece:
    """A part sprite. `draw(ctx)` paints it in canvas points. `variants` are other pictures of
    the same part (a mouth open, an eye closed) drawn in the same frame. `pivot` (canvas point)
    sets the anchor, for parts a timeline turns on their own; `frame` (x, y, w, h in canvas
    points) fixes the picture's frame, for parts that items replace."""

    def __init__(self, name, draw, variants=None, pivot=None, frame=None, visible=True,
                 opacity=255):
        self.name, self.draw = name, draw
        self.variants = dict(variants or {})
        self.pivot, self.frame = pivot, frame
        self.visible, self.opacity = visible, opacity
        self.box = None
        self.detail = 1.0     # picture pixels per frame pixel; the picture says so (lib/draw.py)


class Attachment:
    """A small sprite pinned to its bone with a picture of its own, drawn centred rather than on
    the figure's canvas: for pieces whose pictures several places share (one nail picture on
    every finger). `at` is the canvas point its centre sits on, `turn` degrees clockwise turn
    its picture's top from straight up, `scale` sizes it. Hidden at rest unless `visible`; its
    picture (the rig's image name for it) is written by whoever draws it, not by
    `write_pictures`."""

    def __init__(self, name, at, turn=0.0, scale=1.0, visible=False):
        self.name, self.at, self.turn, self.scale, self.visible = name, at, turn, scale, visible


class Bone:
    def __init__(self, name, pivot, items):
        self.name, self.pivot, self.items = name, pivot, list(items)


def _ink(draw_fn):
    surface = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    draw_fn(ctx)
    return surface.ink_extents()


class Rig:
    def __init__(self, folder, root, zoom=1.0):
        """`folder` is where the part pictures live ("characters/girl"); `root` the top bone.
        `zoom` draws the figure that many times larger: pictures, frames and bone offsets grow
        together (a scene that shows the characters big, or the same pictures at another size)."""
        self.folder, self.root, self.zoom = folder, root, zoom
        self.parents = {}     # name -> path of names from the rig's top, for bones and pieces
        self.pieces = {}
        self.attachments = {}
        self._index(root, [])
        for piece in self.pieces.values():
            piece.box = self._zoomed(piece.frame) if piece.frame else self._box(piece)

    def _index(self, bone, trail):
        trail = trail + [bone.name]
        assert bone.name not in self.parents, bone.name
        self.parents[bone.name] = trail
        for item in bone.items:
            if isinstance(item, Bone):
                self._index(item, trail)
            else:
                assert item.name not in self.parents, item.name
                self.parents[item.name] = trail + [item.name]
                if isinstance(item, Attachment):
                    self.attachments[item.name] = item
                else:
                    self.pieces[item.name] = item

    def draw_smaller(self, detail):
        """Draws every part (and every item drawn in a part's frame) at `detail` times the
        pixels, for a figure never shown larger than `detail`. Each picture says how many pixels
        it has per point, so it still measures as the full picture and its sprite, or a copy
        the code makes of it, keeps its scale."""
        for piece in self.pieces.values():
            piece.detail = detail

    def _picture_size(self, piece):
        """(width, height, pixels per point) of a part's picture: whole pixels cover the frame,
        so a smaller picture is a fraction of a point wider and taller."""
        _, _, w, h = piece.box
        d = piece.detail
        if d == 1.0:
            return w, h, D.SCALE
        return math.ceil(w * d) / d, math.ceil(h * d) / d, D.SCALE * d

    def _zoomed(self, frame):
        """A fixed frame (canvas points) in picture points: whole points, so pixel sizes stay
        even."""
        if self.zoom == 1.0:
            return frame
        x, y, w, h = frame
        z = self.zoom
        x0, y0 = math.floor(x * z), math.floor(y * z)
        return (x0, y0, math.ceil((x + w) * z) - x0, math.ceil((y + h) * z) - y0)

    def _box(self, piece):
        x0 = y0 = math.inf
        x1 = y1 = -math.inf
        for fn in [piece.draw] + list(piece.variants.values()):
            x, y, w, h = _ink(fn)
            x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x + w), max(y1, y + h)
        z = self.zoom
        x0, y0, x1, y1 = x0 * z, y0 * z, x1 * z, y1 * z
        x0, y0 = math.floor(x0 - PAD), math.floor(y0 - PAD)
        return (x0, y0, math.ceil(x1 + PAD) - x0, math.ceil(y1 + PAD) - y0)

    # ----- names -----

    def image(self, piece, variant=None):
        return "%s/%s%s.png" % (self.folder, piece, "" if variant is None else "_" + variant)

    def path(self, name):
        """Path of a bone or part from the character's node ("MainBone/BodyBone/faceBone")."""
        return "/".join(self.parents[name])

    def frame(self, piece):
        """(x, y, w, h) of a part's picture in picture points (canvas points times the zoom),
        y down."""
        return self.pieces[piece].box

    def point(self, x, y):
        """Where canvas point (x, y) (y down) lies in the space of the rig's top bone (y up)."""
        return (x * self.zoom, -y * self.zoom)

    # ----- pictures -----

    def part_picture(self, piece, draw_fn):
        """A picture in the frame of `piece`, drawn by `draw_fn(ctx)` in canvas points."""
        part = self.pieces[piece]
        x, y, _, _ = part.box
        pic = D.Picture(*self._picture_size(part))
        pic.ctx.translate(-x, -y)
        if self.zoom != 1.0:
            pic.ctx.scale(self.zoom, self.zoom)
        draw_fn(pic.ctx)
        pic.frame = (self.folder, piece)   # trimmed like every other picture shown on the part
        return pic

    def frame_holding(self, piece, box):
        """The frame of `piece` grown by the same whole points on opposite sides until it holds
        `box` (x, y, w, h in picture points): a larger frame about the same centre."""
        x, y, w, h = self.pieces[piece].box
        bx, by, bw, bh = box
        gx = max(0, math.ceil(max(x - bx, bx + bw - x - w)))
        gy = max(0, math.ceil(max(y - by, by + bh - y - h)))
        return (x - gx, y - gy, w + 2 * gx, h + 2 * gy)

    def stand_in_picture(self, piece, draw_fn, frame=None):
        """A picture shown on `piece`'s sprite in place of its own, drawn by `draw_fn(ctx)` in
        canvas points in `frame` (the part's own, or one frame_holding() grew about its centre).
        It keeps the centre of the part's own pictures and at least their size, and it does not
        change the margins they lose (lib/output.py)."""
        part = self.pieces[piece]
        assert part.detail == 1.0, "a stand-in is drawn at the part's full detail"
        x, y, w, h = frame or part.box
        ox, oy, ow, oh = part.box
        assert (2 * x + w, 2 * y + h) == (2 * ox + ow, 2 * oy + oh), "%s: a stand-in's frame keeps the centre" % piece
        pic = D.Picture(w, h)
        pic.ctx.translate(-x, -y)
        if self.zoom != 1.0:
            pic.ctx.scale(self.zoom, self.zoom)
        draw_fn(pic.ctx)
        pic.frame = (self.folder, piece)
        pic.stands_in = True
        return pic

    def write_pictures(self, tree, prefix="misc/"):
        """Stores every part and variant under `prefix` + its image name."""
        for piece in self.pieces.values():
            tree.picture(prefix + self.image(piece.name), self.part_picture(piece.name, piece.draw))
            for key, fn in sorted(piece.variants.items()):
                tree.picture(prefix + self.image(piece.name, key), self.part_picture(piece.name, fn))

    # ----- layout -----

    def node(self, name, position, scale=1.0, unit=1.0, show=(), hide=(), z=0, **kw):
        """The character's node tree. `scale` goes on the character's node (the code may change
        it); `unit` on "MainBone" lets a screen show the figure larger without touching the
        character's own scale. `show` / `hide` name parts to make visible or hidden."""
        top = L.Node(name=name, position=position, scale=scale, z=z, **kw)
        top.add(self._bone_node(self.root, None, unit, set(show), set(hide)))
        return top

    def _bone_node(self, bone, parent_pivot, unit, show, hide):
        z = self.zoom
        if parent_pivot is None:
            pos = (0, 0)
        else:
            pos = ((bone.pivot[0] - parent_pivot[0]) * z, (parent_pivot[1] - bone.pivot[1]) * z)
        node = L.Node(name=bone.name, position=pos, scale=unit if parent_pivot is None else 1)
        for item in bone.items:
            if isinstance(item, Bone):
                node.add(self._bone_node(item, bone.pivot, 1.0, show, hide))
                continue
            if isinstance(item, Attachment):
                visible = (item.visible or item.name in show) and item.name not in hide
                node.add(L.sprite(item.name, self.image(item.name),
                                  ((item.at[0] - bone.pivot[0]) * z, (bone.pivot[1] - item.at[1]) * z),
                                  rotation=item.turn, scale=item.scale, visible=visible))
                continue
            x, y, w, h = item.box
            if item.pivot:
                px, py = item.pivot[0] * z, item.pivot[1] * z
            else:
                px, py = x + w / 2.0, y + h / 2.0
            anchor = None
            pw, ph, _ = self._picture_size(item)
            if item.pivot or (pw, ph) != (w, h):
                anchor = ((px - x) / pw, (y + h - py) / ph)
            visible = (item.visible or item.name in show) and item.name not in hide
            node.add(L.sprite(item.name, self.image(item.name),
                              (px - bone.pivot[0] * z, bone.pivot[1] * z - py), anchor=anchor,
                              visible=visible, opacity=item.opacity))
        return node


# ----- drawing helpers shared by the figures -----

def limb(ctx, p0, p1, w0, w1, bulge=0.0):
    """A tapered capsule from p0 (width w0) to p1 (width w1); `bulge` rounds the sides out."""
    (x0, y0), (x1, y1) = p0, p1
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length, dx / length
    r0, r1 = w0 / 2.0, w1 / 2.0
    mx, my = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    rm = (r0 + r1) / 2.0 + bulge
    a0 = math.atan2(ny, nx)
    ctx.new_sub_path()
    ctx.move_to(x0 + nx * r0, y0 + ny * r0)
    ctx.curve_to(x0 + nx * r0 + dx * 0.3, y0 + ny * r0 + dy * 0.3, mx + nx * rm, my + ny * rm,
                 mx + nx * rm, my + ny * rm)
    ctx.curve_to(mx + nx * rm, my + ny * rm, x1 + nx * r1 - dx * 0.3, y1 + ny * r1 - dy * 0.3,
                 x1 + nx * r1, y1 + ny * r1)
    ctx.arc_negative(x1, y1, r1, a0, a0 - math.pi)
    ctx.curve_to(x1 - nx * r1 - dx * 0.3, y1 - ny * r1 - dy * 0.3, mx - nx * rm, my - ny * rm,
                 mx - nx * rm, my - ny * rm)
    ctx.curve_to(mx - nx * rm, my - ny * rm, x0 - nx * r0 + dx * 0.3, y0 - ny * r0 + dy * 0.3,
                 x0 - nx * r0, y0 - ny * r0)
    ctx.arc_negative(x0, y0, r0, a0 + math.pi, a0)
    ctx.close_path()
