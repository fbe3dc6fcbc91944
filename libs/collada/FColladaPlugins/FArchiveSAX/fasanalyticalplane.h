#pragma once

#include "OxaCollada_export.h"
#include "fasanalytical.h"
#include "fmvector4.h"

class FCDGeometryPlane;

// Reads a plane: its equation gives the normal and the distance d, set at
// the end (a plane without equation gets the zero normal and d 0).
class OXACOLLADA_EXPORT FASAnalyticalPlane : public FASAnalytical {
public:
    FASAnalyticalPlane(FASImportDocument& importDocument, FCDGeometryPlane* plane);

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDGeometryPlane* m_plane;
    FMVector4 m_equation{0.0f, 0.0f, 0.0f, 0.0f};
};
