/*
 * Builds the chooser by hand: an inner widget stacks the type box and the name field, and the
 * buttons stand below it in the dialog's own layout. setupUi creates everything, then sets the
 * texts through retranslateUi and connects the buttons last.
 */
#include "oxchooserdialog.h"

#include "oxformhelpers.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

void OxChooserDialog::setupUi(QDialog* dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("OxChooserDialog"));
    dialog->resize(231, 93);
    verticalLayout = oxform::named(new QVBoxLayout(dialog), "verticalLayout");
    oxform::space(verticalLayout, 0, {3, 0, 3, 0});
    widget = oxform::named(new QWidget(dialog), "widget");
    verticalLayout_2 = oxform::named(new QVBoxLayout(widget), "verticalLayout_2");
    oxform::space(verticalLayout_2, 0, {0, 0, 0, 0});
    typeLabel = oxform::named(new QLabel(widget), "typeLabel");
    verticalLayout_2->addWidget(typeLabel);
    selectionBox = oxform::named(new QComboBox(widget), "selectionBox");
    selectionBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    verticalLayout_2->addWidget(selectionBox);
    nameLabel = oxform::named(new QLabel(widget), "nameLabel");
    verticalLayout_2->addWidget(nameLabel);
    nameBox = oxform::named(new QLineEdit(widget), "nameBox");
    verticalLayout_2->addWidget(nameBox);
    verticalLayout->addWidget(widget);
    buttonBox = oxform::named(new QDialogButtonBox(dialog), "buttonBox");
    oxform::okCancel(buttonBox);
    buttonBox->setCenterButtons(false);
    verticalLayout->addWidget(buttonBox);

    retranslateUi(dialog);
    oxform::connectButtons(buttonBox, dialog);
    // Matches slots of the dialog to children by object name, so it has to follow the naming of
    // the widgets above.
    QMetaObject::connectSlotsByName(dialog);
}

void OxChooserDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("New..."));
    typeLabel->setText(tr("Type:"));
    nameLabel->setText(tr("Name:"));
}
