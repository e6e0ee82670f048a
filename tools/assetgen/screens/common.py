"""Pieces every scene shares: the round buttons, the top mask, the photo frame and its layout,
the particle effects and their little textures."""
import math

from lib import draw as D
from lib import icons as I
from lib import layout as L
from lib import palette as P
from lib import particles as FX

from . import common_sounds

BUTTON = 64        # main buttons, points across: the activities place them 68-80 points apart
SMALL_BUTTON = 80  # tick, cross and save sit on panels and frames

BUTTONS = (
    ("misc/home.png", BUTTON, P.PINK, I.HOME),
    ("misc/next.png", BUTTON, P.MINT, I.NEXT),
    ("misc/camera.png", BUTTON, P.SKY, I.CAMERA),
    ("misc/soundOn.png", BUTTON, P.LAVENDER, I.SOUND_ON),
    ("misc/soundOff.png", BUTTON, P.LAVENDER, I.SOUND_OFF),
    ("misc/tick.png", SMALL_BUTTON, P.MINT, I.TICK),
    ("misc/cross.png", SMALL_BUTTON, P.PINK, I.CROSS),
    ("misc/save.png", SMALL_BUTTON, P.PEACH, I.SAVE),
)

# The photo frame: a polaroid card whose window holds a full-screen capture at half scale.
FRAME_W, FRAME_H = 572, 440
PHOTO_SCALE = 0.5
PHOTO_W, PHOTO_H = 960 * PHOTO_SCALE, 640 * PHOTO_SCALE
PHOTO_TOP = 36                                        # card border above the window
PHOTO_X = (FRAME_W - PHOTO_W) / 2
PHOTO_CENTRE = (FRAME_W / 2, FRAME_H - PHOTO_TOP - PHOTO_H / 2)   # y up, frame space


def build(tree):
    for name, size, colour, glyph in BUTTONS:
        # The code hit-tests the buttons by their boxes, so they keep their margins.
        tree.picture(name, I.button(size, colour, glyph), whole=True)
    tree.picture("misc/black.png", black())
    tree.picture("misc/frame.png", frame())
    # The code swaps the capture in: the placeholder keeps the capture's frame.
    tree.picture("misc/photoPlaceholder.png", photo_placeholder(), whole=True)
    particle_textures(tree)
    particle_files(tree)
    tree.layout("Armatures/snapShot.csb", *snapshot_layout())


def sound_jobs():
    return list(common_sounds.JOBS)


# ----- pictures -----

def black():
    pic = D.Picture(100, 100)
    pic.ctx.set_source_rgb(0, 0, 0)
    pic.ctx.paint()
    return pic


def frame():
    pic = D.Picture(FRAME_W, FRAME_H)
    ctx = pic.ctx
    m = 8  # room for the shadow and outline
    card = (m, m, FRAME_W - 2 * m, FRAME_H - 2 * m - 4)
    D.soft_shadow(ctx, lambda g: D.rounded_rect(ctx, card[0] - g / 2, card[1] - g / 2,
                                                card[2] + g, card[3] + g, 22 + g / 2),
                  dy=4, alpha=0.35, spread=6)
    D.rounded_rect(ctx, *card, 22)
    D.fill_outlined(ctx, D.linear(0, card[1], 0, card[1] + card[3],
                                  [(0, P.lighter(P.PINK, 0.35)), (1, P.lighter(P.LAVENDER, 0.25))]))
    # Inner cream card with a dotted pink stitch.
    inset = 12
    D.rounded_rect(ctx, card[0] + inset, card[1] + inset, card[2] - 2 * inset, card[3] - 2 * inset, 14)
    D.rgba(ctx, P.CREAM)
    ctx.fill_preserve()
    ctx.set_dash([0.1, 9])
    ctx.set_line_width(3.2)
    D.rgba(ctx, P.PINK, 0.9)
    ctx.stroke()
    ctx.set_dash([])
    # The photo window; the picture is drawn over it, the plum rim shows around it.
    wy = PHOTO_TOP
    ctx.rectangle(PHOTO_X - 1.5, wy - 1.5, PHOTO_W + 3, PHOTO_H + 3)
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.rectangle(PHOTO_X, wy, PHOTO_W, PHOTO_H)
    ctx.set_source(D.linear(0, wy, 0, wy + PHOTO_H, [(0, P.lighter(P.SKY, 0.5)),
                                                    (1, P.lighter(P.LAVENDER, 0.5))]))
    ctx.fill()
    # Bottom strip: hearts and stars, the polaroid's caption area.
    by = (wy + PHOTO_H + card[1] + card[3] - inset) / 2
    for i, x in enumerate(FRAME_W / 2 + 40 * k for k in range(-2, 3)):
        if i % 2 == 0:
            D.heart(ctx, x, by, 20)
            D.fill_outlined(ctx, (P.PINK, P.LAVENDER, P.PINK)[i // 2], outline=2)
        else:
            D.star(ctx, x, by, 11, 5.2, roundness=0.4)
            D.fill_outlined(ctx, P.PEACH, outline=2)
    # Washi tape across the top edge.
    ctx.save()
    ctx.translate(FRAME_W / 2, m + 2)
    ctx.rotate(math.radians(-3))
    D.rounded_rect(ctx, -62, -13, 124, 26, 4)
    D.rgba(ctx, P.MINT, 0.85)
    ctx.fill_preserve()
    D.rgba(ctx, P.PLUM, 0.55)
    ctx.set_line_width(1.5)
    ctx.stroke()
    for k in range(-50, 60, 20):
        D.circle(ctx, k, 0, 3)
        D.rgba(ctx, P.WHITE, 0.8)
        ctx.fill()
    ctx.restore()
    return pic


def photo_placeholder():
    """Stands in for the capture until the game gives "pic" its texture: full-screen size, so the
    frame looks right even if shown early. The frame waits off screen until a capture has
    arrived, so the placeholder is never really seen: a quarter of the pixels per point keeps
    the scene from holding a whole screen of pixels (9 MiB) for it."""
    pic = D.Picture(960, 640, density=0.5)
    ctx = pic.ctx
    D.gradient_background(ctx, 960, 640, P.lighter(P.SKY, 0.4), P.lighter(P.PINK, 0.5))
    I.draw_glyph(ctx, I.CAMERA, 480, 320, 90, P.lighter(P.SKY, 0.2))
    return pic


def particle_textures(tree):
    """White, soft-edged shapes: the emitters tint them."""
    spark = D.Picture(32, 32)
    D.glow_dot(spark.ctx, 16, 16, 15, alpha=0.45)
    D.sparkle(spark.ctx, 16, 16, 15, pinch=0.14)
    D.rgba(spark.ctx, P.WHITE)
    spark.ctx.fill()
    tree.picture("particles/spark.png", spark)

    star = D.Picture(32, 32)
    D.glow_dot(star.ctx, 16, 16, 16, alpha=0.25)
    D.star(star.ctx, 16, 16.8, 14, 6.6, roundness=0.35)
    D.rgba(star.ctx, P.WHITE)
    star.ctx.fill()
    tree.picture("particles/star.png", star)

    heart = D.Picture(32, 32)
    D.heart(heart.ctx, 16, 16.5, 27)
    D.rgba(heart.ctx, P.WHITE)
    heart.ctx.fill()
    tree.picture("particles/heart.png", heart)

    dot = D.Picture(16, 16)
    D.glow_dot(dot.ctx, 8, 8, 8)
    tree.picture("particles/dot.png", dot)

    confetti = D.Picture(16, 16)
    D.rounded_rect(confetti.ctx, 2, 4.5, 12, 7, 2.5)
    D.rgba(confetti.ctx, P.WHITE)
    confetti.ctx.fill()
    tree.picture("particles/confetti.png", confetti)


def particle_files(tree):
    # Normal blending for most: additive glows vanish on the pale pastel backgrounds.
    gold = (1.0, 0.9, 0.55, 1.0)
    tree.write("particles/tinyExp.plist", FX.emitter(
        "particles/star.png", max_particles=40, duration=-1, rate=30, life=0.55, life_var=0.2,
        speed=70, speed_var=30, angle=90, angle_var=180, gravity=(0, -60), spread=(10, 10),
        size=20, size_var=8, end_size=4, spin=(0, 180, 180, 180),
        start=gold, start_var=(0, 0.08, 0.3, 0), finish=(1.0, 0.7, 0.85, 0)))
    tree.write("particles/tinyExp2.plist", FX.emitter(
        "particles/heart.png", max_particles=36, duration=-1, rate=24, life=0.7, life_var=0.2,
        speed=60, speed_var=25, angle=90, angle_var=70, gravity=(0, 40), spread=(12, 12),
        size=18, size_var=6, end_size=8, spin=(0, 25, 0, 40),
        start=(1.0, 0.6, 0.75, 1.0), start_var=(0, 0.2, 0.2, 0), finish=(0.85, 0.7, 1.0, 0)))
    tree.write("particles/moveParticle.plist", FX.emitter(
        "particles/dot.png", max_particles=80, duration=-1, rate=70, life=0.6, life_var=0.25,
        speed=14, speed_var=10, angle=90, angle_var=180, gravity=(0, -20), spread=(6, 6),
        size=12, size_var=6, end_size=2, start=(1.0, 0.95, 0.8, 1.0),
        start_var=(0, 0.05, 0.2, 0), finish=(1.0, 0.6, 0.85, 0), additive=True))
    tree.write("particles/endScene.plist", FX.emitter(
        "particles/confetti.png", max_particles=320, duration=2.0, rate=150, life=2.6, life_var=0.8,
        speed=520, speed_var=160, angle=90, angle_var=38, gravity=(0, -480), spread=(240, 20),
        size=20, size_var=6, end_size=16, spin=(0, 180, 540, 360),
        start=(0.9, 0.78, 0.9, 1.0), start_var=(0.1, 0.22, 0.1, 0), finish=(0.9, 0.78, 0.9, 0.0),
        finish_var=(0.1, 0.22, 0.1, 0)))
    tree.write("particles/explosion.plist", FX.emitter(
        "particles/spark.png", max_particles=100, duration=0.3, rate=320, life=0.6, life_var=0.2,
        speed=320, speed_var=110, angle=90, angle_var=180, spread=(6, 6),
        size=24, size_var=10, end_size=4, spin=(0, 90, 180, 90),
        start=(1.0, 0.72, 0.82, 1.0), start_var=(0, 0.15, 0.15, 0), finish=(1.0, 0.9, 0.6, 0)))
    tree.write("particles/click_1.plist", FX.emitter(
        "particles/dot.png", max_particles=24, duration=0.2, rate=110, life=0.35, life_var=0.1,
        speed=130, speed_var=40, angle=90, angle_var=180, size=14, size_var=4, end_size=2,
        start=(0.85, 0.95, 1.0, 1.0), start_var=(0.1, 0.05, 0, 0), finish=(1.0, 0.75, 0.9, 0),
        additive=True))


# ----- layout -----

def snapshot_layout():
    """The photo frame that flies in when a picture is taken. Loaded, it waits off the top of the
    screen; "snap" brings it to the centre, "snapOut" drops it away."""
    out, centre = (480, 1100), (480, 320)
    root = L.Node(name="snapShot", size=(960, 640))
    frame = root.add(L.sprite("frame", "frame.png", out, scale=0.6, rotation=-10))
    frame.add(L.sprite("pic", "photoPlaceholder.png", PHOTO_CENTRE, scale=PHOTO_SCALE))
    frame.add(L.sprite("save", "save.png", (FRAME_W - 40, 40), z=1))
    frame.add(L.sprite("cross", "cross.png", (FRAME_W - 16, FRAME_H - 16), z=1, scale=1.2))
    frame.add(L.sprite("next", "next.png", (-140, FRAME_H / 2), visible=False))
    tl = L.Timeline(60)
    tl.animation("snap", 0, 30).animation("snapOut", 40, 70)
    tl.track("frame", "position", [(0, out, "backOut"), (30, centre), (40, centre, "sineIn"),
                                   (70, (480, -420))])
    tl.track("frame", "scale", [(0, (0.6, 0.6), "backOut"), (30, (1, 1)), (40, (1, 1), "sineIn"),
                                (70, (0.7, 0.7))])
    tl.track("frame", "rotation", [(0, -10, "cubicOut"), (30, 0), (40, 0, "sineIn"), (70, 12)])
    return root, tl
