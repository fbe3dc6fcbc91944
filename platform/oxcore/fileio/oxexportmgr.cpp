/*
 * Finds an exporter for a path and runs it on the current scene. Exporters are created on demand
 * from the application's class factories, asked for their extension and whether they accept the
 * scene, and destroyed after use. The public entry points differ in where the exporter and options
 * come from, but all end in the exportWith that takes an OxExporter reference, unless a check
 * refuses earlier. The outcome is both the returned code and m_lastError, which holds the text for
 * failures and cancellations.
 */
#include "oxexportmgr.h"

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxexporter.h"
#include "oxfilefilter.h"
#include "oxfileiokeys.h"
#include "oxfileiosettings.h"
#include "oxscene.h"
#include "oxscriptsettings.h"

#include <memory>

OxExportMgr::OxExportMgr(QObject* parent) : QObject(parent) {}

OxExportMgr::~OxExportMgr() = default;

QList<OxClassFactory*> OxExportMgr::getExporterFactories() const
{
    QList<OxClassFactory*> factories;
    // Testing oxApp in the loop condition gives an empty list when there is no application.
    for (int i = 0; oxApp && i < oxApp->getNumClassFactories(); ++i) {
        OxClassFactory* factory = oxApp->getClassFactory(i);
        if (factory->provides("OxExporter"))
            factories.append(factory);
    }
    return factories;
}

// The first factory whose exporter has the extension, ignoring case, and accepts the scene wins,
// so factory order settles duplicates. The caller owns the returned exporter.
OxExporter* OxExportMgr::findExporter(const QString& path) const
{
    const QString extension = OxFileIO::getFileExtension(path);
    if (extension.isEmpty())
        return nullptr;
    for (const OxClassFactory* factory : getExporterFactories()) {
        std::unique_ptr<QObject> object(factory->newInstance());
        auto* exporter = qobject_cast<OxExporter*>(object.get());
        if (exporter && extension.compare(exporter->getExtension(), Qt::CaseInsensitive) == 0 && exporter->canExport(oxScene)) {
            // Gives up ownership without deleting; exporter points to the same object, which would
            // otherwise die with the unique_ptr.
            object.release();
            return exporter;
        }
    }
    return nullptr;
}

OxFileFilter OxExportMgr::makeFileFilter() const
{
    OxFileFilter filter;
    for (const OxClassFactory* factory : getExporterFactories()) {
        std::unique_ptr<QObject> object(factory->newInstance());
        auto* exporter = qobject_cast<OxExporter*>(object.get());
        if (!exporter || !exporter->canExport(oxScene))
            continue;
        // Each exporter adds one filter, named by its description and holding its single
        // extension.
        filter.newFilter(exporter->getDescription());
        filter.addExtension(exporter->getExtension());
    }
    return filter;
}

unsigned OxExportMgr::exportFile(const QString& path)
{
    // false picks the bool overload: no options dialog.
    return exportFile(path, false);
}

unsigned OxExportMgr::exportFile(const QString& path, QObject* settings)
{
    std::unique_ptr<OxExporter> exporter(findExporter(path));
    // When nothing was found the pointer is null, and exportWith reports that.
    return exportWith(exporter.get(), path, settings);
}

unsigned OxExportMgr::exportWith(QObject* exporter, const QString& path)
{
    return exportWith(exporter, path, nullptr);
}

unsigned OxExportMgr::exportWith(QObject* exporter, const QString& path, QObject* settings)
{
    m_lastError.clear();
    auto* fileExporter = qobject_cast<OxExporter*>(exporter);
    if (!fileExporter) {
        // Null is what exportFile passes when no exporter was found; a non-null object that is no
        // OxExporter gets the other message.
        reportFailure(path, exporter ? tr("no exporter was given") : tr("no exporter writes this type of file"));
        return OxExporter::WriteFailed;
    }
    const auto* given = qobject_cast<OxScriptSettings*>(settings);
    // An object of the wrong type is refused rather than ignored, so an export does not silently
    // run with default options.
    if (settings && !given) {
        reportFailure(path, tr("the options given are no OxFileIOSettings"));
        return OxExporter::WriteFailed;
    }
    return exportWith(*fileExporter, path, false, given ? &given->settings() : nullptr);
}

unsigned OxExportMgr::exportFile(const QString& path, bool askOptions)
{
    std::unique_ptr<OxExporter> exporter(findExporter(path));
    if (!exporter) {
        m_lastError.clear();
        reportFailure(path, tr("no exporter writes this type of file"));
        return OxExporter::WriteFailed;
    }
    return exportWith(*exporter, path, askOptions);
}

unsigned OxExportMgr::exportWith(OxExporter& exporter, const QString& path, bool askOptions, const OxSettings* given)
{
    // Cleared at the start, so the text is still empty after a successful export.
    m_lastError.clear();
    if (!exporter.canExport(oxScene)) {
        reportFailure(path, tr("%1 cannot export this scene").arg(exporter.getDescription()));
        return OxExporter::WriteFailed;
    }
    OxFileIOSettings options;
    // The order matters: the exporter fills the options first, the given ones are laid over them,
    // and only then is RunSilent read, so the caller can set it too.
    exporter.getOptions(options, false);
    if (given)
        options.overlay(*given);
    const bool runSilent = options.getIntValue(QLatin1String(OxFileIOKeys::RunSilent)) != 0;
    // The dialog is asked for only when wanted and not silenced; a false return from it counts as
    // a cancel, before anything is written.
    if (askOptions && !runSilent && !exporter.getOptions(options, true)) {
        noteCancel(path);
        return OxExporter::WriteCancelled;
    }
    if (oxApp)
        oxApp->statusLine(tr("Exporting %1 ...").arg(OxFileIO::getShortFileName(path)), true);
    // Discards reports left from earlier work, so that those taken after write() belong to this
    // export.
    OxFileIO::takeReports();
    const unsigned result = exporter.write(path, &options);
    const QStringList reports = OxFileIO::takeReports();
    if (oxApp)
        oxApp->statusLine(result == OxExporter::WriteCancelled ? tr("Export cancelled") : QString());
    if (result == OxExporter::WriteOk)
        return result;
    // A write the user cancelled (in the exporter's own dialog, or one nobody
    // answered) is no failure, but the caller learns of it.
    if (result == OxExporter::WriteCancelled && reports.isEmpty()) {
        // Reached only without reports; a cancel code that comes with reports goes on to be
        // handled as a failure, though the code returned stays WriteCancelled.
        noteCancel(path);
        return result;
    }
    // An exporter that said what failed has warned of it already.
    if (reports.isEmpty())
        reportFailure(path, tr("the exporter failed with code %1").arg(result));
    else
        reportFailure(path, reports.join(QLatin1Char('\n')), false);
    return result;
}

void OxExportMgr::noteCancel(const QString& path)
{
    // A cancel is kept as the last error but only logged, without a warning.
    m_lastError = tr("The export of %1 was cancelled").arg(path);
    if (oxApp)
        oxApp->log(m_lastError);
}

// Both values go into one arg call, so a path that itself contains "%2" is not altered by the
// reason. The text is kept even without an application to show it.
void OxExportMgr::reportFailure(const QString& path, const QString& reason, bool warn)
{
    // The exporter has shown its own message box: the failure is logged and kept.
    m_lastError = tr("Cannot export %1: %2").arg(path, reason);
    if (!oxApp)
        return;
    // warn is false when the exporter has already reported the failure, which avoids telling the
    // user twice.
    if (warn)
        oxApp->warning(m_lastError);
    else
        oxApp->log(m_lastError);
}
