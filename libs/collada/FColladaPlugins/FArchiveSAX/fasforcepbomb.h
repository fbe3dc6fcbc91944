#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasforce.h"

class FCDForcePBomb;

// Reads a particle bomb: its form (cylindrical too), strength, decay, start time and duration.
class OXACOLLADA_EXPORT FASForcePBomb : public FASForce {
public:
    FASForcePBomb(FASImportDocument& importDocument, FCDForcePBomb* force);

protected:
    std::vector<Field> Fields() override;

private:
    FCDForcePBomb* m_force;
};
