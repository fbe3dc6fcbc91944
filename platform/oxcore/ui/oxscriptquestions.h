#pragma once

#include "oxcore_export.h"

#include <QObject>
#include <QStringList>

// The script global "OxQuestions": lets a script (an end-to-end test run
// headless, for one) queue the answers to the questions that follow, as
// OxQuestions does for C++ code.
class OXCORE_EXPORT OxScriptQuestions : public QObject {
    Q_OBJECT
public:
    explicit OxScriptQuestions(QObject* parent = nullptr);

    // `button` is a QMessageBox button value (Yes 0x4000, No 0x10000, ...).
    Q_INVOKABLE void queueButton(int button);
    Q_INVOKABLE void queueText(const QString& text);
    Q_INVOKABLE void queueFile(const QString& file);
    Q_INVOKABLE void queueFiles(const QStringList& files);
    // 1 accepts the dialog, 0 rejects it.
    Q_INVOKABLE void queueDialogResult(int result);
    Q_INVOKABLE void queueCancel();
    Q_INVOKABLE int pendingAnswers() const;
    Q_INVOKABLE QStringList unexpectedQuestions() const;
};
