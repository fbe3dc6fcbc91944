#pragma once

#include "OxaCollada_export.h"
#include "fasanalyticalcylinder.h"

class FCDGeometryTaperedCylinder;

// Reads a tapered cylinder: the height, the first radius as "radius1" and the
// second as "radius2".
class OXACOLLADA_EXPORT FASAnalyticalTaperedCylinder : public FASAnalyticalCylinder {
public:
    FASAnalyticalTaperedCylinder(FASImportDocument& importDocument, FCDGeometryTaperedCylinder* cylinder);

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometryTaperedCylinder* m_cylinder;
};
