/*
 * Deforms a mesh by its skeleton, blending the motions of the bones bound to each vertex as dual
 * quaternions. Loading takes three stages: loadSection reads matrices and notes pointers,
 * setPointer receives the objects they refer to, and postLoadFile joins bones and bind matrices to
 * the bindings. apply depends on that last stage, as it skips a binding that has no bone. The
 * bindings sit in a separate reference-counted object, and removal of the bound skeleton takes the
 * modifier off its item.
 */
#include "oxautoriggermodifier.h"

#include "oxassertcast.h"
#include "oxautoriggermoddata.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxdecoyfittoproperty.h"
#include "oxdualquat.h"
#include "oxinfile.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxvertexmesh.h"

#include <optional>
#include <vector>

namespace {

// Blending below this squared length of the real part would amplify rounding
// noise into an arbitrary motion.
constexpr double kDegenerateBlend = 1e-12;

// Twelve floats per matrix, the same number writeMatrix stores; the two must change together.
OxMatrix3 readMatrix(OxInFile* file)
{
    OxMatrix3 m;
    m.setValue(file->readFloats(12).constData());
    return m;
}

void writeMatrix(OxOutFile* file, const OxMatrix3& m)
{
    file->writeFloats(m.getValue(), 12);
}

} // namespace

OxAutoRiggerModifier::OxAutoRiggerModifier() : OxModifier(QStringLiteral("OxAutoRiggerModifier"))
{
    setLabel(QStringLiteral("OxAutoRiggerModifier"));
    m_enabled = new OxBoolProperty(QStringLiteral("OxAutoRiggerEnabledProperty"), false, false, true);
    m_enabled->setLabel(tr("Enable Rigging"));
    m_enabled->setHidden(true);
    // The element reports its own properties' changes as modifierChanged().
    addProperty(m_enabled);
}

OxAutoRiggerModifier::~OxAutoRiggerModifier()
{
    // Gives up the reference taken on the binding data.
    setBindData(nullptr);
}

void OxAutoRiggerModifier::setBindData(OxAutoRiggerModData* data)
{
    // The new data is referenced before the old is released: if both are the same object,
    // releasing first could drop its last reference.
    if (data)
        data->ref();
    if (m_bindData)
        m_bindData->unref();
    m_bindData = data;
    if (m_bindData)
        m_bindData->setModifier(this);
}

// Moves the bound vertices in place. A disabled modifier reports Applied with the mesh untouched,
// while NoBindings means that the current shape has no table.
unsigned int OxAutoRiggerModifier::apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const
{
    if (m_enabled && !m_enabled->getBoolValue())
        return Applied;
    const OxObject* object = m_targetNode ? m_targetNode->getObject() : nullptr;
    const OxShape* shape = object ? object->getCurrentShape() : nullptr;
    const OxAutoRiggerModData::VertexTable* table = shape && m_bindData ? m_bindData->findTable(shape->getName()) : nullptr;
    if (!table)
        return NoBindings;

    // Vertices are in the node's space, so each bone's world motion has to be brought back into
    // it; inverted once for the whole call.
    const OxMatrix3 inverseNode = node.getWSTransform(time).inverse();
    // Each bone's motion once per call: a binding's bone is bones[boneIndex].
    std::vector<std::optional<OxDualQuat>> boneMotions(size_t(m_bones.size()));
    auto motionOf = [&](const OxVertexBindData& binding) -> const OxDualQuat& {
        // The index is used unchecked: resolveBindings gives a binding its bone just when the
        // index lies within m_bones.
        std::optional<OxDualQuat>& motion = boneMotions[size_t(binding.boneIndex)];
        if (!motion) {
            // Applied from left to right: base matrix, out of the bone's bind pose, into its
            // present pose, back to node space. With identity base and node, a bone bound at x =
            // 10 and now at x = 13 gives -10 + 13, a shift of 3.
            OxMatrix3 m = m_baseMatrix;
            m *= binding.bindMatrix.inverse();
            m *= binding.bone->getWSTransform(time);
            m *= inverseNode;
            motion = OxDualQuat(m).normalize();
        }
        return *motion;
    };

    // Kept outside the loop and emptied per vertex, so that their storage can be reused.
    QVector<double> weights;
    QVector<OxDualQuat> motions;
    OxVec3* vertices = mesh.getVerticesPtr();
    for (int v = 0; v < mesh.getNumVertices(); ++v) {
        const auto it = table->constFind(v);
        if (it == table->constEnd())
            continue;
        weights.resize(0);
        motions.resize(0);
        for (const OxVertexBindData& binding : it.value()) {
            if (!binding.bone)
                continue;
            weights.append(binding.weight);
            motions.append(motionOf(binding));
        }
        if (weights.isEmpty())
            continue;
        // The weights need not sum to 1, because normalizing the blend divides their total out:
        // 0.5 and 0.25 act as two thirds and one third.
        OxDualQuat blended = OxDualQuat::weightedSum(weights, motions);
        // Motions that cancel each other leave no usable direction, so the vertex stays where it
        // is. The limit is on the square, so it means a length of 1e-6.
        if (blended.real().lengthSquared() < kDegenerateBlend)
            continue;
        vertices[v] = blended.normalize().toMatrix() * vertices[v];
    }
    return Applied;
}

unsigned int OxAutoRiggerModifier::applyInverse(OxVertexMesh&, const OxNode&) const
{
    // No inverse is computed; the mesh is left as it came.
    return NoBindings;
}

void OxAutoRiggerModifier::setStorablePaths(const QString& path)
{
    if (m_bindData)
        m_bindData->setStorablePaths(path + QStringLiteral("autorig/"));
}

void OxAutoRiggerModifier::save(OxOutFile* file)
{
    OxModifier::save(file);
    saveBones(file);
    file->writePointerSection(SectionBindData, m_bindData, 0);
    file->startSection(SectionBaseMatrix);
    writeMatrix(file, m_baseMatrix);
    file->endSection();
    file->writePointerSection(SectionBindSkeleton, m_bindSkeleton, 0);
    file->writePointerSection(SectionTargetNode, m_targetNode, 0);
    file->writePointerSection(SectionEnableProperty, m_enabled, 0);
}

// Writes the count, then pointer and bind matrix in turn for each bone, the order loadBones reads
// them in.
void OxAutoRiggerModifier::saveBones(OxOutFile* file) const
{
    file->startSection(SectionBones);
    file->writeInt(m_bones.size());
    for (int i = 0; i < m_bones.size(); ++i) {
        // The position in the list goes along with the pointer, and setPointer uses it to find the
        // bone's slot.
        file->writePointer(m_bones[i], short(i));
        // A bone without a stored matrix gets a default one, so that every entry has the same
        // length.
        writeMatrix(file, m_bindMatrices.value(i, OxMatrix3()));
    }
    file->endSection();
}

bool OxAutoRiggerModifier::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionBaseMatrix:
        m_baseMatrix = readMatrix(file);
        return true;
    case SectionBones:
        loadBones(file);
        return true;
    case SectionBindData:
    case SectionBindSkeleton:
    case SectionTargetNode:
    case SectionEnableProperty:
        // The pointer is just read here; the object itself arrives later through setPointer under
        // the same section id.
        file->readPointer();
        return true;
    default:
        return OxModifier::loadSection(file, id);
    }
}

void OxAutoRiggerModifier::loadBones(OxInFile* file)
{
    const int count = file->readInt();
    // Bone positions are stored as short, so a larger count could not be addressed.
    if (count < 0 || count > SHRT_MAX)
        throw OxReadError(QStringLiteral("bad bone count %1 in the auto-rig modifier").arg(count));
    for (int i = 0; i < count; ++i) {
        // Reserves the slot before its object is known. With two bones the list holds two nulls
        // until setPointer fills 0 and 1, and a bone that never arrives stays null.
        m_bones.append(nullptr);
        file->readPointer();
        m_bindMatrices.append(readMatrix(file));
    }
}

void OxAutoRiggerModifier::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    switch (id) {
    case SectionBindData:
        setBindData(OxAssertCast<OxAutoRiggerModData>(object));
        break;
    case SectionBindSkeleton:
        m_bindSkeleton = OxAssertCast<OxSkeleton>(object);
        break;
    case SectionTargetNode:
        m_targetNode = OxAssertCast<OxNode>(object);
        break;
    case SectionBones:
        if (index >= 0 && index < m_bones.size())
            m_bones[index] = OxAssertCast<OxBone>(object);
        break;
    case SectionEnableProperty:
        // The constructor's property stays in place when the file supplies none.
        if (auto* enabled = OxAssertCast<OxBoolProperty>(object))
            m_enabled = enabled;
        break;
    default:
        OxModifier::setPointer(file, id, index, object);
    }
}

void OxAutoRiggerModifier::postLoadFile(OxInFile* file)
{
    if (m_bindSkeleton) {
        QList<OxBone*> bones;
        m_bindSkeleton->getAllBones(bones);
        // Any bone that moves changes the deformed mesh, so each one triggers a re-evaluation. The
        // unique connection keeps a second call from doubling the signals.
        for (OxBone* bone : qAsConst(bones))
            connect(bone, &OxNode::transformChanged, this, &OxModifier::modifierChanged, Qt::UniqueConnection);
        // A scene loads into a detached scene first; the open one reports removals.
        if (oxScene)
            connect(oxScene, &OxScene::skeletonRemoved, this, &OxAutoRiggerModifier::bindSkeletonRemoved, Qt::UniqueConnection);
    }
    if (!m_bindData)
        return;
    // Has to wait until now, when the pointers have been delivered and m_bones holds real bones.
    resolveBindings();
    OxModifier::postLoadFile(file);
}

// Copies bone and bind matrix into each binding, which spares apply the lookup per vertex. After a
// change to m_bones or m_bindMatrices it must run again.
void OxAutoRiggerModifier::resolveBindings()
{
    for (OxAutoRiggerModData::VertexTable& table : m_bindData->allTables())
        for (OxAutoRiggerModData::BindingList& bindings : table)
            for (OxVertexBindData& binding : bindings) {
                const int i = binding.boneIndex;
                // An index outside either list leaves the binding as it is, and the rest still
                // resolve.
                if (i < 0 || i >= m_bones.size() || i >= m_bindMatrices.size())
                    continue;
                binding.bone = m_bones[i];
                binding.bindMatrix = m_bindMatrices[i];
            }
}

void OxAutoRiggerModifier::bindSkeletonRemoved(OxSkeleton* skeleton)
{
    // Other skeletons are ignored. So is a removal during undo or redo, where taking the modifier
    // off would be a new edit in the middle of the replay.
    if (skeleton != m_bindSkeleton || (oxUndoStack && oxUndoStack->isReplaying()))
        return;
    removeFromItem();
}

// Takes the modifier and the item's "Fit to" property away; the modifier goes
// last, as removing it may delete it.
void OxAutoRiggerModifier::removeFromItem()
{
    auto* object = qobject_cast<OxObject*>(getElementParent());
    if (!object)
        return;
    // The property belongs to the node that holds the object; if the parent is not a node, just
    // the modifier is removed.
    if (auto* node = qobject_cast<OxNode*>(object->getElementParent()))
        OxDecoyFitToProperty::removeFrom(node, m_bindSkeleton);
    object->removeModifier(this);
}
