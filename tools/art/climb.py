"""Ladders and vines for climbing up, 16x16 and repeating upwards."""
import math

from pixel import Canvas, Frame


def ladder(top):
    t = Canvas(16, 16)
    first = 2 if top else 0
    for rail in (1, 11):
        for y in range(first, 16):
            t.set(rail, y, "ink")
            t.set(rail + 1, y, "earth4" if y % 7 == 2 else "earth3")
            t.set(rail + 2, y, "earth2")
            t.set(rail + 3, y, "ink")
        if top:
            t.hline(rail + 1, rail + 2, 1, "ink")
            t.set(rail + 1, 2, "earth4")
    for y in (4, 12) if not top else (7,):
        t.hline(5, 10, y - 1, "ink")
        t.hline(5, 10, y, "earth3")
        t.hline(5, 10, y + 1, "earth1")
        t.hline(5, 10, y + 2, "ink")
    return t


def leaf(t, x, y, side):
    """An oval leaf hanging out to `side` (-1 left, 1 right) from the stem at (x, y)."""
    cx, cy = x + side * 3.2, y + 1.5
    for yy in range(y - 1, y + 4):
        for xx in range(x - 6, x + 7):
            dx, dy = xx + 0.5 - cx, yy + 0.5 - cy
            if (dx / 2.6) ** 2 + (dy / 1.8) ** 2 <= 1:
                lit = dx + dy < -0.8
                t.set(xx, yy, "leaf4" if lit else "leaf2" if dy > 0.6 else "leaf3")
    t.set(x + side, y, "leaf2")


def vine(end):
    """A stem winding down with leaves on alternate sides; the end piece stops in a curl."""
    tall = Canvas(16, 48)
    stop = 32 + 11 if end else 48
    for y in range(0, stop):
        x = round(7.5 + 1.4 * math.sin(2 * math.pi * y / 16))
        tall.set(x, y, "leaf1")
        tall.set(x + 1, y, "leaf2")
    if end:
        for x, y in ((9, 43), (10, 44), (10, 45), (9, 46), (8, 46), (8, 45)):
            tall.set(x, y, "leaf2")
    for base in (0, 16, 32):
        for ly, side in ((2, -1), (7, 1), (12, -1)):
            y = base + ly
            if y >= stop:
                continue
            x = round(7.5 + 1.4 * math.sin(2 * math.pi * y / 16))
            leaf(tall, x if side < 0 else x + 1, y, side)
    tall.outline("leaf0")
    t = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            t.set(x, y, tall.get(x, y + (32 if end else 16)))
    return t


def frames_by_file():
    return {"climb": [Frame("ladder", ladder(False)), Frame("ladder_top", ladder(True)),
                      Frame("vine", vine(False)), Frame("vine_end", vine(True))]}
