#!/usr/bin/python3
"""The web page's own pictures, drawn like the game's: the home-screen icons at the sizes browsers
ask for (Lulu, the splash's moon, as the window's icon shows her), the favicon, the manifest that
names them with the splash's colours, and the cards the page lays over the game (turn your phone,
the goodbye after quitting, an activity still on its way).

    /usr/bin/python3 tools/assetgen/web_page.py OUT"""
import io
import json
import math
import os
import struct
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

from lib import draw as D  # noqa: E402
from lib import palette as P  # noqa: E402
from lib import widgets as W  # noqa: E402
from screens import loading  # noqa: E402

# The splash's sky at its top and its peach at the bottom: the page shows these before the game.
SKY_TOP = P.mix(P.LAVENDER, P.SKY, 0.35)
SKY_BOTTOM = P.lighter(P.PEACH, 0.2)
# Sizes Chromium, Android and iOS look for; 512 is what a splash screen of an installed app uses.
ICONS = (192, 512)
TOUCH_ICON = 180
FAVICON = (16, 32, 48)
# A maskable icon keeps its picture inside the middle 80%: launchers cut a circle or squircle.
MASK_SAFE = 0.8
# The cards are drawn at 3 pixels a point, sharp on the densest phone screens.
CARD_DENSITY = 3


def hex_colour(c):
    return "#%02x%02x%02x" % tuple(int(round(v * 255)) for v in c)


def png(surface):
    out = io.BytesIO()
    surface.write_to_png(out)
    return out.getvalue()


def lulu(ctx, cx, cy, side):
    """The mascot centred on (cx, cy), `side` units across, as sharp as the context's scale."""
    scale = max(ctx.user_to_device_distance(side, 0)[0], 1.0)
    mascot = loading.mascot(density=scale / 150 * 1.01)
    ctx.save()
    shrink = side / mascot.surface.get_width()
    ctx.translate(cx - side / 2, cy - side / 2)
    ctx.scale(shrink, shrink)
    ctx.set_source_surface(mascot.surface, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    ctx.restore()


def icon(px, opaque=False, inset=1.0):
    """Lulu on a clear square, or on the splash's sky when `opaque` (launchers that put every icon
    on a white plate would show the clear one on white)."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, px, px)
    ctx = cairo.Context(surface)
    if opaque:
        ctx.set_source(D.linear(0, 0, 0, px, [(0, SKY_TOP), (1, SKY_BOTTOM)]))
        ctx.paint()
    lulu(ctx, px / 2, px / 2, px * inset)
    return png(surface)


def favicon():
    """An ICO holding PNG pictures, which every browser that asks for /favicon.ico reads."""
    pictures = [icon(px) for px in FAVICON]
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries, data = b"", b""
    for px, picture in zip(FAVICON, pictures):
        entries += struct.pack("<BBBBHHII", px, px, 0, 0, 1, 32, len(picture), offset + len(data))
        data += picture
    return header + entries + data


def card_picture(w, h):
    pic = D.Picture(w, h, CARD_DENSITY)
    W.card(pic.ctx, 6, 6, w - 12, h - 18, r=30)
    return pic


def turn_card():
    """Portrait: a phone turning onto its side, and Lulu asking for it."""
    w, h = 300, 380
    pic = card_picture(w, h)
    ctx = pic.ctx
    lulu(ctx, w / 2, 92, 132)
    # The phone, tilted on its way to lying down, with the arrow of the turn around it.
    cx, cy = w / 2, 214
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-math.pi / 5)
    D.rounded_rect(ctx, -26, -44, 52, 88, 10)
    D.fill_outlined(ctx, P.LAVENDER)
    D.rounded_rect(ctx, -19, -34, 38, 64, 4)
    D.fill_outlined(ctx, P.lighter(P.SKY, 0.5), outline=2)
    ctx.restore()
    ctx.new_path()
    ctx.arc(cx, cy, 62, math.radians(200), math.radians(320))
    D.rgba(ctx, P.PINK)
    ctx.set_line_width(7)
    ctx.stroke()
    # The arrow's head, pointing the way the arc turns at its end.
    end, ahead = math.radians(320), math.radians(320 + 90)
    ex, ey = cx + 62 * math.cos(end), cy + 62 * math.sin(end)
    ctx.move_to(ex + 16 * math.cos(ahead), ey + 16 * math.sin(ahead))
    ctx.line_to(ex + 12 * math.cos(end), ey + 12 * math.sin(end))
    ctx.line_to(ex - 12 * math.cos(end), ey - 12 * math.sin(end))
    ctx.close_path()
    D.fill_outlined(ctx, P.PINK, outline=2)
    D.outlined_text(ctx, "Turn your phone", w / 2, 310, 28, P.PINK, outline=2.4)
    W.text_lines(ctx, ["Moonvale plays on its side"], w / 2, 330, 17)
    return pic.png_bytes()


def lulu_card(size, lulu_at, title, colour, line):
    """Lulu over a title and a line of words, on a card `size` points: `lulu_at` is her centre's
    height and her size, `title` and `line` each their words, height and font size."""
    w, h = size
    pic = card_picture(w, h)
    ctx = pic.ctx
    lulu(ctx, w / 2, *lulu_at)
    D.outlined_text(ctx, title[0], w / 2, title[1], title[2], colour, outline=2.4)
    W.text_lines(ctx, [line[0]], w / 2, line[1], line[2])
    return pic.png_bytes()


def goodbye_card():
    """After "yes" in the exit dialog: the game has stopped; the button below plays it again."""
    return lulu_card((340, 300), (100, 150), ("See you soon!", 200, 30), P.PINK, ("Thank you for playing", 224, 18))


def play_again_button():
    pic = W.pill(220, 64, P.MINT, "Play again", size=26)
    return pic.png_bytes()


def waiting_card():
    """An activity whose pictures are still coming: Lulu waits with the player."""
    return lulu_card((340, 260), (96, 140), ("Almost there...", 190, 28), P.LAVENDER,
                     ("getting everything ready", 212, 17))


def manifest():
    """Installs as a landscape game of its own, starting on the splash's colours."""
    icons = [{"src": f"icon-{px}.png", "sizes": f"{px}x{px}", "type": "image/png", "purpose": "any"}
             for px in ICONS]
    icons.append({"src": "icon-maskable-512.png", "sizes": "512x512", "type": "image/png", "purpose": "maskable"})
    return json.dumps({
        "name": "Moonvale",
        "short_name": "Moonvale",
        "description": "Dress up, make up and get ready for a night out in Moonvale.",
        "id": "./",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "display_override": ["fullscreen", "standalone"],
        "orientation": "landscape",
        "background_color": hex_colour(SKY_TOP),
        "theme_color": hex_colour(SKY_TOP),
        "icons": icons,
    }, indent=2).encode() + b"\n"


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    files = {f"icon-{px}.png": icon(px) for px in ICONS}
    files["icon-maskable-512.png"] = icon(512, opaque=True, inset=MASK_SAFE * 0.95)
    files["apple-touch-icon.png"] = icon(TOUCH_ICON, opaque=True, inset=0.9)
    files["favicon.ico"] = favicon()
    files["manifest.webmanifest"] = manifest()
    files["card-turn.png"] = turn_card()
    files["card-goodbye.png"] = goodbye_card()
    files["button-again.png"] = play_again_button()
    files["card-waiting.png"] = waiting_card()
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    print("assetgen: the web page's %d pictures and manifest in %s" % (len(files), out))


if __name__ == "__main__":
    main()
