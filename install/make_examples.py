#!/usr/bin/python3
"""Digitises the example designs and writes them, as machine files, into install/examples.

Shapes are drawn in millimetres with y pointing down. A point is a complex number, so that moving
is adding and turning is multiplying. Running this again gives the same bytes.
"""

import cmath
import math
import struct
from dataclasses import dataclass
from pathlib import Path

# ---------------------------------------------------------------------------------------- threads


@dataclass(frozen=True)
class Thread:
    rgb: tuple
    brother: int  # its position in the Brother palette
    janome: int  # the nearest index in the Janome palette


BLACK = Thread((0, 0, 0), 20, 1)
WHITE = Thread((240, 240, 240), 29, 2)
RED = Thread((237, 23, 31), 5, 42)
PINK = Thread((249, 147, 188), 43, 17)
ROSE = Thread((246, 74, 138), 25, 9)
FUCHSIA = Thread((199, 1, 86), 51, 40)
VERMILION = Thread((254, 55, 15), 28, 74)
GOLD = Thread((255, 217, 17), 58, 37)
TANGERINE = Thread((254, 158, 50), 52, 71)
DEEP_GOLD = Thread((232, 169, 0), 11, 69)
BROWN = Thread((178, 118, 36), 26, 55)
DARK_BROWN = Thread((42, 19, 1), 24, 14)
LIME = Thread((112, 188, 31), 14, 22)
MOSS = Thread((47, 126, 32), 56, 6)
TEAL = Thread((0, 135, 119), 3, 49)
LIGHT_BLUE = Thread((168, 222, 235), 53, 26)
SKY = Thread((37, 132, 187), 32, 61)
NAVY = Thread((14, 31, 124), 1, 12)
PURPLE = Thread((78, 41, 144), 55, 41)

# ----------------------------------------------------------------------------------------- shapes


def turn(degrees):
    return cmath.rect(1, math.radians(degrees))


def placed(path, at=0, degrees=0, size=1):
    return [at + point * turn(degrees) * size for point in path]


def mirrored(path):
    return [-point.conjugate() for point in path]


def closed(path):
    return path + path[:1]


def arc(centre, radius, start=0, end=360):
    return [centre + radius * turn(start + (end - start) * i / 72) for i in range(73)]


def curve(*points):
    """Cubic Bezier pieces, each starting where the last one ends."""
    path = [points[0]]
    for a, b, c, d in zip(points[::3], points[1::3], points[2::3], points[3::3]):
        for t in (i / 24 for i in range(1, 25)):
            path.append((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t**2 * c + t**3 * d)
    return path


def petal_edge(length, width):
    """One side of a pointed petal that grows from the origin to the right."""
    return curve(0, 0.25 * length + 0.62j * width, 0.65 * length + 0.72j * width, length)


def petal(length, width):
    edge = petal_edge(length, width)
    return edge + [point.conjugate() for point in reversed(edge)]


def length_of(path):
    return sum(abs(b - a) for a, b in zip(path, path[1:]))


def spaced(path, count):
    """count + 1 points at equal distances along the path."""
    gap = length_of(path) / count
    points, ahead = [path[0]], gap
    for a, b in zip(path, path[1:]):
        while ahead < abs(b - a):
            points.append(a + (b - a) * ahead / abs(b - a))
            ahead += gap
        ahead -= abs(b - a)
    return points[:count] + [path[-1]]


# --------------------------------------------------------------------------------------- stitches
# Each of these answers a list of runs. A run is sewn without cutting the thread.

SATIN_PITCH = 0.19  # from one needle point to the next, which lies on the other edge
FILL_PITCH = 0.26
FILL_STITCH = 3.6


def running(path, stitch=2.0):
    return [spaced(path, math.ceil(length_of(path) / stitch))]


def bold(path):
    """A running stitch sewn there and back."""
    [run] = running(path)
    return [run + run[-2::-1]]


def satin_between(one_edge, other_edge):
    count = math.ceil(max(length_of(one_edge), length_of(other_edge)) / SATIN_PITCH)
    rungs = list(zip(spaced(one_edge, count), spaced(other_edge, count)))
    [underlay] = running([(a + b) / 2 for a, b in reversed(rungs)])
    return [underlay + [rung[i % 2] for i, rung in enumerate(rungs)]]


def satin(path, width, end_width=None):
    """A column along the path, which may taper."""
    spine = spaced(path, math.ceil(length_of(path) / SATIN_PITCH))
    zigzag = []
    for i, point in enumerate(spine):
        heading = spine[min(i + 4, len(spine) - 1)] - spine[max(i - 4, 0)]
        half = (width + ((end_width or width) - width) * i / len(spine)) / 2
        zigzag.append(point + heading / abs(heading) * 1j * half * (-1) ** i)
    return [running(spine[::-1])[0] + zigzag]


def satin_dot(centre, radius):
    return satin_between(arc(centre, radius, 135, 315), arc(centre, radius, 135, -45))


def satin_petal(at, degrees, length, width):
    edge = petal_edge(length, width)
    other = [point.conjugate() for point in edge]
    return moved(satin_between(edge, other), at, degrees)


def satin_leaf(at, degrees, length, width):
    """Two halves that slant towards the tip and meet at the vein."""
    edge = petal_edge(length, width)
    vein = [0, 0.8 * length]
    halves = (edge[3:], [point.conjugate() for point in edge[3:]])
    return moved(joined(satin_between(vein, half) for half in halves), at, degrees)


def spans_at(outline, y):
    """The stretches of a level line that lie inside the outline."""
    crossed = [(a, b) for a, b in zip(outline, closed(outline)[1:]) if (a.imag <= y) != (b.imag <= y)]
    xs = sorted(a.real + (b - a).real * (y - a.imag) / (b - a).imag for a, b in crossed)
    return list(zip(xs[::2], xs[1::2]))


def fill_rows(outline, degrees, pitch):
    """Rows to and fro. Where the outline forks, each branch becomes a run of its own."""
    level = placed(outline, degrees=-degrees)
    top, bottom = min(p.imag for p in level), max(p.imag for p in level)
    runs, growing = [], []
    for row in range(math.ceil((bottom - top) / pitch)):
        y = top + (row + 0.5) * pitch
        above, growing = growing, []
        for left, right in spans_at(level, y):
            # The needle points move on by a third of a stitch each row, which gives the weave.
            grid = range(math.floor(left / FILL_STITCH) - 1, math.ceil(right / FILL_STITCH))
            inner = [(column + row % 3 / 3) * FILL_STITCH for column in grid]
            xs = [left] + [x for x in inner if left + 0.6 < x < right - 0.6] + [right]
            points = [complex(x, y) for x in (xs[::-1] if row % 2 else xs)]
            run = next((run for run in above if abs(run[-1] - points[0]) < 2 + pitch), None)
            if run is None:
                runs.append(points)
                run = points
            else:
                above.remove(run)
                run += points[1:] if abs(run[-1] - points[0]) < 0.6 else points
            growing.append(run)
    return moved([run for run in runs if length_of(run) > 1], degrees=degrees)


def tatami(outline, degrees):
    """A woven fill over a sparse underlay that lies across it."""
    return fill_rows(outline, degrees + 90, 2.5) + fill_rows(outline, degrees, FILL_PITCH)


def joined(motifs):
    return [run for runs in motifs for run in runs]


def moved(runs, at=0, degrees=0, size=1):
    return [placed(run, at, degrees, size) for run in runs]


def around(count, motif, start=0):
    """The runs of a motif, repeated about the origin."""
    return joined(moved(motif, degrees=start + 360 * i / count) for i in range(count))


def both_sides(runs):
    return runs + [mirrored(run) for run in runs]


# ---------------------------------------------------------------------------------------- designs
# A design is a list of colour blocks in sewing order: (thread, runs).


def sunflower():
    stem = curve(20j, -5 + 40j, 6 + 58j, -1 + 82j)
    seeds = joined(satin_dot(1.62 * math.sqrt(i) * turn(137.5 * i), 0.75) for i in range(1, 56))
    leaves = [(0.8 + 64j, -32, 38, 17), (0.2 + 70j, -152, 34, 15)]
    veins = joined(moved(satin([0, 0.8 * length], 1.4, 0.7), at, angle) for at, angle, length, _ in leaves)
    return [
        (LIME, joined(satin_leaf(*leaf) for leaf in leaves)),
        (MOSS, satin(stem, 3, 4) + veins),
        (TANGERINE, around(16, satin_petal(12, 0, 25, 8.5), 11.25)),
        (GOLD, around(16, satin_petal(11, 0, 23, 8))),
        (DARK_BROWN, tatami(arc(0, 14), 30)),
        (BROWN, satin(arc(0, 14.2), 2.4) + seeds),
    ]


def butterfly():
    fore = curve(2 - 3j, 10 - 26j, 34 - 44j, 52 - 40j, 62 - 36j, 54 - 14j, 45 - 4j, 36 + 4j, 14 + 2j, 2 - 3j)
    hind = curve(2 + 1j, 16 - 2j, 40 + 0j, 43 + 15j, 45 + 28j, 32 + 42j, 21 + 39j, 10 + 35j, 4 + 16j, 2 + 1j)
    rays = [(7 - 6j, -47, 36, 6.5), (9 - 5j, -31, 40, 7), (10 - 3.5j, -14, 32, 6)]
    rays += [(7 + 4j, 20, 27, 6), (6 + 5j, 43, 30, 6.5), (5.5 + 7j, 64, 24, 5)]
    spots = [(40 - 35.5j, 1.8), (47 - 35j, 2.2), (51.5 - 30j, 2), (49 - 23j, 1.8), (45.5 - 16.5j, 1.5)]
    spots += [(37.5 + 19j, 1.7), (34.5 + 25.5j, 1.5), (30 + 31j, 1.7), (23.5 + 33.5j, 1.5)]
    feeler = bold(curve(1 - 15j, 2 - 24j, 6 - 32j, 11 - 35j)) + satin_dot(11.5 - 35.3j, 1.3)
    body = satin_petal(26j, -90, 30, 6) + satin_petal(4j, -90, 18, 7.5) + satin_dot(-14j, 3.2)
    return [
        (PURPLE, both_sides(tatami(hind, 50))),
        (SKY, both_sides(tatami(fore, -35))),
        (LIGHT_BLUE, both_sides(joined(satin_petal(*ray) for ray in rays[:3]))),
        (PINK, both_sides(joined(satin_petal(*ray) for ray in rays[3:]))),
        (GOLD, both_sides(joined(satin_dot(*spot) for spot in spots))),
        (NAVY, both_sides(satin(hind[5:-1], 2) + satin(fore, 2.2) + feeler) + body),
    ]


def heart():
    half = curve(-17j, 5 - 35j, 36 - 37j, 37 - 11j, 37 + 8j, 12 + 22j, 35j)
    outline = half + mirrored(half)[::-1]
    lace = joined(satin_dot(point, 3.9) for point in spaced(placed(half, 0.6j, size=1.04)[4:], 15))
    beads = joined(satin_dot(point, 0.9) for point in spaced(placed(half, -1.5j, size=0.84)[3:-2], 17))
    daisy = moved(around(8, satin_petal(2, 0, 12, 5.5), 22.5), 3j)
    return [
        (PINK, both_sides(lace)),
        (RED, tatami(outline, 35)),
        (FUCHSIA, both_sides(satin(half, 3)) + satin_dot(35j, 1.6) + satin_dot(-17j, 1.6)),
        (WHITE, both_sides(beads) + daisy),
        (GOLD, satin_dot(3j, 3.2)),
    ]


def anchor():
    arm = satin(curve(-1 + 29j, 10 + 29j, 22 + 22j, 25 + 9j), 6, 3.5)
    fluke = satin_between([26.5 + 1j, 18.5 + 12j], [26.5 + 1j, 30.5 + 14.5j])
    shank = satin([-24j, 29j], 4.5, 6.5) + satin_between([-4.5 + 30j, 37j], [4.5 + 30j, 37j])
    stock = satin([-14 - 16j, 14 - 16j], 4) + both_sides(satin_dot(15 - 16j, 3))
    ring = satin(arc(-29j, 5.3, 90, 450), 3)
    strand = satin_petal(48.7 - 3.6j, 118, 8.6, 3.3)
    star = around(5, satin_between([-1.6j + 1, 5.5], [1.6j + 1, 5.5]), -90) + satin_dot(0, 1.8)
    return [
        (DEEP_GOLD, around(64, strand)),
        (SKY, bold(arc(0, 42.5)) + bold(arc(0, 51.3))),
        (NAVY, both_sides(arm + fluke) + shank + stock + ring),
        (RED, both_sides(moved(star, 28 - 12j))),
    ]


def sailing_boat():
    main_sail = curve(2 - 56j, 20 - 40j, 32 - 16j, 36 + 6j) + [2 + 6j]
    jib = curve(-3 - 48j, -20 - 34j, -33 - 14j, -39 + 6j) + curve(-39 + 6j, -28 + 3j, -14 + 3j, -3 + 6j)
    hull = [-46 + 12j] + curve(44 + 12j, 42 + 20j, 37 + 26j, 31 + 30j)
    hull += curve(-28 + 30j, -36 + 26j, -42 + 20j, -46 + 12j)
    bands = [(left, right, y) for y in (-30, -16, -2) for left, right in spans_at(main_sail, y)]
    stripes = joined(satin([complex(left, y), complex(right - 0.5, y)], 5) for left, right, y in bands)
    flag = satin_between([1 - 65j, 15 - 61.5j], [1 - 58.5j, 15 - 61.5j])
    hems = satin(closed(main_sail), 1.2) + satin(closed(jib), 1.2)
    gull = both_sides(satin(curve(0, 1.5 - 3j, 4.5 - 4j, 7 - 2j), 1.4, 0.7))
    sun = satin_dot(0, 5) + satin(arc(0, 6), 3.5) + around(12, satin([9.5, 15], 2.2, 0.7))

    def wave(y, half_width):
        return [complex(x / 2, y + 1.8 * math.sin(x / 6 + y)) for x in range(-2 * half_width, 2 * half_width)]

    return [
        (GOLD, moved(sun, -46 - 44j)),
        (LIGHT_BLUE, tatami(main_sail, 70)),
        (TANGERINE, tatami(jib, -60)),
        (RED, stripes + tatami(hull, 0) + flag),
        (WHITE, joined(satin_dot(x + 20j, 2.2) for x in (-22, -8, 6, 20))),
        (BROWN, satin([12j, -66j], 2.8, 1.8) + satin([-47 + 12j, 45 + 12j], 3)),
        (NAVY, hems + moved(gull, 42 - 46j) + moved(gull, 53 - 34j)),
        (SKY, satin(wave(30, 62), 5) + satin(wave(44, 36), 3)),
        (TEAL, satin(wave(37, 50), 4)),
    ]


def mandala():
    """Eight different threads: a machine with four or six needles has to stop for more."""
    lobe = placed(petal(30, 21), 27)
    return [
        (TEAL, around(12, tatami(lobe, 0))),
        (NAVY, around(12, satin(lobe[:25], 1.5) + satin(lobe[25:], 1.5))),
        (LIGHT_BLUE, around(12, satin_petal(37, 0, 15, 6.5))),
        (FUCHSIA, around(12, satin_leaf(20, 0, 25, 13), 15)),
        (TANGERINE, around(12, satin_dot(49.5, 2.4) + satin_dot(54.6, 1.4) + satin_petal(22, 0, 12, 5), 15)),
        (PURPLE, tatami(arc(0, 23), 45)),
        (PINK, around(12, satin_petal(5, 0, 15.5, 5.2))),
        (GOLD, satin(arc(0, 23), 2.8) + satin_dot(0, 4.5) + around(12, satin_dot(19, 1), 15)),
    ]


def ladybird():
    shell = arc(0, 19, -90, 90)
    head = placed(arc(0, 9.5), -18j)
    legs = [curve(14 - 9j, 19 - 11j, 22 - 13j, 23 - 18j), curve(17, 21 - 1j, 24, 26 + 3j)]
    legs += [curve(14 + 10j, 19 + 11j, 21 + 14j, 22 + 19j)]
    feeler = bold(curve(3 - 26j, 4 - 30j, 6 - 33j, 10 - 33j)) + satin_dot(10 - 33j, 1.3)
    spots = satin_dot(8 - 8j, 3.2) + satin_dot(12 + 2.5j, 2.7) + satin_dot(6 + 10.5j, 3)
    leaf = placed(petal(112, 70), -52 + 18j, -22)
    veins = satin([-8.6, 103.5], 3, 1)
    vein = curve(0, 0.1 + 0.3j, 0.3 + 0.6j, 0.6 + 0.8j)
    for along, reach in ((14, 25), (32, 33), (52, 33), (72, 25)):
        for side in (vein, [point.conjugate() for point in vein]):
            veins += satin(placed(side, along, size=reach), 1.5, 0.7)

    def on_leaf(runs):
        return moved(runs, 1j, 40, 0.9)

    return [
        (LIME, tatami(leaf, 30)),
        (MOSS, moved(veins, -52 + 18j, -22) + satin(leaf[:25], 2) + satin(leaf[25:], 2)),
        (BLACK, on_leaf(both_sides(joined(satin(leg, 1.6) for leg in legs) + feeler) + tatami(head, 0))),
        (VERMILION, on_leaf(both_sides(tatami(shell, 60)))),
        (BLACK, on_leaf(both_sides(spots) + satin([-19j, 19j], 1.4) + satin(arc(0, 19), 1.5))),
        (WHITE, on_leaf(both_sides(satin_dot(4 - 23j, 1.7)))),
    ]


# ---------------------------------------------------------------------------------- machine files

STITCH, JUMP, CHANGE = range(3)
LONGEST_MOVE = 121  # of a ".dst" record, the shortest of the four formats
TRIM_JUMPS = 3  # so many jumps in a row make a machine cut the thread


def tied(run):
    """The run with a tiny stitch there and back at each end, so that a cut thread holds."""

    def knot(at, towards):
        return [at, at + (towards - at) * min(1, 0.6 / max(abs(towards - at), 0.01))]

    return knot(run[0], run[1]) + run + knot(run[-1], run[-2])[::-1]


class Pattern:
    """A design centred on the start point, in whole tenths of a millimetre."""

    def __init__(self, name, design):
        self.name = name
        self.threads = [thread for thread, _ in design]
        points = [point for _, runs in design for run in runs for point in run]
        xs, ys = [p.real for p in points], [p.imag for p in points]
        centre = complex(min(xs) + max(xs), min(ys) + max(ys)) / 2
        self.blocks = [[self.on_grid(tied(run), centre) for run in runs] for _, runs in design]
        xs, ys = zip(*(point for runs in self.blocks for run in runs for point in run))
        self.left, self.top, self.right, self.bottom = min(xs), min(ys), max(xs), max(ys)
        self.width, self.height = self.right - self.left, self.bottom - self.top

    @staticmethod
    def on_grid(run, centre):
        points = [(round((p - centre).real * 10), round((p - centre).imag * 10)) for p in run]
        return [point for point, last in zip(points, [None] + points) if point != last]

    def moves(self, least_jumps=TRIM_JUMPS):
        """(kind, dx, dy) for each record, with y pointing down."""
        x = y = 0

        def go(kind, to_x, to_y, least=1):
            nonlocal x, y
            needed = math.ceil(max(abs(to_x - x), abs(to_y - y)) / LONGEST_MOVE)
            for left in range(max(least, needed), 0, -1):
                dx, dy = round((to_x - x) / left), round((to_y - y) / left)
                x, y = x + dx, y + dy
                yield kind, dx, dy

        for number, runs in enumerate(self.blocks):
            if number > 0:
                yield CHANGE, 0, 0
            for run in runs:
                yield from go(JUMP, *run[0], least_jumps)
                for point in run:
                    yield from go(STITCH, *point)


def dst_record(kind, dx, dy):
    record = [0, 0, {STITCH: 0x03, JUMP: 0x83, CHANGE: 0xC3}[kind]]
    # For the ternary digits 1, 3, 9, 27 and 81: the byte, and the bits that add and subtract it.
    x_bits = ((0, 0x01, 0x02), (1, 0x01, 0x02), (0, 0x04, 0x08), (1, 0x04, 0x08), (2, 0x04, 0x08))
    y_bits = ((0, 0x80, 0x40), (1, 0x80, 0x40), (0, 0x20, 0x10), (1, 0x20, 0x10), (2, 0x20, 0x10))
    for move, bits in ((dx, x_bits), (-dy, y_bits)):
        rest = move + LONGEST_MOVE
        for byte, plus, minus in bits:
            rest, digit = divmod(rest, 3)
            record[byte] |= (minus, 0, plus)[digit]
    return bytes(record)


def dst(pattern):
    moves = list(pattern.moves())
    end_x, end_y = pattern.blocks[-1][-1][-1]
    fields = [f"LA:{pattern.name:16}", f"ST:{len(moves) + 1:7}", f"CO:{len(pattern.blocks) - 1:3}"]
    fields += [f"+X:{pattern.right:5}", f"-X:{-pattern.left:5}"]
    fields += [f"+Y:{-pattern.top:5}", f"-Y:{pattern.bottom:5}"]
    fields += [f"AX:{end_x:=+6}", f"AY:{-end_y:=+6}", "MX:+    0", "MY:+    0", "PD:******", "\x1a"]
    header = "\r".join(fields).encode().ljust(512)
    return header + b"".join(dst_record(*move) for move in moves) + b"\x00\x00\xf3"


def rgb(pattern):
    return b"".join(bytes(thread.rgb) + b"\x00" for thread in pattern.threads)


def pairs(pattern, jump):
    escapes = {STITCH: b"", JUMP: jump, CHANGE: b"\x80\x01"}
    return b"".join(escapes[kind] + struct.pack("bb", dx, -dy) for kind, dx, dy in pattern.moves())


def jef(pattern):
    records = pairs(pattern, b"\x80\x02") + b"\x80\x10"
    count = len(pattern.threads)
    reach = (-pattern.left, -pattern.top, pattern.right, pattern.bottom)
    hoop = 0 if max(reach) <= 550 else 2  # 110 x 110 mm, or 140 x 200 mm
    header = struct.pack("<II14s2x", 116 + 8 * count, 10, b"20260101120000")
    header += struct.pack("<3I4i", count, len(records) // 2, hoop, *reach)
    for half_width, half_height in ((550, 550), (250, 250), (700, 1000), (700, 1000)):
        margins = [half - used for half, used in zip((half_width, half_height) * 2, reach)]
        header += struct.pack("<4i", *(margins if min(margins) >= 0 else [-1] * 4))
    header += struct.pack(f"<{2 * count}I", *(thread.janome for thread in pattern.threads), *[13] * count)
    return header + records


def pec_long(move, flags):
    return struct.pack(">H", flags << 8 | move & 0xFFF)


def pec_stitches(pattern):
    codes, changes = bytearray(), 0
    for kind, *move in pattern.moves(least_jumps=1):
        if kind == CHANGE:
            codes += bytes((0xFE, 0xB0, 2 - changes % 2))
            changes += 1
            continue
        for axis in move:
            if kind == JUMP:
                codes += pec_long(axis, 0xA0)
            else:
                codes += bytes([axis & 0x7F]) if -63 <= axis <= 62 else pec_long(axis, 0x80)
    return codes + b"\xff"


def pec_icon(pattern, blocks):
    """The 48 x 38 picture that the machine's display shows, in its rounded frame."""
    scale = min(39 / pattern.width, 29 / pattern.height)
    dots = {(round(23.5 + x * scale), round(18.5 + y * scale)) for run in joined(blocks) for x, y in run}
    dots |= {(x, y) for x in range(4, 44) for y in (1, 36)} | {(x, y) for x in (1, 46) for y in range(4, 34)}
    dots |= {(x, y) for a, b in ((3, 2), (2, 3)) for x in (a, 47 - a) for y in (b, 37 - b)}
    return sum(1 << (48 * y + x) for x, y in dots).to_bytes(6 * 38, "little")


def pec_section(pattern):
    colours = bytes([len(pattern.threads) - 1] + [thread.brother for thread in pattern.threads])
    header = f"LA:{pattern.name:16}\r".encode().ljust(32) + b"\xff\x00\x06\x26".ljust(16) + colours
    stitches = pec_stitches(pattern)
    frame = b"\x00\x00" + (20 + len(stitches)).to_bytes(3, "little") + b"\x31\xff\xf0"
    frame += struct.pack("<4H", pattern.width, pattern.height, 480, 432)
    frame += pec_long(-pattern.left, 0x90) + pec_long(-pattern.top, 0x90)
    icons = [pec_icon(pattern, pattern.blocks)] + [pec_icon(pattern, [runs]) for runs in pattern.blocks]
    return header.ljust(512) + frame + stitches + b"".join(icons)


def pes_section(pattern):
    """The same stitches in absolute positions, which is what editing programs read."""
    segments, colour_starts, needle = [], [], (0, 0)
    for thread, runs in zip(pattern.threads, pattern.blocks):
        colour_starts.append(struct.pack("<HH", len(segments), thread.brother))
        for run in runs:
            for is_jump, points in ((1, [needle, run[0]]), (0, run)):
                positions = b"".join(struct.pack("<hh", *point) for point in points)
                segments.append(struct.pack("<3H", is_jump, thread.brother, len(points)) + positions)
            needle = run[-1]

    def class_name(name):
        return b"\xff\xff\x00\x00" + struct.pack("<H", len(name)) + name

    large_hoop = max(pattern.width, pattern.height) > 1000
    edges = (pattern.left, pattern.top, pattern.right, pattern.bottom)
    bounds = struct.pack("<4h", *(1000 + edge for edge in edges))
    section = struct.pack("<3H", large_hoop, 1, 1) + class_name(b"CEmbOne") + bounds * 2
    section += struct.pack("<6f", 1, 0, 0, 1, 1000, 1000)
    section += struct.pack("<5h8x", 1, pattern.left, pattern.bottom, pattern.width, pattern.height)
    section += struct.pack("<H", len(segments)) + class_name(b"CSewSeg") + b"\x03\x80".join(segments)
    return section + struct.pack("<H", len(colour_starts)) + b"".join(colour_starts) + bytes(8)


def pes(pattern):
    section = pes_section(pattern)
    return b"#PES0001" + struct.pack("<I", 12 + len(section)) + section + pec_section(pattern)


EXAMPLES = (
    ("Ancora", anchor, (dst, rgb)),
    ("Borboleta", butterfly, (pes,)),
    ("Coracao", heart, (jef,)),
    ("Girassol", sunflower, (pes,)),
    ("Joaninha", ladybird, (dst, rgb)),
    ("Mandala", mandala, (dst, rgb)),
    ("Veleiro", sailing_boat, (jef,)),
)


def main():
    folder = Path(__file__).parent / "examples"
    folder.mkdir(exist_ok=True)
    for name, design, writers in EXAMPLES:
        pattern = Pattern(name, design())
        for writer in writers:
            (folder / f"{name}.{writer.__name__}").write_bytes(writer(pattern))
        print(f"{name}: {pattern.width / 10} x {pattern.height / 10} mm, {len(pattern.blocks)} blocks")


if __name__ == "__main__":
    main()
