#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QString>

class OxClassFactory;
class OxShape;
class OxFileFilter;
class OxFileIOSettings;
class OxImporter;
class OxProgressHold;
class OxSettings;

// Finds the importers among the registered class factories and imports files
// into the scene with the one whose extensions fit. Used by File > Import,
// by scripts (oxApp.getImportMgr().importFile(path)) and for files named on
// the command line. Presets (".kya" scripts) are applied rather than imported:
// File > Import and File > Open run them as one undo step.
class OXCORE_EXPORT OxImportMgr : public QObject {
    Q_OBJECT
public:
    explicit OxImportMgr(QObject* parent = nullptr);
    ~OxImportMgr() override;

    // The factories of every class that derives from OxImporter, in registration order.
    QList<OxClassFactory*> getImporterFactories() const;
    // A new importer (the caller owns it) that accepts `path`, or null.
    OxImporter* findImporter(const QString& path) const;
    // The file-dialog filter: every importable type first, then one per
    // importer, then the presets.
    OxFileFilter makeFileFilter() const;
    // The same for the geometry importers alone, without presets.
    OxFileFilter makeGeometryFileFilter() const;
    // The shape that the geometry importer accepting `path` reads from it
    // (the caller owns it); null when none accepts the file or the read fails.
    OxShape* readGeometry(const QString& path) const;

    // Whether `path` names a preset (by its extension, in any case).
    static bool isPreset(const QString& path);
    // Starts the file-dialog filter "Presets (*.kya)" in `filter`.
    static void addPresetFilter(OxFileFilter& filter);
    // Runs the preset `path` as one undo step named after the file; a preset
    // that fails has its changes reverted and is reported (in a message box
    // too with `interactive`). Returns 0 on success, else OxImporter::ReadFailed.
    unsigned applyPreset(const QString& path, bool interactive);

    // Imports `path` with its importer and the saved options, asking nothing
    // (a preset is applied). Returns the importer's code (0 for success),
    // OxImporter::NotRecognised when no importer accepts the file; a failure
    // is reported.
    Q_INVOKABLE unsigned importFile(const QString& path);
    // The same with a script's options (an OxFileIOSettings, keys as the
    // importer's defaults) over the saved ones.
    Q_INVOKABLE unsigned importFile(const QString& path, QObject* settings);
    // The same, asking the user for the options first when `askOptions` and
    // there is a main window (OxImporter::ReadCancelled when declined).
    unsigned importFile(const QString& path, bool askOptions);
    // The folder the last import read from, where the next one starts looking.
    Q_INVOKABLE QString getImportPath() const { return m_importPath; }
    Q_INVOKABLE void setImportPath(const QString& folder) { m_importPath = folder; }
    // What went wrong in the last import; empty after a success.
    Q_INVOKABLE QString getLastError() const { return m_lastError; }

Q_SIGNALS:
    // Around every importFile, also a failed one: what the import adds to the
    // scene comes between the two, as in a scene load.
    void fileImportStarting();
    void fileImported();

private:
    // runImport between the signals around every import.
    unsigned announcedImport(const QString& path, bool askOptions, const OxSettings* given);
    // `given` (may be null) overlays the options before the read.
    unsigned runImport(const QString& path, bool askOptions, const OxSettings* given = nullptr);
    // The importer's read, as one undo step when the importer asks for one;
    // ReadCancelled, with the scene as it was, once `progress` is cancelled.
    unsigned readInUndoStep(OxImporter& importer, const QString& path, const OxFileIOSettings& options,
                            const OxProgressHold& progress);
    OxFileFilter makeFilter(bool geometryOnly) const;
    // With `interactive` the user also sees the failure in a message box (titled `title`,
    // "Import" when empty); without `warn` the reason was reported already and is not
    // logged again. With `opened` the file was read and its import failed.
    void reportFailure(const QString& path, const QString& reason, bool interactive, bool warn = true,
                       const QString& title = QString(), bool opened = false);
    QString m_lastError;
    QString m_importPath;
};
