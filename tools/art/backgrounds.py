"""Backdrops, 320 pixels wide (20 units: one screen at 180 pixels high) and repeating left to right:
skies, far mountains, hills, and the night's forest and village silhouettes."""
import math

from pixel import Canvas, Frame, dither, rng, periodic_wave, shade_by_light
from palette import SKY, NIGHT

W = 320


def smoothstep(v):
    v = max(0.0, min(1.0, v))
    return v * v * (3 - 2 * v)


def gradient(h, ramp, solid_until):
    """Bands of `ramp` from top to bottom, each mostly flat with a short dithered change to the next;
    the last colour fills from `solid_until` down."""
    t = Canvas(W, h)
    for y in range(h):
        v = min(y / solid_until, 1) * (len(ramp) - 1)
        i = min(int(v), len(ramp) - 2)
        amount = smoothstep((v - i - 0.55) / 0.45)
        for x in range(W):
            t.set(x, y, ramp[i + 1] if dither(x, y, amount) else ramp[i])
    return t


def cloud_mask(w, h, puffs):
    """A cumulus: puffs as (x, y, radius[, flattening]), cut flat a little above the bottom."""
    m = [[False] * w for _ in range(h)]
    for cx, cy, r, *flat in puffs:
        squash = flat[0] if flat else 1.15
        for y in range(h - 1):
            for x in range(w):
                if (x - cx) ** 2 + ((y - cy) * squash) ** 2 <= r * r:
                    m[y][x] = True
    return m


def cloud(w, h, puffs):
    m = cloud_mask(w, h, puffs)
    c = Canvas(w, h)
    ramp = ["sky2", "sky3", "white", "white"]
    for y in range(h):
        for x in range(w):
            if m[y][x]:
                col = shade_by_light(m, ramp, x, y, depth=2)
                if y >= h - 4 and col == "white":
                    col = "sky3"  # the flat underside is in shade
                if y >= h - 2:
                    col = "sky2" if dither(x, y, 0.6) else "sky3"
                c.set(x, y, col)
    return c


BIG_CLOUD = (64, 26, [(14, 17, 8), (26, 11, 10), (40, 13, 9), (51, 17, 8), (34, 18, 9), (20, 19, 7)])
SMALL_CLOUD = (36, 16, [(9, 10, 6), (18, 7, 7), (27, 10, 6)])
STREAK = (56, 8, [(16, 4, 12, 3.5), (30, 3, 14, 3.2), (42, 4, 11, 3.5)])


def day_sky():
    t = gradient(180, SKY, 150)
    for (w, h, puffs), x, y in ((BIG_CLOUD, 36, 30), (SMALL_CLOUD, 150, 58), (BIG_CLOUD, 214, 14),
                                (STREAK, 112, 22), (SMALL_CLOUD, 282, 78), (STREAK, 20, 92)):
        t.blit(cloud(w, h, puffs), x, y, wrap=True)
    return t


def ridge(h, base, terms, seed):
    """Heights of a skyline, in rows from the top, repeating every W pixels."""
    r = rng(seed)
    phases = [r.uniform(0, 2 * math.pi) for _ in terms]
    return [round(base - periodic_wave(x, W, terms, phases)) for x in range(W)]


def mountains(colours, snow_colours):
    """Two ranges of peaks, the farther one paler. Each peak's face towards the upper left is lit, the
    other in shade, split by a ragged line down from the summit; snow caps the high ones."""
    h = 84
    r = rng(3)
    t = Canvas(W, h)
    cap, cap_shade = snow_colours
    for (lit, shade), count, lo, hi in ((colours[0], 6, 4, 30), (colours[1], 7, 22, 48)):
        for i in range(count):
            px = (i + r.uniform(0.1, 0.9)) * W / count
            top = r.randint(lo, hi)
            left, right = r.uniform(1.1, 1.6), r.uniform(1.2, 1.8)
            snow_line = top + r.randint(6, 9) if top < 26 else -1
            jag = [r.choice([-1, 0, 0, 1]) for _ in range(h)]
            for y in range(top, h):
                d = y - top
                x0, x1 = px - d * left - jag[y] * 0.5, px + d * right + jag[(y + 7) % h] * 0.5
                split = px + d * 0.35 + jag[(y * 3) % h]
                for x in range(math.floor(x0), math.ceil(x1) + 1):
                    c = lit if x < split else shade
                    if y < snow_line + jag[(x * 5) % h]:
                        c = cap if x < split else cap_shade
                    t.set(x, y, c, wrap=True)
    return t


def hills(colours, trees):
    """Rolling near hills with clumps of round trees on the crests."""
    h = 60
    line = ridge(h, 24, [(3, 6), (5, 4), (11, 1.5)], seed=9)
    dark, light, deep = colours
    t = Canvas(W, h)
    m = [[y >= line[x] for x in range(W)] for y in range(h)]
    for x in range(W):
        for y in range(line[x], h):
            near_top = y - line[x]
            c = light if near_top < 10 else (dark if dither(x, y, smoothstep((near_top - 10) / 14)) else light)
            if near_top == 0 and line[x - 1] > line[x]:
                c = light
            t.set(x, y, c)
    r = rng(21)
    for _ in range(trees):
        x = r.randrange(W)
        rad = r.choice([4, 5, 6])
        cy = line[x] - rad + 3
        for yy in range(cy - rad, cy + rad + 1):
            for xx in range(x - rad, x + rad + 1):
                d = (xx - x) ** 2 + ((yy - cy) * 1.1) ** 2
                if d <= rad * rad and t.inside(0, yy):
                    lit_side = (xx - x) + (yy - cy) < -rad * 0.4
                    t.set(xx, yy, light if lit_side and d > (rad - 2) ** 2 else deep, wrap=True)
    # a second, nearer band at the bottom, darker
    near = ridge(h, 48, [(4, 3), (9, 2)], seed=5)
    for x in range(W):
        for y in range(near[x], h):
            t.set(x, y, deep if y > near[x] or dither(x, y, 0.5) else dark)
    del m
    return t


def night_sky():
    t = gradient(180, ["night0", "night1", "night2"], 160)
    r = rng(41)
    moon = (64, 40, 12)
    for _ in range(170):
        x, y = r.randrange(W), int(r.random() ** 1.6 * 150)
        if math.hypot(x - moon[0], y - moon[1]) < moon[2] + 10:
            continue
        t.set(x, y, r.choice(["white", "sky2", "night3", "night3", "sky0"]))
    for x, y in ((150, 24), (222, 52), (292, 18), (18, 70), (190, 90)):  # bright stars with rays
        t.set(x, y, "white")
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            t.set(x + dx, y + dy, "sky2")
    cx, cy, rad = moon
    for y in range(cy - rad - 10, cy + rad + 11):  # halo
        for x in range(cx - rad - 10, cx + rad + 11):
            d = math.hypot(x - cx, y - cy)
            if rad < d < rad + 10 and dither(x, y, (1 - (d - rad) / 10) * 0.55):
                t.set(x, y, "night3" if d < rad + 4 else "night2")
    for y in range(cy - rad, cy + rad + 1):
        for x in range(cx - rad, cx + rad + 1):
            d = math.hypot(x - cx + 0.5, y - cy + 0.5)
            if d <= rad:
                edge = math.hypot(x - cx + 3.5, y - cy + 3.5)
                c = "white" if edge < rad - 5 else "cream"
                if d > rad - 1.2 and (x - cx) + (y - cy) > 0:
                    c = "earth4"
                t.set(x, y, c)
    for x, y, s in ((cx + 3, cy - 2, 2), (cx - 4, cy + 4, 1), (cx + 5, cy + 5, 1), (cx - 1, cy - 6, 1)):
        for yy in range(y, y + s + 1):
            for xx in range(x, x + s + 1):
                t.set(xx, yy, "earth4")
    return t


def pine(t, x, base, height, body, rim, wrap=True):
    """A pine silhouette in tiers, its left edges catching the moonlight."""
    tiers = max(3, height // 10)
    for i in range(tiers):
        top = base - height + i * height * 0.8 / tiers
        bottom = top + height * 0.38
        for y in range(int(top), int(bottom) + 1):
            half = (y - top) / (bottom - top) * (3 + height * 0.16 + i * 1.2)
            for xx in range(int(x - half), int(x + half) + 1):
                edge = xx <= x - half + 1 and y > top + 1
                t.set(xx, y, rim if edge else body, wrap)
        t.set(int(x), int(top), rim, wrap)
    t.rect(int(x) - 1, int(base - height * 0.2), 3, int(height * 0.2) + 1, body, wrap)


def night_trees():
    h = 80
    t = Canvas(W, h)
    r = rng(55)
    for layer, (body, rim, count, lo, hi) in enumerate((("night2", "night3", 26, 30, 46),
                                                        ("night1", "night2", 20, 40, 66))):
        for _ in range(count):
            pine(t, r.randrange(W), h - 8 + layer * 4, r.randint(lo, hi), body, rim)
    t.rect(0, h - 10, W, 10, "night1")
    for x in range(W):
        if dither(x, h - 11, 0.5):
            t.set(x, h - 11, "night1")
    return t


def house(t, x, base, w, h, roof, lit_windows, r):
    """A cottage silhouette: walls, a pitched roof with a moonlit left slope, a chimney, windows."""
    wall, dark, rim = "night1", "night0", "night2"
    t.rect(x, base - h, w, h, wall, wrap=True)
    peak = base - h - roof
    for y in range(peak, base - h + 1):
        half = (y - peak) * (w / 2 + 2) / roof
        for xx in range(int(x + w / 2 - half), int(x + w / 2 + half) + 1):
            left_edge = xx <= x + w / 2 - half + 1
            t.set(xx, y, rim if left_edge else dark, wrap=True)
    cx = x + w // 2 + w // 4
    t.rect(cx, peak + 2, 3, roof - 2, dark, wrap=True)
    t.hline(cx - 1, cx + 3, peak + 2, rim, wrap=True)
    for i in range(lit_windows):
        wx = x + 3 + i * max(6, (w - 6) // max(lit_windows, 1))
        wy = base - h + 4
        glow = r.random() < 0.7
        t.rect(wx, wy, 3, 4, "flame" if glow else "night0", wrap=True)
        if glow:
            t.set(wx + 1, wy, "ember", wrap=True)
            t.hline(wx, wx + 2, wy + 2, "ember", wrap=True)


def night_village():
    h = 80
    t = Canvas(W, h)
    r = rng(77)
    for _ in range(14):  # trees behind the roofs
        pine(t, r.randrange(W), h - 10, r.randint(26, 40), "night2", "night3")
    x = 4
    while x < W - 20:
        w = r.randint(22, 34)
        hh = r.randint(14, 20)
        if r.random() < 0.15:  # a bell tower
            t.rect(x + 4, h - 8 - 38, 10, 38, "night1", wrap=True)
            for y in range(14):
                t.hline(x + 9 - y // 2, x + 9 + y // 2, h - 8 - 38 - 14 + y,
                        "night2" if y % 3 == 0 else "night0", wrap=True)
            t.rect(x + 7, h - 8 - 32, 4, 5, "flame", wrap=True)
            x += 18
            continue
        house(t, x, h - 8, w, hh, r.randint(9, 14), r.randint(1, 2), r)
        x += w + r.randint(3, 12)
    t.rect(0, h - 8, W, 8, "night1")
    return t


def frames_by_file():
    day_mountains = mountains([("sky2", "sky1"), ("sky1", "sky0")], ("white", "sky3"))
    return {
        "day_sky": [Frame("sky", day_sky())],
        "day_mountains": [Frame("mountains", day_mountains)],
        "day_hills": [Frame("hills", hills(["hill0", "hill1", "leaf1"], trees=26))],
        "clouds": [Frame("big", cloud(*BIG_CLOUD)), Frame("small", cloud(*SMALL_CLOUD)),
                   Frame("streak", cloud(*STREAK))],
        "night_sky": [Frame("sky", night_sky())],
        "night_mountains": [Frame("mountains", mountains([("night2", "night1"), ("night1", "night0")], ("night3", "night2")))],
        "night_trees": [Frame("trees", night_trees())],
        "night_village": [Frame("village", night_village())],
    }
