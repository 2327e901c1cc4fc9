"""The clips that all people share. Each loops in place; hands and feet are placed, and the limbs follow."""

import math

from mathutils import Matrix, Vector

from figure import ANKLE, SIDES, SKELETON, on_side
from kit import box
from rig import FRAMES_PER_SECOND, ease, placed, save_skinned

# Where the bottom of a carried pot rests. It is far enough forward for a tower of plants to clear the head.
CARRY_POINT = Vector((0, 0.86, 0.76))
CARRYING_HANDS = {side: CARRY_POINT + on_side((0.2, 0, -0.12), side) for side in SIDES}
STANDING_FEET = {side: placed(on_side(ANKLE + Vector((0.015, 0, 0)), side), y=8 * SIDES[side])
                 for side in SIDES}


def wave(phase, cycles=1, delay=0.0):
    return math.sin(math.tau * (phase * cycles - delay))


def held(phase, start, end, ramp=0.12):
    """Rises to 1 after `start`, and is back at 0 by `end`."""
    return ease(phase, start, start + ramp) - ease(phase, end - ramp, end)


def rest_offset(bone):
    parent, position = SKELETON[bone]
    return Vector(position) - Vector(SKELETON[parent][1])


def aimed(start, end, rest, hinge):
    """A bone at `start` whose rest direction now leads to `end`, and whose z axis now lies along `hinge`."""
    def frame(along, across):
        along = along.normalized()
        side = along.cross(across).normalized()
        return Matrix((along, side, along.cross(side))).transposed()
    turn = frame(end - start, hinge) @ frame(rest, Vector((0, 0, 1))).inverted()
    return Matrix.Translation(start) @ turn.to_4x4()


def reach(pose, bones, target, bend, front):
    """Bends a limb of two bones towards `bend` so that it ends at `target`, stretching if it must.
    `front` is 1 where the joint bends forwards and -1 where it bends backwards."""
    upper, lower, end = bones
    start = pose[SKELETON[upper][0]] @ rest_offset(upper)
    line = target - start
    out = (bend - bend.project(line)).normalized()
    slack = max(rest_offset(lower).length_squared - line.length_squared / 4, 0)
    joint = start + line / 2 + out * math.sqrt(slack)
    pose[upper] = aimed(start, joint, rest_offset(lower), out * front)
    pose[lower] = aimed(joint, target, rest_offset(end), out * front)
    pose[end] = Matrix.Translation(target) @ pose[lower].to_3x3().to_4x4()


def stance(hands, feet=STANDING_FEET, shift=(0, 0, 0), hips=(0, 0, 0), chest=(0, 0, 0), head=(0, 0, 0)):
    """A whole pose. `hands` are positions and `feet` matrices in the model's space, by side; `shift` moves
    the hips; the rest are Euler angles, each on top of the one below."""
    pose = {"hips": placed(Vector(SKELETON["hips"][1]) + Vector(shift), *hips)}
    pose["chest"] = pose["hips"] @ placed(rest_offset("chest"), *chest)
    pose["head"] = pose["chest"] @ placed(rest_offset("head"), *head)
    for side in SIDES:
        reach(pose, [f"{bone}_{side}" for bone in ("arm", "forearm", "hand")], Vector(hands[side]),
              on_side((0.6, -0.3, -1), side), -1)
        reach(pose, [f"{bone}_{side}" for bone in ("thigh", "shin", "foot")], feet[side].translation,
              Vector((0, 0.2, 1)), 1)
        pose[f"foot_{side}"] = feet[side]
    return pose


def both(point):
    return {side: on_side(point, side) for side in SIDES}


def hanging_hands(phase, breaths):
    return both((0.45, 0.58 + 0.012 * wave(phase, breaths, 0.1), 0.06))


def breath(phase, breaths, sway=0.0):
    return Vector((sway, -0.016 + 0.012 * wave(phase, breaths), 0))


# Standing


def idle(phase):
    return stance(hanging_hands(phase, 2), shift=breath(phase, 2, 0.015 * wave(phase)),
                  chest=(1.5 * wave(phase, 2, 0.2), 0, 1.5 * wave(phase)),
                  head=(0, 0, -3 * wave(phase, 1, 0.15)))


def idle_look(phase):
    look = held(phase, 0.05, 0.45) - held(phase, 0.5, 0.92)
    hands = {side: placed((0, 0, 0), y=14 * look) @ hand for side, hand in hanging_hands(phase, 2).items()}
    return stance(hands, shift=breath(phase, 2), hips=(0, 6 * look, 0), chest=(0, 10 * look, 0),
                  head=(0, 30 * look, -5 * look))


def idle_stretch(phase):
    up = held(phase, 0.08, 0.75, 0.18)
    lean = 9 * wave(ease(phase, 0.2, 0.66))
    swing = math.radians(22 + 100 * up)
    length = 0.5 + 0.1 * up
    hand = Vector((0.26 + length * math.sin(swing), 1.04 - length * math.cos(swing), 0.06))
    bow = placed((0, 0.8, 0), z=lean) @ placed((0, -0.8, 0))
    return stance({side: bow @ point for side, point in both(hand).items()},
                  shift=breath(phase, 2) * (1 - up) + Vector((0, 0.02 * up, 0)), chest=(-7 * up, 0, lean),
                  head=(-6 * up, 0, lean / 2))


def carry_idle(phase):
    return stance(CARRYING_HANDS, shift=breath(phase, 2, 0.012 * wave(phase)), chest=(-2, 0, 0),
                  head=(-4, 0, 3 * wave(phase, 1, 0.15)))


def hold(phase):
    """Peeks round what is being held."""
    peek = held(phase, 0.15, 0.7, 0.15)
    return stance(CARRYING_HANDS, shift=breath(phase, 2), chest=(-2, 0, 4 * peek),
                  head=(-5, 8 * peek, 10 * peek))


def tapping_feet(phase, beats):
    lift = max(wave(phase, beats), 0)
    heel = Vector((0, -ANKLE.y, -0.12))
    return {**STANDING_FEET, "right": STANDING_FEET["right"] @ placed(heel, x=-24 * lift) @ placed(-heel)}


def listen_music(phase):
    sway, beat = wave(phase), wave(phase, 4)
    hands = {"left": (-0.42 + 0.06 * sway, 0.85 + 0.07 * beat, 0.3), "right": (0.6 + 0.1 * sway, 1.34, 0.1)}
    return stance(hands, tapping_feet(phase, 4), (0.04 * sway, -0.04 + 0.025 * beat, 0),
                  chest=(0, 6 * sway, -4 * sway),
                  head=(7 * wave(phase, 4, 0.15), 0, -5 * sway))


def play_guitar(phase):
    hands = {"left": (-0.52 - 0.07 * wave(phase, 2), 1.02 + 0.03 * wave(phase, 2), 0.36),
             "right": (0.08, 0.78 + 0.09 * wave(phase, 8), 0.38)}
    return stance(hands, tapping_feet(phase, 4), (0, -0.05 + 0.025 * wave(phase, 4), 0),
                  chest=(-5, -10 + 6 * wave(phase), 0),
                  head=(6 + 8 * wave(phase, 4, 0.15), -12, 5 * wave(phase)))


def cashier_idle(phase):
    """Taps at the till, then looks up at the customer."""
    busy = held(phase, 0.05, 0.6)
    hands = {side: on_side((0.24, 0.98 + 0.05 * busy * (1 + wave(phase, 10, sign / 4)), 0.44), side)
             for side, sign in SIDES.items()}
    return stance(hands, shift=breath(phase, 2), chest=(3 * busy, 0, 0),
                  head=(7 * busy, 10 * busy, 7 * held(phase, 0.62, 0.98)))


# Moving


def stepping_foot(side, phase, sweep, contact, lift):
    """The foot is under the hip at phase 0, and goes back by `sweep` at an even speed while it is on the
    floor, which is for the share `contact` of the cycle."""
    since = (phase + contact / 2) % 1
    if since <= contact:
        return placed(on_side(ANKLE, side) + Vector((0, 0, sweep * (0.5 - since / contact))))
    flight = (since - contact) / (1 - contact)
    arc = math.sin(math.pi * flight)
    # The foot follows through behind and reaches out in front before it lands.
    forward = sweep * (ease(flight, 0, 1) - 0.5) - lift * 0.45 * wave(flight)
    height = lift * arc ** 0.7 * (1.15 - 0.5 * flight)
    return placed(on_side(ANKLE, side) + Vector((0, height, forward)),
                  x=(32 * wave(flight) + 14 * arc) * (0.5 + 2 * lift))


def gait(speed, frames, contact, vigour, carrying):
    """A cycle of two steps that covers the floor at `speed`; `vigour` is 0 for a walk and 1 for a run."""
    seconds = frames / FRAMES_PER_SECOND
    sweep, lift = speed * seconds * contact, 0.14 + 0.12 * vigour

    def pose(phase):
        feet = {side: stepping_foot(side, phase + offset, sweep, contact, lift)
                for side, offset in (("left", 0), ("right", 0.5))}
        swing, bounce = wave(phase), wave(phase, 2, 0.25)
        height = -0.035 + 0.02 * vigour + (0.02 + 0.03 * vigour) * bounce
        if carrying:
            return stance(CARRYING_HANDS, feet, (0, height, 0), (0, -6 * swing, 0),
                          (-2, 6 * swing, 2 * wave(phase, 1, 0.25)), (-5 + 1.5 * wave(phase, 2, 0.4), 0, 0))
        hands = {}
        for side, sign in SIDES.items():
            angle = math.radians(8 + 14 * vigour - sign * swing * (38 + 24 * vigour))
            length = 0.46 - 0.1 * vigour
            hands[side] = (sign * 0.44, 1.04 + height - length * math.cos(angle),
                           0.08 * vigour + length * math.sin(angle))
        return stance(hands, feet, (0, height, 0.03 * vigour), (2 + 5 * vigour, -7 * swing, 0),
                      (1 + 3 * vigour, 15 * swing, 2 * wave(phase, 1, 0.25)),
                      (-3 - 7 * vigour + 2 * wave(phase, 2, 0.4), -7 * swing, 0))
    return seconds, pose


WALK = dict(speed=3, frames=32, contact=0.375, vigour=0)
RUN = dict(speed=7, frames=26, contact=0.21, vigour=1)
CLIPS = {
    "idle": (3.2, idle),
    "idle_look": (4, idle_look),
    "idle_stretch": (4, idle_stretch),
    "walk": gait(**WALK, carrying=False),
    "run": gait(**RUN, carrying=False),
    "carry_idle": (3.2, carry_idle),
    "carry_walk": gait(**WALK, carrying=True),
    "carry_run": gait(**RUN, carrying=True),
    "hold": (3.2, hold),
    "listen_music": (2, listen_music),
    "play_guitar": (2, play_guitar),
    "cashier_idle": (4, cashier_idle),
}

# The exporter writes a skin only for a skeleton that has a mesh.
save_skinned("people/clips", box((0.1, 0.1, 0.1), "white", 0).bind("hips"), SKELETON, CLIPS)
