"""Small things that move about the store: the package, the garbage bag, money and the objective arrow."""

import math

from mathutils import Matrix, Vector

from kit import box, darken, extrude, lathe, leaf, lighten, loft, mix, polar, save, surface, tube
from rig import ease, placed, save_skinned

OPEN = (False, False)


def frill(radius, y, depth, points=6, wave=0.0):
    """A ring that goes in and out by `depth`, and down and up by `wave`."""
    return [polar(radius - depth * (i % 2), 180 * i / points, y - wave * (i % 2)) for i in range(2 * points)]


def package():
    """As large as the register's folding box. The sold plant stands on its lid, wrapped in the tissue."""
    carton = box((0.78, 0.5, 0.78), "wood_light", 0) + box((0.82, 0.14, 0.82), "cream", 0.03).move(y=0.46)
    ribbon = box((0.15, 0.46, 0.795), "red", 0) + box((0.15, 0.155, 0.835), "red", 0).move(y=0.452)
    rings = [frill(0.23, 0.6, 0.01), frill(0.39, 0.98, 0.07, wave=0.08), frill(0.2, 0.62, 0.01)]
    tissue = loft(rings, ["white", lighten("lime", 0.6)], 30, OPEN)
    loop = lathe([(0, 0), (0.09, 0.15), (0, 0.2)], "red", 4, 180).rotate(z=-78).scale(1, 1, 0.6)
    end = leaf(0.22, 0.09, "red", droop=0, widths=(1,), underside=False).rotate(x=90).rotate(z=28)
    bow = (loop + end).both_sides().move(0, 0.52, 0.45)
    return carton + ribbon + ribbon.rotate(y=90).move(y=0.004) + tissue + bow


def garbage():
    plastic = mix("slate", "ink", 0.25)
    rings = [frill(0.22, 0, 0, 5), frill(0.35, 0.12, 0.02, 5), frill(0.36, 0.32, 0.035, 5),
             frill(0.26, 0.5, 0.06, 5), frill(0.08, 0.62, 0.015, 5), frill(0.22, 0.8, 0.1, 5, 0.04),
             [Vector((0, 0.68, 0))]]
    bag = loft(rings, plastic, 24).gradient(darken(plastic, 0.15), lighten("slate", 0.25))
    tie = lathe([(0.09, 0.58), (0.115, 0.62), (0.09, 0.66)], "gold", 6, 180, OPEN)
    twig = tube([(0, 0.66, 0), (0.12, 0.88, 0.03)], 0.018, "wood_dark", 3)
    wilted = leaf(0.26, 0.15, "wood", "amber", droop=90, widths=(1, 0.8))
    wilted = wilted.rotate(x=-25, y=90).move(0.11, 0.86, 0.03)
    return bag + tie + twig + wilted + wilted.rotate(y=150).move(0.05, -0.1, 0.03)


def money():
    width, height, depth = 0.5, 0.1, 0.28
    below = lambda _, normal: normal.y < -0.5

    def plate(outline, y, colour):
        return surface([(x, y, z) for x, z in outline], [range(len(outline))], colour)

    notes = box((width, height, depth), "leaf", 0).gradient(darken("leaf", 0.2), mix("leaf", "lime", 0.25))
    print_area = plate([(0.21, 0.1), (0.21, -0.1), (-0.21, -0.1), (-0.21, 0.1)], height + 0.004,
                       lighten(mix("leaf", "lime", 0.6), 0.2))
    seal = plate([polar(0.075, 60 * i + 30).xz for i in range(6)], height + 0.008, "forest").scale(1.9, 1, 1)
    band = box((0.11, height + 0.012, depth + 0.012), "cream", 0).without(below)
    return notes + print_area + seal + band


def arrow():
    """Points down, with its tip at the origin."""
    outline = [(0, 0), (0.6, 0.8), (0.54, 0.9), (0.25, 0.9), (0.25, 1.5), (-0.25, 1.5), (-0.25, 0.9),
               (-0.54, 0.9), (-0.6, 0.8)]
    rim = extrude(outline, 0.1, "white", 0.03)
    face = extrude(outline, 0.17, "amber", 0.05).scale(0.76, 1, 0.85, about=(0, 0, 0.62))
    face = face.gradient(mix("amber", "red", 0.35), "gold", axis=2)
    half = (rim + face).without(lambda centre, _: centre.y < 0.001)
    return half.rotate(x=-90).ring(2)


def bob(phase):
    height = abs(math.sin(math.tau * phase))
    squash = 1 + 0.12 * (1 - height) ** 3
    # It leans back to face the camera, and flips in the second hop only, so it is seldom seen edge on.
    flip = 180 * ease(phase, 0.55, 0.95)
    return {"arrow": placed((0, 0.45 * height, 0), x=25) @ placed((0, 0, 0), y=flip)
            @ Matrix.Diagonal((squash, squash ** -2, squash, 1))}


save("props/package", package(), shade=0.25)
save("props/garbage", garbage().scale(1.15), budget=300)
save("props/money", money(), budget=44, shade=0)
save_skinned("props/arrow", arrow().bind("arrow"), {"arrow": (None, (0, 0, 0))}, {"bob": (1.6, bob)}, shade=0)
