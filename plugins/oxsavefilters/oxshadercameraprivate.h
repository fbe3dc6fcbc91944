#pragma once

#include "oxrslshader.h"
#include "oxshadercamera.h"
#include "oxtarray.h"
#include "oxtsharedpointer.h"

class OxRenderer;
class OxShaderAvatar;

struct OxShaderCamera::Private {
    const OxShaderAvatar* avatar = nullptr;
    QString cameraName = QStringLiteral("Custom");
    QString definitionFile;
    QString renderTimeFile;
    OxTArray<OxTSharedPointer<OxRSLShader>> shaders{8};
    // Set only while the camera's own render-time script runs.
    OxRenderer* renderer = nullptr;
};
