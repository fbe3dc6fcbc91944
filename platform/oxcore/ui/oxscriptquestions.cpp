/*
 * Passes each call straight to OxQuestions and keeps no state, so answers queued by a script share
 * one queue with those from C++ code and outlive this object.
 */
#include "oxscriptquestions.h"

#include "oxquestions.h"

OxScriptQuestions::OxScriptQuestions(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("OxQuestions"));
}

void OxScriptQuestions::queueButton(int button)
{
    // The number is cast unchecked, so it must be a valid button value.
    OxQuestions::queueButton(QMessageBox::StandardButton(button));
}

void OxScriptQuestions::queueText(const QString& text)
{
    OxQuestions::queueText(text);
}

void OxScriptQuestions::queueFile(const QString& file)
{
    OxQuestions::queueFile(file);
}

void OxScriptQuestions::queueFiles(const QStringList& files)
{
    OxQuestions::queueFiles(files);
}

void OxScriptQuestions::queueDialogResult(int result)
{
    OxQuestions::queueDialogResult(result);
}

void OxScriptQuestions::queueCancel()
{
    OxQuestions::queueCancel();
}

int OxScriptQuestions::pendingAnswers() const
{
    return OxQuestions::pendingAnswers();
}

QStringList OxScriptQuestions::unexpectedQuestions() const
{
    return OxQuestions::unexpectedQuestions();
}
