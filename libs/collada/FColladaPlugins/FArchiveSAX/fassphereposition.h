#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDSpherePosition;

// Reads a spherical emission shape: its two radii.
class OXACOLLADA_EXPORT FASSpherePosition : public FASAnimatableChildren {
public:
    FASSpherePosition(FASImportDocument& importDocument, FCDSpherePosition* shape);

protected:
    std::vector<Field> Fields() override;

private:
    FCDSpherePosition* m_shape;
};
