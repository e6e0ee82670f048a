#!/usr/bin/python3
"""Her look's pieces on the standard figure (tools/assetgen/lib/characters.py, screens/look.py):
pinned pieces land where they are pinned and follow their bone, every hand piece sits on her
hand, and the look's pictures keep inside the frames of the parts they replace."""
import os
import sys
import unittest

sys.dont_write_bytecode = True   # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tools", "assetgen"))
from lib import characters as C  # noqa: E402
from lib import draw as D  # noqa: E402
from lib import trim as T  # noqa: E402
from lib.rig import Attachment, Bone, Piece, Rig  # noqa: E402
from screens import look as LOOK  # noqa: E402


def symmetric_margins(rig, part, draw):
    """The margins (points) the part's picture of `draw` could lose on its own."""
    x, y, w, h = rig.frame(part)
    pic = D.Picture(w, h)
    pic.ctx.translate(-x, -y)
    draw(pic.ctx)
    return T.symmetric_margins(pic.surface)


def dot(ctx):
    D.circle(ctx, 0, -10, 2)
    ctx.fill()


class AttachmentLayout(unittest.TestCase):
    def test_pinned_where_drawn_turned_sized_and_hidden(self):
        # (zoom, expected position in the bone's space): the offset from the bone's joint, y up,
        # grows with the zoom; the turn and size are the piece's own.
        for zoom, position in ((1.0, (4, 10)), (2.0, (8, 20))):
            rig = Rig("t", Bone("MainBone", (0, 0), [
                Piece("body", dot),
                Bone("arm", (10, -20), [Piece("hand", dot), Attachment("pin", (14, -30), turn=30, scale=0.5)])]),
                zoom=zoom)
            node = rig.node("who", (0, 0)).find(rig.path("pin"))
            self.assertEqual((node.type, node.image), ("sprite", "t/pin.png"))
            self.assertEqual(tuple(node.position), position)
            self.assertEqual((node.rotation, node.scale, node.visible), (30, 0.5, False))
            self.assertEqual(rig.path("pin"), "MainBone/arm/pin")
            self.assertNotIn("pin", rig.pieces)    # not drawn on the figure's canvas
            shown = rig.node("who", (0, 0), show=("pin",)).find(rig.path("pin"))
            self.assertTrue(shown.visible)


class HandPieces(unittest.TestCase):
    def test_every_piece_on_her_hand_under_its_bone(self):
        girl = C.girl()
        bones = {-1: "leftHandBone2", 1: "RightHandBone3"}
        for side, letter in C.HAND_SIDES:
            hx, hy, turn = C.g_hand_at(side)
            pic = D.Picture(60, 60)
            pic.ctx.translate(30 - hx, 30 - hy)
            C.hand(pic.ctx, hx, hy, C.G_HAND_R, turn=turn)
            pic.surface.flush()
            data, stride = bytes(pic.surface.get_data()), pic.surface.get_stride()

            def on_hand(name):
                x, y = girl.attachments[name].at
                px, py = int((x + 30 - hx) * 2), int((y + 30 - hy) * 2)
                return data[py * stride + px * 4 + 3] > 0     # ARGB32 words, little-endian

            def from_wrist(name):
                x, y = girl.attachments[name].at
                wx, wy = C.G_WRIST[0 if side < 0 else 1]
                return ((x - wx) ** 2 + (y - wy) ** 2) ** 0.5

            fingers = ["nail%s%d" % (letter, k) for k in range(5)] + ["ring%s%d" % (letter, k) for k in range(3)]
            for name in fingers + ["bracelet" + letter, "sticker" + letter]:
                with self.subTest(piece=name):
                    self.assertIn(bones[side], girl.path(name).split("/"))
            for name in fingers + ["sticker" + letter]:
                with self.subTest(piece=name):
                    self.assertTrue(on_hand(name), "%s is off her hand" % name)
            with self.subTest(piece="bracelet" + letter):
                self.assertLess(from_wrist("bracelet" + letter), 3, "the bracelet is off her wrist")
            for k in range(3):      # a ring sits nearer the wrist than the nail of its finger
                with self.subTest(ring=k):
                    self.assertLess(from_wrist("ring%s%d" % (letter, k)), from_wrist("nail%s%d" % (letter, k + 1)))
            self.assertEqual(girl.attachments["sticker" + letter].at, girl.attachments["nail%s2" % letter].at)

    def test_only_the_standard_figure_carries_them(self):
        self.assertTrue(C.girl().attachments)
        self.assertFalse(C.girl(2.4, "dressUp/girl", item_frames=True).attachments)


class LookPictures(unittest.TestCase):
    def test_every_picture_keeps_inside_its_part(self):
        for name, rig, part, draw in LOOK.replacements():
            with self.subTest(picture=name):
                self.assertTrue(LOOK.fits(rig, part, draw))

    def test_parts_without_a_look_frame_keep_their_own_picture(self):
        # Such a part's picture loses the margins every picture of its frame leaves clear, so a
        # look picture with ink in them would grow the part's own picture.
        for name, rig, part, draw in LOOK.replacements():
            frames = C.GIRL_LOOK_FRAMES if rig.folder == C.GIRL_FOLDER else C.BOY_LOOK_FRAMES
            if part in frames:
                continue
            with self.subTest(picture=name):
                piece = rig.pieces[part]
                x, y, w, h = piece.box
                margins = [symmetric_margins(rig, part, fn) for fn in [piece.draw] + list(piece.variants.values())]
                mx, my = min(m[0] for m in margins), min(m[1] for m in margins)
                own = (x + mx, y + my, w - 2 * mx, h - 2 * my)
                self.assertTrue(LOOK.fits(rig, part, draw, frame=own, slack=0), "%s reaches past %s's picture" % (name, part))

    def test_fits_sees_ink_past_the_frame(self):
        girl = C.girl()
        x, y, w, h = girl.frame("crown")
        self.assertFalse(LOOK.fits(girl, "crown", lambda ctx: (D.circle(ctx, x + w + 3, y, 2), ctx.fill())))
        self.assertTrue(LOOK.fits(girl, "crown", lambda ctx: (D.circle(ctx, x + w / 2, y + h / 2, 2), ctx.fill())))

    def test_nail_pictures_every_style_and_colour_but_none(self):
        looks = LOOK.nail_looks()
        self.assertEqual(len(looks), 13 * 13 - 1)
        self.assertNotIn((None, None), looks)
        self.assertEqual(LOOK.nail_name(None, 3), "characters/look/nails/plain/3.png")
        self.assertEqual(LOOK.nail_name(7, None), "characters/look/nails/7/bare.png")


if __name__ == "__main__":
    unittest.main()
