"""Menus, rewards and the title. The tuned ones are in D, like the temple."""
from synth import *


@effect(-22)
def snd_Squeak():
    """The cursor moves: a drip."""
    return decay(tone(["A5", "D6", "A6"], .06, [1, .1]), attack=.003, steepness=3.5)


@effect(-23)
def snd_Sel_Switch():
    """A step among the items, or back out: a wooden bead on its wire."""
    return mix(strike("G5", .08, WOOD), .3 * decay(noise(2600, .015)))


@effect(-19)
def snd_Select():
    """Yes: two plucks, a fourth apart."""
    return mix(.7 * strike("A5", .1, STRING), at(.05, strike("D6", .2, STRING)))


@effect(-18)
def snd_Heal():
    """A swallow, then warmth spreading upwards."""
    gulp = decay(tone([260, 200, 520], .1), attack=.01, steepness=2)
    glow = shape(mix(tone("D5", .5, FLUTE, (7, .1)), tone("A5", .5)), 0, 1, .5, .2, 0)
    return hall(mix(gulp, at(.08, .2 * glow), at(.09, .6 * run("F#5 A5 B5 E6", .055, .35, TINE))), .35, .25)


@effect(-18)
def snd_Saved():
    """The first three notes of the temple's motif, come to rest on a major chord."""
    chord = run("G3 D4 G4", .02, 1, STRING)
    return hall(mix(run("D6 A5", .13, .5, TINE), at(.26, mix(strike("B5", 1, TINE), .45 * chord))), .6, .3)


@effect(-18)
def snd_ShopBuy():
    """Coins counted into a top hat, and the counter bell."""
    return hall(mix(.5 * scatter(6, .22, 2300, 3400, .1, GLASS), .6 * strike(190, .12, WOOD),
                    at(.26, strike("A6", .6, GLASS))), .25, .2)


@effect(-17)
def snd_LevelUp():
    """A toy fanfare that is not quite happy: it ends on a bare fifth."""
    def horn(note, seconds):
        return decay(tone(note, seconds, HOLLOW, (6, .08)), attack=.008, steepness=2)
    call = [at(i * .085, horn(note, .1)) for i, note in enumerate("D5 F5 E5 G5".split())]
    return hall(mix(*call, at(.36, mix(horn("A5", .6), .6 * horn("D5", .6), .4 * strike("A6", .6, TINE)))), .4, .25)


@effect(-14)
def snd_IntroNoise():
    """The logo: the temple's great bell, heard through water."""
    bell = flutter(strike("D3", 3, BELL), 3.2, .3)
    return hall(mix(bell, .7 * decay(tone([90, 55, 49], .6)), .3 * decay(noise([1800, 250], .7, 2)),
                    at(.5, .1 * run("D6 A5 B5", .28, .9, TINE))), 1, .4)


@effect(-17)
def snd_EnterGame():
    """A harp and a chord swell into white. The game starts when this ends, and the
    fade to white takes 154 frames, so it lasts 159."""
    chord = mix(*[tone(hz(note) * detune, 5, FLUTE) for note in "D3 A3 E4 A4 B4 F#5".split()
                  for detune in (.997, 1.004)])
    harp = run("D3 A3 D4 E4 A4 B4 D5 E5 A5 B5 D6 E6 A6", .3, 1.4, STRING)
    air = shape(noise([300, 1200, 6000], 5, 1.5), 0, .05, .15, .4, 1, 0)
    swell = mix(.6 * strike("D4", 2, BELL), .2 * shape(chord, 0, .15, .35, .7, 1, .2), .55 * harp, .3 * air)
    return cut(hall(swell, 1, .4), 159 / 30, fade=.6)


@effect(-17)
def snd_HardModeEnding():
    """A closing line is stamped on the screen. Low and round, since the last line
    plays it at 2.25 times the pitch."""
    spring = decay(tone(["A2", "D3", "D3", "D3", "D3", "D3"], .9, REED, (9, .25)), attack=.01)
    return hall(mix(strike("D3", 1.3, WOOD), .5 * spring, .4 * strike("A3", 1.3, STRING),
                    .4 * decay(noise(500, .06))), .7, .3)
