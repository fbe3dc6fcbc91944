#pragma once

#include "oxgeometryimporter.h"

class OxObjReader;
class OxTextInputFile;
struct OxObjReadOptions;

// The Wavefront OBJ importer (".obj", gzip-compressed ".obz"): reads one file
// into one OxPolyShape with its face groups, UVs and materials, and the
// material library it names. The Poser importer reads its geometry through
// readGeometry and its embedded geometry through readObjStream.
class OxObjImporter : public OxGeometryImporter {
    Q_OBJECT
public:
    OxObjImporter();
    ~OxObjImporter() override;

    OxFileIOFrame* getOptionsFrame() override;
    // The twelve OBJ import keys with their defaults.
    void getDefaultOptions(OxFileIOSettings& options) override;
    // True for the extensions "obj" and "obz" (exact case).
    bool acceptsFile(const QString& path) override;
    int getExtensionCount() override;
    QString getExtension(int index) override;
    QString getFilterDescription() override;

    // 0 with a shape; 98 (no shape) when a line is bad, 512 when the file
    // cannot be opened; with the shape, 512 or 101 when its material library
    // cannot be opened or read. Problems are reported through OxFileIO::error,
    // what a good read left out in the import's one warning (OxLossReport).
    unsigned readGeometry(const QString& path, OxShape** shape, const OxFileIOSettings& options) override;
    // Reads OBJ lines of an open stream up to its end or a line that begins
    // with "}" (embedded geometry); `lineCounter` grows by one per line read.
    // Returns 0 with the new shape (the caller owns it), or 98 and no shape.
    // Material libraries are not read here.
    unsigned readObjStream(OxTextInputFile& file, OxShape** shape, int* lineCounter, const OxFileIOSettings& options);

private:
    static OxObjReadOptions readOptions(const OxFileIOSettings& options);
    static void reportWarnings(const OxObjReader& reader);
    // Reads the libraries an "mtllib" statement names into the shape's
    // materials; 0, 101 or 512.
    static unsigned readMaterialLibrary(OxShape& shape, const QString& objPath, const QString& statement);
};
