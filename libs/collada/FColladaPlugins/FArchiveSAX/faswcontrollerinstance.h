#pragma once

#include "OxaCollada_export.h"
#include "faswgeometryinstance.h"

class FCDControllerInstance;

// Writes a controller instance: its skeleton roots, then its material
// binding.
class OXACOLLADA_EXPORT FASWControllerInstance : public FASWGeometryInstance {
public:
    FASWControllerInstance(FASExportDocument& exportDocument, FCDControllerInstance* instance);

    void Write() override;

private:
    FCDControllerInstance* m_controllerInstance;
};
