#!/usr/bin/env python3
"""Writes the level objects' art and animations: a spring that squashes and stretches, a raft, a
chinampa whole and cracked, moving water for the current, sinking sand, spikes, a clay pot that
cracks and shatters, a pushable crate, a floating leaf, a seed and a cacao coin.

    python3 tools/art/objects_art.py
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixel import Canvas, Frame, dither, write_art, write_records  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def boxed(w, h, fill, light, dark):
    """A block with an ink outline, a lit top and a shaded bottom."""
    c = Canvas(w, h)
    c.rect(0, 0, w, h, "ink")
    c.rect(1, 1, w - 2, h - 2, fill)
    c.hline(1, w - 2, 1, light)
    c.hline(1, w - 2, h - 2, dark)
    return c


def spring(squash):
    """A red pad on a coiled spring: squash 0 rests, 1 is pressed flat, -1 is stretched."""
    c = Canvas(32, 16)
    coil_h = {0: 6, 1: 2, -1: 9}[squash]
    base = 15
    c.rect(2, base - 2, 28, 3, "ink")
    c.rect(3, base - 1, 26, 1, "rock2")
    for i in range(coil_h):
        y = base - 3 - i
        x0 = 8 if i % 2 else 10
        c.hline(x0, x0 + 13, y, "rock3" if i % 2 else "rock1")
    top = base - 3 - coil_h
    c.rect(1, top - 3, 30, 4, "ink")
    c.rect(2, top - 2, 28, 2, "red")
    c.hline(3, 28, top - 2, "ember")
    return c


def raft():
    c = boxed(48, 8, "earth2", "earth3", "earth1")
    for x in range(6, 48, 8):
        c.vline(x, 1, 6, "earth1")
    return c


def chinampa(cracked):
    """A floating garden: soil on reeds. About to go it cracks and settles two pixels into the water,
    with ripples at its ends."""
    body = Canvas(48, 12)
    body.rect(0, 4, 48, 8, "ink")
    body.rect(1, 5, 46, 6, "earth2")
    body.hline(1, 46, 5, "earth3")
    body.rect(0, 0, 48, 5, "ink")
    body.rect(1, 1, 46, 4, "leaf2")
    body.hline(1, 46, 1, "leaf3")
    for x in range(3, 46, 5):
        body.set(x, 0, "leaf3")
    c = Canvas(52, 14)
    if not cracked:
        c.blit(body, 2, 0)
        return c
    for x0 in (11, 24, 36):
        for i in range(7):
            body.set(x0 + (i % 3) - 1, 1 + i, "ink")
    c.blit(body, 2, 2)
    for x in (0, 1, 50, 51):
        c.set(x, 10, "sky3")
    for x in range(2, 50, 3):
        c.set(x, 13, "sky3")
    return c


def water(phase):
    """Moving water: crests that travel one step right each frame; the tile repeats every 16 pixels."""
    c = Canvas(96, 16)
    for y in range(16):
        for x in range(96):
            shade = "sky0" if y > 5 else "sky1"
            if y > 11:
                shade = "night3"
            c.set(x, y, shade)
    for x in range(96):
        crest = (x - phase * 4) % 16
        if crest < 5:
            c.set(x, 1 if crest in (1, 2, 3) else 2, "sky3")
        if (x - phase * 4 + 8) % 16 < 3:
            c.set(x, 7, "sky2")
    return c


def sand(phase):
    """Sinking sand: a dithered dune whose grains swirl down towards the middle."""
    c = Canvas(48, 16)
    for y in range(16):
        for x in range(48):
            amount = y / 16
            c.set(x, y, "earth4" if not dither(x + phase, y, amount) else "earth3")
    for i in range(6):
        x = 24 + ((i * 7 + phase * 3) % 20) - 10
        y = 2 + (i * 3 + phase) % 12
        c.set(x, y, "earth1")
    c.hline(0, 47, 0, "cream")
    return c


def spikes():
    c = Canvas(16, 8)
    for s in range(4):
        x0 = s * 4
        for i in range(4):
            c.hline(x0 + i // 2, x0 + 3 - i // 2, 7 - i * 2, "rock3" if i < 3 else "white")
            c.hline(x0 + i // 2, x0 + 3 - i // 2, 6 - i * 2, "rock2")
    c.hline(0, 15, 7, "ink")
    return c


def pot(step):
    """A clay pot; steps 1 and 2 crack it, 3 is the shards flying apart."""
    c = Canvas(16, 16)
    if step < 3:
        c.ellipse(8, 9, 6, 6, "ink")
        c.ellipse(8, 9, 5, 5, "ember")
        c.rect(5, 1, 6, 3, "ink")
        c.rect(6, 2, 4, 2, "earth3")
        c.hline(4, 11, 8, "earth4")
        if step >= 1:
            c.line(7, 4, 9, 9, "ink")
        if step >= 2:
            c.line(9, 9, 6, 13, "ink")
            c.line(9, 9, 12, 11, "ink")
    else:
        for x, y in ((2, 4), (12, 3), (4, 12), (11, 13), (7, 8)):
            c.rect(x, y, 2, 2, "ember")
            c.set(x, y, "ink")
    return c


def crate():
    c = boxed(16, 16, "earth3", "earth4", "earth1")
    c.line(2, 2, 13, 13, "earth1")
    c.line(13, 2, 2, 13, "earth1")
    return c


def leaf():
    c = Canvas(16, 8)
    c.ellipse(8, 4, 7, 3, "ink")
    c.ellipse(8, 4, 6, 2, "leaf3")
    c.hline(2, 14, 4, "leaf1")
    return c


def seed():
    c = Canvas(6, 6)
    c.ellipse(3, 3, 2, 2, "ink")
    c.set(3, 3, "earth4")
    c.set(2, 2, "cream")
    return c


def coin():
    c = Canvas(8, 8)
    c.ellipse(4, 4, 3, 3, "ink")
    c.ellipse(4, 4, 2, 2, "flame")
    c.set(3, 3, "white")
    return c


def gust(length, thick):
    """A streak of wind across a square (particles are drawn square), brightest in the middle."""
    c = Canvas(length, length)
    top = (length - thick) // 2
    for x in range(length):
        edge = min(x, length - 1 - x)
        if edge == 0:
            continue
        c.vline(x, top, top + thick - 1, "white" if edge > 1 else "sky3")
    return c


def controllers():
    yield "trampoline", {
        "type": "AnimatorController", "entry": "Idle",
        "states": [{"name": "Idle", "clip": "rest"},
                   {"name": "Bounce", "clip": "bounce",
                    "transitions": [{"to": "Idle", "hasExitTime": True, "exitTime": 1}]}],
        "anyState": [{"to": "Bounce", "trigger": "jump", "canTransitionToSelf": True}],
        "clips": [{"name": "rest", "frames": ["objects/objects/spring_rest"], "frameRate": 1, "loop": True},
                  {"name": "bounce", "frames": ["objects/objects/spring_squash", "objects/objects/spring_stretch",
                                                "objects/objects/spring_rest"], "frameRate": 12, "loop": False}]}
    yield "pot", {
        "type": "AnimatorController", "entry": "Idle",
        "states": [{"name": "Idle", "clip": "whole"},
                   {"name": "Break", "tag": "Break", "clip": "break",
                    "transitions": [{"to": "Gone", "hasExitTime": True, "exitTime": 1}]},
                   {"name": "Gone", "clip": "gone"}],
        "anyState": [{"to": "Break", "trigger": "break"}],
        "clips": [{"name": "whole", "frames": ["objects/objects/pot0"], "frameRate": 1, "loop": True},
                  {"name": "break", "frames": [f"objects/objects/pot{i}" for i in (1, 2, 3)],
                   "frameRate": 10, "loop": False},
                  {"name": "gone", "frames": ["objects/objects/pot3"], "frameRate": 1, "loop": True}]}
    yield "water", {
        "type": "AnimatorController", "entry": "Flow",
        "states": [{"name": "Flow", "clip": "flow"}],
        "clips": [{"name": "flow", "frames": [f"objects/objects/water{i}" for i in range(4)],
                   "frameRate": 8, "loop": True}]}
    yield "sand", {
        "type": "AnimatorController", "entry": "Swirl",
        "states": [{"name": "Swirl", "clip": "swirl"}],
        "clips": [{"name": "swirl", "frames": [f"objects/objects/sand{i}" for i in range(4)],
                   "frameRate": 4, "loop": True}]}


def main():
    feet = (0.5, 0)  # the spring stands on the ground whatever its height
    art = [Frame("spring_rest", spring(0), feet), Frame("spring_squash", spring(1), feet),
           Frame("spring_stretch", spring(-1), feet), Frame("raft", raft()),
           Frame("gust_small", gust(8, 1)), Frame("gust_big", gust(14, 2)),
           Frame("chinampa", chinampa(False)), Frame("chinampa_cracked", chinampa(True)),
           Frame("spikes", spikes()), Frame("crate", crate()), Frame("leaf", leaf()),
           Frame("seed", seed()), Frame("coin", coin())]
    art += [Frame(f"water{i}", water(i)) for i in range(4)]
    art += [Frame(f"sand{i}", sand(i)) for i in range(4)]
    art += [Frame(f"pot{i}", pot(i)) for i in range(4)]
    os.makedirs(os.path.join(CONTENT, "art", "objects"), exist_ok=True)
    write_art(os.path.join(CONTENT, "art", "objects", "objects.art.json"), art)
    write_records(os.path.join(CONTENT, "records", "objects"), controllers())


if __name__ == "__main__":
    main()
