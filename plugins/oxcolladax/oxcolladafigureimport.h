#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxvec3.h"

#include <QList>
#include <QPointer>
#include <QString>

class OxBone;
class OxNode;
class OxObject;
class OxPolyShape;
class OxSkeleton;
struct OxColladaImportData;

// A document node that instances a skin. When the skin's single skeleton
// root carries a rig that asks for it, the node comes back as a posable
// figure: a skeleton whose bones own the faces of the group named after
// them, each with its Poser joint, plus the skin's welds and IK chains.
// Any other skinned node becomes one plain node holding the whole mesh and
// its morphs.
class OxColladaFigureImport : public OxColladaPart<OxColladaImportData> {
public:
    // Joint chains nested deeper than this are refused as damaged.
    static constexpr int kMaxDepth = 1000;

    // Made nodes that may stand as scene roots are appended to `sceneRoots`
    // (the scene takes those without a parent once the read has run to its end).
    OxColladaFigureImport(OxColladaImportData& state, QList<QPointer<OxNode>>& sceneRoots)
        : OxColladaPart(state), m_sceneRoots(sceneRoots)
    {
    }

    // The figure's skeleton, a plain node, or null when the skin yields no shape.
    // Throws OxReadError for joints nested beyond kMaxDepth.
    OxNode* importSkinnedNode(ICioSkinInstance* instance, ICioNode* node);
    // The node holding `shape` with the skin's morphs, named after `owner`; not yet set up.
    OxNode* createSkinnedMeshNode(OxPolyShape* shape, ICioSkin* skin, ICioNode* owner);
    // The skeleton root of a figure, or null: exactly one skeleton root with
    // a rig. `offset` receives the rig's centre in centimetres (else 0) and
    // `isFigure` whether the rig asks to be applied.
    ICioNode* figureRoot(ICioSkinInstance* instance, OxVec3& offset, bool& isFigure) const;

private:
    OxSkeleton* importFigure(ICioNode* root, ICioSkin* skin, OxPolyShape* wholeShape, ICioMorph* morph);
    OxBone* importBone(ICioNode* joint, OxPolyShape* wholeShape, OxSkeleton* skeleton, ICioMorph* morph, int depth);
    // A joint child as a bone, any other child as a node tree.
    OxNode* importChild(ICioNode* child, OxPolyShape* wholeShape, OxSkeleton* skeleton, ICioMorph* morph, int depth);
    static OxBone* createBone(ICioNode* joint);
    void setUpJoint(OxBone* bone, OxObject* object, bool hasPart, ICioPoserRig* rig);
    // The figure's subdivided form: every bone's part as a subdivision shape.
    static void subdivideBones(OxSkeleton* skeleton);
    void importWelds(ICioSkin* skin, OxSkeleton* skeleton);
    void importIKChains(ICioSkin* skin, OxSkeleton* skeleton);
    void importSkinMorphs(OxObject* object, ICioMorph* morph);

    QList<QPointer<OxNode>>& m_sceneRoots;
};
