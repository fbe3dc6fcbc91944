#include "oxq3messagebox.h"

#include "oxmessagebox.h"

bool OxQ3MessageBox::query(const QString& caption, const QString& text, const QString& yesText, const QString& noText,
                           QWidget* parent)
{
    return OxMessageBox::askChoice(QMessageBox::Question, parent, caption, text, {yesText, noText}, 0) == 0;
}
