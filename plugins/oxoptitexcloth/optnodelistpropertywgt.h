#pragma once

#include "oxbasicpropertywgt.h"

// The row of an OptNodeListProperty: "Collide with..." edits the lists of
// all its properties at once through the node-list dialog.
class OptNodeListPropertyWgt : public OxBasicPropertyWgt {
    Q_OBJECT
public:
    OptNodeListPropertyWgt();

public Q_SLOTS:
    void changeNodeList();
};
