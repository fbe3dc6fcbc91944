/*
 * Builds tagged values: each factory except cancel() sets the kind and the one field that belongs
 * to it, leaving the rest at their defaults. A reader must therefore check the kind before using a
 * field, as describe() does.
 */
#include "oxanswer.h"

OxAnswer OxAnswer::button(QMessageBox::StandardButton button)
{
    OxAnswer answer;
    answer.kind = Button;
    answer.buttonValue = button;
    return answer;
}

OxAnswer OxAnswer::text(const QString& text)
{
    OxAnswer answer;
    answer.kind = Text;
    answer.textValue = text;
    return answer;
}

OxAnswer OxAnswer::files(const QStringList& files)
{
    OxAnswer answer;
    answer.kind = Files;
    answer.filesValue = files;
    return answer;
}

OxAnswer OxAnswer::dialogResult(int result)
{
    OxAnswer answer;
    answer.kind = DialogResult;
    answer.resultValue = result;
    return answer;
}

OxAnswer OxAnswer::choice(int index)
{
    OxAnswer answer;
    answer.kind = Choice;
    // Shares resultValue with dialogResult(), so only the kind tells the two apart.
    answer.resultValue = index;
    return answer;
}

OxAnswer OxAnswer::cancel()
{
    // A default-constructed answer already has the kind Cancel.
    return OxAnswer();
}

QString OxAnswer::describe() const
{
    switch (kind) {
    case Button:
        // Written in hexadecimal because standard buttons are bit flags: QMessageBox::Ok gives
        // "button 0x400".
        return QStringLiteral("button 0x%1").arg(uint(buttonValue), 0, 16);
    case Text:
        return QStringLiteral("text \"%1\"").arg(textValue);
    case Files:
        // The separator carries the inner quotes, so files a and b give: files "a", "b".
        return QStringLiteral("files \"%1\"").arg(filesValue.join(QStringLiteral("\", \"")));
    case DialogResult:
        return QStringLiteral("dialog result %1").arg(resultValue);
    case Choice:
        return QStringLiteral("choice %1").arg(resultValue);
    case Cancel:
        break;
    }
    return QStringLiteral("cancel");
}
