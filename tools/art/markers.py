"""Things the level talks to the player with: the checkpoint flag, the gate at the level's end, signs,
the spikes of a pit, and the warm pools lamps throw."""
import math

from pixel import Canvas, Frame, dither
from shapes import ball


def flag(raised):
    t = Canvas(16, 40)
    t.rect(1, 36, 9, 4, "rock2")  # a stone foot
    t.hline(1, 9, 36, "rock3")
    t.vline(1, 36, 39, "rock3")
    t.hline(2, 9, 39, "rock1")
    t.set(2, 36, "rock4")
    t.vline(4, 3, 35, "rock4")  # the pole
    t.vline(5, 3, 35, "rock2")
    ball(t, 5, 2.5, 2.2, ["ember", "flame", "cream"])
    if raised:
        for x in range(6, 16):
            u = x - 6
            top = 4 + round(math.sin(u * 0.75) * 1.2)
            length = 9 - (2 if x == 15 else 0)
            for y in range(top, top + length):
                fold = math.cos(u * 0.75) > 0.35
                c = "red" if fold else "wine"
                if y == top and fold:
                    c = "ember"
                if x == 15 and y == top + length // 2 - 1:
                    c = None  # a notch in the tail
                t.set(x, y, c)
        for x, y in ((9, 7), (10, 7), (9, 8), (10, 8)):  # emblem
            t.set(x, y + round(math.sin((x - 6) * 0.75) * 1.2), "cream")
    else:
        for y in range(24, 35):  # lowered, hanging limp
            width = 3 if y < 32 else 2
            for x in range(6, 6 + width):
                t.set(x, y, "wine" if x > 6 or dither(x, y, 0.4) else "red")
        t.set(6, 24, "red")
        t.set(7, 24, "red")
    t.outline("ink")
    return t


def gate(open_):
    """A stone arch with a wooden double door; open, light pours out from inside."""
    w, h = 32, 48
    t = Canvas(w, h)
    cx, cy = 16, 17
    for y in range(h):
        for x in range(w):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            in_arch = (y < cy and 10 <= d <= 16) or (y >= cy and (x < 6 or x >= 26))
            if not in_arch:
                continue
            if y < cy:  # voussoirs, split along rays
                a = math.atan2(y + 0.5 - cy, x + 0.5 - cx)
                seam = abs(math.sin(a * 4.5)) < 0.18
                c = "rock0" if seam else ("rock3" if d > 14.5 and x < cx else "rock2" if d > 11 else "rock1")
            else:  # pillar blocks, courses of 6 rows, offset
                row = (y - cy) // 6
                seam_y = (y - cy) % 6 == 5
                left = x < 6
                bx = (x if left else x - 26) + (3 if row % 2 else 0)
                seam_x = bx % 6 == 5
                c = "rock0" if seam_y or seam_x else "rock2"
                if not (seam_y or seam_x):
                    if (y - cy) % 6 == 0 or bx % 6 == 0:
                        c = "rock3"
                    elif (y - cy) % 6 == 4 or bx % 6 == 4:
                        c = "rock1"
            t.set(x, y, c)
    for y in range(1, 6):  # keystone
        for x in range(13, 19):
            t.set(x, y, "rock4" if x == 13 or y == 1 else "rock3" if y < 4 else "rock2")
    t.set(15, 3, "flame")
    t.set(16, 3, "ember")
    for y in range(8, h):
        for x in range(6, 26):
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) < 10 or y >= cy:
                t.set(x, y, door_pixel(x, y, cx, cy, open_))
    t.hline(0, w - 1, h - 1, "rock1")
    t.outline("ink")
    return t


def door_pixel(x, y, cx, cy, open_):
    if open_:
        if x in (6, 7) or x in (24, 25):  # the leaves, swung back against the pillars
            return "earth3" if x in (6, 24) else "earth1"
        d = math.hypot((x + 0.5 - cx) * 1.2, (y + 0.5 - 30) * 0.6)
        ramp = ["cream", "flame", "ember", "red"]
        v = min(d / 7.5, 2.99)
        i = int(v)
        if d < 2.2:
            return "white"
        return ramp[i + 1] if dither(x, y, v - i) and i < 3 else ramp[i]
    if x == 15 or x == 16:
        return "ink" if x == 16 else "earth1"
    if y in (23, 24, 37, 38):  # iron bands with rivets
        if y in (23, 37):
            return "rock3" if x % 4 == 1 else "rock2"
        return "rock1"
    if (x, y) in ((13, 30), (18, 30), (13, 31), (18, 31)):
        return "flame"
    plank = (x - 6) % 5
    if plank == 4:
        return "earth1"
    return "earth3" if plank == 0 else "earth2" if (x * 7 + y) % 13 else "earth1"


def sign(arrow):
    t = Canvas(16, 20)
    t.vline(7, 11, 19, "earth3")
    t.vline(8, 11, 19, "earth1")
    t.rect(1, 2, 14, 9, "earth3")
    t.hline(1, 14, 2, "earth4")
    t.vline(1, 2, 10, "earth4")
    t.hline(2, 14, 10, "earth2")
    t.vline(14, 3, 10, "earth2")
    for x, y in ((2, 3), (13, 3), (2, 9), (13, 9)):
        t.set(x, y, "rock3")
    if arrow == "right":
        carve = [(x, y) for x in range(3, 8) for y in (6, 7)]
        carve += [(8 + i, y) for i in range(3) for y in range(4 + i, 10 - i)]
    elif arrow == "up":
        carve = [(x, y) for x in (7, 8) for y in range(6, 10)]
        carve += [(x, 5 - i) for i in range(3) for x in range(5 + i, 11 - i)]
    else:
        carve = [(x, 5) for x in (4, 5, 6, 8, 9, 10, 11)] + [(x, 7) for x in (4, 5, 7, 8, 9)]
    for x, y in carve:
        t.set(x, y, "earth1")
    for x, y in carve:  # the carving's lower edge catches the light
        if (x, y + 1) not in carve and t.get(x, y + 1) == "earth3":
            t.set(x, y + 1, "earth4")
    t.outline("ink")
    return t


def spikes():
    """Four iron spikes on a plate, filling the lower part of a 16x16 cell."""
    t = Canvas(16, 16)
    for i in range(4):
        x0 = i * 4
        tip = 5 if i % 2 == 0 else 6
        for y in range(tip, 13):
            half = (y - tip + 1) / (13 - tip) * 1.9
            for x in range(16):
                if abs(x + 0.5 - (x0 + 2)) <= half:
                    c = "rock4" if x < x0 + 1.5 else "rock3" if x < x0 + 2 else "rock1"
                    t.set(x, y, c)
        t.set(x0 + 1, tip, "white")
    t.rect(0, 13, 16, 3, "rock2")
    t.hline(0, 15, 13, "rock3")
    t.hline(0, 15, 15, "rock0")
    for x in (2, 6, 10, 14):
        t.set(x, 14, "rock1")
    shape = t.copy()
    for y in range(16):  # outline the spikes only; the plate joins the next cell
        for x in range(16):
            if t.get(x, y) is None and any(shape.get(x + dx, y + dy) is not None and y + dy < 13
                                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                t.set(x, y, "ink")
    return t


def hide_hint():
    """A bobbing arrow over a hiding spot, pointing into it: cream on an ink outline, lit on the left."""
    t = Canvas(13, 12)
    for y in range(1, 6):
        t.hline(5, 7, y, "cream")  # the shaft
    for i in range(5):
        t.hline(1 + i, 11 - i, 6 + i, "cream")  # the head, narrowing down
    t.vline(5, 1, 9, "flame")
    t.outline("ink")
    return t


def light_pool(radius):
    """The warm pool a lamp throws, to lay over the scene around its light: a bright core and a dithered
    rim thinning to nothing, so the light reads even on the darkest night art."""
    size = 2 * radius
    t = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - radius, y + 0.5 - radius) / radius
            if d < 0.4:
                t.set(x, y, "glow_hi" if d < 0.25 or dither(x, y, (0.4 - d) / 0.15) else "glow")
            elif d < 1 and dither(x, y, (1 - d) / 0.6):
                t.set(x, y, "glow")
    return t


def frames_by_file():
    return {
        "flag": [Frame("down", flag(False)), Frame("raised", flag(True))],
        "gate": [Frame("closed", gate(False)), Frame("open", gate(True))],
        "sign": [Frame("plain", sign(None)), Frame("right", sign("right")), Frame("up", sign("up"))],
        "spikes": [Frame("spikes", spikes(), pivot=(0.5, 0.5))],
        "hint": [Frame("hide", hide_hint())],
        "light_pool": [Frame("lamp", light_pool(56), pivot=(0.5, 0.5)),
                       Frame("window", light_pool(28), pivot=(0.5, 0.5))],
    }

