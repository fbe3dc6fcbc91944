#pragma once

#include "kfbxobject.h"

// A phong material. Its values are the properties Emissive, EmissiveFactor,
// Ambient, AmbientFactor, Diffuse, DiffuseFactor, TransparentColor,
// TransparencyFactor, Specular, SpecularFactor, ShininessExponent,
// Reflection, ReflectionFactor, BumpFactor and DisplacementFactor (colours
// as three doubles from 0 to 1); a colour is also found by its file name
// ("DiffuseColor"). Textures connect as sources to those or to the slots
// Bump, NormalMap and DisplacementColor, which hold no value.
// Chosen start values: colours black, factors 1, TransparencyFactor,
// ShininessExponent and ReflectionFactor 0, BumpFactor and DisplacementFactor 1.
class FBXSDK_EXPORT KFbxSurfacePhong : public KFbxObject {
public:
    static KFbxSurfacePhong* create(KFbxSdkManager* manager, const QString& name);

private:
    using KFbxObject::KFbxObject;
};
