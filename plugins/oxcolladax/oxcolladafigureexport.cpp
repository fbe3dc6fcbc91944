/*
 * Exports a skeleton and its bones as one skinned figure. beginFigure() makes an accumulator set
 * up from the options, exportBone() adds each bone with its mesh and morphs, and finishFigure()
 * adds the welds and writes morph, skin and skin instance. finishFigure() must come after the last
 * bone, because joint drivers, welds and IK chains refer to bones through their document nodes.
 * The morph and the skin instance are kept in the shared tables, where later steps of the export
 * find them.
 */
#include "oxcolladafigureexport.h"

#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxcolladaelementtable.h"
#include "oxcolladaexportoptions.h"
#include "oxcolladamaterialbinding.h"
#include "oxcolladamorphexport.h"
#include "oxcolladashapeexport.h"
#include "oxcolladatext.h"
#include "oxobject.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxposerjoint.h"
#include "oxposerjointparam.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"
#include "oxweld.h"

namespace {

// Seam vertices of two bones closer than this on every axis become one.
constexpr float kWeldTolerance = 0.0001f;

} // namespace

// The result is empty when an argument is null or the accumulator cannot be made, so test it
// before use.
CioSmartPtr<ICioFigureAccumulator> OxColladaFigureExport::beginFigure(OxSkeleton* skeleton, ICioNode* documentNode)
{
    CioSmartPtr<ICioFigureAccumulator> figure;
    if (!skeleton || !documentNode)
        return figure;
    figure = CioCreateFigureAccumulator(d.document);
    if (!figure)
        return figure;
    figure->SetRemoveUnreferenced(d.options.removeUnusedVertices);
    figure->SetWeld(d.options.weld);
    if (ICioMorphAccumulator* morphs = figure->GetMorphAccumulator()) {
        morphs->SetMethod(d.options.sparseMorphs ? 1 : 0);
        morphs->SetCombineByName(d.options.combineMorphs);
    }
    // Files for other programs carry the bones' face groups only where they read them.
    figure->SetGroupByBone(d.options.profile == 0 || d.options.faceGroupsInGeometry);
    // Baking the scale bends the bones' meshes by their joints: the skin binds
    // them as they stand, so that every reader shows the figure in its pose.
    figure->SetBindAtPose(d.options.bakeScale);
    figure->SetNode(documentNode);
    return figure;
}

void OxColladaFigureExport::finishFigure(OxSkeleton* skeleton, ICioFigureAccumulator* figure)
{
    if (!skeleton || !figure)
        return;
    // A joint can be driven by a bone exported after its own, so drivers wait until here. Standing
    // before the geometry test, this also serves figures that end up without a skin.
    bindJointDrivers(skeleton);
    OxSkeleton* weldSkeleton = skeleton->getSkeleton();
    if (weldSkeleton)
        addWelds(weldSkeleton, figure);
    // A skin over an empty mesh is a document other readers refuse; the
    // bones still leave as nodes.
    if (!hasGeometry(figure))
        return;
    // Each of the three may still be empty after the write, so each is tested before it is used.
    CioSmartPtr<ICioMorph> morph;
    CioSmartPtr<ICioSkin> skin;
    CioSmartPtr<ICioSkinInstance> instance;
    // A figure that cannot be merged leaves without skin; the rest of the scene still goes.
    figure->Write(morph.Slot(), skin.Slot(), instance.Slot(), true);
    // Targets merged into the figure may have been written under another name.
    if (ICioMorphAccumulator* morphs = figure->GetMorphAccumulator()) {
        // The ids were noted while the bones were exported, before the merge settled the names. An
        // id for which no mapped name comes back keeps its value.
        for (auto entry = d.morphTargetIds.begin(); entry != d.morphTargetIds.end(); ++entry) {
            if (const char* written = morphs->GetMappedName(OxColladaText::name(entry.value()).constData()))
                entry.value() = OxColladaText::fromName(written);
        }
    }
    if (morph)
        d.morphs[skeleton] = static_cast<ICioUnknown*>(morph.Get());
    // The chains are created on the skin, so a figure without one loses them.
    if (weldSkeleton && skin)
        exportIKChains(weldSkeleton, skin);
    // The merge of following skeletons looks this entry up to exchange the skin's root; a follower
    // without one is not merged.
    if (instance)
        d.skinInstances[weldSkeleton] = instance;
}

// One position in one bone is enough. Bones without a shape and bones hidden by the options bring
// none.
bool OxColladaFigureExport::hasGeometry(ICioFigureAccumulator* figure)
{
    for (int i = 0; i < figure->GetBoneCount(); ++i) {
        ICioBoneAccumulator* bone = figure->GetBone(i);
        ICioGeometryAccumulator* geometry = bone ? bone->GetGeometryAccumulator() : nullptr;
        if (geometry && geometry->GetPositionCount() > 0)
            return true;
    }
    return false;
}

void OxColladaFigureExport::addWelds(OxSkeleton* skeleton, ICioFigureAccumulator* figure)
{
    figure->SetWeldTolerance(kWeldTolerance);
    for (int i = 0; i < skeleton->getNumWelds(); ++i) {
        const OxWeld* weld = skeleton->getWeld(i);
        ICioNode* weldNode = weld ? documentNode(weld->getWeldBone()) : nullptr;
        ICioNode* targetNode = weld ? documentNode(weld->getTargetBone()) : nullptr;
        // A weld needs both bones in the document; one whose bone was not exported is passed over
        // and the others still count.
        if (weldNode && targetNode)
            figure->AddWeld(weldNode, targetNode);
    }
}

// A hidden bone, or one without a shape, is still added and gives true: it stays a joint of the
// figure, just without a mesh. False means a null argument or a failed step, and then the bone is
// not in the figure.
bool OxColladaFigureExport::exportBone(OxBone* bone, ICioNode* documentNode, ICioFigureAccumulator* figure)
{
    if (!bone || !documentNode || !figure)
        return false;
    CioSmartPtr<ICioBoneAccumulator> accumulator = CioCreateBoneAccumulator(d.document);
    if (!accumulator)
        return false;
    // A COLLADA skin refers to its joints by their sid, so the node has to carry the bone's name
    // as one.
    const QByteArray sid = OxColladaText::name(bone->getName());
    documentNode->SetSubId(sid.constData());
    accumulator->SetNode(documentNode);
    OxObject* object = isHidden(bone) ? nullptr : bone->getObject();
    if (OxShape* shape = object ? object->getCurrentShape() : nullptr) {
        ICioGeometryAccumulator* geometry = accumulator->GetGeometryAccumulator();
        ICioMorphAccumulator* morphs = accumulator->GetMorphAccumulator();
        if (!OxColladaShapeExport(d).accumulateShape(shape, object, geometry, accumulator.Get()) ||
            !OxColladaMaterialBinding(d).bindAccumulatorMaterials(shape, accumulator))
            return false;
        // The skeleton owns the morphs of its bones, so that those of several bones come together
        // under one owner. A bone without a skeleton owns its own.
        OxElement* owner = bone->getSkeleton() ? static_cast<OxElement*>(bone->getSkeleton()) : bone;
        if (!OxColladaMorphExport(d).exportMorphs(shape, object, owner, morphs, bone->getName()))
            return false;
        if (const OxVertexMesh* mesh = shape->getModifiableGeom(true)) {
            static_assert(sizeof(OxVec3) == 3 * sizeof(float), "weld positions are read as packed floats");
            // The count is in vertices, not floats: 100 vertices are read as 300 floats in a row.
            accumulator->SetVertexPositions(mesh->getNumVertices(), reinterpret_cast<const float*>(mesh->getVerticesPtr()));
        }
    }
    figure->AddBone(accumulator);
    return true;
}

// With the option off, as profile 0 forces it, no bone counts as hidden. A bone without a
// visibility control is visible; otherwise a value of exactly 0 at the export time hides it.
bool OxColladaFigureExport::isHidden(OxBone* bone) const
{
    if (!d.options.ignoreInvisible)
        return false;
    const OxBoolProperty* visibility = bone->getVisibilityControl();
    return visibility && visibility->getDoubleValue(OxColladaExportOptions::exportTime(d.options)) == 0.0;
}

// Walks down from the skeleton through its bones. The result is false if some bone on the way has
// no joint, but the walk goes on regardless.
bool OxColladaFigureExport::bindJointDrivers(OxNode* node)
{
    if (!node)
        return false;
    bool bound = true;
    if (node->inherits("OxBone")) {
        // A bone without a joint does not keep the bones after it from being bound.
        bound = bindParamDrivers(OxPoserJoint::findJoint(node, nullptr));
    } else if (!node->inherits("OxSkeleton")) {
        // Other nodes, such as props, end the walk on their branch without counting as a failure.
        return true;
    }
    QListIterator<OxNode*> children = node->nodeChildrenIterator();
    // The call stands to the left of && so that it runs for every child; the other way round, the
    // first failure would skip the remaining ones.
    while (children.hasNext())
        bound = bindJointDrivers(children.next()) && bound;
    return bound;
}

bool OxColladaFigureExport::bindParamDrivers(OxPoserJoint* joint)
{
    if (!joint)
        return false;
    for (int i = 0; i < joint->getNumParams(); ++i) {
        OxPoserJointParam* param = joint->getParam(i);
        // A parameter without a driving node, or whose driver was not exported, is left without a
        // driver, and this does not count as a failure.
        ICioNode* driverNode = param ? documentNode(param->drivingNode()) : nullptr;
        ICioPoserJoint* documentJoint = driverNode ? findDocumentJoint(param) : nullptr;
        if (documentJoint)
            documentJoint->SetDriver(driverNode);
    }
    return true;
}

ICioPoserJoint* OxColladaFigureExport::findDocumentJoint(OxPoserJointParam* param) const
{
    return OxColladaElementTable::documentJoint(d, param);
}

void OxColladaFigureExport::exportIKChains(OxSkeleton* skeleton, ICioSkin* skin)
{
    if (!skeleton || !skin)
        return;
    // The cast gives null both for a missing item and for one of another type, and the skeleton
    // then has no chains to write.
    auto* chains = qobject_cast<OxPoserIKChains*>(skeleton->findDataItem(QStringLiteral("PoserIKChains")));
    if (!chains)
        return;
    for (int i = 0; i < chains->getNumChains(); ++i) {
        const OxPoserIKChain* chain = chains->getChain(i);
        CioSmartPtr<ICioPoserIKChain> documentChain;
        // A chain that cannot be created is skipped, and the ones after it are still written.
        if (!chain || skin->CreateIKChain(documentChain.Slot()) != CIO_OK || !documentChain)
            continue;
        documentChain->SetGoal(documentNode(chain->getGoal()));
        documentChain->SetLabel(OxColladaText::name(chain->getLabel()).constData());
        documentChain->SetActive(chain->isActive());
        // The chain refuses a link without a document node.
        for (int link = 0; link < chain->getNumLinks(); ++link)
            documentChain->AddLink(documentNode(chain->getLink(link)), chain->getLinkWeight(link));
    }
}

ICioNode* OxColladaFigureExport::documentNode(OxNode* node) const
{
    return OxColladaElementTable::documentNode(d, node);
}
