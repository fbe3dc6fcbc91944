/*
 * Forwards script calls to OxMessageBox without a parent widget. The two warning forms differ in
 * argument count and order, and in their result: a button value from the short one, an index from
 * the long one.
 */
#include "oxscriptmessagebox.h"

#include "oxmessagebox.h"

OxScriptMessageBox::OxScriptMessageBox(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("MessageBox"));
}

int OxScriptMessageBox::information(const QString& title, const QString& text)
{
    return OxMessageBox::information(nullptr, title, text);
}

int OxScriptMessageBox::warning(const QString& title, const QString& text)
{
    return OxMessageBox::warning(nullptr, title, text);
}

int OxScriptMessageBox::warning(const QString& text, const QString& title, const QString& button0, const QString& button1)
{
    // Skipping an empty text shifts the index: with button0 empty and button1 "Close", Close is 0.
    // With both empty, a single OK remains.
    QStringList buttons;
    for (const QString& button : {button0, button1})
        if (!button.isEmpty())
            buttons << button;
    if (buttons.isEmpty())
        buttons << QStringLiteral("OK");
    return OxMessageBox::askChoice(QMessageBox::Warning, nullptr, title, text, buttons, 0, buttons.size() - 1);
}

int OxScriptMessageBox::critical(const QString& title, const QString& text)
{
    return OxMessageBox::critical(nullptr, title, text);
}

int OxScriptMessageBox::question(const QString& title, const QString& text)
{
    return OxMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}
