#include "oxsavefilteruvsetlistitem.h"

#include "oxmap.h"

OxSaveFilterUVSetListItem::OxSaveFilterUVSetListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, OxMap* map,
                                                     CheckType checkType)
    : OxSaveFilterListItem(parent, after, checkType, Rtti), m_map(map)
{
    showObject();
}

OxSaveFilterUVSetListItem::OxSaveFilterUVSetListItem(QTreeWidgetItem* parent, OxMap* map, CheckType checkType)
    : OxSaveFilterListItem(parent, checkType, Rtti), m_map(map)
{
    showObject();
}

OxSaveFilterUVSetListItem::OxSaveFilterUVSetListItem(QTreeWidget* list, OxMap* map, CheckType checkType)
    : OxSaveFilterListItem(list, checkType, Rtti), m_map(map)
{
    showObject();
}

void OxSaveFilterUVSetListItem::showObject()
{
    if (const OxMap* map = m_map)
        showTexts(map->getLabel(), map->getName());
}
