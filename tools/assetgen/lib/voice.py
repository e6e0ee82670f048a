"""Spoken lines as samples, so they can be mixed with music: espeak-ng's WAV (22.05 kHz) read and
brought to the mix rate, with a little polish (a high-pass against rumble, a warm low-pass)."""
import array
import io
import wave

from . import sound as S

GIRL = dict(voice="en-us+f4", speed=155, pitch=72)
BOY = dict(voice="en-us+m3", speed=150, pitch=38)
HOST = dict(voice="en-us+f3", speed=150, pitch=70)


def wav_samples(data):
    """Float samples at S.RATE from mono or stereo 16-bit WAV bytes of any rate."""
    with wave.open(io.BytesIO(data)) as w:
        rate, channels, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
        raw = w.readframes(w.getnframes())
    if width != 2:
        raise RuntimeError("16-bit speech expected")
    pcm = array.array("h")
    pcm.frombytes(raw)
    if array.array("h", [1]).tobytes()[0] != 1:
        pcm.byteswap()
    if channels > 1:
        pcm = pcm[::channels]
    src = [x / 32768.0 for x in pcm]
    if rate == S.RATE or not src:
        return src
    # Linear resampling is plenty for a voice that is low-passed afterwards.
    ratio = rate / float(S.RATE)
    n = int(len(src) / ratio)
    out = [0.0] * n
    last = len(src) - 1
    for i in range(n):
        pos = i * ratio
        j = int(pos)
        t = pos - j
        a = src[j]
        b = src[j + 1] if j < last else a
        out[i] = a + (b - a) * t
    return out


def trim(samples, threshold=0.01):
    """Cuts the silence espeak leaves before and after the words (keeping 20 ms)."""
    keep = S.frames(0.02)
    first = next((i for i, x in enumerate(samples) if abs(x) > threshold), 0)
    last = next((i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > threshold),
                len(samples) - 1)
    return samples[max(0, first - keep):min(len(samples), last + keep)]


def line(text, voice):
    """A spoken line as float samples, trimmed and cleaned up. `voice` is one of GIRL, BOY, HOST
    (or a dict of the same keys)."""
    samples = wav_samples(S.speak(text, **voice))
    samples = S.highpass(samples, 90)
    samples = S.lowpass(samples, 7500)
    return S.normalise(trim(samples), 0.9)
