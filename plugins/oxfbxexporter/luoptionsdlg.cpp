#include "luoptionsdlg.h"

#include "luexportoptions.h"
#include "oxlodsettingsbuttongroup.h"
#include "oxlodsettingslistview.h"
#include "oxuvsettingslistview.h"
#include "oxuvsettingslistviewgb.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

LuOptionsDlg::LuOptionsDlg(QWidget* parent)
    : OxFileIOFrame(QStringLiteral("Fbx Export Options"), parent, QString()), options(new LuExportOptions)
{
    options->loadSettings();
    createPages();
}

LuOptionsDlg::~LuOptionsDlg()
{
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
    linkLodToUv();
}

QWidget* LuOptionsDlg::createGeneralPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* row = new QHBoxLayout(page);
    versionLabel = new QLabel(QStringLiteral("Version:"), page);
    versionLabel->setFixedWidth(75);
    versionBox = new QComboBox(page);
    row->addWidget(versionLabel);
    row->addWidget(versionBox);
    versionLabel->hide();
    versionBox->hide();
    connect(versionBox, &QComboBox::textActivated, this, [this](const QString& text) { options->setFileVersion(text); });
    return page;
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
    if (ownsOptions && options != optionSettings)
        delete options;
    options = optionSettings;
    ownsOptions = false;
}

void LuOptionsDlg::addVersion(const QString& version)
{
    versionBox->addItem(version);
    versionLabel->show();
    versionBox->show();
    if (options->getFileVersion() == version)
        versionBox->setCurrentIndex(versionBox->count() - 1);
}

void LuOptionsDlg::readControls()
{
    options->setFileVersion(versionBox->currentText());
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

void LuOptionsDlg::applyChanges() {}
