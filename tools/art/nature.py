"""Plants and stones standing on the ground: the hiding bush, a tree, tufts, flowers, a small rock."""
from pixel import Canvas, Frame
from shapes import foliage, ball
from palette import ROCK

# Back clumps first, front ones last; a 16x24 figure standing behind it is covered.
BUSH = [(12, 11, 8), (24, 8, 9), (32, 13, 7), (7, 19, 7), (19, 17, 9), (31, 20, 8), (14, 22, 7), (25, 23, 6)]


def bush(sway):
    clumps = [(x + (sway if y < 16 else 0), y - (abs(sway) if y < 16 else 0), r) for x, y, r in BUSH]
    return foliage(40, 28, clumps, flat_bottom=26, seed=3 + sway)


def tree():
    t = Canvas(48, 64)
    for y in range(36, 64):
        flare = max(0, y - 56)
        x0, x1 = 20 - flare, 27 + flare
        for x in range(x0, x1 + 1):
            u = (x - x0) / max(1, x1 - x0)
            c = "earth4" if u < 0.15 else "earth3" if u < 0.4 else "earth2" if u < 0.75 else "earth1"
            if y < 42:
                c = "earth1" if u > 0.3 else "earth2"  # in the canopy's shade
            t.set(x, y, c)
    for x, y0, y1 in ((23, 44, 48), (25, 51, 55), (22, 57, 60)):
        t.vline(x, y0, y1, "earth1")
    t.outline("ink")
    t.hline(14, 33, 63, "ink")
    crown = [(14, 22, 11), (25, 12, 13), (36, 21, 11), (10, 32, 8), (24, 28, 12), (38, 32, 8)]
    t.blit(foliage(48, 46, crown, seed=5), 0, 0)
    return t


def blades(t, shoots, bright):
    """Grass blades: (x, height, lean) from the bottom row, outlined dark."""
    for x, hgt, lean in shoots:
        for i in range(hgt):
            xx = x + round(lean * i / max(1, hgt - 1))
            y = t.height - 1 - i
            t.set(xx, y, bright if i > hgt // 2 else "leaf3")
    t.outline("leaf0")
    for x in range(t.width):
        if t.get(x, t.height - 1) is not None:
            t.set(x, t.height - 1, "leaf1")


def tuft():
    t = Canvas(16, 8)
    blades(t, [(4, 4, -1), (6, 6, 0), (7, 4, 1), (9, 5, 1), (11, 3, 1), (5, 3, -2)], "leaf4")
    return t


def flowers():
    t = Canvas(16, 10)
    blades(t, [(3, 5, 0), (8, 7, 0), (12, 4, 0), (5, 3, -1), (10, 3, 1)], "leaf3")
    for x, y, petal in ((3, 3, "white"), (8, 1, "flame"), (12, 4, "red")):
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            t.set(x + dx, y + dy, petal)
        t.set(x, y, "ember")
    return t


def stone():
    t = Canvas(16, 9)
    ball(t, 7.5, 6, 6.5, ROCK[1:], squash=1.5)
    ball(t, 12, 7, 3.2, ROCK[1:], squash=1.3)
    for x in range(16):
        if t.get(x, 8) is not None:
            t.set(x, 8, "rock1")
    t.outline("ink")
    return t


def frames_by_file():
    return {
        "bush": [Frame("idle", bush(0)), Frame("rustle", bush(1))],
        "tree": [Frame("tree", tree())],
        "decor": [Frame("tuft", tuft()), Frame("flowers", flowers()), Frame("rock", stone())],
    }

