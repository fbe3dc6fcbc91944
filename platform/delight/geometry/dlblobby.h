#pragma once

#include "dlmath.h"
#include "dlmesh.h"

#include <string>
#include <vector>

// A blobby implicit surface: a program of primitive fields (constants,
// ellipsoids, segments) and operations combining them, whose last result is
// the field. The surface is where the field is one half; it is polygonised
// on a grid over the primitives' bounds.
class DlBlobby {
public:
    // Reads the program; false, with the reason, for an unknown or unsupported
    // opcode, an operand out of range or a leaf count that does not match.
    bool compile(int nleaf, const int* code, int ncode, const float* floats, int nfloats, std::string* error);
    float field(const DlVec3& p) const;
    DlMesh polygonise() const;

private:
    enum Op { Add, Multiply, Maximum, Minimum, Subtract, Divide, Negate, Identity, Constant, Ellipsoid, Segment };
    struct Instruction {
        Op op;
        std::vector<int> operands; // earlier instructions
        float value = 0;           // a constant
        DlMatrix toUnit;           // object space to the primitive's unit space
        DlVec3 start, end;         // a segment, in its unit space
        float radius = 1;
    };
    float primitive(const Instruction& in, const DlVec3& p) const;
    void growBounds(const DlMatrix& toObject, const DlVec3& lo, const DlVec3& hi);

    std::vector<Instruction> m_program;
    DlVec3 m_lo{1e30f, 1e30f, 1e30f}, m_hi{-1e30f, -1e30f, -1e30f};
};
