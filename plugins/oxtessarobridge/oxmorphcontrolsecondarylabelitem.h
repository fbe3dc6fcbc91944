#pragma once

#include "oxmorphsourceitem.h"

// "Label:": the secondary label the morph's own value property shows,
// edited in place; shows the morph name while none is set.
class OxMorphControlSecondaryLabelItem : public OxMorphSourceItem {
    Q_OBJECT
public:
    OxMorphControlSecondaryLabelItem(QTreeWidgetItem* parent, OxQuillen* options);

    void setValueText(const QString& text) override;

public Q_SLOTS:
    void updateText();

protected:
    void okRename(int column) override;
};
