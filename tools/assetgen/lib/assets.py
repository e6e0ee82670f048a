"""How the engine finds an asset name: the root first, then the search folders the game registers,
in this order (docs/formats.md)."""
import os

SEARCH_FOLDERS = ("Armatures", "misc", "scenes", "sounds", "starsPop", "promotion")


def resolve(root, name):
    """Full path of asset `name` under `root`, or None."""
    if os.path.isabs(name):
        return name if os.path.isfile(name) else None
    for folder in ("",) + SEARCH_FOLDERS:
        path = os.path.join(root, folder, name)
        if os.path.isfile(path):
            return path
    return None
