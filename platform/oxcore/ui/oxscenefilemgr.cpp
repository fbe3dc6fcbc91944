/*
 * Keeps the path and changed mark of the open scene in step with the scene itself. Signals from
 * the scene and the undo stack set the mark; a finished new, open or save clears it and announces
 * the title. Replacing the scene goes through askToSaveChanges first, which may itself run a save
 * and its file dialog. Both saving entry points end in saveSceneAs, and opened or saved paths go
 * to the recent list in the settings.
 */
#include "oxscenefilemgr.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxfiledialog.h"
#include "oxfilefilter.h"
#include "oximporter.h"
#include "oximportmgr.h"
#include "oxmessagebox.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QDir>
#include <QFileInfo>

namespace {
const char kSettingsGroup[] = "SceneFiles";
const char kRecentFilesKey[] = "RecentFiles";

OxFileFilter sceneFilter()
{
    return OxFileFilter(QObject::tr("Nuvora Scene"), OxSceneFileMgr::fileExtension());
}
} // namespace

OxSceneFileMgr::OxSceneFileMgr(QWidget* dialogParent, QObject* parent) : QObject(parent), m_dialogParent(dialogParent)
{
    // Loading raises the same signals as editing, so they are ignored while the scene loads. The
    // scene is tested again here because the undo stack can signal without one.
    auto changed = [this] {
        if (oxScene && !oxScene->isLoading())
            setModified(true);
    };
    // Only a scene and an undo stack that exist at this moment are connected, so both must be
    // created before this object for edits to set the mark.
    if (oxScene) {
        connect(oxScene, &OxScene::nodeListChanged, this, changed);
        connect(oxScene, &OxScene::sceneUpdated, this, changed);
    }
    if (oxUndoStack)
        connect(oxUndoStack, &OxUndoStack::stackChanged, this, changed);
}

QString OxSceneFileMgr::fileExtension()
{
    return QStringLiteral("kys");
}

QString OxSceneFileMgr::getDisplayName() const
{
    return m_filePath.isEmpty() ? tr("Untitled") : QFileInfo(m_filePath).fileName();
}

void OxSceneFileMgr::setModified(bool modified)
{
    // Repeated edits of a changed scene stop here, so titleChanged is not emitted for each of
    // them.
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit titleChanged();
}

void OxSceneFileMgr::setFilePath(const QString& path)
{
    m_filePath = path;
    emit titleChanged();
}

QStringList OxSceneFileMgr::getRecentFiles() const
{
    return OxAppSettings(QLatin1String(kSettingsGroup)).getValue(QLatin1String(kRecentFilesKey)).toStringList();
}

void OxSceneFileMgr::addRecentFile(const QString& path)
{
    QStringList files = getRecentFiles();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing the path before prepending it moves a known file to the front instead of listing it
    // twice: opening c in a, b, c gives c, a, b. Paths are compared in absolute form, and a ninth
    // file pushes out the last.
    files.removeAll(absolute);
    files.prepend(absolute);
    OxAppSettings(QLatin1String(kSettingsGroup))
        .setValue(QLatin1String(kRecentFilesKey), QVariant(files.mid(0, kMaxRecentFiles)));
    emit recentFilesChanged();
}

void OxSceneFileMgr::reportError(const QString& text)
{
    if (oxApp)
        oxApp->warning(text);
    OxMessageBox::warning(m_dialogParent, tr("Scene File"), text);
}

bool OxSceneFileMgr::askToSaveChanges()
{
    if (!m_modified)
        return true;
    const QMessageBox::StandardButton answer =
        OxMessageBox::question(m_dialogParent, tr("Save Changes"), tr("Save changes to %1?").arg(getDisplayName()),
                               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // The answer to the question becomes the result of the save, so cancelling the file dialog of
    // an untitled scene also stops the caller. Discard leaves the mark set; the caller clears it
    // once the scene is replaced.
    if (answer == QMessageBox::Save)
        return saveScene();
    return answer == QMessageBox::Discard;
}

bool OxSceneFileMgr::newScene()
{
    if (!oxScene || !askToSaveChanges())
        return false;
    oxScene->clear();
    if (oxUndoStack)
        oxUndoStack->clear();
    setFilePath(QString());
    // Comes after both clears, since their change signals would otherwise leave the new scene
    // marked as changed.
    setModified(false);
    return true;
}

bool OxSceneFileMgr::openScene(const QString& path)
{
    if (!oxScene)
        return false;
    QString chosen = path;
    if (chosen.isEmpty()) {
        const QString folder = m_filePath.isEmpty() && oxApp ? oxApp->getDocumentsPath() : QFileInfo(m_filePath).path();
        OxFileFilter filter = sceneFilter();
        OxImportMgr::addPresetFilter(filter);
        chosen = OxFileDialog::getOpenFileName(m_dialogParent, tr("Open Scene"), folder, filter.toString());
        if (chosen.isEmpty())
            return false;
    }
    // A preset changes the scene in place: nothing to save first, no new scene file.
    if (OxImportMgr::isPreset(chosen))
        return oxApp && oxApp->getImportMgr()->applyPreset(chosen, true) == OxImporter::ReadOk;
    if (!askToSaveChanges())
        return false;
    if (oxScene->loadScene(chosen, OxReplaceScene) != OxScene::Ok) {
        reportError(tr("Cannot open %1: %2").arg(QDir::toNativeSeparators(chosen), oxScene->getLastError()));
        return false;
    }
    // The recorded steps belong to the scene just replaced, so they cannot be undone in this one.
    if (oxUndoStack)
        oxUndoStack->clear();
    for (OxSkeleton* figure : oxScene->getSkeletonList())
        figure->memorize();
    setFilePath(QFileInfo(chosen).absoluteFilePath());
    // Cleared after the load, the undo reset and the memorizing, so that a change signalled by
    // them does not stay as a mark.
    setModified(false);
    addRecentFile(chosen);
    return true;
}

bool OxSceneFileMgr::saveScene()
{
    // A known path is passed on, which makes saveSceneAs skip its dialog.
    return m_filePath.isEmpty() ? saveSceneAs() : saveSceneAs(m_filePath);
}

bool OxSceneFileMgr::saveSceneAs(const QString& path)
{
    if (!oxScene)
        return false;
    QString chosen = path;
    if (chosen.isEmpty()) {
        const QString folder = m_filePath.isEmpty() && oxApp ? oxApp->getDocumentsPath() : m_filePath;
        chosen = OxFileDialog::getSaveFileName(m_dialogParent, tr("Save Scene As"), folder, sceneFilter().toString());
        if (chosen.isEmpty())
            return false;
        // Only a name from the dialog gets the extension treatment; a path given by the caller is
        // written exactly as it is.
        chosen = sceneFilter().withExtension(chosen, 0);
    }
    if (!oxScene->saveScene(chosen)) {
        reportError(tr("Cannot save %1: %2").arg(QDir::toNativeSeparators(chosen), oxScene->getLastError()));
        return false;
    }
    setFilePath(QFileInfo(chosen).absoluteFilePath());
    setModified(false);
    addRecentFile(chosen);
    return true;
}
