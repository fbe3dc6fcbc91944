/*
 * Replays a group's arrival by ids, so it works for bricks whose objects were replaced in between.
 * Redo places the group first and links it afterwards; undo goes the other way, so that the group
 * has dropped its outer links before its item is removed. The group pointer turns null if the
 * group is destroyed elsewhere, hence the check at the head of both.
 */
#include "oxbrickgroupundoitem.h"

#include "ioxbrickuser.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickgroup.h"
#include "oxbrickparam.h"
#include "oxbrickuserscene.h"

OxBrickGroupUndoItem::OxBrickGroupUndoItem(OxBrickGroup* group, const QList<Link>& links, OxBrickUserScene* scene)
    : OxBrickSceneUndoItem(scene), group(group), groupId(uint(group->getBrickID())), links(links)
{
}

OxBrickGroupUndoItem::~OxBrickGroupUndoItem()
{
    // A group outside every user belongs to the step that took it off.
    if (group && !group->parent())
        delete group.data();
}

void OxBrickGroupUndoItem::setLinks(bool linked)
{
    IOxBrickUser* user = getScene()->getBrickUser();
    for (const Link& link : qAsConst(links)) {
        OxShaderBrick* inner = group->getBrick(link.innerId);
        OxShaderBrick* outer = user->getBrick(link.outerId);
        OxBrickParam* innerParam = inner ? inner->getParameter(link.innerParam) : nullptr;
        OxBrickParam* outerParam = outer ? outer->getParameter(link.outerParam) : nullptr;
        // A link with a missing end is skipped; the other links are still handled.
        if (!innerParam || !outerParam)
            continue;
        if (linked)
            innerParam->addConnection(outerParam);
        else
            innerParam->removeConnection(outerParam);
    }
}

void OxBrickGroupUndoItem::undo()
{
    if (!getScene() || !group)
        return;
    setLinks(false);
    getScene()->removeBrickItem(getScene()->findBrick(groupId));
}

void OxBrickGroupUndoItem::redo()
{
    if (!getScene() || !group)
        return;
    getScene()->addBrickFromSettings(group);
    // Inserting may give the group another id, while the recorded links and later undo steps name
    // this one.
    group->setBrickID(int(groupId));
    setLinks(true);
    if (OxBrickGraphicsItem* item = getScene()->findBrick(groupId))
        item->doConnections();
}
