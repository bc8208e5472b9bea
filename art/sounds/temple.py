"""Things that happen on the map."""
from synth import *


@effect(-19)
def snd_Noise():
    """Stone seats itself: plates, switches, landings. It repeats every four frames
    as a battle begins, so it is over in less."""
    return mix(.5 * strike(620, .04, STONE), .6 * decay(noise(2200, .03, 2)),
               at(.022, mix(strike(240, .1, STONE), .6 * decay(noise(900, .07, 2)))))


@effect(-20)
def snd_Fall():
    """Grit gives way, then a tumbling whistle down the shaft. The landing cuts it off."""
    whistle = flutter(tone(["A5", "E5", "A4", "A3"], 1.5, FLUTE), [9, 5], .5)
    wind = noise([2200, 350], 1.5)
    return mix(.5 * scatter(7, .25, 400, 1100, .06, STONE),
               shape(mix(whistle, .5 * wind), 0, 1, .9, .8, .6, .45, .3, .15, 0))


@effect(-20)
def snd_VantorEffect():
    """The other sweater is taken: a music box played backwards, and one wrong note."""
    backwards = hall(run("G#5 D5 A#4 E4", .11, .6, TINE), .5, .6)
    backwards = cut(backwards, .8, fade=.2)[::-1]
    return mix(backwards, at(len(backwards) / RATE, .5 * hall(
        mix(strike("D#6", .6, GLASS), strike(hz("D#6") * 1.012, .6, GLASS)), .5, .4)))


@effect(-18)
def snd_Wispergale_Ghost():
    """Wispergale's entrance from above: a stage "wooOOoo" with washing flapping in it."""
    wail = tone(["E4", "G4", "D5", "F5", "C#5", "G4", "C#4"], 1.5, [1, .4, .1, .04], (6.5, .7))
    cloth = flutter(noise([700, 1600, 600], 1.5, 1.5), [8, 16])
    return hall(shape(mix(wail, .4 * cloth), 0, .6, 1, 1, .7, .4, 0), .6, .4)


@effect(-18)
def snd_WisperFleshBurn():
    """The ghost winds up and singes through Ivrel: a hot iron on a damp sheet."""
    breath = shape(noise([400, 2400], .6), 0, .1, .3, .8)
    sizzle = decay(flutter(noise([5200, 3200], 1.1, 1.3), [47, 23], .5), attack=.01, steepness=3)
    spit = scatter(22, .9, 1500, 4200, .012, STONE)
    return mix(.6 * cut(breath, .6, .02), at(.57, mix(sizzle, .6 * spit, .7 * decay(tone([330, 110], .3, FLUTE)))))
