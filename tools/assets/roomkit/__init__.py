"""The parts of the room compiler, rooms.py."""
