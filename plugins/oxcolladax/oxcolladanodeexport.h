#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

class OxNode;

// The node pass: one document node per exported scene node, entered in the
// element table as soon as it exists, with its rig record, transform and
// animation, class extras, and the light or camera it is. Figures, bones
// and shapes are written by the passes built on this one.
class OxColladaNodeExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // Exports `node` and its children below `parent`; `figure` is the
    // accumulator of the figure the node belongs to (null outside figures).
    // An invisible branch is skipped when invisible nodes are ignored, or
    // kept as a plain holder of its visible descendants. False on failure.
    bool exportNode(OxNode* node, CioSmartPtr<ICioNode>& parent, CioSmartPtr<ICioFigureAccumulator>& figure);
    // The rig, transform, animation, deformer roles and class extras of one node.
    bool exportNodeBody(OxNode* node, CioSmartPtr<ICioNode>& documentNode);
    // Whether any descendant of `node`, depth first, is visible at `time`.
    static bool hasVisibleDescendant(const OxNode* node, int time);

private:
    void writeDeformerRole(OxNode* node, ICioNode* documentNode);
};
