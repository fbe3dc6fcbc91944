/*
 * Lays out the name and orientation rows and the buttons through the OxPrefsForm helpers. setupUi
 * must run before retranslateUi, which writes to labels that are null until then.
 */
#include "oxbrikcuserprefdlgui.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

// The rows keep the numbers (2, 4 and 5) the dialog's layout has always had.
void OxBrikcUserPrefDlgUi::setupUi(QDialog* dialog)
{
    beginForm(dialog, "OxBrikcUserPrefDlgUi", {240, 63}, 0);
    // Lets the name field take the spare width when the dialog is widened.
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    nameLabel = place<QLabel>("nameLabel", 2, QFormLayout::LabelRole);
    nameEdit = place<QLineEdit>("nameEdit", 2, QFormLayout::FieldRole);
    placeButtons(5, QFormLayout::FieldRole);
    orientationCheck = place<QCheckBox>("orientationCheck", 4, QFormLayout::FieldRole);
    label = place<QLabel>("label", 4, QFormLayout::LabelRole);

    retranslateUi(dialog);
    finishForm(dialog);
}

void OxBrikcUserPrefDlgUi::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Dialog"));
    nameLabel->setText(tr("Name:"));
    label->setText(tr("Outputs Left:"));
}
