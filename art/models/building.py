"""The rooms of the store, modelled in place. Each has a "floor" and "walls"; a room that is for sale also has
a site, which is the lawn and the barriers that stand there until it is bought."""

import random

from floor_plan import *

PLASTER = lighten("cream", 0.45)


# Floors


def inset(area, margin):
    west, south, east, north = area
    return west + margin, south + margin, east - margin, north - margin


def border(area, margin, colour):
    west, south, east, north = area
    x0, z0, x1, z1 = inset(area, margin)
    return join(rectangle(*strip, colour) for strip in
                ((west, south, east, z0), (west, z1, east, north), (west, z0, x0, z1), (x1, z0, east, z1)))


def cut_corner_tiles(area, columns, rows, cut, colour, corner):
    """Octagons with dots between them or, with `cut` at one half, diamonds."""
    west, south, east, north = area
    width, depth = (east - west) / columns, (north - south) / rows
    tips = [(-1, -1), (-1, 1), (1, 1), (1, -1)]
    edge = 1 - 2 * cut
    outline = list(dict.fromkeys([(-edge, -1), (-1, -edge), (-1, edge), (-edge, 1), (edge, 1), (1, edge), (1, -edge), (edge, -1)]))
    dots = join(patch([(x, z), (x * edge, z), (x, z * edge)], corner) for x, z in tips)
    return join((patch(outline, colour(i, j)) + dots).scale(width / 2, 1, depth / 2)
                .move(west + (i + 0.5) * width, 0, south + (j + 0.5) * depth) for i in range(columns) for j in range(rows))


def chequer(a, b):
    return lambda column, row: b if (column + row) % 2 else a


def parquet(area, wood):
    return tiles(area, 2.8, 0.5, varied(wood, lighten(wood, 0.2), darken(wood, 0.1)), 1.1)


def medallion(kind, colour, trim="cream"):
    """An emblem set into the floor, to be moved to its place."""
    rings = band(1.36, 1.5, colour, 24) + band(1.26, 1.36, trim, 24) + disc(1.26, colour, 24)
    return (rings + emblem(kind, trim).scale(1.9).move(y=0.008)).move(y=0.012)


def basket_weave(area, columns, rows, wood):
    """Squares of three boards, laid across each other by turns."""
    west, south, east, north = area
    width, depth = (east - west) / columns, (north - south) / rows
    def square(turned):
        tone = lighten(wood, 0.3) if turned else wood
        boards = join(rectangle(-0.5, z - 1 / 6, 0.5, z + 1 / 6, lighten(tone, 0.16 * (i % 2))) for i, z in enumerate(spread(3, 1 / 3)))
        return boards.rotate(y=90 * turned).scale(width, 1, depth)
    return join(square((i + j) % 2).move(west + (i + 0.5) * width, 0, south + (j + 0.5) * depth)
                for i in range(columns) for j in range(rows))


# Walls. Each kind is modelled along x, centred, and laid between two points by `run`.


def run(kind, x0, z0, x1, z1, **options):
    """The front of the wall is on the right of whoever walks from the first point to the second."""
    yaw = math.degrees(math.atan2(z1 - z0, x0 - x1))
    return at(kind(math.hypot(x1 - x0, z1 - z0), **options), (x0 + x1) / 2, (z0 + z1) / 2, yaw)


def low_wall(length, colour="sage"):
    panels = join(pane(length / round(length / 1.2) - 0.25, 0.36, lighten(colour, 0.35)).move(x, 0.2, 0.165)
                  for x in spread(round(length / 1.2), length / round(length / 1.2)))
    return plank((length, 0.72, 0.32), colour).gradient(darken(colour), colour) + panels + block((length, 0.13, 0.46), "white").move(y=0.72)


def planter_wall(length, seed=0):
    """A wall with flowers along its top."""
    count = round(length / 0.85)
    plants = join((flowering_bush(0.36, seed + i, BLOSSOMS[(seed + i // 2) % 4], 4) if i % 2 else bush(0.3, i)).move(x, 0.6, 0)
                  for i, x in enumerate(spread(count, (length - 0.5) / count)))
    brick = varied("terracotta", lighten("terracotta", 0.16), darken("terracotta", 0.12))
    face = upright(tiles((-length / 2, 0, length / 2, 0.54), 0.7, 0.27, brick, 0.35)).move(z=0.24)
    soil = rectangle(-length / 2, -0.17, length / 2, 0.17, "soil").move(y=0.665)
    return face.ring(2) + block((length, 0.12, 0.58), PLASTER).move(y=0.53) + soil + plants


def tall_wall(length, colour="sage"):
    boards = upright(tiles((-length / 2, 0, length / 2, 1.1), 0.5, 2, chequer(colour, lighten(colour, 0.12))))
    rail = block((length, 0.1, 0.52), "white", 0.03).move(y=1.1)
    coping = join(block((length / round(length), 0.24, 0.75), lighten("terracotta", 0.1 * (i % 2)), 0.08).move(x, 3.4, 0)
                  for i, x in enumerate(spread(round(length), length / round(length))))
    return plank((length, 3.4, 0.4), PLASTER).gradient("white", "cream") + boards.move(z=0.21) + rail + coping


def glass_wall(length, height=1.0, arched=False):
    count = round(length / 1.75)
    bay = length / count
    glass = plank((length, height - 0.45, 0.05), "sky").move(y=0.45).gradient(mix("sky", "teal", 0.25), lighten("sky", 0.15))
    bars = join(block((0.12, height + 0.08, 0.16), "white", 0.03).move(x) for x in spread(count - 1, bay))
    wall = block((length, 0.45, 0.36), "white") + glass + bars + block((length, 0.1, 0.14), "white", 0.03).move(y=height - 0.05)
    if arched:
        arc = [(bay / 2 * math.cos(a), bay / 2 * math.sin(a)) for a in (math.pi * i / 6 for i in range(7))]
        fan = upright(patch(arc, lighten("sky", 0.15))) + tube([(x, y, 0) for x, y in arc], 0.07, "white", 4)
        glint = upright(patch([(-0.5, 0.9), (-0.3, 0.9), (0.5, 2.1), (0.3, 2.1)], lighten("sky", 0.8))).move(z=0.035)
        wall += join((fan.move(y=height) + glint).move(x) for x in spread(count, bay))
    return wall


def pillar(height=1.0, top=None):
    post = plank((0.62, height, 0.62), PLASTER).gradient("sand", "white") + block((0.78, 0.16, 0.78), "terracotta", 0.07).move(y=height)
    return post + (top or sphere(0.19, "white", 7, 4).move(y=0.15)).move(y=height + 0.16)


def pillars(*places, **options):
    return [at(pillar(**options), x, z) for x, z in places]


# Furnishings


def cabinet(colour):
    drawers = join(pane(0.64, 0.36, lighten(colour, 0.3)).move(0, y, 0.355) + plank((0.24, 0.05, 0.06), "white").move(0, y + 0.2, 0.37)
                   for y in (0.1, 0.53, 0.96))
    return block((0.8, 1.45, 0.7), colour) + drawers + (urn(0.18, 0.24, "white") + bush(0.24).move(y=0.2)).move(y=1.45)


def chart():
    bars = join(pane(0.18, 0.2 + 0.16 * i, colour).move(-x, 0.14, 0.07)
                for i, (x, colour) in enumerate(zip(spread(4, 0.26), ACCENTS.values())))
    return plank((1.4, 1.05, 0.1), "wood") + pane(1.24, 0.89, "white").move(0, 0.08, 0.06) + bars


def sofa(colour):
    seats = join(slab(0.8, 0.2, 0.7, lighten(colour, 0.2), 0.12, 0.07).move(x, 0.3, 0.08) for x in spread(2, 0.82))
    arms = slab(0.26, 0.68, 0.85, colour, 0.1, 0.08).move(0.95).both_sides()
    return block((1.9, 0.3, 0.8), colour) + seats + arms + slab(1.9, 0.95, 0.26, colour, 0.1, 0.08).move(z=-0.32)


def building_site():
    """A trestle with a striped board, and what the builders have left beside it."""
    stripes = upright(tiles((-0.9, 0, 0.9, 0.3), 0.3, 1, chequer("amber", "white"))).move(0, 0.55, 0.1)
    trestle = plank((1.8, 0.3, 0.18), "white").move(y=0.55) + stripes + block((0.14, 0.95, 0.14), "wood").move(0.7).both_sides()
    timber = join(block((1.8, 0.14, 0.32), lighten("wood_light", 0.1 * i), 0.02).rotate(y=turn).move(0, y, z)
                  for i, (y, z, turn) in enumerate(((0, -0.2, 0), (0, 0.2, 3), (0.14, 0, -9))))
    marker = lathe([(0.3, 0), (0.3, 0.06), (0.2, 0.06), (0.15, 0.26), (0.11, 0.42), (0.05, 0.66), (0, 0.66)],
                   ["amber", "amber", "amber", "white", "amber", "amber"], 7, caps=(False, False))
    return trestle + timber.rotate(y=12).move(0.2, 0, -1.1) + marker.move(-1.2, 0, 0.5)


def save_room(name, floor, pieces):
    save(f"building/{name}", floor=floor, walls=join(pieces), shade=0)


def save_site(name, barriers, pieces):
    west, south, east, north = ROOMS[name]
    dice = random.Random(name)
    meadow = join(wild_flowers(i).move(dice.uniform(west + 1, east - 1), 0, dice.uniform(south + 1, north - 1))
                  for i in range((east - west) * (north - south) // 12))
    save(f"building/{name}_site", floor=lawn(ROOMS[name]) + meadow, walls=join(barriers), garden=join(pieces), shade=0)


def hall():
    area = ROOMS["hall"]
    plain = chequer(mix("cream", "sand", 0.25), mix("cream", "sand", 0.7))
    aisle = chequer(mix("cream", "sage", 0.42), mix("cream", "sage", 0.62))
    glaze = lambda column, row: (aisle if column in (4, 5) else plain)(column, row)
    floor = border(area, 0.6, "wood_light") + cut_corner_tiles(inset(area, 0.6), 10, 12, 0.16, glaze, mix("terracotta", "cream", 0.5))
    floor += medallion("logo", mix("forest", "sage", 0.5)).move(z=8) + rug(3.3, 1.3, "terracotta", "cream").move(z=1.75)
    floor += lettering("Welcome", 0.66, "cream").move(0, 0.022, 1.75)
    return floor, [
        run(planter_wall, -7, 0, -2.3, 0), run(planter_wall, 2.3, 0, 7, 0, seed=2),
        run(low_wall, -7, 16, -2.3, 16), run(low_wall, 2.3, 16, 7, 16),
        *pillars((-2.25, 0), (2.25, 0), height=1.3, top=lantern()),
        *pillars((-7, 0), (7, 0), (-7, 16), (7, 16), (-2.3, 16), (2.3, 16)),
        at(palm("terracotta"), -6.15, 0.95),
    ]


def storage():
    back = run(tall_wall, -7, 23, 7, 23) + at(shop_sign(7), 0, 23).rotate(x=25, about=(0, 0, 23)).move(y=4.45)
    back += join(at(window(1.7, 1.15), x, 22.8).move(y=1.38) + at(bunting(3.3), x, 22.72).move(y=3.25) for x in spread(4, 3.36))
    return parquet(ROOMS["storage"], mix("wood_light", "wood", 0.3)), [
        back, run(low_wall, -7, 19.8, -7, 23), run(low_wall, 7, 16, 7, 23),
        *pillars((-7, 19.8)), *pillars((-7, 23), (7, 23), height=3.6),
        at(seedling_crate(), 6.2, 16.85) + at(seedling_crate(), 5.25, 16.8, 170) + at(watering_can(), 4.2, 16.8),
        at(sack(), 6.3, 17.8, 200), at(topiary("pink"), -3.3, 16.7), at(barrel("gold"), 3.25, 16.8),
        at(flower_bed(1.4, 0.6, 11, "white", 0.4), -5.98, 16.57),
    ]


def office():
    area = ROOMS["office"]
    carpet = mix("sky", "blue", 0.3)
    floor = border(area, 0.5, "wood_light") + tiles(inset(area, 0.5), 1, 1, chequer(carpet, lighten(carpet, 0.14)))
    floor += (disc(1.2, "cream", 20) + band(0.98, 1.08, "terracotta", 20).move(y=0.008)).scale(1.5, 1, 1).move(-11, 0.012, 18.5)
    floor += emblem("logo", "sage").scale(1.3).move(-11, 0.02, 18.45)
    back = run(tall_wall, -15, 23, -7, 23, colour="blue") + at(chart(), -11, 22.75).move(y=1.9)
    back += join(at(window(), x, 22.78).move(y=1.75) for x in (-13.1, -8.9))
    return floor, [
        back, run(low_wall, -15, 16, -7, 16), run(low_wall, -15, 19.8, -15, 23),
        *pillars((-15, 16), (-15, 19.8)), *pillars((-15, 23), height=3.6), at(cabinet("slate"), -11, 22.4),
        at(flower_bed(2.0, 0.6, 12, "white", 0.4), -13.65, 16.57), at(flower_bed(2.8, 0.6, 13, "white", 0.4), -8.45, 16.57),
    ]


def east_wing():
    area = ROOMS["east_wing"]
    floor = border(area, 0.6, "wood_light") + border(inset(area, 0.6), 0.18, lighten("violet", 0.35))
    floor += basket_weave(inset(area, 0.78), 8, 9, lighten("wood_light", 0.15))
    floor += medallion("succulent", lighten("violet", 0.25)).move(13.3, 0, 3.2)
    return floor, [
        run(planter_wall, 7, 0, 21, 0, seed=1), run(low_wall, 21, 0, 21, 16), *pillars((21, 0), (21, 8), (21, 16)),
        at(topiary("violet"), 7.9, 0.9), at(palm(), 20.1, 0.95), at(topiary("violet"), 20.25, 11.6),
        at(flower_bed(3.4, 0.8, 7, "white", 0.4), 20.3, 9.2, 90), at(barrel("violet"), 20.25, 3.3), at(barrel("white"), 9, 0.8),
        at(flower_bed(3.4, 0.8, 3, "white", 0.4), 12.4, 0.8),
    ]


def west_wing():
    area = ROOMS["west_wing"]
    glaze = mix("sky", "sage", 0.3)
    floor = border(area, 0.6, "wood_light")
    floor += cut_corner_tiles(inset(area, 0.6), 8, 9, 0.5, varied(glaze, lighten(glaze, 0.15)), mix(glaze, "cream", 0.6))
    floor += medallion("cactus", lighten("amber", 0.15), "white").move(-13.5, 0, 8.3)
    return floor, [
        run(planter_wall, -21, 0, -7, 0, seed=3), run(low_wall, -21, 0, -21, 16), *pillars((-21, 0), (-21, 8), (-21, 16)),
        at(palm("amber"), -7.9, 0.95), at(palm("terracotta"), -20.1, 0.95), at(flower_bed(3.4, 0.8, 6, "white", 0.4), -17, 0.8),
        at(barrel("gold"), -20.25, 3.2), at(palm("amber"), -20.2, 7), at(seedling_crate(), -20.25, 9.1), at(sack(), -20.3, 10.1, 150),
        at(barrel("red"), -7.9, 15.2), at(barrel("gold"), -14.3, 15.2),
    ]


def vip_lounge():
    area = ROOMS["vip_lounge"]
    marble = lighten("pink", 0.68)
    floor = border(area, 0.5, "wood_light") + border(inset(area, 0.5), 0.15, "gold")
    floor += cut_corner_tiles(inset(area, 0.65), 8, 5, 0.5, chequer(marble, marble), lighten(marble, 0.6))
    floor += medallion("crown", "teal", "gold").move(14.2, 0, 19.8)
    floor += join(rug(1.5, 4.2, "red", "gold").move(x - 0.9, 0, 19) for x in (10, 18.4))
    return floor, [
        run(low_wall, 7, 16, 12, 16), run(low_wall, 16.4, 16, 21, 16), run(glass_wall, 21, 16, 21, 25),
        run(glass_wall, 7, 23, 7, 25), *pillars((12, 16), (16.4, 16), top=lantern()), *pillars((21, 25), (7, 25)),
        at(sofa("red"), 20.25, 17.6, 270), at(round_table("gold"), 7.75, 21.2), at(palm("gold"), 7.8, 16.75), at(topiary("gold"), 20.3, 19.3),
    ]


def conservatory():
    area = ROOMS["conservatory"]
    floor = border(area, 0.5, "wood_light") + cut_corner_tiles(
        inset(area, 0.5), 10, 6, 0.2, chequer(lighten("violet", 0.74), lighten("violet", 0.62)), "white")
    floor += join(rug(1.5, 4.2, "red", "gold").move(x - 0.9, 0, 27.9) for x in (9.7, 14.2, 18.7))
    return floor, [
        run(glass_wall, 7, 34, 21, 34, height=2.6, arched=True), run(glass_wall, 7, 25, 7, 34), run(glass_wall, 21, 25, 21, 34),
        *pillars((7, 34), (21, 34), height=2.8), *(at(palm("gold"), x, 33.2) for x in (11.95, 16.45)),
        at(sofa("violet"), 20.25, 27.2, 270), at(topiary("gold"), 7.7, 30.6), at(barrel("violet"), 7.75, 33.2), at(barrel("violet"), 20.25, 33.2),
    ]


def terrace():
    stone = mix("stone", "sand", 0.5)
    floor = border(ROOMS["terrace"], 0.6, mix("terracotta", "cream", 0.3))
    floor += tiles(inset(ROOMS["terrace"], 0.6), 1.2, 0.8, varied(stone, lighten(stone, 0.4), mix(stone, "terracotta", 0.16)), 0.6)
    green = band(2.3, 2.5, "white", 20) + disc(2.3, GRASS, 20)
    floor += (green + join(wild_flowers(i).scale(0.7).move(*polar(1.85, 50 * i)) for i in range(7))).move(-19, 0.012, 23)
    roses = join(at(flowering_bush(0.5, i, BLOSSOMS[i % 2]), -21.5 + x, 29.95).move(y=0.95 + 0.15 * (i % 2))
                 for i, x in enumerate(spread(8, 1.55)))
    return floor, [
        run(hedge, -28, 30.1, -15, 30.1, height=1.5) + roses, run(fence, -28, 16, -21, 16), run(hedge, -28, 16, -28, 30),
        run(hedge, -15, 23.3, -15, 30), *pillars((-28, 16), (-28, 30), (-15, 30), top=lantern()),
        at(flower_bed(3.4, 0.8, 8, "white"), -23.5, 16.55), at(topiary("pink"), -21.3, 29.3), at(parasol("pink"), -26.6, 18.2, 30),
        at(bench(), -15.85, 25.4, 270), at(barrel("pink"), -15.9, 21),
    ]


for room in (hall, storage, office, east_wing, west_wing, vip_lounge, conservatory, terrace):
    save_room(room.__name__, *room())

save_site("office", [run(low_wall, -7, 16.3, -7, 19.5, colour="wood_light")],
          [at(building_site(), -9.6, 18.6), at(tree(3), -12.6, 21), at(bush(0.7, 2), -8.4, 21.8)])
save_site("east_wing", [run(planter_wall, 7, 0.3, 7, 15.7, seed=1), at(topiary(), 6.25, 7.7), at(barrel("gold"), 6.25, 12.3)],
          [at(building_site(), 9.6, 8), at(tree(1), 11, 12.6), at(tree(2, "pink"), 15, 5), at(tree(5), 18.5, 11),
           at(flower_bed(2.8, 1.7, 2), 9.8, 3.6), at(bush(0.7), 14.3, 10), at(rock(0.6), 18.5, 3), run(fence, 7.4, 0.1, 21, 0.1)])
save_site("west_wing", [run(planter_wall, -7, 0.3, -7, 15.7), at(barrel("violet"), -6.25, 10.3), at(topiary(), -6.25, 12.6)],
          [at(building_site(), -9.6, 8.4), at(tree(4, "pink"), -12.6, 10.4), at(tree(6), -15.5, 5), at(fir(), -18.5, 11.5),
           at(flower_bed(2.8, 1.7, 5), -9.8, 3.6), at(bush(0.7, 4), -9.4, 13.6), at(rock(0.6, 2), -19, 3), run(fence, -21, 0.1, -7.4, 0.1)])
save_site("vip_lounge", [run(hedge, 7.3, 16.1, 20.7, 16.1)],
          [at(building_site(), 14.2, 18.8), at(tree(7), 10, 21.5), at(tree(8, "pink"), 18.5, 22), at(bush(0.7, 1), 18, 18.3)])
save_site("conservatory", [run(hedge, 7.3, 25.2, 20.7, 25.2)],
          [at(building_site(), 15, 27.8), at(fir(), 10, 29), at(tree(9), 18.5, 31), at(flower_bed(2.8, 1.7, 9), 13, 31.5)])
save_site("terrace", [run(hedge, -20.7, 16.1, -15.3, 16.1), run(hedge, -15.1, 16.3, -15.1, 19.5)],
          [at(building_site(), -18.2, 18.8), at(tree(10, "pink"), -23.5, 21), at(tree(11), -18.5, 25.5), at(fir(), -25, 27),
           at(bush(0.8, 3), -26, 18)])
