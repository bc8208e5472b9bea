"""Smooth light, which no palette can give: white, with the light in the opacity.

A light is written like a picture, "== _name WxH", and handed to a sprite with "soft".
Its lines are laid over one another:

    glow X Y RX RY CORE STRENGTH            an ellipse of light
    shaft X1 Y1 R1 X2 Y2 R2 CORE STRENGTH   a beam, R to either side, that fades in below
                                            its upper end and out at its lower

CORE is the share of the radius that has the full STRENGTH; both run from 0 to 1.
"""
import sys

import numpy as np
from PIL import Image


def ease(value):
    value = np.clip(value, 0, 1)
    return value * value * (3 - 2 * value)


def glow(x, y, centre_x, centre_y, radius_x, radius_y, core, strength):
    distance = np.hypot((x - centre_x) / radius_x, (y - centre_y) / radius_y)
    return strength * ease((1 - distance) / (1 - core))


def shaft(x, y, x1, y1, radius1, x2, y2, radius2, core, strength):
    along = np.clip((y - y1) / (y2 - y1), 0, 1)
    across = abs(x - x1 - (x2 - x1) * along) / (radius1 + (radius2 - radius1) * along)
    return strength * ease((1 - across) / (1 - core)) * ease(along / 0.45) * ease((1 - along) / 0.15)


SHAPES = {"glow": glow, "shaft": shaft}


def paint_light(library, name, zoom):
    (size,), body = library.sources[name]
    width, height = (int(side) * zoom for side in size.split("x"))
    y, x = (np.mgrid[:height, :width] + 0.5) / zoom
    darkness = np.ones((height, width))
    for word, *args in body:
        if word not in SHAPES:
            sys.exit(f"{name}: unknown command {word}")
        darkness *= 1 - SHAPES[word](x, y, *map(float, args))
    image = Image.new("RGBA", (width, height), "white")
    image.putalpha(Image.fromarray(np.rint(255 * (1 - darkness)).astype(np.uint8)))
    return image
