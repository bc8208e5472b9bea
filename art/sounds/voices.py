"""One timbre to a speaker. Blips come every 67 ms, so each has died away by then."""
from synth import *


def blip(sound):
    return decay(sound, attack=.005, steepness=2.5)


@effect(-25)
def snd_BlipA():
    """Narration and the spider: a fingertip on a wooden bar."""
    return blip(mix(tone("D5", .055), .25 * decay(tone("D7", .02))))


@effect(-24)
def snd_BlipB():
    """Battle narration: drier and more hollow, to carry over the drums."""
    return blip(tone("A4", .045, HOLLOW))


@effect(-25)
def snd_BlipD():
    """Sprigg: a small chirp that turns up at the end, like a question."""
    return blip(tone(["G5", "G5", "C6"], .055, FLUTE))


@effect(-24)
def snd_BlipE():
    """Velisa: a low coo with a wingbeat of breath in it."""
    return decay(mix(tone(["F#4", "F4", "F4"], .064, [1, .45, .1]), .1 * noise(1400, .064)),
                 attack=.014, steepness=1.6)


@effect(-25)
def snd_BlipF():
    """Kestle: two wires that do not agree."""
    return blip(mix(tone("C#4", .06, HOLLOW), .8 * tone("G4", .06, HOLLOW)))


@effect(-26)
def snd_BlipG():
    """Lumenor, the voice in the rune: lit glass."""
    return blip(mix(tone("A5", .064), .5 * tone("E6", .064), .15 * tone("B6", .064)))


def murmur(pitch, harmonics):
    """A voice under water, in three vowels that are picked at random."""
    return decay(tone(pitch, .064, harmonics, vibrato=(45, .8)), attack=.012, steepness=1.5)


@effect(-25)
def snd_BlipH1():
    """The murmur's "oo", sinking."""
    return murmur([175, 145], [.6, 1, .3, .05, .2])


@effect(-25)
def snd_BlipH2():
    """The murmur's "ah", level."""
    return murmur(156, [.5, .3, .4, .9, 1, .4, .5])


@effect(-25)
def snd_BlipH3():
    """The murmur's "eh", rising."""
    return murmur([140, 185], [.6, .5, 1, .3, 0, 0, 0, 0, .1, .3, .35, .15])


@effect(-24)
def snd_BlipK():
    """The voice in the dark after a defeat: a deep, muffled drum of a word."""
    return blip(tone(["E3", "D3", "D3"], .064, [1, .7, .35, .12]))


@effect(-25)
def snd_BrekTalk():
    """Brek: a pebble dropped in a jug."""
    return blip(tone(["G3", "A3", "E4"], .05, [1, .2, .3]))


@effect(-26)
def snd_TallpinTalk():
    """Tallpin: a prim, thin twang."""
    return decay(tone("B4", .05, [.5, .3, 1, .2, .4]), attack=.004, steepness=4)


@effect(-25)
def snd_SpadelTalk():
    """Spadel: a reedy quack."""
    return blip(tone(["D#4", "E4", "C4"], .058, REED))
