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
