#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDController;

// Reads a "controller" element: its skin or morph, asset and extra.
class OXACOLLADA_EXPORT FASController : public FASEntity {
public:
    FASController(FASImportDocument& importDocument, FCDController* controller);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDController* m_controller;
};
