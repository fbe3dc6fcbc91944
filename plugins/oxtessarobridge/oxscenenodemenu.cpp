/*
 * Fills a popup menu from the scene's node list and turns the chosen id back into a node.
 */
#include "oxscenenodemenu.h"

#include "oxnode.h"
#include "oxscene.h"

OxSceneNodeMenu::OxSceneNodeMenu(QWidget* parent, const QString& name) : OxQ3PopupMenu(parent)
{
    setObjectName(name);
    if (!oxScene)
        return;
    int index = 0;
    // Hidden nodes leave gaps in the ids.
    for (QListIterator<OxNode*> nodes = oxScene->nodeListIterator(); nodes.hasNext(); ++index) {
        const OxNode* node = nodes.next();
        if (!node->isHidden())
            insertItem(node->getLabel(), index);
    }
}

OxNode* OxSceneNodeMenu::chooseNode(const QPoint& pos, OxNode* current)
{
    const int id = chooseId(pos);
    // Ids are list positions, so the list must not change between construction and this lookup.
    return id < 0 ? current : oxScene->getNode(id);
}
