#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDCamera;

// Reads a camera element: its optics; the imager is skipped.
class OXACOLLADA_EXPORT FASCamera : public FASEntity {
public:
    FASCamera(FASImportDocument& importDocument, FCDCamera* camera);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDCamera* m_camera;
};
