"""The room compiler: /usr/bin/python3 -B tests/tools/test_rooms.py"""
import json
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

from pixels import ROOT, Library
from roomkit import source, tiled
from roomkit.scenery import Catalogue
from roomkit.tileset import TileSet, plan_letters

TILES, CATALOGUE = TileSet(Library()), Catalogue()
HALL = r"""plan
########
########
########
##/..\##
#/....\#
#..~....
#\..../#
##\../##
########
end
"""


def compiled(text):
    return tiled.to_text(tiled.build_map(source.parse(text, CATALOGUE), TILES))


def objects(text):
    return [thing for layer in json.loads(compiled(text))["layers"] for thing in layer.get("objects", [])]


def box(thing):
    return thing["x"], thing["y"], thing["width"], thing["height"]


class RoomCompiler(unittest.TestCase):
    def test_what_looks_solid_is_solid(self):
        things = objects(HALL + "door NextRoom 80 60\nurn 110 120\nfern 50 120")
        walls = [box(thing) for thing in things if thing["type"] == "CollisionMask"]
        for what, point, solid in [
            ("wall", (10, 110), True), ("pool", (70, 110), True), ("floor", (90, 110), False),
            ("urn's foot", (110, 117), True), ("behind the urn", (110, 105), False), ("fern", (50, 117), False),
            ("doorway", (80, 45), False), ("jamb", (65, 45), True), ("back of the doorway", (80, 35), True),
            ("beyond the edge", (190, 110), False), ("beside that", (190, 90), True), ("its end", (205, 110), True),
        ]:
            with self.subTest(what):
                self.assertEqual(any(tiled.overlap((*point, 1, 1), wall) for wall in walls), solid)

    def test_a_diagonal_is_one_slope_with_no_steps_on_its_edge(self):
        things = objects(HALL)
        slopes = {thing["type"]: box(thing) for thing in things if thing["type"].startswith("Slope")}
        self.assertEqual(slopes, {"Slope1": (100, 120, 40, 40), "Slope2": (20, 120, 40, 40),
                                  "Slope3": (100, 60, 40, 40), "Slope4": (20, 60, 40, 40)})
        for wall in (box(thing) for thing in things if thing["type"] == "CollisionMask"):
            self.assertFalse(any(tiled.overlap(wall, slope) for slope in slopes.values()), wall)

    def test_a_doorway_splays_out_to_the_width_of_a_path_and_a_gate_with_a_foot_as_far_beyond_it(self):
        def slopes(things):
            return {(thing["type"], box(thing)) for thing in things if thing["type"].startswith("Slope")}
        # The splays, and the slopes a step high that keep the walls a step back above and beside them.
        for line, added, places in [
            ("door NextRoom 80 60",
             {("Slope4", (60, 52, 8, 8)), ("Slope4", (60, 49, 8, 3)), ("Slope4", (52, 57, 8, 3)),
              ("Slope3", (92, 52, 8, 8)), ("Slope3", (92, 49, 8, 3)), ("Slope3", (100, 57, 8, 3))},
             [("its mouth", (60, 52, 40, 8), False), ("its way in", (68, 40, 24, 12), False),
              ("a step above the splays", (60, 49, 40, 3), False),
              ("the left jamb above that", (60, 40, 8, 9), True), ("the right jamb above that", (92, 40, 8, 9), True),
              ("a step above the floor beside them", (52, 57, 56, 3), False),
              ("the wall above that, left", (52, 54, 8, 3), True), ("the wall above that, right", (100, 54, 8, 3), True),
              ("the wall beyond, left", (50, 57, 2, 3), True), ("the wall beyond, right", (108, 57, 2, 3), True)]),
            ("open 60 40 40 20 foot",
             {("Slope4", (52, 52, 8, 8)), ("Slope4", (52, 49, 8, 3)), ("Slope4", (44, 57, 8, 3)),
              ("Slope3", (100, 52, 8, 8)), ("Slope3", (100, 49, 8, 3)), ("Slope3", (108, 57, 8, 3))},
             [("its mouth", (52, 52, 56, 8), False), ("its way in", (60, 40, 40, 12), False),
              ("a step above the splays", (52, 49, 56, 3), False),
              ("the left jamb above that", (52, 40, 8, 9), True), ("the right jamb above that", (100, 40, 8, 9), True),
              ("a step above the floor beside them", (44, 57, 72, 3), False),
              ("the wall above that, left", (44, 54, 8, 3), True), ("the wall above that, right", (108, 54, 8, 3), True),
              ("the wall beyond, left", (42, 57, 2, 3), True), ("the wall beyond, right", (116, 57, 2, 3), True)]),
            ("open 60 40 40 20", set(), [("its corners", (58, 58, 4, 2), True)]),
        ]:
            things = objects(HALL + line)
            self.assertEqual(slopes(things) - slopes(objects(HALL)), added, line)
            walls = [box(thing) for thing in things if thing["type"] == "CollisionMask"]
            for what, place, solid in places:
                with self.subTest(line=line, place=what):
                    self.assertEqual(any(tiled.overlap(place, wall) for wall in walls), solid)
        # Where the wall ends beside the foot, nothing stands out of it into the floor.
        ending = "plan\n####...\n####...\n####...\n.......\nend\n"
        ending = slopes(objects(ending + "door NextRoom 56 60")) - slopes(objects(ending))
        self.assertEqual(ending, {("Slope4", (36, 52, 8, 8)), ("Slope4", (36, 49, 8, 3)), ("Slope4", (28, 57, 8, 3)),
                                  ("Slope3", (68, 52, 8, 8)), ("Slope3", (68, 49, 8, 3))})

    def test_the_corners_by_a_passage_to_the_edge_and_by_a_bridge_are_bevelled(self):
        plan = "plan\n########\n########\n#.......\n==--====\n==--====\n#.~~....\n########\nend\n"
        things = objects(plan)
        slopes = {(thing["type"], box(thing)) for thing in things if thing["type"].startswith("Slope")}
        # The walls beside the west passage, and the pool beside the bridge's planks where floor
        # lies beside the way onto it; not the pool's top, where the planks lie beside floor.
        self.assertEqual(slopes, {("Slope4", (12, 52, 8, 8)), ("Slope2", (12, 100, 8, 8)),
                                  ("Slope1", (40, 100, 8, 8)), ("Slope2", (72, 100, 8, 8))})
        # Where the pool runs on past the bridge's end beside the way, its corner is where it stops.
        for pool, east in [("~~~.", 92), ("~~~~", 112)]:
            with self.subTest(pool):
                longer = {(thing["type"], box(thing)) for thing in objects(plan.replace("~~..", pool))
                          if thing["type"].startswith("Slope")}
                self.assertEqual(longer - slopes, {("Slope2", (east, 100, 8, 8))})
                self.assertEqual(slopes - longer, {("Slope2", (72, 100, 8, 8))})
        walls = [box(thing) for thing in things if thing["type"] == "CollisionMask"]
        for what, place, solid in [
            ("a bevel in the wall", (12, 52, 8, 8), False), ("a bevel in the pool", (40, 100, 8, 8), False),
            ("beside a bevel", (4, 52, 8, 8), True), ("above it", (12, 44, 8, 8), True),
            ("the rest of the pool", (48, 108, 24, 12), True), ("the wall by the east passage", (140, 120, 20, 20), True),
        ]:
            with self.subTest(what):
                self.assertEqual(any(tiled.overlap(place, wall) for wall in walls), solid)
        # A passage walled all the way across the map has no mouth to bevel.
        corridor = objects("plan\n####\n####\n####\n====\n####\nend\n")
        self.assertFalse(any(thing["type"].startswith("Slope") for thing in corridor))

    def test_a_room_without_a_plan_keeps_its_order_and_types(self):
        first, second, path = objects("size 640 480\nB 1 2 name=b i=3 f=8.1 s=down t=true\nA 0 0 5 5\npath p 4,4 9,4")
        self.assertEqual((first["type"], first["name"], first["point"], box(second)), ("B", "b", True, (0, 0, 5, 5)))
        self.assertEqual([(p["type"], p["value"]) for p in first["properties"]],
                         [("int", 3), ("float", 8.1), ("string", "down"), ("bool", True)])
        self.assertEqual((path["x"], path["polyline"]), (4, [{"x": 0, "y": 0}, {"x": 5, "y": 0}]))

    def test_mistakes_are_named(self):
        for text, message in [
            ("plan\n###\n##\nend", "row 1"), ("plan\n#?#\nend", "no tile"), ("plan\n./.\nend", "slope"),
            (HALL + "teapot 1 2", "line 12: there is no scenery"), (HALL + "Readable 1 2 3", "4 numbers"),
            (HALL + "NextRoomSpot 70 100", "in a wall"), ("A 0 0", "needs a plan"),
            (HALL + "CollisionMask 80 100 20 20\nNextRoomSpot 90 100", "in a wall"),
            (HALL + "NextRoom 150 100 30 20\nPreviousRoomSpot 135 100", "of an exit"),
            (HALL + "GotoRoom 150 100 30 20 goto_room=31", "goto_room that is a room, not 31"),
            (HALL + "door GotoRoom 80 60 goto_room=room", "goto_room that is a room, not room"),
            (HALL + "door GotoRoom 80 60", "goto_room that is a room, not nothing"),
            (HALL + "GotoRoomSpot 90 110 prev_room=-1", "prev_room that is a room, not -1"),
            # A foot laid before the plan would not know where its wall goes on.
            ("door NextRoom 80 60\n" + HALL, "line 1: the plan must come before any door"),
            ("open 60 40 40 20 foot\n" + HALL, "line 1: the plan must come before any door or foot"),
            ("size 160 160\ndoor NextRoom 80 60", "line 2: the plan must come before any door"),
            (HALL + "open 60 40 40 20 splay", "no option splay"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(ValueError, message):
                compiled(text)

    def test_the_maps_match_their_sources(self):
        for path in (ROOT / "art/rooms").glob("*.room"):
            with self.subTest(path.stem):
                self.assertTrue(compiled(path.read_text()) == (ROOT / f"assets/rooms/{path.stem}.tmj").read_text())
        # The game's tests read the plan's letters from the tile set.
        written = json.loads((ROOT / "assets/rooms/temple.tsj").read_text())
        self.assertEqual(written["properties"], plan_letters())


if __name__ == "__main__":
    unittest.main()
