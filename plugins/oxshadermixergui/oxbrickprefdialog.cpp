/*
 * Fills its widgets once, from the window's brick user and current orientation, and later hands
 * back whatever they hold; nothing is written to the user or the window here, so cancelling needs
 * no clean-up.
 */
#include "oxbrickprefdialog.h"

#include "ioxbrickuser.h"
#include "oxbrickuserscene.h"
#include "oxshadermixerdockwidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

OxBrickPrefDialog::OxBrickPrefDialog(const QString& title, OxShaderMixerDockWidget* window, QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    setWindowTitle(title);
    IOxBrickUser* user = window->getBrickScene()->getBrickUser();
    nameLabel->setText(tr("%1 Name").arg(user->getTypeName()));
    nameEdit->setText(user->getName());
    orientationCheck->setChecked(window->isRightToLeft());
}

QString OxBrickPrefDialog::getName() const
{
    return nameEdit->text();
}

bool OxBrickPrefDialog::outputsLeft() const
{
    return orientationCheck->isChecked();
}
