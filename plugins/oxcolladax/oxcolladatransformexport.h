#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"
#include "oxvec3.h"

class OxNode;

// A node's transform as document transforms (translate, the three rotations
// in the node's rotation order, scale, and for the "OXACollada" profile the
// translate that closes the pivot) and, for animated exports, its keys
// sampled at the scene's time step.
class OxColladaTransformExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    // Degrees per radian, as the single-precision value the documents have always used.
    static constexpr float kDegreesPerRadian = 57.29578f;

    using OxColladaPart::OxColladaPart;

    // Writes the transforms and animation of `node` into `documentNode`; false when a transform cannot be added.
    bool exportTransform(OxNode* node, ICioNode* documentNode);
    // Keys the node's transform at every time step from `start` to `end`
    // (widened to whole steps) into the non-null curves: translation x, y, z
    // (plus `offset`), rotation x, y, z in degrees, scale x, y, z.
    static void sampleTransform(ICioAnimationCurve* curves[9], OxNode* node, int start, int end, OxVec3 offset);
};
