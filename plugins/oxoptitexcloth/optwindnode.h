#pragma once

#include "oxnode.h"

// A wind source for the cloth simulation.
class OptWindNode : public OxNode {
    Q_OBJECT
public:
    OptWindNode();
};
