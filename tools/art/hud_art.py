#!/usr/bin/env python3
"""Writes the level HUD's art and heart animations: the plates of each room type (the stealth plate with
its eye open and closed), the hearts with the frames of a heart breaking, and the protagonists' name
plates lettered in a small pixel alphabet.

    python3 tools/art/hud_art.py
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixel import Canvas, Frame, write_art, write_records  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# Letters four pixels wide and five high ('#' is ink); only those the names use.
LETTERS = {
    "A": [".##.", "#..#", "####", "#..#", "#..#"],
    "B": ["###.", "#..#", "###.", "#..#", "###."],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "L": ["#...", "#...", "#...", "#...", "####"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
    "O": [".##.", "#..#", "#..#", "#..#", ".##."],
    "Q": [".##.", "#..#", "#..#", "#.#.", ".#.#"],
    "R": ["###.", "#..#", "###.", "#.#.", "#..#"],
    "U": ["#..#", "#..#", "#..#", "#..#", ".##."],
    "X": ["#..#", "#..#", ".##.", "#..#", "#..#"],
    "Y": ["#...#", ".#.#.", "..#..", "..#..", "..#.."],
}

HEART = [
    ".KK...KK.",
    "KxxK.KxxK",
    "KxwxKxxxK",
    "KxxxxxxxK",
    ".KxxxxxK.",
    "..KxxxK..",
    "...KxK...",
    "....K....",
]


def text_width(text):
    return sum(len(LETTERS[c][0]) for c in text) + len(text) - 1


def letter(canvas, text, x, y, colour):
    for c in text:
        glyph = LETTERS[c]
        for gy, row in enumerate(glyph):
            for gx, p in enumerate(row):
                if p == "#":
                    canvas.set(x + gx, y + gy, colour)
        x += len(glyph[0]) + 1


def framed(w, h, fill, light, dark):
    """A plaque: an ink outline, a lit top edge and a shaded bottom edge."""
    c = Canvas(w, h)
    c.rect(1, 1, w - 2, h - 2, fill)
    c.hline(1, w - 2, 0, "ink")
    c.hline(1, w - 2, h - 1, "ink")
    c.vline(0, 1, h - 2, "ink")
    c.vline(w - 1, 1, h - 2, "ink")
    c.hline(2, w - 3, 1, light)
    c.hline(2, w - 3, h - 2, dark)
    return c


def plate(fill, light, dark, studs):
    c = framed(64, 16, fill, light, dark)
    for x in (3, 60):
        c.set(x, 3, studs)
        c.set(x, 12, studs)
    return c


def eye(canvas, open_):
    """The stealth plate's eye, at its right end: wide open and lit, or a closed lid."""
    x0, y0 = 50, 4
    if open_:
        shape = ["..KKKKK..", ".KwwwwwK.", "KwwKKKwwK", "KwwKyKwwK", ".KwwwwwK.", "..KKKKK.."]
    else:
        shape = [".........", ".........", "KK.....KK", ".KKKKKKK.", "..K.K.K..", "........."]
    for y, row in enumerate(shape):
        for x, p in enumerate(row):
            if p != ".":
                canvas.set(x0 + x, y0 + y, {"K": "ink", "w": "white", "y": "flame"}[p])


def heart(body, shine="white"):
    c = Canvas(9, 8)
    for y, row in enumerate(HEART):
        for x, p in enumerate(row):
            if p != ".":
                c.set(x, y, {"K": "ink", "x": body, "w": shine}[p])
    return c


def breaking(whole, step):
    """The heart cracks down the middle, the halves part and fall, and the pieces fade."""
    c = Canvas(9, 8)
    gap = [0, 1, 1, 2][step]
    drop = [0, 0, 1, 2][step]
    for y in range(8):
        for x in range(9):
            p = whole.get(x, y)
            if p is None:
                continue
            if step == 0 and x == 4 and 1 <= y <= 6:
                p = "ink"
            side = -1 if x < 4 else 1
            if step == 3 and (x + y) % 2:
                continue
            c.set(x + side * gap, y + drop + (1 if x == 4 and step >= 2 else 0), p)
    return c


def name_plate(name, fill, light, dark):
    w = text_width(name) + 10
    c = framed(w, 11, fill, light, dark)
    letter(c, name, 5, 3, "cream")
    return c


def hearts():
    kinds = {"heart_platformer": "red", "heart_stealth": "night3", "heart_defense": "ember"}
    frames = []
    for name, body in kinds.items():
        whole = heart(body)
        frames.append(Frame(name, whole))
        frames += [Frame(f"{name}_break{i}", breaking(whole, i)) for i in range(4)]
    return frames


def controllers():
    def clips(kind):
        return [{"name": "full", "frames": [f"ui/hud/{kind}"], "frameRate": 1, "loop": True},
                {"name": "break", "frames": [f"ui/hud/{kind}_break{i}" for i in range(4)],
                 "frameRate": 7, "loop": False}]

    base = {"type": "AnimatorController", "entry": "Idle",
            "states": [{"name": "Idle", "clip": "full"},
                       {"name": "Death", "clip": "break",
                        "transitions": [{"to": "Idle", "hasExitTime": True, "exitTime": 1}]}],
            "clips": clips("heart_defense")}
    yield "heart_defense", base
    for kind in ("heart_platformer", "heart_stealth"):
        yield kind, {"type": "AnimatorOverride", "base": "ui/heart_defense", "clips": clips(kind)}


def main():
    art = [
        Frame("plate_platformer", plate("earth2", "earth3", "earth1", "earth4")),
        Frame("plate_defense", plate("wine", "red", "shadow", "flame")),
    ]
    for state, open_ in (("open", True), ("closed", False)):
        c = plate("night1", "night2", "night0", "night3")
        eye(c, open_)
        art.append(Frame(f"plate_stealth_{state}", c))
    art += hearts()
    art.append(Frame("name_ilyanqui", name_plate("ILYANQUI", "wine", "red", "shadow")))
    art.append(Frame("name_oxmaro", name_plate("OXMARO", "night2", "night3", "night0")))
    os.makedirs(os.path.join(CONTENT, "art", "ui"), exist_ok=True)
    write_art(os.path.join(CONTENT, "art", "ui", "hud.art.json"), art)
    write_records(os.path.join(CONTENT, "records", "ui"), controllers())


if __name__ == "__main__":
    main()
