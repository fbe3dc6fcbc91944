/*
 * Supplies the label and name that a UV set row shows.
 */
#include "oxsavefilteruvsetlistitem.h"

#include "oxmap.h"

std::pair<QString, QString> OxSaveFilterUVSetListItem::rowTexts(const OxMap& map)
{
    return {map.getLabel(), map.getName()};
}
