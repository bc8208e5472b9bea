"""Render the game's fonts: fonts.py [FONT...]

Each art/fonts/NAME.font becomes assets/fonts/NAME.png and NAME.json. "#" starts a
comment line. The other lines are applied in order:

    from FONT       start as a copy of another font
    height N        the distance from one line to the next
    scale A[/B]     logical units to a texel (default 1)
    gap N           every glyph advances by its width and N more (default 1)
    pitch N         every glyph, and the blank, is centred in a cell N wide
    space N         the blank's advance
    indent N        every glyph is drawn N further right of the pen
    top N           the row of the line at which the following sheets start
    = A B C         a sheet: the rows below hold these glyphs side by side, "X" for ink

These rules change every glyph drawn so far:

    lower N         move down
    double          twice the size, with the steps of diagonals filled in
    embolden        thicken uprights by a pixel
    slim            take a pixel off uprights at least four wide
    taller A B      repeat the plainest of the rows A to B
    wider N         repeat the plainest inner column of letters and figures narrower than N
    lean N          lean backwards by a pixel in every N rows
    reflect         turn upside down
    unicase         use the capitals for the small letters too

In the .json a glyph is [x, y, w, h, left, top, advance], in texels: its place in the
.png, its offset from the pen at the line's top left corner, and the pen's step.
"""
import json
import sys
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "art/fonts"
CHARACTERS = [*map(chr, range(32, 127)), "’"]
ROWS = 40  # every glyph is kept on a grid this tall, starting at the top of the line
ATLAS_WIDTH = 256


@dataclass
class Font:
    grids: dict = field(default_factory=dict)
    height: int = 0
    scale: float = 1
    gap: int = 1
    pitch: int = 0
    space: int = 0
    indent: int = 0

    def glyph(self, character):
        """A character's ink, cropped, with its left, top and advance."""
        if character == " ":
            return np.zeros((0, 0), bool), 0, 0, self.space
        grid = self.grids[character]
        width = grid.shape[1]
        left, top, right, bottom = Image.fromarray(grid).getbbox()
        margin = self.indent + max(self.pitch - width, 0) // 2
        return grid[top:bottom, left:right], margin + left, top, self.pitch or width + self.gap

    def write(self, words):
        """The ink of one line, from the pen's starting point."""
        glyphs = [self.glyph(character) for character in words]
        line, pen = np.zeros((ROWS, sum(glyph[3] for glyph in glyphs) + ROWS), bool), 0
        for ink, left, top, advance in glyphs:
            line[top:top + ink.shape[0], pen + left:pen + left + ink.shape[1]] |= ink
            pen += advance
        return line


def beside(grid, dx, dy):
    """What each pixel sees at that offset from itself."""
    reach = max(abs(dx), abs(dy))
    height, width = grid.shape
    return np.pad(grid, reach)[reach + dy:reach + dy + height, reach + dx:reach + dx + width]


def lower(grid, rows):
    return beside(grid, 0, -rows)


def double(grid):
    large = grid.repeat(2, 0).repeat(2, 1)
    for dx in (-1, 1):
        for dy in (-1, 1):
            corner = beside(grid, dx, 0) & beside(grid, 0, dy)
            open_side = ~beside(grid, -dx, 0) & ~beside(grid, 0, -dy)
            square = beside(grid, dx, dy) & beside(grid, dx, -dy) & beside(grid, -dx, dy)
            large[dy > 0::2, dx > 0::2] |= corner & open_side & ~square
    return large[:ROWS]


def embolden(grid):
    return np.pad(grid, ((0, 0), (0, 1))) | np.pad(grid, ((0, 0), (1, 0)))


def slim(grid):
    thick = beside(grid, -1, 0) & beside(grid, -2, 0) & beside(grid, -3, 0)
    slimmed = grid & ~(thick & ~beside(grid, 1, 0))
    return slimmed if slimmed[:, -1].any() else slimmed[:, :-1]


def repeat_plainest(grid, first, last):
    """Repeat the row that is most like its neighbours, and among those the emptiest."""
    def detail(y):
        unlike = min((grid[y] != grid[y + dy]).sum() for dy in (-1, 1))
        return unlike + grid[y].sum(), abs(2 * y - first - last)
    row = min(range(first, last + 1), key=detail)
    return np.insert(grid, row, grid[row], 0)


def taller(grid, first, last):
    return repeat_plainest(grid, first, last)[:ROWS]


def wider(grid, limit):
    width = grid.shape[1]
    if not 4 <= width < limit:
        return grid
    stem = grid.sum(0).argmax()
    if 2 <= stem < width - 2:  # a central upright stays central, and no thicker
        return grid
    return repeat_plainest(grid.T, 1, width - 2).T


def lean(grid, rows):
    inked = np.flatnonzero(grid.any(1))
    steps = np.clip(np.arange(ROWS), inked[0], inked[-1]) // rows - inked[0] // rows
    return np.array([np.pad(row, (step, steps[-1] - step)) for row, step in zip(grid, steps)])


def reflect(grid):
    inked = np.flatnonzero(grid.any(1))
    return lower(grid[::-1], inked[0] + inked[-1] - (ROWS - 1))


RULES = {rule.__name__: rule for rule in (lower, double, embolden, slim, taller, wider, lean, reflect)}


def read_font(name):
    path = SOURCES / f"{name}.font"
    if not path.exists():
        sys.exit(f"there is no font called {name}")
    font, sheet, top, y = Font(), [], 0, 0
    for number, line in enumerate(path.read_text("utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        word, *args = cells = line.split()
        if not set("".join(cells)) - set(".X"):
            if y == top:
                font.grids.update({c: np.zeros((ROWS, len(cell)), bool) for c, cell in zip(sheet, cells)})
            if [len(cell) for cell in cells] != [font.grids[c].shape[1] for c in sheet if c in font.grids]:
                sys.exit(f"{path.name}:{number}: this row does not fit its sheet")
            for character, cell in zip(sheet, cells):
                font.grids[character][y] = [pixel == "X" for pixel in cell]
            y += 1
        elif word == "=":
            sheet, y = args, top
        elif word == "top":
            top = int(args[0])
        elif word == "from":
            font = read_font(args[0])
        elif word == "scale":
            units, _, texels = args[0].partition("/")
            font.scale = float(units) / float(texels) if texels else int(units)
        elif word == "pitch":
            font.pitch = font.space = int(args[0])
        elif word in ("height", "gap", "space", "indent"):
            setattr(font, word, int(args[0]))
        elif word == "unicase":
            font.grids.update({c.lower(): grid for c, grid in font.grids.items() if c.isupper()})
        elif word in RULES:
            font.grids.update({c: RULES[word](grid, *map(int, args)) for c, grid in font.grids.items()
                               if c.isalnum() or word != "wider"})
        else:
            sys.exit(f"{path.name}:{number}: unknown command {word}")
    missing = [c for c in CHARACTERS[1:] if c not in font.grids or not font.grids[c].any()]
    if missing:
        sys.exit(f"{path.name} lacks {' '.join(missing)}")
    return font


def render_font(name):
    font = read_font(name)
    atlas = np.zeros((len(CHARACTERS) * ROWS, ATLAS_WIDTH, 4), np.uint8)
    atlas[..., :3] = 255
    rows, x, y, bottom = [], 1, 1, 1
    for character in CHARACTERS:
        ink, *metrics = font.glyph(character)
        height, width = ink.shape
        if x + width >= ATLAS_WIDTH:
            x, y = 1, bottom
        atlas[y:y + height, x:x + width, 3] = ink * 255
        rows.append(f"    {json.dumps(character, ensure_ascii=False)}: {[x, y, width, height, *metrics]}")
        x, bottom = x + width + 1, max(bottom, y + height + 1)
    folder = ROOT / "assets/fonts"
    folder.mkdir(parents=True, exist_ok=True)
    Image.fromarray(atlas[:bottom]).save(folder / f"{name}.png", optimize=True)
    head = f'{{\n  "scale": {font.scale},\n  "line_height": {font.height},\n  "glyphs": {{\n'
    (folder / f"{name}.json").write_text(head + ",\n".join(rows) + "\n  }\n}\n", "utf-8")


if __name__ == "__main__":
    for wanted in sys.argv[1:] or sorted(path.stem for path in SOURCES.glob("*.font")):
        render_font(wanted)
