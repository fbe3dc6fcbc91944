#pragma once

#include "oxsavefilterobjectlistitem.h"

class OxMorph;

// A row of a morph: the label of its value channel and its name.
class OxSaveFilterMorphListItem : public OxSaveFilterObjectListItem<OxSaveFilterMorphListItem, OxMorph, 0xA1005> {
public:
    using OxSaveFilterObjectListItem::OxSaveFilterObjectListItem;

    OxMorph* getMorph() const { return object(); }
    static std::pair<QString, QString> rowTexts(const OxMorph& morph);
};
