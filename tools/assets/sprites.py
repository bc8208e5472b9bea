"""Render the game's sprites: sprites.py [FOLDER...]

A sprite is declared beside its pictures with "== spr_Name sprite" and these lines:

    frames NAME...      its frames, all of one size (the line may be repeated)
    strip NAME COUNT    frames cut from one picture, left to right
    soft NAME           one frame of smooth light (gradients.py); zoom adds detail to it
    zoom N              enlarge every pixel; origin and box count enlarged pixels
    origin X Y          the point that stands at the instance's position (default 0 0)
    box L T R B         the collision box, R and B just outside it (default: what is drawn)
    mask                collide by each frame's drawn pixels
    mask NAME...        collide by these pictures instead, one for each frame

Each folder of art/pictures becomes a folder of assets/sprites: one strip for each
sprite, and an index.json.
"""
import json
import shutil
import sys
from dataclasses import dataclass, field

import numpy as np
from PIL import Image

from gradients import paint_light
from pixels import ROOT, Library, to_image


@dataclass
class Sprite:
    frames: list = field(default_factory=list)
    masks: list = field(default_factory=list)
    origin: tuple = (0, 0)
    box: tuple = None


def sprite_names(library, group):
    return sorted(name for name, (head, _) in library.sources.items()
                  if head == ["sprite"] and library.groups[name] == group)


def build_sprite(library, name):
    sprite, frames, masks, lights, zoom = Sprite(), [], [], [], 1
    for word, *args in library.sources[name][1]:
        if word == "frames":
            frames += [library[picture] for picture in args]
        elif word == "strip":
            frames += np.hsplit(library[args[0]], int(args[1]))
        elif word == "soft":
            lights.append(args[0])
        elif word == "mask":
            masks = masks + [library[picture] for picture in args] if args else frames
        elif word == "zoom":
            zoom = int(args[0])
        elif word in ("origin", "box"):
            setattr(sprite, word, tuple(map(int, args)))
        else:
            sys.exit(f"{name}: unknown command {word}")
    shapes = {picture.shape for picture in frames + masks}
    if len(shapes) + len(lights) != 1 or len(masks) not in (0, len(frames)):
        sys.exit(f"{name}: frames and masks must agree in size and number")
    sprite.frames = [to_image(picture, zoom) for picture in frames]
    sprite.frames += [paint_light(library, light, zoom) for light in lights]
    sprite.masks = [to_image(picture, zoom) for picture in masks]
    sprite.box = sprite.box or drawn_bounds(sprite.masks or sprite.frames)
    return sprite


def drawn_bounds(images):
    alpha = np.maximum.reduce([np.array(image)[..., 3] for image in images])
    return Image.fromarray(alpha).getbbox() or (0, 0, *images[0].size)


def save_strip(images, path):
    Image.fromarray(np.hstack([np.array(image) for image in images])).save(path, optimize=True)


def render_group(library, group):
    sprites = {name: build_sprite(library, name) for name in sprite_names(library, group)}
    folder = ROOT / "assets/sprites" / group
    shutil.rmtree(folder, ignore_errors=True)
    if not sprites:
        return
    folder.mkdir(parents=True)
    rows = []
    for name, sprite in sprites.items():
        entry = {"frames": len(sprite.frames), "origin": sprite.origin, "box": sprite.box}
        save_strip(sprite.frames, folder / f"{name}.png")
        if sprite.masks:
            entry["mask"] = f"{name}.png"
        if sprite.masks and sprite.masks != sprite.frames:
            entry["mask"] = f"{name}.mask.png"
            save_strip(sprite.masks, folder / entry["mask"])
        rows.append(f'  "{name}": {json.dumps(entry)}')
    (folder / "index.json").write_text("{\n" + ",\n".join(rows) + "\n}\n")


if __name__ == "__main__":
    everything = Library()
    for wanted in sys.argv[1:] or sorted(set(everything.groups.values())):
        render_group(everything, wanted)
