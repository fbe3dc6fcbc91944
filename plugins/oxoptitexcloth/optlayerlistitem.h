#pragma once

#include "oxq3listitem.h"

#include <QPointer>

class OxNode;

// A garment's row of the layer list: its label and the figure it is fit to.
class OptLayerListItem : public OxQ3ListItem {
public:
    enum { RowType = 1300 };

    OptLayerListItem(QTreeWidget* list, OxNode* node);

    OxNode* getNode() const;
    // By lowest, then highest layer when both garments have a layer range,
    // else by `column`'s text.
    int compare(const QTreeWidgetItem* other, int column) const;
    bool operator<(const QTreeWidgetItem& other) const override;
    // Column 0: the garment's label; column 1: the "Fit to" figure's label,
    // kept when the garment is fit to none.
    void refreshText();
    // The layer range of a garment with cloth node data and a model.
    static bool layerRange(const OxNode* node, int& low, int& high);

private:
    QPointer<OxNode> m_node;
};
