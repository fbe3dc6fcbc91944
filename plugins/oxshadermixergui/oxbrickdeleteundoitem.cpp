/*
 * Removes a brick from the scene on redo and adds the same object back on undo, doing nothing once
 * the scene or brick is gone.
 */
#include "oxbrickdeleteundoitem.h"

#include "ioxbrickuser.h"
#include "oxbrickuserscene.h"
#include "oxshaderbrick.h"

OxBrickDeleteUndoItem::OxBrickDeleteUndoItem(OxShaderBrick* brick, OxBrickUserScene* scene)
    : OxBrickSceneUndoItem(scene), m_brick(brick), m_brickId(uint(brick->getBrickID()))
{
}

OxBrickDeleteUndoItem::~OxBrickDeleteUndoItem()
{
    // A brick outside every user belongs to the step that removed it.
    if (m_brick && !m_brick->parent())
        delete m_brick.data();
}

void OxBrickDeleteUndoItem::undo()
{
    if (!getScene() || !m_brick)
        return;
    getScene()->addBrickFromSettings(m_brick);
    // Set after the brick is added, so the old id is the one that stays.
    m_brick->setBrickID(int(m_brickId));
}

void OxBrickDeleteUndoItem::redo()
{
    if (!getScene() || !m_brick)
        return;
    // Read anew at each redo, since the id may have changed since construction.
    m_brickId = uint(m_brick->getBrickID());
    getScene()->removeBrickItem(getScene()->findBrick(m_brickId));
}
