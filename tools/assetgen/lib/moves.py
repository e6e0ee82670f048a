"""Timeline moves for the character rigs (lib/characters.py): breathing, dancing, talking and
walking. Each adds tracks to a lib.layout.Timeline for frames [start, start + length], starting
and ending in the rest pose so one move can follow another without a jump. `prefix` is the path
of the character's node from the node the timeline runs on ("" when the timeline runs on the
character itself, "girl/" when it runs on the screen). Moves of one kind key their own bones, so
an idle loop and a one-shot gesture can run in two timelines on one character at once."""

INOUT = "sineInOut"


def _beats(start, length, step, values, rest):
    """Keys that go rest -> values[0] -> values[1] ... one every `step` frames, back to rest at
    the end."""
    keys = [(start, rest, INOUT)]
    f = start + step
    i = 0
    while f < start + length:
        keys.append((f, values[i % len(values)], INOUT))
        f += step
        i += 1
    keys.append((start + length, rest))
    return keys


def breath(tl, rig, start, length=150, prefix="", blink=0.65, hair=True):
    """Idle loop: the body rises and settles, one blink, the hair sways a little."""
    mid = start + length // 2
    tl.track(prefix + rig.path("BodyBone"), "scale",
             [(start, (1, 1), INOUT), (mid, (1.004, 1.014), INOUT), (start + length, (1, 1))])
    b = start + int(length * blink)
    tl.track(prefix + rig.path("eyeclose"), "visible",
             [(start, False), (b, True), (b + 7, False), (start + length, False)])
    if hair and "hairBack" in rig.pieces and rig.pieces["hairBack"].pivot:
        tl.track(prefix + rig.path("hairBack"), "rotation",
                 [(start, 0, INOUT), (mid, 1.2, INOUT), (start + length, 0)])


def girl_dance0(tl, rig, start, prefix="", unit=1.0):
    """About 4 s: hips sway on the beat, the left hand goes up and waves, the right arm pumps,
    the head tilts against the sway, the skirt swishes behind it. 120 bpm: a beat is 30 frames."""
    n, beat = 240, 30
    p = lambda name: prefix + rig.path(name)
    tl.track(p("BodyBone"), "rotation", _beats(start, n, beat, (5, -5), 0))
    tl.track(p("faceBone"), "rotation", _beats(start, n, beat, (-7, 6), 0))
    tl.track(p("DownDressBone"), "rotation", _beats(start, n, beat, (-3, 3), 0))
    bounce = [(start, (0, 0), INOUT)]
    for k in range(1, n // (beat // 2)):
        bounce.append((start + k * beat // 2, (0, -7) if k % 2 else (0, 0), INOUT))
    bounce.append((start + n, (0, 0)))
    tl.track(p("MainBone"), "position", bounce)
    # Left hand up and waving from 0.5 s to 3.2 s.
    tl.track(p("leftHandBone1"), "rotation",
             [(start, 0, "cubicOut"), (start + 30, 135, INOUT), (start + 190, 135, INOUT),
              (start + 225, 0)])
    wave = [(start, 0, INOUT), (start + 30, -5, INOUT)]
    f, k = start + 45, 0
    while f < start + 190:
        wave.append((f, -35 if k % 2 == 0 else 5, INOUT))
        f += 15
        k += 1
    wave += [(start + 200, 0, INOUT), (start + n, 0)]
    tl.track(p("leftHandBone2"), "rotation", wave)
    # Right arm out with the forearm pumping on the beat.
    tl.track(p("RightHandBone1"), "rotation",
             [(start, 0, INOUT), (start + 40, -35, INOUT), (start + 200, -35, INOUT),
              (start + n, 0)])
    pump = [(start, 0, INOUT), (start + 40, -40, INOUT)]
    f, k = start + 55, 0
    while f < start + 200:
        pump.append((f, -85 if k % 2 == 0 else -40, INOUT))
        f += 15
        k += 1
    pump += [(start + 215, 0, INOUT), (start + n, 0)]
    tl.track(p("RightHandBone2"), "rotation", pump)
    return start + n


def girl_dance1(tl, rig, start, prefix="", unit=1.0):
    """About 3 s: a twirl (the figure turns through a flat spin), then both hands up, swaying
    from side to side, and back to rest."""
    n = 180
    p = lambda name: prefix + rig.path(name)
    u = unit
    tl.track(p("MainBone"), "scale",
             [(start, (u, u), INOUT), (start + 18, (-u, u), INOUT), (start + 36, (u, u)),
              (start + n, (u, u))])
    tl.track(p("leftHandBone1"), "rotation",
             [(start, 0, INOUT), (start + 30, 45, INOUT), (start + 60, 128, INOUT),
              (start + 140, 128, INOUT), (start + n, 0)])
    tl.track(p("RightHandBone1"), "rotation",
             [(start, 0, INOUT), (start + 30, -45, INOUT), (start + 60, -128, INOUT),
              (start + 140, -128, INOUT), (start + n, 0)])
    tl.track(p("leftHandBone2"), "rotation",
             [(start, 0, INOUT), (start + 60, 20, INOUT), (start + 80, 35, INOUT),
              (start + 100, 15, INOUT), (start + 120, 35, INOUT), (start + 150, 0, INOUT),
              (start + n, 0)])
    tl.track(p("RightHandBone2"), "rotation",
             [(start, 0, INOUT), (start + 60, -20, INOUT), (start + 80, -35, INOUT),
              (start + 100, -15, INOUT), (start + 120, -35, INOUT), (start + 150, 0, INOUT),
              (start + n, 0)])
    tl.track(p("BodyBone"), "rotation",
             [(start, 0, INOUT), (start + 60, 0, INOUT), (start + 80, 7, INOUT),
              (start + 100, -7, INOUT), (start + 120, 7, INOUT), (start + 140, -7, INOUT),
              (start + 160, 0, INOUT), (start + n, 0)])
    tl.track(p("faceBone"), "rotation",
             [(start, 0, INOUT), (start + 60, 0, INOUT), (start + 80, -6, INOUT),
              (start + 100, 6, INOUT), (start + 120, -6, INOUT), (start + 140, 6, INOUT),
              (start + 160, 0, INOUT), (start + n, 0)])
    tl.track(p("DownDressBone"), "rotation",
             [(start, 0, INOUT), (start + 12, 6, INOUT), (start + 30, -5, INOUT),
              (start + 48, 0, INOUT), (start + n, 0)])
    return start + n


def speaking(tl, rig, start, length=150, prefix="", mouth="lip1Dummy", arm=("RightHandBone1",
             "RightHandBone2"), lift=(-18, -75)):
    """Talking: the mouth opens and shapes words, the head nods, one hand comes up to explain."""
    p = lambda name: prefix + rig.path(name)
    shapes = (rig.image(mouth, "open"), rig.image(mouth), rig.image(mouth, "o"),
              rig.image(mouth, "open"), rig.image(mouth, "open"), rig.image(mouth))
    keys = []
    f, k = start, 0
    while f < start + length - 12:
        keys.append((f, shapes[k % len(shapes)]))
        f += 7 + (k * 5) % 4
        k += 1
    keys.append((start + length - 10, rig.image(mouth)))
    keys.append((start + length, rig.image(mouth)))
    tl.track(p(mouth), "image", keys)
    tl.track(p("faceBone"), "rotation",
             [(start, 0, INOUT), (start + 30, 4, INOUT), (start + 60, -2, INOUT),
              (start + 95, 4, INOUT), (start + length - 20, 0, INOUT), (start + length, 0)])
    upper, fore = arm
    tl.track(p(upper), "rotation",
             [(start, 0, INOUT), (start + 20, lift[0], INOUT), (start + length - 25, lift[0],
                                                                 INOUT), (start + length, 0)])
    tl.track(p(fore), "rotation",
             [(start, 0, INOUT), (start + 20, lift[1], INOUT), (start + 50, lift[1] + 12, INOUT),
              (start + 80, lift[1] - 6, INOUT), (start + 110, lift[1] + 10, INOUT),
              (start + length - 25, lift[1], INOUT), (start + length, 0)])
    return start + length


def walk(tl, rig, node, start, length, frm, to, prefix, arm, step=15, swing=13, ease="linear"):
    """The character's node `node` moves from `frm` to `to` while the legs swing in turn, the
    body bobs and one arm swings along. The legs end at rest."""
    p = lambda name: prefix + rig.path(name)
    tl.track(node, "position", [(start, frm, ease), (start + length, to)])
    left, right = [(start, 0, INOUT)], [(start, 0, INOUT)]
    bob, arms = [(start, (0, 0), INOUT)], [(start, 0, INOUT)]
    f, k = start + step, 0
    while f < start + length - step // 2:
        # Front on, a step reads as one foot kicking out while the body hops.
        left.append((f, swing if k % 2 == 0 else 0, INOUT))
        right.append((f, 0 if k % 2 == 0 else -swing, INOUT))
        arms.append((f, swing * 0.8 if k % 2 else -swing * 0.4, INOUT))
        bob.append((f, (0, 6), INOUT))
        if f + step // 2 < start + length:
            bob.append((f + step // 2, (0, 0), INOUT))
        f += step
        k += 1
    for keys in (left, right, arms):
        keys.append((start + length, 0))
    bob.append((start + length, (0, 0)))
    tl.track(p("leftlegBone1"), "rotation", left)
    tl.track(p("RightlegBone1"), "rotation", right)
    tl.track(p("MainBone"), "position", sorted(bob, key=lambda k: k[0]))
    tl.track(p(arm), "rotation", arms)
    return start + length
