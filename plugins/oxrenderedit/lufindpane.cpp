/*
 * Walks from the application object to the main window, its pane manager and the named pane. It
 * stops at the first null and reports that step's code, so no step dereferences a missing one.
 */
#include "lufindpane.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxpanemgr.h"

namespace {

OxPane* failWith(int code, int* errorCode)
{
    if (errorCode)
        *errorCode = code;
    return nullptr;
}

} // namespace

OxPane* findPaneByClass(const QString& className, int* errorCode)
{
    if (!oxApp)
        return failWith(1, errorCode);
    OxMainWindow* window = oxApp->getInterface();
    if (!window)
        return failWith(2, errorCode);
    OxPaneMgr* panes = window->getPaneMgr();
    if (!panes)
        return failWith(3, errorCode);
    OxPane* pane = panes->findPane(className);
    return pane ? pane : failWith(4, errorCode);
}
