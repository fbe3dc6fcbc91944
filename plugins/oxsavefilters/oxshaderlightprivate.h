#pragma once

#include "oxboolproperty.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxrslshader.h"
#include "oxshaderlight.h"
#include "oxshaderlist.h"

#include <QPointer>
#include <array>

class OxShaderAvatar;

// The properties are owned by the element; the pointers clear should a
// script remove them.
struct OxShaderLight::Private {
    QPointer<OxColorProperty> color;
    QPointer<OxFloatProperty> intensity;
    const OxShaderAvatar* avatar = nullptr;
    LightType type = NullLight;
    QString lightName = QStringLiteral("Custom");
    QString definitionFile;
    OxShaderList shaders{QStringLiteral("OxShaderLight")};
    bool localShaderSpace = false;
    double focalDistance = 1.0;
    // Set only while the shaders are emitted, for their render-time scripts.
    QString shadowMapPath;
    bool showing = false;
    bool persistentDisplay = false;
    bool displayInitialised = false;

    // Made by the definition script; null when absent.
    QPointer<OxFloatProperty> scriptIntensity;
    QPointer<OxFloatProperty> intensityScale;
    QPointer<OxFloatProperty> decay;
    QPointer<OxEnumProperty> illumination;
    QPointer<OxFloatProperty> spreadAngle;
    QPointer<OxFloatProperty> startAngle;

    QPointer<OxBoolProperty> displayPersistence;
    QPointer<OxFloatProperty> rayLength;
    QPointer<OxFloatProperty> opacityScale;
    QPointer<OxFloatProperty> rayOpacity;
    QPointer<OxBoolProperty> showBase;
    QPointer<OxFloatProperty> baseOpacity;
    QPointer<OxBoolProperty> showEdge;
    QPointer<OxFloatProperty> edgeOpacity;
    QPointer<OxFloatProperty> sphereDiameter;
    QPointer<OxFloatProperty> sphereOpacity;
    bool computedSphereDiameter = false;

    // The seven properties of a spot light's cone and base.
    std::array<OxProperty*, 7> coneProperties() const
    {
        return {opacityScale, rayLength, rayOpacity, showBase, baseOpacity, showEdge, edgeOpacity};
    }
};
