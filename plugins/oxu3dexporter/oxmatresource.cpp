/*
 * Copies a scene material's values into the resource's fields while it is constructed; the
 * material is not kept afterwards.
 */
#include "oxmatresource.h"

#include "oxdefaultmaterial.h"
#include "oxmaterial.h"

#include <QColor>

namespace {

// Scales each channel to 0 to 1 and then by the strength: 51 at strength 0.5 gives 0.1. Nothing is
// clamped, so a strength above 1 can give values above 1.
void setColour(float* target, const QColor& colour, float strength = 1.0f)
{
    target[0] = float(colour.red()) / 255.0f * strength;
    target[1] = float(colour.green()) / 255.0f * strength;
    target[2] = float(colour.blue()) / 255.0f * strength;
}

} // namespace

OxMatResource::OxMatResource(const U3DString& name, const OxMaterial& material) : U3DMaterial(name)
{
    setColour(diffuse, material.getDiffuseColor());
    opacity = material.getBaseOpacity();
    // Other materials lack these getters' class, so their ambient, specular and reflectivity stay
    // as U3DMaterial sets them. The cast depends on this test.
    if (material.inherits("OxDefaultMaterial")) {
        const auto& standard = static_cast<const OxDefaultMaterial&>(material);
        reflectivity = standard.getGlossinessStrength();
        setColour(ambient, standard.getAmbientColor(), standard.getAmbientStrength());
        setColour(specular, standard.getSpecularColor(), standard.getSpecularStrength());
    }
    // Marks every component as present, including those left at their defaults above.
    for (bool& component : components)
        component = true;
}
