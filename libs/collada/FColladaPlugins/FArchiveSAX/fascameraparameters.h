#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDCamera;

// Reads the view parameters of a perspective or orthographic projection.
// Field of view and magnification share the camera's view members, and
// which views were given is kept in the camera's view flags.
class OXACOLLADA_EXPORT FASCameraParameters : public FASDocObject {
public:
    FASCameraParameters(FASImportDocument& importDocument, FCDCamera* camera) : FASDocObject(importDocument), m_camera(camera) {}

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDCamera* m_camera;
};
