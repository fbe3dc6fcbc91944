#pragma once

#include "oxcore_export.h"

#include <QObject>

// The script global "MessageBox": message boxes for scripts, through the same
// question seam as the program's own (OxMessageBox). Each returns the
// QMessageBox button chosen.
class OXCORE_EXPORT OxScriptMessageBox : public QObject {
    Q_OBJECT
public:
    explicit OxScriptMessageBox(QObject* parent = nullptr);

    Q_INVOKABLE int information(const QString& title, const QString& text);
    Q_INVOKABLE int warning(const QString& title, const QString& text);
    // The form presets write: text first, then the title and the texts of up
    // to two buttons (an empty one is left out); returns the chosen button's index.
    Q_INVOKABLE int warning(const QString& text, const QString& title, const QString& button0, const QString& button1);
    Q_INVOKABLE int critical(const QString& title, const QString& text);
    // Yes and No; No unless the user says otherwise.
    Q_INVOKABLE int question(const QString& title, const QString& text);
};
