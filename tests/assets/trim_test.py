#!/usr/bin/python3
"""The asset generator's trimming keeps every sprite where it was drawn: pictures lose their
transparent margins, and the layouts that show them follow (anchors, children, position keys),
whatever the pixels per point a picture is stored at."""
import json
import os
import struct
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True   # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tools", "assetgen"))
import cairo  # noqa: E402

from lib import density as DENSITY  # noqa: E402
from lib import draw as D  # noqa: E402
from lib import layout as L  # noqa: E402
from lib.output import AssetTree  # noqa: E402


def inked(w, h, box, density=D.SCALE):
    """A w x h point picture with one opaque rectangle (x, y, bw, bh in points, y down)."""
    pic = D.Picture(w, h, density)
    pic.ctx.rectangle(*box)
    pic.ctx.set_source_rgba(1, 0, 0, 1)
    pic.ctx.fill()
    return pic


def stored_size(tree, name):
    """The stored picture's size in points, as the game measures it."""
    s = cairo.ImageSurface.create_from_png(tree.path(name))
    density = DENSITY.read_file(tree.path(name))
    return s.get_width() / density, s.get_height() / density


def box_corner(node, size):
    """Where the bottom-left corner of a sprite of `size` points lies in its parent's space."""
    ax, ay = node.get("anchor", [0.5, 0.5])
    px, py = node.get("position", [0, 0])
    return px - ax * size[0], py - ay * size[1]


class TrimTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.tree = AssetTree(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def layout(self, root, timeline=None):
        self.tree.layout("t.csb", root, timeline)
        with open(self.tree.path("t.csb"), encoding="utf-8") as f:
            return json.load(f)

    def test_a_sprite_lands_where_it_was_drawn_whatever_its_anchor(self):
        # Ink at (30, 10)-(50, 30) in a 100 x 60 picture (y down): 30 points of air on the left,
        # 50 on the right, 10 on top and 30 below; the symmetric trim takes 30 and 10, at 2 pixels
        # per point as at 0.8 (24 and 8 pixels).
        cases = [(anchor, density) for anchor in (None, (0, 0), (1, 1), (0.2, 0.7), (0.5, 0))
                 for density in (D.SCALE, 0.8)]
        for anchor, density in cases:
            with self.subTest(anchor=anchor, density=density):
                self.tree.picture("p.png", inked(100, 60, (30, 10, 20, 20), density))
                self.assertEqual(DENSITY.read_file(self.tree.path("p.png")), density)
                self.assertEqual(stored_size(self.tree, "p.png"), (40, 40))
                doc = self.layout(L.sprite("s", "p.png", (200, 100), anchor=anchor))
                node = doc["root"]
                # The ink's corner in the drawn picture: 30 in from the left, 30 up from the bottom.
                ax, ay = anchor if anchor else (0.5, 0.5)
                drawn = (200 - ax * 100 + 30, 100 - ay * 60 + 30)
                trimmed = box_corner(node, (40, 40))
                # In the trimmed picture the ink starts at its left edge and 20 points up.
                self.assertAlmostEqual(trimmed[0], drawn[0], places=2)
                self.assertAlmostEqual(trimmed[1] + 20, drawn[1], places=2)

    def test_children_and_their_position_keys_keep_their_place(self):
        self.tree.picture("card.png", inked(100, 80, (10, 20, 80, 40)))   # 10 and 20 of air
        card = L.sprite("card", "card.png", (300, 200))
        card.add(L.sprite("pin", "missing.png", (50, 40)))
        tl = L.Timeline().animation("a", 0, 10)
        tl.track("pin", "position", [(0, (50, 40)), (10, (60, 70))])
        doc = self.layout(card, tl)
        pin = doc["root"]["children"][0]
        self.assertEqual(pin["position"], [40, 20])
        keys = doc["timeline"]["tracks"][0]["keys"]
        self.assertEqual([k["value"] for k in keys], [[40, 20], [50, 50]])

    def test_pictures_of_one_frame_lose_the_margins_all_of_them_can_lose(self):
        small, wide, empty = (inked(100, 100, (40, 40, 20, 20)), inked(100, 100, (10, 45, 80, 10)),
                              D.Picture(100, 100))
        for name, pic in (("part.png", small), ("item.png", wide), ("sleeveless.png", empty)):
            pic.frame = ("figure", "part")
            self.tree.picture(name, pic)
        self.tree.close_frames()
        for name in ("part.png", "item.png", "sleeveless.png"):
            self.assertEqual(stored_size(self.tree, name), (80, 20), name)

    def test_stand_ins_keep_the_frame_centre_and_at_least_its_size(self):
        # The frame's own picture: ink 40..60 x 45..55 of 100 x 100, stored 20 x 10. Its
        # stand-ins are drawn in 140 x 120 (20 more each side, 10 above and below), about the same
        # centre; each keeps what its ink needs of that about the centre, never less than 20 x 10.
        own = inked(100, 100, (40, 45, 20, 10))
        own.frame = ("figure", "part")
        self.tree.picture("part.png", own)
        cases = (("inside", (65, 60, 10, 5), (20, 10)), ("none", None, (20, 10)),
                 ("wider on the left", (10, 60, 20, 5), (120, 10)), ("taller below", (65, 60, 10, 25), (20, 50)),
                 ("to the edge", (0, 0, 1, 1), (140, 120)))
        for name, box, _ in cases:
            pic = D.Picture(140, 120) if box is None else inked(140, 120, box)
            pic.frame, pic.stands_in = ("figure", "part"), True
            self.tree.picture(name + ".png", pic)
        self.tree.close_frames()
        self.assertEqual(stored_size(self.tree, "part.png"), (20, 10))
        for name, _, size in cases:
            with self.subTest(stand_in=name):
                self.assertEqual(stored_size(self.tree, name + ".png"), size)
        # The same ink in the frame and in a stand-in lands on the same pixels about the centre.
        same = inked(140, 120, (60, 55, 20, 10))
        same.frame, same.stands_in = ("figure", "part"), True
        self.tree.picture("same.png", same)
        self.tree.close_frames()
        with open(self.tree.path("part.png"), "rb") as a, open(self.tree.path("same.png"), "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_a_smaller_picture_loses_whole_pixels_and_measures_its_points(self):
        # At 0.8 pixels per point a 50 x 50 point picture is 40 x 40 pixels; ink 3 pixels in from
        # the left and 5 from the top (3.75 and 6.25 points) leaves 34 x 30 pixels.
        pic = D.Picture(50, 50, 0.8)
        pic.ctx.rectangle(3.75, 6.25, 42.5, 37.5)
        pic.ctx.set_source_rgba(0, 0, 1, 1)
        pic.ctx.fill()
        self.tree.picture("small.png", pic)
        s = cairo.ImageSurface.create_from_png(self.tree.path("small.png"))
        self.assertEqual((s.get_width(), s.get_height()), (34, 30))
        self.assertEqual(stored_size(self.tree, "small.png"), (42.5, 37.5))
        node = self.layout(L.sprite("s", "small.png", (100, 100), anchor=(0, 0)))["root"]
        corner = box_corner(node, (42.5, 37.5))
        # Anchors are written to 3 decimals: a thousandth of the picture's size at most.
        self.assertAlmostEqual(corner[0], 103.75, delta=0.03)
        self.assertAlmostEqual(corner[1], 106.25, delta=0.03)

    def test_the_pixels_per_point_chunk_reads_back_as_the_game_reads_it(self):
        plain = inked(10, 10, (0, 0, 10, 10)).png_bytes()
        for value, expected in ((None, 2), ("0.8", 0.8), ("16", 16), ("0", None), ("1e9", None),
                                ("abc", None), ("inf", None), ("1_0", None)):
            with self.subTest(value=value):
                png = plain
                if value is not None:
                    data = DENSITY.KEYWORD + b"\0" + value.encode("ascii")
                    chunk = struct.pack(">I", len(data)) + b"tEXt" + data + b"\0\0\0\0"
                    png = plain[:DENSITY.HEADER_END] + chunk + plain[DENSITY.HEADER_END:]
                self.assertEqual(DENSITY.read(png), expected)
        # Written after the pixel data, the game never sees it.
        late = DENSITY.with_density(plain, 0.8)
        chunk = late[DENSITY.HEADER_END:late.index(b"IDAT") - 4]
        at = plain.index(b"IEND") - 4
        self.assertEqual(DENSITY.read(plain[:at] + chunk + plain[at:]), 2)

    def test_an_image_track_refuses_pictures_of_different_frames(self):
        self.tree.picture("open.png", inked(40, 40, (10, 10, 20, 20)))
        self.tree.picture("shut.png", inked(40, 40, (0, 0, 40, 40)))
        tl = L.Timeline().animation("blink", 0, 10)
        tl.track("eye", "image", [(0, "open.png"), (5, "shut.png")])
        face = L.Node(name="face")
        face.add(L.sprite("eye", "open.png", (0, 0)))
        with self.assertRaises(AssertionError):
            self.layout(face, tl)

    def test_pictures_kept_whole_and_particle_textures_keep_their_margins(self):
        self.tree.picture("button.png", inked(64, 64, (8, 8, 48, 48)), whole=True)
        self.tree.picture("particles/dot.png", inked(16, 16, (4, 4, 8, 8)))
        self.assertEqual(stored_size(self.tree, "button.png"), (64, 64))
        self.assertEqual(stored_size(self.tree, "particles/dot.png"), (16, 16))

    def test_a_progress_bar_cannot_show_a_trimmed_picture(self):
        self.tree.picture("fill.png", inked(100, 20, (10, 5, 80, 10)))
        with self.assertRaises(AssertionError):
            self.layout(L.Node("progressbar", "bar", (0, 0), image="fill.png"))


if __name__ == "__main__":
    unittest.main()
