/*
 * Gives a morph row its texts, with an empty label when the morph has no value channel.
 */
#include "oxsavefiltermorphlistitem.h"

#include "oxfloatproperty.h"
#include "oxmorph.h"

std::pair<QString, QString> OxSaveFilterMorphListItem::rowTexts(const OxMorph& morph)
{
    const OxFloatProperty* channel = morph.getValueChannel();
    return {channel ? channel->getLabel() : QString(), morph.getName()};
}
