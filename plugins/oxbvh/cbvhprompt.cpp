/*
 * Shows a warning box, then passes the same text to OxFileIO::errorShown.
 */
#include "cbvhprompt.h"

#include "oxapp.h"
#include "oxfileio.h"
#include "oxmessagebox.h"

void CBvhPrompt::warn(const QString& caption, const QString& text)
{
    OxMessageBox::warning(oxApp ? oxApp->getDialogParent() : nullptr, caption, text);
    OxFileIO::errorShown(text);
}
