#!/usr/bin/env python3
"""Writes the stage-select art: the map of the valley (village, the old road, the river and its bridge,
the forest where the night watch walks, the hills and the mountain), the map points, the cursor, the two
footprints, the browse arrows, the board and the buttons.

    python3 tools/art/stage_select_art.py
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hud_art import framed  # noqa: E402
from pixel import Canvas, Frame, dither, rng, write_art  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
W, H = 200, 120  # the map, 4 canvas units a pixel on screen


def river_x(y):
    return int(128 + 10 * math.sin(y / 11.0) + (y - 60) * 0.15)


def road_points():
    """The old road from the village (left) over the bridge to the gate in the forest (right)."""
    return [(38, 72), (60, 70), (80, 64), (100, 62), (118, 58), (river_x(58) + 6, 56), (150, 52), (172, 46),
            (188, 42)]


def terrain(c, r):
    for y in range(H):
        for x in range(W):
            shade = "leaf2"
            if dither(x, y, 0.18 + 0.1 * math.sin(x / 9.0 + y / 13.0)):
                shade = "leaf3"
            if dither(x + 3, y + 1, 0.06):
                shade = "leaf1"
            c.set(x, y, shade)
    # Hills along the top and the mountain on the right.
    for x in range(W):
        top = int(14 + 5 * math.sin(x / 14.0) + 3 * math.sin(x / 5.0))
        for y in range(top):
            c.set(x, y, "hill1" if y > top - 4 else "hill0")
    c.polygon([(150, 26), (172, 2), (196, 26)], "rock2")
    c.polygon([(172, 2), (196, 26), (184, 26)], "rock1")
    c.polygon([(166, 9), (172, 2), (178, 9), (172, 7)], "white")


def river(c):
    for y in range(H):
        x0 = river_x(y)
        for x in range(x0 - 4, x0 + 5):
            c.set(x, y, "sky2" if abs(x - x0) < 3 else "sky1")
        if y % 7 == 0:
            c.set(x0 - 1, y, "white")


def road(c):
    pts = road_points()
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            for d in (-2, -1, 0, 1, 2):
                c.set(x, y + d, "earth3" if abs(d) < 2 else "earth2")
    bx = river_x(58)
    c.rect(bx - 6, 54, 13, 6, "earth1")
    c.hline(bx - 6, bx + 6, 54, "earth4")
    c.hline(bx - 6, bx + 6, 59, "shadow")


def hut(c, x, y):
    c.rect(x, y, 9, 6, "earth2")
    c.hline(x, x + 8, y + 5, "earth1")
    c.polygon([(x - 1, y), (x + 4, y - 5), (x + 9, y)], "wine")
    c.hline(x + 1, x + 7, y - 1, "red")
    c.rect(x + 3, y + 2, 3, 4, "shadow")


def tree(c, x, y, dark):
    c.rect(x, y + 3, 2, 3, "earth1")
    c.ellipse(x + 1, y, 4, 4, "leaf0" if dark else "leaf1")
    c.ellipse(x, y - 1, 2, 2, "leaf1" if dark else "leaf3")


def scenery(c, r):
    for x, y in ((14, 62), (26, 76), (12, 84), (30, 58), (40, 88)):
        hut(c, x, y)
    c.rect(4, 54, 46, 2, "earth1")  # the village fence
    for _ in range(140):
        x, y = r.randrange(140, W - 4), r.randrange(28, H - 6)
        if abs(x - river_x(y)) > 8 and not (40 <= y <= 60 and x < 195):
            tree(c, x, y, True)
    for _ in range(26):
        x, y = r.randrange(56, 118), r.randrange(80, H - 6)
        tree(c, x, y, False)
    # The gate at the end of the road and the pits on the way.
    c.rect(186, 36, 2, 10, "rock1")
    c.rect(194, 36, 2, 10, "rock1")
    c.hline(185, 197, 35, "rock3")
    for x, y in ((86, 66), (102, 60)):
        c.rect(x, y - 1, 3, 3, "shadow")


def framed_map():
    c = Canvas(W, H)
    r = rng(16)
    terrain(c, r)
    river(c)
    road(c)
    scenery(c, r)
    for x in range(W):
        c.set(x, 0, "ink")
        c.set(x, H - 1, "ink")
    for y in range(H):
        c.set(0, y, "ink")
        c.set(W - 1, y, "ink")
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
        Frame("map", framed_map()),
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
