"""Sounds every scene uses: the music bed and the short interface effects."""
import functools

from lib import sound as S

# ----- effects -----


def selection():
    """Soft pop: a quick downward blip with a tiny tick on top."""
    n = S.frames(0.15)
    pop = S.times(S.sweep(1250, 520, 0.15, curve=7), S.decay_env(n, 0.11, 0.001))
    tick = S.times(S.highpass(S.noise(0.15, seed=11), 3000), S.decay_env(n, 0.012, 0.0005))
    return S.fade_edges(S.normalise(S.plus(pop, S.gain(tick, 0.25)), 0.8))


def camera():
    """Shutter: a sharp click, a short mechanical rattle, then the second curtain's click."""
    mix = S.Mix(0.34)
    for at, seed, thump in ((0.0, 21, 1.0), (0.105, 22, 0.7)):
        n = S.frames(0.06)
        click = S.times(S.highpass(S.noise(0.06, seed), 1800), S.decay_env(n, 0.03, 0.0005))
        body = S.times(S.sweep(520, 140, 0.06, curve=6), S.decay_env(n, 0.05, 0.0005))
        mix.add(click, at, 0.9)
        mix.add(body, at, 0.5 * thump)
    n = S.frames(0.08)
    rattle = S.times(S.lowpass(S.highpass(S.noise(0.08, 23), 1200), 5000),
                     S.envelope(n, 0.01, 0.06))
    mix.add(rattle, 0.025, 0.25)
    return S.fade_edges(S.soft_limit(mix.samples(), 0.9))


def completion():
    """A bright rising chime with a sprinkle of high sparkles."""
    mix = S.Mix(1.6)
    for i, name in enumerate(("C6", "E6", "G6", "C7")):
        mix.add(S.bell(S.note_freq(name), 1.2), 0.07 * i, 0.55)
    for i, name in enumerate(("E7", "G7", "C8", "G7", "E8")):
        mix.add(S.bell(S.note_freq(name), 0.5), 0.3 + 0.09 * i, 0.16)
    return S.fade_edges(S.normalise(mix.samples(), 0.85), fade_out=0.15)


def save():
    """Two-note confirm, up a fourth."""
    mix = S.Mix(0.75)
    for at, name in ((0.0, "G5"), (0.12, "C6")):
        f = S.note_freq(name)
        mix.add(S.pluck(f, 0.6, bright=0.3), at, 0.6)
        mix.add(S.bell(f, 0.6), at, 0.25)
    return S.fade_edges(S.normalise(mix.samples(), 0.85), fade_out=0.1)


# ----- music bed -----

BPM = 96
BEAT = 60.0 / BPM
BAR = 4 * BEAT
EIGHTH = BEAT / 2

CHORDS = (("C4", "E4", "G4"), ("C4", "E4", "A4"), ("C4", "F4", "A4"), ("B3", "D4", "G4"))
ROOTS = ("C3", "A2", "F2", "G2")

# (eighth within the bar, note) for eight bars; the last bar leads back to the first.
MELODY = (
    ((0, "E5"), (2, "G5"), (4, "A5"), (5, "G5"), (6, "E5")),
    ((0, "C5"), (2, "E5"), (4, "D5"), (5, "C5"), (6, "A4")),
    ((0, "A4"), (2, "C5"), (4, "F5"), (6, "E5"), (7, "C5")),
    ((0, "D5"), (3, "B4"), (4, "D5"), (6, "G5")),
    ((0, "E5"), (1, "G5"), (2, "C6"), (4, "B5"), (6, "G5")),
    ((0, "A5"), (2, "G5"), (3, "E5"), (5, "C5"), (6, "E5")),
    ((0, "F5"), (2, "E5"), (4, "C5"), (6, "A4"), (7, "C5")),
    ((0, "D5"), (4, "B4"), (6, "D5")),
)


@functools.lru_cache(maxsize=None)
def _pluck(name, seconds, bright):
    return tuple(S.pluck(S.note_freq(name), seconds, bright=bright))


@functools.lru_cache(maxsize=None)
def _pad(name):
    return tuple(S.pad_voice(S.note_freq(name), BAR, attack=0.45, release=1.1))


@functools.lru_cache(maxsize=None)
def _bell(name):
    return tuple(S.bell(S.note_freq(name), 1.0))


def music():
    """Eight bars at 96 bpm (20 s): pad chords, a plucked tune, a soft bass and light percussion.
    Tails wrap onto the start, so the file loops without a seam."""
    bars = len(MELODY)
    mix = S.Mix(bars * BAR, loop=True)
    kick, snap = S.kick(), S.snap(31)
    shakers = [S.shaker(40 + i) for i in range(4)]
    for bar in range(bars):
        t0 = bar * BAR
        chord = bar % 4
        for name in CHORDS[chord]:
            mix.add(_pad(name), t0, 0.085)
        root = ROOTS[chord]
        for beat, length, level in ((0, 1.2, 0.34), (1.5, 0.5, 0.2), (2, 1.2, 0.28), (3.5, 0.4, 0.16)):
            mix.add(_pluck(root, length, 0.1), t0 + beat * BEAT, level)
        for eighth, name in MELODY[bar]:
            mix.add(_pluck(name, 0.9, 0.55), t0 + eighth * EIGHTH, 0.26)
        if bar >= 4:
            # A glockenspiel echo of the chord in the second half.
            for i, name in enumerate(CHORDS[chord]):
                mix.add(_bell(name[:-1] + "6"), t0 + (2 + i) * EIGHTH + BEAT * 2, 0.045)
        for beat in range(4):
            if beat % 2 == 0:
                mix.add(kick, t0 + beat * BEAT, 0.32)
            else:
                mix.add(snap, t0 + beat * BEAT, 0.12)
            for half in range(2):
                mix.add(shakers[(beat * 2 + half) % 4], t0 + beat * BEAT + half * EIGHTH,
                        0.05 if half == 0 else 0.08)
    return S.soft_limit(mix.samples(), 0.8)


JOBS = (
    ("sounds/bg.mp3", music),
    ("sounds/selection.mp3", selection),
    ("sounds/camera.mp3", camera),
    ("sounds/completion.mp3", completion),
    ("sounds/save.mp3", save),
)
