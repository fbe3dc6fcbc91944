#pragma once

#include "OxaCollada_export.h"
#include "fasanalytical.h"

class FCDGeometryCylinder;

// Reads a cylinder: its height and its radius. The tapered kind reads its first
// radius from an element of another name.
class OXACOLLADA_EXPORT FASAnalyticalCylinder : public FASAnalytical {
public:
    FASAnalyticalCylinder(FASImportDocument& importDocument, FCDGeometryCylinder* cylinder, const char* radiusElement = "radius");

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometryCylinder* m_cylinder;
    const char* m_radiusElement;
};
