/*
 * Lists materials with their properties in a tree and records the checked rows for a later save.
 * Construction takes two steps: the constructor stores names and clears the choices, and build
 * makes the widgets, restores the mode and fills the tree. A subclass decides through virtual
 * methods which materials appear and how their rows are made and checked.
 */
#include "oxmaterialpresetframe.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxhelpmgr.h"
#include "oxmaterial.h"
#include "oxmaterialpresetchoices.h"
#include "oxpresetframelayout.h"
#include "oxproperty.h"
#include "oxq3buttongroup.h"
#include "oxsavefiltermateriallistitem.h"
#include "oxsavefilterpropertylistitem.h"

#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

// The choices are held by reference, so the object passed in must outlive the frame.
OxMaterialPresetFrame::OxMaterialPresetFrame(const QString& title, const QString& settingsGroup, const QString& dataGroupName,
                                             OxMaterialPresetChoices& choices)
    : OxFileIOFrame(title, nullptr, QString()), m_settingsGroup(settingsGroup), m_dataGroupName(dataGroupName), m_choices(choices)
{
    m_choices.clear();
}

// Kept out of the constructor because it calls pure virtual methods, which do not reach the
// subclass while the base is being constructed. The subclass's widgets are added before
// resetOptions runs, so an override can set them.
void OxMaterialPresetFrame::build(const QSize& smallest)
{
    QVBoxLayout* layout = OxPresetFrameLayout::create(this);
    m_dataGroup = new OxQ3ButtonGroup(tr("Data"), Qt::Vertical, this);
    m_dataGroup->setObjectName(m_dataGroupName);
    m_recordAll = new QRadioButton(tr("Record All"), m_dataGroup);
    m_dataGroup->addButton(m_recordAll, 0);
    m_recordCustom = new QRadioButton(tr("Record Custom"), m_dataGroup);
    m_dataGroup->addButton(m_recordCustom, 1);
    m_tree = new QTreeWidget(m_dataGroup);
    m_tree->setHeaderLabels({tr("Label"), tr("Name"), tr("Type"), tr("Owner")});
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setSortingEnabled(false);
    // The group lays its buttons out in a box of its own orientation.
    QLayout* groupLayout = m_dataGroup->layout();
    groupLayout->addWidget(m_tree);
    addDataWidgets(groupLayout);
    layout->addWidget(m_dataGroup);

    connect(m_dataGroup, &OxQ3ButtonGroup::idClicked, this, &OxMaterialPresetFrame::dataEnabled);
    resetOptions();
    populateListview();
    OxPresetFrameLayout::fitAtLeast(this, smallest);
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(m_dataGroup, m_dataGroup->title(), QString());
}

void OxMaterialPresetFrame::resetOptions()
{
    // Only SaveAll is read back. When it is missing, Record All is checked and dataEnabled gets id
    // 0, which closes the tree.
    const bool all = OxAppSettings(m_settingsGroup).getBoolValue(QStringLiteral("SaveAll"), true);
    m_recordAll->setChecked(all);
    m_recordCustom->setChecked(!all);
    dataEnabled(m_dataGroup->checkedId());
}

void OxMaterialPresetFrame::applyChanges()
{
    OxAppSettings settings(m_settingsGroup);
    settings.setBoolValue(QStringLiteral("SaveAll"), m_recordAll->isChecked());
    settings.setBoolValue(QStringLiteral("SaveCustom"), m_recordCustom->isChecked());
    if (!m_recordCustom->isChecked())
        return;
    // The iterator visits the nested rows too. The cast needs each row in the tree to be an
    // OxQ3CheckListItem, also rows a subclass adds through tree(). A chosen row of neither type
    // below is not recorded, but its children are still visited.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        auto* row = static_cast<OxQ3CheckListItem*>(*it);
        if (!row->isChosen())
            continue;
        if (row->type() == OxSaveFilterMaterialListItem::Rtti)
            m_choices.customMaterials.append(static_cast<OxSaveFilterMaterialListItem*>(row)->getMaterial());
        else if (row->type() == OxSaveFilterPropertyListItem::Rtti)
            m_choices.customProperties.append(static_cast<OxSaveFilterPropertyListItem*>(row)->getProperty());
    }
}

void OxMaterialPresetFrame::dataEnabled(int which)
{
    m_tree->setEnabled(which == 1);
}

void OxMaterialPresetFrame::populateListview()
{
    // Holds a reference to each listed material, as the rows get raw pointers.
    m_materials = listedMaterials();
    for (int i = 0; i < m_materials.getNum(); ++i) {
        OxMaterial* material = m_materials[i].get();
        // A new top-level row goes first, so the rows show the list reversed.
        auto* row = new OxSaveFilterMaterialListItem(m_tree, material, OxQ3CheckListItem::CheckBoxController);
        // Switched on here, the material has no property rows yet for setOn to reach; switched on
        // after they are added, it takes them along. Materials that are not selected are left as
        // created in both cases.
        if (checksBeforeProperties() && material->isSelected())
            row->setOn(true);
        m_propertyRows.addMaterialPropertyTree(material, row, propertyOrder());
        if (!checksBeforeProperties() && material->isSelected())
            row->setOn(true);
    }
}
