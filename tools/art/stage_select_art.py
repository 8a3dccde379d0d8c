#!/usr/bin/env python3
"""Writes the stage-select art: the map of the valley and the lands beyond it (world_map.py), its frame,
the map points, the cursor, the two footprints, the browse arrows, the board and the buttons.

    python3 tools/art/stage_select_art.py
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hud_art import framed  # noqa: E402
from pixel import Canvas, Frame, write_art  # noqa: E402
from world_map import VIEW_H, VIEW_W, world_map  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
def map_frame():
    """The window's edge, drawn over the map that slides beneath it."""
    c = Canvas(VIEW_W, VIEW_H)
    c.hline(0, VIEW_W - 1, 0, "ink")
    c.hline(0, VIEW_W - 1, VIEW_H - 1, "ink")
    c.vline(0, 0, VIEW_H - 1, "ink")
    c.vline(VIEW_W - 1, 0, VIEW_H - 1, "ink")
    return c


def point(fill):
    c = Canvas(11, 11)
    c.ellipse(5, 5, 5, 5, "ink")
    c.ellipse(5, 5, 4, 4, "cream")
    c.ellipse(5, 5, 2, 2, fill)
    return c


def cursor():
    c = Canvas(17, 17)
    for x, y in ((0, 0), (12, 0), (0, 12), (12, 12)):
        c.rect(x, y, 5, 2, "ink")
        c.rect(x + (0 if x == 0 else 3), y, 2, 5, "ink")
        c.rect(x + (0 if x == 0 else 3), y + (0 if y == 0 else 3), 2, 2, "flame")
    return c


def foot(right):
    rows = [".KK.", "KKKK", "KKKK", ".KK.", "....", ".KK.", ".KK."]
    c = Canvas(4, 7)
    for y, row in enumerate(rows):
        for x, p in enumerate(row):
            if p == "K":
                c.set(3 - x if right else x, y, "cream")
    return c


def arrow(pointing_right, fill):
    c = framed(14, 18, fill, "earth4", "earth1")
    for i in range(6):
        x = 4 + i if pointing_right else 9 - i
        c.vline(x, 3 + i, 14 - i, "cream")
    return c


def icon_button(draw, pressed):
    c = framed(20, 20, "earth1" if pressed else "earth2", "earth3", "shadow")
    draw(c, 1 if pressed else 0)
    return c


def hourglass(c, dy):
    c.hline(6, 13, 4 + dy, "cream")
    c.hline(6, 13, 15 + dy, "cream")
    for i in range(5):
        c.hline(7 + i // 2, 12 - i // 2, 5 + i + dy, "flame" if i > 2 else "cream")
        c.hline(7 + i // 2, 12 - i // 2, 14 - i + dy, "flame" if i < 3 else "cream")


def folded_map(c, dy):
    c.rect(4, 5 + dy, 12, 10, "cream")
    c.vline(8, 5 + dy, 14 + dy, "earth3")
    c.vline(12, 5 + dy, 14 + dy, "earth3")
    c.line(5, 12 + dy, 14, 7 + dy, "red")


def main():
    art = [
        Frame("map", world_map()),
        Frame("map_frame", map_frame()),
        Frame("point", point("red")),
        Frame("point_group", point("night3")),
        Frame("cursor", cursor()),
        Frame("foot_left", foot(False)),
        Frame("foot_right", foot(True)),
        Frame("arrow_previous", arrow(False, "earth2")),
        Frame("arrow_previous_down", arrow(False, "earth1")),
        Frame("arrow_next", arrow(True, "earth2")),
        Frame("arrow_next_down", arrow(True, "earth1")),
        Frame("board", framed(100, 60, "earth1", "earth2", "shadow")),
        Frame("side", framed(90, 160, "shadow", "earth1", "ink")),
        Frame("wide", framed(48, 14, "wine", "red", "shadow")),
        Frame("wide_down", framed(48, 14, "shadow", "wine", "ink")),
        Frame("times", icon_button(hourglass, False)),
        Frame("times_down", icon_button(hourglass, True)),
        Frame("back", icon_button(folded_map, False)),
        Frame("back_down", icon_button(folded_map, True)),
    ]
    os.makedirs(os.path.join(CONTENT, "art", "ui"), exist_ok=True)
    write_art(os.path.join(CONTENT, "art", "ui", "stage_select.art.json"), art)


if __name__ == "__main__":
    main()
