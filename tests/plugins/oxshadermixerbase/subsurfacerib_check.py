#!/usr/bin/env python3
"""Checks the RIB file of two spheres with subsurface bricks.

usage: subsurfacerib_check.py RIB

Each sphere's attribute block, before the Surface call of its brick shader,
names its subsurface group for subsurface rays and gives the group's
coefficients: sphere "Left" the "Marble" preset in group 1 (scale 0.1,
shading rate 1), sphere "Right" the "Ketchup" preset in group -3 (scale 0.5,
shading rate 4).
"""
import re
import sys

from ribcheck import report, rib_lines

EXPECTED = {
    'sssGroup_1': {
        'color scattering': [2.19, 2.62, 3.0],
        'color absorption': [0.0021, 0.0041, 0.0071],
        'float refractionindex': [1.5],
        'float scale': [0.1],
        'float shadingrate': [1.0],
    },
    'sssGroup_-3': {
        'color scattering': [0.18, 0.07, 0.03],
        'color absorption': [0.061, 0.97, 1.45],
        'float refractionindex': [1.3],
        'float scale': [0.5],
        'float shadingrate': [4.0],
    },
}
GROUP = re.compile(r'^Attribute "visibility" "string subsurface" \["([^"]*)"\]$')
VALUE = re.compile(r'^Attribute "subsurface" "([^"]+)" \[([^\]]*)\]$')
SURFACE = re.compile(r'^Surface "[^"]*oxbricks_[^"]*"')


def brick_blocks(lines):
    """The lines of each attribute block up to the Surface call of a brick shader."""
    start = 0
    for index, line in enumerate(lines):
        if line.startswith('AttributeBegin'):
            start = index
        if SURFACE.match(line):
            yield lines[start:index]


def check_block(block, problems):
    groups = [match.group(1) for match in map(GROUP.match, block) if match]
    if len(groups) != 1 or groups[0] not in EXPECTED:
        problems.append('a brick shader is bound with the subsurface groups %s' % groups)
        return None
    group = groups[0]
    values = {match.group(1): [float(n) for n in match.group(2).split()] for match in map(VALUE.match, block) if match}
    for name, wanted in EXPECTED[group].items():
        got = values.get(name)
        if got is None or len(got) != len(wanted) or any(abs(a - b) > 1e-5 for a, b in zip(got, wanted)):
            problems.append('%s: "subsurface" "%s" is %s, not %s' % (group, name, got, wanted))
    return group


def main():
    lines = rib_lines(sys.argv[1])
    problems = []
    seen = {check_block(block, problems) for block in brick_blocks(lines)}
    for group in EXPECTED:
        if group not in seen:
            problems.append('no brick shader is bound in subsurface group ' + group)
    return report(problems)


if __name__ == '__main__':
    sys.exit(main())
