/*
 * Builds a small prop with mixed face sizes and materials, and writes one-colour images to use as
 * its maps. Failures are reported through EXPECT_TRUE, which does not stop the function, so both
 * functions still return a pointer afterwards.
 */
#include "oxbridgetestprop.h"

#include "oxfileio.h"
#include "oxmap.h"
#include "oxmeshobject.h"
#include "oxnode.h"
#include "oxpolymesh.h"
#include "oxtexture.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace oxtest {

OxNode* makeBridgeTestProp(OxMaterial* first, OxMaterial* second)
{
    const OxVec3 positions[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {20, 0, 0}, {20, 10, 0}, {30, 5, 0}, {25, 15, 0}};
    auto* mesh = new OxPolyMesh();
    mesh->beginEdit();
    mesh->setVertexArray(8);
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    for (int v = 0; v < 8; ++v) {
        mesh->getVerticesPtr()[v] = positions[v];
        // The positions span 30 by 15, so the division brings each UV into 0 to 1: vertex 7 at
        // (25, 15) gets about (0.83, 1).
        uvs->appendPnt2Value(OxPnt2(positions[v].x / 30, positions[v].y / 15));
    }
    mesh->setUVList(uvs);
    // The faces are not sorted by material: those of material 1 stand before and after those of
    // material 0.
    const struct {
        int material;
        std::vector<int> corners;
    } faces[] = {{1, {0, 1, 2}}, {0, {0, 1, 2, 3}}, {0, {1, 4, 6, 5, 2}}, {1, {2, 5, 7}}, {5, {0, 2, 3}}};
    for (const auto& face : faces) {
        mesh->activateMaterial(face.material);
        mesh->startFace();
        // One index serves as vertex and UV, as the UVs were appended in vertex order.
        for (int corner : face.corners)
            mesh->addFaceEdge(corner, corner);
        EXPECT_TRUE(mesh->finishFace());
    }
    mesh->finishEdit();
    auto* node = new OxNode(QStringLiteral("prop"));
    node->setLabel(QStringLiteral("Test Prop"));
    node->setObject(makeMeshObject(QStringLiteral("object"), QStringLiteral("shape"), mesh, {first, second}));
    return node;
}

OxTexture* writeImageMap(const QString& path, unsigned int color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    OxFileIO::pathExists(OxFileIO::getFilePath(path), true);
    EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
    return new OxTexture(path);
}

} // namespace oxtest
