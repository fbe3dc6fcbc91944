/*
 * Checks how polygon and subdivision meshes, their UVs and their materials come out of the mesh
 * gatherer and the FBX exporter. Meshes are built by hand: a face list becomes a polygon mesh, the
 * mesh goes into a shape, and the shape goes into an object held by a scene node. The exporter
 * cases call begin() first, then convert, and then look at the FBX nodes, meshes, surfaces or
 * counts that result. The expected numbers follow from the corner lists and the vertex formula, so
 * a change to either means working them out again.
 */
#include "fbxexportfixture.h"

#include "kfbxlayer.h"
#include "kfbxlayerelementuv.h"
#include "kfbxmesh.h"
#include "kfbxnode.h"
#include "kfbxsurfacephong.h"
#include "kfbxtexture.h"
#include "oxboolproperty.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oximageproperty.h"
#include "oxmap.h"
#include "oxmeshgatherer.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxsubdmesh.h"
#include "oxsubdshape.h"
#include "oxtexture.h"
#include "oxvertexmap.h"

namespace {

// Faces given as corner lists with the material index of each.
struct Face {
    int material;
    std::vector<int> corners;
};

// Fills the mesh handed in and returns the same pointer, so a call can stand inside setPolyMesh();
// it takes no ownership, and the subdivision case passes a local mesh. Vertex i lies at (i, i % 3,
// 0) with the UV (i / vertices, 0.5): with 6 vertices, vertex 5 is (5, 2, 0) and its u is 5/6.
// Corners must be below the vertex count.
OxPolyMesh* meshOf(OxPolyMesh* mesh, int vertices, const std::vector<Face>& faces)
{
    auto* uvs = new OxMap(OxMap::Pnt2Map, QStringLiteral("default"));
    for (int i = 0; i < vertices; ++i) {
        mesh->addVertex(OxVec3(float(i), float(i % 3), 0));
        uvs->appendPnt2Value(OxPnt2(float(i) / float(vertices), 0.5f));
    }
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    for (const Face& face : faces) {
        // The material has to be active before the face begins, because the corner calls carry
        // only indices.
        mesh->activateMaterial(face.material);
        mesh->startFace();
        // Vertices and UVs were added in pairs, so one number serves as both the vertex index and
        // the UV index of a corner.
        for (int v : face.corners)
            mesh->addFaceEdge(v, v);
        mesh->finishFace();
    }
    mesh->finishEdit();
    return mesh;
}

class FbxMeshes : public FbxExportTest {
protected:
    // Wraps a shape in an object and a named node. Materials are added in list order, and a face's
    // material number counts in that order: with {skin, eyes}, 1 means eyes. An empty list leaves
    // the shape with the materials it already has.
    OxNode* prop(const QString& label, OxShape* shape, std::initializer_list<OxMaterial*> surfaces)
    {
        for (OxMaterial* material : surfaces)
            shape->addMaterial(material);
        auto* object = new OxObject(label);
        object->addShape(shape);
        OxNode* node = make<OxNode>(label);
        node->setObject(object);
        return node;
    }
    // The vertex count is fixed at 6, so corners may run from 0 to 5.
    OxNode* polyProp(const QString& label, const std::vector<Face>& faces, std::initializer_list<OxMaterial*> surfaces)
    {
        auto* shape = new OxPolyShape(label);
        shape->setPolyMesh(meshOf(new OxPolyMesh, 6, faces));
        return prop(label, shape, surfaces);
    }
    // Triangles, a quad and a pentagon spread over materials 0 and 1, for cases that need some
    // mesh but do not check its faces.
    const std::vector<Face> mixed{{0, {0, 1, 2}}, {1, {2, 3, 4}}, {1, {0, 1, 3, 4}}, {0, {0, 1, 2, 3, 5}}};
};

// The gatherer numbers materials by the first face that uses them, not by their order on the
// shape. The shape lists skin, then eyes, but the first face uses 1, so eyes becomes 0 and skin
// becomes 1.
TEST_F(FbxMeshes, theGathererKeepsNumberingAndTakesMaterialsByFirstUse)
{
    auto* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    auto* eyes = new OxDefaultMaterial(QStringLiteral("Eyes"));
    // Faces use material 1 (Eyes) first.
    OxNode* node =
        polyProp(QStringLiteral("head"), {{1, {0, 1, 2}}, {1, {1, 2, 3}}, {0, {2, 3, 4, 5}}, {1, {0, 4, 5}}}, {skin, eyes});
    OxMeshGatherer gatherer;
    gatherer.gatherNode(node);
    ASSERT_TRUE(gatherer.getShape());
    ASSERT_EQ(gatherer.getShape()->getNumMaterials(), 2);
    EXPECT_EQ(gatherer.getShape()->getMaterial(0), eyes);
    EXPECT_EQ(gatherer.getShape()->getMaterial(1), skin);
    const auto* mesh = static_cast<OxPolyMesh*>(gatherer.getGeometry());
    EXPECT_EQ(mesh->getNumVertices(), 6);
    EXPECT_EQ(mesh->getUVs()->getNumValues(), 6);
    // Faces are stored by size. Faces 0, 1 and 3 are the triangles, all with eyes and so now 0;
    // face 2 is the only quad, with skin and so now 1.
    ASSERT_EQ(mesh->getNumTris(), 3);
    EXPECT_EQ(mesh->getTrisPtr()[0].material, 0);
    EXPECT_EQ(mesh->getTrisPtr()[2].material, 0);
    EXPECT_EQ(mesh->getQuadsPtr()[0].material, 1);

    // With skipping on, a hidden node loses its faces but keeps its six vertices, so the vertex
    // count is the same either way. With it off, all 4 faces are gathered: 3 triangles and 1 quad.
    node->getVisibilityControl()->setBoolValue(false);
    for (bool skip : {true, false}) {
        // A new gatherer for each setting, so that nothing gathered before adds to the counts.
        OxMeshGatherer hidden;
        hidden.setSkipInvisible(skip);
        hidden.gatherNode(node);
        ASSERT_TRUE(hidden.getGeometry());
        EXPECT_EQ(hidden.getGeometry()->getNumVertices(), 6);
        EXPECT_EQ(static_cast<OxPolyMesh*>(hidden.getGeometry())->getNumFacets(), skip ? 0 : 4) << skip;
    }
}

// A subdivision shape is gathered as its cage, with no subdivided faces. The face with three
// corners must come back as a triangle and not be counted among the quads, which gives 1 triangle
// and 2 quads, as in the source.
TEST_F(FbxMeshes, aSubdivisionPropGivesItsCageWithRepeatedCornersAsTriangles)
{
    auto* shape = new OxSubDShape(QStringLiteral("cage"));
    OxPolyMesh source;
    meshOf(&source, 6, {{0, {0, 1, 2}}, {0, {1, 2, 3, 4}}, {0, {2, 3, 5, 4}}});
    shape->setGeometry(OxSubDMesh::fromPolyMesh(source));
    auto* clay = new OxDefaultMaterial(QStringLiteral("Clay"));
    OxNode* node = prop(QStringLiteral("cage"), shape, {clay});
    OxMeshGatherer gatherer;
    gatherer.gatherNode(node);
    const auto* mesh = static_cast<OxPolyMesh*>(gatherer.getGeometry());
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->getNumTris(), 1);
    EXPECT_EQ(mesh->getNumQuads(), 2);
}

// The faces go in with 5, 4, 3 and 3 corners and come out with 3, 3, 4 and 5, so an FBX polygon
// index must not be taken for the scene's face index.
TEST_F(FbxMeshes, polygonsComeAsTrianglesThenQuadsThenPolygonsWithAllUVs)
{
    auto* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    OxNode* node =
        polyProp(QStringLiteral("mixed"), {{0, {0, 1, 2, 3, 5}}, {0, {0, 1, 3, 4}}, {0, {0, 1, 2}}, {0, {2, 3, 4}}}, {skin});
    // 0x8 is the bit that lets props through; without it convertNode() would return 0 and write no
    // node.
    begin(0x8);
    ASSERT_EQ(exporter.convertNode(node), 0);
    KFbxNode* fbxNode = exported(QStringLiteral("mixed"));
    ASSERT_TRUE(fbxNode);
    auto* mesh = dynamic_cast<KFbxMesh*>(fbxNode->getNodeAttribute());
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->getPolygonCount(), 4);
    const int sizes[] = {3, 3, 4, 5};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mesh->getPolygonSize(i), sizes[i]) << i;
    EXPECT_EQ(mesh->getControlPointsCount(), 6);
    const KFbxLayerElementUV* uvs = mesh->getLayer(0)->getUVs();
    ASSERT_TRUE(uvs);
    EXPECT_EQ(uvs->getName(), QStringLiteral("Model_UV"));
    // One value for each of the six vertices, shared by the 15 corners (5 + 4 + 3 + 3), not one
    // value per corner.
    EXPECT_EQ(uvs->getDirectArray().getCount(), 6);
    EXPECT_EQ(fbxNode->getShadingMode(), KFbxNode::eTEXTURE_SHADING);
    EXPECT_EQ(exporter.getMaterialCount(), 1);
}

// Two vertices cannot make a face, so the node is turned down with result 1, and its child stays
// out too although the child has a full mesh. The node is still counted, so getNodeCount() is 1
// while the root has no child.
TEST_F(FbxMeshes, tooFewVerticesGiveNoNodeAndNoChildren)
{
    auto* shape = new OxPolyShape(QStringLiteral("line"));
    auto* line = new OxPolyMesh;
    line->addVertex(OxVec3(0, 0, 0));
    line->addVertex(OxVec3(1, 0, 0));
    shape->setPolyMesh(line);
    OxNode* node = prop(QStringLiteral("line"), shape, {});
    auto* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    node->addNodeChild(polyProp(QStringLiteral("child"), mixed, {skin}));
    begin(0x8);
    EXPECT_EQ(exporter.convertNode(node), 1);
    EXPECT_EQ(exporter.getRootNode()->getChildCount(), 0);
    EXPECT_EQ(exporter.getNodeCount(), 1);
}

// Layout 0 keeps the scene's axes; layout 1 turns (x, y, z) into (-z, -x, y). The origin (1, 2, 3)
// therefore gives the pivot (1, 2, 3) or (-3, -1, 2). The rotation order changes with the axes:
// YZX is written as 2 in layout 0 and as 0 in layout 1.
TEST_F(FbxMeshes, pivotsAndRotationOrdersOfEachLayout)
{
    auto* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    OxNode* node = polyProp(QStringLiteral("box"), mixed, {skin});
    node->setOrigin(OxVec3(1, 2, 3));
    node->setRotationOrder(OxRotationOrder(OxRotationOrder::YZX));
    const struct {
        int format;
        KFbxVector4 pivot;
        int order;
    } layouts[] = {{0, {1, 2, 3}, 2}, {1, {-3, -1, 2}, 0}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.format);
        begin(0x8, layout.format);
        exporter.convertNode(node);
        KFbxNode* fbxNode = exported(QStringLiteral("box"));
        ASSERT_TRUE(fbxNode);
        const KFbxVector4 pivot = fbxNode->getRotationPivot(KFbxNode::eSOURCE_SET);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(float(pivot[i]), float(layout.pivot[i])) << i;
        EXPECT_EQ(fbxNode->getRotationOrder(KFbxNode::eSOURCE_SET), layout.order);
        EXPECT_TRUE(fbxNode->getRotationActive());
        EXPECT_EQ(fbxNode->getPivotState(KFbxNode::eSOURCE_SET), KFbxNode::ePIVOT_STATE_ACTIVE);
        auto* mesh = dynamic_cast<KFbxMesh*>(fbxNode->getNodeAttribute());
        // Vertex 5 is (5, 2, 0); turned, (-0, -5, 2).
        const KFbxVector4 v = mesh->getControlPointAt(5);
        // The vertices must get the same turn as the pivot; if only one of them were turned, the
        // mesh would rotate about the wrong point.
        EXPECT_FLOAT_EQ(float(v[0]), layout.format == 0 ? 5.0f : 0.0f);
        EXPECT_FLOAT_EQ(float(v[1]), layout.format == 0 ? 2.0f : -5.0f);
    }
}

// Three nodes without a mesh go through first, so the table is the fourth node, index 3, and that
// is the number in the f(3) suffix. Both of its materials carry the same suffix, so the number
// belongs to the node and not to the material.
TEST_F(FbxMeshes, materialValuesNamesAndTextureSlots)
{
    auto* wood = new OxDefaultMaterial(QStringLiteral("Dark Wood"));
    // Opacity 0.25 comes out as its complement, a TransparencyFactor of 0.75. The bump range from
    // 0.2 to -0.3 spans 0.5, which times the strength 0.5 gives a BumpFactor of 0.25; it is
    // positive although the maximum lies below the minimum.
    wood->setBaseOpacity(0.25f);
    wood->setBumpMin(0.2f);
    wood->setBumpMax(-0.3f);
    wood->setBumpStrength(0.5f);
    wood->setColorMap(new OxTexture(QStringLiteral("/maps/wood.png")));
    wood->setBumpMap(new OxTexture(QStringLiteral("/maps/grain.png")));
    wood->setSpecularMap(new OxTexture(QStringLiteral("/maps/shine.png")));
    wood->getNormalValueMapControl()->setValue(new OxTexture(QStringLiteral("/maps/normals.png")));
    wood->getGlossinessControl()->setMap(new OxTexture(QStringLiteral("/maps/gloss.png")));
    wood->getDisplacementControl()->setMap(new OxTexture(QStringLiteral("/maps/height.png")));
    auto* plain = new OxMaterial(QStringLiteral("Plain"));
    OxNode* node = polyProp(QStringLiteral("table"), mixed, {wood, plain});
    for (int format : {0, 1}) {
        SCOPED_TRACE(format);
        // The node numbering has to start again here, or the suffix in the second layout would go
        // on from the first instead of being f(3).
        begin(0x8, format);
        exporter.convertNode(make<OxNode>(QStringLiteral("a")));
        exporter.convertNode(make<OxNode>(QStringLiteral("b")));
        exporter.convertNode(make<OxNode>(QStringLiteral("c")));
        exporter.convertNode(node);
        KFbxNode* fbxNode = exported(QStringLiteral("table"));
        ASSERT_TRUE(fbxNode);
        ASSERT_EQ(fbxNode->getMaterialCount(), 2);
        KFbxSurfacePhong* first = fbxNode->getMaterial(0);
        // Only layout 0 puts "mat" in front; both layouts keep the space of the material's name.
        EXPECT_EQ(first->getName(), format == 0 ? QStringLiteral("matDark Woodf(3)") : QStringLiteral("Dark Woodf(3)"));
        EXPECT_DOUBLE_EQ(first->findProperty(QStringLiteral("TransparencyFactor")).getDouble(), 0.75);
        // 0.2f and -0.3f are not exact in binary, so this needs a tolerance, whereas the opacity
        // 0.25 is exact.
        EXPECT_NEAR(first->findProperty(QStringLiteral("BumpFactor")).getDouble(), 0.25, 1e-6);
        EXPECT_DOUBLE_EQ(first->findProperty(QStringLiteral("TransparentColor")).getDouble3()[1], 1.0);
        const struct {
            const char* slot;
            const char* name;
            const char* file;
        } textureSlots[] = {{"DiffuseColor", "Diff", "/maps/wood.png"},        {"Bump", "Bump", "/maps/grain.png"},
                            {"SpecularColor", "Spec", "/maps/shine.png"},      {"NormalMap", "Norm", "/maps/normals.png"},
                            {"ShininessExponent", "Shine", "/maps/gloss.png"}, {"DisplacementColor", "Disp", "/maps/height.png"}};
        // Texture names start with "tex" in both layouts, but layout 1 drops the space that its
        // material name keeps: "texDark Woodf(3)Diff" against "texDarkWoodf(3)Diff".
        const QString base = format == 0 ? QStringLiteral("Dark Woodf(3)") : QStringLiteral("DarkWoodf(3)");
        for (const auto& slot : textureSlots) {
            KFbxProperty property = first->findProperty(QLatin1String(slot.slot));
            // Exactly one source is right: none would mean a lost map, two a map connected twice.
            ASSERT_EQ(property.getSrcObjectCount(), 1) << slot.slot;
            auto* texture = dynamic_cast<KFbxTexture*>(property.getSrcObject(0));
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->getName(), QStringLiteral("tex") + base + QLatin1String(slot.name));
            EXPECT_EQ(texture->getFileName(), QLatin1String(slot.file));
        }
        KFbxSurfacePhong* second = fbxNode->getMaterial(1);
        EXPECT_DOUBLE_EQ(second->findProperty(QStringLiteral("TransparentColor")).getDouble3()[1], 0.0);
        EXPECT_EQ(second->getName(), format == 0 ? QStringLiteral("matPlainf(3)") : QStringLiteral("Plainf(3)"));
    }
}

// createMaterial() takes the label as it is handed in, suffix included, and adds only the prefix
// of the layout. Called without a layout number, begin() gives layout 0, as the "mat" shows. A
// null material gives null, not an empty surface.
TEST_F(FbxMeshes, theStandardLayoutPrefixesMaterialNames)
{
    OxMaterial plain(QStringLiteral("Plain"));
    begin(0x8);
    KFbxSurfacePhong* surface = exporter.createMaterial(&plain, QStringLiteral("Plainf(0)"));
    EXPECT_EQ(surface->getName(), QStringLiteral("matPlainf(0)"));
    EXPECT_FALSE(exporter.createMaterial(nullptr, QStringLiteral("x")));
}

} // namespace

namespace {

// Of the six UV values the corners use 0, 2 and 5. These are packed in order to 0, 1 and 2, and
// the corners are renumbered with them: the first triangle gives 0, 1, 2 and the second, which
// names 5, 2, 0, gives 2, 1, 0.
TEST_F(FbxMeshes, aFiguresShapeKeepsOnlyTheUVsItsCornersUse)
{
    auto* shape = new OxPolyShape(QStringLiteral("Body"));
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map, QStringLiteral("default"));
    // UV values are cut to six decimals, not rounded: 0.12345678 becomes 0.123456, where rounding
    // would give 0.123457. The tiny negative value becomes 0.
    const float values[] = {0.12345678f, 0.5f, -0.0000004f, 0.25f, 0.75f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        mesh->addVertex(OxVec3(float(i), float(i % 2), 0));
        uvs->appendPnt2Value(OxPnt2(values[i], values[i]));
    }
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    mesh->startFace();
    // Each pair is a vertex index and a UV index. They differ in every pair but the first, so
    // mixing up the two numberings would show.
    for (const auto& corner : {std::make_pair(0, 0), std::make_pair(1, 2), std::make_pair(2, 5)})
        mesh->addFaceEdge(corner.first, corner.second);
    mesh->finishFace();
    mesh->startFace();
    for (const auto& corner : {std::make_pair(3, 5), std::make_pair(4, 2), std::make_pair(5, 0)})
        mesh->addFaceEdge(corner.first, corner.second);
    mesh->finishFace();
    mesh->finishEdit();
    shape->setPolyMesh(mesh);
    shape->addMaterial(new OxDefaultMaterial(QStringLiteral("Skin")));
    // The material list is empty because the shape already has its Skin. The FBX node is named
    // after the shape, "Body", and not after this node.
    prop(QStringLiteral("figure"), shape, {});
    begin(0x4);
    KFbxNode* node = exporter.convertShapeMesh(shape);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getName(), QStringLiteral("Body"));
    auto* fbxMesh = dynamic_cast<KFbxMesh*>(node->getNodeAttribute());
    ASSERT_TRUE(fbxMesh);
    EXPECT_EQ(fbxMesh->getName(), QStringLiteral("Mesh"));
    EXPECT_EQ(fbxMesh->getLayer(0)->getMaterials()->getName(), QStringLiteral("Model_Mat"));
    const KFbxLayerElementUV* written = fbxMesh->getLayer(0)->getUVs();
    ASSERT_TRUE(written);
    ASSERT_EQ(written->getDirectArray().getCount(), 3);
    EXPECT_DOUBLE_EQ(written->getDirectArray().getAt(0)[0], 0.123456);
    EXPECT_DOUBLE_EQ(written->getDirectArray().getAt(1)[0], 0.0);
    EXPECT_DOUBLE_EQ(written->getDirectArray().getAt(2)[0], 1.0);
    const std::vector<int> corners = {0, 1, 2, 2, 1, 0};
    ASSERT_EQ(written->getIndexArray().getCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(written->getIndexArray().getAt(i), corners[size_t(i)]) << i;
    EXPECT_EQ(node->getMaterialCount(), 1);
    EXPECT_EQ(node->getMaterial(0)->getName(), QStringLiteral("matSkinf(0)"));
}

} // namespace

namespace {

// A UV setting names a node, the set to export and the set current in the scene. If they differ,
// as 1 and 0 do, the chosen set replaces the mesh's UVs and its 7 values go out. If both are 1
// nothing is replaced, and the 6 current values go out.
TEST_F(FbxMeshes, aChosenUVSetReplacesTheCurrentUVs)
{
    OxNode* node =
        polyProp(QStringLiteral("card"), {{0, {0, 1, 2}}, {0, {2, 3, 4, 5}}}, {new OxDefaultMaterial(QStringLiteral("Ink"))});
    auto* second = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("second"));
    // Seven values for six vertices: the extra one, index 6, is there for a vertex with two UVs.
    for (int i = 0; i < 7; ++i)
        second->appendPnt2Vec(OxVec3(0.25f, float(i) / 8.0f, 0));
    // Gives vertex 2 the value 6 on facet 1, the quad, so its UV there differs from the one on the
    // triangle.
    second->setDctIndex(2, 1, 6);
    node->getObject()->getCurrentShape()->getGeometry()->addUVSet(second);
    const struct {
        int exportSet, sceneSet;
        double firstV;
        int count;
    } choices[] = {{1, 0, 0.0, 7}, {1, 1, 0.0, 6}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.sceneSet);
        OxTArray<OxUvSetting> settings(16);
        settings.add(OxUvSetting{node, choice.exportSet, choice.sceneSet});
        // The settings must be in place before convertNode(), which applies them. The first pass
        // must also leave the scene's mesh as it was, or the second would count 7 values instead
        // of 6.
        exporter.setUvSettings(settings);
        begin(0x8);
        exporter.convertNode(node);
        auto* mesh = dynamic_cast<KFbxMesh*>(exported(QStringLiteral("card"))->getNodeAttribute());
        ASSERT_TRUE(mesh);
        const KFbxLayerElementUV* uvs = mesh->getLayer(0)->getUVs();
        ASSERT_EQ(uvs->getDirectArray().getCount(), choice.count);
        // The chosen set's values are all at u 0.25; the current ones at v 0.5.
        EXPECT_DOUBLE_EQ(uvs->getDirectArray().getAt(0)[0], choice.count == 7 ? 0.25 : 0.0);
        // The triangle fills indices 0 to 2, so index 3 is the quad's first corner.
        if (choice.count == 7)
            EXPECT_EQ(uvs->getIndexArray().getAt(3), 6); // vertex 2 on the quad
    }
}

} // namespace
