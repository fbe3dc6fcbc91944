#include "oxposefilterchoices.h"

#include "oxmorph.h"
#include "oxnode.h"
#include "oxproperty.h"

OxPoseFilterChoices& OxPoseFilterChoices::shared()
{
    static OxPoseFilterChoices choices;
    return choices;
}

void OxPoseFilterChoices::clearCustom()
{
    customNodes.clear();
    customProperties.clear();
    customMorphs.clear();
}

bool OxPoseFilterChoices::isChosen(OxNode* node) const
{
    return node && customNodes.contains(node);
}

bool OxPoseFilterChoices::isChosen(OxProperty* property) const
{
    return property && customProperties.contains(property);
}

bool OxPoseFilterChoices::isChosen(OxMorph* morph) const
{
    return morph && customMorphs.contains(morph);
}
