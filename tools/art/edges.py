"""Open sides of tiles: rounded corners, an outline on the open border and a lit or shaded rim inside it.

A tile's body repeats on every side; a tile at the end of a run is the same body with the open sides
cut: the outline follows the cut, the rim next to it is lit on the upper-left sides and shaded on the
lower-right ones, so ends and corners keep the light from the upper left.
"""
from palette import LEAF, EARTH, ROCK

RAMPS = [LEAF, EARTH, ROCK]
# Each material outlines with the darkest colour of its own ramp: softer than ink, still crisp.
OUTLINE = {c: ramp[0] for ramp in RAMPS for c in ramp}
OUTLINE.update({"ink": "ink", "earth4": "shadow", "cream": "shadow"})


def step(colour, by):
    """The colour `by` steps lighter (positive) or darker on its ramp; unknown colours stay."""
    for ramp in RAMPS:
        if colour in ramp:
            i = max(1, min(len(ramp) - 1, ramp.index(colour) + by))
            return ramp[i]
    return colour


SIDES = {"left": (-1, 0), "right": (1, 0), "top": (0, -1), "bottom": (0, 1)}
LIGHT = {"left": 1, "top": 1, "right": -1, "bottom": -1}


def corner_cut(w, h, sides, radius, top_row):
    """Pixels removed to round the corners where two open sides meet; top corners start at `top_row`."""
    cut = set()
    for horizontal in ("left", "right"):
        if horizontal not in sides:
            continue
        column = (lambda i: i) if horizontal == "left" else (lambda i: w - 1 - i)
        if "top" in sides:
            for i in range(radius):
                for y in range(top_row + radius - i):
                    cut.add((column(i), y))
        if "bottom" in sides:
            for i in range(radius):
                for d in range(radius - i):
                    cut.add((column(i), h - 1 - d))
    return cut


def open_sides(tile, sides, radius=2, top_row=0):
    """Returns a copy of `tile` with `sides` open. `top_row` is the first row of the body for tiles
    whose top is already drawn (grass, ledges): their top corners are rounded from there."""
    t = tile.copy()
    for x, y in corner_cut(t.width, t.height, sides, radius, top_row):
        t.set(x, y, None)
    before = t.copy()

    def open_at(x, y, side):
        dx, dy = SIDES[side]
        nx, ny = x + dx, y + dy
        if before.inside(nx, ny):
            return before.get(nx, ny) is None
        return side in sides

    edge = set()
    for y in range(t.height):
        for x in range(t.width):
            c = before.get(x, y)
            if c is None:
                continue
            facing = [s for s in SIDES if open_at(x, y, s)]
            if facing:
                edge.add((x, y))
                t.set(x, y, OUTLINE.get(c, c))
    for (x, y) in edge:
        for side in SIDES:
            if not open_at(x, y, side):
                continue
            dx, dy = SIDES[side]
            ix, iy = x - dx, y - dy
            if before.inside(ix, iy) and (ix, iy) not in edge and before.get(ix, iy) is not None:
                t.set(ix, iy, step(before.get(ix, iy), LIGHT[side]))
    return t
