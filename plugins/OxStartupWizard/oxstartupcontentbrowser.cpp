/*
 * Takes the user to a tutorials folder in the library pane, or shows a message box when no pass of
 * the loop gets that far.
 */
#include "oxstartupcontentbrowser.h"

#include "oxapp.h"
#include "oxcontentfolder.h"
#include "oxlibrarypane.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxpanemgr.h"
#include "oxtutorialsfolders.h"

#include <QCoreApplication>

OxStartupContentBrowser::~OxStartupContentBrowser() = default;

void OxStartupContentBrowser::browseTutorials()
{
    // A pass moves on to the next folder only when the window, its pane manager or the library
    // pane is missing. With the pane present, the first folder is shown and the method returns, so
    // later folders are not visited.
    for (OxContentFolder* folder : OxTutorialsFolders::all()) {
        OxMainWindow* window = oxApp->getInterface();
        OxPaneMgr* panes = window ? window->getPaneMgr() : nullptr;
        auto* library = panes ? qobject_cast<OxLibraryPane*>(panes->findPane(QStringLiteral("OxLibraryPane"))) : nullptr;
        if (!library)
            continue;
        library->showPane();
        library->setCurrentFolder(folder->getFullPath());
        return;
    }
    // Without this the button would do nothing at all.
    OxMessageBox::information(
        oxApp->getDialogParent(), QCoreApplication::translate("OxStartupContentBrowser", "Browse All Tutorials"),
        QCoreApplication::translate("OxStartupContentBrowser",
                                    "No content folder holds a \"Tutorials\" folder. Add your content folder in the "
                                    "Library pane (Window > Library, the folder button above the list); its tutorials "
                                    "then open from here."));
}
