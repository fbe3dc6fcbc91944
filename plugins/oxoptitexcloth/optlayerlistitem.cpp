/*
 * Holds one garment's row and supplies the ordering that the layer list sorts by. The node is kept
 * in a QPointer, so a row that outlives its node returns null from getNode and keeps its last
 * text.
 */
#include "optlayerlistitem.h"

#include "optclothnodedata.h"
#include "oxnode.h"
#include "oxskeleton.h"
#include "oxskeletonproperty.h"

OptLayerListItem::OptLayerListItem(QTreeWidget* list, OxNode* node) : OxQ3ListItem(list, RowType), m_node(node)
{
    refreshText();
}

OxNode* OptLayerListItem::getNode() const
{
    return m_node;
}

int OptLayerListItem::compare(const QTreeWidgetItem* other, int column) const
{
    // A row of another type, or a garment without a layer range, drops the comparison to text.
    const auto* row = other->type() == RowType ? static_cast<const OptLayerListItem*>(other) : nullptr;
    int low = 0, high = 0, otherLow = 0, otherHigh = 0;
    if (row && layerRange(m_node, low, high) && layerRange(row->m_node, otherLow, otherHigh)) {
        if (low != otherLow)
            return low < otherLow ? -1 : 1;
        // Equal lowest layers are decided by the highest: 3 to 5 comes before 3 to 8.
        return high == otherHigh ? 0 : (high < otherHigh ? -1 : 1);
    }
    return text(column).localeAwareCompare(other->text(column));
}

bool OptLayerListItem::operator<(const QTreeWidgetItem& other) const
{
    const QTreeWidget* list = treeWidget();
    return compare(&other, list ? list->sortColumn() : 0) < 0;
}

bool OptLayerListItem::layerRange(const OxNode* node, int& low, int& high)
{
    OptClothNodeData* data = OptClothNodeData::find(node);
    // Callers must test the result before they use low and high, as a missing model ends the check
    // before either is written.
    return data && data->getClothModel() && data->getLayerRange(low, high);
}

void OptLayerListItem::refreshText()
{
    if (!m_node)
        return;
    setText(0, m_node->getLabel());
    const auto* fitTo = qobject_cast<OxSkeletonProperty*>(m_node->findProperty(QStringLiteral("Fit to")));
    if (const OxSkeleton* figure = fitTo ? fitTo->getSkeletonValue() : nullptr)
        setText(1, figure->getLabel());
}
