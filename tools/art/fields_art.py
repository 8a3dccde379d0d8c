#!/usr/bin/env python3
"""Writes the art of nivel1, the fields east of the village, into content/art/nivel1/.

    python3 tools/art/fields_art.py

Golden stubble over tilled soil instead of the village's turf, a patchwork of crop fields and a
windmill behind, and the farm's props: round hay bales, a long hedge, fence posts, a scarecrow with
its crows. Tiles are placed by their centre; props and the farmland backdrop stand on the ground.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixel import Canvas, Frame, dither, rng, shade_shape, write_art  # noqa: E402
from backgrounds import W, ridge, smoothstep  # noqa: E402
from ground import earth  # noqa: E402
from palette import HAY, WOOD  # noqa: E402
from shapes import foliage  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "nivel1")
CENTRE, FEET = (0.5, 0.5), (0.5, 0)
S = 16


def soil(seed):
    """Tilled earth: the packed earth of the road cut by dark furrows every four rows."""
    t = earth(seed)
    for y in range(2, S, 4):
        for x in range(S):
            if not dither(x, y, 0.2):
                t.set(x, y, "earth1")
    return t


def stubble(seed):
    """Cut wheat over tilled soil: a band of straw stalks of uneven heights, ink tips, soil below."""
    r = rng(seed)
    t = soil(seed)
    for x in range(S):
        top = 1 if x in (0, S - 1) else r.choice([0, 1, 1, 2])
        for y in range(top, 7):
            lit = (x + y) % 3 == 0
            c = "cream" if y < 3 and lit else "earth4" if y < 5 else "earth3"
            t.set(x, y, "ink" if y == top and x % 2 else c)
        t.set(x, 7, "earth2" if dither(x, 7, 0.5) else "earth1")
    return t


def ground_frames():
    return [Frame("stubble", stubble(31)), Frame("stubble_b", stubble(32)), Frame("soil", soil(33)),
            Frame("soil_b", soil(34))]


def farmland():
    """Rolling fields in strips of wheat, young maize and fallow earth, with a windmill on a crest."""
    h = 96
    line = ridge(h, 54, [(2, 5), (5, 3), (9, 1)], seed=17)
    crops = [("earth4", "earth3"), ("leaf3", "leaf2"), ("earth3", "earth2"), ("leaf4", "leaf3")]
    t = Canvas(W, h)
    for x in range(W):
        for y in range(line[x], h):
            depth = y - line[x]
            strip = crops[((x + 3 * depth) // 40 + depth // 12) % len(crops)]
            row = (x + depth) % 6 == 0  # furrows run down the slope
            c = strip[1] if row or dither(x, y, smoothstep(depth / 40) * 0.5) else strip[0]
            t.set(x, y, "leaf1" if depth == 0 else c)
    mill = windmill(blades_turn=0)
    crest = min(range(40, 120), key=lambda x: line[x])
    t.blit(mill, crest - mill.width // 2, line[crest] - mill.height + 3)
    return t


def windmill(blades_turn):
    """A whitewashed tower with a thatched cap and four sails; `blades_turn` in quarter turns / 2."""
    t = Canvas(32, 44)
    body = Canvas(32, 44)
    body.polygon([(11, 14), (21, 14), (23, 43), (9, 43)], "white")
    shade_shape(t, body.mask(), ["rock2", "rock3", "rock4", "white"])
    t.rect(14, 34, 4, 9, "earth1")  # door
    t.polygon([(9, 15), (16, 8), (23, 15)], "earth3")
    t.hline(9, 23, 15, "earth2")
    angle = blades_turn * math.pi / 4
    for k in range(4):
        a = angle + k * math.pi / 2
        for d in range(2, 15):
            x, y = 16 + math.cos(a) * d, 12 + math.sin(a) * d
            t.set(round(x), round(y), "earth1")
            if d > 5:
                t.set(round(x - math.sin(a) * 2), round(y + math.cos(a) * 2), "cream")
    t.outline("ink")
    return t


def bale():
    """A round hay bale seen end on: straw spiralling in, lit on its upper left."""
    t = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            dx, dy = x - 7.5, y - 8
            d = math.hypot(dx, dy)
            if d > 7.5:
                continue
            light = -(dx + dy) / 10
            c = HAY[2] if light > 0.2 else HAY[1] if light > -0.3 else HAY[0]
            if int(d + math.atan2(dy, dx) * 0.6) % 3 == 0:
                c = HAY[max(0, HAY.index(c) - 1)]
            if d < 1.5:
                c = "earth2"
            t.set(x, y, c)
    t.outline("ink")
    return t


def hedge():
    """A long hedgerow, wide enough to walk along hidden."""
    r = rng(7)
    clumps = [(x, r.randint(9, 13), r.randint(7, 9)) for x in range(8, 96, 10)]
    clumps += [(x + 5, r.randint(18, 21), r.randint(6, 8)) for x in range(4, 92, 12)]
    return foliage(96, 28, clumps, flat_bottom=26, seed=11)


def post():
    """A fence post with its top rail stub."""
    t = Canvas(12, 15)
    t.rect(3, 1, 6, 14, "earth3")
    t.vline(3, 1, 14, "earth4")
    t.vline(8, 1, 14, "earth1")
    t.rect(0, 4, 12, 2, WOOD[1])
    t.hline(0, 11, 4, WOOD[3])
    t.outline("ink")
    return t


def scarecrow():
    """A straw man on a cross, hat and patched poncho."""
    t = Canvas(24, 34)
    t.vline(12, 10, 33, "earth2")
    t.vline(11, 10, 33, "earth3")
    t.rect(2, 13, 20, 2, "earth2")
    t.polygon([(6, 14), (18, 14), (20, 26), (4, 26)], "red")
    t.rect(9, 18, 3, 3, "wine")
    t.rect(14, 21, 3, 2, "earth4")
    t.ellipse(11.5, 9, 3.5, 3.5, "cream")
    t.rect(5, 4, 14, 2, "earth2")
    t.rect(8, 0, 8, 4, "earth3")
    for x in (2, 3, 20, 21):
        t.set(x, 16, "earth4")
    t.outline("ink")
    return t


def crows():
    """Three crows on the scarecrow's arms."""
    t = Canvas(24, 6)
    for x in (1, 9, 18):
        t.rect(x, 2, 4, 3, "ink")
        t.set(x + 4, 2, "ink")
        t.set(x + 5, 3, "ember")
        t.set(x, 1, "ink")
    return t


def props():
    return {
        "bale": [Frame("bale", bale())],
        "hedge": [Frame("hedge", hedge())],
        "post": [Frame("post", post())],
        "scarecrow": [Frame("scarecrow", scarecrow()), Frame("crows", crows())],
        "windmill": [Frame(f"turn{i}", windmill(i)) for i in range(2)],
    }


def write(folder, name, frames, pivot):
    os.makedirs(os.path.join(OUT, folder), exist_ok=True)
    write_art(os.path.join(OUT, folder, name + ".art.json"), frames, pivot)


def main():
    write("", "ground", ground_frames(), CENTRE)
    write("bg", "farmland", [Frame("farmland", farmland())], FEET)
    for name, frames in props().items():
        write("props", name, frames, FEET)


if __name__ == "__main__":
    main()
