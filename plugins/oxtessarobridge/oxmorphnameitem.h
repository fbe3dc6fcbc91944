#pragma once

#include "oxmorphsourceitem.h"

// "Name:": the morph's name, edited in place.
class OxMorphNameItem : public OxMorphSourceItem {
public:
    OxMorphNameItem(QTreeWidgetItem* parent, OxQuillen* options);

    void setValueText(const QString& text) override;

protected:
    void okRename(int column) override;
};
