#!/usr/bin/env python3
"""Checks a RIB file written by a headless render of a plane whose brick
material is a lone surface root with default values, and compiles the
network's shader source.

usage: surfacerib_check.py RIB SOURCE SHADERDL

The surface root issues, before its shader, the object's colour and opacity
(white), its ray visibility (casting shadows, opaque and unlinked: primitive
hit modes for transmission, diffuse and camera rays) and, in the beauty pass,
diffuse, specular and photon visibility; the shader carries "__noshadows" 0
because the root accepts shadows.
"""
import re
import subprocess
import sys
import tempfile

WANTED_BEFORE_SHADER = [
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
SURFACE = re.compile(r'^Surface "([^"]*oxbricks_[^"]*)"(.*)$')
NO_SHADOWS = re.compile(r'"(?:uniform )?float __noshadows" \[0\]')


def brick_surface_block(lines):
    """The lines of the attribute block that binds the brick shader, up to its
    Surface call, and that call's parameter text."""
    start = 0
    for index, line in enumerate(lines):
        if line.startswith('AttributeBegin'):
            start = index
        match = SURFACE.match(line)
        if match:
            return lines[start:index], match.group(2)
    return None, None


def main():
    rib_path, source_path, shaderdl = sys.argv[1:4]
    with open(rib_path, encoding='utf-8') as rib:
        lines = [line.strip() for line in rib]
    problems = []
    block, parameters = brick_surface_block(lines)
    if block is None:
        problems.append('no Surface call names a brick shader (oxbricks_...)')
    else:
        if not NO_SHADOWS.search(parameters):
            problems.append('the brick shader has no "__noshadows" 0: ' + parameters)
        # In order, each after the one before (the node itself may have set
        # some of them earlier in the block).
        position = 0
        for wanted in WANTED_BEFORE_SHADER:
            if wanted not in block[position:]:
                problems.append('missing or out of order before the brick shader: ' + wanted)
                continue
            position = block.index(wanted, position) + 1
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([shaderdl, '-d', folder, source_path], capture_output=True, text=True)
        if result.returncode != 0:
            problems.append('shaderdl failed: ' + result.stderr + result.stdout)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
