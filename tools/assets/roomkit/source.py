"""Read a .room file; art/rooms/README.md describes the format."""
import re
import shlex

from .plan import TILE, Plan
from .scenery import light_settings
from .things import Room, Thing

NUMBER = re.compile(r"-?\d+(\.\d+)?")
POINT = re.compile(rf"{NUMBER.pattern},{NUMBER.pattern}")
DOOR_WIDTH, DOOR_DEPTH, DOOR_SILL = 24, 20, 8
# A doorway's foot splays out to the width of a path, so that a child walking up anywhere across the
# path slides along a splay into the doorway instead of stopping against a jamb.
MOUTH_WIDTH = 40


def value(text):
    if NUMBER.fullmatch(text):
        return float(text) if "." in text else int(text)
    return {"true": True, "false": False}.get(text, text)


def split(words):
    """The words of a line as its numbers, its X,Y points and its settings."""
    numbers, points, settings = [], [], {}
    for word in words:
        if NUMBER.fullmatch(word):
            numbers.append(value(word))
        elif POINT.fullmatch(word):
            points.append(tuple(map(value, word.split(","))))
        else:
            key, equals, text = word.partition("=")
            if not key.isidentifier():
                raise ValueError(f"cannot read {word}")
            settings[key] = value(text) if equals else True
    return numbers, points, settings


def exactly(count, numbers):
    if len(numbers) != count:
        raise ValueError(f"expected {count} numbers")
    return tuple(numbers)


def places(numbers, points):
    """One point or rectangle; or several X,Y, which share a width and height if there is one."""
    if points:
        return [point + (exactly(2, numbers) if numbers else ()) for point in points]
    return [exactly(4 if len(numbers) > 2 else 2, numbers)]


def instance(kind, place, settings):
    settings = dict(settings)
    if "light" in settings:
        settings = {**light_settings(settings.pop("light")), **settings}
    return Thing(kind, place, settings, str(settings.pop("name", "")))


def read_line(room, catalogue, word, args):
    if word in ("path", "door"):
        subject, *args = args
    numbers, points, settings = split(args)
    if word == "size":
        room.size = exactly(2, numbers)
    elif word == "open":
        room.openings.append(exactly(4, numbers))
    elif word == "path":
        if len(points) < 2 or numbers:
            raise ValueError("a path is two or more points, each written X,Y")
        room.paths.append(Thing("", points[0], settings, subject, points))
    elif word == "door":
        x, y = exactly(2, numbers)
        catalogue.place(room, settings.pop("look", "doorway"), x, y, {})
        corner = x - DOOR_WIDTH // 2, y - DOOR_DEPTH
        room.openings.append((*corner, DOOR_WIDTH, DOOR_DEPTH))
        splay = (MOUTH_WIDTH - DOOR_WIDTH) // 2
        room.openings.append((x - MOUTH_WIDTH // 2, y - splay, MOUTH_WIDTH, splay))
        room.slopes += [("Slope4", (x - MOUTH_WIDTH // 2, y - splay, splay, splay)),
                        ("Slope3", (x + DOOR_WIDTH // 2, y - splay, splay, splay))]
        room.instances.append(instance(subject, (*corner, DOOR_WIDTH, DOOR_DEPTH - DOOR_SILL), settings))
    elif word[0].isupper():
        room.instances += [instance(word, place, settings) for place in places(numbers, points)]
    else:
        for place in places(numbers, points):
            catalogue.place(room, word, *exactly(2, place), settings)


def read_plan(room, args, lines):
    rows = []
    for _, line in lines:
        if line.strip() == "end":
            break
        rows += line.split()[:1]  # whatever follows a row is a note
    if not rows:
        raise ValueError("the plan is empty")
    room.plan = Plan(rows, split(args)[2].get("wall_height", 2))
    room.size = room.plan.width * TILE, room.plan.height * TILE


def parse(text, catalogue):
    room, lines = Room(), enumerate(text.splitlines(), 1)
    for number, line in lines:
        try:
            words = shlex.split(line, comments=True)
            if words[:1] == ["plan"]:
                read_plan(room, words[1:], lines)
            elif words:
                read_line(room, catalogue, words[0], words[1:])
        except ValueError as error:
            raise ValueError(f"line {number}: {error}") from None
    if not room.size or room.size[0] % TILE or room.size[1] % TILE:
        raise ValueError(f"a room needs a plan, or a size in multiples of {TILE}")
    return room
