#pragma once

#include "oxcore_export.h"
#include "oxfileio.h"

// Base of every importer: which files it reads (by extension), the filter
// text of the file dialog, and the read itself. The import manager creates
// importers through their class factories.
class OXCORE_EXPORT OxImporter : public OxFileIO {
    Q_OBJECT
public:
    // Result codes of read(); importers may return codes of their own.
    enum ReadResult : unsigned { ReadOk = 0, NotRecognised = 96, ReadFailed = 98, ReadCancelled = 100, CannotOpen = 512 };
    Q_ENUM(ReadResult)

    explicit OxImporter(QObject* parent = nullptr);
    ~OxImporter() override;

    // By default true when the file's extension is one of getExtension's,
    // compared without regard to case. The file itself is not opened.
    Q_INVOKABLE virtual bool acceptsFile(const QString& path);
    Q_INVOKABLE virtual int getExtensionCount();
    // The extension without its dot; empty for an index out of range.
    Q_INVOKABLE virtual QString getExtension(int index);
    // The name of the file type in file dialogs.
    Q_INVOKABLE virtual QString getFilterDescription();
    // Reads the file into the scene; 0 on success. A failed read reports its
    // cause through OxFileIO::error.
    virtual unsigned read(const QString& path, const OxFileIOSettings& options) = 0;
    // True for an importer that changes what the scene holds already (motion
    // laid onto a figure) and records no undo step of its own: the import
    // manager then makes a successful read one undo step and takes back a
    // failed or cancelled one. False by default.
    virtual bool needsUndoStep() const { return false; }
};
