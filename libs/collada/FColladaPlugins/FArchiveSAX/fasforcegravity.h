#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasforce.h"

class FCDForceGravity;

// Reads a gravity force: its form, strength and decay.
class OXACOLLADA_EXPORT FASForceGravity : public FASForce {
public:
    FASForceGravity(FASImportDocument& importDocument, FCDForceGravity* force);

protected:
    std::vector<Field> Fields() override;

private:
    FCDForceGravity* m_force;
};
