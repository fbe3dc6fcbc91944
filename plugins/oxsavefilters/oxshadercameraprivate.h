#pragma once

#include "oxrslshader.h"
#include "oxshadercamera.h"
#include "oxshaderlist.h"

class OxRenderer;
class OxShaderAvatar;

struct OxShaderCamera::Private {
    const OxShaderAvatar* avatar = nullptr;
    QString cameraName = QStringLiteral("Custom");
    QString definitionFile;
    QString renderTimeFile;
    OxShaderList shaders{QStringLiteral("OxShaderCamera")};
    // Set only while the camera's own render-time script runs.
    OxRenderer* renderer = nullptr;
};
