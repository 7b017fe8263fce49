#!/usr/bin/env python3
"""Writes the library's bitmaps (24 bits per pixel) beside this script."""
import os
import struct


def write_bmp(name, width, height, pixel):
    row_size = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(os.path.join(os.path.dirname(__file__), name), "wb") as f:
        f.write(header + info + data)


def header(x, y):
    # Light at the top, darker towards the bottom line.
    t = y / 43
    return (int(252 - 40 * t), int(252 - 36 * t), int(250 - 30 * t))


PENCIL = [
    "........................",
    "........................",
    "..................##....",
    ".................#rr#...",
    "................#rrrr#..",
    "...............#.#rr#...",
    "..............#yy.##....",
    ".............#yyyy#.....",
    "............#yyyy#......",
    "...........#yyyy#.......",
    "..........#yyyy#........",
    ".........#yyyy#.........",
    "........#yyyy#..........",
    ".......#yyyy#...........",
    "......#yyyy#............",
    ".....#yyyy#.............",
    "....#wwyy#..............",
    "....#wwww#..............",
    "...#wwww#...............",
    "...#k#w#................",
    "...##k#.................",
    "...###..................",
    "........................",
    "........................",
]
PENCIL_COLOURS = {".": (255, 255, 255), "#": (40, 40, 40), "r": (220, 60, 60),
                  "y": (240, 200, 60), "w": (230, 210, 170), "k": (20, 20, 20)}


def pencil(x, y):
    return PENCIL_COLOURS[PENCIL[y][x]]


def busy_bar(x, y):
    # Frame 4 pixels left and right, 3 top and bottom; the centre is a block.
    if x in (0, 13) or y in (0, 39):
        return (120, 120, 120)
    if x < 4 or x >= 10 or y < 3 or y >= 37:
        return (225, 225, 225)
    return (40, 170, 70)


write_bmp("header.bmp", 4, 44, header)
write_bmp("pencil.bmp", 24, 24, pencil)
write_bmp("busybar.bmp", 14, 40, busy_bar)
