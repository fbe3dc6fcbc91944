/*
 * Stores a morph's name and driving property with a list of bone names that addNodeName keeps free
 * of duplicates. Copies share the property pointer but get a list of their own.
 */
#include "lufigmorphlistitem.h"

LuFigMorphListItem::LuFigMorphListItem(const QString& name, OxProperty* property) : name(name), property(property) {}

LuFigMorphListItem::LuFigMorphListItem(const LuFigMorphListItem& other) : QObject()
{
    *this = other;
}

LuFigMorphListItem& LuFigMorphListItem::operator=(const LuFigMorphListItem& other)
{
    name = other.name;
    property = other.property;
    nodeNames.clear();
    for (const QString& nodeName : other.nodeNames)
        addNodeName(nodeName);
    return *this;
}

void LuFigMorphListItem::addNodeName(const QString& nodeName)
{
    if (!nodeNames.contains(nodeName, Qt::CaseSensitive))
        nodeNames.append(nodeName);
}
