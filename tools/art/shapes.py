"""Shapes shared by several props: leafy clumps and round volumes lit from the upper left."""
import math
import random

from pixel import Canvas, dither
from palette import LEAF


def owner_map(w, h, blobs, squash=1.0, bumps=0.0):
    """For each pixel the index of the front-most blob (x, y, radius) covering it, or -1. `bumps`
    ruffles the rims like leaves."""
    own = [[-1] * w for _ in range(h)]
    for i, (cx, cy, r) in enumerate(blobs):
        for y in range(h):
            for x in range(w):
                dx, dy = x + 0.5 - cx, (y + 0.5 - cy) * squash
                a = math.atan2(dy, dx)
                edge = r * (1 + bumps * math.sin(a * 7 + i * 1.7) * (0.6 + 0.4 * math.sin(a * 3 + i)))
                if dx * dx + dy * dy <= edge * edge:
                    own[y][x] = i
    return own


def foliage(w, h, clumps, flat_bottom=None, ramp=None, seed=0):
    """Leafy clumps drawn back to front: each lit on its upper left, outlined where a nearer clump
    overlaps it, sprinkled with small leaf clusters; outlined in ink."""
    ramp = ramp or LEAF
    own = owner_map(w, h, clumps, 1.1, bumps=0.08)
    if flat_bottom is not None:
        for y in range(flat_bottom + 1, h):
            own[y] = [-1] * w
    t = Canvas(w, h)
    light_of = [[0.0] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            i = own[y][x]
            if i < 0:
                continue
            cx, cy, r = clumps[i]
            dx, dy = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
            light = -(0.75 * dx + dy) - 0.25 * (y / h)  # lower clumps sit in the bush's own shade
            light_of[y][x] = light
            behind = any(0 <= y + oy < h and 0 <= x + ox < w and own[y + oy][x + ox] > i
                         for ox, oy in ((1, 0), (0, 1)))
            if light > 0.85:
                c = ramp[4] if not dither(x, y, 0.35) else ramp[3]
            elif light > 0.25:
                c = ramp[3] if not dither(x, y, max(0.0, 0.55 - light)) else ramp[2]
            elif light > -0.45:
                c = ramp[2] if not dither(x, y, max(0.0, -light - 0.15) * 1.5) else ramp[1]
            else:
                c = ramp[1]
            if behind:
                c = ramp[1] if light < 0.6 else ramp[2]
            t.set(x, y, c)
    r = random.Random(seed)
    for _ in range(w * h // 18):  # leaf clusters: a bright pair over a dark pixel
        x, y = r.randrange(1, w - 1), r.randrange(1, h - 2)
        if own[y][x] < 0 or own[y + 1][x] != own[y][x] or own[y][x + 1] != own[y][x]:
            continue
        light = light_of[y][x]
        if light > 0.1:
            up = ramp[4] if light > 0.55 else ramp[3]
            t.set(x, y, up)
            t.set(x + 1, y, up if light > 0.4 else t.get(x + 1, y))
            t.set(x, y + 1, ramp[2])
        elif light > -0.6:
            t.set(x, y, ramp[2])
            t.set(x, y + 1, ramp[1])
    if flat_bottom is not None:
        for x in range(w):
            if t.get(x, flat_bottom) is not None:
                t.set(x, flat_bottom, ramp[0])
                if t.get(x, flat_bottom - 1) is not None:
                    t.set(x, flat_bottom - 1, ramp[1])
    t.outline("ink")
    return t


def ball(t, cx, cy, r, ramp, squash=1.0):
    """A round volume shaded from light (upper left) to dark with a dithered terminator."""
    n = len(ramp)
    for y in range(math.floor(cy - r / squash) - 1, math.ceil(cy + r / squash) + 2):
        for x in range(math.floor(cx - r) - 1, math.ceil(cx + r) + 2):
            dx, dy = (x + 0.5 - cx) / r, (y + 0.5 - cy) * squash / r
            if dx * dx + dy * dy > 1:
                continue
            light = 0.5 - (0.6 * dx + 0.8 * dy) * 0.5  # 0 dark .. 1 lit
            v = light * (n - 1)
            i = int(v)
            if i < n - 1 and dither(x, y, v - i):
                i += 1
            t.set(x, y, ramp[max(0, min(n - 1, i))])
