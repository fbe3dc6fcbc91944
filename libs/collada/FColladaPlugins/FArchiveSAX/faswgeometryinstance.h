/*
 * Declares the instance writer that adds a material binding, as a protected step of its own, to
 * what the base class writes.
 */
#pragma once

#include "OxaCollada_export.h"
#include "faswentityinstance.h"

class FCDGeometryInstance;

// Writes a geometry instance with its material binding.
class OXACOLLADA_EXPORT FASWGeometryInstance : public FASWEntityInstance {
public:
    FASWGeometryInstance(FASExportDocument& exportDocument, FCDGeometryInstance* instance);

    void Write() override;

protected:
    void WriteMaterialBinding();

private:
    FCDGeometryInstance* m_geometryInstance;
};
