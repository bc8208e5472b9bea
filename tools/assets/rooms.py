"""Compile art/rooms/*.room into the Tiled maps of assets/rooms (art/rooms/README.md).

    rooms.py [NAME...]                       the tile set and these rooms, or all
    rooms.py preview NAME OUT.png [VIEW...]  compile one room and draw it; the views,
                                             one below the other: plain, marks, dark=0.65
"""
import sys

from pixels import ROOT, Library
from roomkit import preview, source, tiled
from roomkit.scenery import Catalogue
from roomkit.tileset import TileSet

SOURCES, MAPS = ROOT / "art/rooms", ROOT / "assets/rooms"


def compile_rooms(names):
    tiles, catalogue = TileSet(Library()), Catalogue()
    MAPS.mkdir(parents=True, exist_ok=True)
    tiles.save(MAPS)
    for name in names:
        try:
            room = source.parse((SOURCES / f"{name}.room").read_text(), catalogue)
            (MAPS / f"{name}.tmj").write_text(tiled.to_text(tiled.build_map(room, tiles)))
        except (ValueError, FileNotFoundError) as error:
            sys.exit(f"{name}: {error}")


def main(args):
    if args[:1] != ["preview"]:
        compile_rooms(args or sorted(path.stem for path in SOURCES.glob("*.room")))
    elif len(args) >= 3:
        compile_rooms([args[1]])
        preview.draw(MAPS / f"{args[1]}.tmj", args[3:] or ["plain"]).save(args[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
