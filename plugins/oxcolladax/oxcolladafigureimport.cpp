/*
 * Turns an instanced skin into scene nodes. importSkinnedNode builds the whole mesh as one poly
 * shape, then asks figureRoot whether the skeleton is to become a figure. If so, importFigure
 * recurses through importChild and importBone, which cut each bone's part out of that mesh by
 * group name; otherwise the whole mesh goes into one plain node. Welds and IK chains look up made
 * nodes in the shared import state, so they must come after the bones.
 */
#include "oxcolladafigureimport.h"

#include "oxbone.h"
#include "oxcolladaclassattributereader.h"
#include "oxcolladageometryimport.h"
#include "oxcolladaimportdata.h"
#include "oxcolladajointparamimport.h"
#include "oxcolladamorphimport.h"
#include "oxcolladanodeimport.h"
#include "oxcolladatext.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxposeriktargetflag.h"
#include "oxposerjoint.h"
#include "oxquat.h"
#include "oxreaderror.h"
#include "oxskeleton.h"
#include "oxsubdshape.h"
#include "oxvertexmesh.h"
#include "oxweld.h"

#include <QCoreApplication>
#include <QtMath>
#include <memory>

namespace {

// The name a document element is known by: its name, else its id.
QString nameOf(ICioPropertyHolder* holder)
{
    const QString name = OxColladaText::fromName(holder->GetName());
    return name.isEmpty() ? OxColladaText::fromName(holder->GetId()) : name;
}

} // namespace

OxNode* OxColladaFigureImport::importSkinnedNode(ICioSkinInstance* instance, ICioNode* node)
{
    ICioSkin* skin = instance && node ? instance->GetSkin() : nullptr;
    if (!skin)
        return nullptr;
    ICioMorph* morph = skin->GetMorphTarget();
    ICioGeometry* geometry = skin->GetGeometryTarget();
    // A skin laid over a morph may name no geometry itself; the morph's base then serves as the
    // mesh.
    if (!geometry && morph)
        geometry = morph->GetBase();
    OxColladaMaterialBindings bindings;
    OxColladaGeometryImport::collectMaterialBindings(instance, bindings);
    // The whole mesh stays owned here: a figure only borrows it, so it is freed on return or on a
    // throw, while the plain path releases it to its node.
    std::unique_ptr<OxPolyShape> shape(geometry ? OxColladaGeometryImport(d).createPolyShape(geometry, bindings) : nullptr);
    if (!shape) {
        d.unplacedMeshes << nameOf(node);
        return nullptr;
    }
    shape->setName(nameOf(node));
    OxVec3 offset;
    bool isFigure = false;
    ICioNode* root = figureRoot(instance, offset, isFigure);
    // The move must come before importFigure cuts the mesh into parts, so that the bones' shapes
    // come from moved vertices.
    if (OxVertexMesh* mesh = shape->getGeometry())
        mesh->translate(offset);
    if (isFigure)
        return importFigure(root, skin, shape.get(), morph);
    // This also counts a skin whose skeleton an earlier skin already made into a figure.
    ++d.foreignSkins;
    ICioNode* owner = instance->GetNode();
    OxNode* plain = createSkinnedMeshNode(shape.release(), skin, owner);
    OxColladaNodeImport(d).setupNode(plain, owner, false);
    m_sceneRoots.append(plain);
    return plain;
}

// For a skeleton that was already imported the root and offset are still given, so a second skin
// on it is moved too but comes in as a plain node.
ICioNode* OxColladaFigureImport::figureRoot(ICioSkinInstance* instance, OxVec3& offset, bool& isFigure) const
{
    offset = OxVec3();
    isFigure = false;
    ICioNode* root = instance->UpdateJoints() == 1 ? instance->GetJoint(0) : nullptr;
    ICioPoserRig* rig = root ? root->GetPoserRig() : nullptr;
    if (!rig)
        return nullptr;
    float x = 0, y = 0, z = 0;
    rig->GetOrigin(&x, &y, &z);
    // With a unit scale of 100, an origin of (0, 0.9, 0) gives an offset of (0, 90, 0).
    offset = OxVec3(x, y, z) * float(d.unitScale);
    // A skeleton another skin has already made into a figure is not made twice.
    isFigure = rig->GetApplyRig() && !d.findImportedNode(root);
    return root;
}

// The root itself becomes the skeleton and gets no part of the mesh. Its joint children hang under
// it, starting at depth 1, while its other children are listed as scene roots of their own.
OxSkeleton* OxColladaFigureImport::importFigure(ICioNode* root, ICioSkin* skin, OxPolyShape* wholeShape, ICioMorph* morph)
{
    auto* skeleton = new OxSkeleton(nameOf(root));
    try {
        for (int i = 0; i < root->GetChildCount(); ++i) {
            ICioNode* source = root->GetChild(i);
            OxNode* child = source ? importChild(source, wholeShape, skeleton, morph, 1) : nullptr;
            if (child && source->IsJoint())
                skeleton->addNodeChild(child, false);
            else if (child)
                m_sceneRoots.append(child);
        }
    } catch (...) {
        // The bones made so far are registered and go with the rest of the read.
        delete skeleton;
        throw;
    }
    // The skeleton is listed only after the loop, since the handler above deletes it on a throw.
    m_sceneRoots.append(skeleton);
    importWelds(skin, skeleton);
    importIKChains(skin, skeleton);
    // The bones must be linked by now, because subdivideBones finds them through the skeleton's
    // children.
    if (ICioPoserRig* rig = root->GetPoserRig(); rig && rig->IsSubdivided())
        subdivideBones(skeleton);
    OxColladaNodeImport(d).setupNode(skeleton, root, false);
    return skeleton;
}

void OxColladaFigureImport::subdivideBones(OxSkeleton* skeleton)
{
    QList<OxNode*> nodes;
    skeleton->getNodeChildren(nodes, true);
    for (OxNode* node : qAsConst(nodes)) {
        if (qobject_cast<OxBone*>(node))
            OxSubDShape::convertToSubD(node, 1);
    }
}

OxNode* OxColladaFigureImport::importChild(ICioNode* child, OxPolyShape* wholeShape, OxSkeleton* skeleton, ICioMorph* morph,
                                           int depth)
{
    if (child->IsJoint())
        return importBone(child, wholeShape, skeleton, morph, depth);
    return OxColladaNodeImport(d).importNodeTree(child);
}

// The bone gets an object even when no faces belong to it, because setUpJoint puts the joint
// modifier there. A child that comes back null is left out without affecting its siblings.
OxBone* OxColladaFigureImport::importBone(ICioNode* joint, OxPolyShape* wholeShape, OxSkeleton* skeleton, ICioMorph* morph,
                                          int depth)
{
    // A joint made before (by another skin's figure) stays where it is.
    if (!joint || d.findImportedNode(joint))
        return nullptr;
    // The skeleton's own children have depth 1, so a joint at depth 1001 is the first to be
    // refused.
    if (depth > kMaxDepth)
        throw OxReadError(
            QCoreApplication::translate("OxCOLLADAImporter", "The nodes are nested deeper than %1 levels.").arg(kMaxDepth));
    OxBone* bone = createBone(joint);
    auto* object = new OxObject;
    const QString name = nameOf(joint);
    // The part is looked up by the joint's name, or its id when it has none, among the face groups
    // that importPolygons made from the document's facet groups.
    OxPolyShape* part = wholeShape->createShapeFromGroup(name);
    if (part) {
        object->addShape(part, -1);
        part->setName(skeleton->getName() + QLatin1Char('_') + name);
    }
    bone->setObject(object);
    if (ICioPoserRig* rig = joint->GetPoserRig())
        setUpJoint(bone, object, part != nullptr, rig);
    OxColladaNodeImport(d).setupNode(bone, joint, false);
    OxColladaMorphImport(d).importPartMorphs(bone, name, wholeShape, morph);
    for (int i = 0; i < joint->GetChildCount(); ++i) {
        OxNode* child = joint->GetChild(i) ? importChild(joint->GetChild(i), wholeShape, skeleton, morph, depth + 1) : nullptr;
        if (child)
            bone->addNodeChild(child, false);
    }
    return bone;
}

// A class named in the extras is kept if it is OxBone or derives from it. An element of another
// class is deleted and a plain bone takes its place, so the result is never null.
OxBone* OxColladaFigureImport::createBone(ICioNode* joint)
{
    OxElement* element = OxColladaClassAttributeReader::createClassFromExtras(joint->GetCustomSettings(), "OxBone");
    if (auto* bone = qobject_cast<OxBone*>(element))
        return bone;
    delete element;
    return new OxBone;
}

void OxColladaFigureImport::setUpJoint(OxBone* bone, OxObject* object, bool hasPart, ICioPoserRig* rig)
{
    // The rig's alternate shapes need a first shape to stand beside.
    if (!hasPart && rig->GetAltGeometryCount() > 0)
        object->addShape(new OxPolyShape, -1);
    auto* joint = new OxPoserJoint;
    object->addModifier(joint, -1);
    joint->setBending(rig->GetApplyBend());
    float x = 0, y = 0, z = 0;
    // The angles come in degrees and are turned into radians, 90 becoming about 1.571. Without an
    // orientation in the rig the bone keeps the one it was made with.
    if (rig->GetOrientation(&x, &y, &z)) {
        OxQuat orientation;
        orientation.setValue(OxRotationOrder(OxRotationOrder::XYZ),
                             OxVec3(qDegreesToRadians(x), qDegreesToRadians(y), qDegreesToRadians(z)));
        bone->setOrientation(orientation, false);
    }
    OxColladaJointParamImport(d).importJointParams(rig, joint);
    if (rig->GetIkTarget())
        bone->addDataItem(new OxPoserIKTargetFlag); // a new bone holds no flag yet
}

// Both ends must have come in as bones; a pair with an end that was not imported, or that became a
// plain node, is left out.
void OxColladaFigureImport::importWelds(ICioSkin* skin, OxSkeleton* skeleton)
{
    for (int i = 0; i < skin->GetWeldCount(); ++i) {
        CioSmartPtr<ICioNode> weldNode;
        CioSmartPtr<ICioNode> targetNode;
        skin->GetWeld(i, weldNode.Slot(), targetNode.Slot());
        auto* weldBone = qobject_cast<OxBone*>(d.findImportedNode(weldNode));
        auto* targetBone = qobject_cast<OxBone*>(d.findImportedNode(targetNode));
        if (weldBone && targetBone)
            skeleton->addWeld(new OxWeld(weldBone, targetBone));
    }
}

void OxColladaFigureImport::importIKChains(ICioSkin* skin, OxSkeleton* skeleton)
{
    const int count = skin->GetIKChainCount();
    if (count <= 0)
        return;
    // A chain list the skeleton already holds is extended, so that it does not end up with two.
    auto* chains = qobject_cast<OxPoserIKChains*>(skeleton->findDataItem(QStringLiteral("PoserIKChains")));
    if (!chains) {
        chains = new OxPoserIKChains;
        skeleton->addDataItem(chains);
    }
    for (int i = 0; i < count; ++i) {
        ICioPoserIKChain* source = skin->GetIKChain(i);
        if (!source)
            continue;
        auto* chain = new OxPoserIKChain(QString());
        chain->setActive(source->IsActive());
        chain->setGoal(d.findImportedNode(source->GetGoal()));
        chain->setLabel(OxColladaText::fromName(source->GetLabel()));
        for (int link = 0; link < source->GetLinkCount(); ++link) {
            // A link whose node was not imported drops out together with its weight, so a chain
            // can be shorter than in the document, or even empty, and is still added.
            if (OxNode* node = d.findImportedNode(source->GetLink(link)))
                chain->addLink(node, source->GetWeight(link), -1);
        }
        chains->addChain(chain);
    }
}

// The new object takes over the shape, so the caller must give up its own hold first. A name set
// on the shape before is replaced by the owner's.
OxNode* OxColladaFigureImport::createSkinnedMeshNode(OxPolyShape* shape, ICioSkin* skin, ICioNode* owner)
{
    auto* node = new OxNode;
    auto* object = new OxObject;
    object->addShape(shape, -1);
    node->setObject(object);
    if (owner)
        shape->setName(nameOf(owner));
    if (ICioMorph* morph = skin ? skin->GetMorphTarget() : nullptr)
        importSkinMorphs(object, morph);
    return node;
}

void OxColladaFigureImport::importSkinMorphs(OxObject* object, ICioMorph* morph)
{
    // Method 0 has the full targets read as absolute, and another value as relative to the base.
    const bool absolute = morph->GetMethod() == 0;
    const auto scale = float(d.unitScale);
    OxColladaMorphImport morphs(d);
    for (int i = 0; i < morph->GetTargetCount(); ++i)
        morphs.takeFileWeight(OxColladaMorphImport::createMorphFromTarget(object, scale, morph->GetTarget(i), absolute, nullptr),
                              morph->GetTargetWeight(i));
    for (int j = 0; j < morph->GetSparseTargetCount(); ++j) {
        ICioGeometry* target = morph->GetSparseTarget(j);
        auto* made = new OxMorph;
        made->setName(OxColladaMorphImport::morphNameOf(target));
        object->addModifier(made, -1);
        OxColladaMorphImport::addSparseDeltas(object, made, scale, target, morph->GetSparseTargetIndices(j), nullptr);
    }
}
