#pragma once

#include "u3dmaterial.h"

class OxMaterial;

// The material resource of a scene material: its diffuse colour and
// opacity, and for a default material its ambient and specular colours
// scaled by their strengths and its glossiness as reflectivity.
class OxMatResource : public U3DMaterial {
public:
    OxMatResource(const U3DString& name, const OxMaterial& material);
};
