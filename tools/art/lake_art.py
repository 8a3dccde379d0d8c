#!/usr/bin/env python3
"""Writes the lake villages' art (the second level) into content/art/nivel2/: floating-garden soil by
day and by night, canal water, the lake and its volcanoes by day and by night, huts on stilts, reed
beds, willows, canoes, torches and the shrine at the end.

    python3 tools/art/lake_art.py

Tiles are placed by their centre; props stand on the ground (pivot at the bottom middle); skies are
placed by their centre and the other backdrops stand on the horizon.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import palette  # noqa: E402
from pixel import Canvas, Frame, dither, rng, write_art  # noqa: E402
from edges import open_sides  # noqa: E402
import backgrounds  # noqa: E402
import ground  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "nivel2")
CENTRE, FEET = (0.5, 0.5), (0.5, 0)
S, W = 16, backgrounds.W

# The lake's own colours, added to the shared palette under keys no other art uses.
LAKE_COLOURS = [
    ("mud0", "a", "#241a1a"),
    ("mud1", "i", "#3a2b26"),
    ("mud2", "j", "#574032"),
    ("mud3", "l", "#7b5a3c"),
    ("reed0", "m", "#2b3a1a"),
    ("reed1", "n", "#4f6a24"),
    ("reed2", "u", "#7f9a32"),
    ("reed3", "v", "#b9c45a"),
    ("lake0", "E", "#123049"),
    ("lake1", "F", "#1c4d6e"),
    ("lake2", "I", "#2f7798"),
    ("lake3", "J", "#5fb0c8"),
    ("foam", "L", "#b8e6ee"),
    ("thatch0", "M", "#6a4a22"),
    ("thatch1", "R", "#9c7434"),
    ("thatch2", "S", "#d0a552"),
    ("marigold", "T", "#f29a1c"),
    ("lilac", "U", "#b36ac8"),
    # the same garden under the moon
    ("nmud0", "V", "#0c0b14"),
    ("nmud1", "W", "#161522"),
    ("nmud2", "X", "#211f33"),
    ("nmud3", "Y", "#302e48"),
    ("nreed0", "Z", "#101c22"),
    ("nreed1", "6", "#1c3034"),
    ("nreed2", "7", "#2a4646"),
    ("nreed3", "8", "#406458"),
]
for name, key, colour in LAKE_COLOURS:
    palette.KEYS[name] = key
    palette.HEX[name] = colour

# Chinampa soil is the tutorial's turf and earth turned into wet black mud under reedy grass.
MUDDY = {"leaf0": "reed0", "leaf1": "reed0", "leaf2": "reed1", "leaf3": "reed2", "leaf4": "reed3",
         "shadow": "mud0", "earth1": "mud0", "earth2": "mud1", "earth3": "mud2", "earth4": "mud3"}
MOONLIT = {"mud0": "nmud0", "mud1": "nmud1", "mud2": "nmud2", "mud3": "nmud3",
           "reed0": "nreed0", "reed1": "nreed1", "reed2": "nreed2", "reed3": "nreed3"}


def soil_tiles():
    g, d = ground.grass(0), ground.earth(10)
    tiles = {
        "soil_top": g,
        "soil_top_b": ground.grass(1),
        "soil_top_left": open_sides(g, {"top", "left"}, 2, top_row=1),
        "soil_top_right": open_sides(g, {"top", "right"}, 2, top_row=1),
        "soil": d,
        "soil_left": open_sides(d, {"left"}),
        "soil_right": open_sides(d, {"right"}),
    }
    out = {name: t.recolour(MUDDY) for name, t in tiles.items()}
    # roots of the willows that hold a chinampa together, woven through the mud
    roots = out["soil"].copy()
    for x in range(S):
        y = 8 + round(2 * math.sin(x * 2 * math.pi / S))
        roots.set(x, y, "mud3")
        if x % 5 == 2:
            roots.set(x, y + 1, "mud2")
    out["soil_roots"] = roots
    out.update({name + "_night": t.recolour(MOONLIT) for name, t in list(out.items())})
    return out


def water(phase, top):
    """Canal water: a bright rippled surface row on the top tile, deep dithered blue below."""
    t = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            depth = y / S if top else 1
            t.set(x, y, "lake0" if dither(x, y, depth * 0.8) else "lake1")
    if top:
        for x in range(S):
            wave = round(math.sin((x + phase * 4) * 2 * math.pi / 8))
            t.set(x, 2 + wave, "lake3")
            t.set(x, 3 + wave, "lake2")
            for y in range(0, 2 + wave):
                t.set(x, y, None)
        for x in ((3 + phase * 4) % S, (11 + phase * 4) % S):
            t.set(x, 5, "foam")
    return t


def lake_far(night):
    """The lake's far shore: volcanoes with snow, a line of trees, the water plane to the foot."""
    h = 96
    t = Canvas(W, h)
    peaks = [(70, 14, 1.6), (210, 26, 1.4), (290, 44, 1.2)]
    lit, shade, cap = (("night2", "night1", "night3") if night else ("sky1", "sky0", "white"))
    for px, top, slope in peaks:
        for y in range(top, h - 24):
            d = y - top
            for x in range(round(px - d * slope - 2), round(px + d * slope * 1.1 + 2) + 1):
                c = lit if x < px + d * 0.3 else shade
                if y < top + 7 and (night or x < px + d * 0.3 + 3):
                    c = cap if x < px + d * 0.3 else (shade if night else "sky3")
                t.set(x, y, c, wrap=True)
        if not night and px == 70:  # Popocatépetl smokes
            for i in range(10):
                t.ellipse(px + 3 + i * 3, top - 4 - i * 2, 3 + i // 3, 2, "sky3" if i % 2 else "white", wrap=True)
    r = rng(12)
    shore = h - 24
    for x in range(W):
        tree = 2 + round(2 * math.sin(x * 0.3) + r.random())
        for y in range(shore - tree, shore + 1):
            t.set(x, y, "night1" if night else "hill0")
    ramp = ["night1", "night2"] if night else ["lake2", "lake3"]
    for y in range(shore + 1, h):
        for x in range(W):
            t.set(x, y, ramp[0] if dither(x, y, (y - shore) / 24) else ramp[1])
        if y % 5 == 0:
            for x in range(r.randrange(8), W, 23):
                t.hline(x, x + 5, y, "night3" if night else "foam", wrap=True)
    return t


def hut_silhouette(t, x, base, w, lit, night):
    """A thatched hut on stilts, far off, over the water."""
    body, roof = ("night0", "night1") if night else ("lake1", "lake0")
    for px in range(x + 1, x + w, 4):
        t.vline(px, base - 6, base, body, wrap=True)
    t.rect(x, base - 14, w, 8, body, wrap=True)
    for i in range(8):
        t.hline(x - 2 + i, x + w + 1 - i, base - 15 - i, roof, wrap=True)
    if lit:
        t.rect(x + w // 2 - 1, base - 12, 3, 4, "flame", wrap=True)


def lake_near(night):
    """Reed beds and huts on stilts in the middle distance, on a band of water."""
    h = 64
    t = Canvas(W, h)
    r = rng(31 if night else 30)
    x = 6
    while x < W - 20:
        w = r.randint(14, 20)
        hut_silhouette(t, x, h - 12, w, night and r.random() < 0.7, night)
        x += w + r.randint(18, 40)
    reed = ("night1", "night2") if night else ("reed1", "reed2")
    for _ in range(140):
        rx, tall = r.randrange(W), r.randint(5, 16)
        for y in range(h - 12 - tall, h - 8):
            t.set(rx, y, reed[0] if y > h - 12 - tall + 2 else reed[1], wrap=True)
    water_ramp = ("night1", "night0") if night else ("lake2", "lake1")
    for y in range(h - 10, h):
        for x in range(W):
            t.set(x, y, water_ramp[1] if dither(x, y, (y - h + 10) / 10) else water_ramp[0])
    return t


def reeds(sway):
    """A reed bed thick enough to hide in: tall blades leaning with the wind, cattail heads."""
    c = Canvas(40, 30)
    r = rng(5)
    for i in range(26):
        x0 = 3 + i * 34 // 26 + r.randint(-1, 1)
        tall = r.randint(16, 28)
        lean = (r.uniform(-3, 3) + sway * 2)
        for y in range(tall):
            x = round(x0 + lean * y / tall)
            c.set(x, 29 - y, "reed1" if y < tall * 0.6 else ("reed2" if i % 3 else "reed3"))
            if y < 3:
                c.set(x + 1, 29 - y, "reed0")
        if i % 4 == 1:
            x = round(x0 + lean)
            c.rect(x, 29 - tall, 2, 4, "mud2")
            c.set(x, 29 - tall, "mud3")
    c.outline("reed0")
    return c


def willow():
    """An ahuejote: the tall narrow willow planted at the chinampa's edge to hold the soil."""
    c = Canvas(28, 80)
    c.rect(12, 30, 4, 50, "mud2")
    c.vline(12, 30, 79, "mud3")
    c.vline(15, 30, 79, "mud1")
    r = rng(9)
    for _ in range(260):
        y = r.randint(2, 58)
        half = 4 + 8 * math.sin(min(y, 50) / 50 * math.pi * 0.9)
        x = round(14 + r.uniform(-half, half))
        c.set(x, y, r.choice(["reed1", "reed2", "reed2", "reed3", "leaf2"]))
        c.set(x, y + 1, "reed1")
    c.outline("reed0")
    return c


def hut(lit):
    """A hut on stilts: reed walls, a steep thatched roof, a door; by night a warm window."""
    c = Canvas(64, 72)
    for px in (6, 20, 42, 56):
        c.rect(px, 48, 2, 24, "mud2")
        c.vline(px, 48, 71, "mud3")
    c.rect(2, 44, 60, 4, "thatch0")
    c.hline(2, 61, 44, "thatch2")
    c.rect(8, 24, 48, 20, "thatch1")
    for x in range(9, 56, 3):
        c.vline(x, 25, 43, "thatch0")
    c.rect(26, 30, 10, 14, "mud0")
    c.rect(42, 29, 8, 7, "flame" if lit else "mud0")
    if lit:
        c.hline(42, 49, 32, "ember")
    for i in range(24):
        y = 24 - i
        c.hline(4 + i, 59 - i, y, "thatch1" if i % 3 else "thatch2")
        c.set(4 + i, y, "thatch2")
        c.set(59 - i, y, "thatch0")
    c.outline("ink")
    return c


def canoe():
    c = Canvas(48, 10)
    c.polygon([(0, 2), (47, 2), (42, 9), (5, 9)], "mud2")
    c.hline(1, 46, 2, "mud3")
    c.hline(6, 41, 8, "mud0")
    c.line(30, 0, 40, 9, "thatch2")  # a pole resting in it
    c.outline("ink")
    return c


def torch(lit):
    """A brazier on a pole by the canal; lit it reveals whoever stands near."""
    c = Canvas(12, 40)
    c.rect(5, 12, 2, 28, "mud2")
    c.rect(2, 9, 8, 4, "rock1")
    c.hline(2, 9, 9, "rock3")
    if lit:
        c.ellipse(6, 5, 3, 5, "ember")
        c.ellipse(6, 6, 2, 3, "flame")
        c.set(6, 1, "flame")
    c.outline("ink")
    return c


def marigolds():
    """A row of cempasúchil flowers along a garden's edge."""
    c = Canvas(32, 10)
    for i, x in enumerate(range(2, 31, 5)):
        c.vline(x, 4, 9, "reed1")
        c.ellipse(x, 3, 2, 2, "marigold" if i % 3 else "lilac")
        c.set(x, 3, "flame")
    return c


def shrine():
    """A small stepped shrine on the last island: where the level ends."""
    c = Canvas(72, 56)
    for i, (w, h) in enumerate(((72, 12), (58, 12), (44, 12))):
        y = 56 - 12 * (i + 1)
        x = (72 - w) // 2
        c.rect(x, y, w, h, "rock2")
        c.hline(x, x + w - 1, y, "rock4")
        c.hline(x, x + w - 1, y + h - 1, "rock1")
    c.rect(24, 8, 24, 12, "wine")
    c.hline(22, 49, 8, "red")
    c.rect(32, 12, 8, 8, "ink")
    c.rect(30, 32, 12, 24, "shadow")  # the stair up the middle
    for y in range(34, 56, 3):
        c.hline(30, 41, y, "rock3")
    c.outline("ink")
    return c


def main():
    def write(folder, name, frames, pivot):
        os.makedirs(os.path.join(OUT, folder), exist_ok=True)
        write_art(os.path.join(OUT, folder, name + ".art.json"), frames, pivot)

    tiles = soil_tiles()
    tiles["water_top"] = water(0, True)
    tiles["water"] = water(0, False)
    write("", "ground", [Frame(n, t) for n, t in tiles.items()], CENTRE)
    write("bg", "sky", [Frame("day", backgrounds.day_sky()), Frame("night", backgrounds.night_sky())], CENTRE)
    write("bg", "lake_far", [Frame("day", lake_far(False)), Frame("night", lake_far(True))], FEET)
    write("bg", "lake_near", [Frame("day", lake_near(False)), Frame("night", lake_near(True))], FEET)
    props = {
        "reeds": [Frame("still", reeds(0)), Frame("sway", reeds(1))],
        "willow": [Frame("tree", willow())],
        "hut": [Frame("dark", hut(False)), Frame("lit", hut(True))],
        "canoe": [Frame("canoe", canoe())],
        "torch": [Frame("lit", torch(True)), Frame("out", torch(False))],
        "marigolds": [Frame("row", marigolds())],
        "shrine": [Frame("shrine", shrine())],
    }
    for name, frames in props.items():
        write("props", name, frames, FEET)


if __name__ == "__main__":
    main()
