#pragma once

#include "icio.h"
#include "oxoxacolladaexporter.h"

class OxNode;

// The node pass: one document node per exported scene node, entered in the
// element table as soon as it exists. The node's content (transforms,
// properties, and the figure, shape, light and camera it carries) is written
// by the passes built on this one.
class OxColladaNodeExport {
public:
    explicit OxColladaNodeExport(OxOXACOLLADAExporter::Private& state) : d(state) {}

    // Exports `node` as a child of `parent`; `figure` is the accumulator of
    // the figure the node belongs to (null outside figures). False on failure.
    bool exportNode(OxNode* node, CioSmartPtr<ICioNode>& parent, CioSmartPtr<ICioFigureAccumulator>& figure);

private:
    OxOXACOLLADAExporter::Private& d;
};
