#!/usr/bin/env python3
"""Writes the player test scene's art (content/art/player_test/*.art.json): ground, stone and
backdrop tiles with a little seeded noise, spikes, two hiding spots, a moon, and the on-screen buttons.

    python3 tools/art/player_test_art.py        (the output is committed)
"""
import os
import random

from player_art import write  # one frame row per line, like the protagonists' files

T = 16


def tile(rows_of, seed):
    rng = random.Random(seed)
    return [rows_of(x, y, rng) for y in range(T) for x in range(T)]


def rows(cells, width):
    return ["".join(cells[y * width:(y + 1) * width]) for y in range(len(cells) // width)]


def grass(x, y, rng):
    blade = y < 2 + (x * 7 % 3 == 0) + (x * 5 % 4 == 0)
    if y == 0 and x % 3 == 1:
        return "."
    if blade:
        return "G" if rng.random() < 0.35 else "g"
    if y < 5 and rng.random() < 0.5 - y * 0.1:
        return "g"
    return dirt(x, y, rng)


def dirt(x, y, rng):
    r = rng.random()
    return "s" if r < 0.08 else "D" if r < 0.2 else "d"


def stone(x, y, rng):
    row = y // 8
    mortar = y % 8 == 7 or (x + row * 8) % 16 == 15
    if mortar:
        return "k"
    if y % 8 == 0 or (x + row * 8) % 16 == 0:
        return "L"
    return "R" if rng.random() < 0.15 else "r"


def mossy(x, y, rng):
    if y < 3 and rng.random() < 0.9 - y * 0.3:
        return "g" if rng.random() < 0.7 else "G"
    return stone(x, y, rng)


def backdrop(x, y, rng):
    """The temple wall far behind: wide, worn blocks that only a light brings out."""
    row = y // 4
    if y % 4 == 3 or (x + row * 5) % 10 == 9:
        return "n"
    return "w" if rng.random() < 0.8 else "v"


def backdropTop(x, y, rng):
    edge = 6 + (x * 3 % 5) // 2 + (1 if x in (4, 5, 11) else 0)
    if y < edge:
        return "."
    if y == edge:
        return "v"
    return backdrop(x, y, rng)


TILES = {
    "palette": {".": None, "g": "#3f7a3c", "G": "#62a34d", "d": "#5b3f2b", "D": "#6f4e35", "s": "#3f2b1e",
                "r": "#6d7184", "R": "#7d8296", "L": "#8c91a6", "k": "#3a3c4a",
                "w": "#54474a", "v": "#615255", "n": "#30272b"},
    "frames": [("grass", grass, 1), ("dirt", dirt, 2), ("stone", stone, 3), ("mossy", mossy, 4),
               ("backdrop", backdrop, 5), ("backdropTop", backdropTop, 6)],
}

PROPS = {
    "palette": {".": None, "k": "#1a1c24", "m": "#9aa0b4", "M": "#d4d9e6", "w": "#f4f1e0", "W": "#fffbe8",
                "y": "#e0dcc4", "b": "#23492c", "B": "#2f6a3a", "l": "#4a9447", "t": "#6b4a2c",
                "r": "#3c5e2a", "R": "#587c34", "o": "#c9a13c"},
    "frames": {
        "spikes": [
            "................",
            "..M.....M.....M.",
            "..m....mM....mm.",
            ".mMm...mMm..mMm.",
            ".mMm..mmMm..mMmm",
            "mmMmm.mmMmmmmMmm",
            "kkkkkkkkkkkkkkkk",
            "kkkkkkkkkkkkkkkk",
        ],
        "bush": [
            "..........BBBB..................",
            "......BBBBlllBBB....BBBB........",
            "....BBlllllllllBB.BBllllBB......",
            "...BllllBBlllllllBlllllllBB.....",
            "..BlllBBbbBBlllllllllBllllBB....",
            "..BllBbbbbbBllllBBllBBblllllB...",
            ".BlllBbbbbbbBllBbbBBbbbBllllB...",
            ".BllllBbbbbBllBbbbbbbbbbBlllBB..",
            "BllllllBBBBlllBbbbbbbbbbBlllllB.",
            "BlllBBllllllllBbbbbbbbbBllllllB.",
            "BllBbbBllllBBllBbbbbbbBlllBBllB.",
            "BlBbbbbBllBbbBlllBBBBlllBBbbBlB.",
            "BlBbbbbbBBbbbbBllllllllBbbbbbBlB",
            "BllBbbbbbbbbbbbBlllllBBbbbbbbBlB",
            "BlllBbbbbbbbbbbbBBBBBbbbbbbbBllB",
            ".BlllBBbbbbbbbbbbbbbbbbbbbBBllB.",
            ".BBlllllBBBbbbbbbbbbbBBBBlllBB..",
            "..BBBlllllllBBBBBBBBllllllBB....",
            "....BBBBtBBBBlllllllllBBBB......",
            "........t...tBBBBBBBBB..........",
        ],
        "reeds": [
            ".....R.....o..........",
            ".....R....oo..R.......",
            "..o..R....R...R...o...",
            "..oo.RR...R..RR...oo..",
            "..R..rR...R..R....R...",
            "..R..rR..RR..R...RR...",
            "..RR.r.R.R..RR...R....",
            "...R.r.R.R..R...RR..R.",
            "...R.r.RRr..R...R...R.",
            "...RRr..Rr.RR..RR..RR.",
            "....Rr..Rr.R...R...R..",
            "....Rr..RrRR..RR..RR..",
            "....Rrr.RrR...R...R...",
            ".R..RRr.RrR..RR..RR...",
            ".R...Rr.RrR..R..RR....",
            ".RR..RrrRrRR.R..R.....",
            "..R..RRrRrrR.R.RR.....",
            "..RR..RrRrrRRR.R......",
            "...R..RrRRrrRRRR......",
            "...RR.RrrRrrrRR.......",
            "....RRRrrRrrrR........",
            ".....RRrrrrrrR........",
            "......RRrrrrR.........",
            ".......RRRRR..........",
        ],
        "moon": [
            ".....yyyyyy.....",
            "...yywwwwwwyy...",
            "..ywwwwwwwwwwy..",
            ".ywwwwWWwwwyyyy.",
            ".ywwwWWWwwwwyyy.",
            "ywwwwWWwwwwwwwyy",
            "ywwwwwwwwwwyywwy",
            "ywwyywwwwwyyyywy",
            "ywyyyywwwwwyywwy",
            "ywwyywwwwwwwwwwy",
            "ywwwwwwwwyywwwyy",
            ".ywwwwwwyyyywwy.",
            ".yywwwwwwyywwyy.",
            "..yywwwwwwwwyy..",
            "...yyywwwwyyy...",
            ".....yyyyyy.....",
        ],
    },
}

BUTTON_FACE = [
    "....kkkkkkkkkkkkkkkk....",
    "..kkbbbbbbbbbbbbbbbbkk..",
    ".kbbbbbbbbbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbbbbbbbbbk.",
] + [
    "kbbbbbbbbbbbbbbbbbbbbbbk",
] * 16 + [
    ".kbbbbbbbbbbbbbbbbbbbbk.",
    ".kddbbbbbbbbbbbbbbbbddk.",
    "..kkddddddddddddddddkk..",
    "....kkkkkkkkkkkkkkkk....",
]
ARROW = ["....w...", "...ww...", "..www...", ".wwwwwww", "wwwwwwww", ".wwwwwww", "..www...", "...ww..."]
UP = ["...ww...", "..wwww..", ".wwwwww.", "wwwwwwww", "..wwww..", "..wwww..", "..wwww..", "..wwww.."]
SLASH = [".......w", "......ww", ".....ww.", "w...ww..", ".wwww...", "..ww....", ".w.ww...", "w...w..."]


def button(symbol, mirror, pressed):
    face = [list(r) for r in BUTTON_FACE]
    for y, r in enumerate(symbol):
        r = r[::-1] if mirror else r
        for x, ch in enumerate(r):
            if ch != ".":
                face[8 + y][8 + x] = ch
    if pressed:
        face = [[{"b": "p", "d": "b", "w": "W"}.get(ch, ch) for ch in r] for r in face]
    return ["".join(r) for r in face]


BUTTONS = {
    "palette": {".": None, "k": "#10121ac0", "b": "#2a3350b0", "d": "#1a2036b0", "p": "#46548070",
                "w": "#e8e4d4", "W": "#fffbe8"},
    "frames": [(name + ("Down" if pressed else ""), button(symbol, mirror, pressed))
               for name, symbol, mirror in (("left", ARROW, False), ("right", ARROW, True), ("jump", UP, False),
                                              ("attack", SLASH, False))
               for pressed in (False, True)],
}


def doc(palette, frames, pivot):
    return {"palette": palette, "frames": [{"name": n, "pivot": pivot, "rows": r} for n, r in frames]}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "player_test")
    os.makedirs(root, exist_ok=True)
    tiles = [(name, rows(tile(fn, seed), T)) for name, fn, seed in TILES["frames"]]
    write(doc(TILES["palette"], tiles, [0.5, 0.5]), os.path.join(root, "tiles.art.json"))
    write(doc(PROPS["palette"], PROPS["frames"].items(), [0.5, 0]), os.path.join(root, "props.art.json"))
    write(doc(BUTTONS["palette"], BUTTONS["frames"], [0.5, 0.5]), os.path.join(root, "buttons.art.json"))


if __name__ == "__main__":
    main()
