#pragma once

#include "oxobjgeometry.h"
#include "oxobjreadoptions.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class OxTextInputFile;

// Reads Wavefront OBJ text into an OxObjGeometry, checking every reference;
// it never touches the scene. Also reads OBJ lines embedded in another file.
class OxObjReader {
public:
    // Faces and materials beyond these limits cannot be kept by the mesh.
    static constexpr int MaxPolygonCorners = 255;
    static constexpr int MaxMaterials = 256;

    explicit OxObjReader(const OxObjReadOptions& options = OxObjReadOptions());
    ~OxObjReader();
    OxObjReader(const OxObjReader&) = delete;
    OxObjReader& operator=(const OxObjReader&) = delete;

    // Called, one call at a time, from the threads of a file read in parallel
    // as each of its `total` steps is done; once it returns false the read
    // stops with ObjReadCancelled. A file read in one pass calls it never.
    void setStepHandler(std::function<bool(int done, int total)> handler);
    // Reads the whole file (gzip data is decompressed). Returns an OxObjReadCode.
    unsigned readObjFile(const QString& path, OxObjGeometry& geometry);
    // Reads lines of an open stream until it ends or a line begins with "}";
    // `lineCounter` (may be null) grows by one per line read, so a caller
    // reading embedded geometry keeps its numbering. Returns ObjReadOk, or ObjReadFailed with
    // `geometry` emptied and errorMessage() set.
    unsigned readObjStream(OxTextInputFile& file, OxObjGeometry& geometry, int* lineCounter);
    // The error that ended the last read, empty after a good one.
    QString errorMessage() const;
    // What a good read had to leave out (references to normals or UVs the file
    // does not define, elements the mesh cannot hold), one message per kind.
    QStringList warnings() const;
    // The parts the last file read was cut into, each read on a thread of its
    // own; 1 when it was read in a single pass.
    int chunksRead() const;

    // The OBJ number syntax: digits with '.', '-' and '+' anywhere, and an
    // exponent after 'e' or 'E'; anything else reads 0. Single precision.
    static float parseObjNumber(const char* text);
    // The tokens from `first` on, joined by single blanks: a name that may hold spaces.
    static QString nameFromTokens(char** tokens, int first, int count);
    // The importer's message form: "<message> on line <line> in OxObjImporter"
    // (the message alone for line -1).
    static QString reportObjError(const QString& message, int line);
    // The libraries an "mtllib" statement names: the whole text as one name
    // when a file beside `objPath` has it, else a list split at blanks, where
    // "\ " stands for a blank inside a name.
    static QStringList materialLibraryNames(const QString& objPath, const QString& statement);
    // The absolute path of material library `name` as seen from the OBJ file
    // at `objPath`; empty when there is no such file.
    static QString findMaterialLibrary(const QString& objPath, const QString& name);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
