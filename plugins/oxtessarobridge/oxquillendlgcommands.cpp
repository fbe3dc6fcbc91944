// The commands of the Quillen dialog around its list: choosing geometry
// files, loading configurations and saving a project or object configurations.
#include "oxquillendlg.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxconfigurationsaveoptionsdlg.h"
#include "oxfiledialog.h"
#include "oxfilefilter.h"
#include "oxfileio.h"
#include "oximportmgr.h"
#include "oxmainwindow.h"
#include "oxmorphsourcelist.h"

namespace {
// This is the same settings group that the dialog uses for its preset and scope, so a new key here
// must differ from "Nodes" and "Preset".
const QString commandsGroup = QStringLiteral("QuillenPro");
const QString chooserFolderKey = QStringLiteral("LastDirectory");

QString configurationFilter()
{
    return QObject::tr("Configuration files (*.kyx )");
}
} // namespace

void OxQuillenDlg::chooseFiles()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window || !oxApp->getImportMgr())
        return;
    OxAppSettings settings(commandsGroup);
    QString folder = settings.getStringValue(chooserFolderKey);
    // Before any folder has been remembered the chooser opens in the documents folder.
    if (folder.isEmpty())
        folder = oxApp->getDocumentsPath();
    QStringList chosen;
    // A cancelled chooser leaves both the list and the remembered folder unchanged.
    if (!window->doOpenFilesDialog(tr("Select Geometry Files for Morphs"), folder,
                                   oxApp->getImportMgr()->makeGeometryFileFilter(), chosen, 0, this))
        return;
    m_sourceList->addFiles(chosen);
    // first() needs a non-empty list, hence the test.
    if (!chosen.isEmpty())
        settings.setStringValue(chooserFolderKey, OxFileIO::getFilePath(chosen.first()));
}

void OxQuillenDlg::loadConfiguration()
{
    OxAppSettings settings(commandsGroup);
    const QStringList files = OxFileDialog::getOpenFileNames(this, tr("Choose a Configuration file"),
                                                             settings.getStringValue(chooserFolderKey), configurationFilter());
    for (const QString& file : files) {
        const QString folder = OxFileIO::getFilePath(file);
        // The folder is stored before the file is read, so it is remembered even if reading fails.
        // Such a failure is shown by readConfigurationFile itself, and the loop goes on with the
        // next file.
        settings.setStringValue(chooserFolderKey, folder);
        readConfigurationFile(file, folder);
    }
}

void OxQuillenDlg::saveConfiguration()
{
    if (m_sourceList->topLevelItemCount() == 0)
        return;
    OxConfigurationSaveOptionsDlg options(this);
    options.exec();
    if (!options.accepted())
        return;
    // The writers read these two choices from the members, so they have to be set before
    // writeProjectConfiguration. They stay set if the file chooser is then cancelled.
    m_saveObjectConfigurations = options.saveObjectConfigurations();
    m_relativePaths = options.relativePaths();
    // The save chooser shares its folder with the pose chooser: the settings without a group.
    OxAppSettings settings{QString()};
    const QString fileName =
        OxFileDialog::getSaveFileName(oxApp ? oxApp->getInterface() : nullptr, tr("Choose a Configuration file"),
                                      settings.getStringValue(chooserFolderKey), configurationFilter());
    if (fileName.isEmpty())
        return;
    settings.setStringValue(chooserFolderKey, OxFileIO::getFilePath(fileName));
    writeProjectConfiguration(fileName);
}

void OxQuillenDlg::saveObjectsOnly()
{
    // Each object configuration goes beside its geometry file, with that file's folder as the base
    // for its pose path. The flag stays on afterwards, until it is set again, for example by
    // saveConfiguration.
    m_relativePaths = true;
    for (int i = 0; i < m_sourceList->topLevelItemCount(); ++i)
        if (m_sourceList->topLevelItem(i)->isSelected())
            saveItemObjectConfiguration(m_sourceList->topLevelItem(i));
}
