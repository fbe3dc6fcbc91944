/*
 * Lets the user choose between all layers and a checked subset. The constructor builds the
 * controls and fills the list once from the item selected at that time; applyChanges turns the
 * rows into keys for OxStrinderLayerSelection, which the filter reads when it writes.
 */
#include "oxstrinderfilterframe.h"

#include "oxapp.h"
#include "oxpanemgr.h"
#include "oxq3buttongroup.h"
#include "oxq3checklistitem.h"
#include "oxstrinderfilter.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayergroup.h"
#include "oxstrinderlayerselection.h"
#include "oxstrinderpane.h"

#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

OxStrinderFilterFrame::OxStrinderFilterFrame() : OxFileIOFrame(tr("Strinder Preset Options"), nullptr, QString())
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(5);
    auto* choice = new OxQ3ButtonGroup(QString(), Qt::Vertical, this);
    choice->setFlat(true);
    choice->setContentsMargins(0, 0, 0, 0);
    m_saveAll = new QRadioButton(tr("Save All Layers"), choice);
    m_saveFromList = new QRadioButton(tr("Save from List"), choice);
    for (QRadioButton* button : {m_saveAll, m_saveFromList}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        choice->addButton(button);
    }
    m_saveAll->setChecked(true);
    column->addWidget(choice);
    m_layerList = new QTreeWidget(this);
    m_layerList->setObjectName(QStringLiteral("layerListView"));
    m_layerList->setHeaderLabels({tr("Index"), tr("Name")});
    m_layerList->setRootIsDecorated(false);
    m_layerList->setAllColumnsShowFocus(true);
    m_layerList->sortByColumn(0, Qt::AscendingOrder);
    m_layerList->setEnabled(false);
    // The list starts disabled to match "Save All Layers" and can be used only while the other
    // button is on.
    connect(m_saveFromList, &QRadioButton::toggled, m_layerList, &QWidget::setEnabled);
    column->addWidget(m_layerList);
    setMinimumHeight(150);
    fillLayerList();
}

void OxStrinderFilterFrame::fillLayerList()
{
    OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr;
    const auto* pane = qobject_cast<OxStrinderPane*>(panes ? panes->findPane(QStringLiteral("OxStrinderPane")) : nullptr);
    OxNode* item = OxStrinderFilter::findItem();
    const OxStrinderLayerGroup* group = pane && item ? pane->getLayerGroupByNode(item) : nullptr;
    // Without a pane, an item or a group the list stays empty, and applyChanges then hands over an
    // empty key list.
    if (!group)
        return;
    const QList<OxStrinderLayer*> layers = group->getLayers();
    // A new row goes first in the list: adding from the last layer leaves the rows in group order.
    for (int i = layers.size() - 1; i >= 0; --i) {
        auto* row = new OxQ3CheckListItem(m_layerList, OxQ3CheckListItem::CheckBox, QTreeWidgetItem::UserType);
        // The layer's position in the group; applyChanges reads it back to build the key.
        row->setText(0, QString::number(i));
        row->setText(1, layers[i] ? layers[i]->getTitle() : QString());
        // Rows start checked, so choosing the list without changing it saves the same layers as
        // "Save All Layers".
        row->setOn(true);
    }
}

void OxStrinderFilterFrame::applyChanges()
{
    const bool onlyChecked = m_saveFromList->isChecked();
    QStringList keys;
    for (int i = 0; i < m_layerList->topLevelItemCount(); ++i) {
        // The cast relies on fillLayerList, which adds only OxQ3CheckListItem rows.
        const auto* row = static_cast<const OxQ3CheckListItem*>(m_layerList->topLevelItem(i));
        // With three rows and one unchecked, "Save All Layers" gives three keys and "Save from
        // List" two.
        if (!onlyChecked || row->isOn())
            keys << OxStrinderLayerSelection::key(row->text(1), row->text(0).toInt());
    }
    OxStrinderLayerSelection::apply(keys);
}

// The frame's choices start afresh with every save.
void OxStrinderFilterFrame::resetOptions() {}
