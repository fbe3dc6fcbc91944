#pragma once

#include "OxaCollada_export.h"
#include "fasanalytical.h"

class FCDGeometryCapsule;

// Reads a capsule: its height and its radius. The tapered kind reads its first
// radius from an element of another name.
class OXACOLLADA_EXPORT FASAnalyticalCapsule : public FASAnalytical {
public:
    FASAnalyticalCapsule(FASImportDocument& importDocument, FCDGeometryCapsule* capsule, const char* radiusElement = "radius");

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometryCapsule* m_capsule;
    const char* m_radiusElement;
};
