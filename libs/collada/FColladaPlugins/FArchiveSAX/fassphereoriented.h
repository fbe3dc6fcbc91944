#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasanimatablechildren.h"

class FCDSphereOriented;

// Reads a random orientation within roll and yaw limits.
class OXACOLLADA_EXPORT FASSphereOriented : public FASAnimatableChildren {
public:
    FASSphereOriented(FASImportDocument& importDocument, FCDSphereOriented* orientation);

protected:
    std::vector<Field> Fields() override;

private:
    FCDSphereOriented* m_orientation;
};
