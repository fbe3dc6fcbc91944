#pragma once

#include "oxmorphsourceitem.h"

// "Value:": the custom value of the control's link, edited in place; an
// edit that does not read as a number is undone.
class OxMorphControlValueItem : public OxMorphSourceItem {
public:
    OxMorphControlValueItem(QTreeWidgetItem* parent, OxQuillen* options);

    void setValueText(const QString& text) override;

protected:
    void okRename(int column) override;

private:
    void showValue();
};
