#include "oxstartupcontentbrowser.h"

#include "oxapp.h"
#include "oxcontentfolder.h"
#include "oxlibrarypane.h"
#include "oxmainwindow.h"
#include "oxpanemgr.h"
#include "oxtutorialsfolders.h"

OxStartupContentBrowser::~OxStartupContentBrowser() = default;

void OxStartupContentBrowser::browseTutorials()
{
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
}
