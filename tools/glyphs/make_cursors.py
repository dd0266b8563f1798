#!/usr/bin/env python3
"""Draws the library's cursors and writes them as CUR files into
resources/qel/: the week-row cursor of the month calendar (a black arrow with
a white outline pointing right, at the week row the button would select) and
the colour dialog's picking cursor (a pipette whose tip, bottom left, is the
hot spot), and the class library's two split cursors 30980 (a width is dragged:
two upright bars with arrows to the left and right) and 30981 (a height is
dragged: the same turned by 90 degrees), hot spot in the middle; and the three
cursors of a toolbar button drag: an arrow pointing up and left (hot spot at
its tip) over a small button, plain for a move (16146), with a plus for a copy
(16004) and with a cross for a removal (16133); and the two cursors of an MDI
tab dragged between groups and frames: the same arrow over a document page
with a tab on its top edge where the tab may land (17047), and over a
crossed-out circle where it may not (17048); the class library's no-drop
cursor 30982 (the crossed-out circle alone, hot spot in its middle); and the
grid's column-removal cursor 17063 (the arrow over a header cell struck
through by a cross: a column dragged out of the header goes away); the
chart's zoom cursor 30978 (a magnifying glass with a plus in its lens, hot
spot in the lens' middle). 32 x 32,
monochrome (AND and XOR masks). Run from the repository root:
  python3 tools/glyphs/make_cursors.py
"""
import os
import struct

N = 32
HOT = (20, 15)  # x, y of the tip


def inside(x, y):
    """The arrow: a shaft from x 4 to 13, rows 13-17, then a head to the tip."""
    if 4 <= x <= 13 and 13 <= y <= 17:
        return True
    if 12 <= x <= 20:
        half = 20 - x  # the head narrows towards the tip
        return abs(y - 15) <= half and abs(y - 15) <= 7
    return False


def outline(x, y):
    return not inside(x, y) and any(inside(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def inside_pipette(x, y):
    """A pipette from the tip (2, 29) up to the bulb at the top right."""
    d = x - 2 - (29 - y)  # distance across the diagonal
    along = x - 2 + (29 - y)  # distance along it
    if 0 <= along <= 30 and abs(d) <= 1:
        return True
    return 30 < along <= 44 and abs(d) <= 4


def outline_pipette(x, y):
    return not inside_pipette(x, y) and any(
        inside_pipette(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def inside_hsplit(x, y):
    """Two upright bars at x 14 and 17 (rows 6-25) with arrows at rows 14-17."""
    if x in (14, 17) and 6 <= y <= 25:
        return True
    if 15 <= y <= 16 and (5 <= x <= 13 or 18 <= x <= 26):
        return True
    # arrow heads at x 5 (pointing left) and x 26 (pointing right)
    for tip, step in ((4, 1), (27, -1)):
        d = (x - tip) * step
        if 0 <= d <= 4 and abs(y - 15.5) <= d:
            return True
    return False


def inside_vsplit(x, y):
    return inside_hsplit(y, x)


def inside_drag_arrow(x, y):
    """An arrow from the tip (1, 1): a head down to row 12 and a shaft to row 17."""
    if 1 <= y <= 12 and 1 <= x <= y:
        return True
    d = x - y  # along the shaft, the arrow's slanted lower edge
    return 5 <= y <= 17 and 3 <= x <= 7 and -3 <= d <= 1 and y - x <= 11


def in_drag_box(x, y):
    return 12 <= x <= 27 and 17 <= y <= 28


def drag_cursor(mark):
    """The arrow over a button box; the box holds a mark (white pixels)."""
    def inside(x, y):
        return in_drag_box(x, y) or inside_drag_arrow(x, y)

    def outline(x, y):
        if in_drag_box(x, y):
            return mark(x, y)
        return not inside_drag_arrow(x, y) and any(
            inside_drag_arrow(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    return inside, outline


def mark_none(x, y):
    return 14 <= x <= 25 and 19 <= y <= 26 and not (14 <= x <= 25 and 22 <= y <= 23)


def mark_plus(x, y):
    return 14 <= x <= 25 and 19 <= y <= 26 and not (x in (19, 20) or y in (22, 23))


def mark_cross(x, y):
    if not (14 <= x <= 25 and 19 <= y <= 26):
        return False
    u, v = x - 14, y - 19
    return not (abs(u - v * 11 / 7) <= 1 or abs(u - (7 - v) * 11 / 7) <= 1)


def in_tab_page(x, y):
    """A document page (x 12-27, rows 18-28) with a tab on its top edge (x 12-19, rows 15-18)."""
    return (12 <= x <= 27 and 18 <= y <= 28) or (12 <= x <= 19 and 15 <= y <= 18)


def mark_tab_page(x, y):
    """The page and the tab are drawn as outlines: their insides are white."""
    return (13 <= x <= 26 and 19 <= y <= 27) or (13 <= x <= 18 and 16 <= y <= 18)


def tab_move_cursor():
    def inside(x, y):
        return in_tab_page(x, y) or inside_drag_arrow(x, y)

    def outline(x, y):
        if in_tab_page(x, y):
            return mark_tab_page(x, y)
        return not inside_drag_arrow(x, y) and any(
            inside_drag_arrow(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    return inside, outline


def in_no_drop_sign(x, y):
    """A ring around (21, 22) with a bar from its top left to its bottom right."""
    dx, dy = x - 21, y - 22
    r = (dx * dx + dy * dy) ** 0.5
    return 4.5 <= r <= 7 or (r < 5 and abs(dx - dy) <= 1)


def no_drop_cursor():
    def inside(x, y):
        return in_no_drop_sign(x, y) or inside_drag_arrow(x, y)
    return inside, outline_of(inside)


def in_zoom_glass(x, y):
    """A lens ring around (12, 12), a plus inside it and a handle to the bottom right."""
    dx, dy = x - 12, y - 12
    r = (dx * dx + dy * dy) ** 0.5
    if 7 <= r <= 9.5:
        return True
    if (abs(dx) <= 4 and abs(dy) <= 0.5) or (abs(dy) <= 4 and abs(dx) <= 0.5):
        return True
    d = x - y  # along the handle's diagonal
    return 18 <= x <= 27 and 18 <= y <= 27 and abs(d) <= 1.5


def outline_of(inside):
    def outline(x, y):
        return not inside(x, y) and any(inside(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    return outline


def in_no_drop_circle(x, y):
    """A ring around (15, 15) with a bar from its top left to its bottom right."""
    dx, dy = x - 15.5, y - 15.5
    r = (dx * dx + dy * dy) ** 0.5
    return 8.5 <= r <= 12 or (r < 9 and abs(dx - dy) <= 1.5)


def in_header_cell(x, y):
    """A header cell (x 10-29, rows 17-27) below the arrow's tip."""
    return 10 <= x <= 29 and 17 <= y <= 27


def mark_removed_cell(x, y):
    """The cell's inside is white except a cross from corner to corner."""
    if not (11 <= x <= 28 and 18 <= y <= 26):
        return False
    u, v = x - 11, y - 18
    return not (abs(u - v * 17 / 8) <= 1.2 or abs(u - (8 - v) * 17 / 8) <= 1.2)


def remove_column_cursor():
    def inside(x, y):
        return in_header_cell(x, y) or inside_drag_arrow(x, y)

    def outline(x, y):
        if in_header_cell(x, y):
            return mark_removed_cell(x, y)
        return not inside_drag_arrow(x, y) and any(
            inside_drag_arrow(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    return inside, outline


def cur_bytes(inside=inside, outline=outline, hot=HOT):
    # XOR mask: 1 = white; AND mask: 1 = transparent. Rows bottom-up, 4 bytes each.
    xor_rows, and_rows = [], []
    for y in reversed(range(N)):
        xb, ab = 0, 0
        for x in range(N):
            bit = 1 << (31 - x)
            if outline(x, y):
                xb |= bit
            elif not inside(x, y):
                ab |= bit
        xor_rows.append(struct.pack(">I", xb))
        and_rows.append(struct.pack(">I", ab))
    header = struct.pack("<IiiHHIIiiII", 40, N, 2 * N, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    image = header + palette + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 2, 1) + struct.pack("<BBBBHHII", N, N, 2, 0, hot[0], hot[1], len(image), 22)
    return directory + image


def main():
    path = os.path.join("resources", "qel", "calendar_week_17066.cur")
    with open(path, "wb") as f:
        f.write(cur_bytes())
    path = os.path.join("resources", "qel", "colorpick_16145.cur")
    with open(path, "wb") as f:
        f.write(cur_bytes(inside_pipette, outline_pipette, (2, 29)))
    for name, mark in (("dragmove_16146.cur", mark_none), ("dragcopy_16004.cur", mark_plus),
                       ("dragdelete_16133.cur", mark_cross)):
        inside_drag, outline_drag = drag_cursor(mark)
        with open(os.path.join("resources", "qel", name), "wb") as f:
            f.write(cur_bytes(inside_drag, outline_drag, (1, 1)))
    for name, (inside_tab, outline_tab) in (("tabmove_17047.cur", tab_move_cursor()),
                                            ("tabnodrop_17048.cur", no_drop_cursor())):
        with open(os.path.join("resources", "qel", name), "wb") as f:
            f.write(cur_bytes(inside_tab, outline_tab, (1, 1)))
    for name, inside_split in (("hsplit_30980.cur", inside_hsplit), ("vsplit_30981.cur", inside_vsplit)):
        with open(os.path.join("resources", "qel", name), "wb") as f:
            f.write(cur_bytes(inside_split, outline_of(inside_split), (16, 16)))
    with open(os.path.join("resources", "qel", "nodrop_30982.cur"), "wb") as f:
        f.write(cur_bytes(in_no_drop_circle, outline_of(in_no_drop_circle), (15, 15)))
    with open(os.path.join("resources", "qel", "chartzoom_30978.cur"), "wb") as f:
        f.write(cur_bytes(in_zoom_glass, outline_of(in_zoom_glass), (12, 12)))
    inside_remove, outline_remove = remove_column_cursor()
    with open(os.path.join("resources", "qel", "removecolumn_17063.cur"), "wb") as f:
        f.write(cur_bytes(inside_remove, outline_remove, (1, 1)))


if __name__ == "__main__":
    main()
