#pragma once

#include "icio.h"

class OxNode;

// The deformer nodes: a zone with its falloff spline, a base, a deformer.
// A deformer's base and zone are bound once the whole scene is read.
class OxColladaDeformerImport {
public:
    static OxNode* createWarpenZone(ICioNode* node);
    static OxNode* createWarpenBase(ICioNode* node);
    static OxNode* createWarpen(ICioNode* node);
};
