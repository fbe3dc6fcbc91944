#pragma once

#include "oxmorphsourceitem.h"

// "Property:": the control property on the control node, picked from the
// property tree menu; shows the morph name while creation is to make one.
class OxMorphControlPropertyItem : public OxMorphSourceItem {
    Q_OBJECT
public:
    OxMorphControlPropertyItem(QTreeWidgetItem* parent, OxQuillen* options);

    // The property tree menu of an enabled row.
    void editValue(const QPoint& pos, int col) override;

public Q_SLOTS:
    void updateText();
};
