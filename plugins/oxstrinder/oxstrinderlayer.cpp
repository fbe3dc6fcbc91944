#include "oxstrinderlayer.h"

#include "oxassertcast.h"
#include "oxcontrolpoint.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxstrinderfile.h"
#include "oxstrinderkeys.h"
#include "oxstrindernodedata.h"
#include "oxstrindernodes.h"
#include "oxstrinderpanelink.h"
#include "oxstrinderpose.h"

#include <QWidget>

OxStrinderLayer::OxStrinderLayer() : OxBase(nullptr, OxStrinderKeys::kLayerName), m_controlPoint(new OxControlPoint(0.0f, 0.0f))
{
}

OxStrinderLayer::OxStrinderLayer(OxStrinderPaneLink* pane, QWidget* parent, const QString& title, const QString& name)
    : OxBase(parent, name), m_pane(pane), m_title(title), m_controlPoint(new OxControlPoint(0.0f, 0.0f))
{
}

OxStrinderLayer::~OxStrinderLayer()
{
    qDeleteAll(m_poses);
}

OxStrinderPaneLink* OxStrinderLayer::getPane() const
{
    return m_pane ? m_pane : OxStrinderPaneLink::find();
}

void OxStrinderLayer::setNode(OxNode* node)
{
    if (node == m_node)
        return;
    m_node = node;
    resetVaryingFlags();
}

void OxStrinderLayer::resetVaryingFlags()
{
    if (!m_node)
        return;
    const int count = OxStrinderNodes::gatherNodes(m_node).size();
    m_transformVaries.fill(false, count);
    m_propertiesVary.fill(false, count);
}

namespace {
bool transformsDiffer(const OxStrinderNodeData* a, const OxStrinderNodeData* b)
{
    return !b->getPos().equals(a->getPos(), 1e-6f) || !b->getRot().equals(a->getRot(), 1e-5f) ||
           !b->getScale().equals(a->getScale(), 1e-6f) || b->getGeneralScale() != a->getGeneralScale();
}

bool propertiesDiffer(const OxStrinderNodeData* a, const OxStrinderNodeData* b)
{
    const QMap<OxFloatProperty*, double>& theirs = b->getPropertyValues();
    const QMap<OxFloatProperty*, double>& ours = a->getPropertyValues();
    for (auto entry = ours.constBegin(); entry != ours.constEnd(); ++entry)
        if (!theirs.contains(entry.key()) || theirs.value(entry.key()) != entry.value())
            return true;
    return false;
}
} // namespace

void OxStrinderLayer::updateVaryingFlags(OxStrinderPose* reference)
{
    if (!m_node)
        return;
    const int count = OxStrinderNodes::gatherNodes(m_node).size();
    if (count != m_transformVaries.size())
        resetVaryingFlags();
    if (!reference)
        reference = m_poses.value(0);
    if (!reference)
        return;
    for (int i = 0; i < count; ++i) {
        bool transform = false;
        bool properties = false;
        // Node data missing in a pose (the figure changed since) counts as no difference.
        if (const OxStrinderNodeData* a = reference->getNodeData(i)) {
            for (const OxStrinderPose* pose : qAsConst(m_poses)) {
                const OxStrinderNodeData* b = pose->getNodeData(i);
                if (pose == reference || !b)
                    continue;
                transform = transform || transformsDiffer(a, b);
                properties = properties || propertiesDiffer(a, b);
            }
        }
        m_transformVaries[i] = transform;
        m_propertiesVary[i] = properties;
    }
}

OxStrinderPose* OxStrinderLayer::newPose(int x, int y)
{
    return new OxStrinderPose(float(x), float(y), m_node, false);
}

OxStrinderPose* OxStrinderLayer::addPose(int x, int y)
{
    auto* pose = new OxStrinderPose(float(x), float(y), m_node, true);
    addPose(pose, false);
    m_currentPose = pose;
    return pose;
}

void OxStrinderLayer::addPose(OxStrinderPose* pose, bool backwardCompatible)
{
    if (!pose || m_poses.contains(pose))
        return;
    updateVaryingFlags(pose);
    pose->setParent(this);
    m_poses.append(pose);
    if (backwardCompatible)
        pose->convertLegacyPose();
}

void OxStrinderLayer::removePose(OxStrinderPose* pose)
{
    if (!pose || !m_poses.removeOne(pose))
        return;
    if (m_currentPose == pose)
        m_currentPose = nullptr;
    delete pose;
    resetVaryingFlags();
    updateVaryingFlags(nullptr);
}

void OxStrinderLayer::setPose(OxStrinderPose* pose)
{
    if (!pose)
        return;
    pose->capture();
    updateVaryingFlags(pose);
}

void OxStrinderLayer::clear()
{
    qDeleteAll(m_poses);
    m_poses.clear();
    m_currentPose = nullptr;
}

void OxStrinderLayer::save(OxOutFile* file)
{
    file->writeStringSection(SectionTitle, m_title);
    file->writePointerSection(SectionNode, m_node, 0);
    file->startSection(SectionPoses);
    for (int i = 0; i < m_poses.size(); ++i)
        file->writePointer(m_poses.at(i), short(i));
    file->endSection();
    OxBase::save(file);
}

bool OxStrinderLayer::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionTitle:
        m_title = file->readString();
        return true;
    case SectionNode:
        file->readPointer();
        return true;
    case SectionPoses:
        while (file->readPointer() == 0) {
        }
        return true;
    case SectionView:
        // The view's zoom and origin; a layer without a view skips them.
        return true;
    default:
        return OxBase::loadSection(file, id);
    }
}

void OxStrinderLayer::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    switch (id) {
    case SectionNode:
        setNode(OxAssertCast<OxNode>(object));
        break;
    case SectionPoses:
        if (auto* pose = OxAssertCast<OxStrinderPose>(object)) {
            OxStrinderFile::adopt(this, pose);
            m_poses.append(pose);
        }
        break;
    default:
        OxBase::setPointer(file, id, index, object);
    }
}

void OxStrinderLayer::postLoadFile(OxInFile* file)
{
    for (OxStrinderPose* pose : qAsConst(m_poses))
        updateVaryingFlags(pose);
    OxBase::postLoadFile(file);
}
