#pragma once

#include "icio.h"
#include "oxoxacolladaexporter.h"

class OxBase;

// Reads the exporter's table from scene elements to the document objects made for them.
class OxColladaElementTable {
public:
    // The document node made for `element`, or null when it was not exported.
    static ICioNode* documentNode(const OxOXACOLLADAExporter::Private& state, OxBase* element);
};
