#!/usr/bin/env python3
"""Writes the fortress level's art (nivel3) into content/art/nivel3/ and its torch animation into
content/records/nivel3/.

    python3 tools/art/fortress_art.py

Walls are dressed stone in courses of eight rows, lit from the upper left like the rest of the game;
the wall behind a walk is the same stone in shadow, the dungeon's darker still. Props stand on the
ground (pivot at the bottom middle), tiles and the falling slabs are placed by their centre, backdrops
stand on the horizon and repeat left to right.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixel import Canvas, Frame, dither, rng, write_art, write_records  # noqa: E402
from edges import open_sides  # noqa: E402
from backgrounds import W, gradient  # noqa: E402
import markers  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
OUT = os.path.join(ROOT, "art", "nivel3")
S = 16
CENTRE, FEET = (0.5, 0.5), (0.5, 0)

# Stone in shadow: behind the walk (one step down the ramp) and in the dungeon (two steps).
SHADE = {"rock4": "rock3", "rock3": "rock2", "rock2": "rock1", "rock1": "rock0", "rock0": "shadow"}
DEEP = {"rock4": "rock2", "rock3": "rock1", "rock2": "rock0", "rock1": "shadow", "rock0": "ink"}


def ashlar(seed):
    """Dressed blocks, two courses of eight rows per tile, each course's joints offset by half a
    block; every block lit on its upper-left rim and shaded on its lower-right one, a few chips."""
    r = rng(seed)
    t = Canvas(S, S, "rock2")
    for y in range(S):
        course, row = divmod(y, 8)
        for x in range(S):
            col = (x + (4 if course else 0)) % 8
            if row == 7 or col == 7:
                c = "rock0"
            elif row == 0 or col == 0:
                c = "rock3"
            elif row == 6 or col == 6:
                c = "rock1"
            else:
                c = "rock2" if not dither(x, y, 0.12) else "rock3"
            t.set(x, y, c)
    for _ in range(5):  # chips and pits in the faces
        x, y = r.randint(2, S - 3), r.randint(1, S - 3)
        if t.get(x, y) == "rock2":
            t.set(x, y, "rock1")
            if t.get(x + 1, y) == "rock2":
                t.set(x + 1, y, "rock3" if r.random() < 0.5 else "rock1")
    return t


def mossy(t):
    """The same blocks with moss seeping down a joint: the old outer walls."""
    t = t.copy()
    for x in (5, 6, 7, 12):
        for y in range(7, 7 + (3 if x % 2 else 2)):
            t.set(x, y, "leaf1" if y > 7 else "leaf2")
    return t


def capped(t):
    """A wall's top: a row of cap stones, brighter and overhanging a shadow line, over the blocks."""
    t = t.copy()
    for x in range(S):
        t.set(x, 0, "rock0")
        t.set(x, 1, "rock4" if not dither(x, 1, 0.2) else "rock3")
        t.set(x, 2, "rock3")
        t.set(x, 3, "rock3" if x % 8 else "rock0")
        t.set(x, 4, "rock1")
        t.set(x, 5, "rock0" if x % 5 else "rock1")
    return t


def arrow_slit(t, sky):
    """A narrow opening in a wall in shadow, the sky showing through."""
    t = t.copy()
    t.rect(6, 2, 4, 12, "ink")
    for y in range(3, 13):
        t.hline(7, 8, y, sky if 4 <= y <= 11 else "shadow")
    t.hline(5, 10, 1, "rock2")
    t.hline(5, 10, 14, "rock2")
    return t


def merlon():
    """A battlement against the sky: a merlon on the left two thirds of the cell, the crenel open."""
    t = Canvas(S, S)
    body = ashlar(5)
    for y in range(S):
        for x in range(11):
            t.set(x, y, body.get(x + 2, y))
    return open_sides(t, {"top", "left", "right"}, 1)


def torch(phase):
    """An iron bracket with a burning torch; two flame shapes to flicker between."""
    t = Canvas(12, 28)
    t.rect(4, 14, 4, 14, None)
    t.hline(3, 8, 22, "rock1")  # bracket ring and arm into the wall
    t.hline(3, 8, 23, "rock2")
    t.vline(5, 24, 27, "rock1")
    t.vline(6, 24, 26, "rock2")
    for y in range(12, 23):  # the shaft, wrapped in pitch at the head
        t.set(5, y, "earth3" if y > 15 else "shadow")
        t.set(6, y, "earth1" if y > 15 else "ink")
    flames = [
        [(5.5, 9, 3.2, 5.0), (5.0, 5, 2.0, 3.5), (6.0, 2, 0.9, 2.0)],
        [(5.8, 9, 3.0, 5.2), (6.4, 5, 2.2, 3.4), (5.0, 1, 1.0, 2.0)],
    ][phase]
    for i, (cx, cy, rx, ry) in enumerate(flames):
        for y in range(0, 15):
            for x in range(12):
                d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
                if d <= 1:
                    c = "ember" if i == 0 and d > 0.45 else "flame" if d > 0.25 or i == 2 else "cream"
                    t.set(x, y, c)
    t.outline("ink")
    return t


def banner():
    """A long war banner on a pole: deep red cloth with a golden sun, a cut tail. Wide enough to hide
    behind."""
    w, h = 28, 52
    t = Canvas(w, h)
    t.hline(1, w - 2, 1, "earth1")  # the pole
    t.hline(1, w - 2, 2, "earth3")
    for y in range(3, h - 2):
        depth = 0 if y < h - 12 else (y - (h - 12))
        for x in range(3, w - 3):
            if depth and abs(x - w / 2) < depth * 1.1:
                continue  # the swallow tail
            fold = (x - 3) % 7
            c = "red" if fold not in (0, 6) else "wine"
            if fold == 1:
                c = "red" if dither(x, y, 0.5) else "wine"
            t.set(x, y, c)
    cx, cy = w / 2, 18
    for y in range(8, 30):  # the sun and its rays
        for x in range(4, w - 4):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            ray = d < 9 and abs(math.sin(math.atan2(y + 0.5 - cy, x + 0.5 - cx) * 4)) < 0.25
            if d < 4.5:
                t.set(x, y, "flame" if d < 3.2 else "ember")
            elif ray and d > 5.5:
                t.set(x, y, "earth4")
    t.outline("ink")
    return t


def slab(cracked):
    """A loose floor slab over a pit: three stones on a shadow line; stepped on, it drops two pixels
    with jagged cracks through it and dust trickling from the joints."""
    c = Canvas(52, 14)
    top = 2 if cracked else 0
    c.rect(2, top, 48, 10, "ink")
    for y, colour in zip(range(top + 1, top + 9), ["rock4", "rock3", "rock2", "rock2", "rock2", "rock2", "rock2",
                                                  "rock1"]):
        c.hline(3, 48, y, colour)
    for x in (18, 34):
        c.vline(x, top + 1, top + 8, "rock0")
        c.vline(x + 1, top + 2, top + 7, "rock3")
    if cracked:
        for x0 in (11, 27, 42):
            c.line(x0, top + 1, x0 - 1, top + 4, "ink")
            c.line(x0 - 1, top + 4, x0 + 1, top + 8, "ink")
        for x in range(5, 50, 6):
            c.set(x, 13, "rock3")
    return c


def portcullis(open_):
    """The keep's gate: the stone arch of the level-end gate with an iron grille in it, raised when
    open to let the warm hall show."""
    t = markers.gate(open_).copy()
    bottom = 14 if open_ else t.height - 2
    for y in range(6, bottom):
        for x in range(7, 26):
            if t.get(x, y) in (None, "ink", "rock0", "rock1", "rock2", "rock3", "rock4"):
                continue  # the arch and its outline stay stone
            if x % 4 == 3 or y % 5 == 3:
                t.set(x, y, "rock1" if x % 4 == 3 else "rock2")
    return t


def chains():
    """Chains hanging on the dungeon wall, ending in a shackle."""
    t = Canvas(10, 30)
    for i, y in enumerate(range(0, 22, 3)):
        x = 4 if i % 2 else 3
        t.rect(x, y, 3, 3, "rock2" if i % 2 else "rock1")
        t.set(x + 1, y + 1, "shadow")
    t.ellipse(5, 25, 3.5, 3, "rock2")
    t.ellipse(5, 25, 2, 1.6, None)
    t.outline("ink")
    return t


def towers(base_h, body, rim, lights, seed):
    """A far fortress along the horizon: curtain walls with battlements, square towers with pointed
    roofs, lit windows at night. Repeats every backdrop width."""
    h = 90
    t = Canvas(W, h)
    r = rng(seed)
    wall_top = h - base_h
    t.rect(0, wall_top, W, base_h, body)
    for x in range(0, W, 6):  # the curtain wall's merlons
        t.rect(x, wall_top - 3, 4, 3, body)
        t.set(x, wall_top - 3, rim)
    x = 8
    while x < W - 30:
        tw = r.randint(16, 24)
        th = r.randint(28, 52)
        top = h - th
        t.rect(x, top, tw, th, body, wrap=True)
        t.vline(x, top, h - 1, rim, wrap=True)  # the moonlit or sunlit left edge
        for i in range(0, tw, 5):
            t.rect(x + i, top - 3, 3, 3, body, wrap=True)
        if r.random() < 0.5:  # a pointed roof
            for y in range(12):
                half = (y + 1) * (tw / 2 + 1) / 12
                t.hline(int(x + tw / 2 - half), int(x + tw / 2 + half), top - 15 + y,
                        "wine" if lights else rim, wrap=True)
        for wy in range(top + 6, h - base_h, 10):
            wx = x + tw // 2 - 1
            t.rect(wx, wy, 2, 4, "flame" if lights and r.random() < 0.6 else "ink", wrap=True)
        x += tw + r.randint(18, 40)
    return t


def dungeon_back():
    """The dungeon's far dark: a gradient of shadow under the vault, so nothing shows through gaps."""
    return gradient(180, ["ink", "shadow", "rock0"], 170)


def tiles():
    a, b = ashlar(1), ashlar(2)
    top = capped(a)
    return [
        Frame("wall_top", top), Frame("wall_top_b", capped(mossy(b))),
        Frame("wall_top_left", open_sides(top, {"top", "left"}, 2)),
        Frame("wall_top_right", open_sides(top, {"top", "right"}, 2)),
        Frame("ashlar", a), Frame("ashlar_b", b),
        Frame("ashlar_left", open_sides(a, {"left"})), Frame("ashlar_right", open_sides(a, {"right"})),
        Frame("back", a.recolour(SHADE)), Frame("back_slit", arrow_slit(a.recolour(SHADE), "sky1")),
        Frame("back_slit_night", arrow_slit(a.recolour(SHADE), "night2")),
        Frame("back_dark", b.recolour(DEEP)), Frame("merlon", merlon()),
    ]


def controllers():
    yield "torch", {
        "type": "AnimatorController", "entry": "Burn",
        "states": [{"name": "Burn", "clip": "burn"}],
        "clips": [{"name": "burn", "frames": ["nivel3/props/torch/lit0", "nivel3/props/torch/lit1"],
                   "frameRate": 6, "loop": True}]}


def write(folder, name, frames, pivot):
    os.makedirs(os.path.join(OUT, folder), exist_ok=True)
    write_art(os.path.join(OUT, folder, name + ".art.json"), frames, pivot)


def main():
    write("", "tiles", tiles(), CENTRE)
    write("", "slab", [Frame("whole", slab(False)), Frame("cracked", slab(True))], CENTRE)
    write("props", "torch", [Frame("lit0", torch(0)), Frame("lit1", torch(1))], FEET)
    write("props", "banner", [Frame("hanging", banner())], FEET)
    write("props", "portcullis", [Frame("closed", portcullis(False)), Frame("open", portcullis(True))], FEET)
    write("props", "chains", [Frame("hanging", chains())], FEET)
    write("bg", "fortress_day", [Frame("towers", towers(22, "sky0", "sky1", False, 31))], FEET)
    write("bg", "fortress_night", [Frame("towers", towers(22, "night1", "night2", True, 31))], FEET)
    write("bg", "dungeon", [Frame("dark", dungeon_back())], CENTRE)
    write_records(os.path.join(ROOT, "records", "nivel3"), controllers())


if __name__ == "__main__":
    main()
