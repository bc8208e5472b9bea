"""Place the decorations listed in art/rooms/scenery.txt, with their footprints and lights."""
import json

from pixels import ROOT
from .things import Thing

GROUND_LINE = 15  # how far below its origin a sorted sprite meets the floor
DEPTHS = {"solid": None, "soft": None, "flat": 900000, "wall": 800000, "over": -900000}
LAMP_LIGHT = "1.5,0.8,0.05,0.01"


def light_settings(text):
    """SIZE,STRENGTH[,FLUCTUATION,STEP] as the fields of a light."""
    values = [float(value) for value in str(text).split(",")]
    if len(values) not in (2, 4):
        raise ValueError("a light is SIZE,STRENGTH or SIZE,STRENGTH,FLUCTUATION,STEP")
    fields = ["lightsize", "lightstrength", "fluctuate_min", "fluctuate_max", "incr_amount"]
    return dict(zip(fields, values[:3] + values[2:]))


def sprite_name(name):
    return "spr_Scenery" + name.title().replace("_", "")


class Catalogue:
    def __init__(self):
        self.sprites = json.loads((ROOT / "assets/sprites/scenery/index.json").read_text())
        self.entries = {}
        for line in (ROOT / "art/rooms/scenery.txt").read_text().splitlines():
            if words := line.partition("#")[0].split():
                self.entries[words[0]] = words[1], dict(word.split("=") for word in words[2:])

    def place(self, room, name, x, y, options):
        if name not in self.entries:
            raise ValueError(f"there is no scenery called {name}")
        if unknown := set(options) - {"frame", "speed", "flip", "depth", "solid", "light", "name"}:
            raise ValueError(f"scenery has no option {min(unknown)}")
        stance, traits = self.entries[name]
        sprite = self.sprites[sprite_name(name)]
        if options.get("frame", 0) >= sprite["frames"]:
            raise ValueError(f"{name} has only {sprite['frames']} frames")

        settings = {"sprite": sprite_name(name)}
        if "speed" in traits:  # neighbours start out of step
            settings.update(frame=int(x + y) // 7 % sprite["frames"], speed=float(traits["speed"]))
        if DEPTHS[stance]:
            settings["depth"] = DEPTHS[stance]
        settings.update({key: options[key] for key in ("frame", "speed", "flip", "depth") if key in options})
        origin_y = y if DEPTHS[stance] else y - GROUND_LINE
        room.scenery.append(Thing("Scenery", (x, origin_y), settings, options.get("name", "")))

        if options.get("solid", stance == "solid"):
            (left, top, right, bottom), (across, down) = sprite["box"], sprite["origin"]
            start = x + across - right if options.get("flip") else x - across + left
            room.footprints.append((start, origin_y - down + top, right - left, bottom - top))
        if light := options.get("light"):
            flame = x, y - int(traits.get("flame", 0))
            room.instances.append(Thing("LightEmitter", flame, light_settings(LAMP_LIGHT if light is True else light)))
