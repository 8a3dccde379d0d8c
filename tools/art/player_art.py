#!/usr/bin/env python3
"""Writes the protagonists' pixel art (content/art/player/*.art.json) from the poses below, and
their animation controllers (content/records/player/*.json) from the clips below.

    python3 tools/art/player_art.py        (run from anywhere; the output is committed)

Both protagonists share one set of poses. A pose is drawn with letters that stand for parts, not
colours, and each protagonist's palette says what a part looks like on them, or that they do not
have it: Ilyanqui wears a long braid, a flower and a skirt over her knees; Oxmaro a red headband
with trailing ends and a short loincloth. A dark outline is then drawn around whatever is there.

Every picture faces left: the game flips it when the protagonist faces right. Most frames are an
upper body (head to belt, 18 rows) over a lower body (6 rows), the upper one moved down a row or
two for a bob or a crouch. Strikes are 24 pixels wide so that the swing has room in front.
"""
import json
import os

W, H = 16, 24  # a frame; 16 pixels make one unit
UPPER_ROWS = 18

# ---- parts -----------------------------------------------------------------------------------
# H hair  I hair light  h braid (hers)  o flower (hers)  b headband  t headband ends (his)
# s skin  S skin shade  e eye  E closed eye  n mouth
# C tunic  c tunic shade  p tunic pattern  B belt
# T skirt or loincloth  W w skirt and its shade (hers)  Y y skirt on her, bare leg on him
# l L leg and its shade  f sandal
# x blade  X blade edge  g grip  M m swing trail, strong and faint (drawn without outline)

HEAD = [
    "................",
    "................",
    "......HHHH......",
    ".....HIIHHHH....",
    "....HIHHHHHHHo..",
    "....bbbbbbbbbbt.",
    "....HHHsssHHHHtt",
    "....sssssSSHHHh.",
    "...ssesssSSHHHh.",
    "....sssssSHHHhh.",
    "....snssSSHHhhh.",
    "......SSSS.hhh..",
]


def upper(torso, head=HEAD, eye="e", lean=0):
    """A head over a torso of six rows; `lean` moves the head back (right) by whole pixels."""
    rows = ["." * lean + r[: len(r) - lean] if lean >= 0 else r[-lean:] + "." * -lean for r in head]
    return [r.replace("e", eye) for r in rows] + torso


UPPER = {
    "stand": upper([
        ".....CCCCCCchh..",
        ".....CpCCcCcch..",
        ".....CpCCcCcc.h.",
        ".....CpCCcCcc...",
        ".....CpCCSCcc...",
        ".....BBBBBBBB...",
    ]),
    "swingForward": upper([
        ".....CCCCCCchh..",
        ".....CpCcCCcch..",
        ".....CpcCCCcc.h.",
        "....ccpCCCCcc...",
        "...ss.CpCCCcc...",
        ".....BBBBBBBB...",
    ]),
    "swingBack": upper([
        ".....CCCCCCchh..",
        ".....CpCCCcCch..",
        ".....CpCCCCcch..",
        ".....CpCCCCccc..",
        ".....CpCCCCc.ss.",
        ".....BBBBBBBB...",
    ]),
    "armsForward": upper([
        ".....CCCCCCchh..",
        "..ssccpCCCCcch..",
        ".....CpCCCCcc.h.",
        ".....CpCCCCcc...",
        ".....CpCCCCcc...",
        ".....BBBBBBBB...",
    ]),
    "armsUp": upper([
        "...ss.CCCCCchh..",
        "....cccCCCCcch..",
        ".....CpCCCCcc.h.",
        ".....CpCCCCcc...",
        ".....CpCCCCcc...",
        ".....BBBBBBBB...",
    ]),
    "recoil": upper([
        ".....CCCCCCchh..",
        "...sccpCCCCcch..",
        "...s.CpCCCCcc.h.",
        ".....CpCCCCcc...",
        ".....CpCCCCcc...",
        ".....BBBBBBBB...",
    ], eye="E", lean=1),
    "bowed": upper([
        ".....CCCCCCchh..",
        ".....CpCCcCcch..",
        ".....CpCCcCcc.h.",
        ".....CpCCcCcc...",
        ".....CpCCSCcc...",
        ".....BBBBBBBB...",
    ], eye="E", lean=-1),
}

LOWER = {
    "stand": [
        ".....TTTTTTTT...",
        "....WTTTTTTTTW..",
        "....WwYYwwYYwW..",
        "......lL..lL....",
        "......lL..lL....",
        ".....ffL.ffL....",
    ],
    "stride": [
        ".....TTTTTTTT...",
        "....WTTTTTTTTW..",
        "....YYwwwwwwYY..",
        "....lL.....lL...",
        "...lL.......lL..",
        "..ffL......ffL..",
    ],
    "strideOther": [
        ".....TTTTTTTT...",
        "....WTTTTTTTTW..",
        "....yywwwwwwYY..",
        "....LL.....lL...",
        "...LL.......lL..",
        "..ffL......ffL..",
    ],
    "passing": [
        ".....TTTTTTTT...",
        "....WTTTTTTTTW..",
        "....WwwYYwYYwW..",
        ".......lL.lL....",
        ".......lL.LL....",
        "......ffL.......",
    ],
    "passingOther": [
        ".....TTTTTTTT...",
        "....WTTTTTTTTW..",
        "....WwwyywYYwW..",
        ".......LL.lL....",
        ".......LL.lL....",
        "......ffL.......",
    ],
    "tuck": [
        ".....TTTTTTTT...",
        "....WTTTTTTTTW..",
        "...YYYYwwwwYYW..",
        "...lLL....lL....",
        "...ff.....lL....",
        "..........ffL...",
    ],
    "dangle": [
        ".....TTTTTTTT...",
        "....WTTTTTTTTW..",
        "....WYYwwwwYYW..",
        ".....lL...lL....",
        ".....lL....lL...",
        "....ffL....ffL..",
    ],
    "crouch": [
        "................",
        "................",
        "....WTTTTTTTTW..",
        "...WYYYYwwYYYYW.",
        "...lLLl..lLLl...",
        "..ffLL..ffLL....",
    ],
    "kneel": [
        "................",
        "................",
        "................",
        "....WTTTTTTTTW..",
        "..lLLLLYwwYYYW..",
        ".ffLL....lLLff..",
    ],
}

# Swings, drawn in front of the body (the frame's left 8 columns), and the blades of the sword.
OVERLAY = {
    "trailHigh": [
        "...MMMm.",
        ".MMm....",
        "MM......",
        "Mm......",
        "M.......",
        "Mm......",
        ".M......",
    ],
    "trailLow": [
        "M.......",
        "Mm......",
        ".MM.....",
        "..mMMm..",
    ],
    "trailRound": [
        "..mMMMm.",
        ".MM.....",
        "MM......",
        "Mm......",
        "M.......",
        "Mm......",
        ".MM.....",
        "..mMMm..",
    ],
    "bladeUp": [
        ".X.",
        "xXx",
        "xXx",
        "xXx",
        ".g.",
        ".g.",
    ],
    "bladeForward": [
        "Xxxxxxgg",
        "XXXXXX..",
        "xxxxxx..",
    ],
    "bladeDown": [
        ".g.",
        ".g.",
        "xXx",
        "xXx",
        "xXx",
        ".X.",
    ],
}

# Upper bodies that strike: the arm reaches into the swing's room in front.
STRIKE = {
    "windup": upper([
        ".....CCCCCCcss..",
        ".....CpCCCCccc..",
        ".....CpCCCCcch..",
        ".....CpCCCCcc.h.",
        ".....CpCCCCcc...",
        ".....BBBBBBBB...",
    ], lean=1),
    "reach": upper([
        ".....CCCCCCchh..",
        "sscccCpCCCCcch..",
        ".....CpCCCCcc.h.",
        ".....CpCCCCcc...",
        ".....CpCCCCcc...",
        ".....BBBBBBBB...",
    ], lean=-1),
    "follow": upper([
        ".....CCCCCCchh..",
        "....cCpCCCCcch..",
        "...ccCpCCCCcc.h.",
        "..ss.CpCCCCcc...",
        ".....CpCCCCcc...",
        ".....BBBBBBBB...",
    ]),
}
UPPER.update(STRIKE)

# name -> frames. A frame is (upper, lower, drop, overlays) with overlays (name, x, y) in the frame's
# own pixels; or a function of nothing that returns its letters. Strikes are 24 wide.
WIDE = 24
WIDE_STATES = ("attack", "airAttack", "die")


def lying():
    """Face down, head to the left: the standing picture turned a quarter to the left."""
    stand = compose(("bowed", "stand", 0, []), W)
    turned = [[stand[y][W - 1 - x] for y in range(H)] for x in range(W)]  # x' = y, y' = W-1-x
    grid = [["."] * WIDE for _ in range(H)]
    bottom = max(y for y, row in enumerate(turned) if any(c != "." for c in row))
    for y, row in enumerate(turned):
        for x, ch in enumerate(row):
            if ch != "." and 0 <= H - 1 - bottom + y < H and x < WIDE:
                grid[H - 1 - bottom + y][x] = ch
    return grid


POSES = {
    "idle": [("stand", "stand", 0, []), ("stand", "stand", 1, [])],
    "walk": [
        ("swingBack", "stride", 0, []),
        ("stand", "passing", 1, []),
        ("swingForward", "strideOther", 0, []),
        ("stand", "passingOther", 1, []),
    ],
    "jump": [("armsForward", "tuck", 0, []), ("armsUp", "tuck", 0, [])],
    "fall": [("armsUp", "dangle", 0, []), ("armsForward", "dangle", 0, [])],
    "land": [("stand", "crouch", 2, []), ("stand", "stand", 1, [])],
    "hurt": [("recoil", "dangle", 0, []), ("recoil", "stand", 1, [])],
    "die": [("recoil", "stand", 1, []), ("bowed", "kneel", 3, []), lying, lying],
    "attack": [
        ("windup", "stand", 0, []),
        ("reach", "stride", 0, [("trailHigh", 1, 6)]),
        ("follow", "stride", 0, [("trailLow", 3, 16)]),
        ("stand", "stand", 0, []),
    ],
    "airAttack": [
        ("windup", "tuck", 0, []),
        ("reach", "tuck", 0, [("trailRound", 1, 7)]),
        ("follow", "tuck", 0, [("trailLow", 3, 16)]),
    ],
}

# With the sword the strikes swing the blade; every other state keeps the plain pictures.
SWORD_POSES = {
    "attack": [
        ("windup", "stand", 0, [("bladeUp", 19, 7)]),
        ("reach", "stride", 0, [("trailHigh", 1, 5), ("bladeForward", 0, 12)]),
        ("follow", "stride", 0, [("trailLow", 3, 18), ("bladeDown", 9, 15)]),
        ("stand", "stand", 0, [("bladeDown", 16, 16)]),
    ],
    "airAttack": [
        ("windup", "tuck", 0, [("bladeUp", 19, 7)]),
        ("reach", "tuck", 0, [("trailRound", 1, 5), ("bladeForward", 0, 12)]),
        ("follow", "tuck", 0, [("trailLow", 3, 18), ("bladeDown", 9, 15)]),
    ],
}

# ---- palettes --------------------------------------------------------------------------------

NONE = None
ILYANQUI = {
    "outline": "#1e1424",
    "H": "#3a2230", "I": "#5a3648", "h": "#3a2230", "o": "#f2a93b", "b": "#3a2230", "t": NONE,
    "s": "#e0a878", "S": "#b97c52", "e": "#2a1420", "E": "#7a4a3a", "n": "#a0523e",
    "C": "#f1e8d4", "c": "#c9bca0", "p": "#c8324e", "B": "#c8324e",
    "T": "#8e2a52", "W": "#8e2a52", "w": "#6a1e3e", "Y": "#8e2a52", "y": "#6a1e3e",
    "l": "#e0a878", "L": "#b97c52", "f": "#6e4428",
    "x": "#2c2640", "X": "#a8c4e8", "g": "#7a4c2c", "M": "#fff4d8d0", "m": "#fff4d870",
}
OXMARO = {
    "outline": "#111420",
    "H": "#1c1a24", "I": "#34303f", "h": NONE, "o": "#1c1a24", "b": "#d23c30", "t": "#d23c30",
    "s": "#a86a42", "S": "#7f4c2c", "e": "#170e12", "E": "#5a3422", "n": "#6e3622",
    "C": "#2f8190", "c": "#205a68", "p": "#e8b83c", "B": "#e8b83c",
    "T": "#ece6d2", "W": NONE, "w": NONE, "Y": "#a86a42", "y": "#7f4c2c",
    "l": "#a86a42", "L": "#7f4c2c", "f": "#5c3a20",
    "x": "#2c2640", "X": "#a8c4e8", "g": "#7a4c2c", "M": "#fff4d8d0", "m": "#fff4d870",
}
PROTAGONISTS = {"ilyanqui": ILYANQUI, "oxmaro": OXMARO}

# ---- composing -------------------------------------------------------------------------------


def compose(frame, width):
    """The letters of one frame, `width` wide, the body in its rightmost 16 columns."""
    if callable(frame):
        return frame()
    upper_name, lower_name, drop, overlays = frame
    grid = [["."] * width for _ in range(H)]
    layers = [(LOWER[lower_name], UPPER_ROWS, width - W), (UPPER[upper_name], drop, width - W)]
    layers += [(OVERLAY[name], y, x) for name, x, y in overlays]
    for rows, top, left in layers:
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch != "." and 0 <= top + y < H and 0 <= left + x < width:
                    grid[top + y][left + x] = ch
    return grid


def paint(grid, palette):
    """Colours (or None) with the outline drawn round everything but swing trails."""
    colours = [[palette[ch] if ch != "." else NONE for ch in row] for row in grid]
    solid = [[c is not NONE and ch not in "Mm" for c, ch in zip(crow, row)] for crow, row in zip(colours, grid)]
    out = [row[:] for row in colours]
    for y in range(len(grid)):
        for x in range(len(grid[0])):
            if colours[y][x] is not NONE:
                continue
            near = [(y + dy, x + dx) for dy, dx in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            if any(0 <= ny < len(grid) and 0 <= nx < len(grid[0]) and solid[ny][nx] for ny, nx in near):
                out[y][x] = palette["outline"]
    return out


def art_file(frames):
    """An .art.json document for named frames of colours."""
    keys = iter("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$%&*+-=?@^~")
    palette, key_of = {".": None}, {}
    for _, colours, _ in frames:
        for row in colours:
            for c in row:
                if c is not NONE and c not in key_of:
                    key_of[c] = next(keys)
                    palette[key_of[c]] = c
    doc_frames = []
    for name, colours, pivot in frames:
        rows = ["".join(key_of[c] if c is not NONE else "." for c in row) for row in colours]
        doc_frames.append({"name": name, "pivot": pivot, "rows": rows})
    return {"pixelsPerUnit": 16, "palette": palette, "frames": doc_frames}


def write(doc, path):
    # One frame row per line keeps the files readable and their diffs small.
    lines = ["{", '  "pixelsPerUnit": 16,', '  "palette": ' + json.dumps(doc["palette"]) + ",", '  "frames": [']
    for i, f in enumerate(doc["frames"]):
        lines.append('    {"name": "%s", "pivot": %s, "rows": [' % (f["name"], json.dumps(f["pivot"])))
        lines += ['      "%s"%s' % (r, "," if j + 1 < len(f["rows"]) else "") for j, r in enumerate(f["rows"])]
        lines.append("    ]}" + ("," if i + 1 < len(doc["frames"]) else ""))
    lines += ["  ]", "}"]
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def frames_of(poses, palette):
    out = []
    for state, frames in poses.items():
        width = WIDE if state in WIDE_STATES else W
        for i, frame in enumerate(frames):
            grid = compose(frame, width)
            pivot = [round((len(grid[0]) - W / 2) / len(grid[0]), 4), 0]  # under the body's middle
            out.append(("%s_%d" % (state, i), paint(grid, palette), pivot))
    return out


def check():
    for table in (UPPER, LOWER):
        for name, rows in table.items():
            assert all(len(r) == W for r in rows), name
    for name, rows in OVERLAY.items():
        assert len({len(r) for r in rows}) == 1, name


# ---- controllers -----------------------------------------------------------------------------
# The states and triggers the player's animations expect; each clip plays the state's frames.

CLIPS = {  # clip: frames per second, loops
    "idle": (2, True), "walk": (10, True), "jump": (8, True), "fall": (8, True), "land": (12, False),
    "hurt": (8, False), "die": (6, False), "attack": (16, False), "airAttack": (14, False),
}
STATE_OF = {"idle": "Idle", "walk": "Walk", "jump": "Jump", "fall": "Fall", "land": "Land", "hurt": "Hurt",
            "die": "Die", "attack": "Attack", "airAttack": "AirAttack"}
# From any state, by the trigger of the same name. A hit and a death set their triggers together, so
# the hurt comes first and the death follows it; a strike may restart itself.
ANY_STATE = ["hurt", "die", "attack", "airAttack", "jump", "fall", "land", "walk", "idle"]
RESTARTS = {"attack", "airAttack"}
# Clips that end on their own: the hub's idle request is ignored while a ground strike plays, and
# jump and fall requests while an air strike plays.
EXITS = {"land": "Idle", "attack": "Idle", "airAttack": "Fall"}


def clip(name, art, poses):
    rate, loop = CLIPS[name]
    count = len(poses[name])
    out = {"name": name, "frames": ["player/%s/%s_%d" % (art, name, i) for i in range(count)],
           "frameRate": rate, "loop": loop}
    if name in ("attack", "airAttack"):
        # The strike's end; nothing else switches back on a walk that a ground strike stopped.
        out["events"] = [{"frame": count - 1, "component": "PlayerAnimations", "method": "FinishAttackAnimation"}]
    return out


def controller(art):
    states = []
    for name, state in STATE_OF.items():
        s = {"name": state, "clip": name}
        if name in EXITS:
            s["transitions"] = [{"to": EXITS[name], "hasExitTime": True, "exitTime": 1}]
        states.append(s)
    any_state = [dict({"to": STATE_OF[t], "trigger": t}, **({"canTransitionToSelf": True} if t in RESTARTS else {}))
                 for t in ANY_STATE]
    return {"type": "AnimatorController", "entry": "Idle", "states": states, "anyState": any_state,
            "clips": [clip(name, art, POSES) for name in CLIPS]}


def override(body_art, strike_art=None):
    """Ilyanqui's controller with every clip in `body_art`'s frames and, given `strike_art`, the
    strikes in its frames. Her own sword override replaces the strikes only."""
    names = [n for n in CLIPS if body_art != "ilyanqui" or n in SWORD_POSES]
    clips = [clip(n, strike_art, SWORD_POSES) if strike_art and n in SWORD_POSES else clip(n, body_art, POSES)
             for n in names]
    return {"type": "AnimatorOverride", "base": "player/ilyanqui", "clips": clips}


def write_json(doc, path):
    with open(path, "w") as out:
        json.dump(doc, out, indent=2, ensure_ascii=False)
        out.write("\n")


def main():
    content = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
    art, records = os.path.join(content, "art", "player"), os.path.join(content, "records", "player")
    os.makedirs(art, exist_ok=True)
    os.makedirs(records, exist_ok=True)
    check()
    for name, palette in PROTAGONISTS.items():
        write(art_file(frames_of(POSES, palette)), os.path.join(art, name + ".art.json"))
        write(art_file(frames_of(SWORD_POSES, palette)), os.path.join(art, name + "_sword.art.json"))
    write_json(controller("ilyanqui"), os.path.join(records, "ilyanqui.json"))
    write_json(override("oxmaro"), os.path.join(records, "oxmaro.json"))
    write_json(override("ilyanqui", "ilyanqui_sword"), os.path.join(records, "ilyanqui_sword.json"))
    write_json(override("oxmaro", "oxmaro_sword"), os.path.join(records, "oxmaro_sword.json"))


if __name__ == "__main__":
    main()
