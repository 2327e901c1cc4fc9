"""The modelling helpers that every model script shares.

Everything is authored in the game's space: x right, y up, z forward, angles in degrees. A Shape is a value:
each operation returns a new one, and `+` joins two.

    leg = box((0.2, 1, 0.2), "wood_dark").move(0.8, 0, 0)
    table = leg.both_sides() + box((2, 0.2, 1), "wood").move(y=1)
    save("fixtures/table", table)
    save("fixtures/bin", body=body, lid=lid)

A colour is a palette name or what lighten, darken and mix return. Boxes, cylinders and cones stand on the
origin; spheres are centred on it.
"""

import json
import math
import struct
from collections import defaultdict, namedtuple
from pathlib import Path

import bpy
from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree
from mathutils.geometry import tessellate_polygon

ART = Path(__file__).resolve().parents[1]
MODELS = ART.parent / "assets" / "models"
PALETTE = json.loads((ART / "palette.json").read_text())

# The game negates glTF's x, and the exporter turns Blender's z-up into y-up. This is a reflection.
TO_BLENDER = Matrix(((-1, 0, 0), (0, 0, -1), (0, 1, 0)))
UP = Vector((0, 1, 0))


# Colours


class Dyed(Vector):
    """A colour that the game may change for each instance, for one of the mesh's dyes (1 to 4). What is
    mixed from it, shade included, takes the same dye, and remembers the `base` colour that the game
    replaces."""
    dye, base = 0, None


def dyed(colour, dye, base=None):
    tinted = Dyed(rgb(colour))
    tinted.dye, tinted.base = dye, Vector(base or rgb(colour))
    return tinted


def dye_of(colour):
    return getattr(colour, "dye", 0)


def rgb(colour):
    """The sRGB components of a colour."""
    if isinstance(colour, str):
        return Vector([channel / 255 for channel in bytes.fromhex(PALETTE[colour][1:])])
    return colour if isinstance(colour, Dyed) else Vector(colour)


def mix(a, b, amount=0.5):
    blend = Vector(rgb(a).lerp(rgb(b), min(max(amount, 0), 1)))
    source = next((colour for colour in (a, b) if dye_of(colour)), None)
    return dyed(blend, source.dye, source.base) if source else blend


def lighten(colour, amount=0.2):
    return mix(colour, "white", amount)


def darken(colour, amount=0.2):
    """Darkens towards a deeper tone of the same colour, which keeps shade from turning grey."""
    return mix(colour, [c * c * 0.3 for c in rgb(colour)], amount)


def _linear(colour):
    return [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in colour]


# Shapes


def rotation(x=0, y=0, z=0):
    """The game's Euler rotation: z, then x, then y. Positive x tips +y towards +z, positive y turns +z
    towards +x, positive z turns +x towards +y."""
    about = lambda axis, degrees: Matrix.Rotation(math.radians(degrees), 3, axis)
    return about("Y", y) @ about("X", x) @ about("Z", z)


def polar(radius, degrees, y=0):
    """The point at `radius` from the y axis, `degrees` round from +z towards +x."""
    return rotation(y=degrees) @ Vector((0, y, radius))


# `weights` maps bone names to weights; `keys` maps blend shape names to (position, normal).
Vertex = namedtuple("Vertex", "position normal colour weights keys")


class Shape:
    def __init__(self, vertices=(), faces=()):
        self.vertices = list(vertices)
        self.faces = list(faces)

    def __add__(self, other):
        return join([self, other])

    @property
    def triangles(self):
        return sum(len(face) - 2 for face in self.faces)

    def bounds(self):
        axes = list(zip(*(v.position for v in self.vertices)))
        return Vector(map(min, axes)), Vector(map(max, axes))

    def _map(self, change):
        return Shape(map(change, self.vertices), self.faces)

    def transform(self, matrix, offset=(0, 0, 0)):
        normals, offset = matrix.inverted().transposed(), Vector(offset)
        carry = lambda position, normal: (matrix @ position + offset, (normals @ normal).normalized())
        shape = self._map(lambda v: Vertex(*carry(v.position, v.normal), v.colour, v.weights,
                                           {name: carry(*key) for name, key in v.keys.items()}))
        if matrix.determinant() < 0:
            shape.faces = [face[::-1] for face in shape.faces]
        return shape

    def move(self, x=0, y=0, z=0):
        return self.transform(Matrix.Identity(3), (x, y, z))

    def rotate(self, x=0, y=0, z=0, about=(0, 0, 0)):
        matrix = rotation(x, y, z)
        return self.transform(matrix, Vector(about) - matrix @ Vector(about))

    def scale(self, x, y=None, z=None, about=(0, 0, 0)):
        """Takes one factor or three."""
        matrix = Matrix.Diagonal((x, x, x) if y is None else (x, y, z))
        return self.transform(matrix, Vector(about) - matrix @ Vector(about))

    def mirror(self):
        return self.scale(-1, 1, 1)

    def both_sides(self):
        return self + self.mirror()

    def ring(self, count, start=0):
        """Copies spread evenly round the y axis."""
        return join(self.rotate(y=start + 360 * i / count) for i in range(count))

    def deform(self, place):
        """Moves each vertex to place(position); normals follow."""
        def change(v):
            at = Vector(place(v.position.copy()))
            slopes = Matrix([(Vector(place(v.position + axis * 1e-3)) - at) * 1e3
                             for axis in Matrix.Identity(3)])
            return v._replace(position=at, normal=(slopes.inverted_safe() @ v.normal).normalized())
        return self._map(change)

    def without(self, hidden):
        """Drops the faces for which hidden(centre, normal) holds."""
        def shown(face):
            points = [self.vertices[i].position for i in face]
            return not hidden(sum(points, Vector()) / len(points), _area_normal(points).normalized())
        faces = list(filter(shown, self.faces))
        index = {old: new for new, old in enumerate(sorted({i for face in faces for i in face}))}
        return Shape((self.vertices[i] for i in index), ([index[i] for i in face] for face in faces))

    def paint(self, colour):
        """Recolours with a colour, or with colour(position, present colour)."""
        choose = colour if callable(colour) else lambda *_: colour
        return self._map(lambda v: v._replace(colour=rgb(choose(v.position, v.colour))))

    def gradient(self, low, high, axis=1):
        """Recolours from one end of the shape to the other along an axis (0 x, 1 y, 2 z)."""
        start, end = (corner[axis] for corner in self.bounds())
        return self.paint(lambda p, _: mix(low, high, (p[axis] - start) / (end - start)))

    def bind(self, bones):
        """Skins the shape to one bone, or by bones(position), which gives {bone: weight}."""
        return self._map(lambda v: v._replace(weights=bones(v.position) if callable(bones) else {bones: 1}))

    def key(self, name, target):
        """Adds a blend shape that leads to `target`, a transformed or deformed copy of this shape. Joined
        shapes share the blend shapes of one name; they are numbered in the order of first appearance."""
        assert len(target.vertices) == len(self.vertices), f"blend shape {name} has other vertices"
        return Shape((v._replace(keys={**v.keys, name: (t.position, t.normal)})
                      for v, t in zip(self.vertices, target.vertices)), self.faces)


def join(shapes):
    whole = Shape()
    for shape in shapes:
        first = len(whole.vertices)
        whole.vertices += shape.vertices
        whole.faces += [[first + i for i in face] for face in shape.faces]
    return whole


def _area_normal(points):
    return sum(((a - points[0]).cross(b - points[0]) for a, b in zip(points[1:], points[2:])), Vector())


def surface(points, faces, colour, smooth=50):
    """A shape from points and faces; (b - a) x (c - a) points out of the face a, b, c. `colour` is one colour
    or a list with one for each face. Edges that bend less than `smooth` degrees are shaded round: 0 gives
    facets. Large faces outweigh small ones, so a bevel is round and the face beside it stays flat."""
    points = [Vector(p) for p in points]
    colours = colour if isinstance(colour, list) else [colour] * len(faces)
    areas = [_area_normal([points[i] for i in face]) for face in faces]
    touching = defaultdict(list)
    for face, area in zip(faces, areas):
        for i in face if area.length > 1e-9 else ():
            touching[i].append(area)

    shape, made = Shape(), {}
    for face, area, tint in zip(faces, areas, map(rgb, colours)):
        if area.length <= 1e-9:
            continue
        corners = []
        for i in face:
            alike = (other for other in touching[i] if math.degrees(other.angle(area)) <= smooth + 0.1)
            normal = sum(alike, Vector()).normalized()
            identity = (i, normal.to_tuple(3), tint.to_tuple(3), dye_of(tint))
            if identity not in made:
                made[identity] = len(shape.vertices)
                shape.vertices.append(Vertex(points[i], normal, tint, {}, {}))
            corners.append(made[identity])
        shape.faces.append(corners)
    return shape


def loft(rings, colour, smooth=50, caps=(True, True)):
    """Skins a run of rings of equally many points; a ring of one point is a tip. For a run that goes up,
    rings turn from +z towards +x. `colour` is one colour or a list with one for each gap between rings."""
    bands = colour if isinstance(colour, list) else [colour] * (len(rings) - 1)
    sides = max(map(len, rings))
    points, rows, faces, colours = [], [], [], []
    for ring in rings:
        rows.append([len(points) + i % len(ring) for i in range(sides)])
        points += ring
    for low, high, band in zip(rows, rows[1:], bands):
        for i in range(sides):
            faces.append(list(dict.fromkeys((low[i - 1], low[i], high[i], high[i - 1]))))
            colours.append(band)
    for capped, row, band in zip(caps, (rows[0][::-1], rows[-1]), (bands[0], bands[-1])):
        if capped and row[0] != row[1]:
            for triangle in tessellate_polygon([[points[i] for i in row]]):
                faces.append([row[i] for i in sorted(triangle)])
                colours.append(band)
    return surface(points, faces, colours, smooth)


def lathe(profile, colour, sides=12, smooth=50, caps=(True, True)):
    """Turns (radius, y) points round the y axis; the profile runs up the outside."""
    return loft([[polar(radius, 360 * (i + 0.5) / sides, y) for i in range(sides if radius else 1)]
                 for radius, y in profile], colour, smooth, caps)


def cylinder(radius, height, colour, sides=12, bevel=0, smooth=50):
    """`bevel` rounds the upper rim."""
    rim = [(radius, height - bevel), (radius - bevel, height)] if bevel else [(radius, height)]
    return lathe([(radius, 0)] + rim, colour, sides, smooth)


def cone(radius, height, colour, sides=8, smooth=50):
    return lathe([(radius, 0), (0, height)], colour, sides, smooth)


def sphere(radius, colour, sides=10, rings=6, smooth=180):
    """`radius` is one number, or three for an ellipsoid."""
    angles = [math.pi * i / rings for i in range(rings + 1)]
    ball = lathe([(round(math.sin(a), 6), -math.cos(a)) for a in angles], colour, sides, smooth)
    return ball.scale(*radius) if isinstance(radius, tuple) else ball.scale(radius)


def blob(radius, colour, seed=0, lumps=0.12, sides=8, rings=5, smooth=180):
    """A lumpy sphere: a bush, a stone, the crown of a tree."""
    def swell(p):
        return math.sin(3.1 * p.x + seed * 1.7) * math.cos(2.7 * p.z + seed) + math.sin(4 * p.y + seed) / 2
    ball = sphere(1, colour, sides, rings, smooth).deform(lambda p: p * (1 + lumps * swell(p)))
    return ball.scale(*radius) if isinstance(radius, tuple) else ball.scale(radius)


def rounded_rectangle(width, depth, radius, steps=3):
    """An outline for extrude; each corner has `steps` edges."""
    corners = [(1, 1), (1, -1), (-1, -1), (-1, 1)]
    return [(polar(radius, 90 * (turn + i / steps)).xz
             + Vector((x * (width / 2 - radius), z * (depth / 2 - radius))))
            for turn, (x, z) in enumerate(corners) for i in range(steps + 1)]


def extrude(outline, height, colour, bevel=0, smooth=50):
    """Raises an outline of (x, z) points, which may be concave, from y = 0. `bevel` rounds the upper rim.
    After rotate(x=-90) the outline reads as (x, y) and its top faces the camera."""
    base = [Vector((x, 0, z)) for x, z in outline]
    if _area_normal(base).y < 0:
        base.reverse()
    rings = [base, [p + UP * (height - bevel) for p in base]]
    if bevel:
        inward = [UP.cross(b - a).normalized() for a, b in zip(base[-1:] + base, base)]
        rings.append([p + UP * height + (a + b) * bevel / max(1 + a.dot(b), 0.3)
                      for p, a, b in zip(base, inward, inward[1:] + inward)])
    return loft(rings, colour, smooth)


def box(size, colour, bevel=0.04):
    """A box of (width, height, depth): 44 triangles, or 12 with bevel=0."""
    bevel = min(bevel, min(size) * 0.45)
    signs = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    # Each corner is cut into three points, one on each face that meets there.
    corners = [(sign, axis) for sign in signs for axis in range(3)]
    points = [Vector([sign[i] * (size[i] / 2 - (0 if i == axis else bevel)) for i in range(3)])
              for sign, axis in corners]
    faces = []
    for out in (Vector((x, y, z)) for x in (-1, 0, 1) for y in (-1, 0, 1) for z in (-1, 0, 1) if x or y or z):
        face = [i for i, (sign, axis) in enumerate(corners)
                if out[axis] and all(o in (0, s) for o, s in zip(out, sign))]
        across = out.orthogonal()
        centre = sum((points[i] for i in face), Vector()) / len(face)
        faces.append(sorted(face, key=lambda i: math.atan2((points[i] - centre).dot(out.cross(across)),
                                                           (points[i] - centre).dot(across))))
    return surface(points, faces, colour).move(y=size[1] / 2)


def tube(path, radius, colour, sides=6, smooth=80, caps=(True, True)):
    """Follows a path of points. `radius` is one number or a list with one for each point; 0 makes a tip."""
    path = [Vector(p) for p in path]
    radii = radius if isinstance(radius, list) else [radius] * len(path)
    legs = [(b - a).normalized() for a, b in zip(path, path[1:])]
    rings, heading, frame = [], UP, Matrix.Identity(3)
    for point, size, before, after in zip(path, radii, legs[:1] + legs, legs + legs[-1:]):
        frame = heading.rotation_difference(before + after).to_matrix() @ frame
        heading = before + after
        rings.append([point + frame @ polar(size, 360 * (i + 0.5) / sides)
                      for i in range(sides if size else 1)])
    return loft(rings, colour, smooth, caps)


def torus(radius, thickness, colour, sides=12, rings=6):
    """A ring lying round the origin; `thickness` is the radius of its cross-section."""
    section = [polar(thickness, 360 * i / rings) for i in range(rings + 1)]
    return lathe([(radius + p.z, p.x) for p in section], colour, sides, 180, (False, False))


def leaf(length, width, colour, tip=None, droop=40, fold=0.25, widths=(0.85, 1, 0.65), underside=True):
    """A leaf that starts at the origin along +z and curves down by `droop` degrees. `widths` is its outline
    between stalk and tip, `fold` lifts its edges, `tip` is the colour it fades to. Each entry of `widths`
    costs 4 triangles, and as many again for the underside."""
    steps = len(widths) + 1
    points, rows, spine = [], [], Vector()
    for step, share in enumerate((0, *widths, 0)):
        frame, half = rotation(x=droop * step / steps), share * width / 2
        across = [spine + frame @ Vector((side * half, abs(side) * half * fold, 0)) for side in (-1, 0, 1)]
        rows.append([len(points) + (i if share else 0) for i in range(3)])
        points += across if share else across[:1]
        spine = spine + frame @ Vector((0, 0, length / steps))
    faces = [list(dict.fromkeys((near[i], far[i], far[i + 1], near[i + 1])))
             for near, far in zip(rows, rows[1:]) for i in (0, 1)]
    fade = lambda p, _: mix(colour, tip or lighten(colour, 0.15), p.length / length)
    shape = surface(points, faces, colour, 180).paint(fade)
    if underside:
        below = Shape((v._replace(normal=-v.normal) for v in shape.vertices), (f[::-1] for f in shape.faces))
        shape += below.move(y=-0.002).paint(lambda _, present: darken(present, 0.1))
    return shape


# Export


def _bake_shade(shape, strength):
    """Darkens each vertex by how much of its surroundings the shape itself hides, and a little towards the
    shape's foot."""
    tree = BVHTree.FromPolygons([v.position for v in shape.vertices], shape.faces)
    low, high = shape.bounds()
    reach, rays = min((high - low).length * 0.25, 0.6), 32
    fan = [polar(math.sqrt((i + 0.5) / rays), 137.5 * i, math.sqrt(1 - (i + 0.5) / rays))
           for i in range(rays)]

    def shade(v):
        turn, hidden = UP.rotation_difference(v.normal), 0
        for ray in (turn @ direction for direction in fan):
            _, normal, _, distance = tree.ray_cast(v.position + v.normal * 0.01, ray, reach)
            # A face met from behind means the vertex is buried, and its shade would smear over what shows.
            if normal and normal.dot(ray) < 0:
                hidden += (1 - distance / reach) / rays
        foot = (high.y - v.position.y) / max(high.y - low.y, 0.8)
        return v._replace(colour=darken(v.colour, strength * (hidden + 0.3 * foot)))
    return shape._map(shade)


def new_file():
    """Empties Blender's scene."""
    for group in (bpy.data.objects, bpy.data.meshes, bpy.data.armatures, bpy.data.actions):
        bpy.data.batch_remove(list(group))


def add_mesh(name, shape, shade=0.4):
    """Puts a shape into Blender's scene and returns its object."""
    vertices = (_bake_shade(shape, shade) if shade else shape).vertices
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([TO_BLENDER @ v.position for v in vertices], [], [face[::-1] for face in shape.faces])
    mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set_from_vertices([TO_BLENDER @ v.normal for v in vertices])
    # Colours on face corners export scrambled, so they are kept on points.
    colours = mesh.color_attributes.new("Colour", "FLOAT_COLOR", "POINT")
    # The game reads a vertex's dye from its alpha.
    channels = [c for v in vertices for c in (*_linear(v.colour), 1 - dye_of(v.colour) / 8)]
    colours.data.foreach_set("color", channels)
    mesh.color_attributes.active_color = colours
    mesh.color_attributes.render_color_index = 0
    bases = {dye_of(v.colour): v.colour.base for v in vertices if dye_of(v.colour)}
    if bases:
        # The colour that each dye had in the model, or -1 for one that it does not use.
        mesh["dyes"] = [c for dye in range(1, 5) for c in bases.get(dye, (-1, -1, -1))]

    item = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(item)
    for index, v in enumerate(vertices):
        for bone, weight in v.weights.items():
            group = item.vertex_groups.get(bone) or item.vertex_groups.new(name=bone)
            group.add([index], weight, "REPLACE")
    for key in dict.fromkeys(key for v in vertices for key in v.keys):
        if not mesh.shape_keys:
            item.shape_key_add(name="Basis")
        for point, v in zip(item.shape_key_add(name=key, from_mix=False).data, vertices):
            point.co = TO_BLENDER @ v.keys.get(key, (v.position,))[0]
    return item


def _mend_normals(file):
    """Blender shortens a normal that leans far from its faces, and glTF allows only unit ones."""
    data = bytearray(file.read_bytes())
    json_end = 20 + struct.unpack_from("<I", data, 12)[0]
    gltf = json.loads(data[20:json_end])
    for primitive in (primitive for mesh in gltf["meshes"] for primitive in mesh["primitives"]):
        accessor = gltf["accessors"][primitive["attributes"]["NORMAL"]]
        start = json_end + 8 + gltf["bufferViews"][accessor["bufferView"]].get("byteOffset", 0)
        for at in range(start, start + 12 * accessor["count"], 12):
            normal = Vector(struct.unpack_from("<3f", data, at))
            if abs(normal.length - 1) > 1e-4:
                struct.pack_into("<3f", data, at, *normal.normalized())
    file.write_bytes(data)


def export(path):
    """Writes Blender's scene to assets/models/PATH.glb."""
    file = MODELS / f"{path}.glb"
    file.parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=str(file), export_format="GLB", export_texcoords=False, export_extras=True)
    _mend_normals(file)


def report(path, shape, budget=None):
    low, high = shape.bounds()
    extent = ", ".join(f"{axis} {a:.2f}..{b:.2f}" for axis, a, b in zip("xyz", low, high))
    print(f"model {path}: {shape.triangles} triangles, {extent}")
    assert not budget or shape.triangles <= budget, f"{path} is over its budget of {budget} triangles"


def save(path, shape=None, /, *, budget=None, shade=0.4, **meshes):
    """Writes one shape, or several named ones, to assets/models/PATH.glb. `shade` is the strength of the
    baked shading: 0 for tiles that must match their neighbours. `budget` limits each mesh's triangles."""
    new_file()
    for name, mesh in (meshes or {Path(path).name: shape}).items():
        report(f"{path}#{name}" if meshes else path, mesh, budget)
        add_mesh(name, mesh, shade)
    export(path)
