#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDCamera;

// Reads a camera's optics: the common technique; other techniques and the
// extra are skipped.
class OXACOLLADA_EXPORT FASOptics : public FASDocObject {
public:
    FASOptics(FASImportDocument& importDocument, FCDCamera* camera) : FASDocObject(importDocument), m_camera(camera) {}

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDCamera* m_camera;
};
