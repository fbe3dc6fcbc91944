#pragma once

class OxMaterial;
class OxObject;
class OxVec3;

// An object of one shape: a grid of `columns` x (`rows` + 1) vertices a unit
// apart from `origin` in x and y, each with its UV, and the quads between
// them, in `material` when one is given.
OxObject* makeBenchGrid(int columns, int rows, const OxVec3& origin, OxMaterial* material = nullptr);
