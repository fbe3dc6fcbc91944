/*
 * Fills a pose tree and a material tree from the primary selection and turns the checked rows into
 * the shared choices. The constructor empties those choices and creates both groups before it
 * restores the stored modes and fills the trees, since both steps work on the finished widgets.
 * applyChanges stores the two modes in the settings and collects rows only for a group set to
 * Record Custom.
 */
#include "oxcharacterfilterframe.h"

#include "oxappsettings.h"
#include "oxbone.h"
#include "oxcharacterfilter.h"
#include "oxcharacterfilterchoices.h"
#include "oxmaterial.h"
#include "oxpresetframelayout.h"
#include "oxq3buttongroup.h"
#include "oxq3popupmenu.h"
#include "oxsavefiltermateriallistitem.h"
#include "oxsavefilternodelistitem.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// resetOptions finds the stored modes by these names; after a renaming it would fall back to its
// default, true.
const QString kCharacterFilterGroup = QStringLiteral("CharacterFilter");
const QString kSaveCustomPose = QStringLiteral("SaveCustomPose");
const QString kSaveCustomMaterial = QStringLiteral("SaveCustomMaterial");

// The id given here is what idClicked and checkedId report later: 0 for Record All, 1 for Record
// Custom.
QRadioButton* characterFrameRadio(const QString& text, OxQ3ButtonGroup* group, int id)
{
    auto* button = new QRadioButton(text, group);
    group->addButton(button, id);
    return button;
}

} // namespace

OxCharacterFilterFrame::OxCharacterFilterFrame() : OxFileIOFrame(tr("Save Character Preset Options"))
{
    OxCharacterFilterChoices::shared().clearCustom();
    QVBoxLayout* layout = OxPresetFrameLayout::create(this);

    m_pose = OxPresetChannelTree::createDataGroup(tr("Pose"), this);
    connect(m_pose.selectionButton, &QPushButton::clicked, this, &OxCharacterFilterFrame::showAdvOptions);
    layout->addWidget(m_pose.group);
    m_popup = OxPresetChannelTree::createSelectionMenu(this);

    m_materialGroup = new OxQ3ButtonGroup(tr("Materials"), Qt::Vertical, this);
    m_materialGroup->setObjectName(QStringLiteral("MaterialFilterData"));
    m_materialRecordAll = characterFrameRadio(tr("Record All"), m_materialGroup, 0);
    m_materialGroup->layout()->addWidget(m_materialRecordAll);
    m_materialRecordCustom = characterFrameRadio(tr("Record Custom"), m_materialGroup, 1);
    m_materialGroup->layout()->addWidget(m_materialRecordCustom);
    m_materialTree = OxPresetChannelTree::createTree(m_materialGroup);
    m_materialGroup->layout()->addWidget(m_materialTree);
    layout->addWidget(m_materialGroup);

    connect(m_pose.group, &OxQ3ButtonGroup::idClicked, this, &OxCharacterFilterFrame::customPoseEnabled);
    connect(m_materialGroup, &OxQ3ButtonGroup::idClicked, this, &OxCharacterFilterFrame::customMaterialEnabled);
    resetOptions();
    populateListview();
    OxPresetFrameLayout::fitAtLeast(this, QSize(400, 400));
    OxPresetChannelTree::registerGroupHelp({m_pose.group, m_materialGroup});
}

OxCharacterFilterFrame::~OxCharacterFilterFrame() = default;

void OxCharacterFilterFrame::resetOptions()
{
    const OxAppSettings settings(kCharacterFilterGroup);
    // A missing setting reads as true, which checks id 1 and so opens the tree. The slot is called
    // directly, so the enabled state follows the stored mode without waiting for a click.
    m_pose.group->setCheckedId(settings.getBoolValue(kSaveCustomPose, true) ? 1 : 0);
    customPoseEnabled(m_pose.group->checkedId());
    m_materialGroup->setCheckedId(settings.getBoolValue(kSaveCustomMaterial, true) ? 1 : 0);
    customMaterialEnabled(m_materialGroup->checkedId());
}

void OxCharacterFilterFrame::customPoseEnabled(int which)
{
    m_pose.tree->setEnabled(which != 0);
    m_pose.selectionButton->setEnabled(which != 0);
}

void OxCharacterFilterFrame::customMaterialEnabled(int which)
{
    m_materialTree->setEnabled(which != 0);
}

void OxCharacterFilterFrame::applyChanges()
{
    OxAppSettings settings(kCharacterFilterGroup);
    settings.setBoolValue(kSaveCustomPose, m_pose.recordCustom->isChecked());
    settings.setBoolValue(kSaveCustomMaterial, m_materialRecordCustom->isChecked());
    OxCharacterFilterChoices& choices = OxCharacterFilterChoices::shared();
    if (m_pose.recordCustom->isChecked())
        OxPresetChannelTree::collectChosenRows(m_pose.tree, choices);
    // With Record All no material rows are gathered, and the pose rows collected above still
    // stand.
    if (!m_materialRecordCustom->isChecked())
        return;
    // Property rows as in the pose tree; the materials are the top rows.
    OxPresetChannelTree::collectChosenRows(m_materialTree, choices);
    for (int i = 0; i < m_materialTree->topLevelItemCount(); ++i) {
        // The cast relies on populateListview, which makes each top row of this tree an
        // OxSaveFilterMaterialListItem.
        auto* row = static_cast<OxSaveFilterMaterialListItem*>(m_materialTree->topLevelItem(i));
        if (row->isChosen())
            choices.customMaterials.append(row->getMaterial());
    }
}

void OxCharacterFilterFrame::populateListview()
{
    // Without a scene or a selection both trees stay empty.
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (!node)
        return;
    // A selected bone stands for its whole figure: the trees then list the figure, not just that
    // bone.
    if (node->getSkeleton() && qobject_cast<OxBone*>(node))
        node = node->getSkeleton();
    m_node = node;
    auto* nodeRow = new OxSaveFilterNodeListItem(m_pose.tree, node, OxQ3CheckListItem::CheckBoxController);
    QTreeWidgetItem* after = m_channelTree.addNodePropertyTree(node, nodeRow);
    // Every child of a figure gets a row, props parented to it too.
    if (node->getSkeleton()) {
        // Each call gets the row returned by the one before, which chains the children's rows
        // below nodeRow.
        for (int i = 0; i < node->getNumNodeChildren(); ++i)
            after = m_channelTree.addBoneItems(node->getNodeChild(i), nodeRow, after);
    }

    // collectMaterials appends to the list it is given, so it is emptied first. The list holds a
    // reference to each material, while the rows are handed raw pointers.
    m_collectedMaterials.clear();
    OxCharacterFilter::collectMaterials(node, m_collectedMaterials);
    for (const OxTSharedPointer<OxMaterial>& material : m_collectedMaterials) {
        auto* row = new OxSaveFilterMaterialListItem(m_materialTree, material.get(), OxQ3CheckListItem::CheckBoxController);
        m_channelTree.addMaterialPropertyTree(material.get(), row);
        // Set on once its rows are there, so that they are on too.
        if (material->isSelected())
            row->setOn(true);
    }
}

void OxCharacterFilterFrame::showAdvOptions()
{
    // The menu opens just under the button: for a button 24 pixels high, 26 pixels below its top
    // edge. The chosen id goes straight to applySelection.
    applySelection(m_pose.tree,
                   m_popup->chooseId(m_pose.selectionButton->mapToGlobal(QPoint(0, m_pose.selectionButton->height() + 2))));
}

void OxCharacterFilterFrame::applySelection(QTreeWidget* tree, int entryId)
{
    OxPresetChannelTree::applySelection(tree, entryId, Qt::CaseSensitive);
}
