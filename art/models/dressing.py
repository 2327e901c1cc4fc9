"""Plants and furniture that dress the store and its surroundings. Each stands on the origin, front to +z."""

import random

import bpy

from kit import *

FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
ACCENTS = {"wide_leaf": "teal", "succulent": "violet", "cactus": "amber", "flower": "pink"}
BLOSSOMS = ("pink", "white", "gold", "violet", "red")


def standing(shape):
    """Drops the faces that rest on something or point at the floor."""
    return shape.without(lambda _, normal: normal.y < -0.6)


def block(size, colour, bevel=0.05):
    """A box with a rounded top and no underside: 18 triangles."""
    w, d = size[0] / 2, size[2] / 2
    return standing(extrude([(-w, -d), (-w, d), (w, d), (w, -d)], size[1], colour, bevel))


def slab(width, height, depth, colour, radius=0.15, bevel=0.04):
    """A block with rounded corners."""
    return standing(extrude(rounded_rectangle(width, depth, radius, 2), height, colour, bevel))


def plank(size, colour):
    return standing(box(size, colour, 0))


def patch(outline, colour):
    """A flat convex face that looks up, from (x, z) points."""
    points = [Vector((x, 0, z)) for x, z in outline]
    if (points[1] - points[0]).cross(points[2] - points[0]).y < 0:
        points.reverse()
    return surface(points, [list(range(len(points)))], colour)


def rectangle(x0, z0, x1, z1, colour):
    return patch([(x0, z0), (x0, z1), (x1, z1), (x1, z0)], colour)


def disc(radius, colour, sides=10):
    return patch([polar(radius, 360 * (i + 0.5) / sides).xz for i in range(sides)], colour)


def band(inner, outer, colour, sides=16):
    """A flat ring."""
    return lathe([(outer, 0), (inner, 0)], colour, sides, caps=(False, False))


def upright(shape):
    """Stands a flat drawing up, to be read from +z."""
    return shape.rotate(x=-90).rotate(y=180)


def pane(width, height, colour):
    return upright(rectangle(-width / 2, 0, width / 2, height, colour))


def spread(count, pitch):
    """Offsets of `count` things centred on zero."""
    return [(i - (count - 1) / 2) * pitch for i in range(count)]


def lettering(text, size, colour):
    """Flat, centred text."""
    curve = bpy.data.curves.new("text", "FONT")
    curve.body, curve.size, curve.resolution_u, curve.offset = text, size, 2, size * 0.008
    curve.font, curve.align_x, curve.align_y = bpy.data.fonts.load(FONT), "CENTER", "CENTER"
    mesh = bpy.data.objects.new("text", curve).to_mesh()
    points = [Vector((v.co.x, 0, v.co.y)) for v in mesh.vertices]
    return surface(points, [list(face.vertices)[::-1] for face in mesh.polygons], colour)


# Flat emblems, about one unit across.


def oval(width, length, colour, pointed=False):
    side = ((0, 0), (0.38, 0.16), (0.5, 0.42), (0.32, 0.75) if pointed else (0.4, 0.84), (0, 1))
    return patch([(x * width, z * length) for x, z in side] + [(-x * width, z * length) for x, z in side[3:0:-1]],
                 colour)


def emblem(kind, colour):
    if kind == "wide_leaf":
        half = patch([(0.02, -0.24), (0.17, -0.33), (0.33, -0.22), (0.37, 0), (0.26, 0.25), (0.02, 0.47)], colour)
        return (half.both_sides() + rectangle(-0.025, -0.47, 0.025, -0.27, colour)).rotate(y=20)
    if kind == "logo":
        return join(oval(0.42 * size, 0.8 * size, colour, True).move(0, size / 200, 0.06).rotate(y=turn)
                    for turn, size in ((0, 1), (-58, 0.68), (58, 0.68))).move(z=-0.38)
    if kind == "succulent":
        return join(oval(0.24, 0.6 - abs(turn) / 600, colour, True).move(0, 0.004 - abs(turn) / 21000, 0.06).rotate(y=turn)
                    for turn in spread(5, 42)).move(z=-0.24)
    if kind == "crown":
        spike = lambda x, tip: patch([(x - 0.17, -0.1), (x * 1.9, tip), (x + 0.17, -0.1)], colour)
        return rectangle(-0.39, -0.32, 0.39, -0.1, colour) + spike(0, 0.42).move(y=0.002) + spike(0.22, 0.3).both_sides()
    if kind == "cactus":
        bar = lambda width, length: patch(rounded_rectangle(width, length, 0.075, 2), colour)
        return bar(0.24, 0.86) + (bar(0.16, 0.4).move(0.28, 0.002, 0.08) + bar(0.3, 0.16).move(0.19, 0.004, -0.04)).both_sides()
    return oval(0.3, 0.34, colour).move(z=0.13).ring(5) + disc(0.1, colour, 6)


def badge(kind, radius=0.4):
    """A round sign in the colour of a kind of plant, tipped back to face the camera."""
    face = lathe([(radius, -0.1), (radius, 0), (radius * 0.86, 0.02), (0, 0.02)], ["white", "white", ACCENTS[kind]], 14)
    return upright(face + emblem(kind, "white").scale(radius * 1.45).move(y=0.035)).rotate(x=-28)


# Greenery


def bush(radius, seed=0, colour="leaf"):
    ball = blob((radius, radius * 0.85, radius), colour, seed, 0.1, 7, 4).move(y=radius * 0.55)
    return standing(ball).gradient(darken(colour, 0.25), mix(colour, "lime", 0.45))


def blossom(colour, size=0.13):
    petals = patch([polar(size, 72 * i).xz for i in range(5)], colour)
    return petals + disc(size * 0.38, "amber" if colour == "gold" else "gold", 4).move(y=0.015)


def flowering_bush(radius, seed=0, colour=None, count=5):
    dice = random.Random(seed)
    colour = colour or dice.choice(BLOSSOMS)
    dots = (blossom(colour, 0.1 + radius * 0.08).move(y=radius * 0.99).rotate(x=48 if i else 5, y=seed * 40 + 360 * i / (count - 1))
            for i in range(count))
    return bush(radius, seed, mix("leaf", "forest", 0.4)) + join(dots).scale(1.02, 0.9, 1.02).move(y=radius * 0.55)


def tuft(colour="leaf"):
    return lathe([(0.06, 0), (0, 0.3)], colour, 3, 180, (False, False)).rotate(x=24).ring(3)


def tree(seed=0, colour="leaf"):
    crown = join(blob(radius, colour, seed + i, 0.07, 8, 5).move(*at) for i, (radius, at) in enumerate(
        ((1.25, (0, 2.6, 0)), (0.85, (0.85, 2.05, 0.2)), (0.8, (-0.8, 2.15, -0.3)))))
    top = mix(colour, "white" if colour == "pink" else "lime", 0.55)
    trunk = lathe([(0.34, 0), (0.2, 0.35), (0.17, 1.7)], "wood_dark", 6, 80, (False, False))
    return (trunk + standing(crown).gradient(darken(colour, 0.15), top)).rotate(y=seed * 67)


def fir():
    tiers = join(lathe([(radius * 0.85, 0), (radius, 0.18), (0, 1.5)], "forest", 8, 60, (False, False)).move(y=y)
                 for radius, y in ((1.1, 0.5), (0.85, 1.35), (0.58, 2.1)))
    return standing(cylinder(0.18, 0.6, "wood_dark", 5)) + tiers.gradient("forest", "leaf")


def urn(radius, height, colour):
    profile = [(0.7, 0), (0.92, 0.72), (1.04, 0.74), (1.04, 1), (0.86, 1), (0.84, 0.88), (0, 0.88)]
    return lathe([(r * radius, y * height) for r, y in profile], [colour] * 5 + ["soil"], 9, caps=(False, False))


def topiary(pot="terracotta"):
    balls = sphere(0.42, "leaf", 8, 5).move(y=1.05) + sphere(0.28, "leaf", 7, 4).move(y=1.68)
    return urn(0.36, 0.55, pot) + plank((0.08, 1.5, 0.08), "wood_dark") + standing(balls).gradient("forest", "lime")


def palm(pot="white"):
    frond = lambda length, rise: leaf(length, 0.42, "forest", "leaf", 95, underside=False).rotate(x=-rise)
    trunk = lathe([(0.13, 0.4), (0.08, 1.3)], "wood", 5, 80, (False, False))
    return urn(0.4, 0.6, pot) + trunk + (frond(1.0, 35).ring(6) + frond(0.8, 68).ring(3, 30)).move(y=1.28)


def hedge(length, height=0.95, depth=0.7):
    steps = max(2, round(length / 0.7))
    section = ((0.5, 0), (0.54, 0.6), (0.36, 0.95), (0, 1), (-0.36, 0.95), (-0.54, 0.6), (-0.5, 0))
    swell = lambda i: 0.85 if i in (0, steps) else 1 + 0.06 * (-1) ** i + 0.03 * math.sin(i * 1.9)
    rings = [[Vector((length * (i / steps - 0.5), y * height * swell(i), -z * depth * swell(i))) for z, y in section]
             for i in range(steps + 1)]
    return loft(rings, "forest", 70).gradient(darken("forest", 0.1), mix("leaf", "lime", 0.1))


def flower_bed(width, depth, seed=0, edge="wood", height=0.25):
    dice = random.Random(seed)
    colours = dice.sample(BLOSSOMS, 2)
    radius = min(depth * 0.46, 0.45)
    places = [(x, z) for x in spread(int(width / (radius * 1.8)), radius * 1.7)
              for z in spread(max(1, int(depth / 0.85)), 0.72)]
    plants = join(flowering_bush(radius * dice.uniform(0.85, 1.05), seed + i, colours[i % 2], 4).move(x, height - 0.05, z)
                  for i, (x, z) in enumerate(places))
    soil = rectangle(0.1 - width / 2, 0.1 - depth / 2, width / 2 - 0.1, depth / 2 - 0.1, "soil")
    return block((width, height, depth), edge) + soil.move(y=height + 0.01) + plants


def rock(radius, seed=0):
    stone = blob((radius, radius * 0.6, radius * 0.85), "stone", seed, 0.14, 6, 4, 20).move(y=radius * 0.2)
    return standing(stone).gradient("slate", lighten("stone", 0.3 + 0.15 * (seed % 3)))


# Furniture


def fence(length, colour="white"):
    outline = [(-0.11, 0), (-0.11, 0.78), (0, 0.92), (0.11, 0.78), (0.11, 0)]
    picket = standing(upright(extrude(outline, 0.07, colour)))
    rails = join(plank((length, 0.1, 0.06), darken(colour, 0.15)).move(0, y, -0.03) for y in (0.22, 0.56))
    return rails + join(picket.move(x) for x in spread(round(length / 0.42), 0.42))


def rug(width, depth, colour, trim):
    ring = lambda margin: [Vector((x, 0.012, z)) for x, z in rounded_rectangle(width - margin, depth - margin, 0.5 - margin / 2, 5)]
    return loft([ring(0), ring(0.24), ring(0.4), [Vector((0, 0.012, 0))]], [colour, trim, colour], caps=(False, False))


def bench(colour="wood_light"):
    seat = join(block((1.9, 0.08, 0.19), colour, 0.025).move(0, 0.46, z) for z in spread(3, 0.21))
    back = join(box((1.9, 0.19, 0.07), colour, 0.025).move(y=y) for y in (0.18, 0.42)).rotate(x=-12).move(0, 0.48, -0.3)
    frame = tube([(0, 0, 0.3), (0, 0.72, 0.28), (0, 0.74, -0.34), (0, 0, -0.36)], 0.055, "forest", 4)
    return seat + back + frame.move(0.86).both_sides()


def lantern():
    globe = sphere(0.25, "gold", 8, 5).gradient("gold", lighten("gold", 0.7)).move(y=0.33)
    foot = lathe([(0.2, 0), (0.09, 0.06), (0.17, 0.16)], "forest", 6, caps=(False, False))
    return foot + standing(globe) + standing(cone(0.12, 0.14, "forest", 6)).move(y=0.54)


def street_lamp():
    post = lathe([(0.24, 0), (0.2, 0.35), (0.09, 0.5), (0.06, 2.6), (0.17, 2.72)], "forest", 6, 70, (False, False))
    return post + lantern().scale(1.2).move(y=2.7)


def crate(size=0.8):
    walls = join(plank((size, size * 0.26, 0.06), "wood_light").move(0, size * y, size / 2) for y in (0.04, 0.38)).ring(4)
    posts = plank((0.12, size * 0.7, 0.12), "wood").move(size / 2 - 0.01, 0, size / 2 - 0.01).ring(4)
    return plank((size - 0.06, size * 0.55, size - 0.06), "soil") + walls + posts


def seedling_crate():
    sprout = leaf(0.26, 0.17, "leaf", "lime", 50, widths=(1,), underside=False).rotate(x=-45).ring(3)
    return crate() + sprout.move(0.17, 0.46, 0.17).ring(4)


def barrel(colour="pink"):
    staves = lathe([(0.36, 0), (0.43, 0.2), (0.45, 0.28), (0.46, 0.55), (0.38, 0.55)], ["wood", "slate", "wood", "wood_light"], 9)
    return standing(staves) + flowering_bush(0.42, 1, colour).move(y=0.45)


def round_table(colour="white"):
    table = lathe([(0.28, 0), (0.06, 0.1), (0.06, 0.6), (0.5, 0.62), (0.5, 0.68), (0.46, 0.71), (0, 0.71)], colour, 12)
    return standing(table) + (urn(0.13, 0.18, "terracotta") + flowering_bush(0.16, 2, "pink", 3).move(y=0.15)).move(y=0.71)


def parasol(colour):
    gore = lambda tint: surface([(0, 2.35, 0), polar(0.7, -18, 2.2), polar(1.15, -18, 1.9), polar(1.2, 0, 1.82), polar(1.15, 18, 1.9),
                                 polar(0.7, 18, 2.2)], [[0, 1, 5], [1, 2, 3, 4, 5]], tint)
    canopy = gore(colour).ring(5) + gore("white").ring(5, 36) + sphere(0.08, "gold", 5, 3).move(y=2.4)
    stool = standing(lathe([(0.2, 0), (0.14, 0.3), (0.27, 0.34), (0.27, 0.42), (0, 0.45)], ["white", "white", colour, colour], 8))
    return round_table() + plank((0.06, 2.3, 0.06), "white") + canopy + stool.move(0, 0, 0.85).ring(2, 60)


def bunting(length):
    """Flags on a cord that sags from two points at the origin's height."""
    count = round(length / 0.42)
    flag = lambda colour: upright(patch([(-0.17, 0), (0.17, 0), (0, -0.36)], colour))
    colours = list(ACCENTS.values())
    return join(flag(colours[i % 4]).rotate(x=-15, z=x / length * 40).move(x, 1.2 * (x / length) ** 2 - 0.3, 0)
                for i, x in enumerate(spread(count, length / count)))


def sack(colour="sand"):
    body = lathe([(0.26, 0), (0.36, 0.2), (0.3, 0.52), (0.1, 0.68), (0.19, 0.82), (0, 0.76)],
                 [colour, colour, colour, darken(colour), "soil"], 7, 80, (False, False))
    return body + upright(oval(0.18, 0.28, "forest", True)).rotate(x=-10).move(0, 0.2, 0.365)


def watering_can(colour="teal"):
    body = lathe([(0.22, 0), (0.19, 0.36), (0.12, 0.4), (0, 0.36)], [colour, colour, darken(colour, 0.5)], 8)
    spout = tube([(0.16, 0.08, 0), (0.42, 0.36, 0), (0.48, 0.42, 0)], [0.05, 0.035, 0.09], colour, 5)
    return body + spout + tube([(-0.17, 0.08, 0), (-0.36, 0.2, 0), (-0.32, 0.4, 0), (-0.12, 0.38, 0)], 0.03, colour, 4)


def awning(width, colour, reach=0.8, stripes=7):
    """A striped canopy that hangs from the origin and falls towards +z."""
    half = width / stripes / 2
    section = ((0, 0), (-0.1, reach * 0.55), (-0.3, reach), (-0.46, reach + 0.02))

    def stripe(tint):
        points = [(side * half, y, z) for y, z in section for side in (-1, 1)]
        points += [(side * half * 0.5, -0.57, reach + 0.02) for side in (-1, 1)]
        return surface(points, [[i, i + 2, i + 3, i + 1] for i in range(0, 8, 2)], tint)
    return join(stripe("white" if i % 2 else colour).move(x) for i, x in enumerate(spread(stripes, half * 2)))


def window(width=1.5, height=1.3, frame="white"):
    glass = pane(width / 2 - 0.14, height / 2 - 0.14, "sky")
    panes = join(glass.move(x, y, 0.07) for x in spread(2, width / 2 - 0.06) for y in (0.11, height / 2 + 0.03))
    sill = block((width + 0.2, 0.1, 0.3), frame, 0.03).move(0, -0.08, 0.05)
    return plank((width, height, 0.12), frame) + panes.gradient(lighten("sky", 0.4), mix("sky", "blue", 0.35)) + sill


def shop_sign(width=5.6):
    """The store's name on a board, centred on the origin."""
    board = extrude(rounded_rectangle(5.6, 1.3, 0.4), 0.16, "wood_light", 0.05)
    face = patch(rounded_rectangle(5.36, 1.06, 0.3), "forest").move(y=0.17)
    sprigs = emblem("logo", "lime").scale(0.62).move(2.24, 0.19, 0).both_sides()
    return upright(board + face + sprigs + lettering("Leaf & Ledger", 0.8, "white").move(y=0.19)).scale(width / 5.6)
