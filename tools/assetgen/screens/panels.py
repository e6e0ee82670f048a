"""The main menu's panels: the privacy button with its popup (mainAd.csb) and the exit dialog
(exitMenu.csb). Both roots are design-sized and shown unscaled, so their space is design space.

The code tests taps against these nodes' boxes: "privacyBtn"; "modal"'s "cross", "link" and
"btnOk" (in "modal"'s space, with "modal" at (0, 0) when open); and "text"'s "yes" and "no" for
every tap nothing else took, shown or not, so the closed dialog keeps "text" far below the
screen by position."""
import math

from lib import draw as D
from lib import icons as I
from lib import layout as L
from lib import palette as P
from lib import widgets as W

W_, H_ = 960, 640
FOLDER = "scenes/mainMenu/"

PRIVACY_AT = (900, 590)
MODAL_CLOSED = (0, 700)
CARD_W, CARD_H = 620, 460          # the privacy card's picture
CARD_AT = (480, 332)
EXIT_W, EXIT_H = 540, 330          # the exit card's picture
TEXT_SHOWN = (480, 318)
TEXT_HIDDEN = (480, -700)
MOON_RAISE = 80                    # the code lifts "Sprite_1" by this much at set-up

PRIVACY_NOTES = (
    "Moonvale keeps only its own settings on this device: whether the sound is on or off, "
    "and whether you have unlocked the dance stage.",
    "Your photos leave the game only when you save them to your gallery.",
    "Advertisements are shown by the app that hosts the game, not by Moonvale itself.",
)


def build(tree):
    # The buttons are hit-tested by their boxes, so they keep their margins.
    tree.picture(FOLDER + "privacyBtn.png", I.button(64, P.MINT, I.PRIVACY, glyph_scale=0.62),
                 whole=True)
    tree.picture(FOLDER + "privacyCard.png", privacy_card())
    tree.picture(FOLDER + "privacyLink.png", link_text("Read our privacy notice"))
    tree.picture(FOLDER + "okBtn.png", W.pill(190, 78, P.MINT, "OK", size=34), whole=True)
    tree.picture(FOLDER + "adCard.png", promo_card())
    tree.picture(FOLDER + "newBadge.png", new_badge())
    tree.picture(FOLDER + "newApps.png", new_apps())
    tree.picture(FOLDER + "exitCard.png", exit_card())
    tree.picture(FOLDER + "yes.png", W.pill(176, 74, P.PINK, "Yes", size=32), whole=True)
    tree.picture(FOLDER + "no.png", W.pill(176, 74, P.MINT, "No", size=32), whole=True)
    tree.picture(FOLDER + "sadMoon.png", sad_moon())
    tree.layout("Armatures/mainAd.csb", *main_ad_layout())
    tree.layout("Armatures/exitMenu.csb", *exit_layout())


def sound_jobs():
    return []


# ----- pictures -----

def privacy_card():
    pic = D.Picture(CARD_W, CARD_H)
    ctx = pic.ctx
    m = 12
    W.card(ctx, m, m, CARD_W - 2 * m, CARD_H - 2 * m, r=34, top=P.WHITE,
           bottom=P.lighter(P.LAVENDER, 0.72))
    # Header band with the shield and the title.
    D.rounded_rect(ctx, m + 14, m + 14, CARD_W - 2 * m - 28, 66, 24)
    ctx.set_source(D.linear(0, m + 14, 0, m + 80, [(0, P.lighter(P.MINT, 0.45)),
                                                   (1, P.lighter(P.MINT, 0.1))]))
    ctx.fill()
    I.draw_glyph(ctx, I.PRIVACY, CARD_W / 2 - 92, m + 47, 20, P.MINT)
    D.outlined_text(ctx, "Privacy", CARD_W / 2 + 22, m + 47, 36, P.WHITE, outline=3)
    # The notes, each after a little heart.
    size, step = 19, 25
    D.font(ctx, size, "Quicksand")
    y = m + 98
    for note in PRIVACY_NOTES:
        lines = W.wrap(ctx, note, CARD_W - 2 * m - 120)
        D.heart(ctx, m + 54, y + 12, 15)
        D.fill_outlined(ctx, P.PINK, outline=1.8)
        D.font(ctx, size, "Quicksand")
        D.rgba(ctx, P.PLUM)
        fe = ctx.font_extents()
        for k, text in enumerate(lines):
            ctx.move_to(m + 76, y + fe[0] + k * step)
            ctx.show_text(text)
        y += len(lines) * step + 10
    return pic


def link_text(label):
    pic = D.Picture(300, 36)
    ctx = pic.ctx
    D.font(ctx, 20, "Quicksand")
    ext = ctx.text_extents(label)
    x = 150 - ext.x_advance / 2
    colour = P.mix(P.SKY, P.PLUM, 0.55)
    D.rgba(ctx, colour)
    ctx.move_to(x, 22)
    ctx.show_text(label)
    ctx.move_to(x, 28)
    ctx.line_to(x + ext.x_advance, 28)
    ctx.set_line_width(1.6)
    ctx.stroke()
    return pic


def promo_card():
    pic = D.Picture(380, 250)
    ctx = pic.ctx
    W.card(ctx, 10, 10, 360, 230, r=28, top=P.lighter(P.PEACH, 0.5), bottom=P.lighter(P.PINK, 0.5))
    D.outlined_text(ctx, "More fun soon!", 190, 90, 32, P.PINK, outline=3)
    for i, c in enumerate((P.PINK, P.MINT, P.SKY)):
        D.rounded_rect(ctx, 100 + i * 64, 140, 52, 52, 14)
        D.fill_outlined(ctx, c, outline=2.4)
        D.star(ctx, 126 + i * 64, 166, 13, 6, roundness=0.35)
        D.fill_outlined(ctx, P.WHITE, outline=1.8)
    return pic


def new_badge():
    pic = D.Picture(96, 52)
    ctx = pic.ctx
    D.rounded_rect(ctx, 4, 4, 88, 40, 20)
    D.fill_outlined(ctx, D.linear(0, 4, 0, 44, [(0, P.lighter(P.PINK, 0.3)), (1, P.BLUSH)]))
    D.outlined_text(ctx, "NEW", 48, 24, 22, P.WHITE, outline=2.4)
    return pic


def new_apps():
    pic = D.Picture(72, 72)
    ctx = pic.ctx
    D.rounded_rect(ctx, 6, 6, 60, 60, 16)
    D.fill_outlined(ctx, D.linear(0, 6, 0, 66, [(0, P.lighter(P.SKY, 0.3)), (1, P.LAVENDER)]))
    D.heart(ctx, 36, 37, 30)
    D.fill_outlined(ctx, P.PINK, outline=2.2)
    return pic


def exit_card():
    pic = D.Picture(EXIT_W, EXIT_H)
    ctx = pic.ctx
    m = 12
    W.card(ctx, m, m, EXIT_W - 2 * m, EXIT_H - 2 * m, r=34, top=P.WHITE,
           bottom=P.lighter(P.PINK, 0.7))
    D.outlined_text(ctx, "Leave the party", EXIT_W / 2, 108, 34, P.PINK, outline=3)
    D.outlined_text(ctx, "already?", EXIT_W / 2, 150, 34, P.PINK, outline=3)
    W.text_lines(ctx, ["Your date is still waiting for you!"], EXIT_W / 2, 176, 20)
    for x, y, r in ((52, 52, 9), (EXIT_W - 56, 60, 7), (60, EXIT_H - 70, 6),
                    (EXIT_W - 50, EXIT_H - 64, 8)):
        D.sparkle(ctx, x, y, r)
        D.fill_outlined(ctx, P.MOON, outline=1.6)
    return pic


def sad_moon():
    pic = D.Picture(132, 132)
    ctx = pic.ctx
    cx, cy = 66, 68
    D.glow_dot(ctx, cx, cy, 64, colour=P.lighter(P.MOON, 0.5), alpha=0.6)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(-20))
    D.crescent_fill(ctx, 0, 0, 46, D.linear(0, -46, 0, 46, [(0, P.lighter(P.MOON, 0.5)),
                                                             (1, P.mix(P.MOON, P.PEACH, 0.6))]),
                    bite=0.52)
    # Sad face on the crescent: a drooping eye, a tear, a little frown.
    D.rgba(ctx, P.PLUM)
    ctx.set_line_width(2.8)
    ctx.new_path()
    ctx.arc(-24, -4, 5.5, math.radians(200), math.radians(340))
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(-33, -15)
    ctx.line_to(-22, -19)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(-24, 22, 6, math.radians(200), math.radians(340))
    ctx.stroke()
    ctx.new_path()
    ctx.move_to(-20, 4)
    ctx.curve_to(-16, 10, -15, 14, -18, 16)
    ctx.curve_to(-21, 18, -25, 15, -23, 11)
    ctx.close_path()
    D.fill_outlined(ctx, P.lighter(P.SKY, 0.2), outline=1.6)
    D.ellipse(ctx, -34, 12, 5, 3)
    D.rgba(ctx, P.BLUSH, 0.5)
    ctx.fill()
    ctx.restore()
    return pic


# ----- layouts -----

def _dim(name, z=0):
    """A black veil over the screen, hidden until a timeline fades it in."""
    return L.sprite(name, "misc/black.png", (W_ / 2, H_ / 2), scale=(9.8, 6.6), opacity=0,
                    visible=False, z=z)


def main_ad_layout():
    root = L.Node(name="mainAd", size=(W_, H_))
    ad = root.add(L.sprite("ad", FOLDER + "adCard.png", (480, 320), visible=False, opacity=0, z=1))
    ad.add(L.sprite("cross", "misc/cross.png", (360, 230), scale=0.7))
    new = root.add(L.sprite("newImg", FOLDER + "newBadge.png", (96, 590), visible=False,
                            opacity=0, z=1))
    new.add(L.sprite("newAppImages", FOLDER + "newApps.png", (48, -30)))
    root.add(L.sprite("privacyBtn", FOLDER + "privacyBtn.png", PRIVACY_AT, z=2))
    root.add(_dim("dim", z=3))
    modal = root.add(L.Node(name="modal", position=MODAL_CLOSED, size=(W_, H_), z=4))
    modal.add(L.sprite("card", FOLDER + "privacyCard.png", CARD_AT))
    x0, y1 = CARD_AT[0] - CARD_W / 2, CARD_AT[1] + CARD_H / 2
    modal.add(L.sprite("cross", "misc/cross.png", (x0 + CARD_W - 34, y1 - 34), scale=0.8))
    modal.add(L.sprite("link", FOLDER + "privacyLink.png", (474, 226)))
    modal.add(L.sprite("btnOk", FOLDER + "okBtn.png", (480, 162)))

    tl = L.Timeline(60)
    tl.animation("policyInComing", 0, 24).animation("policyOutGoing", 30, 54)
    tl.track("modal", "position", [(0, MODAL_CLOSED, "backOut"), (24, (0, 0)),
                                   (30, (0, 0), "cubicIn"), (54, MODAL_CLOSED)])
    tl.track("dim", "visible", [(0, False), (1, True), (53, True), (54, False)])
    tl.track("dim", "opacity", [(0, 0), (16, 150), (30, 150), (54, 0)])
    return root, tl


def exit_layout():
    root = L.Node(name="exitMenu", size=(W_, H_))
    root.add(_dim("dim"))
    text = root.add(L.sprite("text", FOLDER + "exitCard.png", TEXT_HIDDEN, z=1))
    text.add(L.sprite("Sprite_1", FOLDER + "sadMoon.png", (EXIT_W / 2, EXIT_H - 6 - MOON_RAISE)))
    text.add(L.sprite("yes", FOLDER + "yes.png", (EXIT_W / 2 - 116, 72)))
    text.add(L.sprite("no", FOLDER + "no.png", (EXIT_W / 2 + 116, 72)))

    tl = L.Timeline(60)
    tl.animation("exitIn", 0, 30).animation("exitOut", 40, 64)
    tl.track("text", "position", [(0, TEXT_HIDDEN, "backOut"), (30, TEXT_SHOWN),
                                  (40, TEXT_SHOWN, "cubicIn"), (64, TEXT_HIDDEN)])
    tl.track("text/Sprite_1", "rotation", [(0, 0, "sineInOut"), (22, -10, "sineInOut"),
                                           (30, 0), (40, 0), (64, 0)])
    tl.track("dim", "visible", [(0, False), (1, True), (63, True), (64, False)])
    tl.track("dim", "opacity", [(0, 0), (18, 150), (40, 150), (64, 0)])
    return root, tl
