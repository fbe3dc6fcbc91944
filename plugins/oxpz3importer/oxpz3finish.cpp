// The end of a read: inputs closed, cameras finished, scene time and ranges
// set, and the loaded items placed where content was dropped.
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxbox3.h"
#include "oxcontentmgr.h"
#include "oxpz3nodeitem.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsubdshape.h"

#include <cmath>

// read() calls this whether or not parseLines() succeeded, and before applyRecordedParents(), so
// parents recorded from the file are not attached yet when dropped items are placed.
void OxPZ3Importer::finishParse()
{
    setCurrentNode(nullptr);
    closeAllInputs();
    finishCameras();
    finishLinks();
    if (m_movieFrame >= 0)
        oxScene->setTime(m_movieFrame);
    if (m_movieStart >= 0 && m_movieEnd >= 0) {
        // An end at or before the start is moved to one frame after it: 10 and 10 become 10 to 11,
        // so the range is never empty or reversed.
        if (m_movieEnd <= m_movieStart)
            m_movieEnd = m_movieStart + 1;
        const int step = oxScene->getTimeStep();
        const OxTimeRange range(m_movieStart * step, m_movieEnd * step);
        oxScene->setAnimRange(range);
        oxScene->setPlayRange(range);
    }
    placeDroppedItems();
}

void OxPZ3Importer::placeDroppedItems()
{
    OxContentMgr* content = oxApp->getContentMgr();
    if (!content || !content->hasDropOptions())
        return;
    OxNode* target = content->getDropTarget();
    int mode = content->getDropMode();
    const OxVec3 point = content->getDropPoint();
    static const QString plainNode = QStringLiteral("OxNode");
    for (const OxPz3SceneItem& item : qAsConst(m_sceneItems)) {
        OxNode* node = item.node;
        if (!node || !item.placeAfterRead)
            continue;
        auto* figure = qobject_cast<OxSkeleton*>(node);
        const bool placeable = node->isA(plainNode) || figure;
        // Automatic mode fits a figure that follows nothing when the target has a skeleton, and
        // otherwise parents a plain node that has no parent.
        if (mode == OxContentMgr::DropAuto) {
            if (figure && !figure->getFollowTarget() && target && target->getSkeleton())
                mode = OxContentMgr::DropFit;
            else if (node->isA(plainNode) && !node->getNodeParent())
                mode = OxContentMgr::DropParent;
        }
        if (mode == OxContentMgr::DropFit && figure && target) {
            // The target may be a figure itself or a node that belongs to one, such as a bone.
            auto* targetFigure = qobject_cast<OxSkeleton*>(target);
            if (!targetFigure)
                targetFigure = target->getSkeleton();
            if (targetFigure)
                figure->setFollowTarget(targetFigure);
        } else if (mode == OxContentMgr::DropParent && placeable && target && !isSelfOrAncestor(node, target)) {
            // A parent recorded from the file wins over the drop target; applyRecordedParents()
            // attaches it later in read().
            OxPz3NodeItem* record = jointRecord(node, false);
            if (record && record->parent)
                continue;
            if (target->inherits("OxBone"))
                node->setWSPos(target->getOrigin());
            if (OxNode* oldParent = node->getNodeParent())
                oldParent->removeNodeChild(node, false);
            target->addNodeChild(node, false);
        } else if (mode == OxContentMgr::DropAtPoint && placeable && !(point == OxVec3())) {
            node->setWSPos(point);
            // The box is measured after the move to the point. With point.y at 0 and a lowest y of
            // -3, the node is set to y = 3, which lifts the box by 3. An empty box leaves the node
            // at the point.
            if (std::fabs(point.y) < 0.0001f) {
                // Lands with the lowest point of its box on the ground.
                const OxBox3 box = node->getWSBoundingBox();
                if (!box.isEmpty())
                    node->setWSPos(OxVec3(point.x, point.y - box.getMin().y, point.z));
            }
        }
    }
}

// Runs once the recorded parents are attached. resetPerRead() empties the list, so a later read
// does not convert the same nodes again.
void OxPZ3Importer::convertSubdivisions()
{
    for (const OxPz3SubDNode& record : qAsConst(m_subdivisions))
        OxSubDShape::convertToSubD(record.node, record.level);
}
