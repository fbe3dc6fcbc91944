#pragma once

#include "oxconnectionremoveditem.h"

// The making of a link: the removal step played backwards.
class OxConnectionAddedItem : public OxConnectionRemovedItem {
public:
    OxConnectionAddedItem(OxBrickUserScene* scene, uint brickA, uint brickB, int paramA, int paramB);

    void undo() override;
    void redo() override;
};
