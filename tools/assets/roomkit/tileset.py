"""Build temple.png and temple.tsj from the list in art/pictures/tiles/tileset.px."""
import json
import random

import numpy as np

from pixels import to_image
from .collision import BRIDGES
from .plan import FILLS, PATCHES, PATH, SLOPES, SOLID, STAIRS, TILE, WALL

COLUMNS, PATCH_VARIANTS = 16, 3
BLANK = np.full((TILE, TILE), ".")
SIDE_TURNS = {"n": lambda t: t, "s": np.flipud, "w": np.transpose, "e": lambda t: np.fliplr(t.T)}
CORNER_TURNS = {"nw": lambda t: t, "ne": np.fliplr, "sw": np.flipud, "se": np.flip}


def plan_letters():
    """The plan's letters by what they are to a child who walks the rooms, as the tile set tells
    the game's tests: the floor is any letter that is not solid, a slope, stairs or a bridge."""
    bridges = "".join(BRIDGES)
    floor = "".join(letter for letter in [*FILLS, *PATCHES] if letter not in SOLID + SLOPES + STAIRS + bridges)
    kinds = {"wall": WALL, "solid": SOLID, "floor": floor, "path": PATH, "bridges": bridges}
    return [{"name": f"plan_{kind}", "type": "string", "value": letters} for kind, letters in kinds.items()]


def shear(upper, lower, slant):
    """The tile in which the joint of two stacked tiles runs from corner to corner."""
    stack = np.vstack([upper, lower])
    drops = range(TILE) if slant == "/" else range(TILE - 1, -1, -1)
    return np.column_stack([stack[drop:drop + TILE, x] for x, drop in enumerate(drops)])


def lumps(seed):
    """Noise from -0.5 to 0.5, in clumps of a few pixels, that repeats with the tiles."""
    dice = random.Random(seed)
    noise = np.array([[dice.random() for _ in range(TILE)] for _ in range(TILE)])
    noise = sum(np.roll(noise, (dy, dx), (0, 1)) for dy in range(2) for dx in range(3))
    return (noise - noise.min()) / np.ptp(noise) - 0.5


def patch(texture, rims, raggedness, corners, variant):
    """A piece of a ragged patch that covers the corners in the bit set (nw, ne, sw, se)."""
    nw, ne, sw, se = (corners >> bit & 1 for bit in range(4))
    rows, columns = np.mgrid[-1:TILE + 1, 0:TILE]  # a row to spare on each side finds the rims
    u, v = (columns + 0.5) / TILE, np.clip((rows + 0.5) / TILE, 0, 1)
    cover = (nw * (1 - u) + ne * u) * (1 - v) + (sw * (1 - u) + se * u) * v
    # Variants swell and shrink only away from the borders, so any two of them meet.
    swell = (variant - 1) * 0.2 * np.sin(np.pi * u) * np.sin(np.pi * v)
    noise = np.roll(lumps(1), 7 * variant, 1) if raggedness > 0.5 else lumps(1)
    inside = (cover + swell + raggedness * noise[rows % TILE, columns] > 0.6) | (corners == 15)
    tile = np.where(inside[:-2], texture, rims[0])
    tile = np.where(inside[2:], tile, rims[1])
    return np.where(inside[1:-1], tile, ".")


class TileSet:
    """Tiles by name, and weighted choices among them."""

    def __init__(self, library):
        self.library, self.tiles, self.choices = library, {}, {}
        for word, *args in library.sources["temple"][1]:
            getattr(self, f"add_{word}")(*args)
        self.ids = {name: number for number, name in enumerate(self.tiles, 1)}

    def picture(self, name):
        if name == "none":
            return BLANK
        if name in self.tiles:
            return self.tiles[name]
        picture = self.library[name]
        return np.pad(picture, [(0, TILE - size) for size in picture.shape], constant_values=".")

    def add_pick(self, choice, *entries):
        self.choices[choice] = []
        for name, _, weight in (entry.partition("*") for entry in entries):
            self.choices[choice] += [name] * int(weight or 1)
            if name != "none":
                self.tiles[name] = self.picture(name)

    def add_turned(self, names, turns):
        first = next(iter(turns))
        for name in names:
            for suffix, turn in turns.items():
                own = f"{name}_{suffix}"
                drawn = own in self.library.sources
                self.tiles[own] = self.picture(own) if drawn else turn(self.picture(f"{name}_{first}"))

    def add_sides(self, *names):
        self.add_turned(names, SIDE_TURNS)

    def add_corners(self, *names):
        self.add_turned(names, CORNER_TURNS)

    def add_shear(self, *column):
        for upper, lower in zip(column, column[1:]):
            for slant in "/\\":
                self.tiles[upper + slant + lower] = shear(self.picture(upper), self.picture(lower), slant)

    def add_patch(self, name, rims, raggedness):
        textures = np.hsplit(self.library[f"patch_{name}"], PATCH_VARIANTS)
        for corners in range(1, 16):
            names = self.choices[f"{name}{corners}"] = [f"{name}{corners}.{n}" for n in range(PATCH_VARIANTS)]
            for variant, texture in enumerate(textures):
                self.tiles[names[variant]] = patch(texture, rims, float(raggedness), corners, variant)

    def id(self, name, x, y):
        """The number of a tile (0 for none); a choice always falls the same way in one cell."""
        if name in self.choices:
            options = self.choices[name]
            name = options[int(random.Random(f"{name} {x} {y}").random() * len(options))]
        return 0 if name == "none" else self.ids[name]

    def save(self, folder):
        tiles = list(self.tiles.values())
        tiles += [BLANK] * (-len(tiles) % COLUMNS)
        image = to_image(np.vstack([np.hstack(tiles[i:i + COLUMNS]) for i in range(0, len(tiles), COLUMNS)]))
        image.save(folder / "temple.png", optimize=True)
        description = {"type": "tileset", "version": "1.8", "name": "temple", "image": "temple.png",
                       "imagewidth": image.width, "imageheight": image.height, "columns": COLUMNS,
                       "tilecount": len(tiles), "tilewidth": TILE, "tileheight": TILE, "margin": 0, "spacing": 0,
                       "properties": plan_letters()}
        (folder / "temple.tsj").write_text(json.dumps(description, indent=1) + "\n")
