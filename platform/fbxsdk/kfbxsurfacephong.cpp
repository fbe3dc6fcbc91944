/*
 * Makes phong materials by declaring a fixed set of properties on a new object. Three helpers
 * build the definitions: animatable colours, animatable factors and texture slots without a value.
 */
#include "kfbxsurfacephong.h"

#include "kfbxsdkmanager.h"

namespace {

// colour("Diffuse", "DiffuseColor") gives three animatable doubles of 0, called Diffuse in the
// scene and DiffuseColor in the file. The type words "Color|" leave the second word empty.
KFbxPropertyDefinition colour(const QString& name, const QString& fileName)
{
    KFbxPropertyDefinition definition = KFbxPropertyDefinition::vector(name, 0, 0, 0, "Color|", true);
    definition.fileName = fileName;
    return definition;
}

KFbxPropertyDefinition factor(const QString& name, double value)
{
    return KFbxPropertyDefinition::number(name, value, true);
}

KFbxPropertyDefinition textureSlot(const QString& name)
{
    KFbxPropertyDefinition definition;
    definition.name = name;
    // Must be set, because a definition starts out as a Number.
    definition.kind = KFbxPropertyDefinition::Slot;
    return definition;
}

} // namespace

KFbxSurfacePhong* KFbxSurfacePhong::create(KFbxSdkManager* manager, const QString& name)
{
    auto* material = manager->adopt(new KFbxSurfacePhong(manager, name));
    // The properties are declared in the order listed; a name left out here cannot be found on the
    // material.
    for (const KFbxPropertyDefinition& definition :
         {colour("Emissive", "EmissiveColor"), factor("EmissiveFactor", 1), colour("Ambient", "AmbientColor"),
          factor("AmbientFactor", 1), colour("Diffuse", "DiffuseColor"), factor("DiffuseFactor", 1),
          colour("TransparentColor", "TransparentColor"), factor("TransparencyFactor", 0), colour("Specular", "SpecularColor"),
          factor("SpecularFactor", 1), factor("ShininessExponent", 0), colour("Reflection", "ReflectionColor"),
          factor("ReflectionFactor", 0), factor("BumpFactor", 1), factor("DisplacementFactor", 1), textureSlot("Bump"),
          textureSlot("NormalMap"), textureSlot("DisplacementColor")})
        material->declareProperty(definition);
    return material;
}
