"""The asset root being written: files are replaced only when their bytes change, so make and the
engine's caches see stable timestamps from one run to the next."""
import os


class AssetTree:
    def __init__(self, root):
        self.root = os.path.abspath(root)
        self.written = []      # names whose bytes changed this run
        self.kept = []         # names that were already up to date
        self.pictures = {}     # picture name -> (width, height) in points, for layouts and previews

    def path(self, name):
        return os.path.join(self.root, name)

    def write(self, name, data):
        """Stores `data` (bytes or str) under the asset name `name` ("misc/home.png")."""
        if isinstance(data, str):
            data = data.encode("utf-8")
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

    def picture(self, name, pic):
        """Stores a lib.draw.Picture as PNG and remembers its size in points."""
        self.pictures[name] = (pic.width, pic.height)
        return self.write(name, pic.png_bytes())

    def count(self):
        return len(self.written) + len(self.kept)
