#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QString>

class OxClassFactory;
class OxExporter;
class OxFileFilter;
class OxSettings;

// Finds the exporters among the registered class factories and writes the
// scene with them. Used by File > Export and by scripts
// (oxApp.getExportMgr().exportFile(path), or exportWith(exporter, path)).
class OXCORE_EXPORT OxExportMgr : public QObject {
    Q_OBJECT
public:
    explicit OxExportMgr(QObject* parent = nullptr);
    ~OxExportMgr() override;

    // The factories of every class that derives from OxExporter, in registration order.
    QList<OxClassFactory*> getExporterFactories() const;
    // A new exporter (the caller owns it) that writes files with the extension
    // of `path` and can export the scene, or null.
    OxExporter* findExporter(const QString& path) const;
    // The file-dialog filter: one per exporter that can export the scene.
    OxFileFilter makeFileFilter() const;

    // Exports the scene to `path` with the exporter of its extension and the
    // saved options, asking nothing. Returns the exporter's code (0 for
    // success); a failure is reported.
    Q_INVOKABLE unsigned exportFile(const QString& path);
    // The same with a script's options (an OxFileIOSettings, keys as the
    // exporter's defaults) over the saved ones; "RunSilent" 1 asks nothing.
    Q_INVOKABLE unsigned exportFile(const QString& path, QObject* settings);
    // The same with a given exporter (an OxExporter made by a script).
    Q_INVOKABLE unsigned exportWith(QObject* exporter, const QString& path);
    Q_INVOKABLE unsigned exportWith(QObject* exporter, const QString& path, QObject* settings);
    // With `askOptions` and a main window the user confirms the options first,
    // unless they say "RunSilent" (OxExporter::WriteCancelled when declined).
    unsigned exportFile(const QString& path, bool askOptions);
    // `given` (may be null) overlays the options before the write.
    unsigned exportWith(OxExporter& exporter, const QString& path, bool askOptions, const OxSettings* given = nullptr);
    // What went wrong in the last export (a cancel too); empty after a success.
    Q_INVOKABLE QString getLastError() const { return m_lastError; }

private:
    // Keeps "The export of <path> was cancelled" as the last error and logs it.
    void noteCancel(const QString& path);
    // Keeps "Cannot export <path>: <reason>" as the last error; warns of it, or with `warn` off only logs it.
    void reportFailure(const QString& path, const QString& reason, bool warn = true);
    QString m_lastError;
};
