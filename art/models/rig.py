"""Skinned models and their clips, authored in the game's space like everything in kit.py.

A skeleton is {bone: (parent or None, position)}, parents first; at rest no bone is turned. A clip is
(seconds, pose), where pose(phase) runs from 0 to 1 and gives {bone: Matrix} in the model's space. A bone that
a pose leaves out follows its parent.
"""

import bpy
from mathutils import Matrix, Vector

from kit import TO_BLENDER, add_mesh, export, new_file, report, rotation

# A running foot is on the floor for less than a tenth of a second, and needs several keys in that time.
FRAMES_PER_SECOND = 60


def placed(position, x=0, y=0, z=0):
    """The matrix of a bone at a position, turned by Euler angles."""
    return Matrix.Translation(position) @ rotation(x, y, z).to_4x4()


def ease(phase, start, end):
    """Goes smoothly from 0 to 1 between two phases."""
    share = min(max((phase - start) / (end - start), 0), 1)
    return share * share * (3 - 2 * share)


def _add_armature(skeleton):
    armature = bpy.data.objects.new("rig", bpy.data.armatures.new("rig"))
    bpy.context.scene.collection.objects.link(armature)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    bones = armature.data.edit_bones
    for name, (parent, position) in skeleton.items():
        bone = bones.new(name)
        bone.head = TO_BLENDER @ Vector(position)
        # A bone along Blender's y has no rotation of its own, which _add_clip relies on.
        bone.tail = bone.head + Vector((0, 0.1, 0))
        bone.parent = bones[parent] if parent else None
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature


def _add_clip(armature, skeleton, name, seconds, pose):
    frames = round(seconds * FRAMES_PER_SECOND)
    poses = [pose(frame / frames) for frame in range(frames + 1)]
    action, convert = bpy.data.actions.new(name), TO_BLENDER.to_4x4()
    for bone, (parent, position) in skeleton.items():
        offset = Matrix.Translation(Vector(position) - Vector(skeleton[parent][1] if parent else (0, 0, 0)))
        keys, turn = [], None
        for matrices in poses:
            rest = matrices[parent] @ offset if parent else offset
            change = convert @ rest.inverted() @ matrices.setdefault(bone, rest) @ convert.inverted()
            before, (shift, turn, size) = turn, change.decompose()
            if before and before.dot(turn) < 0:
                turn.negate()
            keys.append((shift, turn, size))
        for channel, values in zip(("location", "rotation_quaternion", "scale"), zip(*keys)):
            for axis in range(len(values[0])):
                points = action.fcurves.new(f'pose.bones["{bone}"].{channel}', index=axis).keyframe_points
                points.add(len(values))
                points.foreach_set("co", [n for frame, value in enumerate(values)
                                          for n in (frame, value[axis])])
    track = armature.animation_data_create().nla_tracks.new()
    track.name = name
    track.strips.new(name, 0, action)


def save_skinned(path, shape, skeleton, clips=None, budget=None, shade=0.4):
    """Writes a shape, bound to the skeleton with Shape.bind, and the clips {name: (seconds, pose)}."""
    new_file()
    bpy.context.scene.render.fps = FRAMES_PER_SECOND
    report(path, shape, budget)
    armature = _add_armature(skeleton)
    mesh = add_mesh(path.rsplit("/", 1)[-1], shape, shade)
    mesh.parent = armature
    mesh.modifiers.new("skin", "ARMATURE").object = armature
    for name, (seconds, pose) in (clips or {}).items():
        _add_clip(armature, skeleton, name, seconds, pose)
    export(path)
