#pragma once

class OxMaterial;
class OxObject;
class OxSkeleton;
class OxVec3;

// An object of one shape: a grid of `columns` x (`rows` + 1) vertices a unit
// apart from `origin` in x and y, each with its UV, and the quads between
// them, in `material` when one is given.
OxObject* makeBenchGrid(int columns, int rows, const OxVec3& origin, OxMaterial* material = nullptr);
// A figure of `bones` bones in a chain, added to the scene: each a grid as
// above, stacked in y, in a material of its own.
OxSkeleton* makeBenchGridFigure(int bones, int columns, int rows);
