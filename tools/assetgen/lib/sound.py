"""Sound synthesis in plain Python (mono, 44.1 kHz, floats in -1..1), speech through espeak-ng, and
MP3 encoding through LAME. Every random source takes a seed so a run repeats exactly."""
import array
import io
import math
import operator
import os
import random
import subprocess
import tempfile
import wave

RATE = 44100
TAU = 2 * math.pi


def frames(seconds):
    return int(round(seconds * RATE))


def note_freq(name):
    """'A4' -> 440.0; sharps as 'C#5', flats as 'Eb4'."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((n + (int(rest) - 4) * 12) / 12.0)


# ----- building blocks -----

def partial(freq, n, amp=1.0, decay=0.0, phase=0.0):
    """n samples of amp * e^(-decay t) * sin(2 pi f t + phase), by the damped-resonator recurrence
    (two multiplies a sample instead of a sin and an exp)."""
    if freq >= RATE / 2 or n <= 0:
        return [0.0] * max(n, 0)
    w = TAU * freq / RATE
    r = math.exp(-decay / RATE)
    c1, c2 = 2 * r * math.cos(w), r * r
    y0 = amp * math.sin(phase)
    y1 = amp * r * math.sin(w + phase)
    out = [0.0] * n
    out[0] = y0
    if n > 1:
        out[1] = y1
    for i in range(2, n):
        y0, y1 = y1, c1 * y1 - c2 * y0
        out[i] = y1
    return out


def sweep(f0, f1, seconds, amp=1.0, curve=3.0):
    """Sine whose pitch glides from f0 to f1 (exponentially fast at first)."""
    n = frames(seconds)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / n
        f = f1 + (f0 - f1) * math.exp(-curve * t)
        ph += TAU * f / RATE
        out[i] = amp * math.sin(ph)
    return out


def noise(seconds, seed, amp=1.0):
    rng = random.Random(seed)
    return [amp * (rng.random() * 2 - 1) for _ in range(frames(seconds))]


def lowpass(samples, cutoff):
    """One-pole low-pass."""
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = [0.0] * len(samples)
    for i, x in enumerate(samples):
        y += a * (x - y)
        out[i] = y
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return list(map(operator.sub, samples, low))


def envelope(n, attack, release, hold=None, curve=1.0):
    """Attack-hold-release gain curve over n samples (times in seconds; hold fills the rest)."""
    a, r = frames(attack), frames(release)
    h = n - a - r if hold is None else frames(hold)
    h = max(h, 0)
    env = [0.0] * n
    for i in range(min(a, n)):
        env[i] = (i / a) if a else 1.0
    for i in range(a, min(a + h, n)):
        env[i] = 1.0
    for i in range(a + h, n):
        t = (i - a - h) / r if r else 1.0
        env[i] = max(0.0, 1 - t) ** curve
    return env


def decay_env(n, seconds_to_quiet, attack=0.002):
    """Fast attack, exponential fall to about -60 dB after seconds_to_quiet."""
    k = 6.9 / (seconds_to_quiet * RATE)
    a = max(1, frames(attack))
    return [(min(1.0, i / a)) * math.exp(-k * i) for i in range(n)]


def times(a, b):
    return list(map(operator.mul, a, b))


def plus(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        out[:len(t)] = map(operator.add, out[:len(t)], t)
    return out


def gain(samples, g):
    return [x * g for x in samples]


# ----- instruments -----

def pluck(freq, seconds, amp=1.0, bright=0.5):
    """A kalimba-like plucked tone: harmonics that die away faster the higher they are."""
    n = frames(seconds)
    tone = partial(freq, n, 1.0, 3.2)
    for k, (mult, level, dec) in enumerate(((2.0, 0.35, 6.0), (3.0, 0.18, 10.0), (4.02, 0.08, 16.0))):
        tone = plus(tone, partial(freq * mult, n, level * (0.4 + bright), dec, phase=0.3 * k))
    click = decay_env(n, 0.01)
    tone = plus(tone, times(partial(freq * 6.3, n, 0.25 * bright), click))
    return gain(times(tone, envelope(n, 0.003, 0.05)), amp)


def bell(freq, seconds, amp=1.0):
    """A bright glassy chime: inharmonic partials with separate decays."""
    n = frames(seconds)
    out = partial(freq, n, 1.0, 2.2)
    for mult, level, dec in ((2.0, 0.5, 3.5), (2.76, 0.32, 5.0), (5.4, 0.18, 9.0), (8.93, 0.08, 14.0)):
        out = plus(out, partial(freq * mult, n, level, dec))
    return gain(times(out, envelope(n, 0.002, 0.08)), amp)


def pad_voice(freq, seconds, amp=1.0, attack=0.6, release=0.9, detune=0.25):
    """A soft sustained tone: two slightly detuned sines and a whisper of the octave."""
    n = frames(seconds + release)
    tone = plus(partial(freq, n, 0.5), partial(freq * (1 + detune / 100), n, 0.5, phase=1.0),
                partial(freq * 2.001, n, 0.12, phase=2.0), partial(freq * 3.0, n, 0.04))
    return gain(times(tone, envelope(n, attack, release, hold=seconds - attack)), amp)


def kick(amp=1.0):
    n = frames(0.28)
    return gain(times(sweep(160, 48, 0.28, curve=9), decay_env(n, 0.28, 0.001)), amp)


def shaker(seed, amp=1.0, seconds=0.07):
    hiss = highpass(noise(seconds, seed), 5000)
    return gain(times(hiss, decay_env(len(hiss), seconds, 0.004)), amp)


def snap(seed, amp=1.0):
    """A soft finger-snap/rim: band-limited noise with a quick tone underneath."""
    body = highpass(lowpass(noise(0.12, seed), 3500), 900)
    n = len(body)
    tone = partial(1800, n, 0.3, 60)
    return gain(times(plus(body, tone), decay_env(n, 0.12, 0.001)), amp)


# ----- mixing -----

class Mix:
    """A mono mix of fixed length. A looping mix wraps tails past the end onto the start, so the
    loop point is seamless."""

    def __init__(self, seconds, loop=False):
        self.data = array.array("d", bytes(8 * frames(seconds)))
        self.loop = loop

    def add(self, samples, at, amp=1.0):
        d, n = self.data, len(self.data)
        start = frames(at) % n if self.loop else frames(at)
        if amp != 1.0:
            samples = [x * amp for x in samples]
        pos, src = start, 0
        while src < len(samples) and pos < n:
            take = min(len(samples) - src, n - pos)
            d[pos:pos + take] = array.array("d", map(operator.add, d[pos:pos + take],
                                                     samples[src:src + take]))
            src += take
            pos = 0 if self.loop else n
        return self

    def samples(self):
        return self.data


def soft_limit(samples, peak=0.89):
    """Normalises to `peak` with a gentle tanh knee so loud moments round off instead of clip."""
    top = max((abs(x) for x in samples), default=0.0) or 1.0
    drive = 1.4
    norm = math.tanh(drive)
    return [peak * math.tanh(drive * x / top) / norm for x in samples]


def normalise(samples, peak=0.89):
    top = max((abs(x) for x in samples), default=0.0) or 1.0
    return [x * peak / top for x in samples]


def fade_edges(samples, fade_in=0.003, fade_out=0.02):
    """Short fades so a one-shot never starts or stops with a click."""
    out = list(samples)
    a, b = frames(fade_in), frames(fade_out)
    for i in range(min(a, len(out))):
        out[i] *= i / a
    for i in range(min(b, len(out))):
        out[-1 - i] *= i / b
    return out


# ----- files -----

def wav_bytes(samples, rate=RATE):
    pcm = array.array("h", (int(max(-1.0, min(1.0, x)) * 32767) for x in samples))
    if pcm.itemsize != 2:
        raise RuntimeError("16-bit samples expected")
    if array.array("h", [1]).tobytes()[0] != 1:
        pcm.byteswap()
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())
    return out.getvalue()


def mp3(wav, bitrate=96):
    """MP3 bytes of WAV bytes. LAME writes to a real file so it can put its gapless (delay and
    padding) tag in front; through a pipe that tag would be missing."""
    with tempfile.TemporaryDirectory(prefix="assetgen-") as tmp:
        src, dst = os.path.join(tmp, "in.wav"), os.path.join(tmp, "out.mp3")
        with open(src, "wb") as f:
            f.write(wav)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", str(bitrate),
                        src, dst], check=True)
        with open(dst, "rb") as f:
            return f.read()


def speak(text, voice="en-us+f3", speed=150, pitch=70, amplitude=120):
    """WAV bytes of espeak-ng saying `text` (a cheerful higher voice by default)."""
    run = subprocess.run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch),
                          "-a", str(amplitude), "--stdout", text],
                         check=True, stdout=subprocess.PIPE)
    return run.stdout


def voice_mp3(text, **kw):
    return mp3(speak(text, **kw))
