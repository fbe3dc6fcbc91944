#pragma once

#include "oxcore_export.h"

#include <QSize>
#include <QString>

// What a texture conversion renders: the UV map and template, the images it
// writes and the renderer's image settings for the pass.
struct OXCORE_EXPORT OxTextureConvertorOptions {
    QString uvMapName;
    QString templateName;
    QString imageType = QStringLiteral("png");
    QString convertedImageFolder;
    QSize imageSize = QSize(512, 512);
    int pixelFilter = 3;
    float xFilterWidth = 2.0f;
    float yFilterWidth = 2.0f;
    float gain = 1.0f;
    float gamma = 1.0f;
    float shadingRate = 1.0f;
    float xPixelSamples = 3.0f;
    float yPixelSamples = 3.0f;
    int rayTraceDepth = 2;
    bool doubleSided = true;
};
