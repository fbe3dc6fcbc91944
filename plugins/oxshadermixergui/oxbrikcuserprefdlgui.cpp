#include "oxbrikcuserprefdlgui.h"

#include "oxformhelpers.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

void OxBrikcUserPrefDlgUi::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("OxBrikcUserPrefDlgUi"));
    dialog->resize(240, 63);
    formLayout = oxform::named(new QFormLayout(dialog), "formLayout");
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    formLayout->setHorizontalSpacing(0);
    formLayout->setVerticalSpacing(0);
    formLayout->setContentsMargins(3, 0, 0, 0);
    nameLabel = oxform::named(new QLabel(dialog), "nameLabel");
    formLayout->setWidget(2, QFormLayout::LabelRole, nameLabel);
    nameEdit = oxform::named(new QLineEdit(dialog), "nameEdit");
    formLayout->setWidget(2, QFormLayout::FieldRole, nameEdit);
    buttonBox = oxform::named(new QDialogButtonBox(dialog), "buttonBox");
    oxform::okCancel(buttonBox);
    formLayout->setWidget(5, QFormLayout::FieldRole, buttonBox);
    orientationCheck = oxform::named(new QCheckBox(dialog), "orientationCheck");
    formLayout->setWidget(4, QFormLayout::FieldRole, orientationCheck);
    label = oxform::named(new QLabel(dialog), "label");
    formLayout->setWidget(4, QFormLayout::LabelRole, label);

    retranslateUi(dialog);
    oxform::connectButtons(buttonBox, dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void OxBrikcUserPrefDlgUi::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Dialog"));
    nameLabel->setText(tr("Name:"));
    label->setText(tr("Outputs Left:"));
}
