# Imports one FBX file into an empty Blender scene and prints what the
# importer made, as one line of JSON after "FBXPROBE ":
#   blender --background --factory-startup --python blenderprobe.py -- FILE.fbx
import json
import sys

import bpy


def weights_by_group(obj):
    totals = {}
    names = {group.index: group.name for group in obj.vertex_groups}
    for vertex in obj.data.vertices:
        for membership in vertex.groups:
            name = names.get(membership.group, "?")
            totals[name] = round(totals.get(name, 0.0) + membership.weight, 4)
    return totals


def frame_range(animated):
    data = getattr(animated, "animation_data", None)
    if data is None or data.action is None:
        return None
    return [round(value, 3) for value in data.action.frame_range]


def describe(obj):
    entry = {"name": obj.name, "type": obj.type}
    if obj.type == "MESH":
        mesh = obj.data
        entry["vertices"] = len(mesh.vertices)
        entry["polygons"] = len(mesh.polygons)
        entry["coordinates"] = [[round(value, 5) for value in vertex.co] for vertex in mesh.vertices]
        entry["materials"] = [material.name for material in mesh.materials if material]
        entry["groups"] = weights_by_group(obj)
        keys = mesh.shape_keys
        entry["shape_keys"] = [block.name for block in keys.key_blocks] if keys else []
        entry["shape_key_range"] = frame_range(keys) if keys else None
    if obj.type == "ARMATURE":
        entry["bones"] = sorted(bone.name for bone in obj.data.bones)
    if obj.type == "LIGHT":
        entry["light"] = obj.data.type
    entry["action_range"] = frame_range(obj)
    return entry


def main():
    path = sys.argv[sys.argv.index("--") + 1]
    bpy.ops.wm.read_factory_settings(use_empty=True)
    result = {"errors": []}
    try:
        outcome = bpy.ops.import_scene.fbx(filepath=path)
        if "FINISHED" not in outcome:
            result["errors"].append("import returned %s" % sorted(outcome))
    except Exception as error:  # the importer reports a refused file by raising
        result["errors"].append(str(error))
    result["objects"] = sorted((describe(obj) for obj in bpy.data.objects), key=lambda entry: entry["name"])
    result["images"] = sorted(
        ({"name": image.name, "packed": image.packed_file is not None} for image in bpy.data.images),
        key=lambda entry: entry["name"])
    print("FBXPROBE " + json.dumps(result, sort_keys=True))
    sys.stdout.flush()


main()
