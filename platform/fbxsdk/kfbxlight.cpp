/*
 * Builds a light owned by the manager whose state is five declared properties, each with a default
 * value.
 */
#include "kfbxlight.h"

#include "kfbxsdkmanager.h"

KFbxLight* KFbxLight::create(KFbxSdkManager* manager, const QString& name)
{
    auto* light = manager->adopt(new KFbxLight(manager, name));
    using D = KFbxPropertyDefinition;
    light->declareProperty(KFbxPropertyDefinition::of("LightType", D::Enum, int(ePOINT)));
    light->declareProperty(KFbxPropertyDefinition::of("CastLight", D::Bool, true));
    light->declareProperty(D::vector("Color", 1, 1, 1, "Color|", true));
    light->declareProperty(D::number("Intensity", 100, true));
    // Either ConeAngle or OuterAngle finds this property, and its single curve channel is called
    // "Cone angle".
    light->declareProperty({"ConeAngle", D::Number, 45.0, "OuterAngle", {}, true, "Cone angle"});
    return light;
}
