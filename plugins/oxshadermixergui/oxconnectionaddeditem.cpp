/*
 * Reuses the base class's link and unlink helpers with undo and redo exchanged, adding no state.
 */
#include "oxconnectionaddeditem.h"

OxConnectionAddedItem::OxConnectionAddedItem(OxBrickUserScene* scene, uint brickA, uint brickB, int paramA, int paramB)
    : OxConnectionRemovedItem(scene, brickA, brickB, paramA, paramB)
{
}

void OxConnectionAddedItem::undo()
{
    disconnectBricks();
}

void OxConnectionAddedItem::redo()
{
    connectBricks();
}
