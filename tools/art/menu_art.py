#!/usr/bin/env python3
"""Writes the art of the screens around the levels: the night backdrop of the title and character
select, the game's name lettered large, buttons, portrait plates, the protagonists' banners lit and at
rest, the credit panel, and the frames of the intro clip (a traveller crossing the valley at dusk while
the moon rises), plus the portrait and banner animations.

    python3 tools/art/menu_art.py
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hud_art import framed, letter, text_width  # noqa: E402
from pixel import Canvas, Frame, dither, rng, write_art, write_records  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
W, H = 160, 90
PROTAGONISTS = {"oxmaro": ("OXMARO", "night2", "night3", "night0"),
                "ilyanqui": ("ILYANQUI", "wine", "red", "shadow")}


def sky(canvas, ramp, horizon):
    """A dithered gradient from the top to the horizon."""
    for y in range(canvas.height):
        t = min(1.0, y / horizon) * (len(ramp) - 1)
        i = min(int(t), len(ramp) - 2)
        for x in range(canvas.width):
            canvas.set(x, y, ramp[i + 1] if dither(x, y, t - i) else ramp[i])


def ridge(canvas, base, amplitude, period, phase, colour):
    for x in range(canvas.width):
        top = base - amplitude * (0.6 * math.sin(x / period + phase) + 0.4 * math.sin(x / (period * 0.37) + 2 * phase))
        canvas.vline(x, round(top), canvas.height - 1, colour)


def stars(canvas, seed, count, below):
    r = rng(seed)
    for _ in range(count):
        x, y = r.randrange(canvas.width), r.randrange(below)
        canvas.set(x, y, "white" if r.random() < 0.3 else "rock3")


def moon(canvas, cx, cy, radius):
    canvas.ellipse(cx, cy, radius + 2, radius + 2, "night3")
    canvas.ellipse(cx, cy, radius, radius, "cream")
    canvas.ellipse(cx - 2, cy - 1, 2, 2, "earth4")
    canvas.ellipse(cx + 3, cy + 3, 1.5, 1.5, "earth4")


def pines(canvas, base, seed, colour):
    r = rng(seed)
    x = r.randrange(4)
    while x < canvas.width:
        h = r.randrange(6, 12)
        for i in range(h):
            half = (i * 3) // h + 1
            canvas.hline(x - half, x + half, base - h + i, colour)
        canvas.vline(x, base, base + 2, colour)
        x += r.randrange(5, 11)


def backdrop():
    c = Canvas(W, H)
    sky(c, ["night0", "night1", "night2", "night3"], 70)
    stars(c, 3, 70, 50)
    moon(c, 124, 20, 7)
    ridge(c, 58, 9, 11, 0.4, "night1")
    ridge(c, 68, 6, 7, 1.9, "night0")
    pines(c, 78, 5, "ink")
    c.rect(0, 80, W, 10, "ink")
    return c


def big_word(word, fill, shade, scale):
    """The word lettered at `scale`, with an ink outline and a shaded lower half."""
    w, h = text_width(word) * scale + 4, 5 * scale + 4
    mask = Canvas(w, h)
    letter(mask, word, 0, 0, "x")
    c = Canvas(w, h)
    for y in range(h - 4):
        for x in range(w - 4):
            if mask.get(x // scale, y // scale):
                c.set(x + 2, y + 2, fill if y < (5 * scale) // 2 else shade)
    out = c.copy()
    for y in range(h):
        for x in range(w):
            if c.get(x, y) is None and any(c.get(x + dx, y + dy) for dx in (-2, -1, 0, 1, 2) for dy in (-2, -1, 0, 1, 2)):
                out.set(x, y, "ink")
    return out


def button(pressed):
    fill, light, dark = ("earth1", "earth2", "shadow") if pressed else ("earth2", "earth3", "earth1")
    c = framed(48, 14, fill, light, dark)
    for x in (3, 44):
        c.set(x, 3, "earth4")
        c.set(x, 10, "earth4")
    return c


def banner(name, fill, light, dark, lit):
    w = text_width(name) + 12
    c = framed(w, 11, fill if lit else "rock0", light if lit else "rock1", dark if lit else "ink")
    letter(c, name, 6, 3, "flame" if lit else "rock2")
    return c


def portrait_plate(lit):
    c = framed(40, 48, "night1" if not lit else "night2", "night2" if not lit else "night3", "night0")
    for y in range(40, 46):  # the floor the protagonist stands on
        c.hline(2, 37, y, "earth1" if lit else "shadow")
    c.hline(2, 37, 39, "earth3" if lit else "earth1")
    return c


def panel():
    c = framed(120, 68, "cream", "white", "earth3")
    for x in range(4, 116, 4):
        c.set(x, 3, "earth4")
        c.set(x, 64, "earth4")
    return c


def traveller(canvas, x, base, step):
    """A cloaked walker in silhouette, legs apart on odd steps, lit on the sunset's side."""
    figure = Canvas(canvas.width, canvas.height)
    walker(figure, x, base, step)
    for y in range(canvas.height):
        for xx in range(canvas.width):
            p = figure.get(xx, y)
            if p == "ink":
                canvas.set(xx, y, "ember" if figure.get(xx - 1, y) is None else "shadow")
            elif p:
                canvas.set(xx, y, p)


def walker(canvas, x, base, step):
    canvas.ellipse(x, base - 11, 2, 2, "ink")
    canvas.rect(x - 2, base - 9, 5, 6, "ink")
    canvas.set(x - 3, base - 4, "ink")
    stride = 1 if step % 2 else 0
    canvas.vline(x - 1 - stride, base - 3, base, "ink")
    canvas.vline(x + 1 + stride, base - 3, base, "ink")
    canvas.line(x + 3, base - 12, x + 3, base, "earth3")  # the staff


def intro_frame(i, count):
    t = i / (count - 1)
    c = Canvas(W, H)
    ramp = ["night1", "night2", "wine", "ember"] if t < 0.5 else ["night0", "night1", "night2", "wine"]
    sky(c, ramp, 66)
    if t > 0.4:
        stars(c, 11, int(60 * (t - 0.4)), 44)
    sun_y = 48 + round(24 * t)
    c.ellipse(40, sun_y, 8, 8, "flame" if t < 0.6 else "ember")
    moon(c, 124, 44 - round(28 * t), 6)
    ridge(c, 60, 8, 10, 0.9, "night1")
    ridge(c, 70, 5, 6, 2.6, "night0")
    pines(c, 78, 9, "ink")
    c.rect(0, 79, W, 11, "ink")
    traveller(c, 20 + round(100 * t), 79, i)
    return c


def animation(kind, still, moving):
    """A portrait or banner animator: at rest on a still frame, lit and moving after `idle`."""
    return {"type": "AnimatorController", "entry": "Static",
            "states": [{"name": "Static", "clip": "still"}, {"name": "Idle", "clip": "moving"}],
            "anyState": [{"to": "Idle", "trigger": "idle"}, {"to": "Static", "trigger": "static"}],
            "clips": [{"name": "still", "frames": still, "frameRate": 1, "loop": True},
                      {"name": "moving", "frames": moving, "frameRate": 4, "loop": True}]}


def main():
    art = [Frame("backdrop", backdrop()), Frame("title", big_word("UMBRAL", "flame", "ember", 4)),
           Frame("button", button(False)), Frame("button_down", button(True)),
           Frame("portrait", portrait_plate(False)), Frame("portrait_lit", portrait_plate(True)),
           Frame("panel", panel())]
    for key, (name, fill, light, dark) in PROTAGONISTS.items():
        art.append(Frame(f"banner_{key}", banner(name, fill, light, dark, True)))
        art.append(Frame(f"banner_{key}_rest", banner(name, fill, light, dark, False)))
    ui = os.path.join(CONTENT, "art", "ui")
    os.makedirs(ui, exist_ok=True)
    write_art(os.path.join(ui, "menus.art.json"), art)
    count = 24
    write_art(os.path.join(ui, "intro.art.json"), [Frame(f"f{i:02d}", intro_frame(i, count)) for i in range(count)])

    records = os.path.join(CONTENT, "records", "ui")
    os.makedirs(records, exist_ok=True)
    docs = {}
    for key in PROTAGONISTS:
        docs[f"portrait_{key}"] = animation(key, [f"player/{key}/idle_0"],
                                            [f"player/{key}/idle_0", f"player/{key}/idle_1"])
        docs[f"banner_{key}"] = animation(key, [f"ui/menus/banner_{key}_rest"],
                                          [f"ui/menus/banner_{key}"])
    write_records(records, docs.items())


if __name__ == "__main__":
    main()
