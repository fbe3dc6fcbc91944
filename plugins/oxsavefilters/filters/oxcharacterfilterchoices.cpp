/*
 * Keeps one process-wide set of chosen rows for the character filter to consult.
 */
#include "oxcharacterfilterchoices.h"

#include "oxmaterial.h"

#include <algorithm>

OxCharacterFilterChoices& OxCharacterFilterChoices::shared()
{
    // Built on the first call and kept until the process ends.
    static OxCharacterFilterChoices choices;
    return choices;
}

void OxCharacterFilterChoices::clearCustom()
{
    OxPresetRowChoices::clearCustom();
    customMaterials.clear();
}

bool OxCharacterFilterChoices::holds(const MaterialList& materials, OxMaterial* material)
{
    // Compared as raw pointers: a temporary shared pointer would drop a reference.
    return std::any_of(materials.begin(), materials.end(),
                       [material](const OxTSharedPointer<OxMaterial>& item) { return item == material; });
}

bool OxCharacterFilterChoices::isChosen(OxMaterial* material) const
{
    // The null test comes first, so a null material never counts as chosen.
    return material && holds(customMaterials, material);
}
