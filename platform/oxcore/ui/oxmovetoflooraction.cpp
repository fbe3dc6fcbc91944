/*
 * Shifts each chosen node vertically by the lowest y of its world-space bounds, taken together
 * with those of its descendants. The base class supplies the nodes, and actOn() handles them one
 * after another.
 */
#include "oxmovetoflooraction.h"

#include "oxbox3.h"
#include "oxfloatproperty.h"
#include "oxnode.h"

OxMoveToFloorAction::OxMoveToFloorAction()
    : OxSceneScopeAction(tr("Move to Floor"), tr("Move the selected figure or items so that their lowest point is on the floor"),
                         FigureOrSelection)
{
}

QString OxMoveToFloorAction::getActionGroup() const
{
    return tr("Figure");
}

void OxMoveToFloorAction::actOn(const QList<OxNode*>& nodes)
{
    for (OxNode* node : nodes) {
        bool below = false;
        for (const OxNode* parent = node->getNodeParent(); parent && !below; parent = parent->getNodeParent())
            below = nodes.contains(const_cast<OxNode*>(parent));
        // A node moves with the chosen one above it.
        if (below || node->getYPosControl()->isLocked())
            continue;
        OxBox3 box = node->getWSBoundingBox();
        QList<OxNode*> children;
        node->getNodeChildren(children, true);
        for (const OxNode* child : qAsConst(children))
            box.extend(child->getWSBoundingBox());
        // A lowest point at -3 raises the node by 3, one at 2 lowers it by 2. Nodes with empty
        // bounds or already at 0 are not touched, so no needless change is made.
        if (!box.isEmpty() && box.getMin().y != 0.0f)
            node->setWSPos(node->getWSPos() - OxVec3(0.0f, box.getMin().y, 0.0f));
    }
}
