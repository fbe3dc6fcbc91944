#pragma once

#include <QByteArray>

class OxPolyMesh;
class OxSubDMesh;
class U3DFile;

// Writes a model's geometry as a CLOD mesh: its declaration in a model
// resource chain named after the model and its base mesh as a continuation.
class OxU3DMeshWriter {
public:
    static void writePolyMesh(U3DFile& file, const QByteArray& modelName, OxPolyMesh* mesh);
    static void writeSubDMesh(U3DFile& file, const QByteArray& modelName, OxSubDMesh* mesh);
};
