"""Ground tiles, 16x16: grass on earth, rock ledges, a one-way wooden platform.

Every body repeats on all sides. Variants keep the same border pixels, so any two tiles of a material
sit side by side without a seam; the detail that differs stays off the borders.
"""
from pixel import Canvas, Frame, dither, rng, voronoi
from edges import open_sides

S = 16


def earth(seed):
    """Packed earth: a dithered darker stratum, small lit pebbles with a shadow under them, flecks."""
    r = rng(seed)
    t = Canvas(S, S, "earth2")
    for y in range(S):
        for x in range(S):
            band = 1 - abs(((y + (x // 8) % 2) % 8) - 4) / 4  # soft stripes every 8 rows
            if dither(x, y, 0.35 * band ** 3):
                t.set(x, y, "earth1")
    taken = set()
    sizes = [(4, 3), (3, 2), (2, 2), (3, 2), (2, 1)]
    for w, h in sizes:
        for _ in range(60):
            x, y = r.randint(1, S - w - 2), r.randint(1, S - h - 2)
            area = {(xx, yy) for xx in range(x - 1, x + w + 1) for yy in range(y - 1, y + h + 2)}
            if area & taken:
                continue
            taken |= area
            for yy in range(h):
                for xx in range(w):
                    corner = (xx in (0, w - 1)) and (yy in (0, h - 1)) and w > 2 and h > 2
                    if not corner:
                        t.set(x + xx, y + yy, "earth4" if yy == 0 and xx < w - 1 else "earth3")
            t.hline(x + (1 if w > 2 else 0), x + w - 1, y + h, "earth1")
            t.set(x + w - 1, y + h - 1, "earth2" if h > 1 else "earth3")
            break
    for _ in range(7):
        x, y = r.randint(1, S - 2), r.randint(1, S - 2)
        if (x, y) not in taken:
            t.set(x, y, r.choice(["earth1", "earth1", "shadow", "earth3"]))
    return t


# Grass: the outline row and the lower edge of the turf, per column. Columns 0 and 15 are the same
# in every variant so that variants join.
GRASS_TOP = [[1, 1, 0, 1, 2, 2, 1, 1, 2, 1, 0, 1, 2, 2, 1, 1],
             [1, 2, 1, 0, 1, 2, 2, 1, 1, 2, 2, 1, 0, 1, 2, 1]]
GRASS_LOW = [[7, 8, 9, 8, 7, 7, 8, 10, 9, 7, 6, 7, 8, 9, 8, 7],
             [7, 6, 7, 9, 10, 8, 7, 7, 8, 9, 7, 6, 7, 9, 8, 7]]


def grass(variant):
    """Turf over earth: a dark outline on top, a bright lip, blades, drips into the soil and the soil's
    shade under them."""
    r = rng(100 + variant)
    t = earth(10 + variant)
    top, low = GRASS_TOP[variant], GRASS_LOW[variant]
    for x in range(S):
        for y in range(top[x]):
            t.set(x, y, None)
        t.set(x, top[x], "leaf0")
        for y in range(top[x] + 1, low[x] + 1):
            depth = y - top[x]
            if depth == 1:
                c = "leaf4" if not dither(x, y, 0.3) else "leaf3"
            elif depth <= 3:
                c = "leaf3"
            elif y < low[x] - 1:
                c = "leaf2" if not dither(x, y, 0.15 if depth == 4 else 0) else "leaf3"
            elif y == low[x] - 1:
                c = "leaf2"
            else:
                c = "leaf1"
            t.set(x, y, c)
        t.set(x, low[x] + 1, "earth1")
        if low[x] + 2 < S and t.get(x, low[x] + 2) == "earth2" and dither(x, low[x] + 2, 0.5):
            t.set(x, low[x] + 2, "earth1")
    # blades: dark strokes in the turf, a few bright tips
    for _ in range(4):
        x = r.randint(1, S - 2)
        y = top[x] + r.randint(3, 4)
        if y + 1 < low[x]:
            t.vline(x, y, y + 1, "leaf1")
    for _ in range(3):
        x = r.randint(1, S - 2)
        t.set(x, top[x] + 2, "leaf4")
    return t


def rock(seed=7):
    """Boulders packed together: rounded, lit towards the upper left, cracks between them."""
    r = rng(seed)
    labels, seeds = voronoi(S, S, 5, r, min_gap=6)
    t = Canvas(S, S, "rock2")

    def lab(x, y):
        return labels[y % S][x % S]

    def crack(x, y):
        me = lab(x, y)
        return me != lab(x + 1, y) or me != lab(x, y + 1) or me != lab(x + 1, y + 1)

    for y in range(S):
        for x in range(S):
            if crack(x, y):
                t.set(x, y, "rock0")
                continue
            me = lab(x, y)
            sx, sy = seeds[me]
            dx = (x + 0.5 - sx + S / 2) % S - S / 2
            dy = (y + 0.5 - sy + S / 2) % S - S / 2
            light = -(dx + 1.3 * dy) / 6  # towards the upper left
            rim_lit = crack(x - 1, y) or crack(x, y - 1)
            rim_dark = crack(x + 1, y) or crack(x, y + 1)
            if rim_dark and not rim_lit:
                c = "rock1"
            elif rim_lit and light > -0.1:
                c = "rock4" if light > 0.9 else "rock3"
            elif light > 0.6 or (light > 0.35 and dither(x, y, 0.5)):
                c = "rock3"
            elif light < -0.5 or (light < -0.25 and dither(x, y, 0.5)):
                c = "rock1"
            else:
                c = "rock2"
            t.set(x, y, c)
    return t


def stone_at(t, x, y):
    """The pixels of the boulder under (x, y): everything reached without crossing a crack."""
    todo, seen = [(x, y)], set()
    while todo:
        p = todo.pop()
        if p in seen or not t.inside(*p) or t.get(*p) == "rock0":
            continue
        seen.add(p)
        todo += [(p[0] + 1, p[1]), (p[0] - 1, p[1]), (p[0], p[1] + 1), (p[0], p[1] - 1)]
    return seen


def weathered(t):
    """The same boulders with a cap of moss on an inner one and a crack across another; the borders
    stay as they were."""
    t = t.copy()
    inner = [stone_at(t, x, y) for x, y in ((7, 7), (4, 10), (11, 4))]
    inner = [s for s in inner if s and all(0 < x < S - 1 and 0 < y < S - 1 for x, y in s)]
    if inner:
        moss = max(inner, key=len)
        for x in {p[0] for p in moss}:
            column = sorted(y for xx, y in moss if xx == x)
            depth = 3 if x % 3 else 2
            for i, y in enumerate(column[:depth]):
                t.set(x, y, "leaf4" if i == 0 and x < sum(p[0] for p in moss) / len(moss) else
                      "leaf3" if i < depth - 1 else "leaf2")
            if len(column) > depth:
                t.set(x, column[depth], "leaf1" if x % 2 else t.get(x, column[depth]))
    for i, (x, y) in enumerate(((9, 3), (9, 4), (10, 5), (10, 6), (11, 7))):
        if t.get(x, y) in ("rock1", "rock2", "rock3", "rock4"):
            t.set(x, y, "rock0")
            t.set(x + 1, y, "rock3" if i % 2 else "rock2")
    return t


STONE_TOP = [0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0]


def ledge(moss):
    """Rock with a flat lit top face."""
    t = rock()
    for x in range(S):
        top = STONE_TOP[x]
        for y in range(top):
            t.set(x, y, None)
        t.set(x, top, "rock0")
        t.set(x, top + 1, "rock4" if not dither(x, 1, 0.25) else "rock3")
        t.set(x, top + 2, "rock3")
        t.set(x, top + 3, "rock3" if not dither(x, 3, 0.5) else "rock2")
        t.set(x, top + 4, "rock1")
        t.set(x, top + 5, "rock0" if x % 7 else "rock1")
    if moss:
        for x0, x1 in ((2, 6), (10, 13)):
            for x in range(x0, x1 + 1):
                top = STONE_TOP[x]
                t.set(x, top, "leaf0")
                t.set(x, top + 1, "leaf3" if x in (x0, x1) else "leaf4")
                t.set(x, top + 2, "leaf2")
                if x0 < x < x1:
                    t.set(x, top + 3, "leaf1")
                if x0 + 1 < x < x1 - 1 and x % 2:
                    t.set(x, top + 4, "leaf1")
    return t


def plank():
    """A board of the one-way platform: top six rows; below is open."""
    t = Canvas(S, S)
    colours = ["ink", "earth4", "earth3", "earth3", "earth2", "earth1", "ink"]
    for y, c in enumerate(colours):
        t.hline(0, S - 1, y, c)
    for x in (2, 3, 4, 9, 10, 11, 12):  # grain
        t.set(x, 3, "earth2")
    t.vline(0, 1, 5, "earth1")  # joint between boards
    t.vline(1, 1, 4, "earth4")
    for x in (3, 12):
        t.set(x, 2, "rock3")  # nails
        t.set(x, 3, "rock1")
    return t


def plank_end(board, side):
    t = open_sides(board, {side})
    x = 0 if side == "left" else S - 1
    t.set(x, 0, None)
    t.set(x, 6, None)
    return t


def on_post(board):
    """A board with the post under it, for the cell where a post meets the platform."""
    t = post()
    t.blit(board, 0, 0)
    return t


def post():
    """An upright beam to hold a platform or a fence; repeats up and down."""
    t = Canvas(S, S)
    for y in range(S):
        t.set(5, y, "ink")
        t.set(6, y, "earth3")
        t.hline(7, 8, y, "earth2")
        t.set(9, y, "earth1")
        t.set(10, y, "ink")
    for y in (3, 4, 11):
        t.set(7, y, "earth1")
    t.set(6, 9, "earth4")
    return t


# The far wall of a pit: the same earth in shadow, darker with depth, so a pit reads as a shaft into the
# ground and never as a hole in the picture.
IN_SHADOW = {"earth4": "earth2", "earth3": "earth1", "earth2": "earth1", "earth1": "shadow"}


def pit(depth):
    """Back wall of a pit, `depth` 0 right under the ground line, 1 a cell deeper, 2 the darkness
    further down. The wall's own turf sits a few pixels below the front's, so the far side recedes."""
    t = earth(3 + depth).recolour(IN_SHADOW)
    for y in range(S):
        for x in range(S):
            fade = (depth * S + y) / (3 * S)  # 0 at the ground line, 1 three cells down
            if dither(x, y, fade):
                t.set(x, y, "ink" if depth == 2 and dither(x + 5, y, fade) else "shadow")
    if depth == 0:
        for x in range(S):
            lip = 3 + (x * 5) % 3 // 2  # the far turf's ragged top
            for y in range(lip):
                t.set(x, y, None)
            t.set(x, lip, "leaf1" if x % 3 else "leaf2")
            t.set(x, lip + 1, "leaf0")
            t.set(x, lip + 2, "leaf0" if x % 2 else "shadow")
            t.set(x, lip + 3, "shadow")
    return t


def frames():
    out = []

    def add(name, tile):
        out.append(Frame(name, tile))

    g0, g1 = grass(0), grass(1)
    add("grass_top", g0)
    add("grass_top_b", g1)
    add("grass_top_left", open_sides(g0, {"top", "left"}, 2, top_row=1))
    add("grass_top_right", open_sides(g0, {"top", "right"}, 2, top_row=1))
    add("grass_top_single", open_sides(g1, {"top", "left", "right"}, 2, top_row=1))
    d0, d1 = earth(1), earth(2)
    add("dirt", d0)
    add("dirt_b", d1)
    add("dirt_left", open_sides(d0, {"left"}))
    add("dirt_right", open_sides(d0, {"right"}))
    add("dirt_bottom", open_sides(d0, {"bottom"}))
    add("dirt_bottom_left", open_sides(d0, {"bottom", "left"}))
    add("dirt_bottom_right", open_sides(d0, {"bottom", "right"}))
    add("pit_top", pit(0))
    add("pit", pit(1))
    add("pit_deep", pit(2))
    s = rock()
    ledge_bare = ledge(False)
    add("stone_top", ledge_bare)
    add("stone_top_moss", ledge(True))
    add("stone_top_left", open_sides(ledge_bare, {"top", "left"}, 2, top_row=0))
    add("stone_top_right", open_sides(ledge_bare, {"top", "right"}, 2, top_row=0))
    add("stone_top_single", open_sides(ledge_bare, {"top", "left", "right"}, 2, top_row=0))
    add("stone", s)
    add("stone_b", weathered(s))
    add("stone_left", open_sides(s, {"left"}))
    add("stone_right", open_sides(s, {"right"}))
    add("stone_bottom", open_sides(s, {"bottom"}))
    add("stone_bottom_left", open_sides(s, {"bottom", "left"}))
    add("stone_bottom_right", open_sides(s, {"bottom", "right"}))
    p = plank()
    add("platform", p)
    add("platform_left", plank_end(p, "left"))
    add("platform_right", plank_end(p, "right"))
    add("platform_on_post", on_post(p))
    add("post", post())
    return out
