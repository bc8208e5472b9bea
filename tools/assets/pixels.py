"""Draw pictures from their text sources.

Every art/pictures/*/*.px file holds pictures, all in one name space. "== name"
starts one; "== name 20x30" starts one on a blank canvas; "== name sprite"
hands pictures to the game (sprites.py). Names beginning with "_" are parts.
"#" starts a comment line. The lines of a picture are applied in order:

    ..mqqpom..              a row of palette keys. "." leaves a pixel alone,
                            "-" erases it, "<" darkens it, ">" lightens it
    at X Y                  the rows that follow start here (default 0 0)
    put NAME X Y [TURN...]  stamp a picture or an .svg; TURN: flipx, flipy, diag
    row X Y NAME...         stamp pictures side by side (strips, tile rows)
    panel NAME X Y W H      stamp a picture grown to W by H at its middle row and column
    swap FROM TO            recolour, key for key

An .svg is a list of shapes in pixel units, back to front. Fills are ignored;
these attributes paint a shape:

    tones="njk"     one key is flat; more are lit from the upper left, dark first
    cuts=".4 .8"    the light levels (0 to 1) at which the tones change
    ink="m"         outline
    seam="n"        outline where it crosses earlier shapes ("." for none)
    cast="2"        darken earlier shapes this many pixels below it
    clip="ID"       paint only inside the shape with that id
    line="m"        a clean one-pixel stroke instead of a fill
"""
import copy
import io
import subprocess
import sys
from pathlib import Path
from xml.etree import ElementTree

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
RAMPS = ["0123456W", "1ABCDEW", "0abcdeW", "afghiE", "0mnopqE", "njkt", "mrstE", "0uvwxyW"]
DARKER = {b: a for ramp in RAMPS[::-1] for a, b in zip(ramp, ramp[1:])}
LIGHTER = {a: b for ramp in RAMPS[::-1] for a, b in zip(ramp, ramp[1:])}
TURNS = {"flipx": np.fliplr, "flipy": np.flipud, "diag": np.transpose}
LIGHT = np.array([-0.48, -0.62, 0.62])
SHADOW, SHEEN = (25, 20, 40, 64), (255, 245, 224, 64)  # a "<" or ">" with nothing under it
CROSS = [(1, 0), (-1, 0), (0, 1), (0, -1)]


def read_palette(path):
    rows = [line.split() for line in path.read_text().splitlines()]
    return {row[3]: (*map(int, row[:3]), 255) for row in rows if row and row[0].isdigit()}


PALETTE = {".": (0, 0, 0, 0), **read_palette(ROOT / "art/palette.gpl")}


def stamp(canvas, picture, left, top):
    """Draw one grid of keys on another, cropping at the edges."""
    for (y, x), key in np.ndenumerate(picture):
        y, x = y + top, x + left
        if key != "." and 0 <= y < canvas.shape[0] and 0 <= x < canvas.shape[1]:
            old = canvas[y, x]
            effects = {"-": ".", "<": DARKER.get(old, old), ">": LIGHTER.get(old, old)}
            canvas[y, x] = effects.get(key, key)


def grow(picture, width, height):
    for axis, length in enumerate((height, width)):
        counts = np.ones(picture.shape[axis], int)
        counts[len(counts) // 2] += length - len(counts)
        picture = picture.repeat(counts, axis)
    return picture


def shift(grid, dx, dy):
    height, width = grid.shape
    pad = max(abs(dx), abs(dy))
    return np.pad(grid, pad)[pad - dy:pad - dy + height, pad - dx:pad - dx + width]


def neighbours(grid):
    return sum(shift(grid.astype(float), dx, dy) for dx, dy in CROSS)


def rasterise(svg, shape):
    """The pixels one shape covers: wholly in or wholly out, never blended."""
    alone = ElementTree.Element(svg.tag, svg.attrib)
    alone.append(copy.deepcopy(shape))
    if "line" in shape.attrib:
        alone[0].attrib.update({"fill": "none", "stroke": "black", "stroke-linecap": "round"})
    png = subprocess.run(["rsvg-convert"], input=ElementTree.tostring(alone),
                         stdout=subprocess.PIPE, check=True).stdout
    alpha = np.array(Image.open(io.BytesIO(png)).convert("RGBA"))[..., 3]
    return thin(alpha) if "line" in shape.attrib else alpha >= 128


def thin(alpha):
    """Drop the doubled corner pixels of a stroke, faintest first."""
    mask = np.pad(alpha >= 90, 1)
    for y, x in sorted(np.argwhere(mask), key=lambda p: alpha[p[0] - 1, p[1] - 1]):
        for dx, dy in [(1, 1), (1, -1), (-1, 1), (-1, -1)]:
            corner = mask[y, x + dx] and mask[y + dy, x]
            if corner and not (mask[y, x - dx] or mask[y - dy, x] or mask[y - dy, x - dx]):
                mask[y, x] = False
    return mask[1:-1, 1:-1]


def shade(mask, tones, cuts):
    """Inflate the shape like a cushion, light it, and cut the light into bands."""
    if len(tones) == 1:
        return np.full(mask.shape, tones)
    height = np.zeros(mask.shape)
    for _ in range(600):
        height = (neighbours(height) / 4 + 0.6) * mask
    dy, dx = np.gradient(np.sqrt(height))
    light = (-dx * LIGHT[0] - dy * LIGHT[1] + LIGHT[2]) / np.sqrt(dx**2 + dy**2 + 1) * mask
    light = (light + neighbours(light)) / (1 + neighbours(mask))  # no stray pixels
    return np.array(list(tones))[np.digitize(light, cuts)]


def paint_svg(path):
    svg = ElementTree.parse(path).getroot()
    canvas = np.full((int(svg.get("height")), int(svg.get("width"))), ".")
    masks = {}
    for shape in svg:
        mask = masks[shape.get("id")] = rasterise(svg, shape)
        inside = masks[shape.get("clip")] if shape.get("clip") else True
        tones = shape.get("tones") or shape.get("line")
        cuts = [float(cut) for cut in shape.get("cuts", ".4 .82 .96").split()][:len(tones) - 1]
        ink = shape.get("ink", ".")
        layer = np.full(mask.shape, ".")
        border = neighbours(mask) > 0
        for drop in range(1, int(shape.get("cast", 0)) + 1):
            layer[shift(border, drop // 2, drop)] = "<"
        layer[border & (canvas == ".")] = ink
        if shape.get("seam", ink) != ".":
            layer[border & (canvas != ".")] = shape.get("seam", ink)
        layer[mask] = shade(mask, tones, cuts)[mask]
        stamp(canvas, np.where(inside, layer, "."), 0, 0)
    return canvas


class Library:
    """All the pictures under art/pictures, each drawn when first asked for."""

    def __init__(self, folder=ROOT / "art/pictures"):
        self.sources, self.groups, self.drawn = {}, {}, {}
        self.svgs = {path.name: path for path in folder.glob("*/*.svg")}
        for path in sorted(folder.glob("*/*.px")):
            for block in ("\n" + path.read_text()).split("\n== ")[1:]:
                head, *body = [line.split() for line in block.splitlines()
                               if line.strip() and not line.startswith("#")]
                if head[0] in self.sources:
                    sys.exit(f"{path.name}: {head[0]} is defined twice")
                self.sources[head[0]] = head[1:], body
                self.groups[head[0]] = path.parent.name

    def __getitem__(self, name):
        if name not in self.drawn:
            self.drawn[name] = paint_svg(self.svgs[name]) if name in self.svgs else self.draw(name)
        return self.drawn[name]

    def draw(self, name):
        if name not in self.sources:
            sys.exit(f"there is no picture called {name}")
        size, body = self.sources[name]
        if not size:  # a plain grid keeps its "<", ">" and "-" for whatever it is put on
            return np.array([keys(name, row, len(body[0][0])) for row, in body])
        width, height = map(int, size[0].split("x"))
        canvas = np.full((height, width), ".")
        left = top = 0
        for word, *args in body:
            if not args:
                stamp(canvas, np.array([keys(name, word, len(word))]), left, top)
                top += 1
            elif word == "at":
                left, top = map(int, args)
            elif word == "put":
                picture = self[args[0]]
                for turn in args[3:]:
                    picture = TURNS[turn](picture)
                stamp(canvas, picture, int(args[1]), int(args[2]))
            elif word == "row":
                stamp(canvas, np.hstack([self[n] for n in args[2:]]), int(args[0]), int(args[1]))
            elif word == "panel":
                x, y, *extent = map(int, args[1:])
                stamp(canvas, grow(self[args[0]], *extent), x, y)
            elif word == "swap":
                canvas = np.vectorize(lambda key: key.translate(str.maketrans(*args)))(canvas)
            else:
                sys.exit(f"{name}: unknown command {word}")
        return canvas


def keys(name, row, width):
    if len(row) != width or set(row) - {*PALETTE, *"-<>"}:
        sys.exit(f"{name}: expected {width} palette keys in {row}")
    return list(row)


def to_image(picture, zoom=1):
    colours = {**PALETTE, "-": PALETTE["."], "<": SHADOW, ">": SHEEN}
    pixels = np.array([[colours[key] for key in row] for row in picture], np.uint8)
    return Image.fromarray(pixels.repeat(zoom, 0).repeat(zoom, 1))
