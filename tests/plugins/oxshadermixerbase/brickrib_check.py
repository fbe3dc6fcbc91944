#!/usr/bin/env python3
"""Checks a RIB file written by a headless render of a plane with a brick
material, and compiles the material's shader sources.

usage: brickrib_check.py surface RIB SOURCE SHADERDL
       brickrib_check.py displacement RIB SURFACE_SOURCE DISPLACEMENT_SOURCE SHADERDL
       brickrib_check.py image RIB SOURCE MAP_PATH SHADERDL
       brickrib_check.py reflection RIB SOURCE FACES SHADERDL

surface: the material is a lone surface root with default values. Before its
shader the root issues the object's colour and opacity (white), its ray
visibility (casting shadows, opaque and unlinked: primitive hit modes for
transmission, diffuse and camera rays) and, in the beauty pass, diffuse,
specular and photon visibility; the shader carries "__noshadows" 0.

displacement: a standard displace (min -0.3, max 0.2, strength 0.5) feeds the
displacement root's point, so the displacement bound is a sphere of 0.15 in
shader space and ray-traced displacement is on; the shader that calls the
normal map declares the tangent vectors dPds and dPdsM.

image: an Image brick's map reaches the shader as the value of its "image"
argument, the path unchanged: in the RIB's surface call when it is passed
there, else as the argument's default in the source, where it is a quoted
shading-language string.

reflection: a default material whose reflection comes from a trace brick with
nothing on its R input and whose refraction comes from a reflect-and-refract
brick shades a sphere of FACES faces: the brick shader is bound right before
that sphere's polygons, and its source traces along the mirror direction and
calls the Fresnel-split function.
"""
import re
import subprocess
import sys
import tempfile

from ribcheck import report, rib_lines

SURFACE_SETTINGS = [
    'Color [1 1 1]',
    'Opacity [1 1 1]',
    'Attribute "visibility" "integer transmission" [1]',
    'Attribute "shade" "string transmissionhitmode" ["primitive"]',
    'Attribute "shade" "string diffusehitmode" ["primitive"]',
    'Attribute "shade" "string camerahitmode" ["primitive"]',
    'Attribute "visibility" "integer diffuse" [1]',
    'Attribute "visibility" "integer specular" [1]',
    'Attribute "visibility" "integer photon" [1]',
]
NO_SHADOWS = re.compile(r'"(?:uniform )?float __noshadows" \[0\]')
BOUND = re.compile(r'^Attribute "displacementbound" "float sphere" \[([-0-9.e+]+)\] "string coordinatesystem" \["shader"\]$')
TRACED = 'Attribute "trace" "displacements" [1]'


def brick_shader_block(lines, call):
    """The lines of the attribute block that binds a brick shader with this
    call (Surface, Displacement) up to that call, and the call's parameters."""
    pattern = re.compile(r'^%s "([^"]*oxbricks_[^"]*)"(.*)$' % call)
    start = 0
    for index, line in enumerate(lines):
        if line.startswith('AttributeBegin'):
            start = index
        match = pattern.match(line)
        if match:
            return lines[start:index], match.group(2)
    return None, None


def compile_source(shaderdl, path, problems):
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([shaderdl, '-d', folder, path], capture_output=True, text=True)
        if result.returncode != 0:
            problems.append('shaderdl failed on %s: %s%s' % (path, result.stderr, result.stdout))


def check_surface(lines, problems):
    block, parameters = brick_shader_block(lines, 'Surface')
    if block is None:
        problems.append('no Surface call names a brick shader (oxbricks_...)')
        return
    if not NO_SHADOWS.search(parameters):
        problems.append('the brick shader has no "__noshadows" 0: ' + parameters)
    # In order, each after the one before (the node itself may have set some
    # of them earlier in the block).
    position = 0
    for wanted in SURFACE_SETTINGS:
        if wanted not in block[position:]:
            problems.append('missing or out of order before the brick shader: ' + wanted)
            continue
        position = block.index(wanted, position) + 1


def check_displacement(lines, displacement_source, problems):
    block, _ = brick_shader_block(lines, 'Displacement')
    if block is None:
        problems.append('no Displacement call names a brick shader (oxbricks_...)')
        return
    bounds = [float(match.group(1)) for match in map(BOUND.match, block) if match]
    if not any(abs(bound - 0.15) < 1e-6 for bound in bounds):
        problems.append('no displacement bound of 0.15 in shader space before the shader: %s' % bounds)
    if TRACED not in block:
        problems.append('ray-traced displacement is not on: ' + TRACED)
    with open(displacement_source, encoding='utf-8') as source:
        text = source.read()
    if 'oxNormalMap(' not in text:
        problems.append('the displacement shader does not call the normal map')
    header = text[:text.find('{', text.find('displacement '))]
    for declaration in (r'\bvector dPds\b', r'\bfloat dPdsM\b'):
        if not re.search(declaration, header):
            problems.append('the normal-map shader does not declare ' + declaration)


def unquote(literal):
    """The text of a shading-language string literal's body."""
    return re.sub(r'\\(.)', r'\1', literal)


def check_image(lines, source_path, map_path, problems):
    block, parameters = brick_shader_block(lines, 'Surface')
    if block is None:
        problems.append('no Surface call names a brick shader (oxbricks_...)')
        return
    passed = re.findall(r'"(?:uniform )?string (\w+_map)" \["((?:[^"\\]|\\.)*)"\]', parameters)
    if passed:
        values = [unquote(value) for _, value in passed]
        if map_path not in values:
            problems.append('the surface call passes the map as %s, not %r' % (values, map_path))
        return
    with open(source_path, encoding='utf-8') as source:
        text = source.read()
    defaults = re.findall(r'string (\w+_map) = "((?:[^"\\]|\\.)*)"', text)
    values = [unquote(value) for _, value in defaults]
    if map_path not in values:
        problems.append('the shader\'s map arguments default to %s, not %r' % (values, map_path))
    if 'oxImageTexture(' not in text:
        problems.append('the shader does not call the image lookup')


def check_reflection(lines, source_path, faces, problems):
    block, _ = brick_shader_block(lines, 'Surface')
    if block is None:
        problems.append('no Surface call names a brick shader (oxbricks_...)')
        return
    surface = next(index for index, line in enumerate(lines) if re.match(r'^Surface "[^"]*oxbricks_', line))
    rest = ' '.join(lines[surface + 1:])
    polygons = re.search(r'PointsPolygons \[([0-9 ]*)\]', rest)
    if not polygons or len(polygons.group(1).split()) != faces:
        problems.append('the brick shader is not followed by the sphere\'s %d faces' % faces)
    with open(source_path, encoding='utf-8') as source:
        text = source.read()
    if not re.search(r'\* trace\( P,  reflect\( In, Nf \), \w+,"bias", ', text):
        problems.append('the shader does not trace along the mirror direction')
    if 'radians(' not in text:
        problems.append('the trace brick does not turn its sample cone into radians')
    if not re.search(r'^oxRefractAndReflectFunc\((?:[^,;]+,){15}[^,;]+\);$', text, re.MULTILINE):
        problems.append('the shader does not call oxRefractAndReflectFunc with sixteen arguments')


def main():
    mode = sys.argv[1]
    problems = []
    if mode == 'surface':
        rib_path, source, shaderdl = sys.argv[2:5]
        sources = [source]
    elif mode == 'image':
        rib_path, source, map_path, shaderdl = sys.argv[2:6]
        sources = [source]
    elif mode == 'reflection':
        rib_path, source, faces, shaderdl = sys.argv[2:6]
        sources = [source]
    else:
        rib_path, source, displacement_source, shaderdl = sys.argv[2:6]
        sources = [source, displacement_source]
    lines = rib_lines(rib_path)
    if mode == 'surface':
        check_surface(lines, problems)
    elif mode == 'image':
        check_image(lines, source, map_path, problems)
    elif mode == 'reflection':
        check_reflection(lines, source, int(faces), problems)
    else:
        check_displacement(lines, displacement_source, problems)
    for path in sources:
        compile_source(shaderdl, path, problems)
    return report(problems)


if __name__ == '__main__':
    sys.exit(main())
