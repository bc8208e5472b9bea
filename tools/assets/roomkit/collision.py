"""The walls and slopes that make a plan solid where it looks solid."""
from .plan import CORNERS, SOLID, TILE

SLOPE_KINDS = {"se": "Slope1", "sw": "Slope2", "ne": "Slope3", "nw": "Slope4"}
MARGIN = 2  # tiles that a passage runs on beyond the map before it is closed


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
    for opening in openings:
        walls = [piece for wall in walls for piece in subtract(wall, opening)]
    return [("CollisionMask", wall) for wall in walls] + slopes
