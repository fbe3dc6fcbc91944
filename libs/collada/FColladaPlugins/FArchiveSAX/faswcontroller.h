#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDController;
class FCDMorphController;
class FCDSkinController;

// Writes a "controller" with its skin or, when it has none, its morph.
class OXACOLLADA_EXPORT FASWController : public FASWEntity {
public:
    FASWController(FASExportDocument& exportDocument, FCDController* controller);
    ~FASWController() override;

    void Write() override;

private:
    void WriteSkin(const FCDSkinController* skin, const std::string& id);
    void WriteMorph(FCDMorphController* morph, const std::string& id);

    FCDController* m_controller;
};
