"""A tiny pixel canvas for drawing art in code and writing it as text art files.

Colours are named (see palette.py); a canvas holds names, None for transparent. Coordinates have
x to the right and y down, like the rows of the text art format.
"""
import json
import math
import os
import random

from palette import KEYS, HEX

# 4x4 ordered dither thresholds, 0..15.
BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither(x, y, amount):
    """True where a pixel should take the second colour of a blend `amount` (0..1) of the way to it."""
    return (BAYER4[y % 4][x % 4] + 0.5) / 16 < amount


class Canvas:
    def __init__(self, width, height, fill=None):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def copy(self):
        c = Canvas(self.width, self.height)
        c.px = [row[:] for row in self.px]
        return c

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y, wrap=False):
        if wrap:
            return self.px[y % self.height][x % self.width]
        return self.px[y][x] if self.inside(x, y) else None

    def set(self, x, y, colour, wrap=False):
        if wrap:
            self.px[y % self.height][x % self.width] = colour
        elif self.inside(x, y):
            self.px[y][x] = colour

    def opaque(self, x, y, wrap=False):
        return self.get(x, y, wrap) is not None

    def rect(self, x, y, w, h, colour, wrap=False):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, colour, wrap)

    def hline(self, x0, x1, y, colour, wrap=False):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.set(x, y, colour, wrap)

    def vline(self, x, y0, y1, colour, wrap=False):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.set(x, y, colour, wrap)

    def line(self, x0, y0, x1, y1, colour, wrap=False):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            t = i / steps
            self.set(round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t), colour, wrap)

    def ellipse(self, cx, cy, rx, ry, colour, wrap=False):
        for y in range(math.floor(cy - ry), math.ceil(cy + ry) + 1):
            for x in range(math.floor(cx - rx), math.ceil(cx + rx) + 1):
                if ((x - cx) / max(rx, 0.01)) ** 2 + ((y - cy) / max(ry, 0.01)) ** 2 <= 1:
                    self.set(x, y, colour, wrap)

    def polygon(self, points, colour):
        """Fills the polygon (scanline, pixel centres)."""
        ys = [p[1] for p in points]
        for y in range(max(0, math.floor(min(ys))), min(self.height, math.ceil(max(ys)) + 1)):
            cy = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= cy < y1) or (y1 <= cy < y0):
                    xs.append(x0 + (cy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(math.ceil(a - 0.5), math.floor(b - 0.5) + 1):
                    self.set(x, y, colour)

    def blit(self, other, x, y, wrap=False):
        for yy in range(other.height):
            for xx in range(other.width):
                c = other.px[yy][xx]
                if c is not None:
                    self.set(x + xx, y + yy, c, wrap)

    def recolour(self, mapping):
        c = self.copy()
        c.px = [[mapping.get(p, p) for p in row] for row in c.px]
        return c

    def flipped(self):
        c = self.copy()
        c.px = [row[::-1] for row in c.px]
        return c

    def mask(self):
        return [[p is not None for p in row] for row in self.px]

    def outline(self, colour, diagonals=False):
        """Draws `colour` on transparent pixels touching opaque ones (an outer outline)."""
        m = self.mask()
        near = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonals:
            near += [(1, 1), (-1, -1), (1, -1), (-1, 1)]
        for y in range(self.height):
            for x in range(self.width):
                if m[y][x]:
                    continue
                if any(0 <= x + dx < self.width and 0 <= y + dy < self.height and m[y + dy][x + dx]
                       for dx, dy in near):
                    self.px[y][x] = colour

    def rows(self):
        return ["".join(KEYS[p] for p in row) for row in self.px]


def shade_by_light(mask, ramp, x, y, depth=2):
    """The ramp colour for a pixel of a shape lit from the upper left: pixels near the shape's
    upper-left border take the light end, those near its lower-right border the dark end."""
    h, w = len(mask), len(mask[0])

    def inside(xx, yy):
        return 0 <= xx < w and 0 <= yy < h and mask[yy][xx]

    lit = sum(1 for d in range(1, depth + 1) if not inside(x - d, y - d) or not inside(x, y - d))
    dark = sum(1 for d in range(1, depth + 1) if not inside(x + d, y + d) or not inside(x, y + d))
    mid = len(ramp) // 2
    return ramp[max(0, min(len(ramp) - 1, mid + lit - dark))]


def shade_shape(canvas, shape_mask, ramp, depth=2, exclude=None):
    """Paints every pixel of `shape_mask` with `shade_by_light`."""
    for y in range(canvas.height):
        for x in range(canvas.width):
            if shape_mask[y][x] and not (exclude and exclude[y][x]):
                canvas.px[y][x] = shade_by_light(shape_mask, ramp, x, y, depth)


def voronoi(width, height, count, rng, min_gap=3):
    """Nearest-seed labels on a torus (so a tile of it repeats without seams) and the seeds."""
    seeds = []
    while len(seeds) < count:
        p = (rng.uniform(0, width), rng.uniform(0, height))
        if all(torus_dist(p, q, width, height) > min_gap for q in seeds):
            seeds.append(p)
    labels = [[0] * width for _ in range(height)]
    for y in range(height):
        for x in range(width):
            pt = (x + 0.5, y + 0.5)
            labels[y][x] = min(range(count), key=lambda i: torus_dist(pt, seeds[i], width, height))
    return labels, seeds


def torus_dist(a, b, w, h, sx=1.0, sy=1.0):
    dx = abs(a[0] - b[0])
    dy = abs(a[1] - b[1])
    dx, dy = min(dx, w - dx) * sx, min(dy, h - dy) * sy
    return math.hypot(dx, dy)


def periodic_wave(x, period, terms, phase_rng):
    """A smooth line that repeats every `period` pixels: a sum of sines of whole-number frequencies."""
    return sum(a * math.sin(2 * math.pi * f * x / period + p) for (f, a), p in zip(terms, phase_rng))


def rng(seed):
    return random.Random(seed)


class Frame:
    def __init__(self, name, canvas, pivot=None):
        self.name, self.canvas, self.pivot = name, canvas, pivot


def write_art(path, frames, pivot=(0.5, 0.5)):
    """Writes frames as one text art file; the palette lists only the colours used."""
    used = set()
    for f in frames:
        for row in f.canvas.px:
            used.update(row)
    palette = {KEYS[c]: HEX[c] for c in sorted(used, key=lambda c: list(KEYS).index(c))}
    out = ['{', '  "pixelsPerUnit": 16,', f'  "pivot": {json.dumps(list(pivot))},',
           f'  "palette": {json.dumps(palette)},', '  "frames": [']
    for i, f in enumerate(frames):
        head = f'    {{"name": {json.dumps(f.name)}, '
        if f.pivot is not None:
            head += f'"pivot": {json.dumps(list(f.pivot))}, '
        rows = ",\n".join("      " + json.dumps(r) for r in f.canvas.rows())
        out.append(head + '"rows": [\n' + rows + "\n    ]}" + ("," if i + 1 < len(frames) else ""))
    out += ["  ]", "}", ""]
    with open(path, "w") as fh:
        fh.write("\n".join(out))


def write_records(folder, docs):
    """Writes each (name, document) pair as folder/name.json, the way the records are committed."""
    os.makedirs(folder, exist_ok=True)
    for name, doc in docs:
        with open(os.path.join(folder, name + ".json"), "w") as out:
            json.dump(doc, out, indent=2)
            out.write("\n")
