/*
 * Moves export settings between an options object and the dialog's controls. Construction loads
 * the dialog's own options, builds the tabs and then shows the values. Some slots write to the
 * options as soon as the user clicks, while the remaining general choices stay in the controls
 * until readControls collects them. The LOD and UV choices live in their pages' list views and are
 * fetched from there on request.
 */
#include "luoptionsdlg.h"

#include "luexportoptions.h"
#include "oxlodsettingsbuttongroup.h"
#include "oxlodsettingslistview.h"
#include "oxq3buttongroup.h"
#include "oxuvsettingslistview.h"
#include "oxuvsettingslistviewgb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Sets a control from the options only while the user can change it.
void showChecked(QCheckBox* box, bool checked)
{
    // A disabled control keeps the state it has, which matters for the binary box while embedding
    // holds it disabled. Setting the check from code emits no clicked(), so showing options does
    // not run the click slots.
    if (box->isEnabled())
        box->setChecked(checked);
}

// The results are added together by readControls, which equals combining flags only while each
// flag is a distinct bit and is used once per sum.
unsigned bitIf(const QCheckBox* box, unsigned bit)
{
    return box->isChecked() ? bit : 0;
}

} // namespace

LuOptionsDlg::LuOptionsDlg(QWidget* parent)
    : OxFileIOFrame(QStringLiteral("Fbx Export Options"), parent, QString()), options(new LuExportOptions)
{
    options->loadSettings();
    createPages();
}

LuOptionsDlg::~LuOptionsDlg()
{
    // Options handed in through setExportOptions belong to the caller and are left alone here.
    if (ownsOptions)
        delete options;
}

void LuOptionsDlg::createPages()
{
    const int margin = style()->pixelMetric(QStyle::PM_CustomBase);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    tabs = new QTabWidget(this);
    layout->addWidget(tabs);
    tabs->addTab(createGeneralPage(this), QStringLiteral("General"));
    createLodPage();
    tabs->addTab(lodPage, QStringLiteral("LOD Levels"));
    createUvPage();
    tabs->addTab(uvPage, QStringLiteral("UV Sets"));
    // Both list views must exist by now, as the link is skipped if either page is null.
    linkLodToUv();
    tabs->addTab(createMorphsPage(this), tr("Morphs"));
    // Comes after the General page is built, because updateControls checks only the options for
    // null and uses the controls directly.
    updateControls();
}

void LuOptionsDlg::createLodPage()
{
    lodPage = new OxLodSettingsButtonGroup(this, QStringLiteral("FbxExLodOptions"));
    lodPage->getListView()->fillFromScene();
}

void LuOptionsDlg::createUvPage()
{
    uvPage = new OxUvSettingsListViewGB(this, QStringLiteral("FbxExUvOptions"));
    uvPage->getListView()->fillFromScene();
}

void LuOptionsDlg::linkLodToUv()
{
    if (lodPage && uvPage)
        uvPage->getListView()->connectLodList(lodPage->getListView());
}

void LuOptionsDlg::setExportOptions(LuExportOptions* optionSettings)
{
    if (!optionSettings)
        return;
    // Passing the object already in use must not delete it; it is kept and only the ownership is
    // given up.
    if (ownsOptions && options != optionSettings)
        delete options;
    options = optionSettings;
    ownsOptions = false;
    updateControls();
}

void LuOptionsDlg::resetOptions()
{
    options->loadSettings();
    updateControls();
}

void LuOptionsDlg::slotSetDefaults()
{
    options->resetDefaults();
    updateControls();
}

void LuOptionsDlg::addVersion(const QString& version)
{
    versionBox->addItem(version);
    versionLabel->show();
    versionBox->show();
    // The new entry is the last one, so the third version added is selected as index 2. Selecting
    // it from code does not emit textActivated, so slotVersion does not run.
    if (options->getFileVersion() == version)
        versionBox->setCurrentIndex(versionBox->count() - 1);
}

void LuOptionsDlg::slotExportTypeChanged(int radioID)
{
    // Ids above 2 leave the stored format as it was.
    if (radioID <= 2)
        options->setFileFormat(radioID);
}

void LuOptionsDlg::slotExportBinary()
{
    // The box is found through sender(), so a direct call, with no signal behind it, changes
    // nothing.
    if (auto* box = qobject_cast<QCheckBox*>(sender()))
        options->setFileBinary(box->isChecked() ? 1 : 0);
}

void LuOptionsDlg::slotEmbedTextures()
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (!box)
        return;
    options->setFileEmbedTex(box->isChecked() ? 1 : 0);
    if (box->isChecked()) {
        options->setFileBinary(1);
        // Embedding needs binary output, so the binary box has to show its check before it is
        // disabled. In the opposite order showChecked would skip it, and readControls could later
        // store 0 from an unchecked box.
        updateControls();
        binaryBox->setEnabled(false);
    } else {
        binaryBox->setEnabled(true);
    }
}

void LuOptionsDlg::slotVersion(const QString& text)
{
    options->setFileVersion(text);
}

void LuOptionsDlg::slotMultiTexChanged(int)
{
    // The combo box offers a single entry, so the selected index is ignored and 0 is stored.
    options->setMultiLayerTex(0);
}

void LuOptionsDlg::slotOptChanged() {}

void LuOptionsDlg::slotChooseMorphs(bool) {}

void LuOptionsDlg::updateControls()
{
    if (!options)
        return;
    if (exportTypeGroup->isEnabled())
        exportTypeGroup->setCheckedId(options->getFileFormat());
    showChecked(binaryBox, options->getFileBinary() != 0);
    showChecked(embedBox, options->getFileEmbedTex() != 0);
    showChecked(selectionBox, options->getFileNodeSelOnly() != 0);
    showChecked(camerasBox, options->exportCameras());
    showChecked(lightsBox, options->exportLights());
    showChecked(figuresBox, options->exportFigures());
    showChecked(propsBox, options->exportProps());
    showChecked(textureDefinitionsBox, options->exportTextureDefinitions());
    showChecked(activeMorphsBox, options->exportSceneActiveMorphs());
    showChecked(animationsBox, options->exportAnimations());
    showChecked(riggingBox, options->exportRigging());
    showChecked(weldBox, options->weldGeometry());
    showChecked(lockConformersBox, options->lockConformers());
    if (layeredTextureBox->isEnabled())
        layeredTextureBox->setCurrentIndex(0);
    showChecked(jointWeightsBox, options->getFigRigWeight() != 0);
    showChecked(copyTexturesBox, options->getFileCopyTex() != 0);
    showChecked(skipInvisibleBox, options->getSkipInvisibleGeom());
}

void LuOptionsDlg::readControls()
{
    if (!options)
        return;
    // The hidden formats are not written from here.
    options->setFileFormat(exportTypeGroup->checkedId() == 1 ? 1 : 0);
    options->setFileBinary(binaryBox->isChecked() ? 1 : 0);
    options->setFileEmbedTex(embedBox->isChecked() ? 1 : 0);
    options->setFileVersion(versionBox->currentText());
    options->setFileNodeSelOnly(selectionBox->isChecked() ? 1 : 0);
    options->setSceneNodes(bitIf(camerasBox, LuExportOptions::Cameras) + bitIf(lightsBox, LuExportOptions::Lights) +
                           bitIf(figuresBox, LuExportOptions::Figures) + bitIf(propsBox, LuExportOptions::Props));
    // Bit 0x1 of the scene components is always on.
    options->setSceneComponents(0x1 + bitIf(textureDefinitionsBox, LuExportOptions::TextureDefinitions) +
                                bitIf(activeMorphsBox, LuExportOptions::SceneActiveMorphs) +
                                bitIf(animationsBox, LuExportOptions::Animations));
    // The one morph box feeds two masks: SceneActiveMorphs above and FigureActiveMorphs here.
    // updateControls reads it back from the scene flag alone.
    options->setFigureComponents(bitIf(riggingBox, LuExportOptions::Rigging) + bitIf(weldBox, LuExportOptions::WeldGeometry) +
                                 bitIf(activeMorphsBox, LuExportOptions::FigureActiveMorphs) +
                                 bitIf(lockConformersBox, LuExportOptions::LockConformers));
    options->setMultiLayerTex(0);
    options->setFigRigWeight(jointWeightsBox->isChecked() ? 1 : 0);
    options->setFileCopyTex(copyTexturesBox->isChecked() ? 1 : 0);
    options->setSkipInvisibleGeom(skipInvisibleBox->isChecked());
}

void LuOptionsDlg::getLodSettings(OxTArray<OxLodSetting>& out, bool changedOnly) const
{
    if (lodPage)
        lodPage->getListView()->getLodSettings(out, changedOnly);
}

void LuOptionsDlg::getUvSettings(OxTArray<OxUvSetting>& out, bool changedOnly) const
{
    if (uvPage)
        uvPage->getListView()->getUvSettings(out, changedOnly);
}
