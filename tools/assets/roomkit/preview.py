"""Draw a compiled map much as the game will, to judge it without playing."""
import json

import numpy as np
from PIL import Image, ImageDraw, ImageOps

from pixels import ROOT
from .plan import TILE
from .tiled import ARRIVALS

ZOOM, RULER_STEP = 2, 40
SLOPE_CORNERS = {"Slope1": (1, 2, 3), "Slope2": (0, 2, 3), "Slope3": (0, 1, 2), "Slope4": (0, 1, 3)}
# Any other kind is shown as spr_<Kind>, if there is such a sprite.
LOOKS = {**dict.fromkeys(ARRIVALS, "spr_IvrelMainDown"), "SpriggOverworld": "spr_SpriggMainOverworld"}


class Sprites:
    def __init__(self):
        self.entries = {name: (index.parent / f"{name}.png", entry)
                        for index in (ROOT / "assets/sprites").glob("*/index.json")
                        for name, entry in json.loads(index.read_text()).items()}

    def frame(self, name, number=0):
        """One frame and its origin."""
        path, entry = self.entries[name]
        strip = Image.open(path).convert("RGBA")
        width = strip.width // entry["frames"]
        return strip.crop((number * width, 0, (number + 1) * width, strip.height)), entry["origin"]


def settings(thing):
    return {entry["name"]: entry["value"] for entry in thing.get("properties", [])}


def lay(canvas, image, x, y):
    layer = Image.new("RGBA", canvas.size)
    layer.paste(image, (round(x), round(y)))
    canvas.alpha_composite(layer)


def draw_tiles(tiled_map, sheet):
    canvas = Image.new("RGBA", (tiled_map["width"] * TILE, tiled_map["height"] * TILE), "black")
    for layer in tiled_map["layers"]:
        for index, number in enumerate(layer.get("data", [])):
            if number:
                top, left = (TILE * n for n in divmod(number - 1, sheet.width // TILE))
                y, x = (TILE * n for n in divmod(index, tiled_map["width"]))
                canvas.alpha_composite(sheet, (x, y), (left, top, left + TILE, top + TILE))
    return canvas


def draw_sprites(canvas, things, sprites):
    for thing in sorted(things, key=lambda thing: -settings(thing).get("depth", -10 * thing["y"])):
        own = settings(thing)
        name = own.get("sprite", LOOKS.get(thing["type"], "spr_" + thing["type"]))
        if name in sprites.entries:
            image, (across, down) = sprites.frame(name, own.get("frame", 0))
            if own.get("flip"):
                image, across = ImageOps.mirror(image), image.width - across
            lay(canvas, image, thing["x"] - across, thing["y"] - down)


def darkened(canvas, things, sprites, darkness):
    dark = np.full((canvas.height, canvas.width), darkness)
    for light in (thing for thing in things if thing["type"] in ("LightEmitter", "LightEmitterMask")):
        own = settings(light)
        mask, (across, down) = sprites.frame(own.get("mask_sprite", "spr_LightMask"))
        size, cut = own.get("lightsize", 6), Image.new("RGBA", canvas.size)
        mask = mask.resize((round(mask.width * size), round(mask.height * size)), Image.BILINEAR)
        lay(cut, mask, light["x"] - across * size, light["y"] - down * size)
        dark *= 1 - np.array(cut)[..., 3] / 255 * own.get("lightstrength", 1)
    return Image.fromarray((np.array(canvas)[..., :3] * (1 - dark[..., None])).astype(np.uint8))


def draw_marks(page, things):
    """Solids in red, areas in yellow, points in white, paths in blue, and a ruler."""
    pen = ImageDraw.Draw(page, "RGBA")
    for thing in things:
        x, y, kind = thing["x"] * ZOOM, thing["y"] * ZOOM, thing["type"]
        right, bottom = x + thing.get("width", 0) * ZOOM - 1, y + thing.get("height", 0) * ZOOM - 1
        corners = [(x, y), (right, y), (right, bottom), (x, bottom)]
        own = settings(thing)
        label = f"{thing.get('name', kind)} {own.get('trigger', own.get('pointer', ''))}"
        if kind == "CollisionMask" or kind in SLOPE_CORNERS:
            pen.polygon([corners[i] for i in SLOPE_CORNERS.get(kind, range(4))], (255, 40, 60, 70), (255, 40, 60))
        elif "polyline" in thing:
            pen.line([(x + p["x"] * ZOOM, y + p["y"] * ZOOM) for p in thing["polyline"]], "deepskyblue", 2)
            pen.text((x + 3, y + 2), label, "deepskyblue")
        elif "width" in thing:
            pen.polygon(corners, (255, 230, 74, 30), "yellow")
            pen.text((max(x, 0) + 3, max(y, 0) + 2), label, "yellow")
        elif kind != "Scenery":
            pen.ellipse((x - 2, y - 2, x + 2, y + 2), "white", "black")
            pen.text((x + 4, y - 5), "" if kind == "LightEmitter" else label, "white")
    for at in range(RULER_STEP, max(page.size) // ZOOM, RULER_STEP):
        pen.text((at * ZOOM - 2, 0), f"|{at}", "white")
        pen.text((0, at * ZOOM - 10), f"_{at}", "white")


def draw(path, views):
    tiled_map, sprites = json.loads(path.read_text()), Sprites()
    things = [thing for layer in tiled_map["layers"] for thing in layer.get("objects", [])]
    canvas = draw_tiles(tiled_map, Image.open(path.parent / "temple.png").convert("RGBA"))
    draw_sprites(canvas, things, sprites)
    size = canvas.width * ZOOM, canvas.height * ZOOM
    sheet = Image.new("RGB", (size[0], size[1] * len(views)))
    for row, view in enumerate(views):
        name, _, darkness = view.partition("=")
        page = darkened(canvas, things, sprites, float(darkness or 0.65)) if name == "dark" else canvas
        page = page.convert("RGB").resize(size, Image.NEAREST)
        if name == "marks":
            draw_marks(page, things)
        sheet.paste(page, (0, row * size[1]))
    return sheet
