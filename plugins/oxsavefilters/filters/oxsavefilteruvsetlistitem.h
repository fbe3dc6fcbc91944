#pragma once

#include "oxsavefilterlistitem.h"

class OxMap;

// A row of a UV set: the map's label and name.
class OxSaveFilterUVSetListItem : public OxSaveFilterListItem {
public:
    enum { Rtti = 0xA1007 };

    OxSaveFilterUVSetListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, OxMap* map, CheckType checkType);
    OxSaveFilterUVSetListItem(QTreeWidgetItem* parent, OxMap* map, CheckType checkType);
    OxSaveFilterUVSetListItem(QTreeWidget* list, OxMap* map, CheckType checkType);

    OxMap* getMap() const { return m_map; }

private:
    void showObject();

    OxMap* m_map;
};
