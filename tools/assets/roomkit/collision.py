"""The walls and slopes that make a plan solid where it looks solid."""
from .plan import CORNERS, SLOPES, SOLID, TILE, WALL

SLOPE_KINDS = {"se": "Slope1", "sw": "Slope2", "ne": "Slope3", "nw": "Slope4"}
MARGIN = 2  # tiles that a passage runs on beyond the map before it is closed
# A child who strays a little over a path's edge slides along these into a side passage or onto a
# bridge, instead of stopping against the corner of the wall or the water beside its mouth.
BEVEL = 8
BRIDGES = {"-": (1, 0), "|": (0, 1)}  # the way that each kind of bridge runs


def is_floor(plan, cell):
    return plan[cell] not in SOLID + SLOPES


def plus(cell, *steps):
    return tuple(sum(values) for values in zip(cell, *steps))


def passage_mouths(plan):
    """The corner at the inner end of each wall beside a passage that reaches the map's edge, where
    floor lies beside the path: as (wall cell, the way to the floor, the way to the passage)."""
    width, height = plan.width, plan.height
    edges = [([(0, y) for y in range(height)], (1, 0), width), ([(width - 1, y) for y in range(height)], (-1, 0), width),
             ([(x, 0) for x in range(width)], (0, 1), height), ([(x, height - 1) for x in range(width)], (0, -1), height)]
    for cells, inward, depth in edges:
        for index, cell in enumerate(cells):
            if plan[cell] in SOLID:
                continue
            for wall in cells[max(index - 1, 0):index] + cells[index + 1:index + 2]:
                to_path = cell[0] - wall[0], cell[1] - wall[1]
                if plan[wall] != WALL:
                    continue
                for _ in range(depth):
                    ahead = plus(wall, inward)
                    if plan[ahead] != WALL or plan[plus(ahead, to_path)] in SOLID:
                        break
                    wall = ahead
                if is_floor(plan, ahead) and plan[plus(ahead, to_path)] not in SOLID:
                    yield wall, inward, to_path


def bridge_mouths(plan):
    """The water or chasm beside the first and last planks of each bridge, where floor lies beside
    the way onto it: as (cell, the way to the floor, the way to the bridge). Where the water runs on
    beside the way past the bridge's end, its corner is where it stops."""
    for cell in plan.cells():
        if plan[cell] not in BRIDGES:
            continue
        dx, dy = BRIDGES[plan[cell]]
        for off in ((dx, dy), (-dx, -dy)):
            for side in ((dy, dx), (-dy, -dx)):
                if mouth := water_mouth(plan, cell, off, side):
                    yield mouth, off, (-side[0], -side[1])


def water_mouth(plan, plank, off, side):
    """The last cell of the water beside the way off a bridge's end, if floor lies beyond it."""
    way, water = plank, plus(plank, side)
    for _ in range(max(plan.width, plan.height)):
        ahead = plus(way, off)
        if plan[water] not in SOLID or plan[ahead] in SOLID or plan[ahead] in BRIDGES:
            return None
        if is_floor(plan, plus(water, off)):
            return water
        way, water = ahead, plus(water, off)
    return None


def bevel(vertex, cut, width=BEVEL, height=None):
    """The slope that cuts a solid corner, as (kind, box): `vertex` is the corner's point, `cut` the
    way from the solid into the open, as (±1, ±1), and the cut is `width` px along and `height` px
    up or down (as many, unless given)."""
    size = width, width if height is None else height
    x, y = (point - length if way > 0 else point for point, way, length in zip(vertex, cut, size))
    solid = next(name for name, corner in CORNERS.items() if corner == (-cut[0], -cut[1]))
    return SLOPE_KINDS[solid], (x, y, *size)


def bevels(plan):
    """Each mouth's corner as the square cut out of its tile and the slope that fills half of it."""
    found = {}
    for cell, to_floor, to_path in [*passage_mouths(plan), *bridge_mouths(plan)]:
        cut = plus(to_floor, to_path)
        kind, square = bevel(tuple(at * TILE + (TILE if way > 0 else 0) for at, way in zip(cell, cut)), cut)
        found[square] = kind
    return found


def slope_runs(plan):
    """Each unbroken diagonal as (solid corner, its cells from the top down)."""
    corners = {cell: plan.slope(*cell) for cell in plan.cells()}
    for (x, y), corner in corners.items():
        step = -1 if plan[x, y] == "/" else 1
        if corner and corners.get((x - step, y - 1)) != corner:
            run = [(x, y)]
            while corners.get((x + step * len(run), y + len(run))) == corner:
                run.append((x + step * len(run), y + len(run)))
            yield corner, run


def merge(cells):
    """Cover a set of cells with few rectangles (x, y, width, height), in pixels."""
    left = set(cells)
    for x, y in sorted(cells, key=lambda cell: cell[::-1]):
        if (x, y) not in left:
            continue
        width = height = 1
        while (x + width, y) in left:
            width += 1
        while all((x + i, y + height) in left for i in range(width)):
            height += 1
        left -= {(x + i, y + j) for i in range(width) for j in range(height)}
        yield x * TILE, y * TILE, width * TILE, height * TILE


def subtract(box, hole):
    x, y, width, height = box
    left, top = max(x, hole[0]), max(y, hole[1])
    right, bottom = min(x + width, hole[0] + hole[2]), min(y + height, hole[1] + hole[3])
    if left >= right or top >= bottom:
        return [box]
    pieces = [(x, y, width, top - y), (x, bottom, width, y + height - bottom),
              (x, top, left - x, bottom - top), (right, top, x + width - right, bottom - top)]
    return [piece for piece in pieces if piece[2] and piece[3]]


def solids(plan, openings):
    """Every (kind, rectangle) that stops the player, with the openings cut out of the walls."""
    columns, rows = (range(-MARGIN - 1, size + MARGIN + 1) for size in (plan.width, plan.height))
    cells = {(x, y) for x in columns for y in rows
             if plan[x, y] in SOLID or x in (columns[0], columns[-1]) or y in (rows[0], rows[-1])}
    slopes = []
    for corner, run in slope_runs(plan):
        size = len(run) * TILE
        slopes.append((SLOPE_KINDS[corner], (min(run)[0] * TILE, run[0][1] * TILE, size, size)))
        # The steps behind a long slope touch its edge, and would catch a player who slides along it.
        dy = CORNERS[corner][1]
        cells -= {(x, y + dy) for x, y in (run[:-1] if dy > 0 else run[1:])}
    walls = list(merge(cells))
    mouths = bevels(plan)
    slopes += [(kind, square) for square, kind in mouths.items()]
    for opening in [*openings, *mouths]:
        walls = [piece for wall in walls for piece in subtract(wall, opening)]
    return [("CollisionMask", wall) for wall in walls] + slopes
