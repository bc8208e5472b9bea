"""Turn a plan into a stack of tile names for each cell, lowest first."""
from .plan import CORNERS, FILLS, PATCHES, SIDES, SLOPES, WALL

DRY = {*FILLS, *PATCHES, *SLOPES, WALL} - set("~_")
# For a fill with a border: its side, outer corner and inner corner, and what it joins without one.
BORDERS = {
    "=": ("path_kerb", "path_bend", "path_nook", "=#HE-|/\\"),
    "+": ("mosaic_band", "mosaic_boss", "mosaic_boss", "+"),
    "H": ("stair_cheek", None, None, "H#"),
    "E": ("side_stair_cheek", None, None, "E#"),
    "-": ("beam", None, None, DRY),
    "|": ("beam", None, None, DRY),
    "~": ("bank", "bank_post", "bank_post", "~#-|_"),
    "_": ("brink", None, "brink_nook", "_#-|"),
}
UNPATCHED = "~_-|x"


def border(joins, side, outer, inner):
    """The trim of one cell; joins(dx, dy) tells whether a neighbour is of a piece with it."""
    names = [f"{side}_{name}" for name in "wens" if not joins(*SIDES[name])]
    for name, (dx, dy) in CORNERS.items():
        if outer and not joins(dx, 0) and not joins(0, dy):
            names.append(f"{outer}_{name}")
        elif inner and joins(dx, 0) and joins(0, dy) and not joins(dx, dy):
            names.append(f"{inner}_{name}")
    return names


def patches(plan, x, y):
    """A patch covers the corners of its cells, and so spills over their neighbours."""
    for mark, name in PATCHES.items():
        corners = sum(1 << bit for bit, (dx, dy) in enumerate(CORNERS.values())
                      if mark in (plan[x, y], plan[x + dx, y], plan[x, y + dy], plan[x + dx, y + dy]))
        if corners:
            yield f"{name}{corners}"


def litter(plan, x, y):
    """The small things that gather by themselves."""
    mark = plan[x, y]
    around = {plan[x + dx, y + dy] for dx, dy in [*SIDES.values(), *CORNERS.values()]}
    if mark == "~" and around <= set("~#"):
        yield "on_water"
    elif mark == ",":
        yield "on_moss_by_wall" if WALL in around else "on_moss"
    elif mark == "." and "," in around:
        yield "near_moss"
    elif mark == "." and WALL in around:
        yield "near_wall"


def ground(plan, x, y):
    mark = plan[x, y]
    stack = [FILLS.get(mark, "floor")]
    if mark == "_" and plan[x, y - 1] != "_":
        stack.append("chasm_piles" if plan[x, y - 1] in "-|" else "chasm_face")
    elif mark == "_" and plan[x, y - 2] not in "_-|":
        stack.append("chasm_fade")
    elif mark == "~" and plan[x, y - 1] in "#-|":
        stack.append("water_shade" if plan[x, y - 1] == WALL else "water_piles")
    if mark in BORDERS:
        *trim, joined = BORDERS[mark]
        stack += border(lambda dx, dy: plan[x + dx, y + dy] in joined, *trim)
    if mark not in UNPATCHED:
        stack += patches(plan, x, y)
    stack += litter(plan, x, y)
    if mark not in SLOPES:
        stack += [f"shade_{side}" for side in "nw" if plan[x + SIDES[side][0], y + SIDES[side][1]] == WALL]
    if plan.slope(x, y - 1) in ("nw", "ne"):
        stack.append(f"shade_n{plan[x, y - 1]}none")
    return stack


class Walls:
    """Seen from the south, the lowest cells of a wall are its face and the rest its top."""

    def __init__(self, plan):
        self.plan = plan
        self.faces = {}   # cell: its tiles
        self.bevels = {}  # cells that a slope cuts into top and not top: their solid corner
        self.spills = {}  # the tip of a bevel's coping, which lies in the next cell
        for x, y in plan.cells():
            corner = plan.slope(x, y)
            if corner in ("sw", "se"):
                self.faces[x, y] = [f"none{plan[x, y]}coping_block"]
                self.bevels[x, y] = corner
                self.spills[x, y + 1] = f"coping_n{plan[x, y]}none"
            elif corner:
                self.raise_slanted(x, y, corner)
            elif plan[x, y] != WALL and plan[x, y - 1] == WALL:
                self.raise_straight(x, y)

    def height_above(self, x, y):
        """A thin wall has a lower face, to leave a row for its top."""
        height = 0
        while height < self.plan.wall_height and self.plan[x, y - height - 1] == self.plan[x, y - height - 2] == WALL:
            height += 1
        return height

    def raise_straight(self, x, y):
        height = self.height_above(x, y)
        foot = self.plan[x, y]
        ends = [f"quoin_{side}" for side in "we" if self.plan[x + SIDES[side][0], y - 1] not in WALL + SLOPES]
        for level in range(1, height + 1):
            course = "face_low" if level == 1 else "face_high" if level == height else "face_middle"
            stack = ["face_wet" if level == 1 and foot in "~w" else course]
            if foot == ",":
                stack.append("ivy_low" if level == 1 else "ivy_high")
            self.faces[x, y - level] = stack + ends

    def raise_slanted(self, x, y, corner):
        slant, height = self.plan[x, y], max(self.height_above(x, y), 2)
        column = ["shade_n", "wall_lower", *["wall_middle"] * (height - 2), "wall_upper", "coping_s"]
        for level, (lower, upper) in enumerate(zip(column, column[1:])):
            self.faces[x, y - level] = [upper + slant + lower]
        self.faces[x, y - height].insert(0, "top")
        self.bevels[x, y - height] = corner
        self.spills[x, y - height - 1] = f"none{slant}coping_s"

    def is_top(self, x, y):
        cell = min(max(x, 0), self.plan.width - 1), min(max(y, 0), self.plan.height - 1)
        return cell in self.bevels or self.plan[cell] == WALL and cell not in self.faces

    def tiles(self, x, y):
        if (x, y) in self.faces or self.plan[x, y] != WALL:
            return self.faces.get((x, y), [])

        def joins(dx, dy):
            mid_slope = dx and dy and (x + dx, y) in self.bevels and (x, y + dy) in self.bevels
            return mid_slope or self.is_top(x + dx, y + dy)

        return ["top", self.spills.get((x, y), "none"), *border(joins, "coping", "stud", "stud")]


def autotile(plan):
    walls = Walls(plan)
    return {(x, y): ([] if plan[x, y] == WALL else ground(plan, x, y)) + walls.tiles(x, y) for x, y in plan.cells()}
