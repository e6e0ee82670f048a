"""The desktop window's icon: the splash's moon mascot, small."""
import cairo

from lib import draw as D
from screens import loading

ICON_PX = 64   # window managers scale down from here; more only makes the file bigger


def build(tree):
    tree.picture("misc/icon.png", icon())


def sound_jobs():
    return []


def icon():
    mascot = loading.mascot()
    side = ICON_PX / D.SCALE                      # in points
    pic = D.Picture(side, side)
    ctx = pic.ctx
    # The mascot's surface is in pixels: from its pixels to the icon's points.
    shrink = side / mascot.surface.get_width()
    ctx.scale(shrink, shrink)
    ctx.set_source_surface(mascot.surface, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    return pic
