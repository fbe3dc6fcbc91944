/*
 * Builds a triangulated grid with bands of materials, puts a shape into the scene under an object
 * and a node, and writes the scene as COLLADA. The export takes no shape, so addToScene has to
 * come first for the grid to be written.
 */
#include "oxbenchcolladaprop.h"

#include "oxdefaultmaterial.h"
#include "oxfileiosettings.h"
#include "oxmap.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoxacolladaexporter.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxshape.h"

namespace OxBenchColladaProp {

OxPolyShape* gridShape(int side, int bands)
{
    auto* mesh = new OxPolyMesh;
    mesh->beginEdit(true);
    mesh->setVertexArray((side + 1) * (side + 1));
    // Vertices and UVs are filled in the same order, so one index serves for both in addFaceEdge
    // below.
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    for (int row = 0; row <= side; ++row) {
        for (int column = 0; column <= side; ++column) {
            mesh->getVerticesPtr()[row * (side + 1) + column] = OxVec3(float(column), float(row) * 0.5f, 0.0f);
            uvs->appendPnt2Value(OxPnt2(float(column) / side, float(row) / side));
        }
    }
    mesh->setUVList(uvs);
    for (int row = 0; row < side; ++row) {
        // Integer division spreads the rows over the bands: with side 10 and 3 bands, rows 0 to 3
        // get material 0, rows 4 to 6 material 1 and rows 7 to 9 material 2. The materials added
        // to the shape below must keep this order.
        mesh->activateMaterial(row * bands / side);
        for (int column = 0; column < side; ++column) {
            const int low = row * (side + 1) + column;
            const int high = low + side + 1;
            // Both triangles share the diagonal from low to high + 1 and turn the same way: with
            // side 2 the first square gives 0, 1, 4 and 0, 4, 3.
            const int triangles[2][3] = {{low, low + 1, high + 1}, {low, high + 1, high}};
            for (const auto& corners : triangles) {
                mesh->startFace();
                for (int c = 0; c < 3; ++c)
                    mesh->addFaceEdge(corners[c], corners[c]);
                mesh->finishFace();
            }
        }
    }
    mesh->finishEdit();
    auto* shape = new OxPolyShape(QStringLiteral("grid"));
    shape->setPolyMesh(mesh);
    for (int band = 0; band < bands; ++band)
        shape->addMaterial(new OxDefaultMaterial(QStringLiteral("band%1").arg(band)));
    return shape;
}

void addToScene(OxShape* shape)
{
    auto* object = new OxObject(QStringLiteral("grid_object"));
    object->addShape(shape);
    auto* node = new OxNode(QStringLiteral("grid"));
    node->setObject(object);
    oxScene->addNode(node);
}

unsigned exportGenericProfile(const QString& path)
{
    OxOXACOLLADAExporter exporter;
    OxFileIOSettings options;
    exporter.getDefaultOptions(options);
    // Set after getDefaultOptions, so that the defaults cannot replace it.
    options.setIntValue(QStringLiteral("ExportProfile"), 1);
    return exporter.write(path, &options);
}

} // namespace OxBenchColladaProp
