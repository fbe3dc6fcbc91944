/*
 * Keeps the bake options consistent as they change. The methods that edit the name list also
 * update materialCount, and setCurBakeMaterial copies the chosen name out of that list. Plain
 * setters accept any value, so applyChanges has to run before its limits can be relied on.
 */
#include "oxbakeroptions.h"

void OxBakerOptions::resetOptions()
{
    clearBakeMaterials();
    currentMaterial = 0;
    materialName.clear();
    renderImageFileName.clear();
    bakerFileName.clear();
    normalMapBakerFileName.clear();
    autoBakeMode = false;
}

void OxBakerOptions::addBakeMaterialName(const QString& name)
{
    materialNames.append(name);
    materialCount = materialNames.size();
}

void OxBakerOptions::removeBakeMaterialName(const QString& name)
{
    materialNames.removeOne(name);
    materialCount = materialNames.size();
}

void OxBakerOptions::clearBakeMaterials()
{
    materialNames.clear();
    materialCount = 0;
}

void OxBakerOptions::setCurBakeMaterial(int index)
{
    currentMaterial = index;
    // An index outside the list gives an empty name, while currentMaterial still keeps that index.
    materialName = materialNames.value(index);
}

QStringList OxBakerOptions::imageTypes()
{
    return {QStringLiteral(".tif"), QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".bmp")};
}

QStringList OxBakerOptions::renderOrders()
{
    return {QStringLiteral("horizontal"), QStringLiteral("vertical"), QStringLiteral("zigzag"), QStringLiteral("spiral"),
            QStringLiteral("circle")};
}

void OxBakerOptions::applyChanges()
{
    imageSize = imageSize.expandedTo(QSize(1, 1));
    bucketSize = qMax(1, bucketSize);
    shadowSamples = qMax(1, shadowSamples);
    xPixelSamples = qMax(1.0f, xPixelSamples);
    yPixelSamples = qMax(1.0f, yPixelSamples);
    // Written as a negation so that NaN, which fails every comparison, also becomes 1.
    if (!(shadingRate > 0.0f))
        shadingRate = 1.0f;
    rayTraceDepth = qBound(0, rayTraceDepth, 16);
    // An unlisted type falls back to the first, so ".gif" becomes ".tif"; the comparison is
    // case-sensitive, so ".PNG" does too.
    if (!imageTypes().contains(imageType))
        imageType = imageTypes().first();
    if (!renderImageFilePath.isEmpty() && !renderImageFilePath.endsWith(QLatin1Char('/')))
        renderImageFilePath += QLatin1Char('/');
}

QString OxBakerOptions::getBakerTypeText() const
{
    switch (bakerType) {
    case Illumination:
        return QStringLiteral("Illumination");
    case Shaders:
        return QStringLiteral("Shader");
    default:
        return QStringLiteral("IllumShader");
    }
}
