#include "oxexportaction.h"

#include "oxapp.h"
#include "oxexportmgr.h"
#include "oxfilefilter.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"

OxExportAction::OxExportAction() : OxAction(tr("Export..."), tr("Export the scene to a file")) {}

QString OxExportAction::getActionGroup() const
{
    return tr("File");
}

QString OxExportAction::getDefaultMenuPath() const
{
    return tr("File");
}

void OxExportAction::executeAction()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    OxExportMgr* exportMgr = oxApp ? oxApp->getExportMgr() : nullptr;
    if (!window || !exportMgr)
        return;
    const OxFileFilter filter = exportMgr->makeFileFilter();
    if (filter.getNumFilters() == 0) {
        OxMessageBox::warning(oxApp->getDialogParent(), tr("Export"), tr("No exporter can write this scene."));
        return;
    }
    QString path;
    if (window->doFileDialog(false, tr("Export"), oxApp->getDocumentsPath(), filter, path))
        exportMgr->exportFile(path, true);
}
