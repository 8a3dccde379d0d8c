"""The village: a haystack to hide in, barrels and crates, a fence, a lantern post and a cottage."""
import math

from pixel import Canvas, Frame, dither
from palette import HAY


def haystack():
    w, h = 40, 30
    t = Canvas(w, h)
    cx = 20
    for y in range(2, h):
        up = (h - 1 - y) / (h - 3)
        half = 19 * math.sqrt(max(0.0, 1 - up ** 2.4))
        for x in range(w):
            if abs(x + 0.5 - cx) > half:
                continue
            dx, dy = (x + 0.5 - cx) / 19, (y - 14) / 15
            light = 0.55 - (0.6 * dx + 0.8 * dy) * 0.55
            v = light * (len(HAY) - 1)
            i = int(max(0, v))
            if i < len(HAY) - 1 and dither(x, y, v - i):
                i += 1
            # straws: short strokes leaning with the curve of the stack
            stroke = (y + (x * 7) % 5 + round(dx * 3)) % 5
            if stroke == 0:
                i -= 1
            elif stroke == 2 and i >= 2:
                i += 1
            c = HAY[max(0, min(len(HAY) - 1, i))] if i >= 0 else "earth1"
            if y >= h - 3:
                c = "earth1" if y == h - 1 or dither(x, y, 0.5) else "earth2"
            t.set(x, y, c)
    for x, y0, lean in ((14, 0, -1), (19, 0, 0), (23, 1, 1), (27, 2, 1)):  # loose straws on top
        for i in range(4):
            t.set(x + (lean if i < 2 else 0), y0 + i, "earth4" if i < 2 else "earth3")
    t.outline("ink")
    return t


def barrel():
    t = Canvas(16, 20)
    for y in range(1, 20):
        bulge = math.sin(math.pi * y / 19)
        x0, x1 = round(2.5 - bulge * 1.5), round(13.5 + bulge * 1.5) - 1
        for x in range(x0, x1 + 1):
            u = (x - x0) / (x1 - x0)
            c = "earth4" if 0.12 < u < 0.26 else "earth3" if u < 0.5 else "earth2" if u < 0.8 else "earth1"
            if (x - x0) % 4 == 3 and 0.1 < u < 0.9:
                c = "earth1" if u > 0.5 else "earth2"  # staves
            if y in (4, 5, 14, 15):
                c = "rock3" if u < 0.35 else "rock2" if u < 0.75 else "rock1"
                if y in (5, 15):
                    c = "rock1" if u > 0.35 else "rock2"
            t.set(x, y, c)
    t.hline(3, 12, 1, "earth2")  # the lid seen from above
    t.hline(4, 11, 2, "earth1")
    t.outline("ink")
    return t


def crate():
    t = Canvas(16, 16)
    t.rect(1, 1, 14, 14, "earth2")
    for i in range(1, 15):
        t.set(i, 15 - i, "earth3")  # brace
        t.set(i + 1 if i < 14 else i, 15 - i, "earth1")
    for y in range(1, 15):
        for x in range(1, 15):
            if x < 3 or x > 12 or y < 3 or y > 12:
                t.set(x, y, "earth3")
    t.hline(1, 14, 1, "earth4")
    t.vline(1, 1, 14, "earth4")
    t.hline(3, 12, 12, "earth1")
    t.vline(12, 3, 12, "earth1")
    t.hline(2, 14, 14, "earth1")
    t.vline(14, 2, 14, "earth1")
    for x, y in ((2, 2), (13, 2), (2, 13), (13, 13)):
        t.set(x, y, "rock3")
    t.outline("ink")
    return t


def fence():
    """Repeats side by side: the rails leave the cell on both sides."""
    t = Canvas(16, 16)
    for y0 in (6, 11):
        t.hline(0, 15, y0 - 1, "ink")
        t.hline(0, 15, y0, "earth3")
        t.hline(0, 15, y0 + 1, "earth2")
        t.hline(0, 15, y0 + 2, "ink")
    for y in range(3, 16):
        t.set(6, y, "ink")
        t.set(7, y, "earth4" if y < 5 else "earth3")
        t.set(8, y, "earth2")
        t.set(9, y, "earth1")
        t.set(10, y, "ink")
    t.hline(7, 9, 2, "ink")
    t.set(8, 1, "ink")
    t.set(8, 2, "earth3")
    t.hline(6, 10, 15, "ink")
    return t


def lantern(state):
    """A post with an arm and a hanging lantern; `state` is lit, flicker or off."""
    t = Canvas(16, 48)
    for y in range(6, 48):
        t.set(2, y, "earth3")
        t.set(3, y, "earth2")
        t.set(4, y, "earth1")
    t.hline(1, 5, 6, "earth4")
    t.hline(4, 12, 7, "rock2")  # iron arm
    t.hline(5, 11, 8, "rock1")
    t.line(5, 11, 8, 8, "rock1")
    t.set(11, 9, "rock1")
    glass = {"lit": ["cream", "flame", "ember"], "flicker": ["flame", "flame", "ember"],
             "off": ["night3", "night2", "night1"]}[state]
    t.hline(9, 13, 10, "rock1")  # cap
    t.hline(8, 14, 11, "rock2")
    t.hline(8, 14, 12, "rock1")
    for y in range(13, 19):
        for x in range(9, 14):
            if x in (9, 13):
                c = "rock1"
            else:
                core = abs(x - 11) + abs(y - 16) * 0.7
                c = glass[0] if core < 1.2 else glass[1] if core < 2.4 else glass[2]
            t.set(x, y, c)
    t.hline(8, 14, 19, "rock2")
    t.hline(10, 12, 20, "rock1")
    if state != "off":
        t.set(10, 14, "white")
    t.outline("ink")
    return t


def cottage():
    """A timber-framed cottage with a tiled roof, a door and two windows."""
    w, h = 64, 56
    t = Canvas(w, h)
    wall_top, wall_bottom = 27, 51
    for y in range(wall_top, wall_bottom + 1):
        for x in range(5, 59):
            c = "cream" if x < 30 else "earth4"
            if (x + y) % 9 == 0 and c == "earth4":
                c = "cream"
            t.set(x, y, c)
    for x in (5, 6, 20, 21, 42, 43, 57, 58):  # beams
        t.vline(x, wall_top, wall_bottom, "earth1" if x % 2 else "earth2")
    t.hline(5, 58, wall_top, "earth1")
    t.hline(5, 58, 39, "earth2")
    t.hline(5, 58, 40, "earth1")
    for i in range(11):
        t.set(7 + i, 38 - i, "earth2")
        t.set(56 - i, 38 - i, "earth2")
    for y in range(wall_top + 1, wall_top + 3):  # the eaves shade the wall's top
        for x in range(5, 59):
            if t.get(x, y) in ("cream", "earth4"):
                t.set(x, y, "earth3")
    for y in range(52, 56):  # stone footing
        for x in range(3, 61):
            seam = y == 53 and x % 6 == 0 or y == 55 and x % 6 == 3
            t.set(x, y, "rock0" if seam else "rock3" if y == 52 else "rock2")
    for wx in (10, 46):  # windows, lit from inside
        t.rect(wx - 1, 30, 10, 10, "earth1")
        for y in range(31, 39):
            for x in range(wx, wx + 8):
                core = math.hypot(x - wx - 3.5, y - 34.5)
                t.set(x, y, "cream" if core < 2 else "flame" if core < 3.6 else "ember")
        t.vline(wx + 4, 31, 38, "earth1")
        t.hline(wx, wx + 7, 34, "earth1")
        t.hline(wx - 2, wx + 9, 40, "earth3")
    for y in range(36, 52):  # door
        for x in range(27, 37):
            if y < 38 and (x in (27, 36) or (y == 36 and x in (28, 35))):
                continue
            c = "earth2" if (x - 27) % 3 else "earth1"
            if x == 28:
                c = "earth3"
            t.set(x, y, c)
    t.set(34, 44, "flame")
    peak_x, peak_y, eave_y = 32, 4, 28
    for y in range(peak_y, eave_y + 1):
        half = (y - peak_y) * 33 / (eave_y - peak_y)
        for x in range(math.floor(peak_x - half), math.ceil(peak_x + half)):
            if not 0 <= x < w:
                continue
            row = (y - peak_y) % 4
            tile_x = (x + (2 if (y - peak_y) // 4 % 2 else 0)) % 5
            c = "red" if x < peak_x else "wine"
            if row == 3 or tile_x == 4:
                c = "wine" if x < peak_x else "shadow"
            elif row == 0 and x < peak_x:
                c = "ember"
            t.set(x, y, c)
    t.hline(0, w - 1, eave_y + 1, "shadow")
    for y in range(0, 16):  # chimney
        for x in range(44, 50):
            if t.get(x, y) is None or y < 12:
                t.set(x, y, "rock3" if x == 44 else "rock1" if x == 49 else "rock2")
    t.hline(43, 50, 0, "rock3")
    t.outline("ink")
    return t


def frames_by_file():
    return {
        "haystack": [Frame("haystack", haystack())],
        "barrel": [Frame("barrel", barrel())],
        "crate": [Frame("crate", crate(), pivot=(0.5, 0.5))],
        "fence": [Frame("fence", fence(), pivot=(0.5, 0.5))],
        "lantern": [Frame("lit", lantern("lit")), Frame("flicker", lantern("flicker")),
                    Frame("off", lantern("off"))],
        "cottage": [Frame("cottage", cottage())],
    }
