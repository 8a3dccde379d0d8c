#!/usr/bin/env python3
"""Writes the enemies' pixel art (content/art/enemies/*.art.json) and their animation controllers
(content/records/enemies/<kind>_<Skin>.json), one per kind and skin.

    python3 tools/art/enemy_art.py        (run from anywhere; the output is committed)

Every enemy is one figure drawn from a few numbers (how tall, how broad, the head and what it wears,
what it holds) in a set of poses, one list per animation state. The twelve kinds differ where a player
looks first: minions are small, the brute is broad and horned, shield bearers carry a round or a
tower shield, lancers a spear or a long pike, archers a bow or a crossbow, slingers a stone or a
basket of them. A skin is a palette: Blue and Red repaint the tunic and the trim.

The pictures face right (the game flips them to face left). Frames are 32 x 36 pixels with the feet
on the bottom row and the pivot under them.
"""
import math
import os

from player_art import art_file, write as write_art, write_json

W, H = 32, 36
CX = 16  # the body's middle

INK = "#140f1e"
SKIN, SKIN_SHADE = "#c98b5a", "#93603b"
METAL, METAL_DARK, METAL_LIGHT = "#9aa3b0", "#5d6470", "#d4dae2"
WOOD, WOOD_DARK = "#8a5a2b", "#5a3819"
ROPE = "#d8c48a"
STONE, STONE_DARK = "#8d8f9c", "#545665"
HAIR = "#2b1d14"
EYE = "#f7f2e0"

SKINS = {  # tunic, its shade, the trim
    "Blue": ("#2f62b8", "#1d3d7a", "#9cc4ff"),
    "Red": ("#b8342f", "#76201d", "#ffc08a"),
}

# How each kind looks: torso width and height, leg length, head radius, headgear, held thing, shield.
KINDS = {
    "minionA": dict(torso=(7, 8), legs=6, head=4, hat="bandana", held="club", shield=None),
    "minionB": dict(torso=(13, 11), legs=7, head=4, hat="horns", held="fists", shield=None),
    "minionC": dict(torso=(7, 8), legs=6, head=4, hat="hood", held="knife", shield=None),
    "minionHonda": dict(torso=(7, 8), legs=6, head=4, hat="cap", held="sling", shield=None),
    "escudoA": dict(torso=(9, 10), legs=8, head=4, hat="dome", held=None, shield="round"),
    "escudoB": dict(torso=(9, 10), legs=8, head=4, hat="crest", held=None, shield="tower"),
    "lanzaA": dict(torso=(8, 10), legs=8, head=4, hat="cone", held="spear", shield=None),
    "lanzaB": dict(torso=(8, 11), legs=9, head=4, hat="plume", held="pike", shield=None),
    "rangedA": dict(torso=(8, 10), legs=8, head=4, hat="hood", held="bow", shield=None),
    "rangedB": dict(torso=(9, 10), legs=8, head=4, hat="brim", held="crossbow", shield=None),
    "parabolaA": dict(torso=(8, 9), legs=7, head=4, hat="headband", held="stone", shield=None),
    "parabolaB": dict(torso=(11, 10), legs=7, head=5, hat="headband", held="boulder", shield="basket"),
}

# A pose: (body bob in pixels, lean in pixels, front leg swing, back leg swing, arm angle in degrees
# where 0 points ahead and 90 up, tilt of the whole figure: 0 standing, 90 lying).
P = lambda bob=0, lean=0, front=0, back=0, arm=-30, tilt=0: (bob, lean, front, back, arm, tilt)
POSES = {
    "idle": [P(), P(bob=1)],
    "walk": [P(front=3, back=-3), P(bob=1), P(front=-3, back=3), P(bob=1)],
    "rush": [P(lean=2, front=4, back=-4, arm=10), P(lean=2, bob=1, arm=10), P(lean=2, front=-4, back=4, arm=10),
             P(lean=2, bob=1, arm=10)],
    "attack": [P(lean=-1, arm=70), P(lean=2, front=3, back=-2, arm=0), P(lean=1, front=2, back=-1, arm=-40)],
    "shoot": [P(arm=0), P(lean=-1, arm=0)],
    "shootUp": [P(arm=80), P(lean=-1, arm=80)],
    "down": [P(arm=-70), P(lean=1, arm=-70)],
    "throw": [P(lean=-1, arm=120), P(lean=2, front=2, arm=20)],
    "hurt": [P(lean=-2, arm=60, tilt=-10), P(lean=-1, arm=40, tilt=-5)],
    "die": [P(lean=-2, arm=60, tilt=-25), P(arm=60, tilt=-60), P(arm=0, tilt=-90)],
}
STATE_OF = {"idle": "Idle", "walk": "Walk", "rush": "Rush", "attack": "Attack", "shoot": "Shoot",
            "shootUp": "ShootUp", "down": "Down", "throw": "Throw", "hurt": "Hurt", "die": "Die"}
CLIPS = {  # clip: frames per second, loops
    "idle": (3, True), "walk": (8, True), "rush": (12, True), "attack": (10, False), "shoot": (6, False),
    "shootUp": (6, False), "down": (6, False), "throw": (6, False), "hurt": (8, False), "die": (5, False)}
# What each trigger starts, from any state; a strike, a shot and a hurt may restart themselves.
TRIGGERS = {"Hurt": "Hurt", "Die": "Die", "Attack": "Attack", "Shoot": "Shoot", "ShootUp": "ShootUp",
            "ShootDown": "Down", "Throw": "Throw", "Rush": "Rush", "Walk": "Walk", "Idle": "Idle"}
RESTARTS = {"Attack", "Shoot", "ShootUp", "ShootDown", "Throw", "Hurt"}
# Clips that end on their own go back to standing.
EXITS = {"attack", "shoot", "shootUp", "down", "throw", "hurt"}


class Grid:
    def __init__(self):
        self.px = [[None] * W for _ in range(H)]

    def set(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(int(round(y0)), int(round(y1)) + 1):
            for x in range(int(round(x0)), int(round(x1)) + 1):
                self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c, thick=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(int(steps * 2) + 1):
            t = i / (steps * 2)
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for dx in range(thick):
                for dy in range(thick):
                    self.set(x + dx - thick // 2, y + dy - thick // 2, c)

    def disc(self, cx, cy, r, c):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + 0.3:
                    self.set(x, y, c)

    def outline(self):
        out = [row[:] for row in self.px]
        for y in range(H):
            for x in range(W):
                if self.px[y][x] is None and any(
                        0 <= x + dx < W and 0 <= y + dy < H and self.px[y + dy][x + dx] not in (None, INK)
                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    out[y][x] = INK
        self.px = out

    def rotated(self, degrees, pivot):
        """The picture turned about `pivot` (positive: backwards, towards lying on the back)."""
        if degrees == 0:
            return self
        g = Grid()
        a = math.radians(degrees)
        px, py = pivot
        for y in range(H):
            for x in range(W):
                # Inverse map: where this pixel came from.
                dx, dy = x - px, y - py
                sx = px + dx * math.cos(a) - dy * math.sin(a)
                sy = py + dx * math.sin(a) + dy * math.cos(a)
                sx, sy = int(round(sx)), int(round(sy))
                if 0 <= sx < W and 0 <= sy < H:
                    g.px[y][x] = self.px[sy][sx]
        return g


def hand_at(shoulder, arm, length):
    a = math.radians(arm)
    return shoulder[0] + math.cos(a) * length, shoulder[1] - math.sin(a) * length


def draw_held(g, kind, hand, arm, tunic):
    a = math.radians(arm)
    ux, uy = math.cos(a), -math.sin(a)
    hx, hy = hand
    if kind == "club":
        g.line(hx, hy, hx + ux * 6, hy + uy * 6, WOOD, 2)
        g.disc(hx + ux * 7, hy + uy * 7, 2, WOOD_DARK)
    elif kind == "fists":
        g.disc(hx, hy, 2.5, SKIN_SHADE)
    elif kind == "knife":
        g.line(hx, hy, hx + ux * 5, hy + uy * 5, METAL_LIGHT, 1)
    elif kind == "sling":
        g.line(hx, hy, hx - ux * 2 + 1, hy + 6, ROPE, 1)
        g.disc(hx - ux * 2 + 1, hy + 7, 1.5, STONE)
    elif kind in ("spear", "pike"):
        length = 14 if kind == "spear" else 20
        # The pike stands upright at rest; both are levelled to strike.
        if kind == "pike" and arm < -20:
            ux, uy = 0.1, -1
        g.line(hx - ux * 5, hy - uy * 5, hx + ux * length, hy + uy * length, WOOD, 1)
        tip = (hx + ux * length, hy + uy * length)
        g.line(tip[0], tip[1], tip[0] + ux * 3, tip[1] + uy * 3, METAL_LIGHT, 2)
        if kind == "pike":
            g.set(tip[0] - uy * 2, tip[1] + ux * 2, tunic)
    elif kind == "bow":
        # An arc across the hand, perpendicular to the aim, and its string.
        px, py = -uy, ux
        pts = [(hx + px * s * 7 + ux * (3 - abs(s) * 3) * 1.0, hy + py * s * 7 + uy * (3 - abs(s) * 3))
               for s in [i / 6 - 1 for i in range(13)]]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            g.line(x0, y0, x1, y1, WOOD, 1)
        g.line(pts[0][0], pts[0][1], pts[-1][0], pts[-1][1], ROPE, 1)
    elif kind == "crossbow":
        g.line(hx - ux * 3, hy - uy * 3, hx + ux * 7, hy + uy * 7, WOOD_DARK, 2)
        px, py = -uy, ux
        g.line(hx + ux * 6 + px * 4, hy + uy * 6 + py * 4, hx + ux * 6 - px * 4, hy + uy * 6 - py * 4, METAL, 1)
    elif kind == "stone":
        g.disc(hx, hy, 2, STONE)
        g.set(hx + 1, hy - 1, METAL_LIGHT)
    elif kind == "boulder":
        g.disc(hx, hy, 3.5, STONE)
        g.disc(hx + 1, hy + 1, 1.5, STONE_DARK)


def draw_hat(g, hat, hx, hy, r, tunic, trim):
    if hat == "bandana":
        g.rect(hx - r, hy - 2, hx + r, hy - 1, tunic)
        g.line(hx - r, hy - 1, hx - r - 3, hy + 1, tunic)
    elif hat == "horns":
        g.line(hx - 2, hy - r, hx - 5, hy - r - 4, METAL_LIGHT, 1)
        g.line(hx + 2, hy - r, hx + 5, hy - r - 4, METAL_LIGHT, 1)
    elif hat == "hood":
        for y in range(int(hy - r - 3), int(hy + 1)):
            half = r + 1 - max(0, (hy - r - y)) * 1.2
            g.rect(hx - half, y, hx + half - 2, y, tunic)
        g.set(hx - 1, hy - r - 3, tunic)
    elif hat == "cap":
        g.rect(hx - r, hy - r, hx + r, hy - 2, tunic)
        g.rect(hx + 1, hy - 2, hx + r + 3, hy - 2, tunic)
    elif hat == "dome":
        g.rect(hx - r, hy - r, hx + r, hy - 2, METAL)
        g.rect(hx - r - 1, hy - 2, hx + r + 1, hy - 2, METAL_DARK)
    elif hat == "crest":
        g.rect(hx - r, hy - r, hx + r, hy - 2, METAL)
        g.rect(hx - 3, hy - r - 3, hx + 2, hy - r - 1, trim)
    elif hat == "cone":
        for i in range(r + 3):
            g.rect(hx - r + i * 0.7, hy - 2 - i, hx + r - i * 0.7, hy - 2 - i, METAL)
    elif hat == "plume":
        g.rect(hx - r, hy - r, hx + r, hy - 2, METAL)
        g.line(hx, hy - r - 1, hx - 5, hy - r - 6, trim, 2)
    elif hat == "brim":
        g.rect(hx - r - 3, hy - 2, hx + r + 3, hy - 2, WOOD_DARK)
        g.rect(hx - r + 1, hy - r - 2, hx + r - 1, hy - 3, WOOD_DARK)
    elif hat == "headband":
        g.rect(hx - r, hy - 2, hx + r, hy - 2, trim)
        g.set(hx - r - 1, hy - 1, trim)
        g.set(hx - r - 2, hy, trim)


def figure(kind, pose, skin):
    look = KINDS[kind]
    tunic, shade, trim = SKINS[skin]
    bob, lean, front, back, arm, tilt = pose
    tw, th = look["torso"]
    legs, r = look["legs"], look["head"]
    g = Grid()
    floor = H - 1
    hip = floor - legs + bob
    top = hip - th
    x0 = CX - tw // 2 + lean
    # Back leg, body, front leg.
    g.line(CX - 1 + back * 0.5, hip, CX - 1 + back, floor, shade, 2)
    if look["shield"] == "basket":
        g.rect(x0 - 5, top - 2, x0, top + 8, WOOD)
        for y in range(top - 1, top + 8, 2):
            g.rect(x0 - 5, y, x0, y, WOOD_DARK)
        g.disc(x0 - 3, top - 3, 2, STONE)
    g.rect(x0, top, x0 + tw - 1, hip, tunic)
    g.rect(x0 + tw - 2, top + 1, x0 + tw - 1, hip, shade)
    g.rect(x0, hip - 1, x0 + tw - 1, hip - 1, trim)
    g.line(CX + 1 + front * 0.5, hip, CX + 1 + front, floor, tunic if kind == "minionB" else SKIN_SHADE, 2)
    g.set(CX + 2 + front, floor, INK)
    # Head.
    hx, hy = CX + lean + 1, top - r + 1
    g.disc(hx, hy, r, SKIN)
    if look["hat"] not in ("hood", "dome", "crest", "plume", "cone"):
        g.rect(hx - r + 1, hy - r, hx + r - 2, hy - r + 1, HAIR)
    g.set(hx + r - 2, hy, EYE)
    g.set(hx + r - 1, hy, INK)
    draw_hat(g, look["hat"], hx, hy, r, tunic if look["hat"] != "hood" else shade, trim)
    # Front arm and what it holds, the shield in front of everything.
    shoulder = (x0 + tw - 2, top + 2)
    hand = hand_at(shoulder, arm, 5 if tw < 12 else 6)
    g.line(shoulder[0], shoulder[1], hand[0], hand[1], SKIN, 2)
    if look["held"]:
        draw_held(g, look["held"], hand, arm, tunic)
    if look["shield"] == "round":
        g.disc(x0 + tw + 1, top + 5, 5, WOOD)
        g.disc(x0 + tw + 1, top + 5, 3.5, trim)
        g.disc(x0 + tw + 1, top + 5, 1.2, METAL)
    elif look["shield"] == "tower":
        g.rect(x0 + tw, top - 3, x0 + tw + 4, hip + 3, METAL_DARK)
        g.rect(x0 + tw + 1, top - 2, x0 + tw + 3, hip + 2, trim)
        g.rect(x0 + tw + 1, top + 5, x0 + tw + 3, top + 6, tunic)
    g.outline()
    return g.rotated(tilt, (CX, floor))


# ---- the props ---------------------------------------------------------------------------------

def props():
    """The alert mark, the shots (drawn pointing up: the shot turns them to its flight) and stones."""
    frames = []

    def grid(w, h):
        return [[None] * w for _ in range(h)]

    mark = grid(6, 14)
    for y in range(1, 9):
        for x in range(2, 4):
            mark[y][x] = "#ffd248"
    for y in range(10, 13):
        for x in range(2, 4):
            mark[y][x] = "#ffd248"
    frames.append(("alert", outlined(mark), [0.5, 0]))
    arrow = grid(5, 14)
    for y in range(3, 13):
        arrow[y][2] = WOOD
    arrow[1][2] = arrow[2][1] = arrow[2][2] = arrow[2][3] = METAL_LIGHT
    arrow[12][1] = arrow[12][3] = arrow[13][1] = arrow[13][3] = "#f7f9fb"
    frames.append(("arrow", arrow, [0.5, 0.5]))
    bolt = grid(5, 10)
    for y in range(2, 9):
        bolt[y][2] = WOOD_DARK
    bolt[1][2] = bolt[2][1] = bolt[2][3] = METAL
    bolt[8][1] = bolt[8][3] = "#c3303c"
    frames.append(("bolt", bolt, [0.5, 0.5]))
    for name, r in (("stone", 2.5), ("boulder", 3.5)):
        size = int(r * 2) + 3
        s = grid(size, size)
        c = size / 2 - 0.5
        for y in range(size):
            for x in range(size):
                if (x - c) ** 2 + (y - c) ** 2 <= r * r:
                    s[y][x] = STONE_DARK if x + y > 2 * c + 1 else STONE
        frames.append((name, outlined(s), [0.5, 0.5]))
    dot = [[None, "#f7f9fb", None], ["#f7f9fb", "#f7f9fb", "#f7f9fb"], [None, "#f7f9fb", None]]
    frames.append(("dot", dot, [0.5, 0.5]))
    return frames


def outlined(px):
    h, w = len(px), len(px[0])
    out = [row[:] for row in px]
    for y in range(h):
        for x in range(w):
            if px[y][x] is None and any(0 <= x + dx < w and 0 <= y + dy < h and px[y + dy][x + dx] is not None
                                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out[y][x] = INK
    return out


# ---- controllers -------------------------------------------------------------------------------

def controller(kind, skin):
    art = "enemies/%s_%s" % (kind, skin)
    states = []
    for clip, state in STATE_OF.items():
        s = {"name": state, "clip": clip}
        if clip in EXITS:
            s["transitions"] = [{"to": "Idle", "hasExitTime": True, "exitTime": 1}]
        states.append(s)
    any_state = [dict({"to": state, "trigger": trigger}, **({"canTransitionToSelf": True} if trigger in RESTARTS else {}))
                 for trigger, state in TRIGGERS.items()]
    clips = [{"name": clip, "frames": ["%s/%s_%d" % (art, clip, i) for i in range(len(POSES[clip]))],
              "frameRate": CLIPS[clip][0], "loop": CLIPS[clip][1]} for clip in STATE_OF]
    return {"type": "AnimatorController", "entry": "Idle", "states": states, "anyState": any_state,
            "clips": clips}


def main():
    content = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
    art, records = os.path.join(content, "art", "enemies"), os.path.join(content, "records", "enemies")
    os.makedirs(art, exist_ok=True)
    os.makedirs(records, exist_ok=True)
    for kind in KINDS:
        for skin in SKINS:
            frames = [("%s_%d" % (clip, i), figure(kind, pose, skin).px, [0.5, 0])
                      for clip, poses in POSES.items() for i, pose in enumerate(poses)]
            write_art(art_file(frames), os.path.join(art, "%s_%s.art.json" % (kind, skin)))
            write_json(controller(kind, skin), os.path.join(records, "%s_%s.json" % (kind, skin)))
    write_art(art_file(props()), os.path.join(art, "props.art.json"))


if __name__ == "__main__":
    main()
