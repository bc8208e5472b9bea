"""Look at work in progress.

    show.py OUT.png ZOOM NAME...    pictures, sprites or whole folders on one sheet
    show.py --keys NAME             a picture or an .svg as keys, to paint over
"""
import sys

from PIL import Image, ImageDraw

from pixels import Library, to_image
from sprites import build_sprite, sprite_names

SHEET_WIDTH, GAP, CAPTION = 1500, 6, 12
GROUND = (98, 116, 148, 255)


def print_keys(picture):
    print("   ", "".join(str(x % 10) for x in range(picture.shape[1])))
    for y, row in enumerate(picture):
        print(f"{y:3}", "".join(row))


def captioned(library, name):
    """Every image that a name stands for, the first of each sprite with a caption."""
    if name not in library.sources and name not in library.svgs:
        sprites = sprite_names(library, name) or sys.exit(f"there is nothing called {name}")
        return [item for sprite in sprites for item in captioned(library, sprite)]
    if name in library.sources and library.sources[name][0] == ["sprite"]:
        frames = build_sprite(library, name).frames
        return [(str(i) if i else name.removeprefix("spr_"), frame) for i, frame in enumerate(frames)]
    return [(name, to_image(library[name]))]


def sheet(items, zoom):
    places, x, y, bottom = [], GAP, GAP, 0
    for caption, image in items:
        width = max(image.width * zoom, 6 * len(caption))
        if x > GAP and x + width > SHEET_WIDTH:
            x, y = GAP, bottom
        places.append((x, y))
        x, bottom = x + width + GAP, max(bottom, y + CAPTION + image.height * zoom + GAP)
    right = max(left + image.width * zoom for (left, _), (_, image) in zip(places, items))
    page = Image.new("RGBA", (right + 10 * GAP, bottom), GROUND)
    for (left, top), (caption, image) in zip(places, items):
        ImageDraw.Draw(page).text((left, top), caption)
        large = image.resize((image.width * zoom, image.height * zoom), Image.NEAREST)
        page.alpha_composite(large, (left, top + CAPTION))
    return page


def main(args):
    library = Library()
    if len(args) == 2 and args[0] == "--keys":
        print_keys(library[args[1]])
    elif len(args) >= 3:
        items = [item for name in args[2:] for item in captioned(library, name)]
        sheet(items, int(args[1])).save(args[0])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
