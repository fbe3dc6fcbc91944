/*
 * Builds the form with the helpers of OxPrefsForm: two rows of label and check box, then the
 * buttons. setupUi makes the widgets before retranslateUi, which dereferences the labels to set
 * their texts.
 */
#include "oxbrickyardprefsdlg.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>

void OxBrickYardPrefsDlg::setupUi(QDialog* dialog)
{
    beginForm(dialog, "OxBrickYardPrefsDlg", {163, 55}, 6);
    label = place<QLabel>("label", 0, QFormLayout::LabelRole);
    brickYardCheck = place<QCheckBox>("brickYardCheck", 0, QFormLayout::FieldRole);
    label_2 = place<QLabel>("label_2", 1, QFormLayout::LabelRole);
    outPutsCheck = place<QCheckBox>("outPutsCheck", 1, QFormLayout::FieldRole);
    placeButtons(2, QFormLayout::SpanningRole);

    // The check boxes get no text of their own.
    retranslateUi(dialog);
    finishForm(dialog);
}

void OxBrickYardPrefsDlg::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Dialog"));
    label->setText(tr("BrickYard Left"));
    label_2->setText(tr("Outputs Left on Open"));
}
