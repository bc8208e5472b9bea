"""The small synthesiser that the recipes in art/sounds are written for.

A sound is a numpy array of samples at RATE. Times are in seconds. A pitch is a
frequency in Hz, a note name ("F#5"), or a list of those to glide through evenly.
"""
import re

import numpy as np

RATE = 44100
EFFECTS = {}

# Partials of struck things: (frequency ratio, strength, share of the length it rings).
TINE = [(1, 1, 1), (2, .08, .5), (6.27, .12, .12)]
GLASS = [(1, 1, 1), (2.32, .4, .6), (4.25, .2, .35), (6.63, .08, .2)]
WOOD = [(1, 1, 1), (2.57, .45, .5), (4.1, .2, .25)]
STONE = [(1, 1, 1), (1.59, .8, .7), (2.3, .6, .5), (3.4, .45, .35), (5.1, .3, .2)]
BELL = [(.5, .5, 1), (1, 1, .9), (1.189, .45, .7), (1.5, .25, .55), (2, .55, .5),
        (2.51, .15, .3), (3, .2, .25), (4.07, .1, .15)]
STRING = [(n, 1 / n ** 1.5, 1 / n ** .6) for n in range(1, 9)]

# Strengths of the harmonics of held tones.
SINE = [1]
FLUTE = [1, .25, .08]
HOLLOW = [1, 0, .33, 0, .16, 0, .07]
REED = [.7, 1, .7, .4, .25, .12, .06]

_random = np.random.RandomState(0)


def effect(level, loop=False):
    """Declare a recipe. Its loudest 50 ms are brought to `level`, in dB RMS."""
    def declare(recipe):
        EFFECTS[recipe.__name__] = (recipe, level, loop)
        return recipe
    return declare


def reseed(seed):
    _random.seed(seed)


def chance(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def hz(pitch):
    if not isinstance(pitch, str):
        return float(pitch)
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch).groups()
    semitone = "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]
    return 440 * 2 ** ((semitone - 9) / 12 + int(octave) - 4)


def line(points, count):
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def glide(pitch, count):
    points = pitch if isinstance(pitch, list) else [pitch]
    return np.exp(line(np.log([hz(point) for point in points]), count))


def tone(pitch, seconds, harmonics=SINE, vibrato=(0, 0)):
    """A held tone; vibrato is (rate in Hz, depth in semitones)."""
    time = clock(seconds)
    rate, depth = vibrato
    frequency = glide(pitch, len(time)) * 2 ** (depth / 12 * np.sin(2 * np.pi * rate * time))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(strength * np.sin(n * phase) * np.clip((16000 - n * frequency) / 2000, 0, 1)
               for n, strength in enumerate(harmonics, 1))


def strike(pitch, seconds, partials):
    """Something hit or plucked, left to ring out."""
    base = hz(pitch)
    return mix(*[strength * decay(tone(base * ratio, seconds * share))
                 for ratio, strength, share in partials])


def noise(centre, seconds, width=1.0):
    """Noise in a band `width` octaves wide around a pitch, about as loud as a tone."""
    count = samples(seconds)
    spectrum = np.fft.rfft(_random.standard_normal(count))
    octave = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1))
    path = np.log2(glide(centre, count))
    result = np.zeros(count)
    # A moving band is a crossfade between fixed ones a quarter of an octave apart.
    for step in np.arange(path.min(), path.max() + .25, .25):
        band = np.fft.irfft(spectrum * np.exp(-2 * ((octave - step) / width) ** 2), count)
        result += band / band.std() * np.clip(1 - abs(path - step) * 4, 0, 1)
    return result * .5


def decay(sound, attack=.002, steepness=5):
    """A quick rise, then a fall that reaches silence at the last sample."""
    position = np.linspace(0, 1, len(sound))
    rise = np.sin(np.pi / 2 * np.minimum(np.arange(len(sound)) / (attack * RATE), 1)) ** 2
    return sound * rise * np.exp(-steepness * position) * (1 - position ** 4)


def shape(sound, *levels):
    """Lead the loudness through evenly spaced levels."""
    return sound * line(levels, len(sound))


def flutter(sound, rate, depth=1.0):
    phase = 2 * np.pi * np.cumsum(glide(rate, len(sound))) / RATE
    return sound * (1 - depth * (.5 + .5 * np.cos(phase)))


def drive(sound, amount):
    return np.tanh(sound * amount)


def at(seconds, sound):
    return np.concatenate([np.zeros(samples(seconds)), sound])


def mix(*sounds):
    result = np.zeros(max(len(sound) for sound in sounds))
    for sound in sounds:
        result[:len(sound)] += sound
    return result


def run(notes, gap, seconds, partials):
    """Strike the notes one after another."""
    return mix(*[at(i * gap, strike(note, seconds, partials))
                 for i, note in enumerate(notes.split())])


def scatter(count, seconds, low, high, ring, partials):
    """Small things landing: random strikes that thin out and grow fainter."""
    return mix(*[at(seconds * (i / count) ** 1.6 + chance(0, .015),
                    (1 - .85 * i / count) * strike(chance(low, high), ring, partials))
                 for i in range(count)])


def hall(sound, seconds, wet):
    """The temple's echo, which makes the sound `seconds` longer."""
    echo = at(.02, mix(decay(noise(700, seconds - .02, 4), .01, 6),
                       decay(noise(3000, seconds / 2, 2), .01, 6) * .6))
    count = len(sound) + len(echo)
    echo /= np.sqrt(np.sum(echo ** 2))
    return mix(sound, wet * np.fft.irfft(np.fft.rfft(sound, count) * np.fft.rfft(echo, count), count))


def cut(sound, seconds, fade=.05):
    """Give the sound an exact length, fading its end."""
    result = mix(sound, np.zeros(samples(seconds)))[:samples(seconds)]
    result[-samples(fade):] *= np.linspace(1, 0, samples(fade))
    return result
