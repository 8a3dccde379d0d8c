"""The stage-select map: the valley of the tutorial and the lands the levels cross beyond it, four views of
the size of the map's window, 2 x 2. The map slides beneath the window to show the chosen level's view.

    valley (tutorial) bottom left, fields (nivel1) bottom right, the lake of floating gardens (nivel2) top
    right, the fortress (nivel3) top left; the old road runs from the village through all four.
"""
import math

from pixel import Canvas, dither, rng

VIEW_W, VIEW_H = 200, 120  # one level's view, 4 canvas units a pixel on screen
W, H = 2 * VIEW_W, 2 * VIEW_H



def river_x(y):
    return int(128 + 10 * math.sin(y / 11.0) + (y - 60) * 0.15)


def road_points():
    """The old road from the village (left) over the bridge to the gate in the forest (right)."""
    return [(38, 72), (60, 70), (80, 64), (100, 62), (118, 58), (river_x(58) + 6, 56), (150, 52), (172, 46),
            (188, 42)]


def terrain(c, r):
    for y in range(VIEW_H):
        for x in range(VIEW_W):
            shade = "leaf2"
            if dither(x, y, 0.18 + 0.1 * math.sin(x / 9.0 + y / 13.0)):
                shade = "leaf3"
            if dither(x + 3, y + 1, 0.06):
                shade = "leaf1"
            c.set(x, y, shade)
    # Hills along the top and the mountain on the right.
    for x in range(VIEW_W):
        top = int(14 + 5 * math.sin(x / 14.0) + 3 * math.sin(x / 5.0))
        for y in range(top):
            c.set(x, y, "hill1" if y > top - 4 else "hill0")
    c.polygon([(150, 26), (172, 2), (196, 26)], "rock2")
    c.polygon([(172, 2), (196, 26), (184, 26)], "rock1")
    c.polygon([(166, 9), (172, 2), (178, 9), (172, 7)], "white")


def river(c):
    for y in range(VIEW_H):
        x0 = river_x(y)
        for x in range(x0 - 4, x0 + 5):
            c.set(x, y, "sky2" if abs(x - x0) < 3 else "sky1")
        if y % 7 == 0:
            c.set(x0 - 1, y, "white")


def road(c):
    pts = road_points()
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            for d in (-2, -1, 0, 1, 2):
                c.set(x, y + d, "earth3" if abs(d) < 2 else "earth2")
    bx = river_x(58)
    c.rect(bx - 6, 54, 13, 6, "earth1")
    c.hline(bx - 6, bx + 6, 54, "earth4")
    c.hline(bx - 6, bx + 6, 59, "shadow")


def hut(c, x, y):
    c.rect(x, y, 9, 6, "earth2")
    c.hline(x, x + 8, y + 5, "earth1")
    c.polygon([(x - 1, y), (x + 4, y - 5), (x + 9, y)], "wine")
    c.hline(x + 1, x + 7, y - 1, "red")
    c.rect(x + 3, y + 2, 3, 4, "shadow")


def tree(c, x, y, dark):
    c.rect(x, y + 3, 2, 3, "earth1")
    c.ellipse(x + 1, y, 4, 4, "leaf0" if dark else "leaf1")
    c.ellipse(x, y - 1, 2, 2, "leaf1" if dark else "leaf3")


def scenery(c, r):
    for x, y in ((14, 62), (26, 76), (12, 84), (30, 58), (40, 88)):
        hut(c, x, y)
    c.rect(4, 54, 46, 2, "earth1")  # the village fence
    for _ in range(140):
        x, y = r.randrange(140, VIEW_W - 4), r.randrange(28, VIEW_H - 6)
        if abs(x - river_x(y)) > 8 and not (40 <= y <= 60 and x < 195):
            tree(c, x, y, True)
    for _ in range(26):
        x, y = r.randrange(56, 118), r.randrange(80, VIEW_H - 6)
        tree(c, x, y, False)
    # The gate at the end of the road and the pits on the way.
    c.rect(186, 36, 2, 10, "rock1")
    c.rect(194, 36, 2, 10, "rock1")
    c.hline(185, 197, 35, "rock3")
    for x, y in ((86, 66), (102, 60)):
        c.rect(x, y - 1, 3, 3, "shadow")


def valley_region():
    c = Canvas(VIEW_W, VIEW_H)
    r = rng(16)
    terrain(c, r)
    river(c)
    road(c)
    scenery(c, r)
    return c


# ---- the fields (bottom right) ----------------------------------------------------------------------

def fields_region():
    c = Canvas(VIEW_W, VIEW_H)
    r = rng(27)
    crops = ["earth3", "leaf3", "earth4", "leaf4", "hill1"]
    for y in range(VIEW_H):
        for x in range(VIEW_W):
            c.set(x, y, "leaf3" if dither(x, y, 0.3) else "leaf2")
    # A patchwork of fields between hedges, furrows drawn across each.
    for row, y0 in enumerate(range(8, VIEW_H - 8, 26)):
        x0 = 4 + (row % 2) * 12
        while x0 < VIEW_W - 10:
            w = r.randrange(26, 44)
            crop = crops[r.randrange(len(crops))]
            c.rect(x0, y0, w, 20, crop)
            for fy in range(y0 + 2, y0 + 20, 3):
                c.hline(x0 + 1, x0 + w - 2, fy, "earth2" if crop.startswith("earth") else "leaf1")
            c.hline(x0 - 1, x0 + w, y0 + 21, "leaf1")
            x0 += w + 4
    for _ in range(30):
        x, y = r.randrange(4, VIEW_W - 6), r.randrange(4, VIEW_H - 8)
        if c.get(x, y) in ("leaf2", "leaf3"):
            c.ellipse(x, y, 2, 2, "leaf0")
    # A farm with its barn and a windmill on the rise.
    c.rect(120, 92, 14, 9, "wine")
    c.polygon([(118, 92), (127, 85), (136, 92)], "red")
    c.rect(125, 96, 4, 5, "shadow")
    c.rect(160, 70, 4, 14, "rock3")
    for dx, dy in ((-7, -7), (7, -7), (-7, 7), (7, 7)):
        c.line(162, 72, 162 + dx, 72 + dy, "cream")
    return c


# ---- the lake of floating gardens (top right) ------------------------------------------------------

def lake_region():
    c = Canvas(VIEW_W, VIEW_H)
    r = rng(38)
    for y in range(VIEW_H):
        for x in range(VIEW_W):
            shore = 10 + 4 * math.sin(x / 13.0)
            if y < shore:
                c.set(x, y, "hill1" if dither(x, y, 0.4) else "hill0")
            else:
                c.set(x, y, "sky1" if dither(x, y, 0.25 + 0.15 * math.sin(y / 6.0)) else "sky0")
    # Floating gardens in rows, canals between them, each a green bed edged with earth.
    for gy in range(22, VIEW_H - 20, 14):
        gx = 8 + (gy // 14 % 2) * 9
        while gx < VIEW_W - 24:
            w = r.randrange(14, 22)
            c.rect(gx, gy, w, 9, "earth2")
            c.rect(gx + 1, gy + 1, w - 2, 7, "leaf2" if r.random() < 0.6 else "leaf3")
            if r.random() < 0.35:
                hut_on_stilts(c, gx + w // 2 - 4, gy - 3)
            gx += w + 6
    for _ in range(40):  # reeds along the water
        x, y = r.randrange(2, VIEW_W - 2), r.randrange(14, VIEW_H - 2)
        if c.get(x, y) in ("sky0", "sky1"):
            c.vline(x, y - 2, y, "leaf1")
    for y in range(16, VIEW_H, 9):
        c.hline(r.randrange(0, VIEW_W - 10), r.randrange(0, VIEW_W), y, "sky2")
    return c


def hut_on_stilts(c, x, y):
    c.rect(x + 1, y + 4, 1, 4, "earth1")
    c.rect(x + 7, y + 4, 1, 4, "earth1")
    c.rect(x, y, 9, 5, "earth3")
    c.polygon([(x - 1, y), (x + 4, y - 4), (x + 9, y)], "earth4")
    c.rect(x + 3, y + 2, 2, 3, "shadow")


# ---- the fortress (top left) -------------------------------------------------------------------------

def fortress_region():
    c = Canvas(VIEW_W, VIEW_H)
    r = rng(49)
    for y in range(VIEW_H):
        for x in range(VIEW_W):
            c.set(x, y, "leaf1" if dither(x, y, 0.35) else "leaf0")
    for x in range(VIEW_W):  # the range behind the fortress
        top = int(30 + 10 * math.sin(x / 17.0) + 4 * math.sin(x / 6.0))
        for y in range(top):
            c.set(x, y, "rock1" if dither(x, y, 0.5) else "rock0")
        for y in range(top, min(top + 3, VIEW_H)):
            c.set(x, y, "rock2")
    # Walls, towers with battlements, and the keep.
    c.rect(24, 40, 110, 22, "rock2")
    c.hline(24, 133, 40, "rock3")
    for x in range(24, 134, 4):
        c.rect(x, 37, 2, 3, "rock2")
    for tx in (20, 60, 100, 130):
        c.rect(tx, 30, 10, 32, "rock3")
        for x in range(tx, tx + 10, 3):
            c.rect(x, 27, 2, 3, "rock3")
        c.rect(tx + 4, 36, 2, 4, "night0")
        c.set(tx + 4, 36, "flame")
    c.rect(70, 16, 22, 26, "rock3")
    c.polygon([(68, 16), (81, 6), (94, 16)], "wine")
    c.rect(78, 24, 6, 8, "night0")
    c.rect(54, 50, 10, 12, "night0")  # the gate
    c.hline(54, 63, 50, "rock4")
    for _ in range(60):  # dark woods below the walls
        x, y = r.randrange(2, VIEW_W - 4), r.randrange(66, VIEW_H - 4)
        c.ellipse(x, y, 3, 3, "leaf0")
        c.set(x, y - 1, "leaf1")
    return c


# ---- the whole map ----------------------------------------------------------------------------------

# The old road beyond the valley's gate, in whole-map pixels: east through the fields, north to the lake,
# west over a causeway among the gardens, and up to the fortress gate.
ROAD_ON = [(188, 162), (214, 166), (250, 160), (290, 156), (330, 148), (368, 134), (378, 112), (360, 96),
           (320, 78), (276, 66), (236, 58), (196, 62), (160, 66), (120, 66), (82, 64), (59, 62)]


def long_road(c):
    for (x0, y0), (x1, y1) in zip(ROAD_ON, ROAD_ON[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            over_water = c.get(x, y) in ("sky0", "sky1", "sky2")
            for d in (-1, 0, 1):
                c.set(x, y + d, ("earth1" if abs(d) else "earth2") if over_water else
                      ("earth2" if abs(d) else "earth3"))


def world_map():
    c = Canvas(W, H)
    c.blit(fortress_region(), 0, 0)
    c.blit(lake_region(), VIEW_W, 0)
    c.blit(valley_region(), 0, VIEW_H)
    c.blit(fields_region(), VIEW_W, VIEW_H)
    long_road(c)
    return c
