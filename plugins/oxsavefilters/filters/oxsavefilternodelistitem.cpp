/*
 * Supplies the label and name that a node row shows.
 */
#include "oxsavefilternodelistitem.h"

#include "oxnode.h"

std::pair<QString, QString> OxSaveFilterNodeListItem::rowTexts(const OxNode& node)
{
    return {node.getLabel(), node.getName()};
}
