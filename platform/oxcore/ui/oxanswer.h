#pragma once

#include "oxcore_export.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

// One prepared answer to a question the program asks: the button of a
// message box, the text of an input box, the files of a file dialog or the
// result of a modal dialog. Tests and unattended runs queue them with
// OxQuestions.
struct OXCORE_EXPORT OxAnswer {
    enum Kind { Button, Text, Files, DialogResult, Cancel, Choice };

    static OxAnswer button(QMessageBox::StandardButton button);
    static OxAnswer text(const QString& text);
    static OxAnswer files(const QStringList& files);
    static OxAnswer dialogResult(int result);
    // The button, counted from 0, of a message box with buttons of its own texts.
    static OxAnswer choice(int index);
    // Cancels whatever question comes next (Cancel button, no text, no file, rejected dialog).
    static OxAnswer cancel();

    QString describe() const;

    Kind kind = Cancel;
    QMessageBox::StandardButton buttonValue = QMessageBox::NoButton;
    QString textValue;
    QStringList filesValue;
    int resultValue = 0;
};
