#pragma once

#include "oxmorphsourceboolitem.h"

class OxMorphControlValueItem;

// "Use Custom Value:": whether the control's link takes the value of its
// "Value:" row.
class OxMorphControlCustomValueItem : public OxMorphSourceBoolItem {
public:
    OxMorphControlCustomValueItem(QTreeWidgetItem* parent, OxQuillen* options);

    void setOn(bool on) override;
    OxMorphControlValueItem* valueItem() const { return m_value; }

private:
    OxMorphControlValueItem* m_value;
};
