#pragma once

#include "oxcore_export.h"

#include <QString>
#include <QStringList>

class QWidget;

// File and folder dialogs of the program, answered through OxQuestions by
// queued files. Unattended or cancelled, a dialog gives no file.
class OXCORE_EXPORT OxFileDialog {
public:
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder = QString(),
                                   const QString& filter = QString());
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& folder = QString(),
                                        const QString& filter = QString());
    // `chosenFilter`, when given, receives the filter the user chose in the
    // dialog (left as it is when the answer was queued).
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder = QString(),
                                   const QString& filter = QString(), QString* chosenFilter = nullptr);
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder = QString());

private:
    enum Mode { OpenOne, OpenMany, Save, Folder };
    static QStringList ask(Mode mode, QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                           QString* chosenFilter = nullptr);
};
