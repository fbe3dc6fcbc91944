#include "oximportmgr.h"

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxfilefilter.h"
#include "oxfileiosettings.h"
#include "oxfunctionundoitem.h"
#include "oxgeometryimporter.h"
#include "oximporter.h"
#include "oxlossreport.h"
#include "oxmessagebox.h"
#include "oxprogresshold.h"
#include "oxsavefilter.h"
#include "oxscene.h"
#include "oxscriptsettings.h"
#include "oxundostack.h"
#include "oxundostackhold.h"

#include <QFileInfo>
#include <memory>

namespace {
// The scene's frame rate, ranges and current time.
struct SceneTime {
    int step = 0;
    OxTimeRange anim;
    OxTimeRange play;
    OxTime time = 0;

    static SceneTime of(const OxScene& scene)
    {
        return {scene.getTimeStep(), scene.getAnimRange(), scene.getPlayRange(), scene.getTime()};
    }
    void applyTo(OxScene& scene) const
    {
        scene.setTimeStep(step);
        scene.setAnimRange(anim);
        scene.setPlayRange(play);
        scene.setTime(time);
    }
    bool operator==(const SceneTime& other) const
    {
        return step == other.step && anim == other.anim && play == other.play && time == other.time;
    }
};
} // namespace

OxImportMgr::OxImportMgr(QObject* parent) : QObject(parent) {}

OxImportMgr::~OxImportMgr() = default;

QList<OxClassFactory*> OxImportMgr::getImporterFactories() const
{
    QList<OxClassFactory*> factories;
    for (int i = 0; oxApp && i < oxApp->getNumClassFactories(); ++i) {
        OxClassFactory* factory = oxApp->getClassFactory(i);
        if (factory->provides("OxImporter"))
            factories.append(factory);
    }
    return factories;
}

OxImporter* OxImportMgr::findImporter(const QString& path) const
{
    for (const OxClassFactory* factory : getImporterFactories()) {
        std::unique_ptr<QObject> object(factory->newInstance());
        auto* importer = qobject_cast<OxImporter*>(object.get());
        if (importer && importer->acceptsFile(path)) {
            object.release();
            return importer;
        }
    }
    return nullptr;
}

OxFileFilter OxImportMgr::makeFileFilter() const
{
    return makeFilter(false);
}

OxFileFilter OxImportMgr::makeGeometryFileFilter() const
{
    return makeFilter(true);
}

OxShape* OxImportMgr::readGeometry(const QString& path) const
{
    for (const OxClassFactory* factory : getImporterFactories()) {
        std::unique_ptr<QObject> object(factory->newInstance());
        auto* importer = qobject_cast<OxGeometryImporter*>(object.get());
        OxShape* shape = nullptr;
        if (importer && importer->acceptsFile(path)) {
            importer->readFile(path, &shape);
            return shape;
        }
    }
    return nullptr;
}

OxFileFilter OxImportMgr::makeFilter(bool geometryOnly) const
{
    OxFileFilter filter;
    filter.newFilter(tr("All Importable Files"));
    QList<QPair<QString, QStringList>> types;
    for (const OxClassFactory* factory : getImporterFactories()) {
        std::unique_ptr<QObject> object(factory->newInstance());
        auto* importer = qobject_cast<OxImporter*>(object.get());
        if (geometryOnly && !qobject_cast<OxGeometryImporter*>(importer))
            continue;
        QStringList extensions;
        for (int i = 0; importer && i < importer->getExtensionCount(); ++i)
            extensions << importer->getExtension(i);
        if (extensions.isEmpty())
            continue;
        types.append({importer->getFilterDescription(), extensions});
        for (const QString& extension : qAsConst(extensions))
            filter.addExtension(extension);
    }
    if (!geometryOnly)
        filter.addExtension(OxSaveFilter::presetExtension());
    for (const auto& type : qAsConst(types)) {
        filter.newFilter(type.first);
        for (const QString& extension : type.second)
            filter.addExtension(extension);
    }
    if (!geometryOnly)
        addPresetFilter(filter);
    return filter;
}

bool OxImportMgr::isPreset(const QString& path)
{
    return QFileInfo(path).suffix().compare(OxSaveFilter::presetExtension(), Qt::CaseInsensitive) == 0;
}

void OxImportMgr::addPresetFilter(OxFileFilter& filter)
{
    filter.newFilter(tr("Presets"));
    filter.addExtension(OxSaveFilter::presetExtension());
}

unsigned OxImportMgr::applyPreset(const QString& path, bool interactive)
{
    m_lastError.clear();
    if (!oxApp)
        return OxImporter::ReadFailed;
    // The preset's own undo step, if it makes one, becomes part of this one.
    OxUndoStackHold hold;
    QString error;
    if (!oxApp->runScriptFile(path, error)) {
        hold.cancel();
        reportFailure(path, error, interactive, true, tr("Apply Preset"));
        return OxImporter::ReadFailed;
    }
    hold.accept(tr("Apply Preset %1").arg(OxFileIO::getShortFileName(path)));
    return OxImporter::ReadOk;
}

unsigned OxImportMgr::importFile(const QString& path)
{
    return importFile(path, false);
}

unsigned OxImportMgr::importFile(const QString& path, QObject* settings)
{
    const auto* given = qobject_cast<OxScriptSettings*>(settings);
    if (settings && !given) {
        m_lastError.clear();
        reportFailure(path, tr("the options given are no OxFileIOSettings"), false);
        return OxImporter::ReadFailed;
    }
    return announcedImport(path, false, given ? &given->settings() : nullptr);
}

unsigned OxImportMgr::importFile(const QString& path, bool askOptions)
{
    return announcedImport(path, askOptions, nullptr);
}

unsigned OxImportMgr::announcedImport(const QString& path, bool askOptions, const OxSettings* given)
{
    emit fileImportStarting();
    const unsigned result = runImport(path, askOptions, given);
    emit fileImported();
    return result;
}

unsigned OxImportMgr::runImport(const QString& path, bool askOptions, const OxSettings* given)
{
    if (isPreset(path))
        return applyPreset(path, askOptions);
    // What the read leaves out is said when the import has ended, after the
    // status line's "Importing …" is gone, so that it stays shown.
    const OxLossReport losses(path);
    m_lastError.clear();
    std::unique_ptr<OxImporter> importer(findImporter(path));
    if (!importer) {
        reportFailure(path, tr("no importer accepts this file"), askOptions);
        return OxImporter::NotRecognised;
    }
    OxFileIOSettings options;
    if (!importer->getOptions(options, askOptions))
        return OxImporter::ReadCancelled;
    if (given)
        options.overlay(*given);
    OxFileIO::takeReports();
    unsigned result = OxImporter::ReadFailed;
    bool cancelledHere = false;
    {
        // Every read is one operation with a Cancel, the importer's own progress
        // reporting through it; its text is shown only, as each importer writes
        // its own reading line to the log.
        const OxProgressHold progress(tr("Importing %1 ...").arg(OxFileIO::getShortFileName(path)), 0, true, false);
        result = readInUndoStep(*importer, path, options, progress);
        cancelledHere = progress.isCancelled();
    }
    bool shown = false;
    const QStringList reports = OxFileIO::takeReports(&shown);
    // The import has ended: its "Importing …" text goes, a failure shows its reason instead.
    if (oxApp)
        oxApp->statusLine(result == OxImporter::ReadCancelled ? tr("Import cancelled") : QString());
    if (result == OxImporter::ReadOk)
        return result;
    // A user who gave up needs no report of it, nor of what the cut-short read said.
    if (result == OxImporter::ReadCancelled && (reports.isEmpty() || cancelledHere)) {
        m_lastError = tr("The import of %1 was cancelled").arg(path);
        return result;
    }
    // A file the importer opened failed in its import, not in its opening.
    const bool opened = result != OxImporter::CannotOpen;
    if (reports.isEmpty())
        reportFailure(path, opened ? tr("the importer failed with code %1").arg(result) : tr("the file cannot be opened"),
                      askOptions, true, QString(), opened);
    else
        reportFailure(path, reports.join(QLatin1Char('\n')), askOptions && !shown, false, QString(), opened);
    return result;
}

unsigned OxImportMgr::readInUndoStep(OxImporter& importer, const QString& path, const OxFileIOSettings& options,
                                     const OxProgressHold& progress)
{
    // Whatever the importer made of a read the user cancelled, it is no import.
    const auto read = [&] {
        const unsigned result = importer.read(path, options);
        return progress.isCancelled() ? unsigned(OxImporter::ReadCancelled) : result;
    };
    if (!importer.needsUndoStep() || !oxUndoStack || !oxScene)
        return read();
    OxUndoStackHold hold;
    const SceneTime before = SceneTime::of(*oxScene);
    const unsigned result = read();
    const SceneTime after = SceneTime::of(*oxScene);
    // The frames and rate an import set are part of its step, so that undo gives back the timeline as it was.
    if (!(after == before)) {
        const auto restore = [](const SceneTime& time) {
            if (oxScene)
                time.applyTo(*oxScene);
        };
        oxUndoStack->push(new OxFunctionUndoItem([restore, before] { restore(before); }, [restore, after] { restore(after); }));
    }
    if (result == OxImporter::ReadOk)
        hold.accept(tr("Import %1").arg(OxFileIO::getShortFileName(path)));
    else
        hold.cancel();
    return result;
}

void OxImportMgr::reportFailure(const QString& path, const QString& reason, bool interactive, bool warn, const QString& title,
                                bool opened)
{
    // A reason that names the file already is said as it is.
    const QString name = OxFileIO::getShortFileName(path);
    m_lastError =
        reason.contains(name) ? reason : (opened ? tr("Cannot import %1: %2") : tr("Cannot open %1: %2")).arg(path, reason);
    if (!oxApp)
        return;
    // An importer's own reports were logged as they came: the failure is not said twice.
    if (warn)
        oxApp->warning(m_lastError);
    if (interactive && oxApp->usingInterface())
        OxMessageBox::warning(oxApp->getDialogParent(), title.isEmpty() ? tr("Import") : title, m_lastError);
}
