#!/usr/bin/env python3
"""Pulls the room tile grids out of design documents into a C++ source.

Two ways of writing a grid are read. The older announces it with

    Room <id>, `<Class>`: <w> x <h> pixels, <c> columns x <r> rows.

followed by a fenced block of <r> lines of <c> digits, the rows from the top.
The newer announces one or more rooms with

    Room <id>[, the trial hall]: <w> x <h> pixels, <c> columns by <r> rows, loaded with ...
    Rooms <id>, <id> and <id>: <w> x <h> pixels, <c> columns by <r> rows, ...

followed by a fenced block of <r> lines "NN cells": the row number, then one
character per column, "." for kind 0, "~" for kind 5 (water), a digit
otherwise. A heading that ends in "every cell is kind 0" has no block.
Sentences such as "rooms 153 and 158 have the same map", "Room 197 has the
grid of rooms 192 and 193" or "Rooms 177 and 178 use the same map as room
171" make an id use another room's grid.

Every grid is written out in one notation, one digit per cell, as raw string
literals; a grid used by several ids is written once and each id's entry
points at it. rooms/RoomLayout.cpp turns the grids into tile tables.

    extract_layouts.py [--classes rooms/RoomTable.cpp] DOC.md [FIRST:LAST ...] [DOC.md ...]
        > rooms/layouts/RoomLayouts.cpp

FIRST:LAST are 1-based line ranges of the document before them (the whole
document when none is given). Grids whose heading names no class take the
class from the room table given with --classes.
"""
import re
import sys

HEADER = re.compile(
    r"^Room (\d+), `(\w+)`: (\d+) x (\d+) pixels, (\d+) columns x (\d+) rows\.\s*$")

IDS = r"\d+(?:, \d+)*(?:,? and \d+)?"
LATE_HEADER = re.compile(
    rf"^Rooms? ({IDS})(?:, [\w ]+?)?(?: \([\w ]+\))?: (\d+) x (\d+) pixels, "
    r"(\d+) columns by (\d+) rows, loaded with `TileMap::Load\d+`(.*)$")
ALL_EMPTY = re.compile(r"^; every cell is kind 0\b")
LATE_ROW = re.compile(r"^(\d\d) ([0-8.~]+)\s*$")

# Sentences that give an id the grid of another room.
SAME_AS_HEADER = [
    re.compile(rf"\(rooms? ({IDS}) (?:has|have) the same map\)"),
    re.compile(rf"The same map serves the (?:[\w ]+ )?rooms ({IDS})"
               rf"(?: and the (?:[\w ]+ )?rooms ({IDS}))?"),
]
SAME_AS_NAMED = [
    re.compile(rf"\b[Rr]ooms? ({IDS}) (?:has|have) the (?:[\w ]+ )?(?:map|grid) of rooms? ({IDS})"),
    re.compile(rf"\b[Rr]ooms? ({IDS}) uses? the same map as rooms? ({IDS})"),
]


def id_list(text):
    return [int(v) for v in re.findall(r"\d+", text or "")]


def fenced_block(lines, i, room):
    while i < len(lines) and lines[i].strip() == "":
        i += 1
    if i >= len(lines) or not lines[i].startswith("```"):
        sys.exit(f"room {room}: no grid after its heading")
    i += 1
    body = []
    while i < len(lines) and not lines[i].startswith("```"):
        body.append(lines[i].rstrip("\n"))
        i += 1
    return body, i + 1


def check_size(room, w, h, cols, rows, body):
    if w != cols * 50 or h != rows * 50:
        sys.exit(f"room {room}: size {w}x{h} does not match {cols}x{rows} tiles")
    if len(body) != rows:
        sys.exit(f"room {room}: {len(body)} rows, expected {rows}")
    for r, line in enumerate(body):
        if len(line) != cols or not re.fullmatch(r"[0-8]+", line):
            sys.exit(f"room {room}: row {r} is not {cols} tile digits: {line!r}")


def late_rows(room, body):
    rows = []
    for r, line in enumerate(body):
        m = LATE_ROW.match(line)
        if not m or int(m.group(1)) != r:
            sys.exit(f"room {room}: row {r} is not \"{r:02d} cells\": {line!r}")
        rows.append(m.group(2).replace(".", "0").replace("~", "5"))
    return rows


def grids(lines, aliases):
    """Yields (ids, class or None, cols, rows, body); notes reuse sentences in aliases."""
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        for pattern in SAME_AS_NAMED:
            for m in pattern.finditer(line):
                for room in id_list(m.group(1)):
                    aliases.append((room, id_list(m.group(2))[0]))
        m = HEADER.match(line)
        if m:
            room, cls, w, h, cols, rows = int(m.group(1)), m.group(2), *map(int, m.groups()[2:])
            body, i = fenced_block(lines, i, room)
            check_size(room, w, h, cols, rows, body)
            yield [room], cls, cols, rows, body
            continue
        m = LATE_HEADER.match(line)
        if not m:
            continue
        ids = id_list(m.group(1))
        w, h, cols, rows = map(int, m.groups()[1:5])
        rest = m.group(6)
        for pattern in SAME_AS_HEADER:
            for sm in pattern.finditer(line):
                for group in sm.groups():
                    for room in id_list(group):
                        aliases.append((room, ids[0]))
        if ALL_EMPTY.match(rest):
            body = ["0" * cols] * rows
        else:
            body, i = fenced_block(lines, i, ids[0])
            body = late_rows(ids[0], body)
        check_size(ids[0], w, h, cols, rows, body)
        yield ids, None, cols, rows, body


def room_classes(path):
    with open(path, encoding="utf-8") as f:
        return {int(m.group(1)): m.group(2)
                for m in re.finditer(r'ROOM_ROW\((\d+), (\w+)\)', f.read())}


def parse_args(argv):
    classes = {}
    docs = []   # (path, [(first, last)])
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--classes":
            classes = room_classes(args.pop(0))
        elif re.fullmatch(r"\d+:\d+", a):
            if not docs:
                sys.exit("a line range before any document")
            docs[-1][1].append(tuple(int(v) for v in a.split(":")))
        else:
            docs.append((a, []))
    if not docs:
        sys.exit(__doc__)
    return classes, docs


def main():
    classes, docs = parse_args(sys.argv[1:])
    found = []     # [ids, class, cols, rows, body]
    aliases = []   # (id, id whose grid it uses)
    for path, spans in docs:
        with open(path, encoding="utf-8") as f:
            doc = f.readlines()
        for first, last in spans or [(1, len(doc))]:
            found.extend([list(g) for g in grids(doc[first - 1:last], aliases)])

    owner = {}
    for g in found:
        for room in g[0]:
            if room in owner:
                sys.exit(f"room {room} has two grids")
            owner[room] = g
    # An id named as using another's grid: the grid it may carry itself must
    # be that same grid; it is then written only once.
    for room, source in sorted(set(aliases)):
        if source not in owner:
            sys.exit(f"room {room} uses the grid of room {source}, which has none")
        target = owner[source]
        mine = owner.get(room)
        if mine is target:
            continue
        if mine is not None:
            if mine[0] != [room] or mine[2:] != target[2:]:
                sys.exit(f"room {room} has its own grid, unlike room {source}'s")
            found.remove(mine)
        target[0].append(room)
        owner[room] = target

    def class_of(room):
        cls = classes.get(room)
        if cls is None:
            sys.exit(f"room {room}: no class name (give --classes)")
        return cls

    out = sys.stdout
    out.write("// Tile grids of the rooms, row by row from the top as they were drawn.\n")
    out.write("// Generated by tools/extract_layouts.py; edit the grids here or re-run it.\n")
    out.write('#include "rooms/RoomLayout.h"\n\n')
    out.write("namespace {\n\n")
    shared = [g for g in found if len(g[0]) > 1]
    if shared:
        out.write("// Grids that several rooms stand on.\n")
    for ids, _, _, _, body in shared:
        out.write(f"const char kGrid{ids[0]}[] = R\"(\n")
        for line in body:
            out.write(line + "\n")
        out.write(')";\n\n')
    out.write("const RoomLayout kRoomLayouts[] = {\n")
    entries = 0
    for ids, cls, cols, rows, body in found:
        if len(ids) == 1:
            name = cls if cls is not None else class_of(ids[0])
            out.write(f"    {{{ids[0]}, \"{name}\", {cols}, {rows}, R\"(\n")
            for line in body:
                out.write(line + "\n")
            out.write(')"},\n')
            entries += 1
            continue
        for room in sorted(ids):
            name = cls if cls is not None and room == ids[0] else class_of(room)
            out.write(f"    {{{room}, \"{name}\", {cols}, {rows}, kGrid{ids[0]}}},\n")
            entries += 1
    out.write("};\n\n")
    out.write("}  // namespace\n\n")
    out.write("const RoomLayout* RoomLayoutTable(int* count) {\n")
    out.write("  *count = static_cast<int>(sizeof kRoomLayouts / sizeof kRoomLayouts[0]);\n")
    out.write("  return kRoomLayouts;\n")
    out.write("}\n")
    print(f"{len(found)} grids for {entries} rooms", file=sys.stderr)


if __name__ == "__main__":
    main()
