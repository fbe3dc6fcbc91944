/*
 * Puts questions to the user, or answers them from OxQuestions when a prepared answer exists or
 * the run is unattended. The four named kinds differ only in their icon and go through ask();
 * askChoice() follows the same order for buttons with free texts and works in indexes. A prepared
 * answer is looked for first, then the unattended case is handled, and only after that is a box
 * built and run. Both paths build the box with empty text and let prepare() fill it in.
 */
#include "oxmessagebox.h"

#include "oxapp.h"
#include "oxquestions.h"

#include <QLabel>
#include <QPushButton>

OxMessageBox::Button OxMessageBox::information(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                               Button defaultButton)
{
    return ask(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

OxMessageBox::Button OxMessageBox::warning(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                           Button defaultButton)
{
    return ask(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

OxMessageBox::Button OxMessageBox::critical(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                            Button defaultButton)
{
    return ask(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

OxMessageBox::Button OxMessageBox::question(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                            Button defaultButton)
{
    return ask(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

// Without a usable default, Yes and No give No, while Save and Discard, neither of them in the
// cancelling list, give Save as the lowest bit.
OxMessageBox::Button OxMessageBox::unattendedButton(Buttons buttons, Button defaultButton)
{
    if (defaultButton != QMessageBox::NoButton && buttons.testFlag(defaultButton))
        return defaultButton;
    for (Button cancelling : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort, QMessageBox::Close})
        if (buttons.testFlag(cancelling))
            return cancelling;
    // Standard buttons are single bits, so shifting tries each in turn from the lowest.
    for (uint bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1)
        if (buttons.testFlag(Button(bit)))
            return Button(bit);
    return QMessageBox::NoButton;
}

OxMessageBox::Button OxMessageBox::ask(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                                       Buttons buttons, Button defaultButton)
{
    // Title and text joined as "title: text" form the key by which an answer is matched, so
    // rewording either one changes what a prepared answer has to match.
    const QString question = title + QStringLiteral(": ") + text;
    OxAnswer answer;
    if (OxQuestions::takeAnswer(OxQuestions::MessageQuestion, question, answer)) {
        // An answer counts only if the box really offers that button. Anything else falls to the
        // unattended choice, with a warning unless the answer was a plain cancel.
        if (answer.kind == OxAnswer::Button && buttons.testFlag(answer.buttonValue))
            return answer.buttonValue;
        if (answer.kind != OxAnswer::Cancel)
            qWarning("%s(%d): %s", __FILE__, __LINE__,
                     qPrintable(QStringLiteral("%1 does not answer \"%2\"").arg(answer.describe(), question)));
        return unattendedButton(buttons, defaultButton);
    }
    if (OxQuestions::isUnattended()) {
        const Button button = unattendedButton(buttons, defaultButton);
        OxQuestions::reportUnexpected(question, OxAnswer::button(button).describe());
        return button;
    }
    // Without a parent the box belongs to the application's dialog parent, if there is an
    // application object.
    QMessageBox box(icon, title, QString(), buttons, parent ? parent : (oxApp ? oxApp->getDialogParent() : nullptr));
    prepare(box, text);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return Button(box.exec());
}

int OxMessageBox::askChoice(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                            const QStringList& buttons, int defaultIndex, int escapeIndex, const QPixmap& iconPixmap)
{
    const QString question = title + QStringLiteral(": ") + text;
    // A default out of range becomes the first button: index 5 with three buttons gives 0. The
    // same value serves when an answer does not fit and when no known button was clicked.
    const int fallback = defaultIndex >= 0 && defaultIndex < buttons.size() ? defaultIndex : 0;
    OxAnswer answer;
    if (OxQuestions::takeAnswer(OxQuestions::MessageQuestion, question, answer)) {
        if (answer.kind == OxAnswer::Choice && answer.resultValue >= 0 && answer.resultValue < buttons.size())
            return answer.resultValue;
        if (answer.kind == OxAnswer::Cancel)
            return escapeIndex >= 0 ? escapeIndex : fallback;
        qWarning("%s(%d): %s", __FILE__, __LINE__,
                 qPrintable(QStringLiteral("%1 does not answer \"%2\"").arg(answer.describe(), question)));
        return fallback;
    }
    if (OxQuestions::isUnattended()) {
        OxQuestions::reportUnexpected(question, OxAnswer::choice(fallback).describe());
        return fallback;
    }
    QMessageBox box(icon, title, QString(), QMessageBox::NoButton,
                    parent ? parent : (oxApp ? oxApp->getDialogParent() : nullptr));
    // Set before prepare(), which reads the picture to decide on the width of the text.
    if (!iconPixmap.isNull())
        box.setIconPixmap(iconPixmap);
    prepare(box, text);
    QList<QAbstractButton*> added;
    // Added in list order, so that a position in `added` is the index returned to the caller.
    for (const QString& label : buttons)
        added.append(box.addButton(label, QMessageBox::ActionRole));
    if (!added.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton*>(added.at(fallback)));
    if (escapeIndex >= 0 && escapeIndex < added.size())
        box.setEscapeButton(added.at(escapeIndex));
    box.exec();
    // For buttons with texts of their own the result of exec() is no index, so the clicked button
    // is looked up instead.
    const int chosen = added.indexOf(box.clickedButton());
    return chosen >= 0 ? chosen : fallback;
}

QString OxMessageBox::flowed(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        // Lone means that no other line break stands directly before or after, and that it is not
        // the first or last character. Both breaks of a blank line fail this and are kept.
        const bool lone = text.at(i) == QLatin1Char('\n') && i > 0 && i + 1 < text.size() &&
                          text.at(i - 1) != QLatin1Char('\n') && text.at(i + 1) != QLatin1Char('\n');
        // The end of the text built so far decides, spaces ignored: "Done.\nNext" keeps its break,
        // while "one\ntwo" becomes "one two".
        if (!lone || QStringLiteral(".:?!").contains(shown.trimmed().right(1))) {
            shown += text.at(i);
            continue;
        }
        // Adds a space only where none stands on either side, so that words are not parted by two.
        if (!shown.endsWith(QLatin1Char(' ')) && text.at(i + 1) != QLatin1Char(' '))
            shown += QLatin1Char(' ');
    }
    return shown;
}

void OxMessageBox::prepare(QMessageBox& box, const QString& text)
{
    box.setText(flowed(text));
    // Beside a picture the text keeps about forty characters a line. A box
    // wraps its text only when it would be wider than 500 pixels, so the
    // least width given here takes it past that.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // The label is found by the object name Qt gives it; if it is not there, the text simply keeps
    // its normal layout.
    if (!label || box.iconPixmap().isNull())
        return;
    // With a picture 200 pixels wide and characters averaging 7, the larger of 280 and 301 is
    // taken.
    const int pictureWidth = box.iconPixmap().width();
    label->setMinimumWidth(qMax(40 * label->fontMetrics().averageCharWidth(), 501 - pictureWidth));
}
