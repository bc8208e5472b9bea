"""Battles, from the first start to the broken heart."""
from synth import *


@effect(-16)
def snd_BattleShock():
    """The mark over Ivrel's head: a hiccup and a clashing pluck."""
    hiccup = decay(tone(["D5", "D6"], .05, HOLLOW), steepness=1)
    return hall(mix(.7 * hiccup, at(.05, mix(strike("D#6", .25, STRING), strike("A5", .25, STRING)))), .18, .2)


@effect(-18)
def snd_BattleStart():
    """The heart flies to its place: a harp swept downwards, a rush of air, a drum."""
    return mix(.5 * run("A6 F6 D6 B5 G#5 F5 D5 A4", .04, .2, STRING),
               .5 * shape(noise([4000, 500], .45), 0, 1, .6, 0),
               at(.34, decay(tone([170, 90, 73], .3, FLUTE))))


@effect(-15)
def snd_Hurt():
    """Ivrel is hit: a short, sour wince."""
    wince = mix(tone([620, 300, 220], .2, HOLLOW), .7 * tone([660, 330, 205], .2, HOLLOW))
    return decay(drive(mix(wince, decay(noise(1500, .08, 2))), 1.6), steepness=4)


@effect(-18)
def snd_HurtEnemy():
    """The swing, before it lands: a stick through the air, with a thin ring."""
    return mix(shape(noise([600, 1500, 4800, 2400], .3, .7), 0, .25, 1, .35, .08, 0),
               at(.12, .2 * decay(tone([2100, 2500], .28), attack=.02)))


@effect(-13)
def snd_Damage():
    """The blow lands, and the target rattles. The ghost's fall through Sprigg plays it
    again if it has ended, so it must last well over that half second."""
    thud = drive(decay(tone([190, 80, 60, 50], .35, FLUTE)), 2.5)
    rattle = decay(flutter(noise([900, 260], .9, 1.6), 10, .85), steepness=3.5)
    return mix(thud, .9 * decay(noise([3000, 700], .13, 2)), .5 * strike(310, .2, STONE), .7 * rattle)


@effect(-20)
def snd_Fade():
    """An enemy goes up in dust: a puff, and sand running out."""
    return mix(decay(noise([500, 1200], .2, 1.5), attack=.012),
               .6 * decay(flutter(noise([1500, 3500, 6000], .95), [30, 14], .5), attack=.08, steepness=3),
               at(.1, .1 * scatter(10, .7, 2000, 4200, .12, TINE)))


@effect(-20)
def snd_Escape():
    """Small boots patter off over wet stone."""
    def step(i):
        return mix(strike((430, 540)[i % 2] * 1.035 ** i, .07, WOOD), .35 * decay(noise(2800, .04)))
    return hall(mix(*[at(i * .085, .84 ** i * step(i)) for i in range(11)]), .25, .2)


@effect(-23, loop=True)
def snd_Flashing():
    """The mark where the tongue will strike: tick, tock, looped. Eight frames long."""
    def tick(note):
        return decay(tone(note, .09, [1, 0, .2]), attack=.004, steepness=2.5)
    return cut(mix(tick("F6"), at(4 / 30, tick("B5"))), 8 / 30, fade=.01)


@effect(-18)
def snd_SpearRise():
    """A tongue shoots out, or an eye snaps open: elastic let go."""
    twang = tone([160, 520, 900, 1050], .28, REED, (38, 1.2))
    return decay(mix(twang, .6 * noise([900, 4500], .28)), attack=.02, steepness=2.5)


@effect(-17)
def snd_WispergaleScare():
    """A sheet cracks in the dark, then a "boo" over a cheap theatre organ."""
    organ = mix(*[tone(note, 1.3, [1, .7, .4, .5, 0, .2], (6.8, .2)) for note in "C3 F#3 A3 D#4".split()])
    boo = tone(["C4", "A4", "A4", "G#4", "F4", "B3"], 1.2, [1, .5, .12], (6, .6))
    return hall(mix(1.6 * decay(noise(1800, .08, 2)),
                    at(.06, mix(.3 * decay(organ, .02, 1.5), shape(boo, 0, 1, 1, .8, .5, 0)))), .7, .35)


@effect(-16)
def snd_Heartbreak01():
    """The heart cracks like a glazed cup."""
    return hall(mix(decay(noise(3200, .02, 2)), .7 * strike(180, .18, WOOD),
                    at(.035, mix(.8 * strike(1130, .22, STONE), decay(noise(2000, .04, 2))))), .35, .2)


@effect(-17)
def snd_Heartbreak02():
    """The pieces fly, and land one by one."""
    return hall(mix(decay(noise([5000, 2500], .25, 1.6)), .6 * strike("D4", .9, BELL),
                    .6 * scatter(16, .9, 1500, 4400, .25, GLASS)), .7, .3)
