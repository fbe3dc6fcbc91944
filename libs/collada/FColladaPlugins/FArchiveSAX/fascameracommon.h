#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDCamera;

// Reads the common technique of a camera's optics: the projection element
// sets the projection and holds the view parameters.
class OXACOLLADA_EXPORT FASCameraCommon : public FASDocObject {
public:
    FASCameraCommon(FASImportDocument& importDocument, FCDCamera* camera) : FASDocObject(importDocument), m_camera(camera) {}

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDCamera* m_camera;
};
