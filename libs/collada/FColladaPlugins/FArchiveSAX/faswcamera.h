#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDCamera;

// Writes a camera: its projection with the views it was given (and the
// aspect ratio when a view is missing) and its clip planes.
class OXACOLLADA_EXPORT FASWCamera : public FASWEntity {
public:
    FASWCamera(FASExportDocument& exportDocument, FCDCamera* camera);

    void Write() override;

private:
    FCDCamera* m_camera;
};
