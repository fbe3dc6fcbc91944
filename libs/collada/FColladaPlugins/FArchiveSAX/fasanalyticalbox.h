/*
 * Declares the box handler, which keeps a typed FCDGeometryBox pointer because the base stores the
 * shape under its general type.
 */
#pragma once

#include "OxaCollada_export.h"
#include "fasanalytical.h"

class FCDGeometryBox;

// Reads a box: its half extents.
class OXACOLLADA_EXPORT FASAnalyticalBox : public FASAnalytical {
public:
    FASAnalyticalBox(FASImportDocument& importDocument, FCDGeometryBox* box);

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometryBox* m_box;
};
