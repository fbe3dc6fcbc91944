/*
 * Runs the import command: it asks for a file in the main window's dialog and hands the chosen
 * path to the import manager.
 */
#include "oximportaction.h"

#include "oxapp.h"
#include "oxfilefilter.h"
#include "oximportmgr.h"
#include "oxmainwindow.h"

OxImportAction::OxImportAction() : OxAction(tr("Import..."), tr("Import a file into the scene")) {}

QString OxImportAction::getActionGroup() const
{
    return tr("File");
}

QString OxImportAction::getDefaultMenuPath() const
{
    return tr("File");
}

void OxImportAction::executeAction()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    OxImportMgr* importMgr = oxApp ? oxApp->getImportMgr() : nullptr;
    if (!window || !importMgr)
        return;
    // The dialog opens where the last import that noted its folder read from.
    const QString folder = importMgr->getImportPath().isEmpty() ? oxApp->getDocumentsPath() : importMgr->getImportPath();
    QString path;
    // The second argument asks for the importer's options dialog; the returned code is dropped
    // because the manager reports a failure itself.
    if (window->doFileDialog(true, tr("Import"), folder, importMgr->makeFileFilter(), path))
        importMgr->importFile(path, true);
}
