#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

class OxBone;
class OxNode;
class OxPoserJoint;
class OxPoserJointParam;
class OxSkeleton;

// A figure as one skinned mesh: the bones' shapes and morphs gathered into
// the figure's accumulator while the node pass walks the skeleton, then
// merged and written as geometry, morph, skin and skin instance, with the
// welds, the IK chains and the joints' drivers.
class OxColladaFigureExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // A new figure accumulator for the skeleton's document node, set up from
    // the options; null when either is missing.
    CioSmartPtr<ICioFigureAccumulator> beginFigure(OxSkeleton* skeleton, ICioNode* documentNode);
    // After the skeleton's descendants were exported: drivers, welds, the
    // merged skin with its morph and instance, and the IK chains.
    void finishFigure(OxSkeleton* skeleton, ICioFigureAccumulator* figure);
    // Adds the bone to the figure, with its shape, materials, morphs and
    // weld positions unless it is hidden or has no shape; false when there is
    // no figure (a bone outside a skeleton) or its shape cannot be gathered.
    bool exportBone(OxBone* bone, ICioNode* documentNode, ICioFigureAccumulator* figure);
    // Ties the joint parameters of the figure's bones to their drivers' nodes,
    // depth first; false when a bone had no Poser joint (the others are still bound).
    bool bindJointDrivers(OxNode* node);
    bool bindParamDrivers(OxPoserJoint* joint);
    // The document joint made for a joint parameter, or null.
    ICioPoserJoint* findDocumentJoint(OxPoserJointParam* param) const;
    // The skeleton's "PoserIKChains" as IK chains of the skin.
    void exportIKChains(OxSkeleton* skeleton, ICioSkin* skin);

private:
    // Whether any bone gathered vertices.
    static bool hasGeometry(ICioFigureAccumulator* figure);
    void addWelds(OxSkeleton* skeleton, ICioFigureAccumulator* figure);
    bool isHidden(OxBone* bone) const;
    ICioNode* documentNode(OxNode* node) const;
};
