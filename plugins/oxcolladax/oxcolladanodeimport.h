#pragma once

#include "icio.h"
#include "oxcolladapart.h"

class OxNode;
struct OxColladaImportData;

// The walk over a document's node trees: one node of the right kind for
// every document node that no skin owns, set up with its transform, rig
// data and name, and hung below the node of its document parent.
class OxColladaNodeImport : public OxColladaPart<OxColladaImportData> {
public:
    // Trees nested deeper than this are refused as damaged.
    static constexpr int kMaxDepth = 1000;

    using OxColladaPart::OxColladaPart;

    // The node made for `node` with everything below it; the node already
    // made for it when it was met before; null for a skinned node.
    // Throws OxReadError for a tree nested beyond kMaxDepth.
    OxNode* importNodeTree(ICioNode* node);
    // One node of the kind the document node asks for, set up.
    OxNode* createNode(ICioNode* node);
    // Registers `target` as the node made for `node` and gives it the
    // document node's transform, rig data and name; nothing for a node met before.
    void setupNode(OxNode* target, ICioNode* node, bool deformerZone);

private:
    OxNode* importNodeTree(ICioNode* node, int depth);
    // The node of a class named by the node's class attributes, else a plain node.
    static OxNode* createPlainNode(ICioNode* node);
    // Fills the object's geometry control from the document property the
    // property import left for it, once the node's other properties are in;
    // with `keepShapeChoice` the control is only registered, its value kept.
    void importGeometryControl(OxNode* target, bool keepShapeChoice);
};
