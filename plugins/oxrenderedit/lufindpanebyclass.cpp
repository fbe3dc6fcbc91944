/*
 * Looks the pane up through a chain of application, main window and pane manager. Each link is
 * checked before the next call uses it, and the first null ends the search with its own code.
 */
#include "lufindpanebyclass.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxpane.h"
#include "oxpanemgr.h"

namespace {
OxPane* failed(int* errorCode, int code)
{
    if (errorCode)
        *errorCode = code;
    return nullptr;
}
} // namespace

OxPane* findPaneByClass(const QString& className, int* errorCode)
{
    if (!oxApp)
        return failed(errorCode, 1);
    OxMainWindow* window = oxApp->getInterface();
    if (!window)
        return failed(errorCode, 2);
    OxPaneMgr* panes = window->getPaneMgr();
    if (!panes)
        return failed(errorCode, 3);
    OxPane* pane = panes->findPane(className);
    return pane ? pane : failed(errorCode, 4);
}
