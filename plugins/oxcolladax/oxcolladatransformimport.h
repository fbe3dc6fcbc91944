#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxvec3.h"

class OxNode;
struct OxColladaImportData;

// A document node's transform into a node's rotation order and its
// translate, rotate and scale controls. A node the application wrote (with
// a rig) is read back transform by transform, undoing the origin offset the
// export added; any other node's local matrix is decomposed.
class OxColladaTransformImport : public OxColladaPart<const OxColladaImportData> {
public:
    using OxColladaPart::OxColladaPart;

    void importTransform(OxNode* target, ICioNode* node, ICioPoserRig* rig);

private:
    // False when the transforms are not the exporter's translate, three rotations and scale.
    bool importWrittenTransforms(OxNode* target, ICioNode* node, ICioPoserRig* rig);
    void importLocalMatrix(OxNode* target, ICioNode* node);
    // The offset the export added to the node's first translate.
    OxVec3 exportedOffset(OxNode* target, ICioNode* node, ICioPoserRig* rig) const;
};
