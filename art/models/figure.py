"""The skeleton that all people share, and the parts from which people.py dresses them.

Parts of the head are modelled round its centre, facing +z; `head` puts them on the neck. Places on it are
given as (turn, rise) in degrees from the middle of the face.
"""

import math

from mathutils import Vector

from kit import darken, join, lathe, lighten, loft, mix, polar, rotation, sphere, surface, tube

SIDES = {"left": -1, "right": 1}
HIP, KNEE, ANKLE = Vector((0.14, 0.64, 0)), Vector((0.14, 0.38, 0)), Vector((0.14, 0.12, 0))
SHOULDER, ELBOW, HAND = Vector((0.24, 1.05, 0)), Vector((0.4, 0.84, 0)), Vector((0.56, 0.63, 0))


def on_side(point, side):
    return Vector((point[0] * SIDES[side], point[1], point[2]))


SKELETON = {"hips": (None, (0, 0.64, 0)), "chest": ("hips", (0, 0.8, 0)), "head": ("chest", (0, 1.18, 0))}
for _side in SIDES:
    SKELETON |= {
        f"arm_{_side}": ("chest", on_side(SHOULDER, _side)),
        f"forearm_{_side}": (f"arm_{_side}", on_side(ELBOW, _side)),
        f"hand_{_side}": (f"forearm_{_side}", on_side(HAND, _side)),
        f"thigh_{_side}": ("hips", on_side(HIP, _side)),
        f"shin_{_side}": (f"thigh_{_side}", on_side(KNEE, _side)),
        f"foot_{_side}": (f"shin_{_side}", on_side(ANKLE, _side)),
    }

SKULL = Vector((0.44, 0.39, 0.4))
# The game recolours these for each customer, so that a crowd of the same figures varies.
SKIN, HAIR, CLOTHES, ACCENT = 1, 2, 3, 4
OPEN = (False, False)


# Body

TORSO = [(0.5, 0.2), (0.58, 0.3), (0.72, 0.305), (0.92, 0.28), (1.08, 0.235), (1.19, 0.11)]
DEPTH = 0.84


def girth(y):
    (y0, r0), (y1, r1) = next(pair for pair in zip(TORSO, TORSO[1:]) if y <= pair[1][0])
    return r0 + (r1 - r0) * (y - y0) / (y1 - y0)


def on_torso(turn, y, lift=0.0):
    point = polar(girth(y) + lift, turn, y)
    return Vector((point.x, y, point.z * DEPTH))


def spine_weights(position):
    upper = min(max((position.y - 0.7) / 0.25, 0), 1)
    return {"hips": 1 - upper, "chest": upper}


def torso(top, bottom, stripe=None):
    heights = [0.5, 0.58, 0.72, 0.92, 1.08, 1.19]
    colours = [bottom, bottom, top, top, top]
    if stripe:
        heights[3:4] = [0.81, 0.9, 0.99]
        colours[2:4] = [top, stripe, top, stripe]
    return lathe([(girth(y), y) for y in heights], colours, 10, 70, OPEN).scale(1, 1, DEPTH)


def skirt(colour, hem, length=0.38, flare=0.41):
    profile = [(flare, length), (flare - 0.015, length + 0.07), (0.285, 0.79)]
    return lathe(profile, [hem, colour], 10, 70, (True, False)).scale(1, 1, 0.92)


def panel(rows, colour, turn=0, lift=0.014):
    """Cloth lying on the torso: `rows` are (height, half width in degrees), from the lowest up."""
    points = [on_torso(turn + half * across, y, lift) for y, half in rows for across in (-1, -0.5, 0, 0.5, 1)]
    faces = [(at, at + 1, at + 6, at + 5) for row in range(len(rows) - 1)
             for at in range(5 * row, 5 * row + 4)]
    return surface(points, faces, colour, 180)


def strap(turn, colour):
    points = [on_torso(turn + side, y, 0.016) for y in (0.72, 0.92, 1.08, 1.17) for side in (-9, 9)]
    return surface(points, [(i, i + 1, i + 3, i + 2) for i in (0, 2, 4)], colour, 180)


def stud(radius, colour, turn, y):
    """A button or badge on the torso."""
    dome = lathe([(radius, 0), (0, radius / 2)], colour, 5, 180, OPEN)
    return dome.rotate(x=80, y=turn).move(*on_torso(turn, y, 0.02))


def apron(colour):
    return (panel([(0.56, 56), (0.72, 60), (0.92, 40), (1.04, 38)], colour, lift=0.034)
            + panel([(0.66, 22), (0.8, 25)], lighten(colour, 0.4), lift=0.048)
            + panel([(0.72, 60), (0.79, 60)], colour, 120, 0.026).both_sides()
            + (strap(30, colour) + strap(152, colour)).both_sides())


def bow(size, colour):
    """A bow facing +z."""
    wing = lathe([(0, 0), (size * 0.55, size * 0.85), (0, size)], colour, 4, 180)
    return wing.rotate(z=-90).scale(1, 1, 0.6).both_sides()


def _joint_weights(start, middle, end, bones):
    """Shares a limb between three bones: half and half at the middle joint, and the last bone at its end."""
    def weights(position):
        along = (position - middle).dot((end - start).normalized())
        if along > 0.17:
            return {bones[2]: 1}
        lower = min(max(0.5 + along / 0.2, 0), 1)
        return {bones[0]: 1 - lower, bones[1]: lower}
    return weights


def arms(skin, sleeve, long_sleeves):
    along = lambda share: SHOULDER.lerp(HAND, share)
    if long_sleeves:
        arm = tube(map(along, (-0.16, 0, 0.5, 0.87)), [0, 0.105, 0.09, 0.085], sleeve, 6, caps=OPEN)
    else:
        arm = (tube(map(along, (-0.16, 0, 0.42)), [0, 0.11, 0.105], sleeve, 6)
               + tube(map(along, (0.3, 0.5, 0.92)), 0.07, skin, 5, caps=OPEN))
    arm += sphere(0.108, skin, 7, 5).rotate(z=37).move(*HAND)
    return _pair(arm, (SHOULDER, ELBOW, HAND), ("arm", "forearm", "hand"))


def legs(cloth, shoe, radius=0.11):
    leg = tube([ANKLE, KNEE, HIP], [radius * 0.75, radius, radius * 1.2], cloth, 6, caps=OPEN)
    boot = lathe([(0.12, 0), (0.13, 0.05), (0.1, 0.155), (0, 0.19)], [lighten(shoe, 0.7), shoe, shoe], 7, 60)
    return _pair(leg + boot.scale(1, 1, 1.4).move(ANKLE.x, 0, 0.045), (HIP, KNEE, ANKLE),
                 ("thigh", "shin", "foot"))


def _pair(right, joints, bones):
    return join((right if side == "right" else right.mirror()).bind(
        _joint_weights(*(on_side(joint, side) for joint in joints), [f"{bone}_{side}" for bone in bones]))
        for side in SIDES)


# Head


def on_head(turn, rise, lift=0.0):
    direction = rotation(-rise, turn) @ Vector((0, 0, 1))
    return direction * SKULL + direction * lift


def decal(outline, colour, turn, rise, lift=0.006):
    """A patch on the face; its outline is in degrees and runs from +x towards +y."""
    middle = sum(map(Vector, outline), Vector((0, 0))) / len(outline)
    points = [on_head(turn + x, rise + y, lift) for x, y in (*outline, middle)]
    count = len(outline)
    return surface(points, [(count, i, (i + 1) % count) for i in range(count)], colour, 180)


def oval(width, height, corners=8):
    return [(width * math.cos(math.tau * i / corners), height * math.sin(math.tau * i / corners))
            for i in range(corners)]


def raised(features):
    """Moves what was laid out round the middle of the face up the head, to where the camera sees it best."""
    return features.scale(*(1 / size for size in SKULL)).rotate(x=-7).scale(*SKULL)


def face(skin, brows, grin=True):
    eye = decal(oval(7, 10, 10), darken("ink", 0.5), 22, 0)
    glints = join(decal(oval(2.6, 3.3, 6), "white", turn - 1.8, 3.8, 0.012) for turn in (-22, 22))
    brow = decal([(-6, -1.6), (0, 0), (6.5, -2), (6, 0.6), (0, 3), (-5.5, 1)], brows, 23, 15.5)
    cheek = decal(oval(8, 5.5, 7), mix(skin, "red", 0.3), 37, -13, 0.003)
    nose = lathe([(0.045, -0.01), (0.03, 0.02), (0, 0.028)], mix(skin, "red", 0.13), 5, 180, OPEN)
    if grin:
        mouth = (decal([(-12, 1), (-10, -6), (-4.5, -11), (4.5, -11), (10, -6), (12, 1), (0, -0.8)],
                       darken("red", 0.7), 0, -15)
                 + decal(oval(6, 2.8, 6), "pink", 0, -22.4, 0.011))
    else:
        curve = [(x, 0.04 * x * x) for x in (-13, -9, -3.5, 3.5, 9, 13)]
        lips = darken("red", 0.75)
        mouth = join(decal([(x0, y0 - 3.6), (x1, y1 - 3.6), (x1, y1), (x0, y0)], lips, 0, -20.5)
                     for (x0, y0), (x1, y1) in zip(curve, curve[1:]))
    return raised((eye + brow + cheek).both_sides() + glints + mouth
                  + nose.rotate(x=95).move(*on_head(0, -6)))


def ears(skin):
    return sphere((0.06, 0.085, 0.055), skin, 5, 3).move(*on_head(90, -8, 0.01)).both_sides()


def symmetric(half):
    """A hairline from its nine rises between the forehead and the nape."""
    return half + half[-2:0:-1]


def hair(line, colour, volume=0.05, up_to=90):
    """A shell from a hairline, 16 rises round the head, up to the crown or to where a hat takes over."""
    def strand(turn, rise, lift):
        point = on_head(turn, rise, lift)
        if rise < 0 and lift > 0:
            # Below the widest part of the head, hair hangs.
            point = on_head(turn, rise * 0.45, lift)
            point.y = on_head(turn, rise, lift).y
        return point

    def ring(share, lift):
        return [strand(22.5 * i, rise + (max(up_to, rise + 8) - rise) * share, lift)
                for i, rise in enumerate(line)]

    def sheen(point, _):
        lock = round(math.degrees(math.atan2(point.x, point.z)) / 22.5) % 2
        return mix(darken(colour, 0.18), lighten(colour, 0.14), 0.35 + point.y + 0.3 * lock)

    rings = [ring(0, -0.03), ring(0.03, volume * 0.9)]
    if up_to == 90:
        rings += [ring(0.25, volume * 1.2), ring(0.5, volume * 1.3), ring(0.75, volume * 1.2),
                  [on_head(0, 90, volume)]]
    else:
        rings += [ring(0.5, volume), ring(1, volume * 0.5)]
    return loft(rings, colour, 75, OPEN).paint(sheen)


def head(skin, line, *parts):
    """The skull, less what lies above the hairline, with its parts. It looks up a little, at the camera."""
    def covered(centre, _):
        index = round(math.degrees(math.atan2(centre.x, centre.z)) / 22.5)
        rise = math.degrees(math.asin(centre.normalized().y))
        return rise > max(line[(index + step) % 16] for step in (-1, 0, 1)) + 12
    skull = sphere(tuple(SKULL), skin, 16, 10).without(covered)
    return join((skull, *parts)).rotate(x=-16).move(y=1.53).bind("head")
