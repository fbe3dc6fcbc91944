/*
 * Answers questions from a queue of prepared answers before a user is asked. The queue, the
 * records and the unattended flag sit in one shared state behind one mutex, so a thread may queue
 * what another takes. The order is takeAnswer() first, then isUnattended() to decide whether the
 * question may be shown, and reportUnexpected() when it may not; execDialog() follows these steps
 * for a whole dialog.
 */
#include "oxquestions.h"

#include "oxapp.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMutex>
#include <QQueue>
#include <QThread>

namespace {

struct QuestionState {
    QMutex mutex;
    QQueue<OxAnswer> answers;
    QStringList asked;
    QStringList unexpected;
    bool unattended = false;
};

QuestionState& questionState()
{
    static QuestionState state;
    return state;
}

const char* questionKindName(OxQuestions::Kind kind)
{
    switch (kind) {
    case OxQuestions::MessageQuestion:
        return "message box";
    case OxQuestions::InputQuestion:
        return "input box";
    case OxQuestions::FileQuestion:
        return "file dialog";
    case OxQuestions::DialogQuestion:
        break;
    }
    return "dialog";
}

} // namespace

void OxQuestions::queue(const OxAnswer& answer)
{
    QuestionState& state = questionState();
    QMutexLocker lock(&state.mutex);
    state.answers.enqueue(answer);
}

int OxQuestions::pendingAnswers()
{
    QuestionState& state = questionState();
    QMutexLocker lock(&state.mutex);
    return state.answers.size();
}

// The unattended flag survives a reset; only setUnattended() changes it.
void OxQuestions::reset()
{
    QuestionState& state = questionState();
    QMutexLocker lock(&state.mutex);
    state.answers.clear();
    state.asked.clear();
    state.unexpected.clear();
}

QStringList OxQuestions::askedQuestions()
{
    QuestionState& state = questionState();
    QMutexLocker lock(&state.mutex);
    return state.asked;
}

QStringList OxQuestions::unexpectedQuestions()
{
    QuestionState& state = questionState();
    QMutexLocker lock(&state.mutex);
    return state.unexpected;
}

void OxQuestions::setUnattended(bool unattended)
{
    QuestionState& state = questionState();
    QMutexLocker lock(&state.mutex);
    state.unattended = unattended;
}

bool OxQuestions::isUnattended()
{
    // Dialogs live on the GUI thread only; a question from elsewhere cannot be shown.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread()) {
        qWarning("%s(%d): %s", __FILE__, __LINE__, "a question was asked off the GUI thread");
        return true;
    }
    {
        QuestionState& state = questionState();
        QMutexLocker lock(&state.mutex);
        if (state.unattended)
            return true;
    }
    // Without an application object there is nobody to ask, so that counts as unattended too.
    return !oxApp || oxApp->isHeadless() || !oxApp->getInterface();
}

bool OxQuestions::takeAnswer(Kind kind, const QString& question, OxAnswer& answer)
{
    QuestionState& state = questionState();
    QMutexLocker lock(&state.mutex);
    // Recorded before the queue is looked at, so questions that find no answer are listed as well.
    state.asked << question;
    if (state.answers.isEmpty())
        return false;
    answer = state.answers.dequeue();
    if (oxApp)
        oxApp->log(
            QStringLiteral("Answered %1 \"%2\" with %3").arg(QLatin1String(questionKindName(kind)), question, answer.describe()));
    return true;
}

void OxQuestions::reportUnexpected(const QString& question, const QString& answer)
{
    {
        // The inner scope ends the lock before the message is logged below.
        QuestionState& state = questionState();
        QMutexLocker lock(&state.mutex);
        state.unexpected << question;
    }
    const QString text = QStringLiteral("Unexpected question in an unattended run: \"%1\"; answered %2").arg(question, answer);
    if (oxApp)
        oxApp->warning(text);
    else
        qWarning("%s", qPrintable(text));
}

int OxQuestions::execDialog(QDialog* dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    const QString question = dialog->windowTitle().isEmpty() ? dialog->objectName() : dialog->windowTitle();
    OxAnswer answer;
    if (takeAnswer(DialogQuestion, question, answer)) {
        // The answer has already left the queue, so one of the wrong kind is used up and rejects
        // the dialog; it is not kept for a later question.
        if (answer.kind != OxAnswer::DialogResult && answer.kind != OxAnswer::Cancel)
            qWarning("%s(%d): %s", __FILE__, __LINE__,
                     qPrintable(QStringLiteral("%1 given to the dialog \"%2\"; rejected").arg(answer.describe(), question)));
        const bool accepted = answer.kind == OxAnswer::DialogResult && answer.resultValue != QDialog::Rejected;
        accepted ? dialog->accept() : dialog->reject();
        // Read back from the dialog because accept() and reject() are virtual and may be
        // overridden. A queued result of 2 returns 1 (Accepted) when QDialog's own accept() runs.
        return dialog->result();
    }
    if (isUnattended()) {
        reportUnexpected(question, QStringLiteral("by rejecting the dialog"));
        dialog->reject();
        return QDialog::Rejected;
    }
    // The qualified call skips an overridden exec(), which could otherwise lead back into this
    // function.
    return dialog->QDialog::exec();
}
