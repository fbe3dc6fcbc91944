/*
 * Implements a figure's root node: it finds bones, owns and saves welds, follows another figure
 * through a node property, and memorizes or restores values. Bones are not cached; each search
 * walks the node tree again, so it reflects the current hierarchy. Welds written by save come back
 * through loadSection, which hands them to addWeld.
 */
#include "oxskeleton.h"
#include "oxreaderror.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxnodevalues.h"
#include "oxnumericnodeproperty.h"
#include "oxoutfile.h"
#include "oxscenekeys.h"
#include "oxundostackhold.h"
#include "oxweld.h"

OxSkeleton::OxSkeleton(const QString& name) : OxNode(name)
{
    m_follow = new OxNumericNodeProperty(OxSceneKeys::kFollow, false, false);
    m_follow->setLabel(QStringLiteral("Conform To"));
    m_follow->setPath(OxSceneKeys::kGeneralGroup);
    m_follow->setNodeClass(QStringLiteral("OxSkeleton"));
    addProperty(m_follow);
}

OxSkeleton::~OxSkeleton()
{
    qDeleteAll(m_welds);
}

// Appends to `bones` without clearing it. The getSkeleton() test leaves out bones that belong to
// another figure placed below this one.
void OxSkeleton::getAllBones(QList<OxBone*>& bones) const
{
    QList<OxNode*> nodes;
    getNodeChildren(nodes, true);
    for (OxNode* node : qAsConst(nodes))
        if (auto* bone = qobject_cast<OxBone*>(node); bone && bone->getSkeleton() == this)
            bones.append(bone);
}

// When several bones share a name, the first in getAllBones order wins; null when none matches.
OxBone* OxSkeleton::findBone(const QString& name) const
{
    QList<OxBone*> bones;
    getAllBones(bones);
    for (OxBone* bone : qAsConst(bones))
        if (bone->getName() == name)
            return bone;
    return nullptr;
}

OxBone* OxSkeleton::findBoneByLabel(const QString& label) const
{
    QList<OxBone*> bones;
    getAllBones(bones);
    for (OxBone* bone : qAsConst(bones))
        if (bone->getLabel() == label)
            return bone;
    return nullptr;
}

void OxSkeleton::addWeld(OxWeld* weld)
{
    // A weld listed twice would be deleted twice by the destructor, so repeats are dropped here,
    // as is null.
    if (!weld || m_welds.contains(weld))
        return;
    weld->setParent(this);
    m_welds.append(weld);
}

OxSkeleton* OxSkeleton::getFollowTarget() const
{
    return qobject_cast<OxSkeleton*>(m_follow->getNode());
}

void OxSkeleton::setFollowTarget(OxSkeleton* target)
{
    // A figure cannot follow itself: such a call leaves the current target in place. Null passes
    // the test and goes on to the property.
    if (target != this)
        m_follow->setNode(target);
}

void OxSkeleton::save(OxOutFile* file)
{
    OxNode::save(file);
    file->startSection(SectionWelds);
    for (OxWeld* weld : qAsConst(m_welds))
        file->writeObject(weld);
    file->endSection();
}

bool OxSkeleton::loadSection(OxInFile* file, short id)
{
    if (id != SectionWelds)
        return OxNode::loadSection(file, id);
    while (!file->atSectionEnd()) {
        OxBase* object = file->readObject();
        auto* weld = qobject_cast<OxWeld*>(object);
        if (!weld) {
            // Nothing owns the object yet, so it is freed before the throw; welds added earlier in
            // the loop stay with the figure.
            delete object;
            throw OxReadError(QStringLiteral("A weld of %1 is not a weld").arg(getName()));
        }
        addWeld(weld);
    }
    return true;
}

void OxSkeleton::memorize()
{
    OxNodeValues(OxNodeValues::figureNodes(this), OxNodeValues::AllValues).apply(OxNodeValues::Memorize);
}

bool OxSkeleton::hasMemorized() const
{
    // Memorizing takes every value at once, the root's transform among them.
    return getXPosControl()->hasMemorizedValue();
}

bool OxSkeleton::restoreMemorized(bool poseOnly, const QString& caption)
{
    if (!hasMemorized())
        return false;
    // The hold is opened before any value changes and accepted after the last one, so the whole
    // restore gets a single caption.
    OxUndoStackHold hold;
    OxNodeValues(OxNodeValues::figureNodes(this), poseOnly ? OxNodeValues::Transforms : OxNodeValues::AllValues)
        .apply(OxNodeValues::Restore);
    hold.accept(caption);
    return true;
}
