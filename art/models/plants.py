"""The potted plants: four kinds in two variants, plain and upgraded, and their growth at VIP stations.

Plants are carried in a tower, so foliage either fans out round the pot above or fits inside it.
"""

from mathutils import Vector

from kit import darken, join, lathe, lighten, loft, mix, polar, rotation, save, sphere, surface, tube

BUDGET = 300
SOIL = 0.32


def clay_pot(accent, clay):
    profile = [(0.17, 0), (0.235, 0.24), (0.275, 0.245), (0.275, 0.36), (0.22, 0.36), (0, SOIL - 0.03)]
    return lathe(profile, [clay, accent, lighten(accent, 0.15), lighten(accent, 0.35), "wood_dark"], sides=10)


def gold_pot(accent):
    profile = [(0.17, 0), (0.315, 0.15), (0.3, 0.27), (0.255, 0.33), (0.285, 0.39), (0, SOIL)]
    pot = lathe(profile, ["gold", "gold", accent, "gold", lighten("gold", 0.15)], sides=9, smooth=42)
    return pot.paint(lambda p, colour: mix(colour, "amber", 0.7) if p.y < 0.05 else colour)


def blade(length, width, widths, rib, edge, tip=None, droop=40, ridge=0.03, stations=None):
    """A solid leaf along +z with a raised midrib. `widths` is its outline at `stations` (0 to 1)."""
    stations = stations or [(i + 1) / (len(widths) + 1) for i in range(len(widths))]
    rings, tints, spine, before = [], {}, Vector(), 0
    for along, share in zip((0, *stations, 1), (0, *widths, 0)):
        frame = rotation(x=droop * (before + along) / 2)
        spine, before = spine + frame @ Vector((0, 0, length * (along - before))), along
        section = [(share * width / 2, 0, 0), (0, share * ridge, 0), (-share * width / 2, 0, 0)]
        rings.append([spine + frame @ Vector(p) for p in section[:3 if share else 1]])
        for point, colour in zip(rings[-1], (edge, rib, edge)):
            tints[point.to_tuple(4)] = tip if tip and along == 1 else colour
    return loft(rings, edge, smooth=85).paint(lambda p, _: tints[p.to_tuple(4)])


def whorl(part, count, rise, start=0, radius=0.03, y=SOIL):
    """Leaves round the pot's middle, raised by `rise` degrees."""
    return part.rotate(x=-rise).move(0, y, radius).ring(count, start)


def stalk(foot, head, radius=0.02):
    return tube([foot, head], radius, "leaf", sides=3, smooth=180, caps=(False, False))


def blossom(radius, colour, heart="gold", petals=5):
    """An open flower facing up, 5 triangles to a petal."""
    step, points, faces = 360 / petals, [(0, 0, 0), (0, -radius * 0.35, 0)], []
    for i in range(petals):
        points += [polar(radius * reach, step * (i + turn), radius * reach * 0.25)
                   for reach, turn in ((0.62, 0), (1, 0.27), (1, 0.73))]
        notch, following = 2 + 3 * i, 2 + 3 * ((i + 1) % petals)
        faces += [(0, notch, notch + 1, notch + 2, following), (1, following, notch)]
    face = surface(points, faces, colour, 70)
    face = face.paint(lambda p, _: lighten(colour, 0.45 * p.length / radius - 0.2))
    return face + lathe([(radius * 0.38, radius * 0.1), (0, radius * 0.36)], heart, petals, 180,
                        (False, False))


def on_stalk(head, reach, height, turn, tilt):
    top = (0, height, reach)
    return (stalk((0, SOIL - 0.02, reach * 0.25), top) + head.rotate(x=tilt).move(*top)).rotate(y=turn)


# Wide leaves


def heart_leaf(size, rib, edge):
    return blade(size, size * 0.86, (0.8, 1, 0.72), rib, edge, droop=50, ridge=0.04,
                 stations=(0.08, 0.38, 0.7))


def paddle_leaf(size, rib, edge, droop=62):
    return blade(size, size * 0.4, (0.25, 1, 0.85), rib, edge, droop=droop, ridge=0.04,
                 stations=(0.25, 0.55, 0.83))


def wide_leaf_a(upgraded):
    rib, edge = (lighten("lime", 0.15), mix("forest", "teal", 0.3)) if upgraded else ("lime", mix("forest", "leaf", 0.55))
    low = [on_stalk(heart_leaf(0.35, mix(rib, "leaf", 0.3), edge), 0.1, 0.52, 20 + 90 * i, -22) for i in range(4)]
    high = [on_stalk(heart_leaf(0.33, rib, mix(edge, "leaf", 0.7)), 0.05, 0.64 + 0.03 * i, 65 + 120 * i, -42)
            for i in range(3)]
    if not upgraded:
        shoot = paddle_leaf(0.5, "lime", "leaf", 15).scale(0.6, 1, 1).rotate(x=-90).move(y=SOIL)
        return join(low + high).scale(0.88, 1, 0.88) + shoot
    return (join(low + high[:2])
            + join(on_stalk(blossom(0.15, "white", "amber"), 0.15, 0.9, turn, 25) for turn in (125, 305)))


def wide_leaf_b(upgraded):
    rib, edge = (mix("lime", "gold", 0.7), "leaf") if upgraded else ("lime", mix("forest", "leaf", 0.75))
    leaves = (whorl(paddle_leaf(0.55, rib, edge, 80), 5, 74, 10)
              + whorl(paddle_leaf(0.62, lighten(rib, 0.2), "leaf", 48), 3 if upgraded else 4, 88, 46))
    if not upgraded:
        return leaves.scale(0.85, 1, 0.85)
    return leaves.scale(0.92, 1, 0.92) + join(on_stalk(blossom(0.14, "red"), 0.16, 0.9, turn, 25)
                                              for turn in (0, 200))


# Succulents


def plump_leaf(size, colour, tip):
    return blade(size, size * 0.62, (0.75, 1), lighten(colour, 0.2), darken(colour, 0.12), tip, droop=-35,
                 ridge=size * 0.22, stations=(0.3, 0.72))


def spear_leaf(size, colour, tip, droop=28):
    return blade(size, size * 0.32, (1, 0.65), lighten(colour, 0.35), darken(colour, 0.15), tip, droop=droop,
                 ridge=size * 0.13, stations=(0.22, 0.62))


def succulent_a(upgraded):
    outer, inner, tip = (("violet", "pink", "white") if upgraded
                         else (mix("sage", "teal", 0.45), "sage", "cream"))
    rosette = (whorl(plump_leaf(0.35, outer, tip), 6 if upgraded else 7, 8, y=0.37, radius=0)
               + whorl(plump_leaf(0.29, mix(outer, inner, 0.7), tip), 5, 30, 25, y=0.41, radius=0)
               + whorl(plump_leaf(0.21, lighten(inner, 0.2), tip), 3 if upgraded else 4, 52, 60, y=0.46,
                       radius=0))
    if not upgraded:
        return rosette
    return (rosette.scale(1.15, about=(0, 0.37, 0))
            + on_stalk(blossom(0.16, "white", petals=6), 0.1, 0.86, 0, 10))


def succulent_b(upgraded):
    green, tip = ("teal", "sky") if upgraded else (mix("sage", "teal", 0.55), "lime")
    spears = (whorl(spear_leaf(0.42, green, tip), 6, 50)
              + whorl(spear_leaf(0.48, lighten(green, 0.1), tip, 18), 5, 70, 30)
              + whorl(spear_leaf(0.5, lighten(green, 0.2), tip, 8), 2 if upgraded else 3, 84, 70, radius=0))
    if not upgraded:
        return spears
    torch = lathe([(0, -0.03), (0.075, 0.04), (0, 0.24)], "red", 5, 180).gradient("gold", "red")
    return spears.scale(1.12, 1, 1.12) + join(on_stalk(torch, 0.2, 0.74, 15 + 120 * i, 15) for i in range(3))


# Cacti


def ribbed(profile, ribs, colour):
    rings = [[polar(radius * (0.8 if i % 2 else 1), 180 * i / ribs, y)
              for i in range(2 * ribs if radius else 1)]
             for radius, y in profile]
    crest = lambda p: any((p - point).length < 1e-4 for ring in rings for point in ring[::2])
    return loft(rings, colour, 180, (False, False)).paint(
        lambda p, _: mix(colour, "lime", 0.55) if crest(p) else darken(colour, 0.3))


def spines(radius, y, count, start=0, rise=20):
    spine = lathe([(0.018, 0), (0, 0.075)], "cream", 3, 180, (False, False))
    return spine.rotate(x=90 - rise).move(0, y, radius).ring(count, start)


def cactus_a(upgraded):
    trunk = ribbed([(0.12, 0.3), (0.15, 0.72), (0.105, 0.8), (0, 0.835)], 6, "leaf")
    arm = tube([(0.08, 0.5, 0), (0.26, 0.53, 0), (0.28, 0.71, 0), (0.28, 0.76, 0)], [0.06, 0.08, 0.07, 0],
               "leaf", 5, 180, (False, False)).gradient("forest", mix("leaf", "lime"))
    cactus = trunk + arm + arm.mirror().move(y=-0.08)
    if not upgraded:
        return cactus + spines(0.135, 0.73, 6) + spines(0.12, 0.55, 6, 60, 10) + spines(0.07, 0.8, 3, 0, 55)
    flowers = [(0.17, "pink", (0, 0.85, 0), 5), (0.12, "white", (0.28, 0.77, 0), 5),
               (0.12, "red", (-0.28, 0.69, 0), 5)]
    return cactus + join(blossom(size, colour, petals=petals).move(*at)
                         for size, colour, at, petals in flowers)


def cactus_b(upgraded):
    green = mix("leaf", "forest", 0.35)
    barrel = ribbed([(0.16, 0.3), (0.25, 0.46), (0.22, 0.62), (0.11, 0.72), (0, 0.73)], 6, green)
    pup = sphere((0.09, 0.115, 0.09), green, 6, 3).gradient("leaf", "lime")
    cactus = barrel + pup.rotate(z=-30).move(0.23, 0.69, 0)
    if not upgraded:
        return (cactus + pup.scale(0.8).rotate(z=45).move(-0.25, 0.61, 0.03) + spines(0.205, 0.62, 6, rise=35)
                + spines(0.24, 0.47, 6, rise=5) + spines(0.1, 0.71, 6, rise=65))
    crown = (blossom(0.15, "pink").rotate(x=28).move(0, 0.76, 0.13)
             + blossom(0.13, "red").rotate(x=-32).move(-0.04, 0.75, -0.14))
    return (cactus + crown + blossom(0.11, "white").rotate(z=-30).move(0.29, 0.8, 0)
            + spines(0.24, 0.47, 6, rise=5))


# Flowers


def ground_leaves(count, rise):
    lance = blade(0.36, 0.17, (1,), "leaf", "forest", "lime", droop=50, stations=(0.55,))
    return whorl(lance, count, rise, 40)


def tulip(colour):
    brim = [polar(0.095 if i % 2 else 0.07, 60 * i, 0.13 if i % 2 else 0.2) for i in range(6)]
    cup = loft([[Vector((0, -0.02, 0))], [polar(0.105, 60 * i, 0.05) for i in range(6)], brim,
                [Vector((0, 0.1, 0))]], colour, 75)
    return cup.gradient(darken(colour, 0.15), lighten(colour, 0.3))


def flower_a(upgraded):
    if upgraded:
        heads = [on_stalk(blossom(0.185, colour), 0.23, 0.66, 90 * i, 35)
                 for i, colour in enumerate(("red", "violet", "pink", "amber"))]
        return join(heads) + on_stalk(blossom(0.2, "white", "amber", 6), 0, 0.9, 0, 0) + ground_leaves(4, 45)
    heads = [on_stalk(blossom(0.165, colour, petals=6), 0.18, height, 120 * i, 32)
             for i, (colour, height) in enumerate((("pink", 0.74), ("white", 0.66), ("pink", 0.62)))]
    return (join(heads) + on_stalk(blossom(0.12, lighten("pink", 0.3)), 0.03, 0.84, 180, 10)
            + ground_leaves(7, 50))


def flower_b(upgraded):
    if upgraded:
        heads = [on_stalk(tulip(colour).scale(1.15), 0.22, 0.6, 90 * i, 28)
                 for i, colour in enumerate(("violet", "red", "violet", "red"))]
        return (join(heads) + on_stalk(blossom(0.21, "white", "amber", 7), 0, 0.92, 0, 0)
                + ground_leaves(8, 45))
    heads = [on_stalk(tulip(colour), 0.2, 0.56 + 0.05 * (i % 2), 90 * i, 22)
             for i, colour in enumerate(("pink", "red", "pink", "red"))]
    return join(heads) + on_stalk(tulip("pink"), 0, 0.68, 0, 0) + ground_leaves(8, 58)


# Growth at a VIP station


def grown(foliage):
    """Foliage that blend shape 0 draws out of the pot's soil."""
    return foliage.scale(0.08, about=(0, 0.15, 0)).key("grow", foliage)


def wide_leaf_a_growth():
    leaves = [on_stalk(heart_leaf(0.56 - 0.018 * i, "lime", mix("forest", "leaf", i / 8)), 0.3 - 0.025 * i,
                       0.55 + 0.085 * i, 137.5 * i, -15 - 3 * i) for i in range(9)]
    return join(leaves) + join(on_stalk(blossom(0.18, "white", "amber"), 0.2, 1.45, turn, 25)
                               for turn in (5, 185))


def wide_leaf_b_growth():
    return (whorl(paddle_leaf(0.9, mix("lime", "gold", 0.7), "leaf", 90), 7, 72, 46)
            + whorl(paddle_leaf(1.1, "lime", "leaf", 55), 5, 90, 10)
            + join(on_stalk(blossom(0.18, "red"), 0.18, 1.42, turn, 25) for turn in (0, 200)))


def succulent_a_growth():
    tip = "white"
    return (whorl(plump_leaf(0.68, "teal", tip), 8, 2, 20, y=0.38)
            + whorl(plump_leaf(0.58, "violet", tip), 6, 24, y=0.44)
            + whorl(plump_leaf(0.48, "pink", tip), 5, 46, 30, y=0.5)
            + join(on_stalk(blossom(0.18, "white"), 0.2, 1.25, turn, 20) for turn in (0, 170)))


def succulent_b_growth():
    return (whorl(spear_leaf(0.78, "teal", "sky"), 8, 42, 20)
            + whorl(spear_leaf(0.9, "sage", "lime", 18), 7, 66)
            + join(on_stalk(blossom(0.15, "amber", "red"), 0.22, 1.35, 120 * i, 20) for i in range(3)))


KINDS = [
    ("wide_leaf", "teal", wide_leaf_a, wide_leaf_b),
    ("succulent", "violet", succulent_a, succulent_b),
    ("cactus", "amber", cactus_a, cactus_b),
    ("flower", "pink", flower_a, flower_b),
]
GROWTHS = {"wide_leaf_a": wide_leaf_a_growth, "wide_leaf_b": wide_leaf_b_growth,
           "succulent_a": succulent_a_growth, "succulent_b": succulent_b_growth}

for kind, accent, *variants in KINDS:
    for letter, clay, foliage in zip("ab", ("terracotta", "cream"), variants):
        save(f"plants/{kind}_{letter}", clay_pot(accent, clay) + foliage(False), budget=BUDGET, shade=0.3)
        save(f"plants/{kind}_{letter}_upgraded", gold_pot(accent) + foliage(True), budget=BUDGET, shade=0.3)
for name, growth in GROWTHS.items():
    save(f"plants/{name}_growing", grown(growth().scale(1.25, about=(0, SOIL, 0))), budget=BUDGET, shade=0)
