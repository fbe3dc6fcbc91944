#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasforce.h"

class FCDForceWind;

// Reads a wind: its form, strength, decay, turbulence and frequency.
class OXACOLLADA_EXPORT FASForceWind : public FASForce {
public:
    FASForceWind(FASImportDocument& importDocument, FCDForceWind* force);

protected:
    std::vector<Field> Fields() override;

private:
    FCDForceWind* m_force;
};
