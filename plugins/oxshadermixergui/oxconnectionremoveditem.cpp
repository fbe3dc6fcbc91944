/*
 * Replays one link through ids and indexes: each undo or redo looks both bricks up afresh, so no
 * brick pointer is kept between steps.
 */
#include "oxconnectionremoveditem.h"

#include "ioxbrickuser.h"
#include "oxbrickparam.h"
#include "oxbrickuserscene.h"
#include "oxshaderbrick.h"

OxConnectionRemovedItem::OxConnectionRemovedItem(OxBrickUserScene* scene, uint brickA, uint brickB, int paramA, int paramB)
    : OxBrickSceneUndoItem(scene), m_brickA(brickA), m_brickB(brickB), m_paramA(paramA), m_paramB(paramB)
{
}

// On false one of a and b may still be set, so callers use neither.
bool OxConnectionRemovedItem::findBricks(OxShaderBrick*& a, OxShaderBrick*& b) const
{
    IOxBrickUser* user = getScene() ? getScene()->getBrickUser() : nullptr;
    a = user ? user->getBrick(m_brickA) : nullptr;
    b = user ? user->getBrick(m_brickB) : nullptr;
    return a && b;
}

void OxConnectionRemovedItem::connectBricks()
{
    OxShaderBrick* a = nullptr;
    OxShaderBrick* b = nullptr;
    if (findBricks(a, b))
        a->addConnection(m_paramA, b, m_paramB);
}

void OxConnectionRemovedItem::disconnectBricks()
{
    OxShaderBrick* a = nullptr;
    OxShaderBrick* b = nullptr;
    if (!findBricks(a, b))
        return;
    // The indexes are resolved at this moment too; if either gives no parameter, nothing is
    // unlinked.
    OxBrickParam* paramA = a->getParameter(m_paramA);
    OxBrickParam* paramB = b->getParameter(m_paramB);
    if (paramA && paramB)
        paramA->removeConnection(paramB);
}

void OxConnectionRemovedItem::undo()
{
    connectBricks();
}

void OxConnectionRemovedItem::redo()
{
    disconnectBricks();
}
