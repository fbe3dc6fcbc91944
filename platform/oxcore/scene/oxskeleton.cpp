#include "oxskeleton.h"
#include "oxreaderror.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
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

void OxSkeleton::getAllBones(QList<OxBone*>& bones) const
{
    QList<OxNode*> nodes;
    getNodeChildren(nodes, true);
    for (OxNode* node : qAsConst(nodes))
        if (auto* bone = qobject_cast<OxBone*>(node); bone && bone->getSkeleton() == this)
            bones.append(bone);
}

OxBone* OxSkeleton::findBone(const QString& name) const
{
    QList<OxBone*> bones;
    getAllBones(bones);
    for (OxBone* bone : qAsConst(bones))
        if (bone->getName() == name)
            return bone;
    return nullptr;
}

void OxSkeleton::addWeld(OxWeld* weld)
{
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
            delete object;
            throw OxReadError(QStringLiteral("A weld of %1 is not a weld").arg(getName()));
        }
        addWeld(weld);
    }
    return true;
}

void OxSkeleton::memorize()
{
    m_memorized.clear();
    QList<OxBone*> bones;
    getAllBones(bones);
    QList<OxNode*> nodes{this};
    for (OxBone* bone : qAsConst(bones))
        nodes << bone;
    for (const OxNode* node : qAsConst(nodes)) {
        const QVector<const OxFloatProperty*> transforms{
            node->getXPosControl(),   node->getYPosControl(),  node->getZPosControl(),  node->getXRotControl(),
            node->getYRotControl(),   node->getZRotControl(),  node->getScaleControl(), node->getXScaleControl(),
            node->getYScaleControl(), node->getZScaleControl()};
        for (int i = 0; i < node->getNumProperties(); ++i)
            if (auto* property = qobject_cast<OxFloatProperty*>(node->getProperty(i)))
                m_memorized.append({property, property->getValue(), transforms.contains(property)});
    }
}

bool OxSkeleton::restoreMemorized(bool poseOnly, const QString& caption)
{
    if (m_memorized.isEmpty())
        return false;
    OxUndoStackHold hold;
    for (const MemorizedValue& memorized : qAsConst(m_memorized))
        if (memorized.property && (memorized.transform || !poseOnly))
            memorized.property->setValue(memorized.value);
    hold.accept(caption);
    return true;
}
