#!/usr/bin/python3
"""Renders the SVG sheets of this folder into assets/ui/.

Each <svg id="NAME"> inside a sheet becomes NAME.png, and may use the <defs> of any sheet. Its optional
data-border="left bottom right top" goes to sprites.json, for slicing. Colours are written by palette name:
$leaf, $leaf+30 (30% lighter) or $leaf-30 (30% darker).
"""
import json
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

import numpy as np

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "ui"
PALETTE = json.loads((HERE.parent / "palette.json").read_text())
SVG = "http://www.w3.org/2000/svg"
SUPERSAMPLING = 3
BLEED_PIXELS = 8


def rgb(name):
    return np.array(list(bytes.fromhex(PALETTE[name][1:])), float)


def resolve_colour(match):
    colour, percent = rgb(match[1]), int(match[2] or 0)
    # Shades multiply by the ink rather than by black, which keeps them rich.
    target = rgb("white") if percent > 0 else colour * rgb("ink") / 255
    colour += (target - colour) * abs(percent) / 100
    return "#" + bytes(colour.round().astype(np.uint8)).hex()


def read_sheet(path):
    return ElementTree.fromstring(re.sub(r"\$([a-z_]+)([+-]\d+)?", resolve_colour, path.read_text()))


def run(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def bleed(pixels):
    """Spreads the edge colours into the clear pixels, so that filtering draws no dark fringe."""
    known = pixels[..., 3:] > 0
    colour = pixels[..., :3] * known.astype(float)
    for _ in range(BLEED_PIXELS):
        padded = np.pad(np.dstack([colour, known]), ((1, 1), (1, 1), (0, 0)))
        around = padded[:-2, 1:-1] + padded[2:, 1:-1] + padded[1:-1, :-2] + padded[1:-1, 2:]
        colour = np.where(known, colour, around[..., :3] / np.maximum(around[..., 3:], 1))
        known = known | (around[..., 3:] > 0)
    colour = np.where(known, colour, 255)
    return np.dstack([colour.round().astype(np.uint8), pixels[..., 3]])


def render(sprite):
    width, height = int(sprite.get("width")), int(sprite.get("height"))
    large = run(["rsvg-convert", "--zoom", str(SUPERSAMPLING)], ElementTree.tostring(sprite))
    raw = run(["convert", "png:-", "-scale", f"{width}x{height}!", "-depth", "8", "rgba:-"], large)
    pixels = bleed(np.frombuffer(raw, np.uint8).reshape(height, width, 4))
    png = run(["convert", "-size", f"{width}x{height}", "-depth", "8", "rgba:-", "-strip", "png32:-"],
              pixels.tobytes())
    (OUTPUT / f"{sprite.get('id')}.png").write_bytes(png)


def main():
    ElementTree.register_namespace("", SVG)
    sheets = [read_sheet(path) for path in sorted(HERE.glob("*.svg"))]
    definitions = [block for sheet in sheets for block in sheet.findall(f"{{{SVG}}}defs")]
    sprites = [sprite for sheet in sheets for sprite in sheet.findall(f"{{{SVG}}}svg")]
    for sprite in sprites:
        sprite.extend(definitions)
        sprite.attrib.update({"stroke-linecap": "round", "stroke-linejoin": "round",
                              "font-family": "Quicksand", "font-weight": "bold", "text-anchor": "middle"})

    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(3) as pool:
        list(pool.map(render, sprites))

    borders = {s.get("id"): s.get("data-border").split() for s in sprites if s.get("data-border")}
    rows = [f'  "{name}": {{"border": [{", ".join(border)}]}}' for name, border in sorted(borders.items())]
    (OUTPUT / "sprites.json").write_text("{\n" + ",\n".join(rows) + "\n}\n")


if __name__ == "__main__":
    main()
