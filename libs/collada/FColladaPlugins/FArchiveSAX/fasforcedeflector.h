#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasforce.h"

class FCDForceDeflector;

// Reads a deflector: its form, bounce and the size of its disc or rectangle.
class OXACOLLADA_EXPORT FASForceDeflector : public FASForce {
public:
    FASForceDeflector(FASImportDocument& importDocument, FCDForceDeflector* force);

protected:
    std::vector<Field> Fields() override;

private:
    FCDForceDeflector* m_force;
};
