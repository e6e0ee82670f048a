#!/usr/bin/python3
"""Splits the page's asset folder into the packages it loads one after another: the files each
list names (in order: the splash's, then the menu's and the board's), and every other file last.
Usage: split_assets.py ASSETS OUT LIST... (OUT/0, OUT/1, ... one folder a list, and one more)"""
import os
import shutil
import sys


def listed(path):
    with open(path) as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def main():
    assets, out, lists = sys.argv[1], sys.argv[2], sys.argv[3:]
    if os.path.exists(out):
        shutil.rmtree(out)
    every = sorted(os.path.relpath(os.path.join(d, n), assets)
                   for d, _, names in os.walk(assets) for n in names if not n.startswith("."))
    taken = set()
    packages = []
    for path in lists:
        names = listed(path)
        missing = [n for n in names if n not in every]
        if missing:
            sys.exit(f"web: {path} names files the assets do not have: {', '.join(missing[:5])}")
        packages.append([n for n in names if n not in taken])
        taken.update(names)
    packages.append([n for n in every if n not in taken])
    for number, names in enumerate(packages):
        for name in names:
            target = os.path.join(out, str(number), name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(os.path.join(assets, name), target)
        size = sum(os.path.getsize(os.path.join(assets, n)) for n in names)
        print(f"web: package {number}: {len(names)} files, {size / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
