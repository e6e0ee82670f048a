"""The splash: the loading screen with the title, the moon mascot and the progress bar, and the
sparkles the game sets around the title."""
import math
import random

from lib import draw as D
from lib import layout as L
from lib import palette as P
from lib import particles as FX

W, H = 960, 640
TITLE_AT = (480, 424)
MASCOT_AT = (480, 258)
BAR_AT = (480, 150)
TEXT_AT = (480, 104)

BAR_W, BAR_H = 468, 48          # the bar's body in points
BAR_MARGIN = 8                  # room for its shadow
TRACK_INSET = 6                 # body edge to the fill's track
FILL_W, FILL_H = BAR_W - 2 * TRACK_INSET, BAR_H - 2 * TRACK_INSET

# Twinkling stars in the sky: position, scale.
STARS = (((118, 560), 0.9), ((250, 604), 0.55), ((846, 572), 1.0), ((735, 612), 0.6),
         ((70, 420), 0.5), ((900, 430), 0.6), ((190, 300), 0.45), ((790, 318), 0.5))
TWINKLE_LOW = 60   # a star's opacity between flares


def twinkle_peak(i):
    """Frame (30-90 of the 120-frame loop) at which star i flares."""
    return 30 + (i * 29) % 61


def build(tree):
    tree.picture("loading/bg.png", background())
    tree.picture("loading/title.png", title(), whole=True)   # the menu hit-tests its box
    tree.picture("loading/mascot.png", mascot())
    tree.picture("loading/barFrame.png", bar_frame())
    tree.picture("loading/barFill.png", bar_fill(), whole=True)  # fills from its left edge
    tree.picture("loading/loadingText.png", loading_text())
    tree.picture("loading/twinkle.png", twinkle())
    tree.layout("Armatures/loadingSc.csb", *loading_layout())
    tree.write("Adloading/title.plist", title_sparkles())


def sound_jobs():
    return []   # the splash plays no sound


# ----- pictures -----

def background():
    pic = D.Picture(W, H)
    ctx = pic.ctx
    D.gradient_background(ctx, W, H, P.mix(P.LAVENDER, P.SKY, 0.35), P.lighter(P.PEACH, 0.2),
                          middle=P.lighter(P.PINK, 0.45))
    # A soft glow behind the title so the words lift off the sky.
    tx, ty = TITLE_AT[0], H - TITLE_AT[1]
    ctx.set_source(D.radial(tx, ty, 0, 420, [(0, P.WHITE, 0.55), (0.5, P.WHITE, 0.2),
                                             (1, P.WHITE, 0.0)]))
    ctx.paint()
    D.bokeh(ctx, W, H, seed=7, count=18, r_min=24, r_max=95, alpha=(0.18, 0.4))
    rng = random.Random(3)
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.62)
        D.glow_dot(ctx, x, y, rng.uniform(1.5, 3.6), alpha=rng.uniform(0.5, 0.95))
    # Rolling hills of the vale, back to front, with a few lollipop trees on the middle one.
    back = Hill(455, 38, 0.6, P.lighter(P.LAVENDER, 0.42))
    middle = Hill(505, 30, 2.3, P.lighter(P.PINK, 0.55))
    front = Hill(566, 20, 4.0, P.lighter(P.MINT, 0.4))
    back.draw(ctx)
    middle.draw(ctx)
    for x, r, colour in ((46, 24, P.MINT), (98, 17, P.PINK), (858, 19, P.LAVENDER),
                         (910, 26, P.MINT)):
        tree(ctx, x, middle.y(x) + 6, r, colour)
    front.draw(ctx)
    for i in range(26):
        x = 18 + i * 36.5 + rng.uniform(-8, 8)
        y = front.y(x) + rng.uniform(10, 50)
        if 200 < x < 760:
            continue   # keep the flowers away from under the bar
        D.circle(ctx, x, y, rng.uniform(2.2, 3.4))
        D.rgba(ctx, rng.choice((P.WHITE, P.PINK, P.PEACH)), 0.9)
        ctx.fill()
    return pic


class Hill:
    """A soft band of rolling ground: `base` is its mean top edge (picture y, down)."""

    def __init__(self, base, amp, phase, colour):
        self.base, self.amp, self.phase, self.colour = base, amp, phase, colour

    def y(self, x):
        return self.base - self.amp * (math.sin(x / 170.0 + self.phase) * 0.75 +
                                       math.sin(x / 83.0 + self.phase * 1.7) * 0.25)

    def draw(self, ctx):
        ctx.new_path()
        ctx.move_to(0, H)
        for i in range(97):
            x = W * i / 96
            ctx.line_to(x, self.y(x))
        ctx.line_to(W, H)
        ctx.close_path()
        top = self.base - self.amp
        ctx.set_source(D.linear(0, top, 0, H, [(0, P.lighter(self.colour, 0.25)), (0.25, self.colour),
                                               (1, P.mix(self.colour, P.LAVENDER, 0.3))]))
        ctx.fill()
        # A light rim along the crest, as if the moon lit it.
        ctx.new_path()
        for i in range(97):
            x = W * i / 96
            ctx.line_to(x, self.y(x) + 1.5)
        D.rgba(ctx, P.WHITE, 0.55)
        ctx.set_line_width(3)
        ctx.stroke()


def tree(ctx, x, ground, r, colour):
    line = P.mix(P.PLUM, P.WHITE, 0.3)
    D.rounded_rect(ctx, x - 3, ground - r * 1.6, 6, r * 1.6, 3)
    D.fill_outlined(ctx, P.mix(P.PEACH, P.PLUM, 0.35), outline=2, colour=line)
    D.circle(ctx, x, ground - r * 1.7, r)
    D.fill_outlined(ctx, D.linear(0, ground - r * 2.7, 0, ground - r * 0.7,
                                  [(0, P.lighter(colour, 0.35)), (1, colour)]),
                    outline=2, colour=line)
    D.ellipse(ctx, x - r * 0.35, ground - r * 2.1, r * 0.32, r * 0.2)
    D.rgba(ctx, P.WHITE, 0.6)
    ctx.fill()


TITLE_W, TITLE_H = 720, 240


def title():
    pic = D.Picture(TITLE_W, TITLE_H)
    ctx = pic.ctx
    cx, cy = TITLE_W / 2 + 16, TITLE_H / 2 + 14
    size = 122
    D.font(ctx, size, "Comfortaa")
    tracking = -2

    def letters(dy=0.0):
        ctx.new_path()
        D.text_path_centred(ctx, "Moonvale", cx, cy + dy, tracking)

    # A soft white halo lifts the words off the sky, then depth: the words in plum, lower.
    for grow, alpha in ((26, 0.25), (20, 0.5), (16, 0.9)):
        letters(4)
        D.rgba(ctx, P.WHITE, alpha)
        ctx.set_line_width(grow)
        ctx.stroke()
    letters(8)
    D.rgba(ctx, P.mix(P.PLUM, (0, 0, 0), 0.1))
    ctx.set_line_width(10)
    ctx.stroke_preserve()
    ctx.fill()
    letters()
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(10)
    ctx.stroke()
    ext = ctx.text_extents("Moonvale")
    top, bottom = cy - ext.height / 2, cy + ext.height / 2
    letters()
    ctx.set_source(D.linear(0, top, 0, bottom, [(0, P.lighter(P.PINK, 0.55)), (0.45, P.PINK),
                                                (1, P.mix(P.PINK, P.LAVENDER, 0.7))]))
    ctx.fill_preserve()
    # Gloss on the upper part of every letter.
    ctx.save()
    ctx.clip()
    ctx.new_path()
    ctx.move_to(0, top - 10)
    ctx.line_to(TITLE_W, top - 10)
    ctx.line_to(TITLE_W, top + ext.height * 0.36)
    ctx.curve_to(TITLE_W * 0.66, top + ext.height * 0.46, TITLE_W * 0.33, top + ext.height * 0.3,
                 0, top + ext.height * 0.42)
    ctx.close_path()
    D.rgba(ctx, P.WHITE, 0.42)
    ctx.fill()
    ctx.restore()
    # The moon hanging off the M, and a few stars by the last letters.
    ctx.save()
    ctx.translate(cx - ext.width / 2 - 6, top - 6)
    ctx.rotate(math.radians(-18))
    D.crescent_fill(ctx, 0, 0, 34, D.linear(0, -34, 0, 34, [(0, P.lighter(P.MOON, 0.4)),
                                                             (1, P.mix(P.MOON, P.PEACH, 0.6))]),
                    bite=0.5)
    # Sleepy face on the crescent.
    ctx.set_line_width(2.6)
    D.rgba(ctx, P.PLUM)
    ctx.new_path()
    ctx.arc(-17, -1, 4.5, math.radians(20), math.radians(160))
    ctx.stroke()
    D.ellipse(ctx, -16, 10, 5, 3)
    D.rgba(ctx, P.BLUSH, 0.55)
    ctx.fill()
    ctx.restore()
    for (x, y, r, c) in ((cx + ext.width / 2 + 4, top - 4, 16, P.PEACH),
                         (cx + ext.width / 2 - 40, top - 24, 10, P.SKY),
                         (cx + ext.width / 2 + 26, top + 30, 8, P.MINT)):
        D.star(ctx, x, y, r, r * 0.48, roundness=0.35, turn=12)
        D.fill_outlined(ctx, c, outline=2.5)
    return pic


def mascot(density=D.SCALE):
    """Lulu, the little full moon who waits with the player (`density` pixels a point)."""
    S = 150
    pic = D.Picture(S, S, density)
    ctx = pic.ctx
    cx, cy, r = S / 2, S / 2 - 6, 54
    D.glow_dot(ctx, cx, cy, r + 20, colour=P.lighter(P.MOON, 0.5), alpha=0.5)
    D.circle(ctx, cx, cy, r)
    D.fill_outlined(ctx, D.radial(cx - 14, cy - 18, 4, r * 1.25,
                                  [(0, P.lighter(P.MOON, 0.6)), (0.6, P.MOON),
                                   (1, P.mix(P.MOON, P.PEACH, 0.8))]))
    # Craters.
    for (x, y, rr) in ((-30, -24, 7), (-41, -4, 4.5), (28, -31, 5), (40, -9, 4)):
        D.circle(ctx, cx + x, cy + y, rr)
        D.rgba(ctx, P.PEACH, 0.7)
        ctx.fill_preserve()
        D.rgba(ctx, P.mix(P.PEACH, P.PLUM, 0.25), 0.5)
        ctx.set_line_width(1.5)
        ctx.stroke()
    # Big eyes with highlights.
    for side in (-1, 1):
        ex, ey = cx + side * 18, cy - 2
        D.ellipse(ctx, ex, ey, 8.5, 11)
        D.rgba(ctx, P.PLUM)
        ctx.fill()
        D.circle(ctx, ex + 2.8, ey - 4.2, 3.4)
        D.rgba(ctx, P.WHITE)
        ctx.fill()
        D.circle(ctx, ex - 2.6, ey + 4, 1.6)
        ctx.fill()
        D.ellipse(ctx, cx + side * 31, cy + 13, 8, 5)
        D.rgba(ctx, P.BLUSH, 0.5)
        ctx.fill()
    ctx.new_path()
    ctx.arc(cx, cy + 10, 6, math.radians(20), math.radians(160))
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(2.6)
    ctx.stroke()
    # A bow on top.
    bx, by = cx + 28, cy - r + 8
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(bx, by)
        ctx.curve_to(bx + side * 10, by - 16, bx + side * 22, by - 8, bx + side * 18, by + 4)
        ctx.curve_to(bx + side * 14, by + 10, bx + side * 6, by + 6, bx, by)
        ctx.close_path()
        D.fill_outlined(ctx, P.PINK, outline=2.5)
    D.circle(ctx, bx, by, 5)
    D.fill_outlined(ctx, P.lighter(P.PINK, 0.25), outline=2.5)
    # Holding a heart.
    hx, hy = cx, cy + r - 10
    D.heart(ctx, hx, hy, 34)
    D.fill_outlined(ctx, D.linear(0, hy - 17, 0, hy + 17, [(0, P.lighter(P.PINK, 0.3)),
                                                            (1, P.BLUSH)]), outline=2.6)
    D.ellipse(ctx, hx - 7, hy - 6, 4, 2.6)
    D.rgba(ctx, P.WHITE, 0.8)
    ctx.fill()
    for side in (-1, 1):
        D.circle(ctx, hx + side * 16, hy + 2, 6)
        D.fill_outlined(ctx, P.MOON, outline=2.4)
    return pic


def bar_frame():
    pic = D.Picture(BAR_W + 2 * BAR_MARGIN, BAR_H + 2 * BAR_MARGIN)
    ctx = pic.ctx
    x, y = BAR_MARGIN, BAR_MARGIN
    D.soft_shadow(ctx, lambda g: D.rounded_rect(ctx, x - g / 2, y - g / 2, BAR_W + g, BAR_H + g,
                                                BAR_H / 2 + g / 2), dy=3, alpha=0.3, spread=5)
    D.rounded_rect(ctx, x, y, BAR_W, BAR_H, BAR_H / 2)
    D.fill_outlined(ctx, D.linear(0, y, 0, y + BAR_H, [(0, P.WHITE), (1, P.lighter(P.LAVENDER, 0.6))]))
    tx, ty = x + TRACK_INSET, y + TRACK_INSET
    D.rounded_rect(ctx, tx, ty, FILL_W, FILL_H, FILL_H / 2)
    ctx.set_source(D.linear(0, ty, 0, ty + FILL_H, [(0, P.mix(P.LAVENDER, P.PLUM, 0.25)),
                                                   (0.35, P.lighter(P.LAVENDER, 0.35)),
                                                   (1, P.lighter(P.LAVENDER, 0.55))]))
    ctx.fill_preserve()
    D.rgba(ctx, P.PLUM, 0.5)
    ctx.set_line_width(1.5)
    ctx.stroke()
    return pic


def bar_fill():
    pic = D.Picture(FILL_W, FILL_H)
    ctx = pic.ctx
    D.rounded_rect(ctx, 0.5, 0.5, FILL_W - 1, FILL_H - 1, FILL_H / 2 - 0.5)
    ctx.save()
    ctx.clip_preserve()
    ctx.set_source(D.linear(0, 0, FILL_W, 0, [(0, P.PINK), (0.55, P.mix(P.PINK, P.LAVENDER, 0.6)),
                                              (1, P.LAVENDER)]))
    ctx.fill()
    # Candy stripes, a darker lower lip and a gloss band.
    ctx.set_line_width(9)
    D.rgba(ctx, P.WHITE, 0.16)
    for k in range(-2, int(FILL_W / 24) + 3):
        ctx.move_to(k * 24, FILL_H + 4)
        ctx.line_to(k * 24 + FILL_H + 8, -4)
        ctx.stroke()
    ctx.set_source(D.linear(0, FILL_H * 0.55, 0, FILL_H, [(0, P.PLUM, 0.0), (1, P.PLUM, 0.22)]))
    ctx.paint()
    D.rounded_rect(ctx, 8, 4, FILL_W - 16, FILL_H * 0.32, FILL_H * 0.16)
    D.rgba(ctx, P.WHITE, 0.5)
    ctx.fill()
    ctx.restore()
    return pic


def loading_text():
    pic = D.Picture(210, 48)
    ctx = pic.ctx
    D.outlined_text(ctx, "Loading...", 105, 24, 28, P.PLUM, outline=3, family="Quicksand",
                    colour=P.WHITE, tracking=1)
    return pic


def twinkle():
    pic = D.Picture(40, 40)
    ctx = pic.ctx
    D.glow_dot(ctx, 20, 20, 19, colour=P.lighter(P.MOON, 0.3), alpha=0.55)
    D.sparkle(ctx, 20, 20, 17, pinch=0.16)
    D.rgba(ctx, P.WHITE)
    ctx.fill()
    return pic


# ----- layout and effects -----

def loading_layout():
    root = L.Node(name="loadingSc", size=(W, H))
    root.add(L.sprite("bg", "loading/bg.png", (W / 2, H / 2)))
    stars = root.add(L.Node(name="stars", size=(W, H)))
    for i, (at, scale) in enumerate(STARS):
        # Loaded as the loop's first frame shows it, so nothing jumps when it starts.
        stars.add(L.sprite("star%d" % i, "loading/twinkle.png", at, scale=scale * 0.7,
                           opacity=TWINKLE_LOW))
    root.add(L.sprite("mascot", "loading/mascot.png", (MASCOT_AT[0], MASCOT_AT[1] + 5),
                      rotation=-4, z=1))
    root.add(L.sprite("title", "loading/title.png", TITLE_AT, z=1))
    root.add(L.sprite("barFrame", "loading/barFrame.png", BAR_AT, z=3))
    root.add(L.Node("progressbar", "LoadingBar_0", BAR_AT, image="loading/barFill.png",
                    percent=0, z=4))
    root.add(L.sprite("loadingText", "loading/loadingText.png", TEXT_AT, z=3))

    tl = L.Timeline(60)
    tl.animation("idle", 0, 120).play_on_start("idle", loop=True)
    x, y = TITLE_AT
    tl.track("title", "position", [(0, (x, y), "sineInOut"), (60, (x, y + 8), "sineInOut"),
                                   (120, (x, y))])
    mx, my = MASCOT_AT
    tl.track("mascot", "position", [(0, (mx, my + 5), "sineInOut"), (60, (mx, my - 3), "sineInOut"),
                                    (120, (mx, my + 5))])
    tl.track("mascot", "rotation", [(0, -4, "sineInOut"), (60, 4, "sineInOut"), (120, -4)])
    tl.track("loadingText", "opacity", [(0, 255, "sineInOut"), (60, 150, "sineInOut"), (120, 255)])
    for i, (_, scale) in enumerate(STARS):
        # Each star flares once a loop, at its own moment, and is dim at the seam.
        peak = twinkle_peak(i)
        low, high = TWINKLE_LOW, 255
        s0, s1 = scale * 0.7, scale * 1.1
        path = "stars/star%d" % i
        frames = (0, peak - 25, peak, peak + 25, 120)
        tl.track(path, "opacity", [(f, high if f == peak else low, "sineInOut") for f in frames])
        tl.track(path, "scale", [(f, (s1, s1) if f == peak else (s0, s0), "sineInOut")
                                 for f in frames])
    return root, tl


def title_sparkles():
    return FX.emitter(
        "particles/spark.png", max_particles=48, duration=-1, rate=24, life=1.4, life_var=0.5,
        speed=8, speed_var=6, angle=90, angle_var=180, spread=(260, 60),
        size=26, size_var=10, end_size=6, end_size_var=4, spin=(0, 45, 90, 45),
        start=(1.0, 0.97, 0.9, 0.95), start_var=(0, 0.03, 0.1, 0.05), finish=(1.0, 0.8, 0.95, 0.0),
        additive=True)
