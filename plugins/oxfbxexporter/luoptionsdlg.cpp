#include "luoptionsdlg.h"

#include "luexportoptions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

LuOptionsDlg::LuOptionsDlg(QWidget* parent)
    : OxFileIOFrame(QStringLiteral("Fbx Export Options"), parent, QStringLiteral("LuOptionsDlg")), options(new LuExportOptions),
      versionLabel(new QLabel(QStringLiteral("Version:"), this)), versionBox(new QComboBox(this))
{
    options->loadSettings();
    auto* row = new QHBoxLayout(this);
    versionLabel->setFixedWidth(75);
    row->addWidget(versionLabel);
    row->addWidget(versionBox);
    versionLabel->hide();
    versionBox->hide();
    connect(versionBox, &QComboBox::textActivated, this, [this](const QString& text) { options->setFileVersion(text); });
}

LuOptionsDlg::~LuOptionsDlg()
{
    if (ownsOptions)
        delete options;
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

void LuOptionsDlg::getLodSettings(OxTArray<OxLodSetting>&, bool) const {}

void LuOptionsDlg::getUvSettings(OxTArray<OxUvSetting>&, bool) const {}

void LuOptionsDlg::applyChanges() {}
