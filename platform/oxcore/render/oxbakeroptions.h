#pragma once

#include "oxcore_export.h"
#include "oxrenderqualityoptions.h"

#include <QSize>
#include <QString>
#include <QStringList>

// What a bake produces and how: which materials, the renderer's image
// settings for the bake pass, and the files written. The renderer reads the
// fields; bakers change them through the operations.
struct OXCORE_EXPORT OxBakerOptions : OxRenderQualityOptions {
    // What the bake pass renders into the textures.
    enum BakerType { Illumination = 0, Shaders = 1, IlluminationAndShaders = 2, NoBake = 3 };

    int materialCount = 1;
    int currentMaterial = 0;
    bool bakeAsOneTexture = false;
    bool bakeSimultaneously = false;
    QString materialName;
    int bakerType = Illumination;
    QString renderOrder = QStringLiteral("horizontal");
    int bucketSize = 16;
    bool motionBlur = false;
    float motionBlurPct = 50.0f;
    QSize imageSize = QSize(512, 512);
    QString renderImageFileName;
    QString bakerFileName;
    bool normalMap = false;
    QString normalMapBakerFileName;
    // The materials of the bake, by name; materialCount follows the list.
    QStringList materialNames;
    bool autoBakeMode = false;
    // The folder the texture images go to, ending in "/", or empty for the baker's own.
    QString renderImageFilePath;
    int shadowSamples = 1;
    // The texture images' file type: ".tif", ".png", ".jpg" or ".bmp".
    QString imageType = QStringLiteral(".tif");
    // Whether baked textures replace the materials they were baked from.
    bool applyToSurfaces = false;

    OxBakerOptions() = default;
    OxBakerOptions(const OxBakerOptions& other) = default;
    OxBakerOptions& operator=(const OxBakerOptions& other) = default;
    void copyFrom(const OxBakerOptions& other) { *this = other; }

    // Forgets what one bake put in: its materials, current material, files and
    // automatic mode. The user's choices (type, size, modes, quality, folder) stay.
    void resetOptions();

    void setBakerType(int type) { bakerType = type; }
    int getBakerType() const { return bakerType; }
    // The bake type as bake shaders read it in "BakeType": "Illumination",
    // "Shader" or "IllumShader".
    QString getBakerTypeText() const;
    bool getBakeNormalMap() const { return normalMap; }
    bool getBakeAsOneTexture() const { return bakeAsOneTexture; }
    bool getBakeSimultaneously() const { return bakeSimultaneously; }

    void addBakeMaterialName(const QString& name);
    // Removes one entry of that name.
    void removeBakeMaterialName(const QString& name);
    void clearBakeMaterials();
    // Makes the material at `index` of the list the one being baked.
    void setCurBakeMaterial(int index);

    void setAutoBakeMode(bool automatic) { autoBakeMode = automatic; }
    void setRenderImgFilename(const QString& fileName) { renderImageFileName = fileName; }
    void setBakerFilename(const QString& fileName) { bakerFileName = fileName; }
    QString getRenderImgFilePath() const { return renderImageFilePath; }
    void setRenderImgFilePath(const QString& path) { renderImageFilePath = path; }
    bool getApplyToSurfaces() const { return applyToSurfaces; }
    void setApplyToSurfaces(bool apply) { applyToSurfaces = apply; }

    // Brings what was set into the ranges a bake can use: sizes, buckets and
    // samples of at least 1, a positive shading rate, a ray depth of 0 to 16,
    // a known image type, a folder that ends in "/".
    void applyChanges();
    // The image types and bucket orders there are, in the order users pick them.
    static QStringList imageTypes();
    static QStringList renderOrders();
};
