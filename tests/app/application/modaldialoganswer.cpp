/*
 * Answers a modal dialog from within its own event loop: a 50 ms timer, started before the
 * blocking call that opens it, polls the active modal widget.
 */
#include "modaldialoganswer.h"

#include "oxquestions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace oxtest {

bool answerModalDialog(const std::function<bool(QWidget*)>& recognise, const std::function<void(QWidget*)>& answer,
                       const std::function<void()>& open)
{
    OxQuestions::setUnattended(false);
    bool answered = false;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // Once one dialog is answered, whatever is still open falls to the timeout branch; its
        // clock starts before `open`, not when a dialog appears.
        if (!answered && recognise(dialog)) {
            answered = true;
            answer(dialog);
        } else if (waited.elapsed() > 20000) {
            ADD_FAILURE() << "a dialog nobody answers: " << dialog->windowTitle().toStdString();
            dialog->close();
        }
    });
    poll.start(50);
    open();
    poll.stop();
    OxQuestions::setUnattended(true);
    return answered;
}

} // namespace oxtest
