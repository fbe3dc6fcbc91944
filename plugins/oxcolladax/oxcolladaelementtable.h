#pragma once

#include "icio.h"
#include "oxoxacolladaexporter.h"

class OxBase;
class OxProperty;

// Reads the exporter's table from scene elements to the document objects made for them.
class OxColladaElementTable {
public:
    // The document node made for `element`, or null when it was not exported.
    static ICioNode* documentNode(const OxOXACOLLADAExporter::Private& state, OxBase* element);
    // The document property made for `property`, or null.
    static ICioProperty* documentProperty(const OxOXACOLLADAExporter::Private& state, OxProperty* property);
    // The morph controller made for a shape or figure node, or null.
    static ICioMorph* documentMorph(const OxOXACOLLADAExporter::Private& state, OxBase* key);
    // The document joint made for a joint parameter, or null.
    static ICioPoserJoint* documentJoint(const OxOXACOLLADAExporter::Private& state, OxBase* param);
};
