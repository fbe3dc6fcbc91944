#include "oxmessagebox.h"

#include "oxapp.h"
#include "oxquestions.h"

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

OxMessageBox::Button OxMessageBox::unattendedButton(Buttons buttons, Button defaultButton)
{
    if (defaultButton != QMessageBox::NoButton && buttons.testFlag(defaultButton))
        return defaultButton;
    for (Button cancelling : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort, QMessageBox::Close})
        if (buttons.testFlag(cancelling))
            return cancelling;
    for (uint bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1)
        if (buttons.testFlag(Button(bit)))
            return Button(bit);
    return QMessageBox::NoButton;
}

OxMessageBox::Button OxMessageBox::ask(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                                       Buttons buttons, Button defaultButton)
{
    const QString question = title + QStringLiteral(": ") + text;
    OxAnswer answer;
    if (OxQuestions::takeAnswer(OxQuestions::MessageQuestion, question, answer)) {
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
    QMessageBox box(icon, title, text, buttons, parent ? parent : (oxApp ? oxApp->getDialogParent() : nullptr));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return Button(box.exec());
}

int OxMessageBox::askChoice(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                            const QStringList& buttons, int defaultIndex, int escapeIndex, const QPixmap& iconPixmap)
{
    const QString question = title + QStringLiteral(": ") + text;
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
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent ? parent : (oxApp ? oxApp->getDialogParent() : nullptr));
    if (!iconPixmap.isNull())
        box.setIconPixmap(iconPixmap);
    QList<QAbstractButton*> added;
    for (const QString& label : buttons)
        added.append(box.addButton(label, QMessageBox::ActionRole));
    if (!added.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton*>(added.at(fallback)));
    if (escapeIndex >= 0 && escapeIndex < added.size())
        box.setEscapeButton(added.at(escapeIndex));
    box.exec();
    const int chosen = added.indexOf(box.clickedButton());
    return chosen >= 0 ? chosen : fallback;
}
