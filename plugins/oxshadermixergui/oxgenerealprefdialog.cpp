/*
 * Both check boxes are filled from the stored settings when the dialog is built and written back
 * only in accept(), so a rejected dialog changes nothing.
 */
#include "oxgenerealprefdialog.h"

#include "oxappsettings.h"
#include "oxshadermixerguikeys.h"

#include <QCheckBox>

OxGenerealPrefDialog::OxGenerealPrefDialog(const QString& title, QWidget* parent) : QDialog(parent)
{
    // Must run first: the lines below already use the check boxes it sets up.
    setupUi(this);
    setWindowTitle(title);
    const OxAppSettings settings(OxShaderMixerGuiKeys::kBrickYardGroup);
    brickYardCheck->setChecked(settings.getBoolValue(OxShaderMixerGuiKeys::kTabsRight, true));
    outPutsCheck->setChecked(settings.getBoolValue(OxShaderMixerGuiKeys::kRightToLeft, true));
}

void OxGenerealPrefDialog::accept()
{
    OxAppSettings settings(OxShaderMixerGuiKeys::kBrickYardGroup);
    settings.setBoolValue(OxShaderMixerGuiKeys::kTabsRight, brickYardCheck->isChecked());
    settings.setBoolValue(OxShaderMixerGuiKeys::kRightToLeft, outPutsCheck->isChecked());
    QDialog::accept();
}
