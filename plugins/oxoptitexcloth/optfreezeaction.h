#pragma once

#include "optclothaction.h"

// "Freeze Simulation": turns the affected cloth items into props with morphs.
class OptFreezeAction : public OptClothAction {
    Q_OBJECT
public:
    OptFreezeAction();
};
