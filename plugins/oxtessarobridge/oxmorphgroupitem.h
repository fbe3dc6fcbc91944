#pragma once

#include "oxmorphsourceitem.h"

// "Property Group:": the group path of the morph's properties, picked from
// the property group menu.
class OxMorphGroupItem : public OxMorphSourceItem {
public:
    OxMorphGroupItem(QTreeWidgetItem* parent, OxQuillen* options);

    void editValue(const QPoint& pos, int col) override;
    void setValueText(const QString& text) override;
};
