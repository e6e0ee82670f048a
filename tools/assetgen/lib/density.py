"""How many pixels a picture file has per design point: a "pixels-per-point" text chunk right
after the PNG header (docs/formats.md), read by the game in the same pass as the size. A picture
without one is at the content scale."""
import re
import struct
import zlib

CONTENT_SCALE = 2
KEYWORD = b"pixels-per-point"
HEADER_END = 8 + 25     # the PNG signature and the IHDR chunk
LARGEST = 16            # what the game accepts: (0, LARGEST]


def text(density):
    """The chunk's decimal value: short, and exact for the densities we draw at ("0.8")."""
    return ("%.6f" % density).rstrip("0").rstrip(".")


def with_density(png, density):
    """PNG bytes with the chunk after the header; the content scale needs none."""
    if density == CONTENT_SCALE:
        return png
    data = KEYWORD + b"\0" + text(density).encode("ascii")
    chunk = struct.pack(">I", len(data)) + b"tEXt" + data + \
        struct.pack(">I", zlib.crc32(b"tEXt" + data) & 0xffffffff)
    return png[:HEADER_END] + chunk + png[HEADER_END:]


def read(png):
    """The density PNG bytes say they have: the content scale without the chunk, None when the
    chunk holds no number the game accepts. Only chunks before the pixel data count."""
    at = HEADER_END
    while at + 8 <= len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        if kind in (b"IDAT", b"IEND"):
            break
        data = png[at + 8:at + 8 + length]
        if kind == b"tEXt" and data.startswith(KEYWORD + b"\0"):
            value = data[len(KEYWORD) + 1:]
            if not re.fullmatch(rb"[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?", value):
                return None
            value = float(value)
            return value if 0 < value <= LARGEST else None
        at += 12 + length
    return CONTENT_SCALE


def read_file(path):
    with open(path, "rb") as f:
        return read(f.read())
