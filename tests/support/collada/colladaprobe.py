"""Reads a COLLADA file with Python's own readers and prints JSON.

  colladaprobe.py tree FILE     the element tree as xml.etree reads it
  colladaprobe.py summary FILE  what pycollada reads: asset, library sizes, each
                                effect's shading and the errors it met (loading
                                goes on past them)
  colladaprobe.py entities FILE what pycollada reads of cameras, lights, images
                                and materials, by id
  colladaprobe.py nodes FILE    what pycollada reads of each visual scene's
                                node tree, with each node's local matrix
                                (row-major) and each geometry's or
                                controller's bound materials by symbol
  colladaprobe.py geometry FILE what pycollada reads of each geometry (float
                                sources, primitive kinds and vertex indices)
                                with each geometry's position count, and of each skin (joints, inverse bind
                                matrices, per-vertex joint and weight pairs)
  colladaprobe.py skinned FILE  each skinned instance's positions as a skin-aware
                                reader places them, computed here from the file
  colladaprobe.py assimp_skinned FILE
                                the positions of assimp's meshes after their bones,
                                from its dump of the file
  colladaprobe.py blender_skinned FILE
                                the positions of the meshes Blender's importer makes,
                                deformed by their armatures, in the file's own axes
                                and unit
"""
import json
import os
import subprocess
import sys
import tempfile

import numpy
import xml.etree.ElementTree as ElementTree


def local_name(tag):
    return tag.split('}')[-1]


def element_tree(element):
    return {
        "tag": local_name(element.tag),
        "attributes": [[name, value] for name, value in element.attrib.items()],
        "text": element.text or "",
        "children": [element_tree(child) for child in element],
    }


def channel(value):
    """A colour or float as written, or the id of the image a texture reads."""
    if hasattr(value, "sampler"):
        return {"image": value.sampler.surface.image.id}
    if isinstance(value, tuple):
        return [round(v, 6) for v in value]
    return value if value is None else round(value, 6)


def effect_summary(effect):
    return {
        "id": effect.id, "shadingtype": effect.shadingtype, "diffuse": channel(effect.diffuse),
        "shininess": channel(effect.shininess), "transparency": channel(effect.transparency),
        "transparent": channel(effect.transparent), "opaque_mode": effect.opaque_mode,
    }


def summary(path):
    import collada
    document = collada.Collada(path, ignore=[collada.common.DaeError])
    asset = document.assetInfo
    return {
        "contributors": [{
            "author": c.author, "authoring_tool": c.authoring_tool, "comments": c.comments,
            "copyright": c.copyright, "source_data": c.source_data} for c in asset.contributors],
        "title": asset.title,
        "unit_name": asset.unitname,
        "unit_meter": asset.unitmeter,
        "up_axis": asset.upaxis,
        "counts": {
            "animations": len(document.animations), "cameras": len(document.cameras),
            "controllers": len(document.controllers), "effects": len(document.effects),
            "geometries": len(document.geometries), "images": len(document.images),
            "lights": len(document.lights), "materials": len(document.materials),
            "nodes": len(document.nodes), "scenes": len(document.scenes)},
        "effects": [effect_summary(effect) for effect in document.effects],
        "errors": sorted("%s: %s" % (type(e).__name__, e) for e in document.errors),
    }


def number(value):
    # JSON has no infinity; it travels as text.
    if value is None or value != value or abs(value) == float("inf"):
        return None if value is None else str(value)
    return float(value)


def entities(path):
    import collada
    document = collada.Collada(path, ignore=errors_to_list(collada))
    cameras = {}
    for camera in document.cameras:
        entry = {"type": type(camera).__name__}
        for name in ("xfov", "yfov", "xmag", "ymag", "aspect_ratio", "znear", "zfar"):
            if hasattr(camera, name):
                entry[name] = number(getattr(camera, name))
        cameras[camera.id] = entry
    lights = {}
    for light in document.lights:
        entry = {"type": type(light).__name__, "color": [number(c) for c in light.color]}
        for name in ("constant_att", "linear_att", "quad_att", "falloff_ang", "falloff_exp"):
            if hasattr(light, name):
                entry[name] = number(getattr(light, name))
        lights[light.id] = entry
    return {
        "cameras": cameras,
        "lights": lights,
        "images": {image.id: image.path for image in document.images},
        "materials": {material.id: material.effect.id if material.effect is not None else None
                      for material in document.materials},
        "errors": sorted("%s: %s" % (type(e).__name__, e) for e in document.errors),
    }


def flat(values):
    return [float(v) for v in numpy.asarray(values).flatten()]


def animations(path):
    """Each animation, its children flattened in, as the times of its samplers' INPUT sources."""
    import collada
    document = collada.Collada(path, ignore=errors_to_list(collada))

    def flatten(animation):
        yield animation
        for child in animation.children:
            yield from flatten(child)

    result = []
    for top in document.animations:
        times = []
        for animation in flatten(top):
            for node in animation.xmlnode.iter():
                if local_name(node.tag) == "input" and node.get("semantic") == "INPUT":
                    source = animation.sourceById.get(node.get("source", "").lstrip("#"))
                    if source is not None:
                        times.append(flat(source.data))
        result.append({"id": top.id, "inputs": times})
    return {"animations": result, "errors": sorted("%s: %s" % (type(e).__name__, e) for e in document.errors)}


def errors_to_list(collada):
    """The errors pycollada should list and read on past (a morph it refuses, a node instancing it)."""
    errors = collada.common
    return [errors.DaeError, errors.DaeIncompleteError, errors.DaeBrokenRefError, errors.DaeMalformedError,
            errors.DaeUnsupportedError]


def geometry(path):
    import collada
    document = collada.Collada(path, ignore=errors_to_list(collada))
    geometries = [{
        "id": g.id,
        "vertex_count": len(g.primitives[0].vertex) if g.primitives and g.primitives[0].vertex is not None else 0,
        "sources": {sid: flat(s.data) for sid, s in g.sourceById.items() if isinstance(s, collada.source.FloatSource)},
        "primitives": [{
            "kind": type(p).__name__, "count": len(p),
            "vertex_index": [int(i) for i in numpy.asarray(p.vertex_index).flatten()]} for p in g.primitives],
    } for g in document.geometries]
    skins = []
    for c in document.controllers:
        if not isinstance(c, collada.controller.Skin):
            continue
        weights = flat(c.weights.data)
        joints = [str(j) for j in c.weight_joints]
        skins.append({
            "id": c.id,
            "joints": joints,
            "inverse_bind_matrices": [flat(c.joint_matrices[j]) for j in joints],
            "influences": [[[joints[int(j)], weights[int(w)]] for j, w in zip(ji, wi)]
                           for ji, wi in zip(c.joint_index, c.weight_index)],
        })
    morphs = [{
        "id": c.id,
        "source": c.source_geometry.id,
        "targets": [target.id for target, weight in c.target_list],
    } for c in document.controllers if isinstance(c, collada.controller.Morph)]
    return {"geometries": geometries, "skins": skins, "morphs": morphs,
            "errors": sorted("%s: %s" % (type(e).__name__, e) for e in document.errors)}


def node_tree(node):
    entry = {"kind": type(node).__name__}
    if type(node).__name__ == "Node":
        entry["id"] = node.id
        entry["transforms"] = [type(t).__name__ for t in node.transforms]
        entry["matrix"] = flat(node.matrix)
        entry["children"] = [node_tree(child) for child in node.children]
    elif type(node).__name__ == "NodeNode":
        entry["id"] = node.node.id if node.node is not None else None
    elif type(node).__name__ == "GeometryNode":
        entry["geometry"] = node.geometry.id
        entry["materials"] = {m.symbol: m.target.id for m in node.materials}
    elif type(node).__name__ == "ControllerNode":
        entry["controller"] = node.controller.id
        entry["materials"] = {m.symbol: m.target.id for m in node.materials}
    return entry


def nodes(path):
    import collada
    document = collada.Collada(path, ignore=errors_to_list(collada))
    return {
        "scenes": {scene.id: [node_tree(node) for node in scene.nodes] for scene in document.scenes},
        "errors": sorted("%s: %s" % (type(e).__name__, e) for e in document.errors),
    }


def bound_primitive(primitive, collada):
    entry = {"kind": type(primitive).__name__, "count": len(primitive),
             "material": primitive.material.id if primitive.material is not None else None}
    effect = primitive.material.effect if primitive.material is not None else None
    if effect is not None and isinstance(effect.diffuse, collada.material.Map):
        entry["image"] = effect.diffuse.sampler.surface.image.path
        entry["texcoord"] = effect.diffuse.texcoord
    return entry


def bound(path):
    """Each geometry as the default scene places it: world-space positions and its bound primitives."""
    import collada
    document = collada.Collada(path, ignore=errors_to_list(collada))
    geometries = []
    for g in document.scene.objects("geometry"):
        primitives = list(g.primitives())
        positions = primitives[0]._vertex if primitives and primitives[0]._vertex is not None else []
        geometries.append({"geometry": g.original.id, "positions": flat(positions),
                           "primitives": [bound_primitive(p, collada) for p in primitives]})
    return {"geometries": geometries, "errors": sorted("%s: %s" % (type(e).__name__, e) for e in document.errors)}


def floats(text):
    return [float(v) for v in (text or "").split()]


class SkinnedReader:
    """Applies each <instance_controller>'s skin as skin-aware readers do: every position p goes to the sum over its
    influences of weight x joint world matrix x inverse bind matrix x bind-shape matrix x p. A skin over a morph
    skins the morph's weighted targets. Only what the formula needs is read."""

    def __init__(self, path):
        self.root = ElementTree.parse(path).getroot()
        self.by_id = {e.get("id"): e for e in self.root.iter() if e.get("id")}
        self.errors = []

    def child(self, element, name):
        return next((c for c in element if local_name(c.tag) == name), None)

    def children(self, element, name):
        return [c for c in element if local_name(c.tag) == name]

    def target(self, url):
        return self.by_id.get((url or "").lstrip("#"))

    @staticmethod
    def local_matrix(node):
        matrix = numpy.identity(4)
        for t in node:
            name, values = local_name(t.tag), floats(t.text)
            step = numpy.identity(4)
            if name == "translate":
                step[:3, 3] = values
            elif name == "scale":
                step = numpy.diag(values + [1.0])
            elif name == "matrix":
                step = numpy.array(values).reshape(4, 4)
            elif name == "rotate":
                axis = numpy.array(values[:3])
                axis = axis / numpy.linalg.norm(axis)
                angle = numpy.radians(values[3])
                k = numpy.array([[0, -axis[2], axis[1]], [axis[2], 0, -axis[0]], [-axis[1], axis[0], 0]])
                step[:3, :3] = numpy.identity(3) + numpy.sin(angle) * k + (1 - numpy.cos(angle)) * k.dot(k)
            else:
                continue
            matrix = matrix.dot(step)
        return matrix

    def walk(self, node, parent, visit):
        world = parent.dot(self.local_matrix(node))
        visit(node, world)
        for child in self.children(node, "node"):
            self.walk(child, world, visit)

    def source_values(self, source):
        array = next((c for c in source if local_name(c.tag) in ("float_array", "Name_array", "IDREF_array")), None)
        if array is None:
            return []
        return (array.text or "").split() if local_name(array.tag) != "float_array" else floats(array.text)

    def input_source(self, parent, semantic):
        for i in self.children(parent, "input"):
            if i.get("semantic") == semantic:
                return self.target(i.get("source")), int(i.get("offset", "0"))
        return None, 0

    def positions(self, geometry):
        mesh = self.child(geometry, "mesh")
        vertices = self.child(mesh, "vertices") if mesh is not None else None
        source, _ = self.input_source(vertices, "POSITION") if vertices is not None else (None, 0)
        return numpy.array(self.source_values(source)).reshape(-1, 3) if source is not None else numpy.zeros((0, 3))

    def skin_source(self, element):
        """The positions a skin's source gives: a geometry's, or a morph's base plus its weighted targets."""
        if local_name(element.tag) == "geometry":
            return self.positions(element)
        morph = self.child(element, "morph")
        if morph is None:
            self.errors.append("skin source %s is no geometry or morph" % element.get("id"))
            return numpy.zeros((0, 3))
        base = self.positions(self.target(morph.get("source")))
        targets = self.child(morph, "targets")
        ids, _ = self.input_source(targets, "MORPH_TARGET")
        weights, _ = self.input_source(targets, "MORPH_WEIGHT")
        result = base.copy()
        relative = morph.get("method") == "RELATIVE"
        for target, weight in zip(self.source_values(ids), self.source_values(weights)):
            shape = self.positions(self.by_id[target])
            result += weight * (shape if relative else shape - base)
        return result

    def joint_nodes(self, instance, scene):
        """Joints by sid below the skeleton roots, then by id, then by name, as readers look them up."""
        roots = [self.target(s.text.strip()) for s in self.children(instance, "skeleton") if s.text]
        by_sid, by_name = {}, {}
        for root in [r for r in roots if r is not None] or [scene]:
            for node in root.iter():
                if local_name(node.tag) == "node":
                    by_sid.setdefault(node.get("sid"), node)
                    by_name.setdefault(node.get("name"), node)
        return lambda name: by_sid.get(name) or self.by_id.get(name) or by_name.get(name)

    def read(self):
        worlds, instances = {}, []
        for scene in self.root.iter():
            if local_name(scene.tag) != "visual_scene":
                continue
            for node in self.children(scene, "node"):
                self.walk(node, numpy.identity(4), lambda n, w: worlds.__setitem__(id(n), w))
            for node in scene.iter():
                for instance in self.children(node, "instance_controller"):
                    instances.append((node, instance, scene))
        result = []
        for node, instance, scene in instances:
            controller = self.target(instance.get("url"))
            skin = self.child(controller, "skin") if controller is not None else None
            if skin is None:
                continue
            points = self.skin_source(self.target(skin.get("source")))
            shape = self.child(skin, "bind_shape_matrix")
            bind_shape = numpy.array(floats(shape.text)).reshape(4, 4) if shape is not None else numpy.identity(4)
            joints = self.child(skin, "joints")
            names_source, _ = self.input_source(joints, "JOINT")
            binds_source, _ = self.input_source(joints, "INV_BIND_MATRIX")
            names = self.source_values(names_source)
            binds = numpy.array(self.source_values(binds_source)).reshape(-1, 4, 4)
            find = self.joint_nodes(instance, scene)
            skinning = []
            for name, bind in zip(names, binds):
                joint = find(name)
                if joint is None:
                    self.errors.append("joint %s not found" % name)
                    skinning.append(numpy.identity(4))
                else:
                    skinning.append(worlds[id(joint)].dot(bind).dot(bind_shape))
            weights = self.child(skin, "vertex_weights")
            joint_input, joint_offset = self.input_source(weights, "JOINT")
            weight_input, weight_offset = self.input_source(weights, "WEIGHT")
            weight_values = self.source_values(weight_input)
            stride = len(self.children(weights, "input"))
            counts = [int(v) for v in floats(self.child(weights, "vcount").text)]
            pairs = [int(v) for v in floats(self.child(weights, "v").text)]
            placed, at = [], 0
            for vertex, count in enumerate(counts):
                point = numpy.append(points[vertex], 1.0)
                total = numpy.zeros(4)
                for k in range(count):
                    entry = pairs[at + k * stride:at + (k + 1) * stride]
                    joint = entry[joint_offset]
                    matrix = bind_shape if joint < 0 else skinning[joint]
                    total += weight_values[entry[weight_offset]] * matrix.dot(point)
                at += count * stride
                placed.append([float(v) for v in total[:3]])
            result.append({"node": node.get("id"), "controller": controller.get("id"), "positions": placed})
        return {"skins": result, "errors": sorted(self.errors)}


def skinned(path):
    return SkinnedReader(path).read()


def assimp_skinned(path):
    """assimp's reading of the file, skinned: each mesh vertex goes to the sum over the bones that weigh it of
    weight x bone node's world matrix x bone offset matrix x vertex. World matrices start below the dump's root,
    whose matrix only converts the file's unit to metres."""
    with tempfile.TemporaryDirectory() as folder:
        dump = os.path.join(folder, "dump.assxml")
        run = subprocess.run(["assimp", "dump", path, dump], capture_output=True, text=True)
        if run.returncode != 0:
            return {"meshes": [], "errors": [run.stdout + run.stderr]}
        root = ElementTree.parse(dump).getroot()

    def matrix(element):
        return numpy.array(floats(element.find("Matrix4").text)).reshape(4, 4)

    worlds = {}

    def walk(node, parent):
        world = parent.dot(matrix(node))
        worlds[node.get("name")] = world
        for child in node.findall("NodeList/Node"):
            walk(child, world)

    top = root.find("Scene/Node")
    for child in top.findall("NodeList/Node"):
        walk(child, numpy.identity(4))
    meshes = []
    for mesh in root.findall("Scene/MeshList/Mesh"):
        points = numpy.array(floats(mesh.find("Positions").text)).reshape(-1, 3)
        placed = numpy.zeros((len(points), 4))
        for bone in mesh.findall("BoneList/Bone"):
            skinning = worlds[bone.get("name")].dot(matrix(bone))
            for weight in bone.findall("WeightList/Weight"):
                index = int(weight.get("index"))
                placed[index] += float(weight.text) * skinning.dot(numpy.append(points[index], 1.0))
        meshes.append({"positions": [[float(v) for v in p[:3]] for p in placed]})
    return {"meshes": meshes, "errors": []}


BLENDER_SCRIPT = """
import bpy, json, sys
bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.wm.collada_import(filepath=sys.argv[-1])
depsgraph = bpy.context.evaluated_depsgraph_get()
meshes = []
for o in bpy.data.objects:
    if o.type != 'MESH':
        continue
    evaluated = o.evaluated_get(depsgraph)
    mesh = evaluated.to_mesh()
    meshes.append([list(evaluated.matrix_world @ v.co) for v in mesh.vertices])
    evaluated.to_mesh_clear()
print('MESHES ' + json.dumps(meshes))
"""


def blender_skinned(path):
    """Blender's import of the file: it turns a Y-up file Z-up and its unit into metres; both are undone here."""
    asset = ElementTree.parse(path).getroot()
    unit = next((float(e.get("meter", "1")) for e in asset.iter() if local_name(e.tag) == "unit"), 1.0)
    y_up = any(local_name(e.tag) == "up_axis" and (e.text or "").strip() == "Y_UP" for e in asset.iter())
    run = subprocess.run(["blender", "-b", "--python-expr", BLENDER_SCRIPT, "--", path], capture_output=True, text=True)
    lines = [line for line in run.stdout.splitlines() if line.startswith("MESHES ")]
    if run.returncode != 0 or not lines:
        return {"meshes": [], "errors": [run.stdout[-2000:] + run.stderr[-2000:]]}
    meshes = []
    for points in json.loads(lines[-1][len("MESHES "):]):
        placed = [[x / unit, z / unit, -y / unit] if y_up else [x / unit, y / unit, z / unit] for x, y, z in points]
        meshes.append({"positions": placed})
    return {"meshes": meshes, "errors": []}


MODES = {
    "tree": lambda path: element_tree(ElementTree.parse(path).getroot()),
    "animations": animations,
    "entities": entities,
    "geometry": geometry,
    "nodes": nodes,
    "bound": bound,
    "skinned": skinned,
    "assimp_skinned": assimp_skinned,
    "blender_skinned": blender_skinned,
}


def main():
    mode, path = sys.argv[1], sys.argv[2]
    json.dump(MODES.get(mode, summary)(path), sys.stdout)


main()
