/*
 * Looks up nodes, properties and morphs among the rows last chosen.
 */
#include "oxpresetrowchoices.h"

#include "oxmorph.h"
#include "oxnode.h"
#include "oxproperty.h"

void OxPresetRowChoices::clearCustom()
{
    customNodes.clear();
    customProperties.clear();
    customMorphs.clear();
}

bool OxPresetRowChoices::isChosen(OxNode* node) const
{
    // A deleted object leaves a null QPointer in the list, which a null `node` would otherwise
    // match.
    return node && customNodes.contains(node);
}

bool OxPresetRowChoices::isChosen(OxProperty* property) const
{
    return property && customProperties.contains(property);
}

bool OxPresetRowChoices::isChosen(OxMorph* morph) const
{
    return morph && customMorphs.contains(morph);
}
