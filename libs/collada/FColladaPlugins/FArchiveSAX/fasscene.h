#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

// Reads the scene element: the instantiated visual scene and physics scenes.
class OXACOLLADA_EXPORT FASScene : public FASDocObject {
public:
    explicit FASScene(FASImportDocument& importDocument) : FASDocObject(importDocument) {}

    bool ChildElement(const char* name, const char** attributes) override;

private:
    bool m_hasVisualScene = false;
};
