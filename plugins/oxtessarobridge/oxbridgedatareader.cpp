/*
 * Rebuilds a polygon shape from a memory block. readShape() has the block parsed into a record and
 * passes it to buildShape(), which fills a mesh between beginEdit() and finishEdit(), adds the
 * materials to the shape and attaches the mesh last.
 */
#include "oxbridgedatareader.h"

#include "oxapp.h"
#include "oxbridgerecordreader.h"
#include "oxdefaultmaterial.h"
#include "oximagemgr.h"
#include "oxmap.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"

#include <QColor>
#include <cmath>

namespace {

constexpr float kFromModeller = 10.0f;

// A channel in 0..1 truncated to 0..255 (0.999 gives 254).
int channel(float value)
{
    return std::isnan(value) ? 0 : int(qBound(0.0f, value * 255.0f, 255.0f));
}

QColor color(const float* channels)
{
    return QColor(channel(channels[0]), channel(channels[1]), channel(channels[2]), 255);
}

OxDefaultMaterial* makeMaterial(const OxBridgeMaterialRecord& record)
{
    auto* material = new OxDefaultMaterial(record.name);
    material->setDiffuseColor(color(record.diffuse));
    if (!record.diffuseMap.isEmpty())
        material->setColorMap(OxImageMgr::sharedImage(record.diffuseMap));
    material->setSpecularColor(color(record.specular));
    // The record counts the other way: a glossiness of 0.25 gives a strength of 0.75, and a
    // transparency of 0.25 an opacity of 0.75.
    material->setGlossinessStrength(1.0f - record.glossiness);
    material->setBaseOpacity(1.0f - record.transparency);
    material->setBumpStrength(record.bumpStrength);
    if (!record.bumpMap.isEmpty())
        material->setBumpMap(OxImageMgr::sharedImage(record.bumpMap));
    return material;
}

} // namespace

OxPolyShape* OxBridgeDataReader::readShape(QString& text) const
{
    if (!m_data)
        return nullptr;
    OxBridgeRecord record;
    if (!OxBridgeRecordReader(m_data, m_size).readRecord(record)) {
        if (oxApp)
            oxApp->log(QStringLiteral("Error reading memory map"));
        return nullptr;
    }
    // Set only after a successful read, so a null return leaves the caller's text as it was.
    text = record.text;
    return buildShape(record);
}

// Uses the record's indexes as they stand, so a record from elsewhere than readRecord() has to be
// consistent already.
OxPolyShape* OxBridgeDataReader::buildShape(const OxBridgeRecord& record)
{
    auto* shape = new OxPolyShape(record.label);
    auto* mesh = new OxPolyMesh();
    mesh->beginEdit();
    mesh->setVertexArray(record.vertices.size());
    for (int v = 0; v < record.vertices.size(); ++v)
        mesh->getVerticesPtr()[v] = record.vertices.at(v) * kFromModeller;
    if (!record.uvs.isEmpty()) {
        auto* uvs = new OxMap(OxMap::Pnt2Map);
        for (const OxPnt2& uv : record.uvs)
            uvs->appendPnt2Value(uv);
        mesh->setUVList(uvs);
    }
    for (const OxBridgeMaterialRecord& material : record.materials)
        shape->addMaterial(makeMaterial(material));
    if (record.materials.isEmpty())
        shape->addMaterial(new OxDefaultMaterial(QStringLiteral("default")));
    if (OxImageMgr* images = OxImageMgr::instance())
        images->refresh();
    for (const OxBridgeFaceRecord& face : record.faces) {
        mesh->activateMaterial(face.material);
        mesh->startFace();
        // Corners of all faces lie in two parallel arrays: first 4 and count 3 read entries 4, 5
        // and 6 of both.
        for (int c = face.first; c < face.first + face.count; ++c)
            mesh->addFaceEdge(record.cornerVertices.at(c), record.cornerUVs.at(c));
        mesh->finishFace();
    }
    mesh->finishEdit();
    shape->setPolyMesh(mesh);
    return shape;
}
