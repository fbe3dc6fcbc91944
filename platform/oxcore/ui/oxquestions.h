#pragma once

#include "oxanswer.h"
#include "oxcore_export.h"

#include <QString>
#include <QStringList>

class QDialog;

// The one place where every question of the program is answered: message
// boxes (OxMessageBox), input boxes (OxInputBox), file dialogs (OxFileDialog)
// and modal dialogs (OxBasicDialog::exec, OxQuestions::execDialog).
//
// A question takes the next queued answer when there is one. Without one it
// is shown to the user, unless the run is unattended (headless, no main
// window, setUnattended, or a question asked off the GUI thread): then it is
// logged as unexpected and answered with its default or cancel choice, so
// that nothing ever blocks. Answers may be queued from any thread.
class OXCORE_EXPORT OxQuestions {
public:
    enum Kind { MessageQuestion, InputQuestion, FileQuestion, DialogQuestion };

    // Answers for the next questions, taken in order.
    static void queue(const OxAnswer& answer);
    static void queueButton(QMessageBox::StandardButton button) { queue(OxAnswer::button(button)); }
    static void queueText(const QString& text) { queue(OxAnswer::text(text)); }
    static void queueFile(const QString& file) { queue(OxAnswer::files(QStringList(file))); }
    static void queueFiles(const QStringList& files) { queue(OxAnswer::files(files)); }
    static void queueDialogResult(int result) { queue(OxAnswer::dialogResult(result)); }
    static void queueChoice(int index) { queue(OxAnswer::choice(index)); }
    static void queueCancel() { queue(OxAnswer::cancel()); }
    static int pendingAnswers();
    // Forgets the queued answers and the record of asked questions.
    static void reset();

    // Every question asked since the last reset, as "title: text".
    static QStringList askedQuestions();
    // Questions that found neither a queued answer nor a user.
    static QStringList unexpectedQuestions();

    static void setUnattended(bool unattended);
    // True when questions without a queued answer must not be shown.
    static bool isUnattended();

    // Runs a modal dialog through the seam: a queued dialog result accepts or
    // rejects it without showing it (accept() runs as on OK).
    static int execDialog(QDialog* dialog);

    // For the question helpers: records the question and takes its queued
    // answer. Returns false when none is queued; `answer` is then left as is.
    static bool takeAnswer(Kind kind, const QString& question, OxAnswer& answer);
    // Records a question answered alone in an unattended run.
    static void reportUnexpected(const QString& question, const QString& answer);
};
