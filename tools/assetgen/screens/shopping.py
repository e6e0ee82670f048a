"""The store: Mia pushes her trolley down two aisles and takes home ten things for her date night,
then pays at the checkout.

Shopping.csb is the scene: the two aisles side by side under "bg" (the view moves from the first
to the second with "BgMove"), the ten shelf items "bgitem0" ... "bgitem9" on them, the ten
draggable copies "item0" ... "item9" (hidden, each where its shelf item shows when it is offered),
the drop zone "Dummyitem" over the trolley, Mia as "Girl", the star "indicateStar", the pointing
hand "HandPointer" and the checkout "PaymentBg" (off screen until "RemoveBg" brings it up).
ShoppingGirl.csb holds the "Girl" subtree again with her idle loop, the wish bubble's moves, the
drop into the trolley and the cash she pays with. ShoppingPayment.csb holds the "PaymentBg"
subtree with the bag's and the scanner's moves; HandPointer.csb the hand's nudge.

docs/shopping-assets.md says what the code relies on."""
import math

from lib import characters as C
from lib import layout as L
from lib import moves as M
from lib import sound as S
from lib import voice as V

from . import dressup_art as DA
from . import shopping_art as A

W_, H_ = 960, 640
FOLDER = "scenes/"

# ----- where things stand (design points, y up) -----
GIRL_AT = (770, 60)               # her feet
GIRL_FROM = (1130, 60)            # where "GirlCome" walks her in from
GIRL_UNIT = 0.62
AISLE_SHIFT = 960                 # the second aisle lies right of the first; "BgMove" shifts "bg"

PLANKS_UP = [H_ - y for y in A.PLANK_TOPS]          # top, middle, bottom shelf (y up)
ITEM_HALF = A.ITEM_SIZE / 2


def _on_shelf(x, row):
    return (x, PLANKS_UP[row] + ITEM_HALF)


# Where each item stands on screen when it is offered (the second aisle's once "bg" has moved).
ITEM_AT = (_on_shelf(150, 0), _on_shelf(300, 1), _on_shelf(430, 0), _on_shelf(180, 2),
           _on_shelf(400, 2),
           _on_shelf(160, 1), _on_shelf(420, 0), _on_shelf(280, 2), _on_shelf(420, 1),
           _on_shelf(170, 0))

TROLLEY_AT = (-150, -40)          # troyleeBone in the girl: in front of her, so a little lower
TROLLEY_SPRITE_AT = (0, 96)       # the trolley pictures' centre in troyleeBone
IN_TROLLEY_SCALE = 0.55
# The items in the trolley: the first five at the back, standing up out of the basket, the next
# five in front of them, just over the front rim (at tb y 151-163), so every one shows.
IN_TROLLEY_AT = [(-96 + 48 * k, 212) for k in range(5)] + [(-78 + 39 * k, 180) for k in range(5)]
DROP_FROM, DROP_TO = (0, 300), (0, 170)
DROP_ZONE = ((620, 175), (230, 150))       # centre, size: over the basket
POPUP_AT = (-70, 430)             # the wish bubble in the girl
STAR_ANCHOR = (0.5, -0.55)        # the star stands just above its item

# The checkout, in PaymentBg's space (= the root's once it is up).
PAY_HIDDEN = (0, -H_)
BAG_AT, BAG_FROM = (395, 290), (620, 300)
BAG_AWAY = (250, 300)
PRICE_AT = (170, 428)
TOTAL_AT = (330, 540)
DRAWER_AT = (170, 250)
BEAM_AT = (395, 300)

# Her screen-left arm when she holds out the cash, and the hand pointer turned to it. The code
# turns "HandPointer" to 90 degrees at (397, 469.71) for the cash; the layout already has it at
# 90 degrees, pointing down at the trolley.
ARM_UP, FOREARM_UP = 110, -30
CASH_IN_FOREARM = (-4, -66)
POINTER_AT_CASH = (397, 469.71)
POINTER_ROTATION = 90
FINGERTIP = (52, 4)               # the hand picture's fingertip from its centre (it points right)
TROLLEY_TARGET = (620, 250)       # where the hand points while an item is held


def _rotate(v, degrees):
    """Clockwise rotation in y-up space, as the engine turns nodes."""
    a = math.radians(degrees)
    return (v[0] * math.cos(a) + v[1] * math.sin(a), -v[0] * math.sin(a) + v[1] * math.cos(a))


def _add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def cash_at():
    """Where the cash in her raised hand shows, in root space."""
    def up(p):
        return (p[0], -p[1])
    shoulder = up((-C.G_SHOULDER, C.G_SHOULDER_Y))
    elbow, wrist = up(C.G_ELBOW[0]), up(C.G_WRIST[0])
    del wrist
    cash = _add(elbow, CASH_IN_FOREARM)
    inner = _add(_sub(elbow, shoulder), _rotate(_sub(cash, elbow), FOREARM_UP))
    arm = _add(shoulder, _rotate(inner, ARM_UP))
    return _add(GIRL_AT, (arm[0] * GIRL_UNIT, arm[1] * GIRL_UNIT))


CASH_AT = cash_at()


def pointer_geometry():
    """(layout position, hand picture's place in the pointer): at the code's cash position the
    fingertip stands just over the cash; at the layout position just over the trolley."""
    tip_at_cash = _add(CASH_AT, (0, 40))
    turned = _sub(tip_at_cash, POINTER_AT_CASH)          # the fingertip, turned by 90 degrees
    tip = (-turned[1], turned[0])                          # ... and before the turn
    hand = _sub(tip, FINGERTIP)
    rest = _sub(TROLLEY_TARGET, _rotate(tip, POINTER_ROTATION))
    return rest, hand


POINTER_REST, HAND_IN_POINTER = pointer_geometry()

# ----- timeline frames (60 fps) -----
ITEM_ANI = [(h - 30, h + 30) for h in (160, 220, 280, 340, 400, 540, 600, 660, 720, 780)]
GIRL_COME = (0, 120)
BG_MOVE = (430, 510)
REMOVE_BG = (820, 880)


def build(tree):
    for i in range(10):
        tree.picture(FOLDER + "ShoppingPopup/%d.png" % (i + 1), A.item(i))
    for k in range(2):
        tree.picture(FOLDER + "Shopping/aisle%d.png" % k, A.aisle(k))
    tree.picture(FOLDER + "Shopping/trolleyBack.png", A.trolley_back())
    tree.picture(FOLDER + "Shopping/trolleyFront.png", A.trolley_front())
    tree.picture(FOLDER + "Shopping/bubble.png", A.thought_bubble())
    tree.picture(FOLDER + "Shopping/star.png", A.star())
    tree.picture(FOLDER + "Shopping/hand.png", DA.pointing_hand())
    tree.picture(FOLDER + "Shopping/cash.png", A.cash())
    tree.picture(FOLDER + "Shopping/checkout.png", A.checkout())
    tree.picture(FOLDER + "Shopping/scanBeam.png", A.scan_beam())
    tree.picture(FOLDER + "Shopping/TotalPrice.png", A.total_price())
    for n in range(1, 5):
        tree.picture(FOLDER + "Shopping/Bag/%d.png" % n, A.shopping_bag(n))
        tree.picture(FOLDER + "Shopping/Price/%d.png" % n, A.price_label(n))

    rig = C.girl()
    root, girl, pointer, payment = scene(rig)
    tree.layout("Armatures/Shopping.csb", root, store_timeline(rig))
    tree.layout("Armatures/ShoppingGirl.csb", girl, girl_timeline(rig))
    tree.layout("Armatures/ShoppingPayment.csb", payment, payment_timeline())
    tree.layout("Armatures/HandPointer.csb", pointer, pointer_timeline())


# ----- the layout -----

def scene(rig):
    root = L.Node(name="Shopping", size=(W_, H_), anchor=(0.5, 0.5))
    bg = root.add(L.Node(name="bg"))
    for k in range(2):
        bg.add(L.sprite("aisle%d" % k, "Shopping/aisle%d.png" % k, (W_ / 2 + k * AISLE_SHIFT, H_ / 2)))
    for i, (x, y) in enumerate(ITEM_AT):
        shift = AISLE_SHIFT if i >= 5 else 0
        bg.add(L.sprite("bgitem%d" % i, "ShoppingPopup/%d.png" % (i + 1), (x + shift, y), z=1))
    payment = root.add(checkout_panel())
    girl = root.add(girl_node(rig))
    for i, at in enumerate(ITEM_AT):
        root.add(L.sprite("item%d" % i, "ShoppingPopup/%d.png" % (i + 1), at, visible=False, z=3))
    (cx, cy), (w, h) = DROP_ZONE
    root.add(L.Node(name="Dummyitem", position=(cx, cy), size=(w, h), anchor=(0.5, 0.5)))
    root.add(L.sprite("indicateStar", "Shopping/star.png", ITEM_AT[0], anchor=STAR_ANCHOR,
                      visible=False, z=4))
    pointer = root.add(pointer_node())
    return root, girl, pointer, payment


def girl_node(rig):
    girl = rig.node("Girl", GIRL_FROM, unit=GIRL_UNIT, z=2)
    forearm = girl.find(rig.path("leftHandBone2"))
    forearm.add(L.sprite("cashInHand", "Shopping/cash.png", CASH_IN_FOREARM, rotation=-(ARM_UP + FOREARM_UP),
                         scale=1 / GIRL_UNIT, visible=False, z=5))
    trolley = girl.add(L.Node(name="troyleeBone", position=TROLLEY_AT))
    trolley.add(L.sprite("trolleyBack", "Shopping/trolleyBack.png", TROLLEY_SPRITE_AT))
    for i, at in enumerate(IN_TROLLEY_AT):
        trolley.add(L.sprite("itemin%d" % i, "ShoppingPopup/%d.png" % (i + 1), at,
                             scale=IN_TROLLEY_SCALE, rotation=(-8, 6, -4, 8, -6)[i % 5],
                             visible=False, z=1 if i < 5 else 2))
    trolley.add(L.sprite("trolleyFront", "Shopping/trolleyFront.png", TROLLEY_SPRITE_AT, z=3))
    trolley.add(L.sprite("itemDrop", "ShoppingPopup/1.png", DROP_FROM, scale=0.8, visible=False, z=4))
    popup = girl.add(L.Node(name="popUpBone", position=POPUP_AT, scale=0))
    popup.add(L.sprite("bubble", "Shopping/bubble.png", (0, 0)))
    popup.add(L.sprite("PopUpitem", "ShoppingPopup/1.png", (-6, 12), scale=0.8))
    return girl


def checkout_panel():
    pay = L.Node(name="PaymentBg", position=PAY_HIDDEN, z=1)
    pay.add(L.sprite("counter", "Shopping/checkout.png", (W_ / 2, H_ / 2)))
    pay.add(L.sprite("price", "Shopping/Price/1.png", PRICE_AT, z=1))
    pay.add(L.sprite("scanBeam", "Shopping/scanBeam.png", BEAM_AT, visible=False, z=1))
    pay.add(L.sprite("bag", "Shopping/Bag/1.png", BAG_FROM, scale=0.4, opacity=0, z=2))
    pay.add(L.sprite("TotalPrice", "Shopping/TotalPrice.png", TOTAL_AT, visible=False, z=3))
    pay.add(L.sprite("DummyCash", "Shopping/cash.png", CASH_AT, visible=False, z=4))
    return pay


def pointer_node():
    pointer = L.Node(name="HandPointer", position=POINTER_REST, rotation=POINTER_ROTATION, z=5)
    pointer.add(L.sprite("hand", "Shopping/hand.png", HAND_IN_POINTER))
    return pointer


# ----- the store's timeline -----

def store_timeline(rig):
    tl = L.Timeline(60)
    tl.animation("GirlCome", *GIRL_COME)
    for i, (s, e) in enumerate(ITEM_ANI):
        tl.animation("itemAni%d" % i, s, e)
    tl.animation("BgMove", *BG_MOVE)
    tl.animation("RemoveBg", *REMOVE_BG)

    # She walks in pushing the trolley, and walks on the spot while the aisle glides by.
    s, e = GIRL_COME
    M.walk(tl, rig, "Girl", s, e - s, GIRL_FROM, GIRL_AT, "Girl/", "RightHandBone1")
    s, e = BG_MOVE
    M.walk(tl, rig, "Girl", s, e - s, GIRL_AT, GIRL_AT, "Girl/", "RightHandBone1")
    tl.track("bg", "position", [(s, (0, 0), M.INOUT), (e, (-AISLE_SHIFT, 0))])

    # Each offer: the item and the star over it pulse twice; both are at rest on the hold frame.
    for i, (s, e) in enumerate(ITEM_ANI):
        q = (e - s) // 4
        tl.track("bg/bgitem%d" % i, "scale",
                 [(s, (1, 1), M.INOUT), (s + q, (1.12, 1.12), M.INOUT), (s + 2 * q, (1, 1), M.INOUT),
                  (s + 3 * q, (1.12, 1.12), M.INOUT), (e, (1, 1))])
        tl.track("indicateStar", "scale",
                 [(s, (1, 1), M.INOUT), (s + q, (1.25, 1.25), M.INOUT), (s + 2 * q, (1, 1), M.INOUT),
                  (s + 3 * q, (1.25, 1.25), M.INOUT), (e, (1, 1))])

    # The store fades and the checkout rises in front of it.
    s, e = REMOVE_BG
    tl.track("bg", "opacity", [(s, 255), (e, 0)])
    tl.track("PaymentBg", "position", [(s, PAY_HIDDEN, "cubicOut"), (e, (0, 0))])
    return tl


# ----- the girl's timeline -----

POP_COME0 = (130, 250)
POP_COME2 = (260, 320)
DROP_IN = (330, 390)
HAND_UP = (400, 430)
CASH_EXP = (430, 490)
REMOVE_CASH = (500, 510)
REMOVE_HAND = (520, 560)
# Rest keys of the moves sit here, outside every animation: the idle loop runs in a timeline of
# its own on the same girl, and a key inside "Breath" would put the rest pose back each frame.
# Paused at frame 0, a track shows its first key: the rest pose.
REST = 125


def girl_timeline(rig):
    tl = L.Timeline(60)
    p = rig.path
    tl.animation("Breath", 0, 120)
    tl.animation("PopUpCome0", *POP_COME0).animation("PopUpCome2", *POP_COME2)
    tl.animation("itemDropinTroylee", *DROP_IN)
    tl.animation("CashPaymentHandUp", *HAND_UP).animation("CashPaymentExp", *CASH_EXP)
    tl.animation("RemoveCash", *REMOVE_CASH).animation("RemovePaymentHand", *REMOVE_HAND)
    M.breath(tl, rig, 0, 120)

    # PopUpCome0: the bubble pops up while she looks up at it; PopUpCome2: it bobs, she nods.
    s, e = POP_COME0
    b, d = POP_COME2
    f, g = DROP_IN
    tl.track("popUpBone", "scale", [(s, (0, 0), "backOut"), (s + 30, (1, 1)), (e, (1, 1)),
                                    (f, (1, 1), M.INOUT), (f + 20, (0, 0))])
    tl.track(p("faceBone"), "rotation", [(REST, 0), (s, 0, M.INOUT), (s + 30, -6, M.INOUT), (e - 20, -6, M.INOUT),
                                         (e, 0), (b, 0, M.INOUT), (b + 15, 5, M.INOUT), (b + 30, -3, M.INOUT),
                                         (d, 0)])
    x, y = POPUP_AT
    tl.track("popUpBone", "position", [(REST, (x, y)), (b, (x, y), M.INOUT), (b + 30, (x, y + 12), M.INOUT), (d, (x, y))])
    tl.track("popUpBone/PopUpitem", "scale", [(REST, (0.8, 0.8)), (b, (0.8, 0.8), M.INOUT),
                                              (b + 30, (0.92, 0.92), M.INOUT), (d, (0.8, 0.8))])

    # itemDropinTroylee: the wished-for item falls into the basket as the bubble goes.
    tl.track("troyleeBone/itemDrop", "visible", [(REST, False), (f, True), (g, False)])
    tl.track("troyleeBone/itemDrop", "position", [(REST, DROP_FROM), (f, DROP_FROM, "cubicIn"), (g - 10, DROP_TO),
                                                  (g, DROP_TO)])
    tl.track("troyleeBone/itemDrop", "scale", [(REST, (0.8, 0.8)), (f, (0.8, 0.8)), (g - 10, (0.5, 0.5)), (g, (0.5, 0.5))])
    tl.track(p("BodyBone"), "rotation", [(REST, 0), (f, 0, M.INOUT), (f + 25, 3, M.INOUT), (g, 0)])

    # The cash: up it comes, she waves it a little, it goes (the counter's copy slides on), the
    # arm comes down.
    s, e = HAND_UP
    c0, c1 = CASH_EXP
    r0, _ = REMOVE_CASH
    h0, h1 = REMOVE_HAND
    tl.track(p("leftHandBone1"), "rotation", [(REST, 0), (s, 0, "backOut"), (e, ARM_UP), (h0, ARM_UP, M.INOUT), (h1, 0)])
    tl.track(p("leftHandBone2"), "rotation",
             [(REST, 0), (s, 0, "backOut"), (e, FOREARM_UP), (c0, FOREARM_UP, M.INOUT), (c0 + 15, FOREARM_UP - 10, M.INOUT),
              (c0 + 30, FOREARM_UP, M.INOUT), (c0 + 45, FOREARM_UP - 10, M.INOUT), (c1, FOREARM_UP),
              (h0, FOREARM_UP, M.INOUT), (h1, 0)])
    tl.track(p("leftHandBone2") + "/cashInHand", "visible", [(REST, False), (s, True), (r0, False)])
    return tl


# ----- the checkout's timeline -----

BAG_COME = (0, 60)
BAG_ANI = (60, 100)
SCANNER = (110, 200)
CASH_MOVE = (210, 270)


def payment_timeline():
    tl = L.Timeline(60)
    tl.animation("bagCome", *BAG_COME).animation("BagAni", *BAG_ANI)
    tl.animation("ScanneWorking", *SCANNER).animation("CashMoveOnMachine", *CASH_MOVE)
    s, e = BAG_COME
    a0, a1 = BAG_ANI
    k0, k1 = SCANNER
    # bagCome: a bag leaves the trolley for the scanner; BagAni: it bobs, waiting for the tap.
    tl.track("bag", "position", [(s, BAG_FROM, "cubicOut"), (e, BAG_AT), (k0, BAG_AT), (k0 + 50, BAG_AT, "cubicIn"),
                                 (k1, BAG_AWAY)])
    tl.track("bag", "opacity", [(s, 0), (s + 8, 255), (e, 255), (k0 + 50, 255), (k1 - 5, 0), (k1, 0)])
    tl.track("bag", "scale", [(s, (0.4, 0.4), "backOut"), (e, (1, 1)), (a0, (1, 1), M.INOUT),
                              (a0 + 20, (1.06, 0.96), M.INOUT), (a1, (1, 1)), (k0, (1, 1))])
    # ScanneWorking: the beam flickers over the bag, then the bag slides off, bagged.
    tl.track("scanBeam", "visible", [(0, False), (k0, True), (k0 + 50, False)])
    tl.track("scanBeam", "opacity", [(0, 255), (k0, 255), (k0 + 10, 120), (k0 + 20, 255), (k0 + 30, 120),
                                     (k0 + 40, 255), (k0 + 50, 255)])
    # CashMoveOnMachine: the note leaves her hand for the register's drawer.
    c0, c1 = CASH_MOVE
    tl.track("DummyCash", "visible", [(0, False), (c0, True), (c1, False)])
    tl.track("DummyCash", "position", [(0, CASH_AT), (c0, CASH_AT, M.INOUT), (c1 - 10, DRAWER_AT), (c1, DRAWER_AT)])
    tl.track("DummyCash", "scale", [(0, (1, 1)), (c0, (1, 1)), (c1 - 10, (0.6, 0.6)), (c1, (0.6, 0.6))])
    return tl


# ----- the hand pointer's timeline -----

def pointer_timeline():
    tl = L.Timeline(60)
    tl.animation("HandPointerAni", 0, 40)
    x, y = HAND_IN_POINTER
    tl.track("hand", "position", [(0, (x, y), M.INOUT), (20, (x - 14, y), M.INOUT), (40, (x, y))])
    return tl


# ----- sounds -----

START_LINE = "Let's go shopping for date night!"
CHEERS = ("Yay!", "Perfect!", "I love it!", "Just what I wanted!", "So cute!", "Great choice!")
DONE_LINE = "That's everything! Time to pay."


def _spoken(text, voice):
    return S.fade_edges(V.line(text, voice), fade_out=0.05)


def start_line():
    return _spoken(START_LINE, V.HOST)


def done_line():
    return _spoken(DONE_LINE, V.GIRL)


def _cheer(i):
    return _spoken(CHEERS[i], V.GIRL)


def cheer0(): return _cheer(0)      # noqa: E704
def cheer1(): return _cheer(1)      # noqa: E704
def cheer2(): return _cheer(2)      # noqa: E704
def cheer3(): return _cheer(3)      # noqa: E704
def cheer4(): return _cheer(4)      # noqa: E704
def cheer5(): return _cheer(5)      # noqa: E704


def drag_item():
    """Into the trolley: a soft thud with a rustle of paper."""
    n = S.frames(0.3)
    thud = S.times(S.sweep(220, 70, 0.3, curve=5), S.decay_env(n, 0.16, 0.002))
    rustle = S.times(S.lowpass(S.highpass(S.noise(0.3, seed=61), 1500), 6000), S.envelope(n, 0.01, 0.22))
    return S.fade_edges(S.normalise(S.plus(thud, S.gain(rustle, 0.35)), 0.8))


def payment_time():
    """The register: two bright bells and the drawer's clack."""
    mix = S.Mix(1.0)
    for at, name in ((0.0, "E6"), (0.12, "A6")):
        mix.add(S.bell(S.note_freq(name), 0.8), at, 0.5)
    n = S.frames(0.08)
    clack = S.times(S.highpass(S.noise(0.08, seed=62), 900), S.decay_env(n, 0.04, 0.0005))
    mix.add(clack, 0.3, 0.5)
    return S.fade_edges(S.normalise(mix.samples(), 0.85), fade_out=0.1)


def sound_jobs():
    jobs = [("sounds/shoppingstart.mp3", start_line), ("sounds/when-shopping-done.mp3", done_line),
            ("sounds/drag-item.mp3", drag_item), ("sounds/paymenttime.mp3", payment_time)]
    jobs += [("sounds/ShoppingExp/%d.mp3" % i, fn) for i, fn in
             enumerate((cheer0, cheer1, cheer2, cheer3, cheer4, cheer5))]
    return jobs
