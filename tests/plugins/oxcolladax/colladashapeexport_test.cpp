/*
 * Small meshes with known vertices, UVs and material groups are sent through the mesh, shape and
 * material-binding exports, and the resulting accumulators, geometries and instances are checked
 * index by index. meshOf builds the mesh, shapeWith joins it to a shape with materials, and
 * cornersOf and positionsOf turn the written result into plain values. The lower-level tests call
 * one export class directly; the others place props in the scene and export whole nodes through a
 * ColladaNodeDocument, whose options and modifier sets steer what is written.
 */
#include "colladaexportfixture.h"
#include "colladanodedocument.h"
#include "oxcolladamaterialbinding.h"
#include "oxcolladameshexport.h"
#include "oxcolladashapeexport.h"
#include "oxdefaultmaterial.h"
#include "oxmap.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxsubdshape.h"
#include "oxtestvec3.h"
#include "oxtexture.h"
#include "oxtsharedpointer.h"

#include <QVector>
#include <memory>
#include <vector>

namespace {

using ColladaShapeExportTest = ColladaExportFixture;

// Corners are vertex indices. `material` is the index of a material group and may lie beyond the
// materials of the shape that gets the mesh.
struct Face {
    QVector<int> corners;
    int material;
};

// A mesh whose corners use their vertex's index as UV and normal 0.
template <class Mesh> Mesh* meshOf(const QVector<OxVec3>& vertices, const QVector<Face>& faces)
{
    auto* mesh = new Mesh;
    for (const OxVec3& v : vertices)
        mesh->addVertex(v);
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    // One UV for each vertex, in the same order, so a corner can use a single number for both.
    for (const OxVec3& v : vertices)
        uvs->appendPnt2Value(OxPnt2(v.x, v.y));
    mesh->setUVList(uvs);
    // A single normal along z serves all corners, which fits because most of these meshes lie flat
    // in the xy plane.
    mesh->setNormalArray(1);
    mesh->getNormalsPtr()[0] = OxVec3(0, 0, 1);
    mesh->beginEdit();
    for (const Face& face : faces) {
        // The group must be active before the face starts, as the face is filed under it.
        mesh->activateMaterial(face.material);
        mesh->startFace();
        for (int corner : face.corners)
            mesh->addFaceEdge(corner, corner, 0);
        // An expectation and not an assertion, since a fatal assertion cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(mesh->finishFace());
    }
    mesh->finishEdit();
    return mesh;
}

// The first four points are the unit square and the fifth lies to its left, so the same list
// serves triangles, quads and the pentagon.
const QVector<OxVec3> kPentagon = {OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(1, 1, 0), OxVec3(0, 1, 0), OxVec3(-1, 0.5f, 0)};

// A triangle, a quad and a pentagon in the material groups 0, 1 and 2. Shapes given only two
// materials thereby have one face whose group has no material.
OxPolyMesh* mixedMesh()
{
    return meshOf<OxPolyMesh>(kPentagon, {{{0, 1, 2}, 0}, {{0, 1, 2, 3}, 1}, {{0, 1, 2, 3, 4}, 2}});
}

// Materials shared by reference with the shapes of one test.
class Materials {
public:
    // Returns a plain pointer that stays valid while this object lives, because the list below
    // keeps a reference. Growing the list moves the references, not the materials.
    OxDefaultMaterial* make(const QString& name, OxTexture* colourMap = nullptr)
    {
        auto* material = new OxDefaultMaterial(name);
        material->setColorMap(colourMap);
        m_materials.emplace_back(material);
        return material;
    }

private:
    std::vector<OxTSharedPointer<OxDefaultMaterial>> m_materials;
};

// The order of `materials` matters: a position in it is the index that the mesh's groups refer to.
// An empty list is allowed and leaves the shape without materials.
OxShape* shapeWith(OxShape* shape, OxVertexMesh* mesh, const QList<OxMaterial*>& materials)
{
    shape->setGeometry(mesh);
    for (OxMaterial* material : materials)
        shape->addMaterial(material);
    return shape;
}

// The indices of one polygon corner. The normal stands in the middle, so {4, 0, 4} is position 4,
// normal 0 and UV 4.
struct Corner {
    int position, normal, uv;
    bool operator==(const Corner& o) const { return position == o.position && normal == o.normal && uv == o.uv; }
};

QVector<Corner> cornersOf(ICioPolygon* polygon)
{
    QVector<Corner> corners;
    for (int i = 0; i < polygon->GetCornerCount(); ++i) {
        Corner c{};
        polygon->GetCorner(i, &c.position, &c.normal, &c.uv);
        corners.append(c);
    }
    return corners;
}

// A missing geometry or one without positions gives an empty list, so callers check the size or
// read with value() before relying on an entry.
QVector<OxVec3> positionsOf(ICioGeometry* geometry)
{
    QVector<OxVec3> positions;
    ICioFloat3Source* source = geometry ? geometry->GetPositions() : nullptr;
    for (int i = 0; source && i < source->GetCount(); ++i) {
        OxVec3 p;
        source->GetValue(i, &p.x, &p.y, &p.z);
        positions.append(p);
    }
    return positions;
}

// How near an exported position or normal must come to the expected one.
constexpr float kVectorTolerance = 1e-5f;

TEST_F(ColladaShapeExportTest, PolyMeshFacesKeepCornersAndMaterialSymbols)
{
    // Both materials use the same colour map, so merging leaves one symbol and all three faces
    // name it. Without merging, oak is symbol 0 and pine symbol 1.
    const struct {
        const char* name;
        bool merge;
        int symbols;
        QVector<int> faceSymbols;
    } cases[] = {
        // The pentagon's material index 2 has no material: the first symbol.
        {"own symbols", false, 2, {0, 1, 0}},
        {"materials merged by their colour map", true, 1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColladaNodeDocument document;
        document.options.mergeMaterials = c.merge;
        Materials materials;
        const OxTSharedPointer<OxTexture> map(new OxTexture(QStringLiteral("/maps/wood.png")));
        OxPolyShape shape;
        shapeWith(&shape, mixedMesh(), {materials.make("oak", map.get()), materials.make("pine", map.get())});
        CioSmartPtr<ICioGeometryAccumulator> accumulator = CioCreateGeometryAccumulator();
        ASSERT_TRUE(OxColladaMeshExport(document.d).exportPolyMesh(shape.getPolyMesh(), &shape, accumulator));
        EXPECT_EQ(accumulator->GetMaterialCount(), c.symbols);
        // The faces have 3 + 4 + 5 = 12 corners, yet positions, UVs and the normal are written
        // once and shared by index.
        EXPECT_EQ(accumulator->GetPositionCount(), 5);
        EXPECT_EQ(accumulator->GetUVCount(), 5);
        EXPECT_EQ(accumulator->GetNormalCount(), 1);
        ASSERT_EQ(accumulator->GetPolygonCount(), 3);
        QVector<int> faceSymbols;
        for (int i = 0; i < 3; ++i)
            faceSymbols.append(accumulator->GetPolygon(i)->GetMaterial());
        EXPECT_EQ(faceSymbols, c.faceSymbols);
        EXPECT_EQ(cornersOf(accumulator->GetPolygon(0)), QVector<Corner>({{0, 0, 0}, {1, 0, 1}, {2, 0, 2}}));
        EXPECT_EQ(cornersOf(accumulator->GetPolygon(2)).size(), 5);
        EXPECT_EQ(cornersOf(accumulator->GetPolygon(2)).last(), (Corner{4, 0, 4}));
    }
}

TEST_F(ColladaShapeExportTest, UVsOtherThanPointsAreLeftOutAndCornersNameOneDefault)
{
    ColladaNodeDocument document;
    OxPolyMesh* mesh = mixedMesh();
    auto* numbers = new OxMap(OxMap::IntMap);
    for (int i = 0; i < 5; ++i)
        numbers->appendIntValue(i);
    // Replaces the point UVs after the faces were built, so the faces still carry UV indices up to
    // 4 for a map that is no longer written.
    mesh->setUVList(numbers);
    OxPolyShape shape;
    shapeWith(&shape, mesh, {});
    CioSmartPtr<ICioGeometryAccumulator> accumulator = CioCreateGeometryAccumulator();
    ASSERT_TRUE(OxColladaMeshExport(document.d).exportPolyMesh(mesh, &shape, accumulator));
    // The map's values are not written; every corner names one (0, 0), so
    // that no index points past the written values.
    ASSERT_EQ(accumulator->GetUVCount(), 1);
    EXPECT_EQ(accumulator->GetUVs()[0], 0.0f);
    // The quad's fourth corner keeps position 3, but its UV index has become 0.
    EXPECT_EQ(cornersOf(accumulator->GetPolygon(1)).at(3), (Corner{3, 0, 0}));
    // A missing mesh is reported as a failure.
    EXPECT_FALSE(OxColladaMeshExport(document.d).exportPolyMesh(nullptr, &shape, accumulator));
}

TEST_F(ColladaShapeExportTest, CornersWithoutNormalsTakeTheirVertexNormal)
{
    ColladaNodeDocument document;
    OxPolyMesh* mesh = meshOf<OxPolyMesh>(kPentagon, {{{0, 1, 2, 3}, 0}, {{0, 3, 4}, 0}});
    // Takes the only normal away while the corners still name normal 0, so the export has to
    // supply normals itself.
    mesh->setNormalArray(0);
    OxPolyShape shape;
    shapeWith(&shape, mesh, {});
    CioSmartPtr<ICioGeometryAccumulator> accumulator = CioCreateGeometryAccumulator();
    ASSERT_TRUE(OxColladaMeshExport(document.d).exportPolyMesh(mesh, &shape, accumulator));
    // One normal for each of the five vertices, stored as three floats in a row: vertex 2 starts
    // at entry 6.
    ASSERT_EQ(accumulator->GetNormalCount(), 5);
    for (int i = 0; i < 5; ++i)
        oxtest::expectNear(
            OxVec3(accumulator->GetNormals()[3 * i], accumulator->GetNormals()[3 * i + 1], accumulator->GetNormals()[3 * i + 2]),
            OxVec3(0, 0, 1), kVectorTolerance);
    // The quad was added first, but polygon 0 is the triangle {0, 3, 4}, whose second corner is
    // vertex 3. The normal index now follows the vertex.
    EXPECT_EQ(cornersOf(accumulator->GetPolygon(0)).at(1), (Corner{3, 3, 3})) << "the triangle comes first";
    EXPECT_EQ(cornersOf(accumulator->GetPolygon(0)).at(2), (Corner{4, 4, 4}));
}

TEST_F(ColladaShapeExportTest, SubdivisionPatchesWithEqualThirdAndFourthCornersAreTriangles)
{
    ColladaNodeDocument document;
    // The second face repeats vertex 3 to fill a quad, while the third is a true triangle.
    auto* mesh = meshOf<OxSubDMesh>(kPentagon, {{{0, 1, 2, 3}, 0}, {{0, 1, 3, 3}, 0}, {{1, 2, 3}, 0}});
    OxSubDShape shape;
    shapeWith(&shape, mesh, {});
    CioSmartPtr<ICioGeometryAccumulator> accumulator = CioCreateGeometryAccumulator();
    ASSERT_TRUE(OxColladaMeshExport(document.d).exportSubDMesh(mesh, &shape, accumulator));
    // Patches come as the mesh lists them: triangles, then quads.
    ASSERT_EQ(accumulator->GetPolygonCount(), 3);
    EXPECT_EQ(cornersOf(accumulator->GetPolygon(0)), QVector<Corner>({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}}));
    EXPECT_EQ(cornersOf(accumulator->GetPolygon(1)).size(), 4);
    // The patch {0, 1, 3, 3} keeps its place among the quads but is written with three corners,
    // dropping the repeated one.
    EXPECT_EQ(cornersOf(accumulator->GetPolygon(2)), QVector<Corner>({{0, 0, 0}, {1, 0, 1}, {3, 0, 3}}));
}

// Doubles every position.
class DoublingModifier : public OxModifier {
public:
    using OxModifier::OxModifier;
    // Doubling works from the coordinate origin, so the result shows where the mesh stood relative
    // to that origin when the modifier ran.
    unsigned int apply(OxVertexMesh& mesh, const OxNode&, OxTime) const override
    {
        for (int i = 0; i < mesh.getNumVertices(); ++i)
            mesh.setVertex(i, mesh.getVertex(i) * 2.0f);
        return 0;
    }
};

TEST_F(ColladaShapeExportTest, BakedModifiersActAboutTheNodeOriginOnACopy)
{
    ColladaNodeDocument document;
    document.options.useModifierLists = true;
    auto* shape = new OxPolyShape(QStringLiteral("block"));
    shapeWith(shape, meshOf<OxPolyMesh>({OxVec3(3, 0, 0), OxVec3(1, 1, 0), OxVec3(1, 0, 1)}, {{{0, 1, 2}, 0}}), {});
    OxNode* node = addProp(QStringLiteral("block"), {shape}, OxVec3(1, 0, 0));
    auto* doubling = new DoublingModifier(QStringLiteral("double"));
    node->getObject()->addModifier(doubling);
    auto* ignored = new DoublingModifier(QStringLiteral("ignored"));
    node->getObject()->addModifier(ignored);
    // Only the first of the two modifiers is chosen for baking; the other sits on the same object
    // and must have no effect.
    document.d.bakeSet.insert(doubling);

    ICioGeometry* geometry = OxColladaShapeExport(document.d).exportGeometry(shape, QStringLiteral("block"), OxVec3());
    const QVector<OxVec3> positions = positionsOf(geometry);
    ASSERT_EQ(positions.size(), 3);
    // Relative to the node origin (1, 0, 0) the vertex (3, 0, 0) is (2, 0, 0); doubled and moved
    // back it is (5, 0, 0). Doubling about the world origin would give 6, and applying both
    // modifiers would give 9.
    oxtest::expectNear(positions[0], OxVec3(5, 0, 0), kVectorTolerance);
    oxtest::expectNear(positions[1], OxVec3(1, 2, 0), kVectorTolerance);
    // The scene's mesh is left as it was.
    oxtest::expectNear(shape->getGeometry()->getVertex(0), OxVec3(3, 0, 0), kVectorTolerance);
}

TEST_F(ColladaShapeExportTest, GeometriesAreSharedByMeshAndOriginAndMovedByTheExactOrigin)
{
    // Profile 1 moves positions by the node's origin, so two nodes share a geometry only when
    // their origins nearly agree. Profile 0 leaves positions where they are, and the distance does
    // not matter.
    const struct {
        int profile;
        float apart;
        int geometries;
    } cases[] = {{1, 0.00005f, 1}, {1, 1.0f, 2}, {0, 0.00005f, 1}, {0, 1.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profile << ", " << c.apart << " apart");
        oxScene->clear();
        ColladaNodeDocument document;
        document.options.profile = c.profile;
        OxPolyMesh* mesh = meshOf<OxPolyMesh>({OxVec3(3, 0, 0), OxVec3(1, 1, 0), OxVec3(1, 0, 1)}, {{{0, 1, 2}, 0}});
        auto* first = new OxPolyShape(QStringLiteral("a"));
        auto* second = new OxPolyShape(QStringLiteral("b"));
        shapeWith(first, mesh, {});
        shapeWith(second, mesh, {});
        OxNode* left = addProp(QStringLiteral("left"), {first}, OxVec3(2.7f, -0.2f, 0.4f));
        OxNode* right = addProp(QStringLiteral("right"), {second}, OxVec3(2.7f + c.apart, -0.2f, 0.4f));
        // The left node goes first, so a shared geometry carries its name.
        ASSERT_TRUE(document.exportNode(left));
        ASSERT_TRUE(document.exportNode(right));
        EXPECT_EQ(document.d.document->GetGeometryCount(), c.geometries);
        ICioGeometryInstance* instance = document.nodeOf(left)->GetGeometryInstance();
        ASSERT_NE(instance, nullptr);
        EXPECT_STREQ(instance->GetGeometry()->GetId(), "left-geom");
        EXPECT_STREQ(instance->GetName(), "a");
        // With profile 1 the vertex (3, 0, 0) less the origin (2.7, -0.2, 0.4) is (0.3, 0.2,
        // -0.4). The nodes' small distance of 0.00005 is more than the tolerance of 0.00001, so
        // using the right node's origin would be noticed.
        const OxVec3 expected = c.profile == 0 ? OxVec3(3, 0, 0) : OxVec3(0.3f, 0.2f, -0.4f);
        oxtest::expectNear(positionsOf(instance->GetGeometry()).value(0), expected, kVectorTolerance);
    }
}

TEST_F(ColladaShapeExportTest, TheFirstFittingMorphChoosesTheMorphInstance)
{
    // The mesh has three vertices: a morph made for 5 is passed over, one for 3 fits, and one with
    // count 0 is accepted too. With modifier lists on, a fitting morph must also be in the morph
    // set.
    const struct {
        const char* name;
        QVector<int> morphCounts;
        bool useModifierLists;
        bool chosen;
        bool morph;
    } cases[] = {
        {"the second morph fits", {5, 3}, false, false, true},
        {"no morph fits", {5}, false, false, false},
        {"a morph without count", {0}, false, false, true},
        {"modifier lists with an empty morph set", {3}, true, false, false},
        {"modifier lists with the morph chosen", {3}, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        oxScene->clear();
        ColladaNodeDocument document;
        document.options.useModifierLists = c.useModifierLists;
        Materials materials;
        auto* shape = new OxPolyShape(QStringLiteral("body"));
        shapeWith(shape, meshOf<OxPolyMesh>({OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(0, 1, 0)}, {{{0, 1, 2}, 0}}),
                  {materials.make("paint")});
        OxNode* node = addProp(QStringLiteral("car"), {shape});
        for (int count : c.morphCounts) {
            auto* morph = new OxMorph(new OxMorphDeltas(QStringLiteral("dent"), count));
            node->getObject()->addModifier(morph);
            if (c.chosen)
                document.d.morphSet.insert(morph);
        }
        ASSERT_TRUE(document.exportNode(node));
        ICioNode* documentNode = document.nodeOf(node);
        // A node gets either a morph instance or a plain geometry instance, never both, and the
        // export records a morph for the shape only in the first case.
        EXPECT_EQ(documentNode->GetMorphInstance() != nullptr, c.morph);
        EXPECT_EQ(documentNode->GetGeometryInstance() != nullptr, !c.morph);
        EXPECT_EQ(document.d.morphs.count(shape), size_t(c.morph ? 1 : 0));
        if (ICioMorphInstance* instance = documentNode->GetMorphInstance()) {
            // The identifiers come from the node's name; the morph's base is the geometry that
            // would otherwise have been instanced directly.
            EXPECT_STREQ(instance->GetMorph()->GetId(), "car_morph");
            EXPECT_STREQ(instance->GetMorph()->GetBase()->GetId(), "car-geom");
            ASSERT_EQ(instance->GetMaterialBindingCount(), 1);
            EXPECT_STREQ(instance->GetMaterialSymbol(0), "paint");
        }
    }
}

TEST_F(ColladaShapeExportTest, AlternateShapesIgnoreTheMorphSetAndBindTheirMaterials)
{
    ColladaNodeDocument document;
    document.options.useModifierLists = true;
    Materials materials;
    const QVector<OxVec3> triangle = {OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(0, 1, 0)};
    auto* current = new OxPolyShape(QStringLiteral("plain"));
    auto* fitting = new OxPolyShape(QStringLiteral("bent"));
    auto* larger = new OxPolyShape(QStringLiteral("big"));
    shapeWith(current, meshOf<OxPolyMesh>(triangle, {{{0, 1, 2}, 0}}), {materials.make("paint")});
    shapeWith(fitting, meshOf<OxPolyMesh>(triangle, {{{0, 1, 2}, 0}}), {materials.make("rust")});
    shapeWith(larger, mixedMesh(), {materials.make("chrome")});
    OxNode* node = addProp(QStringLiteral("car"), {current, fitting, larger});
    // Made for three vertices, this morph fits "plain" and "bent" but not the five vertices of
    // "big". It is deliberately not put into the morph set.
    node->getObject()->addModifier(new OxMorph(new OxMorphDeltas(QStringLiteral("dent"), 3)));

    ICioNode* documentNode = nullptr;
    ASSERT_TRUE(document.exportNode(node));
    documentNode = document.nodeOf(node);
    EXPECT_NE(documentNode->GetGeometryInstance(), nullptr) << "the morph set holds nothing";
    CioSmartPtr<ICioPoserRig> rig;
    ASSERT_EQ(documentNode->GetOrCreatePoserRig(rig.Slot()), unsigned(CIO_OK));
    // The current shape is not counted among the alternates, so two of the three shapes remain.
    ASSERT_EQ(rig->GetAltGeometryCount(), 2);
    ICioMorphInstance* morph = nullptr;
    // The result of the query is judged by the pointer: it starts as null, and the assertion below
    // catches an alternate of another kind.
    rig->GetAltGeometry(0)->QueryInterface("ICioMorphInstance", reinterpret_cast<void**>(&morph));
    ASSERT_NE(morph, nullptr);
    EXPECT_STREQ(morph->GetMorph()->GetId(), "car_alt_bent_morph");
    EXPECT_STREQ(morph->GetMorph()->GetBase()->GetId(), "car_alt_bent-geom");
    EXPECT_STREQ(morph->GetMaterialSymbol(0), "rust");
    ICioGeometryInstance* plain = nullptr;
    // "big" has no fitting morph and so comes as a plain geometry instance, still with its own
    // material bound.
    rig->GetAltGeometry(1)->QueryInterface("ICioGeometryInstance", reinterpret_cast<void**>(&plain));
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->GetGeometry()->GetId(), "car_alt_big-geom");
    EXPECT_STREQ(plain->GetName(), "big");
    EXPECT_STREQ(plain->GetMaterialSymbol(0), "chrome");
}

// An object with no shape and one whose shape has no mesh both count as exported; their nodes are
// written, but no geometry is.
TEST_F(ColladaShapeExportTest, ObjectsWithoutMeshShapesAreAcceptedAndWriteNothing)
{
    ColladaNodeDocument document;
    OxNode* empty = addProp(QStringLiteral("empty"), {});
    auto* bare = new OxShape(QStringLiteral("bare"));
    OxNode* other = addProp(QStringLiteral("other"), {bare});
    ASSERT_TRUE(document.exportNode(empty));
    ASSERT_TRUE(document.exportNode(other));
    EXPECT_EQ(document.nodeOf(empty)->GetGeometryInstance(), nullptr);
    EXPECT_EQ(document.d.document->GetGeometryCount(), 0);
}

TEST_F(ColladaShapeExportTest, BindingsUseTheRecordedSymbolsAndFailWithoutAMaterial)
{
    ColladaNodeDocument document;
    Materials materials;
    OxPolyShape shape;
    shapeWith(&shape, mixedMesh(), {materials.make("oak"), materials.make("pine")});
    CioSmartPtr<ICioGeometry> geometry;
    ASSERT_EQ(document.d.document->CreateGeometry("g", geometry.Slot()), unsigned(CIO_OK));
    CioSmartPtr<ICioGeometryAccumulator> accumulator = CioCreateGeometryAccumulator();
    OxColladaMaterialBinding binding(document.d);
    // Registering has to come before binding: it records, under this geometry, which symbol stands
    // for each material name, and the binding uses that record.
    ASSERT_TRUE(binding.registerShapeMaterials(&shape, accumulator, geometry.Get()));
    EXPECT_EQ(document.d.materialSymbols.value(geometry.Get()).value(QStringLiteral("pine")), QStringLiteral("pine"));

    CioSmartPtr<ICioNode> node;
    ASSERT_EQ(document.root->CreateChild("holder", node.Slot()), unsigned(CIO_OK));
    CioSmartPtr<ICioGeometryInstance> instance;
    ASSERT_EQ(node->CreateGeometryInstance(instance.Slot()), unsigned(CIO_OK));
    // The instance needs its geometry before its materials are bound, because the symbols are
    // recorded by geometry.
    instance->SetGeometry(geometry);
    ASSERT_TRUE(binding.bindGeometryInstanceMaterials(&shape, instance));
    // One binding for each material of the shape, in the shape's order, so index 1 is pine. The
    // pentagon's group without a material adds none.
    ASSERT_EQ(instance->GetMaterialBindingCount(), 2);
    EXPECT_STREQ(instance->GetMaterialSymbol(1), "pine");

    // Without a document no material can be made, so the binding fails.
    OxOXACOLLADAExporter bare;
    EXPECT_FALSE(OxColladaMaterialBinding(bare.state()).bindGeometryInstanceMaterials(&shape, instance));
    // A missing shape is refused as well, even with a working document.
    EXPECT_FALSE(binding.registerShapeMaterials(nullptr, accumulator, geometry.Get()));
}

} // namespace
