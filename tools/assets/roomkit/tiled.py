"""Write a room as a Tiled map, a tile row or an object to a line."""
import json
import re
from functools import cache
from itertools import count

from pixels import ROOT
from .autotile import autotile
from .collision import solids
from .plan import TILE
from .things import Thing

PROPERTY_TYPES = {bool: "bool", int: "int", float: "float", str: "string"}
LAYER = {"x": 0, "y": 0, "opacity": 1, "visible": True}
FEET = (-7, 5, 14, 10)  # the player's box, from his position
ARRIVALS = ("NextRoomSpot", "PreviousRoomSpot", "GotoRoomSpot")
EXITS = ("NextRoom", "PreviousRoom", "GotoRoom")
EXIT_CLEARANCE = 15
ROOM_SETTINGS = {"GotoRoom": "goto_room", "GotoRoomSpot": "prev_room"}


def properties(settings):
    entries = [{"name": key, "type": PROPERTY_TYPES[type(value)], "value": value} for key, value in settings.items()]
    return {"properties": entries} if entries else {}


def tile_layers(plan, tiles):
    """As many layers as the tallest stack of tiles needs."""
    stacks = [[number for name in names if (number := tiles.id(name, *cell))] for cell, names in autotile(plan).items()]
    return [{"type": "tilelayer", "name": f"tiles {level + 1}", **LAYER, "width": plan.width, "height": plan.height,
             "data": [stack[level] if level < len(stack) else 0 for stack in stacks]}
            for level in range(max(map(len, stacks)))]


def map_object(thing, number):
    x, y, *size = thing.place
    entry = {"id": number, "type": thing.kind, **({"name": thing.name} if thing.name else {}), "x": x, "y": y}
    if thing.points:
        entry["polyline"] = [{"x": px - x, "y": py - y} for px, py in thing.points]
    else:
        entry.update({"width": size[0], "height": size[1]} if size else {"point": True})
    return {**entry, "visible": True, **properties(thing.settings)}


def overlap(a, b, gap=0):
    return all(a[i] - gap < b[i] + b[i + 2] and b[i] < a[i] + a[i + 2] + gap for i in (0, 1))


def check_arrivals(instances, walls):
    """A player who arrives in a wall is stuck, and one who arrives by an exit leaves again."""
    for spot in (thing for thing in instances if thing.kind in ARRIVALS):
        feet = spot.place[0] + FEET[0], spot.place[1] + FEET[1], *FEET[2:]
        if any(wall.kind == "CollisionMask" and len(wall.place) == 4 and overlap(feet, wall.place)
               for wall in walls + instances):
            raise ValueError(f"the {spot.kind} at {spot.place} puts the player's feet in a wall")
        if any(way.kind in EXITS and len(way.place) == 4 and overlap(feet, way.place, EXIT_CLEARANCE)
               for way in instances):
            raise ValueError(f"the {spot.kind} at {spot.place} is within {EXIT_CLEARANCE} px of an exit")


@cache
def room_numbers():
    """The numbers that doors and saves give the rooms, as the game declares them."""
    declared = (ROOT / "src/core/rooms.h").read_text()
    return frozenset(int(number) for number in re.findall(r"^\s*rm_\w+ = (\d+),", declared, re.MULTILINE))


def check_room_numbers(instances):
    """Refuses a door or arrival spot that names no room of the game, or no room at all: the game
    would stop on entering the room that holds the first, and the second would lead to rm_RuinsIntro."""
    for thing in instances:
        key = ROOM_SETTINGS.get(thing.kind)
        if key and thing.settings.get(key) not in room_numbers():
            given = thing.settings.get(key, "nothing")
            raise ValueError(f"the {thing.kind} at {thing.place} needs a {key} that is a room, not {given}")


def build_map(room, tiles):
    walls = [Thing(kind, box) for kind, box in (solids(room.plan, room.openings) if room.plan else [])]
    walls += [Thing(kind, box) for kind, box in room.slopes]
    walls += [Thing("CollisionMask", box) for box in room.footprints]
    check_arrivals(room.instances, walls)
    check_room_numbers(room.instances)
    layers, numbers = tile_layers(room.plan, tiles) if room.plan else [], count(1)
    groups = {"walls": walls, "scenery": room.scenery, "instances": room.instances, "paths": room.paths}
    layers += [{"type": "objectgroup", "name": name, **LAYER, "draworder": "index",
                "objects": [map_object(thing, next(numbers)) for thing in things]}
               for name, things in groups.items() if things]
    return {"type": "map", "version": "1.8", "orientation": "orthogonal", "renderorder": "right-down",
            "infinite": False, "width": room.size[0] // TILE, "height": room.size[1] // TILE,
            "tilewidth": TILE, "tileheight": TILE, "nextlayerid": len(layers) + 1, "nextobjectid": next(numbers),
            "tilesets": [{"firstgid": 1, "source": "temple.tsj"}] if room.plan else [],
            "layers": [{"id": number, **layer} for number, layer in enumerate(layers, 1)]}


def compact(value):
    return json.dumps(value, separators=(",", ":"))


def with_lines(record, key, lines):
    """A JSON object whose list under the key comes last, spread over the given lines."""
    head = compact({name: value for name, value in record.items() if name != key})
    return f'{head[:-1]},"{key}":[\n' + ",\n".join(lines) + "\n]}"


def layer_text(layer):
    if "objects" in layer:
        return with_lines(layer, "objects", map(compact, layer["objects"]))
    data, width = layer["data"], layer["width"]
    return with_lines(layer, "data", [compact(data[i:i + width])[1:-1] for i in range(0, len(data), width)])


def to_text(tiled_map):
    return with_lines(tiled_map, "layers", map(layer_text, tiled_map["layers"])) + "\n"
