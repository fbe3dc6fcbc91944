/*
 * Answers input questions from a queue, or shows a Qt input dialog when someone is there to reply.
 * Each getter first calls queuedText, which either delivers a text, refuses, or sets `show` to ask
 * for the dialog. A delivered text is then checked against the getter's own limits, and one that
 * fails gives the starting value with `ok` false, just like a refusal.
 */
#include "oxinputbox.h"

#include "oxapp.h"
#include "oxquestions.h"

#include <QInputDialog>

namespace {

// Without a parent of its own the dialog belongs to the application's dialog parent, if there is
// an application.
QWidget* inputParent(QWidget* parent)
{
    return parent ? parent : (oxApp ? oxApp->getDialogParent() : nullptr);
}

void setOk(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

} // namespace

// `text` is written only when the result is true. `show` is meaningful only with a false result:
// it tells "ask the user" from "cancelled".
bool OxInputBox::queuedText(const QString& title, const QString& label, QString& text, bool& show)
{
    show = false;
    // This joined form is what a queued answer is matched with: title "Rename" and label "New
    // name" make "Rename: New name".
    const QString question = title + QStringLiteral(": ") + label;
    OxAnswer answer;
    if (OxQuestions::takeAnswer(OxQuestions::InputQuestion, question, answer)) {
        if (answer.kind == OxAnswer::Text) {
            text = answer.textValue;
            return true;
        }
        // An answer of another kind is reported and then counts as a cancel; no dialog follows, as
        // `show` is still false.
        if (answer.kind != OxAnswer::Cancel)
            qWarning("%s(%d): %s", __FILE__, __LINE__,
                     qPrintable(QStringLiteral("%1 does not answer \"%2\"").arg(answer.describe(), question)));
        return false;
    }
    // Nobody could close a dialog in an unattended run, so the question is reported and cancelled.
    if (OxQuestions::isUnattended()) {
        OxQuestions::reportUnexpected(question, QStringLiteral("by cancelling"));
        return false;
    }
    show = true;
    return false;
}

QString OxInputBox::getText(QWidget* parent, const QString& title, const QString& label, const QString& text, bool* ok)
{
    QString answer;
    bool show = false;
    const bool answered = queuedText(title, label, answer, show);
    // The Qt dialog writes `ok` itself, so setOk is needed only on the queued path.
    if (show)
        return QInputDialog::getText(inputParent(parent), title, label, QLineEdit::Normal, text, ok);
    setOk(ok, answered);
    // An empty queued text is a valid answer: it is returned with `ok` true.
    return answered ? answer : text;
}

int OxInputBox::getInt(QWidget* parent, const QString& title, const QString& label, int value, int minimum, int maximum, int step,
                       bool* ok)
{
    QString answer;
    bool show = false;
    const bool answered = queuedText(title, label, answer, show);
    if (show)
        return QInputDialog::getInt(inputParent(parent), title, label, value, minimum, maximum, step, ok);
    bool converted = false;
    const int number = answer.trimmed().toInt(&converted);
    // Out of range is refused, not clamped: with limits 0 to 100 and value 5, "42" gives 42, while
    // "150" and "4.2" give 5 with `ok` false. Without an answer the text is empty and does not
    // convert.
    const bool valid = answered && converted && number >= minimum && number <= maximum;
    setOk(ok, valid);
    return valid ? number : value;
}

double OxInputBox::getDouble(QWidget* parent, const QString& title, const QString& label, double value, double minimum,
                             double maximum, int decimals, bool* ok)
{
    QString answer;
    bool show = false;
    const bool answered = queuedText(title, label, answer, show);
    if (show)
        return QInputDialog::getDouble(inputParent(parent), title, label, value, minimum, maximum, decimals, ok);
    bool converted = false;
    const double number = answer.trimmed().toDouble(&converted);
    // A NaN fails both comparisons and is refused. `decimals` shapes only the dialog; a queued
    // 2.345 is returned unrounded.
    const bool valid = answered && converted && number >= minimum && number <= maximum;
    setOk(ok, valid);
    return valid ? number : value;
}

QString OxInputBox::getItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items, int current,
                            bool editable, bool* ok)
{
    QString answer;
    bool show = false;
    const bool answered = queuedText(title, label, answer, show);
    if (show)
        return QInputDialog::getItem(inputParent(parent), title, label, items, current, editable, ok);
    // When not editable, the text must equal an item exactly, including case.
    const bool valid = answered && (editable || items.contains(answer));
    setOk(ok, valid);
    // value() gives an empty string when `current` is not an index of `items`.
    return valid ? answer : items.value(current);
}
