// The "Morphs" page of the FBX options: every figure's morphs with their
// method, "Bake", "Export" or "Ignore", and the lists they fill.
#include "luoptionsdlg.h"

#include "luexportoptions.h"
#include "oxfbxfakeitemdelegate.h"
#include "oxfbxmorphitemdelegate.h"
#include "oxmorph.h"
#include "oxmorphtreepage.h"

#include <QStyle>
#include <QTreeWidget>

namespace {

// The morphs among the modifiers, in their order; other modifiers are left out.
QList<OxMorph*> morphsAmong(const QObjectList& modifiers)
{
    QList<OxMorph*> morphs;
    for (QObject* modifier : modifiers)
        if (auto* morph = qobject_cast<OxMorph*>(modifier))
            morphs.append(morph);
    return morphs;
}

} // namespace

QWidget* LuOptionsDlg::createMorphsPage(QWidget* parent)
{
    OxMorphTreePage::Setup setup;
    setup.context = "LuOptionsDlg";
    setup.pageName = QStringLiteral("OXACOLLADAColladaMorphsOptionsPage");
    setup.combineCheckBoxName = QStringLiteral("OXACOLLADACombineMorphsCheckBox");
    setup.optionsButtonName = QStringLiteral("OXACOLLADAAdvMorphOptionsBtn");
    setup.boneTreeName = QStringLiteral("FbxExporterMorphTreeWgt");
    setup.nameTreeName = QStringLiteral("OXACOLLADAMorphTreeWidget");
    setup.offerCombine = false;
    setup.createMethodDelegate = [](QObject* owner) { return new OxFBXMorphItemDelegate(owner); };
    setup.createNameDelegate = [](QObject* owner) { return new OxFBXFakeItemDelegate(owner); };
    morphsPage = new OxMorphTreePage(setup, style()->pixelMetric(QStyle::PM_CustomBase), parent);
    return morphsPage;
}

int LuOptionsDlg::modifierIndex(QObject* modifier)
{
    return morphsPage->registerObject(modifier);
}

void LuOptionsDlg::applyChanges()
{
    if (!morphsPage->currentTree())
        return;
    QObjectList bake;
    QObjectList exported;
    morphsPage->collectCheckedChoices(bake, exported);
    options->setBakeMorphs(morphsAmong(bake));
    options->setExportMorphs(morphsAmong(exported));
}

void LuOptionsDlg::updateItemChildCheckState(QTreeWidgetItem* item, int column)
{
    morphsPage->updateItemChildCheckState(item, column);
}

void LuOptionsDlg::showAdvancedOptions()
{
    morphsPage->showAdvancedOptions();
}

void LuOptionsDlg::setCheckedMethod(const QString& method)
{
    morphsPage->setCheckedMethod(method);
}

void LuOptionsDlg::bakeAllChecked()
{
    morphsPage->bakeAllChecked();
}

void LuOptionsDlg::morphAllChecked()
{
    morphsPage->morphAllChecked();
}

void LuOptionsDlg::ignoreAllChecked()
{
    morphsPage->ignoreAllChecked();
}

void LuOptionsDlg::setSelectedMethod(const QString& method)
{
    morphsPage->setSelectedMethod(method);
}

void LuOptionsDlg::bakeAllSelected()
{
    morphsPage->bakeAllSelected();
}

void LuOptionsDlg::morphAllSelected()
{
    morphsPage->morphAllSelected();
}

void LuOptionsDlg::ignoreAllSelected()
{
    morphsPage->ignoreAllSelected();
}

void LuOptionsDlg::checkAllSelected()
{
    morphsPage->checkAllSelected();
}

void LuOptionsDlg::uncheckAllSelected()
{
    morphsPage->uncheckAllSelected();
}

void LuOptionsDlg::selectAllChecked()
{
    morphsPage->selectAllChecked();
}

void LuOptionsDlg::selectAllUnchecked()
{
    morphsPage->selectAllUnchecked();
}

void LuOptionsDlg::checkAllItems()
{
    morphsPage->checkAllItems();
}

void LuOptionsDlg::uncheckAllItems()
{
    morphsPage->uncheckAllItems();
}

void LuOptionsDlg::updateChildrenExportMethod(const QModelIndex& index)
{
    morphsPage->updateChildrenExportMethod(index);
}
