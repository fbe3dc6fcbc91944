/*
 * Parses a view from its start, either as one node's three chunks or as a scene request. A
 * CChunkError on the way is logged and turned into null or false.
 */
#include "csharedmapreader.h"

#include "cchunkcursor.h"
#include "cgeometrychunk.h"
#include "cmaterialchunk.h"
#include "cobjectinfochunk.h"
#include "oxapp.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"

#include <memory>

using namespace CBridgeData;

namespace {
void logReadError()
{
    if (oxApp)
        oxApp->log(QStringLiteral("Error reading memory map"));
}
} // namespace

OxPolyShape* CSharedMapReader::readShape(OxImageMgr* images) const
{
    CChunkCursor cursor(m_view, m_size);
    try {
        auto shape = std::make_unique<OxPolyShape>();
        CObjectInfoChunk info;
        info.read(cursor);
        CGeometryChunk geometry;
        geometry.read(cursor);
        CMaterialChunk materials(shape.get(), false);
        materials.readMaterials(cursor, images);
        // Taken after the materials are read, so an error there still leaves the mesh to be freed
        // by its chunk.
        OxPolyMesh* mesh = geometry.takeGeometry();
        // A geometry chunk of just a header gives no mesh; that returns null without a log entry.
        if (!mesh)
            return nullptr;
        shape->setName(QString::fromLatin1(info.name()));
        shape->setPolyMesh(mesh);
        return shape.release();
    } catch (const CChunkError&) {
        logReadError();
        return nullptr;
    }
}

bool CSharedMapReader::readSceneRequest(int& step, QString& path) const
{
    CChunkCursor cursor(m_view, m_size);
    try {
        step = cursor.readInt();
        const qint32 length = cursor.readInt();
        // Checked before the bytes are used; a length of 0 passes and gives an empty path.
        if (length < 0 || length > cursor.remaining())
            throw CChunkError{"a path that runs past the end of the view"};
        path = QString::fromLatin1(reinterpret_cast<const char*>(cursor.position()), length);
        return true;
    } catch (const CChunkError&) {
        logReadError();
        return false;
    }
}
