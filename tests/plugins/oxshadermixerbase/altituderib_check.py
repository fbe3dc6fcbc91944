#!/usr/bin/env python3
"""Checks the RIB file of boxes whose brick shaders read the scene's and their
own bounds.

usage: altituderib_check.py RIB scene=BOUNDS NAME=BOUNDS...

BOUNDS is "x,y,z,x,y,z", the lower and upper corner of a world box. Every
attribute block that binds a brick shader (a Surface call naming an
oxbricks_ shader) belongs to one of the named objects (its "identifier"
"name"), and its Surface call gives "SceneMin" and "SceneMax" as the scene's
corners and "Min" and "Max" as that object's corners. Each named object is
shaded so.
"""
import re
import sys

from ribcheck import report, rib_lines

IDENTIFIER = re.compile(r'^Attribute "identifier" "string name" \["([^"]*)"\]$')
SURFACE = re.compile(r'^Surface "[^"]*oxbricks_[^"]*"(.*)$')
POINT = re.compile(r'"(?:uniform )?point (\w+)" \[([^\]]*)\]')


def corners(text):
    values = [float(n) for n in text.split(',')]
    return values[:3], values[3:]


def brick_blocks(lines):
    """(object name, Surface parameters) of each block binding a brick shader."""
    name = None
    for line in lines:
        if line.startswith('AttributeBegin'):
            name = None
        match = IDENTIFIER.match(line)
        if match:
            name = match.group(1)
        match = SURFACE.match(line)
        if match:
            yield name, match.group(1)


def close(got, wanted):
    return got is not None and len(got) == 3 and all(abs(a - b) <= 1e-4 for a, b in zip(got, wanted))


def main():
    lines = rib_lines(sys.argv[1])
    expected = dict(argument.split('=', 1) for argument in sys.argv[2:])
    scene_min, scene_max = corners(expected.pop('scene'))
    problems = []
    seen = set()
    for name, parameters in brick_blocks(lines):
        if name not in expected:
            problems.append('a brick shader is bound for the object %s' % name)
            continue
        seen.add(name)
        points = {match.group(1): [float(n) for n in match.group(2).split()] for match in POINT.finditer(parameters)}
        own_min, own_max = corners(expected[name])
        for token, wanted in (('SceneMin', scene_min), ('SceneMax', scene_max), ('Min', own_min), ('Max', own_max)):
            if not close(points.get(token), wanted):
                problems.append('%s: "%s" is %s, not %s' % (name, token, points.get(token), wanted))
    for name in expected:
        if name not in seen:
            problems.append('no brick shader is bound for ' + name)
    return report(problems)


if __name__ == '__main__':
    sys.exit(main())
