"""The tutorial level's palette: every sprite draws from these colours, and each keeps its one-letter
key in every file, so the text art reads the same everywhere. Ramps go dark to light."""

COLOURS = [
    # name, key, colour
    (None, ".", None),
    ("ink", "K", "#140f1e"),      # outlines
    ("shadow", "k", "#2b2336"),   # deepest shade, gaps, soil outline
    ("leaf0", "1", "#1c3b2e"),
    ("leaf1", "2", "#2a6a3a"),
    ("leaf2", "3", "#4b9a3c"),
    ("leaf3", "4", "#84c64a"),
    ("leaf4", "5", "#c4e872"),
    ("earth1", "b", "#5e3724"),
    ("earth2", "c", "#87532f"),
    ("earth3", "d", "#b57c42"),
    ("earth4", "e", "#dfb066"),
    ("cream", "f", "#f4dc94"),
    ("rock0", "p", "#2a2a3a"),
    ("rock1", "q", "#45485e"),
    ("rock2", "r", "#687088"),
    ("rock3", "s", "#97a1b4"),
    ("rock4", "t", "#cfd6e0"),
    ("white", "w", "#f7f9fb"),
    ("sky0", "A", "#3d7fcb"),
    ("sky1", "B", "#5ba6df"),
    ("sky2", "C", "#89c8e8"),
    ("sky3", "D", "#bde3f0"),
    ("hill0", "G", "#3f8468"),
    ("hill1", "H", "#62a878"),
    ("night0", "N", "#0a0c20"),
    ("night1", "O", "#141c40"),
    ("night2", "P", "#233566"),
    ("night3", "Q", "#3a5590"),
    ("flame", "y", "#ffd248"),
    ("ember", "o", "#ee7a2e"),
    ("red", "x", "#c3303c"),
    ("wine", "z", "#6c1d33"),
    # see-through warm light, laid over whatever a lamp shines on
    ("glow", "g", "#ffa84038"),
    ("glow_hi", "h", "#ffc86068"),
]

KEYS = {name: key for name, key, _ in COLOURS}
HEX = {name: colour for name, _, colour in COLOURS}

LEAF = ["leaf0", "leaf1", "leaf2", "leaf3", "leaf4"]
EARTH = ["shadow", "earth1", "earth2", "earth3", "earth4"]
ROCK = ["rock0", "rock1", "rock2", "rock3", "rock4"]
WOOD = ["earth1", "earth2", "earth3", "earth4"]
HAY = ["earth2", "earth3", "earth4", "cream"]
SKY = ["sky0", "sky1", "sky2", "sky3"]
NIGHT = ["night0", "night1", "night2", "night3"]
