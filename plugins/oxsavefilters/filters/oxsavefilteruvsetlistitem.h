#pragma once

#include "oxsavefilterobjectlistitem.h"

class OxMap;

// A row of a UV set: the map's label and name.
class OxSaveFilterUVSetListItem : public OxSaveFilterObjectListItem<OxSaveFilterUVSetListItem, OxMap, 0xA1007> {
public:
    using OxSaveFilterObjectListItem::OxSaveFilterObjectListItem;

    OxMap* getMap() const { return object(); }
    static std::pair<QString, QString> rowTexts(const OxMap& map);
};
