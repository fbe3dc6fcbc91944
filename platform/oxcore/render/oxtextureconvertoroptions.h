#pragma once

#include "oxcore_export.h"
#include "oxrenderqualityoptions.h"

#include <QSize>
#include <QString>

// What a texture conversion renders: the UV map and template, the images it
// writes and the renderer's image settings for the pass.
struct OXCORE_EXPORT OxTextureConvertorOptions : OxRenderQualityOptions {
    QString uvMapName;
    QString templateName;
    QString imageType = QStringLiteral("png");
    QString convertedImageFolder;
    QSize imageSize = QSize(512, 512);
    bool doubleSided = true;
};
