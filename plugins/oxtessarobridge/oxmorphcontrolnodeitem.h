#pragma once

#include "oxmorphsourceitem.h"

// "Node:": the node that carries the control property; starts at the
// primary selection, a bone standing for its figure.
class OxMorphControlNodeItem : public OxMorphSourceItem {
    Q_OBJECT
public:
    OxMorphControlNodeItem(QTreeWidgetItem* parent, OxQuillen* options);

    // The scene node menu of an enabled row.
    void editValue(const QPoint& pos, int col) override;
    // The control node's name; empty when there is none.
    QString valueText() const override;
    // A bone of the selected figure by name, else the figure itself; an
    // empty text shows "- none -" and keeps the node.
    void setValueText(const QString& text) override;

public Q_SLOTS:
    void updateText();
};
