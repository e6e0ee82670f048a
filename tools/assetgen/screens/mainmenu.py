"""The title screen: an evening rooftop over the city, Mia dancing on a little stage, the title,
the play and more-games buttons, and the welcome jingle.

mainMenu.csb holds the whole screen; playBtn.csb, moreFun.csb, title.csb and MainCharacter.csb
have the same subtrees as the nodes of those names, and their timelines run on those nodes."""
import math
import random

from lib import characters as C
from lib import draw as D
from lib import layout as L
from lib import moves as M
from lib import palette as P
from lib import sound as S
from lib import voice as V
from lib import widgets as W

W_, H_ = 960, 640
FOLDER = "scenes/mainMenu/"

GIRL_AT = (728, 48)         # her feet, design points
GIRL_SCALE = 0.98
TITLE_AT = (326, 498)
TITLE_SCALE = 0.78
PLAY_AT = (326, 282)
MORE_AT = (326, 160)
MOON_AT = (150, 110)        # moonlight centre, picture points, y down
WHEEL_AT = (548, 372)

STARS = (((64, 610), 0.7), ((200, 628), 0.45), ((470, 600), 0.55), ((612, 470), 0.5),
         ((880, 520), 0.8), ((940, 430), 0.45), ((30, 420), 0.5))
BOKEH = (((120, 300), 70, P.PINK), ((470, 420), 54, P.LAVENDER), ((600, 200), 64, P.SKY),
         ((880, 300), 80, P.PINK), ((250, 590), 48, P.MINT), ((820, 150), 58, P.PEACH),
         ((40, 150), 60, P.LAVENDER), ((540, 560), 40, P.PEACH))
LOOP = 240                  # mainAni, 4 s
BOKEH_HIGH = 80


def build(tree):
    tree.picture(FOLDER + "bg.png", background())
    tree.picture(FOLDER + "bokeh.png", bokeh_disc())
    tree.picture(FOLDER + "bulbGlow.png", bulb_glow())
    tree.picture(FOLDER + "beam.png", beam())
    tree.picture(FOLDER + "tagline.png", W.ribbon(380, 72, "Date Night Makeover", P.LAVENDER,
                                                  size=25))
    # The two buttons are hit-tested by their boxes, so they keep their margins.
    tree.picture(FOLDER + "play.png", W.pill(262, 108, P.PINK, "Play", size=50, icon=play_badge),
                 whole=True)
    tree.picture(FOLDER + "more.png", W.pill(236, 78, P.LAVENDER, "More Games", size=25,
                                             family="Comfortaa", icon=grid_badge), whole=True)

    girl = C.girl()
    character = girl.node("MainCH", GIRL_AT, scale=GIRL_SCALE, show=("crown", "earing"), z=3)
    title = title_node()
    play = L.sprite("playBtn", FOLDER + "play.png", PLAY_AT, scale=0, z=5)
    more = L.sprite("moreFun", FOLDER + "more.png", MORE_AT, scale=0, z=5)

    root = L.Node(name="mainMenu", size=(W_, H_))
    root.add(L.sprite("bg", FOLDER + "bg.png", (W_ / 2, H_ / 2)))
    stars = root.add(L.Node(name="stars", size=(W_, H_), z=1))
    for i, (at, s) in enumerate(STARS):
        stars.add(L.sprite("star%d" % i, "loading/twinkle.png", at, scale=s * 0.7, opacity=70))
    beams = root.add(L.Node(name="beams", size=(W_, H_), z=1))
    for i, (x, turn) in enumerate(((610, -16), (850, 14))):
        beams.add(L.sprite("beam%d" % i, FOLDER + "beam.png", (x, 664), anchor=(0.5, 1.0),
                           rotation=turn, opacity=150))
    bokeh = root.add(L.Node(name="bokeh", size=(W_, H_), z=2))
    for i, (at, r, colour) in enumerate(BOKEH):
        bokeh.add(L.sprite("bokeh%d" % i, FOLDER + "bokeh.png", at, scale=r / 50.0,
                           color=[int(c * 255) for c in colour], opacity=BOKEH_HIGH))
    lights = root.add(L.Node(name="lights", size=(W_, H_), z=2))
    for i, (x, y) in enumerate(bulbs()):
        lights.add(L.sprite("glow%d" % i, FOLDER + "bulbGlow.png", (x, H_ - y),
                            opacity=255 if i % 2 == 0 else 90))
    root.add(character)
    root.add(title)
    root.add(play)
    root.add(more)

    tree.layout("Armatures/mainMenu.csb", root, ambient_timeline())
    tree.layout("Armatures/MainCharacter.csb", character, character_timeline(girl))
    tree.layout("Armatures/title.csb", title, title_timeline())
    tree.layout("Armatures/playBtn.csb", play, play_timeline())
    tree.layout("Armatures/moreFun.csb", more, more_timeline())


def sound_jobs():
    return [("sounds/welcome.mp3", welcome)]


# ----- pictures -----

def bulbs():
    """Festoon bulbs along the two sagging strings across the top (picture points, y down)."""
    out = []
    for (x0, y0), (x1, y1), sag in (((-20, 26), (470, 30), 58), ((470, 30), (980, 20), 50)):
        for k in range(1, 9):
            t = k / 9.0
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)
            out.append((round(x, 1), round(y, 1)))
    return out


def _string(ctx):
    for (x0, y0), (x1, y1), sag in (((-20, 26), (470, 30), 58), ((470, 30), (980, 20), 50)):
        ctx.new_path()
        for i in range(41):
            t = i / 40.0
            ctx.line_to(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t))
        D.rgba(ctx, P.PLUM, 0.8)
        ctx.set_line_width(2.2)
        ctx.stroke()
    colours = (P.MOON, P.PINK, P.MINT, P.SKY, P.PEACH, P.LAVENDER)
    for i, (x, y) in enumerate(bulbs()):
        D.rounded_rect(ctx, x - 3.5, y - 2, 7, 7, 2)
        D.fill_outlined(ctx, P.mix(P.PLUM, P.WHITE, 0.3), outline=1.5)
        D.ellipse(ctx, x, y + 12, 6.5, 8.5)
        D.fill_outlined(ctx, P.lighter(colours[i % len(colours)], 0.3), outline=2)
        D.circle(ctx, x - 2, y + 9, 2)
        D.rgba(ctx, P.WHITE, 0.9)
        ctx.fill()


def _building(ctx, x, w, top, ground, colour, windows, rng, roof="flat"):
    ctx.new_path()
    if roof == "dome":
        ctx.move_to(x, ground)
        ctx.line_to(x, top + w * 0.3)
        ctx.curve_to(x, top - w * 0.1, x + w, top - w * 0.1, x + w, top + w * 0.3)
        ctx.line_to(x + w, ground)
    elif roof == "spire":
        ctx.move_to(x, ground)
        ctx.line_to(x, top)
        ctx.line_to(x + w * 0.5, top - w * 0.7)
        ctx.line_to(x + w, top)
        ctx.line_to(x + w, ground)
    else:
        ctx.move_to(x, ground)
        ctx.line_to(x, top + 6)
        ctx.curve_to(x, top, x, top, x + 6, top)
        ctx.line_to(x + w - 6, top)
        ctx.curve_to(x + w, top, x + w, top, x + w, top + 6)
        ctx.line_to(x + w, ground)
    ctx.close_path()
    D.rgba(ctx, colour)
    ctx.fill()
    if not windows:
        return
    cols = max(1, int((w - 10) // 16))
    gap = (w - cols * 8) / (cols + 1)
    yy = top + 16
    while yy < ground - 14:
        for c in range(cols):
            if rng.random() < 0.62:
                wx = x + gap + c * (8 + gap)
                D.rounded_rect(ctx, wx, yy, 8, 10, 2)
                D.rgba(ctx, P.lighter(P.MOON, 0.2) if rng.random() < 0.8 else P.lighter(P.PINK, 0.3),
                       rng.uniform(0.65, 0.95))
                ctx.fill()
        yy += 20


def _ferris(ctx, cx, cy, r, colour):
    ctx.save()
    D.rgba(ctx, colour)
    ctx.set_line_width(4)
    D.circle(ctx, cx, cy, r)
    ctx.stroke()
    ctx.set_line_width(2)
    D.circle(ctx, cx, cy, r * 0.82)
    ctx.stroke()
    for k in range(12):
        a = 2 * math.pi * k / 12
        ctx.move_to(cx, cy)
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.stroke()
    ctx.set_line_width(5)
    ctx.move_to(cx - r * 0.55, cy + r * 1.35)
    ctx.line_to(cx, cy)
    ctx.line_to(cx + r * 0.55, cy + r * 1.35)
    ctx.stroke()
    cabins = (P.PINK, P.MINT, P.SKY, P.PEACH, P.LAVENDER, P.MOON)
    for k in range(12):
        a = 2 * math.pi * k / 12 + 0.13
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        D.rounded_rect(ctx, x - 6, y - 1, 12, 11, 3)
        D.rgba(ctx, P.lighter(cabins[k % len(cabins)], 0.2))
        ctx.fill()
    D.circle(ctx, cx, cy, 6)
    D.rgba(ctx, colour)
    ctx.fill()
    ctx.restore()


def background():
    pic = D.Picture(W_, H_)
    ctx = pic.ctx
    rng = random.Random(41)
    horizon = 458
    D.gradient_background(ctx, W_, H_, P.mix(P.LAVENDER, P.PLUM, 0.42), P.lighter(P.PEACH, 0.15),
                          middle=P.mix(P.PINK, P.LAVENDER, 0.35))
    # Stars in the upper sky.
    for _ in range(70):
        x, y = rng.uniform(0, W_), rng.uniform(0, 260)
        D.glow_dot(ctx, x, y, rng.uniform(1.4, 3.2), alpha=rng.uniform(0.45, 0.9))
    # Moonlight from above the title (the title carries the moon itself).
    mx, my = MOON_AT
    ctx.set_source(D.radial(mx, my, 10, 220, [(0, P.WHITE, 0.3), (0.4, P.MOON, 0.12),
                                             (1, P.MOON, 0.0)]))
    ctx.paint()
    D.bokeh(ctx, W_, H_, seed=12, count=12, r_min=30, r_max=90, alpha=(0.1, 0.24),
            area=(0, 60, W_, horizon))
    # Far skyline, a Ferris wheel, then the near skyline with lit windows.
    far = P.mix(P.LAVENDER, P.WHITE, 0.25)
    x = -10
    while x < W_:
        w = rng.uniform(40, 80)
        _building(ctx, x, w, horizon - rng.uniform(90, 170), horizon + 2, P.mix(far, P.PINK, 0.25),
                  False, rng, roof=rng.choice(("flat", "flat", "dome", "spire")))
        x += w - 6
    _ferris(ctx, WHEEL_AT[0], WHEEL_AT[1] - 10, 70, P.mix(P.LAVENDER, P.WHITE, 0.45))
    near = P.mix(P.LAVENDER, P.PLUM, 0.32)
    x = -20
    while x < W_:
        w = rng.uniform(46, 96)
        top = horizon - rng.uniform(40, 120)
        if 470 < x < 640:
            top = horizon - rng.uniform(20, 50)   # keep the wheel in sight
        _building(ctx, x, w, top, horizon + 4, near, True, rng,
                  roof=rng.choice(("flat", "flat", "flat", "dome")))
        x += w + rng.uniform(-4, 10)
    # Haze over the city's foot.
    ctx.set_source(D.linear(0, horizon - 60, 0, horizon + 4, [(0, P.PINK, 0.0), (1, P.PINK, 0.45)]))
    ctx.rectangle(0, horizon - 60, W_, 64)
    ctx.fill()
    # The rooftop: floor, railing, and potted plants in the corners.
    ctx.rectangle(0, horizon, W_, H_ - horizon)
    ctx.set_source(D.linear(0, horizon, 0, H_, [(0, P.mix(P.PINK, P.LAVENDER, 0.45)),
                                               (1, P.mix(P.LAVENDER, P.PLUM, 0.25))]))
    ctx.fill()
    for i in range(13):
        ctx.new_path()
        x0 = W_ / 2 + (i - 6) * 30
        ctx.move_to(x0, horizon + 20)
        ctx.line_to(W_ / 2 + (i - 6) * 190, H_)
        D.rgba(ctx, P.WHITE, 0.1)
        ctx.set_line_width(2)
        ctx.stroke()
    for k in range(4):
        y = horizon + 22 + k * k * 14 + k * 10
        ctx.new_path()
        ctx.move_to(0, y)
        ctx.line_to(W_, y)
        D.rgba(ctx, P.WHITE, 0.1)
        ctx.stroke()
    # Railing along the edge of the roof.
    ry = horizon + 16
    D.rounded_rect(ctx, -10, ry - 30, W_ + 20, 7, 3)
    D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.5), outline=2)
    for k in range(33):
        x = 6 + k * 30
        ctx.new_path()
        ctx.move_to(x, ry - 24)
        ctx.line_to(x, ry + 2)
        D.rgba(ctx, P.lighter(P.LAVENDER, 0.5))
        ctx.set_line_width(4)
        ctx.stroke()
    D.rounded_rect(ctx, -10, ry, W_ + 20, 6, 3)
    D.fill_outlined(ctx, P.lighter(P.LAVENDER, 0.35), outline=2)
    # The little stage she dances on.
    sx, sy = GIRL_AT[0], H_ - GIRL_AT[1] + 6
    ctx.set_source(D.radial(sx, sy - 60, 10, 260, [(0, P.WHITE, 0.35), (0.5, P.PINK, 0.15),
                                                  (1, P.PINK, 0.0)]))
    ctx.paint()
    D.ellipse(ctx, sx, sy + 14, 196, 40)
    D.fill_outlined(ctx, P.mix(P.LAVENDER, P.PLUM, 0.3))
    D.ellipse(ctx, sx, sy, 196, 40)
    D.fill_outlined(ctx, D.radial(sx, sy - 8, 10, 200, [(0, P.lighter(P.PINK, 0.55)),
                                                        (0.7, P.lighter(P.PINK, 0.15)),
                                                        (1, P.PINK)]))
    D.ellipse(ctx, sx, sy, 160, 30)
    D.rgba(ctx, P.WHITE, 0.5)
    ctx.set_line_width(2.5)
    ctx.stroke()
    for k in range(16):
        a = math.pi * (k + 0.5) / 16
        x, y = sx - 196 * math.cos(a) * 0.96, sy + 14 + 40 * math.sin(a) * 0.92
        D.circle(ctx, x, y, 3.2)
        D.rgba(ctx, P.lighter(P.MOON, 0.3) if k % 2 else P.WHITE)
        ctx.fill()
    # Planters with round bushes at both ends of the railing.
    for x, colour in ((26, P.MINT), (934, P.MINT)):
        D.circle(ctx, x, ry - 44, 36)
        D.fill_outlined(ctx, D.linear(0, ry - 80, 0, ry - 8, [(0, P.lighter(colour, 0.3)),
                                                              (1, P.mix(colour, P.LAVENDER, 0.4))]))
        for k in range(5):
            D.circle(ctx, x - 20 + k * 10, ry - 56 + (k % 2) * 16, 3.5)
            D.rgba(ctx, P.lighter(P.PINK, 0.2))
            ctx.fill()
        D.rounded_rect(ctx, x - 30, ry - 18, 60, 44, 8)
        D.fill_outlined(ctx, D.linear(0, ry - 18, 0, ry + 26, [(0, P.lighter(P.PEACH, 0.2)),
                                                               (1, P.PEACH)]))
    _string(ctx)
    return pic


def bokeh_disc():
    pic = D.Picture(100, 100)
    ctx = pic.ctx
    c = P.WHITE
    ctx.set_source(D.radial(50, 50, 0, 49, [(0, c, 0.35), (0.78, c, 0.55), (0.92, c, 0.8),
                                           (1, c, 0.0)]))
    D.circle(ctx, 50, 50, 49)
    ctx.fill()
    return pic


def bulb_glow():
    pic = D.Picture(40, 40)
    D.glow_dot(pic.ctx, 20, 20, 19, colour=P.lighter(P.MOON, 0.4), alpha=0.75)
    return pic


def beam():
    w, h = 220, 620
    pic = D.Picture(w, h)
    ctx = pic.ctx
    ctx.move_to(w / 2 - 14, 0)
    ctx.line_to(w / 2 + 14, 0)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    ctx.set_source(D.linear(0, 0, 0, h, [(0, P.WHITE, 0.55), (0.7, P.lighter(P.PINK, 0.5), 0.18),
                                         (1, P.lighter(P.PINK, 0.5), 0.0)]))
    ctx.fill()
    return pic


def play_badge(ctx, cx, cy, r):
    D.circle(ctx, cx, cy, r)
    D.fill_outlined(ctx, P.WHITE, outline=2.6)
    ctx.move_to(cx - r * 0.3, cy - r * 0.48)
    ctx.line_to(cx + r * 0.52, cy)
    ctx.line_to(cx - r * 0.3, cy + r * 0.48)
    ctx.close_path()
    D.fill_outlined(ctx, P.PINK, outline=2.4)


def grid_badge(ctx, cx, cy, r):
    D.circle(ctx, cx, cy, r)
    D.fill_outlined(ctx, P.WHITE, outline=2.4)
    s = r * 0.42
    for i, (dx, dy) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
        D.rounded_rect(ctx, cx + dx * s * 0.62 - s / 2, cy + dy * s * 0.62 - s / 2, s, s, s * 0.3)
        D.fill_outlined(ctx, (P.PINK, P.MINT, P.SKY, P.PEACH)[i], outline=1.6)


def title_node():
    """The game's name (the splash's title picture) with the tagline ribbon and two sparkles."""
    # Loaded as "inComing" starts it: transparent, above its place.
    node = L.sprite("title", "loading/title.png", (TITLE_AT[0], TITLE_AT[1] + 260),
                    scale=TITLE_SCALE, opacity=0, z=4)
    node.add(L.sprite("tagline", FOLDER + "tagline.png", (376, 20)))
    node.add(L.sprite("spark0", "loading/twinkle.png", (110, 40), scale=0.8, opacity=0))
    node.add(L.sprite("spark1", "loading/twinkle.png", (640, 60), scale=0.6, opacity=0))
    return node


# ----- timelines -----

def ambient_timeline():
    tl = L.Timeline(60)
    tl.animation("mainAni", 0, LOOP)
    for i, (at, s) in enumerate(STARS):
        peak = 20 + (i * 53) % 200
        lo, hi = s * 0.7, s * 1.15
        frames = (0, max(1, peak - 30), peak, min(LOOP - 1, peak + 30), LOOP)
        tl.track("stars/star%d" % i, "opacity",
                 [(f, 255 if f == peak else 70, M.INOUT) for f in frames])
        tl.track("stars/star%d" % i, "scale",
                 [(f, (hi, hi) if f == peak else (lo, lo), M.INOUT) for f in frames])
    for i, (x, turn) in enumerate(((610, -16), (850, 14))):
        tl.track("beams/beam%d" % i, "rotation",
                 [(0, turn, M.INOUT), (LOOP // 2, -turn * 0.6, M.INOUT), (LOOP, turn)])
        tl.track("beams/beam%d" % i, "opacity",
                 [(0, 150, M.INOUT), (LOOP // 4, 90, M.INOUT), (LOOP // 2, 150, M.INOUT),
                  (3 * LOOP // 4, 90, M.INOUT), (LOOP, 150)])
    rng = random.Random(5)
    for i, ((x, y), r, _) in enumerate(BOKEH):
        dx, dy = rng.uniform(-24, 24), rng.uniform(18, 36)
        half = LOOP // 2
        tl.track("bokeh/bokeh%d" % i, "position",
                 [(0, (x, y), M.INOUT), (half, (x + dx, y + dy), M.INOUT), (LOOP, (x, y))])
        tl.track("bokeh/bokeh%d" % i, "opacity",
                 [(0, BOKEH_HIGH, M.INOUT), (half, 25 + (i * 13) % 30, M.INOUT), (LOOP, BOKEH_HIGH)])
    for i in range(len(bulbs())):
        a, b = (255, 90) if i % 2 == 0 else (90, 255)
        tl.track("lights/glow%d" % i, "opacity",
                 [(0, a, M.INOUT), (LOOP // 2, b, M.INOUT), (LOOP, a)])
    return tl


BREATH = (0, 150)
DANCE0 = 160
DANCE1 = 410


def character_timeline(girl):
    tl = L.Timeline(60)
    M.breath(tl, girl, BREATH[0], BREATH[1] - BREATH[0])
    end0 = M.girl_dance0(tl, girl, DANCE0)
    end1 = M.girl_dance1(tl, girl, DANCE1)
    tl.animation("Breath", BREATH[0], BREATH[1])
    tl.animation("danceAni0", DANCE0, end0)
    tl.animation("danceAni1", DANCE1, end1)
    return tl


def title_timeline():
    x, y = TITLE_AT
    s = TITLE_SCALE
    tl = L.Timeline(60)
    tl.animation("inComing", 0, 60).animation("ani", 70, 190).animation("click", 200, 262)
    tl.track("", "position", [(0, (x, y + 260), "bounceOut"), (60, (x, y)),
                              (70, (x, y), M.INOUT), (130, (x, y + 7), M.INOUT), (190, (x, y))])
    tl.track("", "opacity", [(0, 0), (14, 255), (60, 255)])
    tl.track("", "scale", [(0, (s, s)), (60, (s, s)),
                           (200, (s, s), M.INOUT), (210, (s * 1.14, s * 0.84), M.INOUT),
                           (222, (s * 0.9, s * 1.1), M.INOUT), (234, (s * 1.06, s * 0.95), M.INOUT),
                           (246, (s * 0.98, s * 1.02), M.INOUT), (262, (s, s))])
    tl.track("", "rotation", [(200, 0, M.INOUT), (214, -5, M.INOUT), (228, 5, M.INOUT),
                              (242, -2, M.INOUT), (262, 0)])
    for i, peak in enumerate((100, 160)):
        path = "spark%d" % i
        tl.track(path, "opacity", [(70, 0, M.INOUT), (peak - 25, 0, M.INOUT), (peak, 255, M.INOUT),
                                   (peak + 25, 0), (190, 0)])
        tl.track(path, "rotation", [(70, 0), (190, 90)])
    return tl


def play_timeline():
    tl = L.Timeline(60)
    tl.animation("inComing", 0, 40).animation("ani", 50, 140).animation("outGoing", 150, 174)
    tl.track("", "scale", [(0, (0, 0)), (10, (0, 0), "backOut"), (40, (1, 1)),
                           (50, (1, 1), M.INOUT), (95, (1.07, 1.07), M.INOUT), (140, (1, 1)),
                           (150, (1, 1), M.INOUT), (158, (1.14, 1.14), "cubicIn"), (174, (0, 0))])
    tl.track("", "rotation", [(50, 0, M.INOUT), (72, -2, M.INOUT), (118, 2, M.INOUT), (140, 0)])
    return tl


def more_timeline():
    tl = L.Timeline(60)
    tl.animation("inComing", 0, 46).animation("ani", 56, 176)
    tl.track("", "scale", [(0, (0, 0)), (18, (0, 0), "backOut"), (46, (1, 1)),
                           (56, (1, 1), M.INOUT), (116, (1.04, 1.04), M.INOUT), (176, (1, 1))])
    tl.track("", "rotation", [(56, 0, M.INOUT), (86, -3, M.INOUT), (146, 3, M.INOUT), (176, 0)])
    return tl


# ----- sound -----

def welcome():
    """A bright rising arpeggio and a sparkle, with the host's voice over it."""
    words = V.line("Welcome to Moonvale!", V.HOST)
    length = 0.35 + len(words) / float(S.RATE) + 0.45
    mix = S.Mix(max(2.0, length))
    for i, name in enumerate(("G5", "C6", "E6", "G6")):
        mix.add(S.bell(S.note_freq(name), 0.9), 0.06 * i, 0.42)
        mix.add(S.pluck(S.note_freq(name) / 2, 0.6, bright=0.4), 0.06 * i, 0.3)
    for i, name in enumerate(("E7", "G7", "C8")):
        mix.add(S.bell(S.note_freq(name), 0.4), 0.3 + 0.05 * i, 0.12)
    for name in ("C5", "E5", "G5"):
        mix.add(S.pad_voice(S.note_freq(name), 1.2, attack=0.05, release=0.6), 0.22, 0.05)
    mix.add(words, 0.35, 0.85)
    return S.fade_edges(S.soft_limit(mix.samples(), 0.88), fade_out=0.2)
