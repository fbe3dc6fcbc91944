#pragma once

#include <vector>

class OxBone;
class OxSkeleton;

// The figure of the welding benchmarks, added to the scene: a chain of
// `boneCount` bones, each a grid of `columns` x (`rows` + 1) vertices whose
// bottom row lies exactly on its parent's top row, with a weld to its parent.
// `bones` receives the bones in chain order.
OxSkeleton* makeBenchChainFigure(int boneCount, int columns, int rows, std::vector<OxBone*>& bones);

// The number of vertices of the bones' geometries.
int benchVertexCount(const std::vector<OxBone*>& bones);

// The reference of the welding benchmarks: the fastest time, in milliseconds,
// of appending every bone's vertices, UVs and quads to arrays of their own,
// indices moved past the bones before.
double benchPlainCopyOfBones(const std::vector<OxBone*>& bones);

// What both welding benchmarks weld and compare with: a chain figure of
// kBenchWeldBones bones of kBenchWeldColumns x (kBenchWeldRows + 1) vertices,
// 204,000 in all, and the time of its plain copy.
constexpr int kBenchWeldBones = 60;
constexpr int kBenchWeldColumns = 100;
constexpr int kBenchWeldRows = 33;
struct BenchWeldFigure {
    std::vector<OxBone*> bones;
    OxSkeleton* figure = nullptr;
    int vertices = 0;
    double copy = 0;
};
// Makes the figure, prints what it holds after `title` and times the copy.
BenchWeldFigure makeBenchWeldFigure(const char* title);
