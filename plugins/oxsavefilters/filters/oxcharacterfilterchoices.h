#pragma once

#include "oxmaterial.h"
#include "oxpresetrowchoices.h"
#include "oxtsharedpointer.h"

// What the character filter's options frame chose last: the rows of
// "Record Custom" of the pose and the materials (node and material
// properties together). The chosen materials stay referenced until the
// next frame clears them.
class OxCharacterFilterChoices : public OxPresetRowChoices {
public:
    // The one set of the process, shared by the filter and its frame; apart
    // from the pose filter's.
    static OxCharacterFilterChoices& shared();

    using MaterialList = QList<OxTSharedPointer<OxMaterial>>;

    // True when `materials` holds `material`.
    static bool holds(const MaterialList& materials, OxMaterial* material);

    void clearCustom();
    bool isChosen(OxMaterial* material) const;
    using OxPresetRowChoices::isChosen;

    MaterialList customMaterials;
};
