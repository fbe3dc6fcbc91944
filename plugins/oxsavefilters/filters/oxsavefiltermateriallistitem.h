#pragma once

#include "oxsavefilterlistitem.h"

class OxMaterial;

// A row of a material: its label and name.
class OxSaveFilterMaterialListItem : public OxSaveFilterListItem {
public:
    enum { Rtti = 0xA1006 };

    OxSaveFilterMaterialListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, OxMaterial* material, CheckType checkType);
    OxSaveFilterMaterialListItem(QTreeWidgetItem* parent, OxMaterial* material, CheckType checkType);
    OxSaveFilterMaterialListItem(QTreeWidget* list, OxMaterial* material, CheckType checkType);

    OxMaterial* getMaterial() const { return m_material; }

private:
    void showObject();

    OxMaterial* m_material;
};
