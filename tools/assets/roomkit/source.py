"""Read a .room file; art/rooms/README.md describes the format."""
import re
import shlex

from .collision import bevel
from .plan import TILE, WALL, Plan
from .scenery import light_settings
from .things import Room, Thing

NUMBER = re.compile(r"-?\d+(\.\d+)?")
POINT = re.compile(rf"{NUMBER.pattern},{NUMBER.pattern}")
DOOR_WIDTH, DOOR_DEPTH, DOOR_SILL = 24, 20, 8
# A doorway's foot splays out to the width of a path, so that a child walking up anywhere across the
# path slides along a splay into the doorway instead of stopping against a jamb. A gate as wide as
# the path splays out as far, for a child a little over the path's edge.
MOUTH_WIDTH = 40
SPLAY = (MOUTH_WIDTH - DOOR_WIDTH) // 2
# A child slides up the right-hand splay only while no wall lies a step (3 px) above him, where the
# left-hand one takes him in all the same. So the walls stand back a step from each splay, above it
# and for a splay's width beside its foot, and a slope a step high fills each gap: then the two sides
# take him in alike from anywhere across the path and a little over its edges.
STEP = 3


def foot(x, y, width, is_wall):
    """The slopes at the foot of a way into the wall `width` px wide whose foot's middle is at X Y, as
    (kind, box): for each side the splay out from the jamb, the shallow one above it, and the one
    beside it where the wall goes on."""
    slopes = []
    for side in (-1, 1):
        jamb, cut = x + side * width // 2, (-side, 1)
        slopes += [bevel((jamb, y), cut, SPLAY), bevel((jamb, y - SPLAY), cut, SPLAY, STEP)]
        beside = bevel((jamb + side * SPLAY, y), cut, SPLAY, STEP)
        slopes += [beside] if is_wall(beside[1]) else []
    return slopes


def walled(plan):
    """Whether a box lies wholly in the plan's walls."""
    def is_wall(box):
        left, top, width, height = box
        columns = range(left // TILE, (left + width - 1) // TILE + 1)
        rows = range(top // TILE, (top + height - 1) // TILE + 1)
        return all(plan[column, row] == WALL for column in columns for row in rows)
    return is_wall


def lay_foot(room, x, y, width):
    """Cut the foot of a way into the wall out of the walls, and lay its slopes."""
    if room.plan is None:
        raise ValueError("the plan must come before any door or foot, which are laid against its walls")
    for kind, box in foot(x, y, width, walled(room.plan)):
        room.slopes.append((kind, box))
        room.openings.append(box)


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
        if unknown := set(settings) - {"foot"}:
            raise ValueError(f"an opening has no option {min(unknown)}")
        left, top, width, height = exactly(4, numbers)
        room.openings.append((left, top, width, height))
        if settings.get("foot"):
            lay_foot(room, left + width // 2, top + height, width)
    elif word == "path":
        if len(points) < 2 or numbers:
            raise ValueError("a path is two or more points, each written X,Y")
        room.paths.append(Thing("", points[0], settings, subject, points))
    elif word == "door":
        x, y = exactly(2, numbers)
        catalogue.place(room, settings.pop("look", "doorway"), x, y, {})
        corner = x - DOOR_WIDTH // 2, y - DOOR_DEPTH
        room.openings.append((*corner, DOOR_WIDTH, DOOR_DEPTH))
        lay_foot(room, x, y, DOOR_WIDTH)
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
