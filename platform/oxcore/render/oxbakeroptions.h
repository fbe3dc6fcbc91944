#pragma once

#include "oxcore_export.h"
#include "oxrenderqualityoptions.h"

#include <QSize>
#include <QString>

// What a bake produces and how: which materials, the renderer's image
// settings for the bake pass, and the files written.
struct OXCORE_EXPORT OxBakerOptions : OxRenderQualityOptions {
    int materialCount = 1;
    int currentMaterial = 0;
    bool bakeAsOneTexture = false;
    bool bakeSimultaneously = false;
    QString materialName;
    int bakerType = 0;
    QString renderOrder = QStringLiteral("horizontal");
    int bucketSize = 16;
    bool motionBlur = false;
    float motionBlurPct = 50.0f;
    QSize imageSize = QSize(512, 512);
    QString renderImageFileName;
    QString bakerFileName;
    bool normalMap = false;
    QString normalMapBakerFileName;
};
