"""What the player buys and works at: shelves, storage counters, checkout, bin, gate, VIP stations and desks."""

from dressing import *
from kit import *
from rig import placed, save_skinned

SHELF_TOP = 0.6
COUNTER_TOP = 0.8
CHECKOUT_TOP = 0.9
PEDESTAL_TOP = 0.6


def tray(width, depth, rim, bed, top, radius=0.2):
    """A raised edge round a bed whose surface is at height `top`."""
    ring = lambda inset, y: [Vector((x, top + y, z))
                             for x, z in rounded_rectangle(width - 2 * inset, depth - 2 * inset, radius - inset, 2)]
    rings = [ring(0.02, -0.17), ring(0, 0.04), ring(0.04, 0.08), ring(0.11, 0.08), ring(0.14, 0)]
    return loft(rings, rim, caps=(False, False)) + patch([p.xz for p in rings[-1]], bed).move(y=top)


def boards(width, depth, count, colour):
    pitch = depth / count
    return join(rectangle(-width / 2, z - pitch * 0.45, width / 2, z + pitch * 0.45, lighten(colour, 0.15 * (i % 2)))
                for i, z in enumerate(spread(count, pitch)))


def legs(x, z, height, colour, size=0.18):
    return join(block((size, height, size), colour, 0.02).move(a, 0, b) for a in (-x, x) for b in (-z, z))


# Shelves


def wide_leaf_shelf():
    """A potting table with a trellis."""
    table = tray(2.95, 1.6, "teal", "wood", SHELF_TOP) + boards(2.6, 1.3, 4, "wood_light").move(y=SHELF_TOP + 0.008)
    under = legs(1.25, 0.62, 0.46, "wood") + plank((2.5, 0.1, 1.2), "wood_dark").move(y=0.14)
    slats = join(plank((0.13, 1.05 - abs(x) ** 2 * 0.2, 0.06), "wood_light").move(x, 0.6, -0.76) for x in spread(7, 0.4))
    rail = block((2.8, 0.13, 0.1), "teal", 0.03).move(0, 1.1, -0.72)
    return table + under + slats + rail + badge("wide_leaf").move(0, 1.72, -0.72)


def succulent_shelf():
    """A white plinth with a bed of pale gravel."""
    plinth = slab(2.65, 0.1, 1.9, darken("violet", 0.3), 0.3) + slab(2.8, 0.36, 2.1, "white", 0.35).move(y=0.1)
    bed = tray(2.95, 2.25, "violet", lighten("violet", 0.72), SHELF_TOP, 0.3)
    arc = lambda width, height: [(width * math.cos(a), height * math.sin(a)) for a in (math.pi * i / 8 for i in range(9))]
    back = upright(extrude(arc(1.25, 0.85), 0.1, "violet", 0.03) + patch(arc(1.05, 0.68), "white").move(y=0.11))
    return plinth + bed + back.move(0, 0.66, -1.13) + badge("succulent").move(0, 1.55, -0.95)


def cactus_shelf():
    """An adobe planter full of sand."""
    clay = lighten("terracotta", 0.12)
    base = slab(2.25, 0.46, 2.15, clay)
    studs = join(upright(patch([(-0.15, 0), (0, 0.22), (0.15, 0)], "cream")).move(x, 0.1, 1.085) for x in spread(5, 0.38))
    steps = join(block((0.44, height, 0.2), clay).move(x, 0.6, -1.06)
                 for x, height in zip(spread(5, 0.42), (0.35, 0.6, 0.85, 0.6, 0.35)))
    return base + studs + tray(2.35, 2.25, "amber", "sand", SHELF_TOP) + steps + badge("cactus").move(0, 1.6, -0.88)


def flower_shelf():
    """A market cart with bunting."""
    spokes = join(plank((0.06, 0.04, 0.62), "white").rotate(y=turn) for turn in (0, 60, 120))
    wheel = upright(torus(0.33, 0.06, "white", 10, 3) + spokes + cylinder(0.09, 0.09, "gold", 6))
    wheels = wheel.move(1.05, 0.38, 0.86).both_sides() + legs(1.4, 0.55, 0.22, "white", 0.14)
    body = slab(3.3, 0.26, 1.45, darken("pink", 0.15)).move(y=0.2) + tray(3.55, 1.6, "pink", "wood", SHELF_TOP)
    poles = (plank((0.09, 1.2, 0.09), "white").move(y=0.6) + sphere(0.1, "gold", 6, 4).move(y=1.85)).move(1.6, 0, -0.72)
    flag = lambda colour: upright(patch([(-0.16, 0), (0.16, 0), (0, -0.3)], colour)).rotate(x=-20)
    flags = join(flag(colour).move(x, 1.7, -0.68) for x, colour in ((0.6, "pink"), (0.96, "gold"), (1.32, "pink")))
    rail = plank((3.2, 0.06, 0.06), "white").move(0, 1.68, -0.72)
    return (wheels + body + boards(3.2, 1.3, 4, "cream").move(y=SHELF_TOP + 0.008) + (poles + flags).both_sides() + rail
            + badge("flower").move(0, 1.75, -0.62))


def storage_counter(kind):
    """A nursery bench under a hatch, out of which the plants come."""
    accent = ACCENTS[kind]
    front = join(plank((0.46, 0.52, 0.05), lighten(accent, 0.6 + 0.3 * (i % 2))).move(x, 0.1, 0.7)
                 for i, x in enumerate(spread(6, 0.5)))
    bench = block((3.15, 0.66, 1.4), darken(accent, 0.15)) + front + tray(3.34, 1.56, accent, lighten(accent, 0.65), COUNTER_TOP)
    hutch = block((3.15, 2.6, 0.3), lighten(accent, 0.55)) + pane(2.5, 1.0, darken(accent, 0.65)).move(0, 1.0, 0.16)
    posts = block((0.18, 2.5, 0.4), "white").move(1.5, 0, 0.03).both_sides()
    canopy = awning(3.3, accent, 0.6).move(0, 2.66, 0.1) + badge(kind, 0.44).move(0, 2.92, 0.25)
    sign = emblem(kind, lighten(accent, 0.7)).scale(0.8).rotate(y=180).move(y=0.024)
    mat = (rug(2.5, 1.35, lighten(accent, 0.15), lighten(accent, 0.7)) + sign).move(z=1.72)
    return bench + mat + (hutch + posts + canopy).move(z=-0.92)


# Checkout. The cashier stands at +z of the counter, and at -z of the till, which the template turns round.


def checkout_counter():
    body = slab(2.9, 0.12, 0.95, darken("forest", 0.4)) + slab(3.05, 0.68, 1.1, "forest").move(y=0.1)
    panels = join(pane(0.8, 0.42, "sage").move(x, 0.22, 0.56) for x in spread(3, 0.92))
    top = slab(3.25, 0.14, 1.3, "white", 0.25).move(y=CHECKOUT_TOP - 0.14)
    mat = patch(rounded_rectangle(1.15, 1.05, 0.15), "sage").move(-0.8, CHECKOUT_TOP + 0.006, 0)
    bell = lathe([(0.13, 0), (0.11, 0.09), (0.03, 0.14), (0.03, 0.19), (0, 0.2)], "gold", 8).move(0.02, CHECKOUT_TOP, -0.4)
    return body + panels + top + mat + bell


def till():
    side = [(-0.34, 0), (-0.34, 0.1), (0.08, 0.34), (0.34, 0.34), (0.34, 0)]
    case = extrude(side, 0.72, "red", 0.03).rotate(x=-90).move(z=0.36).rotate(y=-90).move(y=0.2)
    keys = join(cylinder(0.055, 0.05, "gold" if x > 0.2 else "white", 6).move(x, 0, z)
                for x in spread(4, 0.16) for z in spread(3, 0.14)).rotate(x=-30).move(0, 0.42, -0.13)
    screen = box((0.56, 0.28, 0.14), "gold") + pane(0.42, 0.16, "sky").rotate(y=180).move(0, 0.06, -0.075)
    hub = cylinder(0.09, 0.1, "gold", 8).rotate(z=-90).move(0.35, 0.32, 0.1)
    return box((0.84, 0.22, 0.78), darken("red", 0.25)) + case + standing(keys) + screen.rotate(x=15).move(0, 0.52, 0.18) + hub


def till_handle():
    """Points along +z, so that its rest rotation stands it up."""
    return tube([(0, 0, 0), (0, 0, 0.42)], 0.03, "gold", 5) + sphere(0.085, "ink", 7, 5).move(z=0.45)


def till_drawer():
    notes = join(rectangle(x - 0.08, -0.33, x + 0.08, -0.05, colour).move(y=0.175)
                 for x, colour in zip(spread(3, 0.2), ("leaf", "lime", "gold")))
    front = box((0.72, 0.16, 0.05), "cream", 0.02).move(0, 0.03, -0.4) + sphere(0.04, "gold", 6, 4).move(0, 0.11, -0.44)
    return plank((0.66, 0.13, 0.7), "ink").move(0, 0.04, -0.03) + notes + front


def packing_box(size=0.8, height=0.6, flap=0.385):
    """Modelled shut. Shapes 0 to 3 lean the sides out, 4 and 5 straighten the flaps of the first two."""
    half = size / 2
    sheet = lambda tall, colour: box((size, tall, 0.03), colour, 0).move(z=half - 0.015)
    # The box opens while it is sunk in the counter: sides that leaned further would stick out of that.
    leaning = lambda shape: shape.rotate(x=22, about=(0, 0.015, half - 0.015))
    wall = sheet(height, "wood_light") + upright(emblem("logo", "forest")).scale(0.42).move(0, height / 2, half + 0.006)
    sides, flaps = [], []
    turns = (90, 270, 180, 0)
    for index, turn in enumerate(turns):
        sides.append(wall.key(f"side_{index}", leaning(wall)).rotate(y=turn))
    for index, turn in enumerate(turns[:2]):
        straight = sheet(flap, "cream").move(y=height)
        shut = straight.rotate(x=-90, about=(0, height, half - 0.015))
        # Blend shapes add up, so the side's share is what leaning it out does to a straight flap.
        carried = Shape((v._replace(position=v.position + out.position - up.position) for v, out, up
                         in zip(shut.vertices, leaning(straight).vertices, straight.vertices)), shut.faces)
        flaps.append(shut.key(f"side_{index}", carried).key(f"flap_{index}", straight).rotate(y=turn))
    return join(sides + flaps) + box((size, 0.03, size), "wood", 0)


# Trash bin


def bin_body():
    profile = [(0.5, 0), (0.52, 0.1), (0.48, 0.14), (0.58, 1.0), (0.63, 1.02), (0.63, 1.12), (0.53, 1.12), (0.5, 0.7), (0, 0.7)]
    can = lathe(profile, ["slate", "slate", "blue", "blue", "blue", "blue", "ink", "ink"], 12, caps=(False, False))
    rib = tube([(0, 0.24, 0.47), (0, 0.9, 0.55)], 0.04, lighten("blue", 0.25), 4)
    grip = tube([(0.55, 0.85, -0.15), (0.72, 0.8, -0.12), (0.72, 0.8, 0.12), (0.55, 0.85, 0.15)], 0.035, "stone", 4)
    arrows = patch([(-0.1, 0.08), (-0.1, 0.24), (0.13, 0.13)], "white").ring(3)
    return (can + join(rib.rotate(y=turn) for turn in range(60, 301, 30)) + grip.both_sides()
            + upright(arrows).rotate(x=7).move(0, 0.55, 0.535))


def bin_lid():
    """Its pivot is on the rim, where opening lifts it clear and swings it aside."""
    dome = lathe([(0.67, 0), (0.67, 0.08), (0.56, 0.12), (0.3, 0.24), (0, 0.27)], lighten("blue", 0.25), 12)
    grip = tube([(-0.17, 0.22, 0), (-0.13, 0.38, 0), (0.13, 0.38, 0), (0.17, 0.22, 0)], 0.04, "white", 5)
    return (dome + grip).move(-0.5, 0, -0.25)


# VIP stations


def pedestal(kind):
    accent = ACCENTS[kind]
    profile = [(0.82, 0), (0.82, 0.1), (0.72, 0.16), (0.56, 0.2), (0.56, 0.4), (0.74, 0.48), (0.74, PEDESTAL_TOP),
               (0.62, PEDESTAL_TOP), (0, PEDESTAL_TOP)]
    column = lathe(profile, ["white", "white", "gold", accent, "white", "gold", "gold", "white"], 14, caps=(False, False))
    dais = lathe([(1.3, 0), (1.26, 0.05), (1.14, 0.05), (0.8, 0.05)], ["gold", "gold", lighten(accent, 0.25)], 18,
                 caps=(False, False))
    points = [(-0.3, 0), (-0.38, 0.38), (-0.17, 0.2), (0, 0.46), (0.17, 0.2), (0.38, 0.38), (0.3, 0)]
    crown = upright(extrude(points, 0.09, "gold")).rotate(x=-25).move(0, 2.04, -1.4)
    banner = slab(1.5, 1.75, 0.16, accent, 0.07).move(0, 0.1, -1.45) + badge(kind, 0.42).move(0, 1.8, -1.22)
    banner += pane(1.2, 1.4, lighten(accent, 0.55)).move(0, 0.28, -1.36)
    post = lathe([(0.17, 0), (0.09, 0.2), (0.08, 1.85), (0.15, 1.98), (0, 2.14)], "gold", 6, 80, (False, False))
    return column + dais + banner + crown + post.move(0.82, 0, -1.45).both_sides()


def shower_rig():
    """A golden arch from which two cans water the plant."""
    path = [(1.0, 0, 0)] + [(math.cos(a), 1.7 + 0.8 * math.sin(a), 0) for a in (math.pi * i / 8 for i in range(9))]
    arch = tube(path + [(-1.0, 0, 0)], 0.07, "gold", 6)
    can = watering_can("pink").scale(1.25).rotate(z=-42).move(-0.98, 2.0, 0.12)
    vine = join(leaf(0.4, 0.26, "leaf", "lime", widths=(1, 0.8)).rotate(x=-25, y=turn).move(1.0, y, 0)
                for turn, y in ((60, 0.5), (-10, 0.9), (80, 1.3)))
    sun = upright(cylinder(0.22, 0.1, "gold", 10) + patch([(-0.08, 0.24), (0.08, 0.24), (0, 0.42)], "amber").ring(8))
    return (arch + (can + vine).both_sides() + sun.rotate(x=-30).move(0, 2.62, 0.05)).scale(1.2)


def crystal_rig():
    """A ring of growing lamps, low enough to sink out of sight."""
    stem = lathe([(0.13, 0), (0.07, 0.2), (0.06, 0.6), (0.2, 0.74)], "gold", 6, 70)
    gem = lambda colour: lathe([(0.1, 0.72), (0.27, 1.02), (0, 1.48)], colour, 5, 0).gradient(colour, lighten(colour, 0.45))
    lamps = join((stem + gem(colour)).move(z=1.08).ring(3, start) for colour, start in (("pink", 0), ("teal", 60)))
    return lamps.rotate(y=30) + torus(1.08, 0.04, "gold", 18, 4).move(y=0.45)


# Office


def desk(colour, icon):
    top = slab(2.6, 0.13, 1.2, "wood_light", 0.2).move(y=0.8)
    body = slab(0.7, 0.8, 1.0, "white", 0.08).move(0.85).both_sides() + plank((1.1, 0.5, 0.08), colour).move(0, 0.3, 0.4)
    pulls = join(pane(0.52, 0.26, colour).move(0.85, y, 0.505) + plank((0.2, 0.05, 0.06), "gold").move(0.85, y + 0.11, 0.52)
                 for y in (0.1, 0.44)).both_sides()
    screen = box((1.15, 0.85, 0.1), "white") + pane(0.99, 0.69, colour).move(0, 0.08, 0.055)
    screen = (screen + upright(icon).scale(0.62).move(0, 0.42, 0.065)).rotate(x=-22).move(0, 1.1, -0.15)
    keyboard = block((0.7, 0.05, 0.24), "slate", 0.02).move(0, 0.93, 0.3) + block((0.3, 0.3, 0.2), "slate").move(0, 0.93, -0.3)
    books = join(block((0.42, 0.09, 0.54), tint, 0.02).rotate(y=turn).move(0.92, 0.93 + 0.09 * i, 0)
                 for i, (tint, turn) in enumerate((("forest", 0), ("red", 14), ("cream", -8))))
    plant = (urn(0.17, 0.24, "terracotta") + bush(0.2).move(y=0.2)).move(-0.95, 0.93, -0.15)
    return top + body + pulls + screen + keyboard + books + plant + cylinder(0.09, 0.17, "gold", 7).move(-0.72, 0.93, 0.33)


def arrow_icon():
    return patch([(-0.38, 0), (0, 0.44), (0.38, 0)], "white") + rectangle(-0.15, -0.42, 0.15, 0, "white")


def staff_icon():
    figure = disc(0.16, "white").move(z=0.2) + patch([(-0.26, -0.36), (-0.23, -0.08), (0, 0.01), (0.23, -0.08), (0.26, -0.36)], "white")
    return figure + figure.scale(0.72).move(0.47, 0, -0.1).both_sides()


# Gate


def save_gate(hinge=1.9):
    """Two leaves, each on a bone at its hinge; they swing out towards +z, and clear of what stands inside."""
    def picket(x):
        height = 1.3 - 0.4 * (x / hinge) ** 2
        outline = [(-0.11, 0.1), (-0.11, height - 0.1), (0, height), (0.11, height - 0.1), (0.11, 0.1)]
        return upright(extrude(outline, 0.07, "white")).move(x)
    rails = join(box((hinge - 0.04, 0.13, 0.09), "forest", 0.02).move(hinge / 2, y, -0.045) for y in (0.25, 0.66))
    wing = rails + join(picket(0.16 + 0.31 * i) for i in range(6))
    skeleton = {"post": (None, (0, 0, 0)), "right": ("post", (hinge, 0, 0)), "left": ("post", (-hinge, 0, 0))}
    swung = lambda turn: (0.2, lambda _: {"right": placed((hinge, 0, 0), y=-turn), "left": placed((-hinge, 0, 0), y=turn)})
    save_skinned("fixtures/gate", wing.bind("right") + wing.mirror().bind("left"), skeleton,
                 {"closed": swung(0), "open": swung(-90)})


for kind, shelf in zip(ACCENTS, (wide_leaf_shelf, succulent_shelf, cactus_shelf, flower_shelf)):
    save(f"fixtures/shelf_{kind}", shelf(), budget=800, shade=0.15)
    save(f"fixtures/counter_{kind}", storage_counter(kind), budget=650, shade=0.15)
save("fixtures/checkout", counter=checkout_counter(), till=till(), handle=till_handle(), drawer=till_drawer(),
     shade=0.2)
save("fixtures/packing_box", packing_box(), shade=0)
save("fixtures/trash_bin", body=bin_body(), lid=bin_lid())
save("fixtures/vip_wide_leaf", body=pedestal("wide_leaf"), rig=shower_rig(), shade=0.15)
save("fixtures/vip_succulent", body=pedestal("succulent"), rig=crystal_rig(), shade=0.15)
save("fixtures/desk_player", desk("blue", arrow_icon()))
save("fixtures/desk_hr", desk("terracotta", staff_icon()))
save_gate()
