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
// field is one half; it is polygonised in parallel on a grid over the
// primitives' bounds, each block of the grid's cells seeing only the
// primitives whose bounds reach it.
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
        bool bounded = false; // a primitive field that is zero outside lo..hi
        DlVec3 lo, hi;
    };
    // The program as one box of space sees it: the primitive fields that cannot reach the
    // box are zero there, folded with what they feed into constants.
    struct Region {
        struct Step {
            Op op;
            int instruction = 0;      // the primitive field it evaluates
            int first = 0, count = 0; // its operands, earlier steps, in operands
            float value = 0;          // a constant, or what a combination starts from
        };
        std::vector<Step> steps;
        std::vector<int> operands;
        int result = -1; // the step of the field; none when it is constant
        float value = 0; // the field when constant
    };
    // The instructions of the primitive fields read from files; false with the reason.
    static bool compileRepellingPlane(const int* operands, const float* floats, int nfloats,
                                      const std::vector<std::string>& strings, const Surroundings& surroundings, Instruction& in,
                                      std::string* error);
    bool compilePlugin(const int* operands, const float* floats, int nfloats, const std::vector<std::string>& strings,
                       const Surroundings& surroundings, Instruction& in, std::string* error);
    float repulsion(const Instruction& in, const DlVec3& p) const;
    float primitive(const Instruction& in, const DlVec3& p) const;
    // Bounds a primitive field by the box lo..hi of its own space and grows the blobby's bounds.
    void bound(Instruction& in, const DlMatrix& toObject, const DlVec3& lo, const DlVec3& hi);
    Region region(const DlVec3& lo, const DlVec3& hi) const;
    // The field of a region at a point; scratch holds a value per step of the region.
    float evaluate(const Region& region, const DlVec3& p, float* scratch) const;

    std::vector<Instruction> m_program;
    Region m_everywhere;
    DlMatrix m_objectToWorld;
    DlVec3 m_lo{1e30f, 1e30f, 1e30f}, m_hi{-1e30f, -1e30f, -1e30f};
};
