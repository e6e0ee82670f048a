#!/usr/bin/python3
"""Her look's pieces on the standard figure (tools/assetgen/lib/characters.py, screens/look.py):
pinned pieces land where they are pinned and follow their bone, every hand piece sits on her
hand, and the look's pictures keep inside their frames, stand in about the centre of the parts'
own pictures and leave those as they are without the look."""
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True   # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tools", "assetgen"))
from lib import characters as C  # noqa: E402
from lib import draw as D  # noqa: E402
from lib.output import AssetTree  # noqa: E402
from lib.rig import Attachment, Bone, Piece, Rig  # noqa: E402
from screens import look as LOOK  # noqa: E402

import cairo  # noqa: E402


def stored(tree, name):
    """(width, height, the pixels' bytes row by row) of a picture the tree wrote."""
    s = cairo.ImageSurface.create_from_png(tree.path(name))
    w, h, stride = s.get_width(), s.get_height(), s.get_stride()
    data = bytes(s.get_data())
    return w, h, [data[y * stride:y * stride + 4 * w] for y in range(h)]


def middle(picture, w, h):
    """The w x h pixels in the middle of `picture` (as stored() gives it)."""
    pw, ph, rows = picture
    x, y = (pw - w) // 2, (ph - h) // 2
    return [row[4 * x:4 * (x + w)] for row in rows[y:y + h]]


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


class StandIns(unittest.TestCase):
    """Written as the build writes them: a part's own pictures, then its look pictures."""

    # Parts whose look pictures reach past them (their frames grown) and one whose do not.
    PARTS = ((C.girl, "crown"), (C.girl, "dress2"), (C.girl, "leftHand1"), (C.boy, "BodyPart3"),
             (C.boy, "Rightleg3"), (C.girl, "lip1Dummy"))

    def write(self, folder, rig, part, stand_ins):
        tree = AssetTree(folder)
        piece = rig.pieces[part]
        tree.picture("own.png", rig.part_picture(part, piece.draw))
        for key, fn in sorted(piece.variants.items()):
            tree.picture("own_%s.png" % key, rig.part_picture(part, fn))
        for name, draw in stand_ins:
            tree.picture(name, rig.stand_in_picture(part, draw, LOOK.look_frame(rig, part)))
        tree.close_frames()
        return tree

    def test_own_pictures_as_without_the_look_and_stand_ins_about_their_centre(self):
        for figure, part in self.PARTS:
            rig = figure()
            piece = rig.pieces[part]
            looks = [(name, draw) for name, r, p, draw in LOOK.replacements() if r is rig and p == part]
            fx, fy, fw, fh = LOOK.look_frame(rig, part)
            x, y, w, h = rig.frame(part)

            def own_and_a_dot(ctx):
                # Her own picture with a dot in the grown frame's corner, past her own frame.
                piece.draw(ctx)
                if (fw, fh) != (w, h):
                    D.circle(ctx, fx + 1, fy + 1, 0.5)
                    ctx.fill()
            with self.subTest(part=part), tempfile.TemporaryDirectory() as alone, \
                    tempfile.TemporaryDirectory() as worn:
                self.assertTrue(looks)
                without = self.write(alone, rig, part, [])
                tree = self.write(worn, rig, part, looks + [("self.png", piece.draw), ("dot.png", own_and_a_dot)])
                names = ["own.png"] + ["own_%s.png" % k for k in sorted(piece.variants)]
                for name in names:
                    with open(without.path(name), "rb") as a, open(tree.path(name), "rb") as b:
                        self.assertEqual(a.read(), b.read(), "%s changed with the look" % name)
                own = stored(tree, "own.png")
                # Her own drawing as a stand-in is her own picture, pixel for pixel.
                self.assertEqual(stored(tree, "self.png"), own)
                # One that reaches further is larger, and holds her own picture in its middle.
                dot = stored(tree, "dot.png")
                if (fw, fh) != (w, h):
                    self.assertGreater(dot[0] * dot[1], own[0] * own[1])
                self.assertEqual(middle(dot, own[0], own[1]), own[2])
                for name, _ in looks:
                    pw, ph, _ = stored(tree, name)
                    self.assertTrue(pw >= own[0] and ph >= own[1], name)
                    self.assertEqual(((pw - own[0]) % 4, (ph - own[1]) % 4), (0, 0), name)


class LookPictures(unittest.TestCase):
    def test_every_picture_keeps_inside_its_frame(self):
        for name, rig, part, draw in LOOK.replacements():
            with self.subTest(picture=name):
                self.assertTrue(LOOK.fits(rig, part, draw, frame=LOOK.look_frame(rig, part)))

    def test_a_grown_frame_keeps_the_part_centre_and_holds_its_reach(self):
        for rig, reach in ((C.girl(), C.GIRL_LOOK_REACH), (C.boy(), C.BOY_LOOK_REACH)):
            for part, (rx, ry, rw, rh) in sorted(reach.items()):
                with self.subTest(part=part):
                    x, y, w, h = rig.frame(part)
                    fx, fy, fw, fh = LOOK.look_frame(rig, part)
                    self.assertEqual((2 * fx + fw, 2 * fy + fh), (2 * x + w, 2 * y + h))
                    self.assertTrue(fx <= rx and fy <= ry and fx + fw >= rx + rw and fy + fh >= ry + rh)
                    self.assertTrue(fw > w or fh > h, "%s needs no grown frame" % part)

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
