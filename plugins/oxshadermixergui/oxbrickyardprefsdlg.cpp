#include "oxbrickyardprefsdlg.h"

#include "oxformhelpers.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

void OxBrickYardPrefsDlg::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("OxBrickYardPrefsDlg"));
    dialog->resize(163, 55);
    formLayout = oxform::named(new QFormLayout(dialog), "formLayout");
    formLayout->setHorizontalSpacing(6);
    formLayout->setVerticalSpacing(0);
    formLayout->setContentsMargins(3, 0, 0, 0);
    label = oxform::named(new QLabel(dialog), "label");
    formLayout->setWidget(0, QFormLayout::LabelRole, label);
    brickYardCheck = oxform::named(new QCheckBox(dialog), "brickYardCheck");
    formLayout->setWidget(0, QFormLayout::FieldRole, brickYardCheck);
    label_2 = oxform::named(new QLabel(dialog), "label_2");
    formLayout->setWidget(1, QFormLayout::LabelRole, label_2);
    outPutsCheck = oxform::named(new QCheckBox(dialog), "outPutsCheck");
    formLayout->setWidget(1, QFormLayout::FieldRole, outPutsCheck);
    buttonBox = oxform::named(new QDialogButtonBox(dialog), "buttonBox");
    oxform::okCancel(buttonBox);
    formLayout->setWidget(2, QFormLayout::SpanningRole, buttonBox);

    retranslateUi(dialog);
    oxform::connectButtons(buttonBox, dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void OxBrickYardPrefsDlg::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Dialog"));
    label->setText(tr("BrickYard Left"));
    label_2->setText(tr("Outputs Left on Open"));
}
