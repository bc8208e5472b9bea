"""A room's floor plan: one character for each tile."""

TILE = 20
WALL, SLOPES = "#", "/\\"
# The fill that each character starts from. Patches and slopes lie on flagstones.
FILLS = {".": "floor", "o": "carved", "x": "hollow", "=": "path", "+": "mosaic", "H": "stairs",
         "E": "side_stairs", "-": "planks_across", "|": "planks_along", "~": "water", "_": "chasm"}
PATCHES = {";": "earth", "w": "puddle", ",": "moss", "*": "leaves"}
SOLID = "#~_"
PATH, STAIRS = "=", "HE"

SIDES = {"n": (0, -1), "s": (0, 1), "w": (-1, 0), "e": (1, 0)}
CORNERS = {"nw": (-1, -1), "ne": (1, -1), "sw": (-1, 1), "se": (1, 1)}


class Plan:
    def __init__(self, rows, wall_height=2):
        self.rows, self.wall_height = rows, wall_height
        self.width, self.height = len(rows[0]), len(rows)
        for y, row in enumerate(rows):
            if len(row) != self.width:
                raise ValueError(f"plan row {y} has {len(row)} tiles, not {self.width}")
            if unknown := set(row) - {WALL, *SLOPES, *FILLS, *PATCHES}:
                raise ValueError(f"plan row {y}: no tile is written {min(unknown)!r}")

    def __getitem__(self, cell):
        """Beyond its edges the plan goes on as it ends."""
        x, y = cell
        return self.rows[min(max(y, 0), self.height - 1)][min(max(x, 0), self.width - 1)]

    def cells(self):
        return [(x, y) for y in range(self.height) for x in range(self.width)]

    def slope(self, x, y):
        """The solid corner of a slope, which is the one between two walls; else None."""
        if self[x, y] not in SLOPES:
            return None
        backed = [corner for corner in (("nw", "se") if self[x, y] == "/" else ("ne", "sw"))
                  if self[x + CORNERS[corner][0], y] == self[x, y + CORNERS[corner][1]] == WALL]
        if len(backed) != 1:
            raise ValueError(f"the slope in plan row {y}, column {x} needs walls on two sides of one half")
        return backed[0]
