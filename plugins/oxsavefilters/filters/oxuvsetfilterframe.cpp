/*
 * Lists the UV sets of the selected item as checkable rows under one node row and turns the
 * checked rows into the choice the filter saves. The constructor builds the widgets, loads the zip
 * setting and fills the list once. applyValid tells whether anything is checked, and applyChanges
 * stores the zip setting and refills OxUVSetFilter::chosenUVSets(), a list shared by all frames.
 */
#include "oxuvsetfilterframe.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxhelpmgr.h"
#include "oxmap.h"
#include "oxmessagebox.h"
#include "oxpresetframelayout.h"
#include "oxq3buttongroup.h"
#include "oxsavefilternodelistitem.h"
#include "oxsavefilteruvsetlistitem.h"
#include "oxskeleton.h"
#include "oxuvsetfilter.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

const QString kUVFrameSaveZipKey = QStringLiteral("SaveZip");

// Sets collected as A, B, C are listed as C, B, A. applyChanges walks the list from the top, so
// checking A and C hands the filter C before A.
void uvFrameAddUVSetRows(OxSaveFilterNodeListItem* nodeRow, const QList<OxMap*>& uvSets)
{
    // Each new row goes first under the node, so the list shows them in reverse.
    for (OxMap* map : uvSets)
        new OxSaveFilterUVSetListItem(nodeRow, map, OxQ3CheckListItem::CheckBox);
}

} // namespace

OxUVSetFilterFrame::OxUVSetFilterFrame(OxUVSetFilter* filter) : OxFileIOFrame(tr("UV Preset Options")), m_filter(filter)
{
    OxUVSetFilter::chosenUVSets().clear();
    QVBoxLayout* layout = OxPresetFrameLayout::create(this);
    m_group = new OxQ3ButtonGroup(tr("UV sets:"), Qt::Vertical, this);
    m_group->setObjectName(QStringLiteral("UVFilterData"));
    m_list = new QTreeWidget(m_group);
    m_list->setHeaderLabels({tr("Label"), tr("Name")});
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_list->setAllColumnsShowFocus(true);
    m_list->setRootIsDecorated(true);
    m_list->setSortingEnabled(false);
    m_group->layout()->addWidget(m_list);
    m_saveZip = new QCheckBox(tr("Collect Files in Zip"), m_group);
    m_saveZip->setObjectName(QStringLiteral("UVFilterZipSaveCheck"));
    m_group->layout()->addWidget(m_saveZip);
    layout->addWidget(m_group);

    // Both calls need the widgets made above: resetOptions sets the zip box and populateListview
    // adds rows to the list.
    resetOptions();
    populateListview();
    OxPresetFrameLayout::fitAtLeast(this, QSize(400, 200));
    // Help texts are looked up by the object names set above, so renaming a widget changes its
    // help key too.
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr) {
        help->setOnlineHelp(m_group, m_group->title(), help->getHelpString(m_group->objectName()));
        help->setOnlineHelp(m_saveZip, m_saveZip->text(), help->getHelpString(m_saveZip->objectName()));
    }
}

void OxUVSetFilterFrame::resetOptions()
{
    m_saveZipValue = OxAppSettings(OxUVSetFilter::settingsGroup()).getBoolValue(kUVFrameSaveZipKey, false);
    m_saveZip->setChecked(m_saveZipValue);
}

void OxUVSetFilterFrame::applyChanges()
{
    m_saveZipValue = m_saveZip->isChecked();
    OxAppSettings(OxUVSetFilter::settingsGroup()).setBoolValue(kUVFrameSaveZipKey, m_saveZipValue);
    QList<QPointer<OxMap>>& chosen = OxUVSetFilter::chosenUVSets();
    chosen.clear();
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        if ((*it)->type() == OxSaveFilterUVSetListItem::Rtti) {
            // The type check makes this cast valid, as the node row sits in the same list but is
            // of another class.
            auto* row = static_cast<OxSaveFilterUVSetListItem*>(*it);
            if (row->isChosen())
                chosen.append(row->getMap());
        }
}

bool OxUVSetFilterFrame::applyValid()
{
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        if (static_cast<OxQ3CheckListItem*>(*it)->isChosen())
            return true;
    OxMessageBox::warning(oxApp ? oxApp->getDialogParent() : nullptr, tr("No UV set selected"),
                          tr("Please select a UV set to save."));
    return false;
}

void OxUVSetFilterFrame::itemSelected(QTreeWidgetItem* item)
{
    // A null item or the node row leaves the checks as they are.
    if (!item || item->type() != OxSaveFilterUVSetListItem::Rtti)
        return;
    // All UV-set rows are unchecked first, `item` among them, so that it ends as the only one
    // checked.
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        if ((*it)->type() == OxSaveFilterUVSetListItem::Rtti)
            static_cast<OxQ3CheckListItem*>(*it)->setOn(false);
    static_cast<OxQ3CheckListItem*>(item)->setOn(true);
}

void OxUVSetFilterFrame::populateListview()
{
    OxNode* node = OxUVSetFilter::uvSetNode();
    if (!node)
        return;
    auto* nodeRow = new OxSaveFilterNodeListItem(m_list, node, OxQ3CheckListItem::RadioButtonController);
    nodeRow->setExpanded(true);
    QList<OxMap*> uvSets;
    OxUVSetFilter::collectUVSets(node, uvSets);
    uvFrameAddUVSetRows(nodeRow, uvSets);
    // A prop is done at this point; a figure goes on to its bones, whose rows join any from its
    // own geometry.
    auto* figure = qobject_cast<OxSkeleton*>(node);
    if (!figure)
        return;
    // A figure's bones carry UV sets of the same labels: the first bone that
    // has any stands for all.
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (OxBone* bone : qAsConst(bones)) {
        // collectUVSets appends, so without this the figure's own sets would get a second row
        // each.
        uvSets.clear();
        OxUVSetFilter::collectUVSets(bone, uvSets);
        if (!uvSets.isEmpty()) {
            uvFrameAddUVSetRows(nodeRow, uvSets);
            return;
        }
    }
}
