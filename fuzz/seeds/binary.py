#!/usr/bin/python3
"""The seeds that are bytes rather than text, made afresh each run (the repository keeps no binary
file): small PNGs of every pixel format PNG has, with the chunks the game's pictures carry; raw
pixel inputs for the picture passes; and MP3 files with and without their tags.

    binary.py SEEDS    writes SEEDS/pictures, SEEDS/picture_pixels and SEEDS/sounds
"""
import math
import os
import struct
import sys
import zlib


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, depth, colour, bits_per_pixel, extra=b"", interlace=0, pattern=0):
    row = (width * bits_per_pixel + 7) // 8
    raw = b"".join(bytes([y % 5]) + bytes((x * 7 + y * 13 + pattern) % 256 for x in range(row))
                   for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def pictures():
    grey = bytes(range(0, 256, 17))
    palette = chunk(b"PLTE", bytes(c for i in range(16) for c in (i * 16, 255 - i * 16, i * 8)))
    return {
        "grey1.png": png(17, 5, 1, 0, 1),
        "grey2.png": png(9, 9, 2, 0, 2),
        "grey4-background.png": png(8, 8, 4, 0, 4, chunk(b"bKGD", b"\x00\x07")),
        "grey16.png": png(6, 4, 16, 0, 16),
        "rgb8.png": png(12, 10, 8, 2, 24, chunk(b"bKGD", bytes(6))),
        "rgb16.png": png(5, 5, 16, 2, 48),
        "palette4-clear.png": png(10, 10, 4, 3, 4, palette + chunk(b"tRNS", grey)),
        "grey-alpha8.png": png(7, 9, 8, 4, 16),
        "grey-alpha16.png": png(4, 4, 16, 4, 32),
        "rgba8-density.png": png(16, 12, 8, 6, 32, chunk(b"tEXt", b"pixels-per-point\x000.8")),
        "rgba8-interlaced.png": png(13, 11, 8, 6, 32, interlace=1),
        "rgba16-interlaced.png": png(9, 9, 16, 6, 64, chunk(b"gAMA", struct.pack(">I", 45455)), interlace=1),
        "rgba8-text.png": png(8, 8, 8, 6, 32, chunk(b"tEXt", b"Software\x00cairo"), pattern=9),
    }


def picture_pixels():
    """Width - 1, height - 1, format, colour key; then pixels (4 bytes a pixel, repeated)."""
    def picture(w, h, fmt, keyed, pixel):
        return bytes([w - 1, h - 1, fmt, keyed]) + b"".join(pixel(x, y) for y in range(h) for x in range(w))

    def disc(x, y, w=40, h=30):
        inside = math.hypot(x - w / 2, y - h / 2) < min(w, h) / 3
        return bytes([200, 120, 80, 255]) if inside else bytes([0, 0, 0, 0])

    def soft_edge(x, y):
        return bytes([255, 200, 220, max(0, 255 - abs(x - 16) * 24)])

    def speck(x, y):
        return bytes([9, 9, 9, 255 if (x, y) == (3, 17) else 0])

    return {
        "disc-abgr": picture(40, 30, 0, 0, disc),
        "disc-argb": picture(40, 30, 1, 0, disc),
        "disc-rgba": picture(40, 30, 2, 0, disc),
        "soft-edge": picture(32, 16, 0, 0, soft_edge),
        "one-speck": picture(24, 24, 0, 0, speck),
        "opaque": picture(12, 12, 0, 0, lambda x, y: bytes([x * 20, y * 20, 0, 255])),
        "palette": picture(16, 16, 5, 0, lambda x, y: bytes([(x + y) % 256, 0, 0, 0])),
        "keyed": picture(16, 16, 6, 1, lambda x, y: bytes([x % 2, y % 2, 0, 0])),
    }


def mp3(frames, tagged):
    """Silent MPEG-1 Layer III frames (128 kb/s, 44.1 kHz, mono) after a LAME header frame."""
    def frame(body):
        f = b"\xff\xfb\x90\xc4" + bytes(17) + body
        return f + bytes(417 - len(f))
    tag = b"ID3\x04\x00\x00\x00\x00\x00\x0a" + bytes(10) if tagged else b""
    return tag + frame(b"Info" + struct.pack(">III", 3, frames, 417 * (frames + 1))) + frame(b"") * frames


def sounds():
    whole = mp3(6, False)
    return {
        "whole.mp3": whole,
        "tagged.mp3": mp3(6, True),
        "cut.mp3": whole[:len(whole) // 2],
        "end-tag.mp3": whole + b"TAG" + bytes(125),
        "xing.mp3": whole.replace(b"Info", b"Xing", 1),
    }


def main():
    root = sys.argv[1]
    for folder, files in (("pictures", pictures()), ("picture_pixels", picture_pixels()), ("sounds", sounds())):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
        for name, data in files.items():
            with open(os.path.join(root, folder, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
