/*
 * Builds a preference form in a fixed order: beginForm() creates the layout that place() needs,
 * and placeButtons() the button box that finishForm() connects.
 */
#include "oxprefsform.h"

#include <QDialog>
#include <QDialogButtonBox>

void OxPrefsForm::beginForm(QDialog* dialog, const char* name, const QSize& size, int horizontalSpacing)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(name));
    dialog->resize(size);
    formLayout = oxform::named(new QFormLayout(dialog), QStringLiteral("formLayout"));
    formLayout->setHorizontalSpacing(horizontalSpacing);
    formLayout->setVerticalSpacing(0);
    formLayout->setContentsMargins(3, 0, 0, 0);
}

void OxPrefsForm::placeButtons(int row, QFormLayout::ItemRole role)
{
    buttonBox = place<QDialogButtonBox>("buttonBox", row, role);
    oxform::okCancel(buttonBox);
}

void OxPrefsForm::finishForm(QDialog* dialog)
{
    oxform::connectButtons(buttonBox, dialog);
    // Matches slots to child widgets by object name, so the widgets must already exist and be
    // named.
    QMetaObject::connectSlotsByName(dialog);
}
