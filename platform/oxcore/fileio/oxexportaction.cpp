/*
 * Runs the interactive export: it asks the export manager which file types suit the current scene,
 * lets the user pick a file, remembers the choice and passes the path back to the manager. Only
 * the path carries the chosen type onward, so its suffix decides both the remembered type and the
 * exporter.
 */
#include "oxexportaction.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxexportmgr.h"
#include "oxfilefilter.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"

#include <QFileInfo>

namespace {

// The filter of that name; -1 when none is.
int typeIndex(const OxFileFilter& filter, const QString& name)
{
    for (int i = 0; i < filter.getNumFilters(); ++i)
        if (filter.getName(i) == name)
            return i;
    return -1;
}

} // namespace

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
    // The dialog opens where the last export went, on its type.
    OxAppSettings settings(QStringLiteral("Export"));
    QString folder = settings.getValue(QStringLiteral("LastFolder")).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = oxApp->getDocumentsPath();
    // A remembered type may be missing from this scene's filters; the -1 then becomes 0 below, the
    // first filter.
    const int type = typeIndex(filter, settings.getValue(QStringLiteral("LastType")).toString());
    QString path;
    if (!window->doFileDialog(false, tr("Export"), folder, filter, path, qMax(0, type)))
        return;
    // Folder and type are stored before the export runs, so they are remembered even when it fails
    // or is cancelled.
    settings.setValue(QStringLiteral("LastFolder"), QFileInfo(path).absolutePath());
    for (int i = 0; i < filter.getNumFilters(); ++i)
        if (filter.getExtensions(i).contains(QFileInfo(path).suffix(), Qt::CaseInsensitive)) {
            settings.setValue(QStringLiteral("LastType"), filter.getName(i));
            break;
        }
    // The literal true selects the bool overload, which lets the exporter ask for options.
    exportMgr->exportFile(path, true);
}
