"""Sounds of the dance stage: the arrival fanfare, sparkles for the two prompts, the picks and the
decorations landing, the cheering voices, the dance music and the winner's lines."""
import functools

from lib import sound as S
from lib import voice as V

# ----- effects -----


def arrival():
    """The red-carpet moment: a rising brass-like fanfare over a crowd's murmur and camera clicks
    (about 7 s, played once as the car comes)."""
    mix = S.Mix(7.0)
    crowd = S.lowpass(S.highpass(S.noise(7.0, 71), 300), 1800)
    mix.add(S.times(crowd, S.envelope(len(crowd), 1.2, 1.5)), 0, 0.18)
    for at, seed in ((1.2, 72), (1.5, 73), (2.6, 74), (3.1, 75), (4.4, 76), (5.0, 77), (5.3, 78)):
        click = S.highpass(S.noise(0.05, seed), 2500)
        mix.add(S.times(click, S.decay_env(len(click), 0.04, 0.0005)), at, 0.35)
    tune = (("C5", 0.0), ("E5", 0.35), ("G5", 0.7), ("C6", 1.05), ("G5", 1.6), ("C6", 1.9),
            ("E6", 2.2), ("D6", 3.0), ("C6", 3.3), ("G5", 3.6), ("C6", 4.2))
    for name, at in tune:
        f = S.note_freq(name)
        mix.add(S.pad_voice(f, 0.35, attack=0.02, release=0.3), at, 0.32)
        mix.add(S.pluck(f, 0.8, bright=0.8), at, 0.3)
    for name in ("C4", "E4", "G4", "C5"):
        mix.add(S.pad_voice(S.note_freq(name), 2.2, attack=0.1, release=1.2), 4.2, 0.12)
    mix.add(S.kick(), 0.0, 0.3)
    mix.add(S.kick(), 4.2, 0.4)
    return S.fade_edges(S.soft_limit(mix.samples(), 0.85), fade_out=0.4)


def sparkles(notes, seconds, seed):
    """A shimmer of little bells running up, with a hiss of glitter."""
    mix = S.Mix(seconds)
    for i, name in enumerate(notes):
        mix.add(S.bell(S.note_freq(name), 0.8), 0.06 * i, 0.3)
    hiss = S.highpass(S.noise(seconds * 0.7, seed), 6000)
    mix.add(S.times(hiss, S.envelope(len(hiss), 0.05, seconds * 0.5)), 0.0, 0.12)
    return S.fade_edges(S.normalise(mix.samples(), 0.8), fade_out=0.2)


def sparkles_small():
    return sparkles(("G6", "B6", "D7", "G7", "D7", "B7"), 1.3, 81)


def sparkles_big():
    return sparkles(("C6", "E6", "G6", "C7", "E7", "G7", "C8", "G7"), 1.7, 82)


def select_item():
    """A light double tick."""
    mix = S.Mix(0.25)
    for at, f in ((0.0, 1500), (0.07, 2000)):
        n = S.frames(0.08)
        mix.add(S.times(S.sweep(f, f * 0.7, 0.08, curve=4), S.decay_env(n, 0.06, 0.001)), at, 0.5)
    return S.fade_edges(S.normalise(mix.samples(), 0.75))


def apply_item():
    """A whoosh that lands on a chord."""
    mix = S.Mix(1.0)
    air = S.highpass(S.lowpass(S.noise(0.35, 91), 5000), 900)
    mix.add(S.times(air, S.envelope(len(air), 0.2, 0.15)), 0.0, 0.3)
    for i, name in enumerate(("E6", "G#6", "B6")):
        mix.add(S.bell(S.note_freq(name), 0.7), 0.28 + 0.02 * i, 0.28)
    return S.fade_edges(S.normalise(mix.samples(), 0.8), fade_out=0.15)


# ----- the dance music -----

BPM = 120
BEAT = 60.0 / BPM
BAR = 4 * BEAT
CHORDS = (("A3", "C4", "E4"), ("F3", "A3", "C4"), ("C4", "E4", "G4"), ("G3", "B3", "D4"))
ROOTS = ("A2", "F2", "C3", "G2")
HOOK = (("E5", 0), ("E5", 1), ("D5", 1.5), ("C5", 2), ("A4", 3),
        ("C5", 0), ("C5", 1), ("D5", 1.5), ("E5", 2), ("G5", 3))


@functools.lru_cache(maxsize=None)
def _stab(name):
    return tuple(S.pluck(S.note_freq(name), 0.3, bright=0.9))


@functools.lru_cache(maxsize=None)
def _lead(name):
    return tuple(S.pluck(S.note_freq(name), 0.5, bright=0.7))


@functools.lru_cache(maxsize=None)
def _bass(name):
    return tuple(S.pluck(S.note_freq(name), 0.4, bright=0.2))


def dance_music():
    """Eight bars of pop at 120 bpm (16 s) that loop: four-on-the-floor, off-beat chord stabs, a
    bouncing bass and a short hook."""
    bars = 8
    mix = S.Mix(bars * BAR, loop=True)
    kick, snap = S.kick(), S.snap(93)
    hats = [S.shaker(94 + i) for i in range(2)]
    for bar in range(bars):
        t0 = bar * BAR
        chord = bar % 4
        for beat in range(4):
            mix.add(kick, t0 + beat * BEAT, 0.42)
            if beat % 2:
                mix.add(snap, t0 + beat * BEAT, 0.22)
            mix.add(hats[beat % 2], t0 + (beat + 0.5) * BEAT, 0.12)
            for name in CHORDS[chord]:
                mix.add(_stab(name), t0 + (beat + 0.5) * BEAT, 0.09)
            mix.add(_bass(ROOTS[chord]), t0 + beat * BEAT, 0.3)
            mix.add(_bass(ROOTS[chord][:-1] + str(int(ROOTS[chord][-1]) + 1)), t0 + (beat + 0.5) * BEAT, 0.16)
        if bar % 2 == 1:
            half = HOOK[:5] if bar % 4 == 1 else HOOK[5:]
            for name, at in half:
                mix.add(_lead(name), t0 + at * BEAT, 0.2)
    return S.soft_limit(mix.samples(), 0.8)


# ----- voices -----

CHEERS = ("Nice!", "Wow!", "Beautiful!", "Amazing!", "Perfect!", "So pretty!")
PICK_LINES = ("Ooh, let's try this!", "I like that one!", "This will look great!",
              "Pretty!")
LANDING_LINES = ("The stage looks amazing!", "What a sparkle!", "Lovely choice!")
SUCCESS_LINES = ("You won the dance contest!", "Queen of the dance!", "What a star you are!")


def _spoken(text, voice):
    return S.fade_edges(V.line(text, voice), fade_out=0.05)


# Module-level functions, one a line: the workers run them by reference.
def cheer0(): return _spoken(CHEERS[0], V.HOST)           # noqa: E704
def cheer1(): return _spoken(CHEERS[1], V.HOST)           # noqa: E704
def cheer2(): return _spoken(CHEERS[2], V.HOST)           # noqa: E704
def cheer3(): return _spoken(CHEERS[3], V.HOST)           # noqa: E704
def cheer4(): return _spoken(CHEERS[4], V.HOST)           # noqa: E704
def cheer5(): return _spoken(CHEERS[5], V.HOST)           # noqa: E704
def pick0(): return _spoken(PICK_LINES[0], V.GIRL)        # noqa: E704
def pick1(): return _spoken(PICK_LINES[1], V.GIRL)        # noqa: E704
def pick2(): return _spoken(PICK_LINES[2], V.GIRL)        # noqa: E704
def pick3(): return _spoken(PICK_LINES[3], V.GIRL)        # noqa: E704
def landing0(): return _spoken(LANDING_LINES[0], V.HOST)  # noqa: E704
def landing1(): return _spoken(LANDING_LINES[1], V.HOST)  # noqa: E704
def landing2(): return _spoken(LANDING_LINES[2], V.HOST)  # noqa: E704
def success0(): return _spoken(SUCCESS_LINES[0], V.HOST)  # noqa: E704
def success1(): return _spoken(SUCCESS_LINES[1], V.HOST)  # noqa: E704
def success2(): return _spoken(SUCCESS_LINES[2], V.HOST)  # noqa: E704


def jobs():
    out = [
        ("sounds/play_7.mp3", arrival),
        ("sounds/star-particles-2.mp3", sparkles_big),
        ("sounds/star-particles-3.mp3", sparkles_small),
        ("sounds/selectitem.mp3", select_item),
        ("sounds/applyItem.mp3", apply_item),
        ("sounds/dance-bg.mp3", dance_music),
    ]
    out += [("sounds/nEx_%d.mp3" % i, fn) for i, fn in
            enumerate((cheer0, cheer1, cheer2, cheer3, cheer4, cheer5))]
    out += [("sounds/StageDecorationExp/%d.mp3" % i, fn) for i, fn in enumerate((pick0, pick1, pick2, pick3))]
    out += [("sounds/StageDecorationExp1/%d.mp3" % i, fn) for i, fn in enumerate((landing0, landing1, landing2))]
    out += [("sounds/success_%d.mp3" % i, fn) for i, fn in enumerate((success0, success1, success2))]
    return out
