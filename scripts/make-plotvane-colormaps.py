#!/usr/bin/env python3
"""Writes the colour maps that the charting library carries in its resources, and the
preset icons of the colour-map editor.

Six colour maps of our own design, each given by a few control colours and interpolated
linearly in RGB between them, are sampled with 30, 50, 100 and 300 stops and written as
colour-map files (".k2colormap") to externals/Plotvane/resources/KelvaneColormaps; the file
without a count holds the 300-stop sampling. The four preset icons (32 x 32 pixels of
horizontal colour bands) go to externals/Plotvane/resources/ColorMapPresets.

Run from anywhere:  python3 scripts/make-plotvane-colormaps.py
"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "externals", "Plotvane", "resources")

# name: control colours from the low to the high end of the scale
COLOR_MAPS = {
    "ember":   ["#0b0405", "#4a1021", "#9c2a1c", "#e0641a", "#f7b43c", "#fff4c2"],
    "glacier": ["#0a1a3a", "#1f4e8c", "#3f8fc4", "#86c6e0", "#d6eef5", "#ffffff"],
    "moss":    ["#1b1f0e", "#3c4a16", "#5f7a22", "#8fae3a", "#c9d97a", "#f2f5d8"],
    "dusk":    ["#14102a", "#3b1f5c", "#7a2f7d", "#c0487a", "#ec8466", "#fcd7a0"],
    "tide":    ["#062c30", "#0e5c5e", "#1f8f86", "#5cc2a5", "#a9e3c4", "#eefaf2"],
    "contrast": ["#2a0d6e", "#2f6fd1", "#45c2c0", "#f0e442", "#f08a24", "#b3001b"],
}
COUNTS = [30, 50, 100, 300]

# icon name: band colours from the top line to the bottom line
ICONS = {
    "red_yellow_blue.png":  ["#d7191c", "#fdae61", "#ffffbf", "#abd9e9", "#2c7bb6"],
    "red_purple_blue.png":  ["#d7191c", "#b2337f", "#7b3294", "#4a4fb0", "#2c7bb6"],
    "black_gray_white.png": ["#000000", "#404040", "#808080", "#c0c0c0", "#ffffff"],
    "blue_yellow_red.png":  ["#2c7bb6", "#abd9e9", "#ffffbf", "#fdae61", "#d7191c"],
}


def rgb(hex_color):
    return tuple(int(hex_color[i:i + 2], 16) for i in (1, 3, 5))


def sample(controls, t):
    """Colour at t in [0, 1], linear in RGB between evenly spaced control colours."""
    colors = [rgb(c) for c in controls]
    x = t * (len(colors) - 1)
    i = min(int(x), len(colors) - 2)
    f = x - i
    return tuple(int(round(a + (b - a) * f)) for a, b in zip(colors[i], colors[i + 1]))


def colormap_text(controls, n):
    lines = ['<?xml version="1.0" encoding="UTF-8" ?>',
             '<KelvaneColorMap xmlns="urn:vallorn:colormap:1" '
             'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" fileVersion="1.0">',
             '\t<ColorMap>',
             '\t\t<Type>LinearMap</Type>',
             '\t\t<ColorStops>']
    for i in range(n):
        t = i / (n - 1)
        r, g, b = sample(controls, t)
        lines.append('\t\t\t<ColorStop index="%d" position="%.5f" color="#%02x%02x%02x" />' % (i, t, r, g, b))
    lines += ['\t\t</ColorStops>', '\t\t<AlphaColor>#000000</AlphaColor>', '\t</ColorMap>', '</KelvaneColorMap>', '']
    return "\n".join(lines)


def png(width, height, rows):
    """A PNG file of 8-bit RGB rows (lists of (r, g, b))."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    maps_dir = os.path.join(ROOT, "KelvaneColormaps")
    icons_dir = os.path.join(ROOT, "ColorMapPresets")
    os.makedirs(maps_dir, exist_ok=True)
    os.makedirs(icons_dir, exist_ok=True)
    for name, controls in COLOR_MAPS.items():
        for n in COUNTS:
            with open(os.path.join(maps_dir, "%s_%d.k2colormap" % (name, n)), "w", newline="\n") as f:
                f.write(colormap_text(controls, n))
        with open(os.path.join(maps_dir, "%s.k2colormap" % name), "w", newline="\n") as f:
            f.write(colormap_text(controls, 300))
    for name, bands in ICONS.items():
        rows = []
        for y in range(32):
            color = rgb(bands[y * len(bands) // 32])
            rows.append([color] * 32)
        with open(os.path.join(icons_dir, name), "wb") as f:
            f.write(png(32, 32, rows))


if __name__ == "__main__":
    main()
