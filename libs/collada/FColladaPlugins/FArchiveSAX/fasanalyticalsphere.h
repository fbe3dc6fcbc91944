/*
 * Declares the sphere handler; m_sphere holds the concrete type so that
 * FCDGeometrySphere::SetRadius can be bound to it.
 */
#pragma once

#include "OxaCollada_export.h"
#include "fasanalytical.h"

class FCDGeometrySphere;

// Reads a sphere: its radius.
class OXACOLLADA_EXPORT FASAnalyticalSphere : public FASAnalytical {
public:
    FASAnalyticalSphere(FASImportDocument& importDocument, FCDGeometrySphere* sphere);

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometrySphere* m_sphere;
};
