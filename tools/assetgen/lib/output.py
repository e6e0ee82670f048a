"""The asset root being written: files are replaced only when their bytes change, so make and the
engine's caches see stable timestamps from one run to the next.

Pictures lose their transparent margins on the way out (lib/trim.py), and layouts written through
`layout()` move their sprites' anchors to match, so every sprite still lands where it was drawn.
Pictures that share a frame (a character part and every item or variant shown on it) are trimmed
alike, once the whole set is known, so any of them fits the part's node. A picture that only
stands in for the part by name (`stands_in`, lib/rig.py) is trimmed about the same centre as
the part's own, to their size or larger where its ink needs, and leaves their margins as they
would be without it.

A picture drawn at other than the content scale (lib/draw.py) says how many pixels it has per point
in a "pixels-per-point" text chunk before its pixel data (docs/formats.md), so the game measures
it at its size in points."""
import io
import os
import re

from . import density as DENSITY
from . import draw as D
from . import layout as L
from . import trim as T
from .assets import SEARCH_FOLDERS

# Particles stretch their texture to the particle's size, so its air is part of the look.
WHOLE_FOLDERS = ("particles/",)


class AssetTree:
    def __init__(self, root):
        self.root = os.path.abspath(root)
        self.written = []      # names whose bytes changed this run
        self.kept = []         # names that were already up to date
        self.pictures = {}     # picture name -> (width, height) in points as stored
        self.trims = {}        # picture name -> (drawn width, drawn height, margin x, margin y)
        self.frames = {}       # frame key -> [(name, surface, drawn size, margins or None,
        #                                      pixels per point, stands in)]
        self.closed = {}       # frame key -> (drawn size, margins, pixels per point) of its own

    def path(self, name):
        return os.path.join(self.root, name)

    def write(self, name, data):
        """Stores `data` (bytes or str) under the asset name `name` ("misc/home.png")."""
        if isinstance(data, str):
            data = data.encode("utf-8")
        if name.endswith(".plist"):
            self._check_particle_texture(name, data)
        full = self.path(name)
        try:
            with open(full, "rb") as f:
                if f.read() == data:
                    self.kept.append(name)
                    return False
        except OSError:
            pass
        os.makedirs(os.path.dirname(full), exist_ok=True)
        tmp = full + ".tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, full)
        self.written.append(name)
        return True

    def picture(self, name, pic, whole=False):
        """Stores a lib.draw.Picture as PNG without its transparent margins. `whole` keeps them,
        for a picture whose box the code reads (a button it hit-tests, a bar that fills from
        its edge). A picture with a `frame` key waits for the rest of its frame."""
        size, density = (pic.width, pic.height), pic.density
        if whole or name.startswith(WHOLE_FOLDERS):
            return self._store(name, pic.surface, size, 0, 0, density)
        margins = T.symmetric_margins(pic.surface, density)
        frame = getattr(pic, "frame", None)
        if frame is None:
            mx, my = margins or (0, 0)
            return self._store(name, T.cropped(pic.surface, mx, my, density), size, mx, my, density)
        surface = pic.surface if margins is None else T.cropped(pic.surface, *margins, density)
        stands_in = getattr(pic, "stands_in", False)
        self.frames.setdefault(frame, []).append((name, surface, size, margins, density, stands_in))
        return None

    def close_frames(self):
        """Writes the pictures waiting for their frame: the frame's own with the margins all of
        them can lose, its stand-ins with as much as each can lose of the same, about the same
        centre (whatever their ink needs past the frame's pictures stays)."""
        for key in sorted(self.frames, key=repr):
            members = [m for m in self.frames[key] if not m[5]]
            sizes = {(size, density) for _, _, size, _, density, _ in members}
            assert len(sizes) <= 1, "pictures of frame %r differ in size or pixels: %r" % (key, sizes)
            inked = [m for _, _, _, m, _, _ in members if m is not None]
            mx = min((m[0] for m in inked), default=0)
            my = min((m[1] for m in inked), default=0)
            for name, surface, size, own, density, _ in members:
                ox, oy = own or (0, 0)
                self._store(name, T.cropped(surface, mx - ox, my - oy, density), size, mx, my, density)
            if members:
                self.closed[key] = (members[0][2], (mx, my), members[0][4])
            for name, surface, size, own, density, _ in (m for m in self.frames[key] if m[5]):
                assert key in self.closed, "%s: a stand-in for frame %r, which has no pictures of its own" % (name, key)
                (w, h), (mx, my), frame_density = self.closed[key]
                assert density == frame_density, "%s: not at the pixels per point of its frame" % name
                # The margins that leave it the size of the frame's pictures, in its larger frame.
                fx, fy = mx + (size[0] - w) / 2.0, my + (size[1] - h) / 2.0
                assert min(fx - mx, fy - my) >= 0, "%s: smaller than the pictures of its frame" % name
                ox, oy = own or (0, 0)     # what its surface has lost already
                sx, sy = (fx, fy) if own is None else (min(ox, fx), min(oy, fy))
                self._store(name, T.cropped(surface, sx - ox, sy - oy, density), size, sx, sy, density)
        self.frames = {}

    def layout(self, name, root, timeline=None):
        """Writes a layout file whose sprites know how their pictures were trimmed."""
        self.close_frames()
        return self.write(name, L.document(root, timeline, trim_of=self.trim_of))

    def trim_of(self, image):
        """(drawn width, drawn height, margin x, margin y) of a picture as a layout names it
        (search folders included), or None for a picture not made here."""
        for folder in ("",) + SEARCH_FOLDERS:
            found = self.trims.get(folder + "/" + image if folder else image)
            if found is not None:
                return found
        return None

    def _store(self, name, surface, size, mx, my, density=D.SCALE):
        self.pictures[name] = (size[0] - 2 * mx, size[1] - 2 * my)
        self.trims[name] = (size[0], size[1], mx, my)
        out = io.BytesIO()
        surface.flush()
        surface.write_to_png(out)
        return self.write(name, DENSITY.with_density(out.getvalue(), density))

    def _check_particle_texture(self, name, data):
        for texture in re.findall(rb"<key>textureFileName</key>\s*<string>([^<]*)</string>", data):
            found = self.trim_of(texture.decode("utf-8"))
            assert found is None or found[2:] == (0, 0), \
                "%s: particle texture %s must keep its margins" % (name, texture)

    def count(self):
        return len(self.written) + len(self.kept)
