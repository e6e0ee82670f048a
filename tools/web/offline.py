#!/usr/bin/python3
"""Writes the page's service worker (WEB/sw.js, from web/sw.js) for the files of this build: their
list, and a cache name made of a hash of their contents, so that a new build gets a new cache and
the old one goes, while a build that changed nothing keeps the player's cache as it is.
Usage: offline.py WEB_FOLDER SW_TEMPLATE"""
import hashlib
import json
import os
import sys

# What the page's folder holds besides the page: the test's screenshots and the build's own.
NOT_SERVED = {"shots", "deps", "game", "sw.js"}
ON_DEMAND = "moonvale-sharp."


def page_files(folder):
    """Every file the page may ask for, by its address relative to the page."""
    files = []
    for here, dirs, names in os.walk(folder):
        rel = os.path.relpath(here, folder)
        if rel == ".":
            dirs[:] = [d for d in dirs if d not in NOT_SERVED]
        # The gzip copies are the server's to send in place of a file, never asked for by name.
        files += [os.path.normpath(os.path.join(rel, n)) for n in names
                  if n not in NOT_SERVED and not n.endswith(".gz")]
    return sorted(files)


def content_hash(folder, files):
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(folder, name), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    return digest.hexdigest()[:16]


def main():
    folder, template = sys.argv[1], sys.argv[2]
    files = page_files(folder)
    if "index.html" not in files:
        sys.exit(f"web: {folder} holds no index.html; make web builds the page first")
    cache = "moonvale-" + content_hash(folder, files)
    # The page is asked for by its folder's address as often as by its name. The fuller pictures
    # are only for a screen that shows more: kept when the page asks for them, not before.
    listed = ["./"] + [name for name in files if not name.startswith(ON_DEMAND)]
    with open(template) as f:
        text = f.read()
    text = text.replace("'@CACHE@'", json.dumps(cache)).replace("@FILES@", json.dumps(listed))
    with open(os.path.join(folder, "sw.js"), "w") as f:
        f.write(text)
    print(f"web: sw.js keeps {len(files)} files in the cache {cache}")


if __name__ == "__main__":
    main()
