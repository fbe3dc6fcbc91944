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

int OxScriptMessageBox::critical(const QString& title, const QString& text)
{
    return OxMessageBox::critical(nullptr, title, text);
}

int OxScriptMessageBox::question(const QString& title, const QString& text)
{
    return OxMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}
