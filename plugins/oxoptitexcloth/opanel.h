#pragma once

#include "oxelementdata.h"

// One panel of a garment's pattern: a material group of its cloth shape with fabric values of its own.
class OPanel : public OxElementData {
    Q_OBJECT
public:
    OPanel();
};
