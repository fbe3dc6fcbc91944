#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QString>

class OxClassFactory;
class OxFileFilter;
class OxImporter;

// Finds the importers among the registered class factories and imports files
// into the scene with the one whose extensions fit. Used by File > Import,
// by scripts (oxApp.getImportMgr().importFile(path)) and for files named on
// the command line.
class OXCORE_EXPORT OxImportMgr : public QObject {
    Q_OBJECT
public:
    explicit OxImportMgr(QObject* parent = nullptr);
    ~OxImportMgr() override;

    // The factories of every class that derives from OxImporter, in registration order.
    QList<OxClassFactory*> getImporterFactories() const;
    // A new importer (the caller owns it) that accepts `path`, or null.
    OxImporter* findImporter(const QString& path) const;
    // The file-dialog filter: every importable type first, then one per importer.
    OxFileFilter makeFileFilter() const;

    // Imports `path` with its importer and the saved options, asking nothing.
    // Returns the importer's code (0 for success), OxImporter::NotRecognised
    // when no importer accepts the file; a failure is reported.
    Q_INVOKABLE unsigned importFile(const QString& path);
    // The same, asking the user for the options first when `askOptions` and
    // there is a main window (OxImporter::ReadCancelled when declined).
    unsigned importFile(const QString& path, bool askOptions);
    // What went wrong in the last import; empty after a success.
    Q_INVOKABLE QString getLastError() const { return m_lastError; }

private:
    // With `interactive` the user also sees the failure in a message box; without `warn`
    // the reason was reported already and only the file is named again.
    void reportFailure(const QString& path, const QString& reason, bool interactive, bool warn = true);
    QString m_lastError;
};
