/*
 * Sets up mesh emission; SetRegular turns flags 0 into 0x04, then 0x06 with the dirty mark.
 */
#include "fcdmeshposition.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDMeshPosition, FCDPositionObject)

FCDMeshPosition::FCDMeshPosition(FCDocument* document) : FCDPositionObject(document) {}

void FCDMeshPosition::SetRegular(bool regular)
{
    SetFlag(FLAG_REGULAR, regular);
    SetDirtyFlag();
}
