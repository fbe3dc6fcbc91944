/*
 * Takes a dying step off its scene's list, unless the scene went first.
 */
#include "oxbricksceneundoitem.h"

#include "oxbrickuserscene.h"

OxBrickSceneUndoItem::OxBrickSceneUndoItem(OxBrickUserScene* scene) : m_scene(scene) {}

OxBrickSceneUndoItem::~OxBrickSceneUndoItem()
{
    if (m_scene)
        m_scene->unregisterUndoItem(this);
}
