#pragma once

#include "OxaCollada_export.h"
#include "fasanalyticalcapsule.h"

class FCDGeometryTaperedCapsule;

// Reads a tapered capsule: the height, the first radius as "radius1" and the
// second as "radius2".
class OXACOLLADA_EXPORT FASAnalyticalTaperedCapsule : public FASAnalyticalCapsule {
public:
    FASAnalyticalTaperedCapsule(FASImportDocument& importDocument, FCDGeometryTaperedCapsule* capsule);

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometryTaperedCapsule* m_capsule;
};
