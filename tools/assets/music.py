"""Render the music: music.py [NAME...]

art/music/NAME.abc becomes assets/music/NAME.ogg; the README there explains the
notation. Each voice is played alone by FluidSynth, then levelled, placed and mixed here.
"""
import random
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import synth
from score import DRUM_CHANNEL, QUARTER, Fault, chord_tones, read_score
from synth import RATE

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "art" / "music"
OUTPUT = ROOT / "assets" / "music"
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TAIL = 8  # seconds allowed for the last notes and their echo to die
CEILING = -1.0
BUDGET = 15_000_000
# How far each note from C to B is off on a sour instrument, as a share of the worst.
SOURNESS = (.5, -.3, -.8, .2, .9, .7, -.5, -1, .6, -.2, -.55, .4)


def run(*command, data=None):
    """Run a tool that has nothing to say when all is well."""
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    if result.returncode or result.stderr:
        raise Fault(f"{command[0]}: {result.stderr.decode()}")
    return result.stdout


def check_sound_font():
    # Given a bad one, FluidSynth carries on with the system's default.
    head = b""
    if SOUND_FONT.exists():
        with SOUND_FONT.open("rb") as file:
            head = file.read(512)
    if head[8:12] != b"sfbk" or b"Fluid R3 GM" not in head:
        sys.exit(f"{SOUND_FONT} is not the FluidR3 General MIDI sound font")


def perform(score, voice):
    """One voice as (tick, MIDI message), with a player's slight unevenness of touch."""
    # A sour instrument bends each note of the scale on a channel of its own.
    channels = [0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12] if voice.sour else [0] * 12
    if voice.drums:
        channels = [DRUM_CHANNEL] * 12
    events = []
    for channel, sourness in zip(channels, SOURNESS):
        bend = 8192 + round(8192 * sourness * voice.sour / 200)
        events += [(0, [0xC0 | channel, voice.program]), (0, [0xE0 | channel, bend & 127, bend >> 7])]
    touch = random.Random(voice.name)
    for i, note in enumerate(voice.notes):
        end = note.end
        _, change, chord = score.chord_at(note.start)
        if voice.ring and note.key % 12 in chord_tones(chord):
            again = [other.start for other in voice.notes[i + 1:] if other.key == note.key]
            end = max(end, min([change] + again))
        channel = channels[note.key % 12]
        velocity = min(127, note.velocity + round(touch.uniform(-4, 4)))
        events += [(note.start, [0x90 | channel, note.key, velocity]), (end, [0x80 | channel, note.key, 0])]
    return sorted(events, key=lambda event: event[0])


def midi_file(score, events):
    last = score.bars[-1] + round(TAIL / score.seconds(1))
    tempo = [0xFF, 0x51, 3, *score.tempo.to_bytes(3, "big")]
    track, now = b"", 0
    for tick, message in [(0, tempo), *events, (last, [0xFF, 0x2F, 0])]:
        wait, now = tick - now, tick
        track += bytes([128 | wait >> 14, 128 | wait >> 7 & 127, wait & 127, *message])
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, QUARTER) + b"MTrk" + struct.pack(">I", len(track)) + track


def play(score, voice, scratch):
    midi, raw = scratch / "voice.mid", scratch / "voice.raw"
    midi.write_bytes(midi_file(score, perform(score, voice)))
    run("fluidsynth", "-niq", "-R0", "-C0", "-r", RATE, "-o", "synth.default-soundfont=",
        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
        "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
    sound = np.fromfile(raw, "<f4").reshape(-1, 2).T.astype(float)
    if abs(sound).max() < 1e-4:
        raise Fault(f"{voice.name} is silent")
    return sound[:, :synth.samples(score.seconds(score.bars[-1]) + TAIL)]


def filtered(sound, response):
    """Apply a spectrum, given as a function of the transform's size."""
    size = 1 << sound.shape[1].bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * response(size), size)[:, :sound.shape[1]]


def loudness(sound):
    """Close to LUFS: weighted for the ear, and not counting the rests."""
    def ear(size):
        squared = np.fft.rfftfreq(size, 1 / RATE) ** 2
        return squared / (squared + 38 ** 2) * np.sqrt(1 + 1.51 * squared ** 2 / (squared ** 2 + 1680. ** 4))
    energy = np.cumsum((filtered(sound, ear) ** 2).sum(axis=0))[::RATE // 10]
    blocks = (energy[4:] - energy[:-4]) / (.4 * RATE)
    blocks = blocks[blocks > blocks.max() / 1e4]
    return 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean()) - .69


def gain(decibels):
    return 10 ** (decibels / 20)


def stone_hall():
    """The echo of a clap: the lows and mids linger, the highs die first."""
    def side():
        return synth.at(.025, synth.mix(*[
            strength * synth.decay(synth.noise(centre, seconds, 2), .015, 6.5)
            for centre, seconds, strength in ((350, 2.6, .6), (1100, 2.3, 1), (3500, 1.3, 1.1))]))
    synth.reseed(1)
    return np.array([side(), side()])


def mix_down(score, scratch):
    dry = send = 0
    for voice in score.voices:
        sound = play(score, voice, scratch)
        # The sound font places some instruments to one side or very wide: gather them first.
        sound /= sound.std(axis=1, keepdims=True)
        sound = (sound + sound.mean(axis=0)) / 2
        sound *= np.sqrt([[1 - voice.pan], [1 + voice.pan]])
        sound *= gain(voice.level - loudness(sound))
        dry, send = dry + sound, send + voice.hall * sound
    hall = stone_hall()
    echo = filtered(send, lambda size: np.fft.rfft(hall, size))
    sound = dry + echo * send.std() / echo.std()

    if score.once:
        return np.array([synth.cut(side, score.once, fade=1.5) for side in sound])
    # What rings past the last bar is laid over the first, as on a second time through.
    length = synth.samples(score.seconds(score.bars[-1]))
    loop, tail = sound[:, :length], sound[:, length:]
    loop[:, :tail.shape[1]] += tail
    return loop


def decode(path):
    raw = run("oggdec", "-Q", "-R", "-o", "-", path)
    return np.frombuffer(raw, "<i2").reshape(-1, 2).T / 32768


def seam(sound):
    """The step from the last sample to the first, and the largest within 10 ms of it."""
    near = synth.samples(.01)
    steps = abs(np.diff(np.hstack([sound[:, -near:], sound[:, :near]]))).max(axis=0)
    return steps[near - 1], np.delete(steps, near - 1).max()


def render(name, scratch):
    score = read_score(SOURCES / f"{name}.abc", scratch)
    sound = mix_down(score, scratch)
    sound *= gain(score.loudness - loudness(sound))
    encoded = scratch / "track.ogg"
    pcm = np.round(sound.T.clip(-1, 1) * 32767).astype("<i2").tobytes()
    run("oggenc", "-Q", "-r", "-R", RATE, "-q", 5, "--serial", 1, "-o", encoded, "-", data=pcm)

    heard = decode(encoded)
    peak = 20 * np.log10(max(abs(heard).max(), abs(sound).max()))
    step, nearby = seam(heard)
    if heard.shape != sound.shape:
        raise Fault("encoding changed the length")
    if peak > CEILING:
        raise Fault(f"peaks at {peak:.1f} dB")
    if step > max(2 * nearby, .004):
        raise Fault(f"clicks at the loop: a step of {step:.4f} among steps of {nearby:.4f}")
    (OUTPUT / f"{name}.ogg").write_bytes(encoded.read_bytes())
    return (f"{name:20} {heard.shape[1] / RATE:6.1f} s  {loudness(heard):5.1f} LUFS  "
            f"peak {peak:5.1f} dB  seam {step:.4f} (nearby {nearby:.4f})")


def attempt(name):
    with tempfile.TemporaryDirectory() as scratch:
        try:
            return True, render(name, Path(scratch))
        except Fault as fault:
            return False, f"{name}: {fault}"


def main(names):
    known = sorted(source.stem for source in SOURCES.glob("*.abc"))
    for name in names:
        if name not in known:
            sys.exit(f"No piece is called {name}")
    check_sound_font()
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(4) as pool:
        results = list(pool.map(attempt, names or known))
    for good, report in results:
        print(report, file=sys.stdout if good else sys.stderr)
    size = sum(track.stat().st_size for track in OUTPUT.glob("*.ogg"))
    print(f"{size / 1e6:.1f} MB of {BUDGET / 1e6:g}")
    if size > BUDGET or not all(good for good, _ in results):
        sys.exit(1)


if __name__ == "__main__":
    main(sys.argv[1:])
