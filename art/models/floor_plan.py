"""Where the rooms lie, and the ground that they share with the garden. assets/scenes/store.json follows it."""

from kit import *
from dressing import *

# (west, south, east, north)
ROOMS = {
    "hall": (-7, 0, 7, 16),
    "storage": (-7, 16, 7, 23),
    "office": (-15, 16, -7, 23),
    "east_wing": (7, 0, 21, 16),
    "west_wing": (-21, 0, -7, 16),
    "vip_lounge": (7, 16, 21, 25),
    "conservatory": (7, 25, 21, 34),
    "terrace": (-28, 16, -15, 30),
}
GRASS = mix(mix("leaf", "lime", 0.6), "sage", 0.25)


def at(shape, x, z, yaw=180):
    """Places a prop; unless told otherwise it faces the camera."""
    return shape.rotate(y=yaw).move(x, 0, z)


def cuts(start, end, step, shift=0):
    """Divides a span wherever it crosses a multiple of `step`: (index, from, to) for each piece."""
    first, last = math.floor((start - shift) / step + 1e-6), math.ceil((end - shift) / step - 1e-6)
    return [(i, max(start, i * step + shift), min(end, (i + 1) * step + shift)) for i in range(first, last)]


def tiles(area, width, depth, colour, stagger=0):
    """Covers an area with tiles of colour(column, row); each row is shifted by `stagger`."""
    west, south, east, north = area
    return join(rectangle(x0, z0, x1, z1, colour(column, row)) for row, z0, z1 in cuts(south, north, depth)
                for column, x0, x1 in cuts(west, east, width, row * stagger))


def varied(*colours):
    """A colouring for tiles in which neighbours differ."""
    return lambda column, row: mix(colours[(column + 2 * row) % len(colours)], colours[0],
                                   (column * 7 + row * row * 3) % 5 / 12)


def lawn(area):
    return tiles(area, 200, 2, lambda _, row: darken(GRASS, 0.07 * (row % 2)))


def wild_flowers(seed):
    colour = ("white", "gold", "white", "pink")[seed % 4]
    heads = join(blossom(colour, 0.14).move(*polar(0.3 + 0.08 * i, 130 * i + seed * 50, 0.1)) for i in range(3))
    return heads + tuft().move(*polar(0.55, seed * 50 + 60))
