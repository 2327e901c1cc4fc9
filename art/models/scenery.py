"""The ornaments that the player can buy, and the street and gardens round the store, which are modelled in
place and split into regions so that those out of view cost nothing."""

import random

from floor_plan import *

WATER = mix("sky", "blue", 0.3)
PALE = lighten("sage", 0.6)
WEST, SOUTH, EAST, NORTH = -64, -26, 56, 62
KERB, FAR_KERB, VERGE = -4.6, -11.6, -13.6


# Ornaments


def fountain():
    basin = lathe([(1.4, 0), (1.36, 0.36), (1.45, 0.4), (1.42, 0.52), (1.2, 0.52), (1.16, 0.36), (0.8, 0.36), (0.7, 0.36), (0, 0.36)],
                  ["stone", "white", "white", "white", "stone", WATER, lighten(WATER, 0.5), WATER], 16, caps=(False, False))
    bowl = lathe([(0.34, 0.36), (0.17, 0.6), (0.2, 0.9), (0.64, 1.12), (0.66, 1.22), (0.54, 1.22), (0.52, 1.17), (0, 1.17)],
                 ["white"] * 6 + [WATER], 12, caps=(False, False))
    spout = lathe([(0.12, 1.17), (0.07, 1.45), (0.24, 1.72), (0.16, 1.86), (0, 1.9)], lighten("sky", 0.4), 7, 180, (False, False))
    fall = tube([(0, 1.22, 0.5), (0, 1.2, 0.72), (0, 0.9, 0.86), (0, 0.36, 0.92)], [0.05, 0.06, 0.05, 0.035], lighten("sky", 0.3), 4)
    return basin + bowl + spout + (fall + disc(0.15, "white", 6).move(0, 0.375, 0.92)).ring(6, 30)


def benches():
    corner = bench("white").move(0.45, 0, -1.0) + bench("white").rotate(y=90).move(-1.05, 0, 0.45) + barrel().move(-1.05, 0, -1.05)
    return rug(3.3, 3.3, "sage", "cream") + corner + round_table("amber").move(0.45, 0, 0.4)


def duck():
    head = sphere(0.13, "gold", 7, 4) + cone(0.06, 0.13, "terracotta", 4).rotate(x=90).move(z=0.1)
    eyes = sphere(0.022, "ink", 4, 2).move(0.08, 0.05, 0.085).both_sides()
    return sphere((0.18, 0.14, 0.25), "gold", 7, 4).move(y=0.06) + (head + eyes).move(0, 0.26, 0.14)


def pond():
    water = lathe([(1.5, 0), (1.5, 0.1), (0.9, 0.1), (0, 0.1)], WATER, 14, caps=(False, False))
    water = water.paint(lambda p, _: mix(mix("blue", "sky", 0.35), "sky", p.xz.length / 1.5))
    stones = join(rock(0.36 + 0.07 * (i % 3), i).rotate(y=i * 26).move(*polar(1.5, i * 360 / 14)) for i in range(14))
    pad = disc(0.26, "leaf", 8).move(y=0.115)
    lily = pad + leaf(0.2, 0.13, "white", "pink", -20, widths=(1,), underside=False).rotate(x=-25).ring(6).move(y=0.13)
    reeds = join(tuft("forest").scale(1.5, 3 + i, 1.5).move(*polar(1.05, 150 + 22 * i)) for i in range(2))
    ducks = duck().rotate(y=60).move(0.2, 0.1, 0.1) + duck().scale(0.6).rotate(y=40).move(-0.3, 0.1, -0.15)
    return water + stones + lily.move(-0.65, 0, 0.5) + lily.move(0.7, 0, -0.45) + pad.move(0.3, 0, 0.8) + reeds + ducks


# The street and the neighbours


def wheels(x, z):
    wheel = lathe([(0.4, 0), (0.4, 0.24), (0.22, 0.28), (0, 0.3)], ["ink", "ink", "stone"], 10, caps=(False, False))
    return join(wheel.rotate(z=-90).move(x - 0.22, 0.4, along) for along in (-z, z)).both_sides()


def cabin(width, length, colour):
    ring = lambda margin, y: [Vector((x, y, z)) for x, z in rounded_rectangle(width - margin, length - margin * 2, 0.3, 2)]
    return loft([ring(0, 0), ring(0.22, 0.52), ring(0.28, 0.62), ring(0.5, 0.68)], [WATER, colour, colour], caps=(False, True))


def lamps(z):
    return sphere((0.17, 0.15, 0.08), lighten("gold", 0.5), 6, 3).move(0.55, 0.68, z).both_sides()


def car(colour):
    body = slab(1.8, 0.7, 3.7, colour, 0.45, 0.16).move(y=0.28) + slab(1.7, 0.16, 3.9, "white", 0.3).move(y=0.26)
    return body + cabin(1.6, 2.3, lighten(colour, 0.5)).move(0, 0.96, -0.2) + wheels(0.88, 1.15) + lamps(1.83)


def van():
    side = upright(emblem("logo", "forest")).rotate(y=90).move(1.01, 1.5, -0.75).both_sides()
    return (slab(1.9, 0.8, 4.4, "forest", 0.4, 0.12).move(y=0.28) + slab(2.0, 1.4, 2.8, "white", 0.2, 0.12).move(0, 0.85, -0.75)
            + cabin(1.75, 1.6, "forest").move(0, 1.06, 1.1) + side + wheels(0.95, 1.4) + lamps(2.2))


def bus_shelter():
    """Closed towards the camera and roofed, so that customers come and go in it unseen."""
    poster = lambda kind: pane(0.95, 1.3, ACCENTS[kind]) + upright(emblem(kind, "white")).scale(0.8).move(0, 0.65, 0.01)
    posters = join(poster(kind).move(x, 0.7, 1.07) for kind, x in zip(("flower", "wide_leaf", "cactus"), spread(3, 1.12)))
    walls = plank((3.6, 2.35, 0.1), PALE).move(z=1.0) + plank((0.1, 2.35, 1.7), PALE).move(1.8, 0, 0.2).both_sides()
    posts = join(block((0.18, 2.4, 0.18), "forest").move(1.8, 0, z) for z in (-0.7, 1.0)).both_sides()
    roof = slab(4.1, 0.2, 2.4, "forest", 0.3, 0.06) + slab(3.7, 0.26, 2.0, GRASS, 0.25)
    meadow = join(wild_flowers(i).move(x, 0.22, 0.2 * (-1) ** i) for i, x in enumerate(spread(3, 1.1)))
    return walls + posters + posts + (roof + meadow).move(0, 2.35, 0.05)


def gable(width, depth, rise, colour, thickness=0.22):
    """A roof whose ridge runs along z, in overlapping courses."""
    slope, length = math.degrees(math.atan2(rise, width / 2)), math.hypot(width / 2, rise) + 0.45
    courses = join(block((length / 4 + 0.06, thickness, depth + 0.7), lighten(colour, 0.08 * (i % 2))).rotate(z=5)
                   .move(length * (i + 0.5) / 4) for i in range(4))
    return courses.rotate(z=-slope).move(y=rise).both_sides()


def house_body(width, depth, height, rise, colour):
    outline = [(-width / 2, 0), (-width / 2, height), (0, height + rise), (width / 2, height), (width / 2, 0)]
    return standing(upright(extrude(outline, depth, colour))).move(z=-depth / 2)


def house(colour, roof):
    door = plank((1.2, 2.1, 0.12), "white") + pane(0.95, 1.95, roof).move(z=0.07) + block((1.7, 0.14, 1.0), "stone")
    front = door + awning(1.8, roof, 0.7, 5).move(0, 2.75, 0.05) + window(1.2, 1.2).move(2.0, 1.1, 0).both_sides()
    front += join(disc(0.42, "cream", 7).move(0.12 * (-1) ** i, 0.015, 1.1 + 0.9 * i) for i in range(3))
    chimney = block((0.7, 1.6, 0.7), "cream") + block((0.9, 0.2, 0.9), "stone").move(y=1.5)
    return (house_body(6.4, 6, 3.2, 2.1, colour) + gable(6.4, 6, 2.1, roof).move(y=3.2) + chimney.move(1.6, 4, -1)
            + (front + window(0.9, 0.9).move(y=3.4) + flower_bed(1.7, 0.7, 1).move(2.0, 0, 0.5).both_sides()).move(z=3.02))


def greenhouse():
    glass = house_body(3.6, 5, 1.7, 1.1, "sky").gradient(mix("sky", "sage", 0.6), lighten("sky", 0.45))
    rib = tube([(-1.8, 0, 0), (-1.8, 1.7, 0), (0, 2.82, 0), (1.8, 1.7, 0), (1.8, 0, 0)], 0.08, "white", 4)
    beams = join(plank((0.12, 0.12, 5), "white").move(x, y, 0) for x, y in ((-1.8, 1.66), (0, 2.78), (1.8, 1.66)))
    door = plank((1.1, 1.8, 0.1), "white") + pane(0.86, 1.0, "sage").move(0, 0.66, 0.06)
    return glass + join(rib.move(z=z) for z in spread(5, 1.25)) + beams + block((3.8, 0.4, 5.2), "terracotta") + door.move(z=2.62)


def street_tree(seed):
    return block((1.5, 0.2, 1.5), "white") + rectangle(-0.6, -0.6, 0.6, 0.6, GRASS).move(y=0.21) + tree(seed).scale(0.85)


def chalkboard():
    board = box((0.85, 1.15, 0.07), "wood") + pane(0.67, 0.9, darken("forest", 0.5)).move(0, 0.15, 0.04)
    board += upright(emblem("flower", "pink")).scale(0.5).move(0, 0.72, 0.05) + pane(0.42, 0.05, "white").move(0, 0.3, 0.05)
    return board.rotate(x=-16).move(z=0.33).ring(2)


def street(west, east):
    paving = varied(mix("stone", "sand", 0.3), mix("stone", "cream", 0.4), mix("stone", "sand", 0.1))
    asphalt = lighten("slate", 0.08)
    road = rectangle(west, FAR_KERB, east, KERB, asphalt)
    paint = join(rectangle(x0, -8.9, min(x1, x0 + 1.6), -8.7, "cream") for _, x0, x1 in cuts(west, east, 4, 1.2) if abs(x0 + 0.8) > 3)
    if west < 0 < east:
        paint += join(rectangle(-1.7, z, 1.7, z + 0.55, "white") for z in (-11.1 + 1.08 * i for i in range(6)))
    kerbs = join(block((east - west, 0.17, 0.3), "white").move((west + east) / 2, -0.12, z) for z in (KERB, FAR_KERB))
    size = 1.15
    return (tiles((west, KERB, east, 0), size * 1.3, size, paving, size * 0.65) + road.move(y=-0.12) + paint.move(y=-0.105)
            + kerbs + tiles((west, VERGE, east, FAR_KERB), 2, 20, paving))


def in_room(x, z, margin=0):
    return any(x0 - margin < x < x1 + margin and z0 - margin < z < z1 + margin for x0, z0, x1, z1 in ROOMS.values())


def grounds():
    """Grass everywhere but under the rooms and the street."""
    xs = sorted({WEST, EAST, *(room[i] for room in ROOMS.values() for i in (0, 2))})
    zs = sorted({NORTH, *(room[i] for room in ROOMS.values() for i in (1, 3))})
    return lawn((WEST, SOUTH, EAST, VERGE)) + join(lawn((x0, z0, x1, z1)) for x0, x1 in zip(xs, xs[1:])
                                                   for z0, z1 in zip(zs, zs[1:]) if not in_room((x0 + x1) / 2, (z0 + z1) / 2))


def landmarks():
    """(prop, x, z, yaw) of everything that is placed by hand."""
    parked = lambda colour: car(colour).move(y=-0.12)
    yield from ((bus_shelter(), x, -3.4, 180) for x in (-9.5, 9.5))
    yield shop_sign(4.6).rotate(x=-90).scale(1, 0.12, 1.2), 0, -2.1, 180
    yield chalkboard(), 3.3, -0.85, 190
    yield bench(), -4.0, -0.8, 180
    yield from ((barrel(colour), x, -4.0, 180) for colour, x in (("pink", -2.5), ("gold", 2.5)))
    yield from ((street_lamp(), x, -4.05, 0) for x in (-34, -20, -3.9, 3.9, 20, 34))
    yield from ((flower_bed(4.0, 0.9, 3, "white", 0.45), x, -2.4, 90) for x in (-12.4, 12.4))
    yield from ((street_tree(x), x, -3.5, 0) for x in (-39, -28, -16, 16, 27, 38))
    yield from ((parked(colour), x, -6.0, 270) for colour, x in (("red", -4.3), ("gold", 4.4), ("blue", -18), ("pink", 21), ("teal", -31)))
    yield from ((parked(colour), x, -10.3, 90) for colour, x in (("violet", 12), ("white", -12)))
    yield from ((fence(12), x, 0.1, 180) for x in (-39.4, -27.3, 27.4, 39.5))
    yield from ((house(colour, roof), x, z, 180) for colour, roof, x, z in (
        ("cream", "red", 29, 7), (lighten("sky", 0.4), "blue", -29.5, 7), (lighten("pink", 0.6), "violet", -39, 9),
        (lighten("gold", 0.5), "terracotta", 30, 23), ("cream", "teal", -6, 39), ("white", "red", -37, 26)))
    yield from ((greenhouse(), x, 30.5, 180) for x in (-10.5, -5.5))
    yield from ((tree(x, colour), x, z, 0) for colour, x, z in (("pink", 25, 13), ("leaf", -25, 12), ("leaf", 25, 29)))
    yield from ((flower_bed(3.4, 0.9, x), x, 1.3, 180) for x in (-24, 24))
    yield van(), 3, 29.6, 250
    yield from ((flower_bed(3.4, 1.7, x + 9), x, z, 180) for x, z in ((-1.2, 32), (3, 33.6), (24, 17.5)))
    yield from ((seedling_crate(), x, z, x * 40) for x, z in ((-1.1, 29.4), (-2.1, 29.9)))


def regions():
    """Sorts the landmarks, and trees and flowers scattered between them, into squares of the map."""
    dice, placed, taken = random.Random(4), [], []
    for prop, x, z, yaw in landmarks():
        placed.append((x, z, at(prop, x, z, yaw)))
        taken.append(placed[-1][2].bounds())

    def free(x, z, margin):
        return not (z < margin or in_room(x, z, margin) or any(
            low.x - margin < x < high.x + margin and low.z - margin * 2 < z < high.z + margin for low, high in taken))

    for seed, (column, row) in enumerate((c, r) for c in range(-48, 42, 3) for r in range(3, 50, 3)):
        x, z = column + dice.uniform(-1, 1), row + dice.uniform(-1, 1)
        if not in_room(x, z, 20):
            continue
        if (column + row) % 2 == 0 and dice.random() < 0.55 and free(x, z, 1.9):
            prop = dice.choice((tree(seed), tree(seed), tree(seed, "forest"), tree(seed, "pink"), fir())).scale(dice.uniform(0.9, 1.2))
        elif in_room(x, z, 12) and free(x, z, 1):
            prop = dice.choice((wild_flowers(seed),) * 3 + (bush(0.7, seed), flowering_bush(0.6, seed), rock(0.45, seed)))
        else:
            continue
        placed.append((x, z, at(prop, x, z)))

    columns = (("far_west", -25), ("west", -8), ("middle", 8), ("east", 25), ("far_east", EAST))
    rows = (("street", 1), ("side", 25), ("back", 37), ("woods", NORTH))
    pick = lambda names, value: next(name for name, limit in names if value < limit)
    squares = defaultdict(list)
    for x, z, prop in placed:
        squares[f"{pick(columns, x)}_{pick(rows, z)}"].append(prop)
    return {name: join(props) for name, props in sorted(squares.items())}


save("scenery/fountain", fountain())
save("scenery/benches", benches())
save("scenery/pond", pond())
save("scenery/ground", lawn=grounds(), street_west=street(WEST, -12), street=street(-12, 12), street_east=street(12, EAST), shade=0)
save("scenery/surroundings", **regions(), shade=0)
