#pragma once

#include "dlmath.h"
#include "dlmesh.h"

#include <memory>
#include <string>
#include <vector>

class DlFieldPlugin;
class DlShadowMap;

// A blobby implicit surface: a program of primitive fields (constants,
// ellipsoids, segments, repelling planes and fields of plug-ins) and operations
// combining them, whose last result is the field. The surface is where the
// field is one half; it is polygonised on a grid over the primitives' bounds.
class DlBlobby {
public:
    // Where the program's files are found and how its object space lies in the world.
    struct Surroundings {
        DlMatrix objectToWorld;               // depth maps of repelling planes see the world
        std::vector<std::string> pluginPath;  // folders of field plug-ins
        std::vector<std::string> texturePath; // folders of depth maps
    };

    DlBlobby();
    ~DlBlobby();

    // Reads the program; false, with the reason, for an unknown opcode, an operand
    // out of range, a leaf count that does not match, or a depth map or plug-in
    // that cannot be read.
    bool compile(int nleaf, const int* code, int ncode, const float* floats, int nfloats, const std::vector<std::string>& strings,
                 const Surroundings& surroundings, std::string* error);
    float field(const DlVec3& p) const;
    DlMesh polygonise() const;

private:
    enum Op {
        Add,
        Multiply,
        Maximum,
        Minimum,
        Subtract,
        Divide,
        Negate,
        Identity,
        Constant,
        Ellipsoid,
        Segment,
        RepellingPlane,
        Plugin
    };
    struct Instruction {
        Op op;
        std::vector<int> operands; // earlier instructions
        float value = 0;           // a constant
        DlMatrix toUnit;           // object space to the primitive's unit space
        DlVec3 start, end;         // a segment, in its unit space
        float radius = 1;
        std::shared_ptr<const DlShadowMap> plane; // a repelling plane's depth map
        float repulsion[4] = {0, 0, 0, 0};        // its strengths and reaches: A, B, C, D
        std::shared_ptr<const DlFieldPlugin> plugin;
    };
    // The instructions of the primitive fields read from files; false with the reason.
    static bool compileRepellingPlane(const int* operands, const float* floats, int nfloats,
                                      const std::vector<std::string>& strings, const Surroundings& surroundings, Instruction& in,
                                      std::string* error);
    bool compilePlugin(const int* operands, const float* floats, int nfloats, const std::vector<std::string>& strings,
                       const Surroundings& surroundings, Instruction& in, std::string* error);
    float repulsion(const Instruction& in, const DlVec3& p) const;
    float primitive(const Instruction& in, const DlVec3& p) const;
    void growBounds(const DlMatrix& toObject, const DlVec3& lo, const DlVec3& hi);

    std::vector<Instruction> m_program;
    DlMatrix m_objectToWorld;
    DlVec3 m_lo{1e30f, 1e30f, 1e30f}, m_hi{-1e30f, -1e30f, -1e30f};
};
