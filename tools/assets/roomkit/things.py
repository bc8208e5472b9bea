"""What a room is made of, between its source and its map."""
from dataclasses import dataclass, field


@dataclass
class Thing:
    """An instance at a point or over a rectangle, or a path through points."""
    kind: str
    place: tuple  # (x, y) or (x, y, width, height)
    settings: dict = field(default_factory=dict)
    name: str = ""
    points: list = None


@dataclass
class Room:
    size: tuple = None
    plan: object = None
    scenery: list = field(default_factory=list)
    footprints: list = field(default_factory=list)
    openings: list = field(default_factory=list)
    slopes: list = field(default_factory=list)  # (kind, rectangle) beyond the plan's own
    instances: list = field(default_factory=list)
    paths: list = field(default_factory=list)
