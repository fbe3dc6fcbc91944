#pragma once

#include "optitex_export.h"

#include <cstddef>

// One parameter set of the engine: the fabric values of a panel or stitch and
// the garment-wide values of a model. `ParamMask` names the fields a set sent
// as a change carries; `CopyMasked` applies exactly those.
//
// Units: centimetres, grams, seconds. `SquareUnitMass` is grams per square
// centimetre; the spring constants are stiffnesses (their inverse is the
// solver's compliance); `ShrinkX`/`ShrinkY` are fractions of the rest length;
// `Gravity` is cm/s² along Y (negative downwards); `WindSpeed` cm/s.
// `Thickness` (mask 0x800) is kept and handed on; the solver does not use it.
// Pressure, the solver number and face-body intersection are stored only.
//
// Serialised form, little-endian: "NVSP", uint32 version (1), uint32 length
// of the field block that follows (fixed for a version), then the fields in
// declaration order: doubles as IEEE 754 binary64, floats as binary32, ints
// and unsigned as 32 bits.
class OPTITEX_EXPORT CSimParams {
public:
    enum Mask : unsigned {
        MaskSquareUnitMass = 0x01,
        MaskBendSpringConst = 0x04,
        MaskSpringDamping = 0x08,
        MaskSimLevel = 0x10,
        MaskSpringConstX = 0x20,
        MaskSpringConstY = 0x40,
        MaskFriction = 0x80,
        MaskShear = 0x100,
        MaskShrinkX = 0x200,
        MaskShrinkY = 0x400,
        MaskThickness = 0x800,
        MaskLayerUp = 0x1000,
        MaskLayerDown = 0x2000,
    };
    enum GarmentFlag : unsigned { FlagPressure = 0x08, FlagSelfIntersection = 0x10, FlagFaceBody = 0x20000 };
    enum Solver { SolverImplicit = 4, SolverExplicit = 6, SolverHybrid = 7 };

    static constexpr unsigned kSerialVersion = 1;

    double SquareUnitMass = 0.018;
    double BendSpringConst = 500.0;
    double SpringDamping = 0.01;
    int SimLevel = 1;
    double SpringConstX = 1000000.0;
    double SpringConstY = 500000.0;
    // Fabric on skin: anything much lower lets a garment slide off a body.
    double Friction = 0.3;
    float Shear = 300.0f;
    float ShrinkX = 0.0f;
    float ShrinkY = 0.0f;
    float Thickness = 0.05f;
    unsigned ParamMask = 0;

    unsigned Flags = FlagFaceBody;
    float CollisionTolerance = 0.2f;
    float InternalPressure = 0.0f;
    int SolverType = SolverImplicit;
    float TimeStep = 0.01f;
    int Iterations = 50;
    float Gravity = -981.0f;
    float WindDirection[3] = {0.0f, 0.0f, 0.0f};
    float WindSpeed = 0.0f;

    // Copies the fabric fields flagged in mask; 0x10, 0x1000 and 0x2000 each
    // copy `SimLevel`. Garment fields and the mask itself stay.
    void CopyMasked(const CSimParams& from, unsigned mask);

    // Whether every floating-point field is finite.
    bool IsFinite() const;

    // A new buffer (free with delete[]) holding the serialised set.
    void Serialize(char*& buffer, int& length) const;
    // Reads a serialised set; false, leaving this set unchanged, when the
    // bytes are not one of this version.
    bool Deserialize(const char* buffer, int length);
};
