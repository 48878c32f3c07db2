#!/usr/bin/env python3
"""Draws the small icons of the climate library (gfx/*.png) with plain Python: simple
shapes on a transparent background.

    python3 make_icons.py
"""
import os
import struct
import zlib


def png(path, size, pixel):
    rows = b""
    for y in range(size):
        rows += b"\0" + b"".join(bytes(pixel(x, y)) for x in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


CLEAR = (0, 0, 0, 0)


def frame(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1 and (x in (x0, x1) or y in (y0, y1))


def inside(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1


def copy_icon(s):
    a, b = s // 6, s // 3
    def p(x, y):
        if frame(x, y, b, b, s - 2, s - 2):
            return (40, 40, 90, 255)
        if inside(x, y, b, b, s - 2, s - 2):
            return (255, 255, 255, 255)
        if frame(x, y, a, a, s - b + a, s - b + a):
            return (40, 40, 90, 255)
        if inside(x, y, a, a, s - b + a, s - b + a):
            return (230, 236, 250, 255)
        return CLEAR
    return p


def info_icon(s):
    c = (s - 1) / 2
    def p(x, y):
        d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
        if d > s / 2 - 1:
            return CLEAR
        if abs(x - c) <= s / 12 and (s * 0.42 <= y <= s * 0.78 or s * 0.22 <= y <= s * 0.32):
            return (255, 255, 255, 255)
        return (40, 100, 200, 255)
    return p


def arrows_icon(s, down):
    def p(x, y):
        for top in (s // 6, s // 2):
            h = s // 3
            yy = y - top
            if 0 <= yy < h:
                w = yy if down else h - 1 - yy
                if abs(x - s // 2) <= w:
                    return (60, 120, 60, 255)
        return CLEAR
    return p


def table_icon(s):
    def p(x, y):
        if not inside(x, y, 1, 2, s - 2, s - 3):
            return CLEAR
        if y <= 2 + s // 6:
            return (70, 110, 170, 255)
        if (x - 1) % (s // 4) == 0 or (y - 2) % (s // 6) == 0 or x == s - 2 or y == s - 3:
            return (70, 70, 70, 255)
        return (255, 255, 255, 255)
    return p


def plus_icon(s):
    def p(x, y):
        t = s // 8
        m = s // 2
        if (abs(x - m) <= t and 2 <= y <= s - 3) or (abs(y - m) <= t and 2 <= x <= s - 3):
            return (30, 150, 30, 255)
        return CLEAR
    return p


if __name__ == "__main__":
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gfx")
    png(here + "/master/editcopy.png", 24, copy_icon(24))
    png(here + "/editcopy.png", 24, copy_icon(24))
    png(here + "/actions/24x24/info.png", 24, info_icon(24))
    png(here + "/ausklappen_32x32.png", 32, arrows_icon(32, True))
    png(here + "/alle_einklappen_32x32.png", 32, arrows_icon(32, False))
    png(here + "/TableView_24x24.png", 24, table_icon(24))
    png(here + "/plus.png", 24, plus_icon(24))
