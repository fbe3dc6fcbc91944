#pragma once

#include "oxelementdata.h"

// Marks a node as the goal of an IK chain (data item "PoserIKTarget").
class OXCORE_EXPORT OxPoserIKTargetFlag : public OxElementData {
    Q_OBJECT
public:
    OxPoserIKTargetFlag();
};
