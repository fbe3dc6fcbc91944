#pragma once

#include "oxsavefilterobjectlistitem.h"

class OxMaterial;

// A row of a material: its label and name.
class OxSaveFilterMaterialListItem : public OxSaveFilterObjectListItem<OxSaveFilterMaterialListItem, OxMaterial, 0xA1006> {
public:
    using OxSaveFilterObjectListItem::OxSaveFilterObjectListItem;

    OxMaterial* getMaterial() const { return object(); }
    static std::pair<QString, QString> rowTexts(const OxMaterial& material);
};
