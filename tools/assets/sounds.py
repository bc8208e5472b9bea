"""Render the sound effects: sounds.py [NAME...]

Each function marked @effect in art/sounds/*.py is a recipe, written with the parts
in synth.py, and becomes assets/sounds/NAME.wav (16-bit mono).
"""
import runpy
import sys
import wave
import zlib
from pathlib import Path

import numpy as np

import synth

ROOT = Path(__file__).resolve().parents[2]
OUTPUT = ROOT / "assets" / "sounds"
CEILING = -1.0


def decibels(value):
    return 20 * np.log10(value)


def loudest_stretch(sound):
    window = synth.samples(.05)
    energy = np.cumsum(np.pad(sound, window) ** 2)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def render(name):
    recipe, level, loop = synth.EFFECTS[name]
    synth.reseed(zlib.crc32(name.encode()))
    sound = recipe()
    if not loop:
        sound = synth.cut(sound, len(sound) / synth.RATE, fade=.004)
    sound *= 10 ** (level / 20) / loudest_stretch(sound)
    peak = decibels(abs(sound).max())
    if peak > CEILING:
        sys.exit(f"{name} peaks at {peak:.1f} dB: lower its level")
    if max(abs(sound[0]), abs(sound[-1])) > .005:
        sys.exit(f"{name} starts or ends with a click")
    with wave.open(str(OUTPUT / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, synth.RATE, 0, "NONE", ""))
        file.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
    print(f"{name:22} {len(sound) / synth.RATE:5.2f} s  level {level} dB  peak {peak:5.1f} dB")


def main(names):
    for source in sorted((ROOT / "art" / "sounds").glob("*.py")):
        runpy.run_path(str(source))
    for name in names:
        if name not in synth.EFFECTS:
            sys.exit(f"No recipe is called {name}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    if not names:
        for old in OUTPUT.glob("*.wav"):
            old.unlink()
    for name in names or synth.EFFECTS:
        render(name)


if __name__ == "__main__":
    main(sys.argv[1:])
