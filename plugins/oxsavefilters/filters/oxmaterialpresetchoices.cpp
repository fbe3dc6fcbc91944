/*
 * Answers whether a row's material or property was chosen.
 */
#include "oxmaterialpresetchoices.h"

#include "oxmaterial.h"
#include "oxproperty.h"

void OxMaterialPresetChoices::clear()
{
    customMaterials.clear();
    customProperties.clear();
}

bool OxMaterialPresetChoices::isChosen(OxMaterial* material) const
{
    // A deleted material leaves a null entry, which a null argument would otherwise match.
    return material && customMaterials.contains(material);
}

bool OxMaterialPresetChoices::isChosen(OxProperty* property) const
{
    return property && customProperties.contains(property);
}
