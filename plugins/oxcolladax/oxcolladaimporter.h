#pragma once

#include "oximporter.h"

#include <memory>

struct OxColladaImportData;

// Reads a COLLADA document (.dae) through the document library and rebuilds
// its nodes, lights, cameras and deformers in the scene. A read adds its
// nodes to the scene only when it has run to its end.
class OxCOLLADAImporter : public OxImporter {
    Q_OBJECT
public:
    // The result of a read whose import passes failed.
    enum ColladaReadResult : unsigned { ImportFailed = 101 };

    OxCOLLADAImporter();
    ~OxCOLLADAImporter() override;

    // The extension "dae" in any case, as the base class compares it.
    int getExtensionCount() override { return 1; }
    QString getExtension(int) override { return QStringLiteral("dae"); }
    QString getFilterDescription() override { return QStringLiteral("OXA COLLADA .dae"); }
    // ReadOk, NotRecognised, CannotOpen, or ImportFailed when a pass threw
    // (its reason reported through OxFileIO::error, the scene unchanged).
    unsigned read(const QString& path, const OxFileIOSettings& options) override;

    OxColladaImportData& state() { return *d; }

public Q_SLOTS:
    // The importer has no options.
    void getDefaultOptions(OxFileIOSettings& options) override;

private:
    std::unique_ptr<OxColladaImportData> d;
};
