#pragma once

#include "oxcore_export.h"
#include "oxfileio.h"

#include <QString>

class OxScene;

// Base of every exporter: the file type it writes (one extension), its name
// in file dialogs, whether it can write a given scene, and the write itself.
// The export manager creates exporters through their class factories.
class OXCORE_EXPORT OxExporter : public OxFileIO {
    Q_OBJECT
public:
    // Result codes of write(); exporters may return codes of their own.
    enum WriteResult : unsigned { WriteOk = 0, WriteFailed = 98, WriteCancelled = 100 };
    Q_ENUM(WriteResult)

    // `extension` is given without its dot.
    explicit OxExporter(const QString& extension, QObject* parent = nullptr);
    ~OxExporter() override;

    Q_INVOKABLE QString getExtension() const { return m_extension; }
    // The name of the file type in file dialogs.
    Q_INVOKABLE virtual QString getDescription();
    // True when this exporter can write `scene`; by default every scene.
    Q_INVOKABLE virtual bool canExport(OxScene* scene);
    // Writes the scene to `filename` with `options` (null for the defaults); 0 on success.
    virtual unsigned write(const QString& filename, const OxFileIOSettings* options) = 0;

private:
    QString m_extension;
};
