#include "cbvhprompt.h"

#include "oxapp.h"
#include "oxbasicdialog.h"
#include "oxfileio.h"
#include "oxmessagebox.h"

#include <QDialog>
#include <QLabel>

void CBvhPrompt::warn(const QString& caption, const QString& text)
{
    OxMessageBox::warning(oxApp ? oxApp->getDialogParent() : nullptr, caption, text);
    OxFileIO::errorShown(text);
}

bool CBvhPrompt::confirm(const QString& caption, const QString& text)
{
    OxBasicDialog dialog(oxApp ? oxApp->getDialogParent() : nullptr, caption);
    dialog.setWindowTitle(caption);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    dialog.addWidget(label);
    return dialog.exec() == QDialog::Accepted;
}
