#pragma once

#include "oxexporter.h"

class OxNode;
class OxU3DOutFile;

// Writes the scene as a Universal 3D file. Every option comes from the
// exporter's own dialog, shown on each export; the caller's are not read.
class OxU3DExporter : public OxExporter {
    Q_OBJECT
public:
    OxU3DExporter();

    QString getDescription() override;
    bool canExport(OxScene*) override { return true; }
    // 0 once written, 100 when the dialog is cancelled, 512 when the file
    // cannot be written (the file on disk is then left as it was).
    unsigned write(const QString& filename, const OxFileIOSettings* options) override;

private:
    static void encodeNode(OxNode* node, OxU3DOutFile& file);
};
