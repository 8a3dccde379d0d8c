#!/usr/bin/env python3
"""Writes the tutorial level's art into content/art/tutorial/ from the drawings in this folder.

    python3 tools/art/make_tutorial_art.py

Tiles are placed by their centre; props stand on the ground (pivot at the bottom middle); skies are
placed by their centre and the other backdrops stand on the horizon.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixel import write_art  # noqa: E402
import backgrounds  # noqa: E402
import climb  # noqa: E402
import ground  # noqa: E402
import markers  # noqa: E402
import nature  # noqa: E402
import village  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "tutorial")
CENTRE, FEET = (0.5, 0.5), (0.5, 0)


def write(folder, name, frames, pivot):
    os.makedirs(os.path.join(OUT, folder), exist_ok=True)
    write_art(os.path.join(OUT, folder, name + ".art.json"), frames, pivot)


def main():
    write("", "ground", ground.frames(), CENTRE)
    for name, frames in climb.frames_by_file().items():
        write("", name, frames, CENTRE)
    for module in (nature, markers, village):
        for name, frames in module.frames_by_file().items():
            write("props", name, frames, FEET)
    for name, frames in backgrounds.frames_by_file().items():
        write("bg", name, frames, CENTRE if name.endswith("sky") or name == "clouds" else FEET)


if __name__ == "__main__":
    main()
