"""Reads a piece from art/music through abc2midi, and proofreads it."""
import re
import struct
import subprocess
from bisect import bisect_right
from dataclasses import dataclass, field

QUARTER = 480
DRUM_CHANNEL = 9
# abc2midi sets the starts and ends of notes and tracks a few ticks off the beat.
SLACK = 40
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "aug": (0, 4, 8), "dim7": (0, 3, 6, 9),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "m7b5": (0, 3, 6, 10), "add9": (0, 2, 4, 7), "madd9": (0, 2, 3, 7),
    "7b9": (0, 1, 4, 7, 10),
}


class Fault(Exception):
    pass


@dataclass
class Note:
    start: int
    end: int
    key: int
    velocity: int


@dataclass
class Voice:
    name: str = ""
    program: int = 0
    drums: bool = False
    end: int = 0
    notes: list = field(default_factory=list)
    level: float = 0
    pan: float = 0
    hall: float = .3
    ring: float = 0
    sour: float = 0


@dataclass
class Score:
    voices: list = field(default_factory=list)
    tempo: int = 0  # microseconds to a quarter note
    meters: dict = field(default_factory=dict)  # tick: length of a bar from there on
    bars: list = field(default_factory=lambda: [0])  # the tick of every bar line
    chords: list = field(default_factory=list)  # (tick, name)
    loudness: float = -20
    once: float = 0

    def seconds(self, ticks):
        return ticks / QUARTER * self.tempo / 1e6

    def chord_at(self, tick):
        """The start, end and name of the chord in force."""
        starts = [start for start, _ in self.chords] + [self.bars[-1]]
        index = bisect_right(starts, tick + SLACK) - 1
        return starts[index], starts[index + 1], self.chords[index][1]


def midi_events(track):
    """Yields (tick, status, data); a meta event's data begins with its kind."""
    stream = iter(track)

    def number(byte):
        value = byte & 127
        while byte & 128:
            byte = next(stream)
            value = value << 7 | byte & 127
        return value

    def take(count):
        return bytes(next(stream) for _ in range(count))

    tick = 0
    for byte in stream:
        tick += number(byte)
        status = next(stream)
        if status == 0xFF:
            yield tick, status, take(1) + take(number(next(stream)))
        else:
            yield tick, status, take(1 if status >> 4 in (0xC, 0xD) else 2)


def read_midi(midi):
    score = Score()
    position = 14
    while position < len(midi):
        size, = struct.unpack_from(">I", midi, position + 4)
        voice, sounding = Voice(), {}
        for tick, status, data in midi_events(midi[position + 8:position + 8 + size]):
            if status == 0xFF and data[0] == 0x51:
                if tick:
                    raise Fault("a piece keeps one tempo")
                score.tempo = int.from_bytes(data[1:], "big")
            elif status == 0xFF and data[0] == 0x58:
                score.meters[tick] = 4 * QUARTER * data[1] >> data[2]
            elif status >> 4 == 0xC:
                voice.program = data[0]
            elif status >> 4 == 0x9:
                voice.drums = status & 15 == DRUM_CHANNEL
                sounding[data[0]] = Note(tick, tick, data[0], data[1])
                voice.notes.append(sounding[data[0]])
            elif status >> 4 == 0x8:
                sounding[data[0]].end = tick
            voice.end = tick
        if voice.notes:
            score.voices.append(voice)
        position += 8 + size
    return score


def apply_settings(target, text, allowed):
    for setting in text.split():
        key, _, value = setting.partition("=")
        if key not in allowed:
            raise Fault(f"unknown setting {setting}")
        setattr(target, key, float(value))


def read_directives(score, text):
    for settings in re.findall(r"^%%track (.*)", text, re.M):
        apply_settings(score, settings, ("loudness", "once"))
    mixes = re.findall(r"^V:(\w+).*\n(?:%%MIDI.*\n)*%%mix (.*)", text, re.M)
    if len(mixes) != len(score.voices):
        raise Fault("every voice needs a %%mix line and some notes")
    for voice, (name, settings) in zip(score.voices, mixes):
        voice.name = name
        apply_settings(voice, settings, ("level", "pan", "hall", "ring", "sour"))
    for harmony in re.findall(r"^%%harmony (.*)\|", text, re.M):
        for bar in harmony.split("|"):
            start, names = score.bars[-1], bar.split()
            length = score.meters[max(tick for tick in score.meters if tick <= start + SLACK)]
            for i, name in enumerate(names):
                if name != ".":
                    score.chords.append((start + length * i // len(names), name))
            score.bars.append(start + length)


def check_alignment(score, text):
    for system in text.split("\n%%harmony ")[1:]:
        harmony = system.splitlines()[0]
        lines = dict(re.findall(r"^\[V:(\w+)\](.*)", system, re.M))
        for voice in score.voices:
            line = lines.get(voice.name, "")
            bars = line.count("|") + sum(int(count) - 1 for count in re.findall(r"Z(\d+)", line))
            if bars != harmony.count("|"):
                raise Fault(f"{voice.name} has {bars} bars under {harmony}")
    for voice in score.voices:
        if abs(voice.end - score.bars[-1]) > SLACK:
            raise Fault(f"{voice.name} lasts {voice.end / QUARTER:.2f} quarter notes, "
                        f"not {score.bars[-1] / QUARTER:g}")


def check_drums(score, text):
    """The key signature can move a letter off its drum and onto some other."""
    kit = {int(key) for key in re.findall(r"^%%MIDI drummap \S+ (\d+)", text, re.M)}
    strays = {note.key for voice in score.voices if voice.drums for note in voice.notes} - kit
    if strays:
        raise Fault(f"drums {sorted(strays)} are played but not in the drum map")


def chord_tones(name):
    def semitone(note):
        return "C D EF G A B".index(note[0]) + note.count("#") - note.count("b")
    match = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?", name)
    if not match or match[2] not in CHORDS:
        raise Fault(f"unknown chord {name}")
    tones = {(semitone(match[1]) + step) % 12 for step in CHORDS[match[2]]}
    return tones | {semitone(match[3] or match[1]) % 12}


def check_harmony(score):
    """A note outside its chord must be a short one off the change, or resolve by step."""
    strays = []
    for voice in score.voices:
        if voice.drums:
            continue
        for note in voice.notes:
            start, _, chord = score.chord_at(note.start)
            exposed = note.start - start < SLACK or note.end - note.start > QUARTER - SLACK
            if not exposed or note.key % 12 in chord_tones(chord):
                continue
            later = [other for other in voice.notes if other.start > note.start + SLACK] or voice.notes
            if not any(1 <= abs(other.key - note.key) <= 2
                       for other in later if other.start < later[0].start + SLACK):
                bar = bisect_right(score.bars, note.start + SLACK)
                strays.append(f"{voice.name}, bar {bar}: key {note.key} does not fit {chord}")
    if strays:
        raise Fault("\n".join(strays))


def read_score(source, scratch):
    midi = scratch / "score.mid"
    output = subprocess.run(["abc2midi", source, "-o", midi], text=True, check=True,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT).stdout
    # Its exit status is 0 whatever it finds.
    if re.search("warning|error", output, re.I):
        raise Fault(output)
    score, text = read_midi(midi.read_bytes()), source.read_text()
    read_directives(score, text)
    check_alignment(score, text)
    check_drums(score, text)
    check_harmony(score)
    return score
