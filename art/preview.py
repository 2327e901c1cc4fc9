"""Renders exported models side by side, as the game's camera sees them.

    art/blender.sh art/preview.py sheet.png plants/cactus_a 'fixtures/trash_bin#lid' people/player@walk:0.25

A model is PATH[#MESH][@CLIP:SECONDS][%BLEND_WEIGHT][=X,Y,Z]; several joined by "+" share one cell.
"""

import argparse
import math
import re
import sys

import bpy
import numpy
from mathutils import Matrix, Vector

from kit import MODELS, TO_BLENDER, new_file, rotation

numpy.bool = bool  # Blender's importer still uses this alias.
MODEL = re.compile(r"([^#@%=]+)(?:#([^@%=]+))?(?:@(\w+):([\d.]+))?(?:%([\d.]+))?(?:=(.+))?")


def load(path):
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=str(MODELS / f"{path}.glb"), bone_heuristic="BLENDER")
    return [item for item in bpy.data.objects if item not in before]


def find_clip(name):
    return next((action for action in bpy.data.actions if action.name.rsplit("_", 1)[0] == name), None)


def frozen_meshes(text):
    """The meshes of one model, in the pose that it asks for."""
    path, only, clip, seconds, weight, offset = MODEL.fullmatch(text).groups()
    items = load(path)
    if clip:
        if not find_clip(clip):
            bpy.data.batch_remove(load("people/clips"))
        armature = next(item for item in items if item.type == "ARMATURE")
        armature.animation_data_create().action = find_clip(clip)
        frame = float(seconds) * bpy.context.scene.render.fps
        bpy.context.scene.frame_set(int(frame), subframe=frame % 1)
    shown = [item for item in items if item.type == "MESH" and only in (None, item.name)]
    for item in shown:
        for key in item.data.shape_keys.key_blocks if weight and item.data.shape_keys else ():
            key.slider_max, key.value = 2, float(weight) / 100
    graph = bpy.context.evaluated_depsgraph_get()
    meshes = [bpy.data.meshes.new_from_object(item.evaluated_get(graph)) for item in shown]
    for mesh in meshes if offset else ():
        mesh.transform(Matrix.Translation(TO_BLENDER @ Vector(map(float, offset.split(",")))))
    bpy.data.batch_remove(items)
    return meshes


def add(data, matrix):
    item = bpy.data.objects.new("shown", data)
    item.matrix_world = matrix
    bpy.context.scene.collection.objects.link(item)


def vertex_colour_material():
    material = bpy.data.materials.new("colours")
    material.use_nodes = True
    nodes = material.node_tree.nodes
    diffuse = nodes.new("ShaderNodeBsdfDiffuse")
    link = material.node_tree.links.new
    link(nodes.new("ShaderNodeVertexColor").outputs[0], diffuse.inputs[0])
    # The game draws no back faces, so neither does the preview.
    culled = nodes.new("ShaderNodeMixShader")
    link(nodes.new("ShaderNodeNewGeometry").outputs["Backfacing"], culled.inputs[0])
    link(diffuse.outputs[0], culled.inputs[1])
    link(nodes.new("ShaderNodeBsdfTransparent").outputs[0], culled.inputs[2])
    link(culled.outputs[0], nodes["Material Output"].inputs[0])
    return material


def looking(pitch, yaw=0):
    """The Blender rotation of a camera or lamp with the game's pitch and yaw."""
    return (TO_BLENDER @ rotation(pitch, yaw) @ Matrix.Diagonal((1, 1, -1))).to_4x4()


def light_scene(scene):
    scene.world.use_nodes = True
    scene.world.node_tree.nodes["Background"].inputs[0].default_value = (0.55, 0.58, 0.66, 1)
    sun = bpy.data.lights.new("sun", "SUN")
    sun.energy, sun.color, sun.angle = 1.9, (1, 0.93, 0.8), 0.15
    add(sun, looking(55, 35))
    bpy.ops.mesh.primitive_plane_add(size=2000, location=(0, 0, -0.005))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("picture")
    parser.add_argument("cells", nargs="+")
    parser.add_argument("--columns", type=int, default=4)
    parser.add_argument("--width", type=int, default=1200)
    parser.add_argument("--pitch", type=float, default=50)
    parser.add_argument("--turn", type=float, default=160, help="the models' yaw; 180 faces the camera")
    options = parser.parse_args(sys.argv[sys.argv.index("--") + 1:])

    new_file()
    scene, material, view = bpy.context.scene, vertex_colour_material(), looking(options.pitch)
    turn = Matrix.Rotation(math.radians(-options.turn), 4, "Z")
    cells = [[mesh for model in cell.split("+") for mesh in frozen_meshes(model)] for cell in options.cells]
    to_view = view.inverted() @ turn
    seen = numpy.array([(to_view @ v.co).xy for cell in cells for mesh in cell for v in mesh.vertices])
    (width, height), middle = numpy.ptp(seen, axis=0) * 1.1, (seen.min(axis=0) + seen.max(axis=0)) / 2
    columns = min(options.columns, len(cells))
    rows = math.ceil(len(cells) / columns)
    for index, cell in enumerate(cells):
        right = (index % columns - (columns - 1) / 2) * width
        up = ((rows - 1) / 2 - index // columns) * height
        place = TO_BLENDER @ Vector((right, 0, up / math.sin(math.radians(options.pitch))))
        for mesh in cell:
            mesh.materials.clear()
            mesh.materials.append(material)
            add(mesh, Matrix.Translation(place) @ turn)

    camera = bpy.data.cameras.new("camera")
    camera.type, camera.sensor_fit, camera.ortho_scale = "ORTHO", "HORIZONTAL", width * columns
    add(camera, view @ Matrix.Translation((*middle, 200)))
    scene.camera = next(item for item in scene.objects if item.type == "CAMERA")
    light_scene(scene)
    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.use_denoising = 10, 1, False
    scene.view_settings.view_transform = "Standard"
    scene.render.resolution_x = options.width
    scene.render.resolution_y = round(options.width * height * rows / (width * columns))
    scene.render.filepath = options.picture
    bpy.ops.render.render(write_still=True)


main()
