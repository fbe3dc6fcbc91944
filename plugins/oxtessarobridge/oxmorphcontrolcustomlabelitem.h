#pragma once

#include "oxmorphsourceboolitem.h"

class OxMorphControlSecondaryLabelItem;

// "Use Secondary Label:": whether the morph's own value property takes the
// label of its "Label:" row.
class OxMorphControlCustomLabelItem : public OxMorphSourceBoolItem {
public:
    OxMorphControlCustomLabelItem(QTreeWidgetItem* parent, OxQuillen* options);

    void setOn(bool on) override;

private:
    OxMorphControlSecondaryLabelItem* m_label;
};
