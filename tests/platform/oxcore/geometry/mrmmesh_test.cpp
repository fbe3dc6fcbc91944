/*
 * Tests meshes that hold several facet sets, one for each level of detail, over one shared list of
 * vertices: first the bare OxMRMMesh, then the shape with its level control, then scene files.
 * threeLevels builds such a mesh and expectedLevel a plain mesh with the content of one level;
 * expectLevel compares the two after a switch, clone, undo or load. A further level is made by
 * creating its set, clearing it with beginEdit(true), giving it UVs and faces and calling
 * finishEdit. The scene and the undo stack are global, so the tests that use them also clear them.
 */
#include "oxdefaultmaterial.h"
#include "oxenumproperty.h"
#include "oxmap.h"
#include "oxmrmmesh.h"
#include "oxmrmshape.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxpropertygroup.h"
#include "oxpropertygrouptree.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxscenefileseal.h"
#include "oxscenekeys.h"
#include "oxtestfolder.h"
#include "oxtsharedpointer.h"
#include "oxundostack.h"
#include "oxundostackhold.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Three levels over the vertices of a kSide x kSide grid of cells: the quads
// (two materials, face groups "left" and "right"), their triangulation, and
// quads over every other vertex, which also carry a second UV set.
constexpr int kSide = 4;
const char* const kLevelNames[] = {"Base", "Triangles", "Coarse"};
constexpr int kLevels = 3;

// Four cells need five vertices in a row, so (2, 0) is 2, (0, 2) is 10 and (2, 2) is 12.
int gridVertex(int x, int y)
{
    return y * (kSide + 1) + x;
}

// The values run in the order of addGridVertices, so a vertex index is also its UV index. The far
// corner has the value 1 at scale 1 and 2 at scale 2, which tells the coarse UV set from the grid
// one.
OxMap* gridUVs(const QString& label, float scale)
{
    auto* uvs = new OxMap(OxMap::Pnt2Map, label);
    for (int y = 0; y <= kSide; ++y)
        for (int x = 0; x <= kSide; ++x)
            uvs->appendPnt2Value(OxPnt2(scale * float(x) / kSide, scale * float(y) / kSide));
    return uvs;
}

void addGridVertices(OxVertexMesh& mesh)
{
    for (int y = 0; y <= kSide; ++y)
        for (int x = 0; x <= kSide; ++x)
            mesh.addVertex(OxVec3(float(x), float(y), 0.5f * float(x * y)));
}

// A fatal assertion needs a function that returns void and ends this helper alone, so a refused
// face is reported while the caller goes on.
void addFace(OxPolyMesh& mesh, std::initializer_list<int> corners)
{
    mesh.startFace();
    for (int v : corners)
        mesh.addFaceEdge(v, v);
    ASSERT_TRUE(mesh.finishFace());
}

// The faces of one level, into whatever set the mesh builds.
void addLevelFaces(OxPolyMesh& mesh, int level)
{
    // Steps of 2 on a side of 4 give 2 * 2 = 4 coarse quads, against 16 quads at level 0 and 32
    // triangles at level 1.
    const int step = level == 2 ? 2 : 1;
    for (int y = 0; y < kSide; y += step)
        for (int x = 0; x < kSide; x += step) {
            const int a = gridVertex(x, y), b = gridVertex(x + step, y), c = gridVertex(x + step, y + step),
                      d = gridVertex(x, y + step);
            // Columns 0 and 1 are left, 2 and 3 are right. The other group is switched off each
            // time because active groups add up.
            if (level == 0) {
                const bool left = x < kSide / 2;
                mesh.activateFaceGroup(QLatin1String(left ? "left" : "right"));
                mesh.deactivateFaceGroup(QLatin1String(left ? "right" : "left"));
                mesh.activateMaterial(left ? 0 : 1);
            }
            if (level == 1) {
                // Both triangles use the diagonal from a to c and keep the winding of the quad.
                addFace(mesh, {a, b, c});
                addFace(mesh, {a, c, d});
            } else {
                addFace(mesh, {a, b, c, d});
            }
        }
}

// A plain mesh holding what one level should hold.
OxTSharedPointer<OxPolyMesh> expectedLevel(int level)
{
    // Goes through the same helpers as threeLevels but has no levels to mix up, so agreement
    // between the two shows that each set kept its own facets.
    OxTSharedPointer<OxPolyMesh> mesh(new OxPolyMesh);
    addGridVertices(*mesh);
    mesh->setUVList(gridUVs(QStringLiteral("grid"), 1));
    mesh->beginEdit(true);
    addLevelFaces(*mesh, level);
    mesh->finishEdit();
    return mesh;
}

OxMRMMesh* threeLevels()
{
    // The base level is filled before another set exists. Each createFacetSet then makes its set
    // the target of the next build without making it active, so the finished mesh still shows
    // level 0.
    auto* mesh = new OxMRMMesh;
    addGridVertices(*mesh);
    mesh->setUVList(gridUVs(QStringLiteral("grid"), 1));
    mesh->beginEdit(true);
    addLevelFaces(*mesh, 0);
    mesh->finishEdit();
    for (int level = 1; level < kLevels; ++level) {
        EXPECT_EQ(mesh->createFacetSet(QLatin1String(kLevelNames[level])), level);
        mesh->beginEdit(true);
        // Each set has UV sets of its own, so the UVs are given again inside the build of the new
        // set.
        mesh->setUVList(gridUVs(QStringLiteral("grid"), 1));
        if (level == 2)
            mesh->addUVSet(gridUVs(QStringLiteral("coarse"), 2));
        addLevelFaces(*mesh, level);
        mesh->finishEdit();
    }
    return mesh;
}

// The vertices are compared at each level too: a switch may change facets and UVs, but the
// vertices are shared and must stay as they are.
void expectLevel(const OxMRMMesh& mesh, int level)
{
    SCOPED_TRACE(kLevelNames[level]);
    EXPECT_EQ(mesh.getActiveFacetSetId(), level);
    EXPECT_TRUE(mesh.sameFacetsAs(*expectedLevel(level)));
    EXPECT_EQ(mesh.getVertices(), expectedLevel(level)->getVertices());
    EXPECT_TRUE(mesh.isValid());
}

} // namespace

// A step goes by name if it has one, and its index is then unused. The fifth step asks for level 2
// while that is active: the call succeeds but sends no signal. The six steps therefore bring five
// signals.
TEST(MRMMesh, switchingByIndexOrNameGivesEachLevelAsBuilt)
{
    OxTSharedPointer<OxMRMMesh> mesh(threeLevels());
    ASSERT_EQ(mesh->getNumFacetSets(), kLevels);
    for (int level = 0; level < kLevels; ++level)
        EXPECT_EQ(mesh->getFacetSetName(level), QLatin1String(kLevelNames[level]));
    expectLevel(*mesh, 0);
    struct Step {
        int index;
        const char* name;
        int expected;
    };
    const Step steps[] = {{2, nullptr, 2},   {-1, "Triangles", 1}, {0, nullptr, 0},
                          {-1, "Coarse", 2}, {2, nullptr, 2},      {-1, "Base", 0}};
    QSignalSpy changes(mesh.get(), &OxGeometry::geometryChanged);
    int switches = 0;
    int active = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name ? step.name : "by index");
        EXPECT_TRUE(step.name ? mesh->setActiveFacetSet(QLatin1String(step.name)) : mesh->setActiveFacetSet(step.index));
        switches += step.expected != active ? 1 : 0;
        active = step.expected;
        expectLevel(*mesh, step.expected);
        EXPECT_EQ(changes.count(), switches);
    }
}

// Starts at level 1, so a fall back to the first level would be noticed. Names are matched with
// their case: "base" does not find "Base".
TEST(MRMMesh, unknownLevelsChangeNothing)
{
    OxTSharedPointer<OxMRMMesh> mesh(threeLevels());
    ASSERT_TRUE(mesh->setActiveFacetSet(1));
    QSignalSpy changes(mesh.get(), &OxGeometry::geometryChanged);
    const std::function<bool()> attempts[] = {
        [&] { return mesh->setActiveFacetSet(-1); }, [&] { return mesh->setActiveFacetSet(kLevels); },
        [&] { return mesh->setActiveFacetSet(QStringLiteral("base")); }, [&] { return mesh->setActiveFacetSet(QString()); }};
    for (const auto& attempt : attempts) {
        EXPECT_FALSE(attempt());
        expectLevel(*mesh, 1);
    }
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(mesh->getFacetSetName(kLevels), QString());
    EXPECT_EQ(mesh->findFacetSet(QStringLiteral("Nowhere")), -1);
    EXPECT_EQ(mesh->getFacetSetUVSet(kLevels, 0), nullptr);
}

// What a level answers must not depend on whether it is the active one, so each of them is asked
// under each active level. One index past a level's last UV set gives null.
TEST(MRMMesh, eachLevelAnswersItsOwnUVSets)
{
    OxTSharedPointer<OxMRMMesh> mesh(threeLevels());
    const QStringList labels[] = {{"grid"}, {"grid"}, {"grid", "coarse"}};
    for (int active = 0; active < kLevels; ++active) {
        ASSERT_TRUE(mesh->setActiveFacetSet(active));
        EXPECT_EQ(mesh->getNumUVSets(), labels[active].size());
        for (int level = 0; level < kLevels; ++level) {
            SCOPED_TRACE(QStringLiteral("active %1, level %2").arg(active).arg(level).toStdString());
            ASSERT_EQ(mesh->getFacetSetNumUVSets(level), labels[level].size());
            for (int j = 0; j < labels[level].size(); ++j)
                EXPECT_EQ(mesh->getFacetSetUVSet(level, j)->getLabel(), labels[level].at(j));
            EXPECT_EQ(mesh->getFacetSetUVSet(level, labels[level].size()), nullptr);
        }
        // For the active level both calls give the same object, not two copies.
        EXPECT_EQ(mesh->getFacetSetUVSet(active, 0), mesh->getUVSet(0));
    }
    mesh->setActiveFacetSet(2);
    // The far corner is vertex 24, with the value 2 * 4 / 4 = 2 in the coarse set.
    EXPECT_FLOAT_EQ(mesh->getUVSet(1)->getPnt2Value(gridVertex(kSide, kSide)).x, 2.0f);
}

// The two orders the level-building callers use: the new set made before the
// clearing beginEdit or after it, made active during the build or not.
TEST(MRMMesh, buildingANewLevelLeavesTheActiveOneAlone)
{
    struct Case {
        const char* what;
        bool createFirst;
        bool activateNew;
    };
    const Case cases[] = {{"created, then cleared", true, false},
                          {"cleared, then created", false, false},
                          {"cleared, created and activated", false, true},
                          {"created, cleared and activated", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OxTSharedPointer<OxMRMMesh> mesh(new OxMRMMesh);
        addGridVertices(*mesh);
        mesh->setUVList(gridUVs(QStringLiteral("grid"), 1));
        mesh->beginEdit(true);
        addLevelFaces(*mesh, 0);
        mesh->finishEdit();
        // The spy starts after the base level is built, so the one signal expected belongs to the
        // new level's build. Creating the set, and activating it inside the edit, must not add
        // signals of their own.
        QSignalSpy changes(mesh.get(), &OxGeometry::geometryChanged);
        if (c.createFirst)
            mesh->createFacetSet(QStringLiteral("Coarse"));
        mesh->beginEdit(true);
        if (!c.createFirst)
            mesh->createFacetSet(QStringLiteral("Coarse"));
        if (c.activateNew)
            mesh->setActiveFacetSet(QStringLiteral("Coarse"));
        mesh->setUVList(gridUVs(QStringLiteral("grid"), 1));
        addLevelFaces(*mesh, 2);
        mesh->finishEdit();
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(mesh->getActiveFacetSetId(), c.activateNew ? 1 : 0);
        EXPECT_TRUE(mesh->sameFacetsAs(*expectedLevel(c.activateNew ? 2 : 0)));
        // Switches to the set that was not active, to see that the build left the right facets in
        // it.
        mesh->setActiveFacetSet(c.activateNew ? 0 : 1);
        EXPECT_TRUE(mesh->sameFacetsAs(*expectedLevel(c.activateNew ? 0 : 2)));
        // The next build goes to the active set again.
        mesh->beginEdit(true);
        mesh->finishEdit();
        // A clearing edit without faces leaves the active set empty, but the set itself stays in
        // the list.
        EXPECT_EQ(mesh->getNumFacets(), 0);
        EXPECT_EQ(mesh->getNumFacetSets(), 2);
    }
}

// The copy comes up at the source's active level and has UV maps of its own. Switching it through
// its levels must not move the source, which is still at level 2 at the end.
TEST(MRMMesh, copiesCarryEveryLevel)
{
    OxTSharedPointer<OxMRMMesh> mesh(threeLevels());
    mesh->setActiveFacetSet(2);
    OxTSharedPointer<OxMRMMesh> copy(qobject_cast<OxMRMMesh*>(mesh->clone()));
    ASSERT_TRUE(copy);
    expectLevel(*copy, 2);
    EXPECT_EQ(copy->getNumUVSets(), 2);
    for (int level = 0; level < kLevels; ++level) {
        ASSERT_TRUE(copy->setActiveFacetSet(level));
        expectLevel(*copy, level);
        EXPECT_NE(copy->getFacetSetUVSet(level, 0), mesh->getFacetSetUVSet(level, 0));
    }
    expectLevel(*mesh, 2);
}

// The object caches its evaluated geometry, so a switch on the mesh has to make the cached result
// stale. The order 1, 2, 0, 2 returns to a level evaluated before, where an old result could pass
// for a new one if only the counts were wrong once.
TEST(MRMMesh, aNodesEvaluatedGeometryFollowsTheActiveLevel)
{
    auto* shape = new OxMRMShape(QStringLiteral("grid"));
    shape->setMRMMesh(threeLevels());
    auto* object = new OxObject(QStringLiteral("grid"));
    object->addShape(shape);
    OxNode node(QStringLiteral("grid"));
    node.setObject(object);
    // 16 quads, 32 triangles and 4 coarse quads.
    const int facets[] = {kSide * kSide, 2 * kSide * kSide, kSide * kSide / 4};
    for (int level : {1, 2, 0, 2}) {
        shape->getMRMMesh()->setActiveFacetSet(level);
        auto* evaluated = qobject_cast<OxPolyMesh*>(object->getCachedGeom(node));
        ASSERT_TRUE(evaluated);
        EXPECT_EQ(evaluated->getNumFacets(), facets[level]);
        EXPECT_TRUE(evaluated->sameFacetsAs(*expectedLevel(level)));
    }
}

// Control and mesh follow each other in both directions: a value set on the control switches the
// level, and a switch or a new set on the mesh updates the control's value and items.
TEST(MRMShape, theLevelControlListsAndSwitchesTheLevelsUndoably)
{
    OxMRMShape shape(QStringLiteral("grid"));
    shape.setMRMMesh(threeLevels());
    OxEnumProperty* control = shape.getMRMControl();
    ASSERT_TRUE(control);
    EXPECT_EQ(shape.findProperty(control->getName()), control);
    ASSERT_EQ(control->getNumItems(), kLevels);
    for (int level = 0; level < kLevels; ++level)
        EXPECT_EQ(control->getItem(level), QLatin1String(kLevelNames[level]));
    EXPECT_EQ(control->getValue(), 0);

    oxUndoStack->clear();
    {
        // The hold gathers the change into one undo step, which accept names. Undo and redo then
        // have to move the mesh and the control together.
        OxUndoStackHold hold;
        control->setValue(2);
        hold.accept(QStringLiteral("Level"));
    }
    expectLevel(*shape.getMRMMesh(), 2);
    oxUndoStack->undo();
    expectLevel(*shape.getMRMMesh(), 0);
    EXPECT_EQ(control->getValue(), 0);
    oxUndoStack->redo();
    expectLevel(*shape.getMRMMesh(), 2);
    EXPECT_EQ(control->getValue(), 2);
    oxUndoStack->clear();

    // The mesh switched on its own, and a level added, show in the control.
    shape.getMRMMesh()->setActiveFacetSet(1);
    EXPECT_EQ(control->getValue(), 1);
    // The new set becomes item 3 but not the current value, because creating a set does not
    // activate it.
    shape.getMRMMesh()->createFacetSet(QStringLiteral("Empty"));
    ASSERT_EQ(control->getNumItems(), kLevels + 1);
    EXPECT_EQ(control->getItem(kLevels), QStringLiteral("Empty"));
    EXPECT_EQ(control->getValue(), 1);
}

// Panes list a node's group tree: it holds the level control while the
// current shape is a multi-resolution one, and says so when that changes.
TEST(MRMShape, aNodesPropertyTreeHoldsItsCurrentShapesLevelControl)
{
    OxNode node(QStringLiteral("grid"));
    node.setObject(new OxObject(QStringLiteral("grid")));
    OxObject* object = node.getObject();
    // Looks the group up anew on each call, because the tree may be regrouped between checks. A
    // node without that group counts as not holding the property. The cast only matches the list's
    // pointer type; nothing is changed through it.
    auto grouped = [&node](const OxProperty* property) {
        const OxPropertyGroup* general = node.getPropertyGroups()->findChild(OxSceneKeys::kGeneralGroup);
        return general && general->getProperties().contains(const_cast<OxProperty*>(property));
    };
    QSignalSpy treeChanges(&node, &OxElement::propertyTreeChanged);
    auto* plain = new OxPolyShape(QStringLiteral("plain"));
    plain->setPolyMesh(expectedLevel(0).get());
    object->addShape(plain);
    auto* shape = new OxMRMShape(QStringLiteral("grid"));
    shape->setMRMMesh(threeLevels());
    object->addShape(shape);
    EXPECT_FALSE(grouped(shape->getMRMControl())) << "the plain shape is current";
    object->getGeometryControl()->setValue(1);
    EXPECT_TRUE(grouped(shape->getMRMControl())) << "the level control of the current shape";
    EXPECT_GE(treeChanges.count(), 2) << "the first shape and the switch regroup";

    treeChanges.clear();
    // The conversion comes before removeAllShapes, while the plain shape is still in the object;
    // it is not used after that. The converted shape's control stays out of the tree until the
    // shape is added.
    std::unique_ptr<OxMRMShape> converted(OxMRMShape::convertToMRM(plain));
    object->removeAllShapes();
    EXPECT_EQ(treeChanges.count(), 1);
    EXPECT_FALSE(grouped(converted->getMRMControl()));
    // Fetched before release, which leaves the unique_ptr empty.
    OxEnumProperty* control = converted->getMRMControl();
    object->addShape(converted.release());
    EXPECT_TRUE(grouped(control)) << "a replaced shape's control";
}

// The new shape uses the same material objects in the same order, but has a mesh of its own. The
// shape's name and label and the mesh's name carry over, and the level control starts with the
// single base item. Null gives null.
TEST(MRMShape, convertingAPolyShapeMakesItsMeshTheBaseLevel)
{
    OxTSharedPointer<OxPolyMesh> source = expectedLevel(0);
    source->setName(QStringLiteral("gridMesh"));
    OxPolyShape poly(QStringLiteral("grid"));
    poly.setLabel(QStringLiteral("Grid"));
    poly.setPolyMesh(source.get());
    auto* left = new OxDefaultMaterial(QStringLiteral("left"));
    auto* right = new OxDefaultMaterial(QStringLiteral("right"));
    poly.addMaterial(left);
    poly.addMaterial(right);

    std::unique_ptr<OxMRMShape> shape(OxMRMShape::convertToMRM(&poly));
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getName(), QStringLiteral("grid"));
    EXPECT_EQ(shape->getLabel(), QStringLiteral("Grid"));
    ASSERT_EQ(shape->getNumMaterials(), 2);
    EXPECT_EQ(shape->getMaterial(0), left);
    EXPECT_EQ(shape->getMaterial(1), right);
    OxMRMMesh* mesh = shape->getMRMMesh();
    ASSERT_TRUE(mesh);
    EXPECT_NE(static_cast<OxPolyMesh*>(mesh), source.get());
    EXPECT_EQ(mesh->getName(), QStringLiteral("gridMesh"));
    EXPECT_EQ(mesh->getNumFacetSets(), 1);
    EXPECT_EQ(mesh->getFacetSetName(0), QStringLiteral("Base"));
    expectLevel(*mesh, 0);
    EXPECT_EQ(mesh->getUVSet(0)->getLabel(), QStringLiteral("grid"));
    EXPECT_EQ(shape->getMRMControl()->getNumItems(), 1);
    EXPECT_EQ(OxMRMShape::convertToMRM(nullptr), nullptr);
}

namespace {

// The sample scene with a multi-resolution prop whose third level is active.
class MRMSceneFile : public ::testing::Test {
protected:
    // Leaves the tests the saved file, its bytes and a text dump of the scene. The dump is taken
    // before the scene is cleared, so it shows what was saved. A failed assertion here keeps the
    // test body from running.
    void SetUp() override
    {
        OxScene& scene = *oxScene;
        scene.clear();
        oxtest::buildSampleScene(scene, m_folder.path());
        auto* shape = new OxMRMShape(QStringLiteral("levels"));
        shape->setMRMMesh(threeLevels());
        // The load errors in the damage test quote this name.
        shape->getMRMMesh()->setName(QStringLiteral("levelMesh"));
        shape->addMaterial(new OxDefaultMaterial(QStringLiteral("left")));
        shape->addMaterial(new OxDefaultMaterial(QStringLiteral("right")));
        // Set through the control before the save, so the file records level 2 as the active one.
        shape->getMRMControl()->setValue(2);
        auto* object = new OxObject(QStringLiteral("levels"));
        object->addShape(shape);
        auto* node = new OxNode(QStringLiteral("levels"));
        node->setObject(object);
        scene.addNode(node);
        m_path = m_folder.filePath(QStringLiteral("levels.kys"));
        ASSERT_TRUE(scene.saveScene(m_path));
        m_saved = oxtest::dumpScene(scene);
        scene.clear();
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        m_bytes = file.readAll();
    }
    void TearDown() override { oxScene->clear(); }

    OxTestFolder m_folder;
    QString m_path;
    QString m_saved;
    QByteArray m_bytes;
};

// The detour through quint32 gives a negative value its two's complement bytes, so -1 becomes four
// bytes of 0xff.
QByteArray littleEndian(int value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((quint32(value) >> (8 * i)) & 0xff);
    return bytes;
}

// Joins the values with no count or separator between them, which is how a quad's corners stand in
// the scene file.
QByteArray ints(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes += littleEndian(v);
    return bytes;
}

} // namespace

// The dump covers the scene as a whole; after that each level is switched to and compared by
// itself, beginning with the one that was active when the scene was saved.
TEST_F(MRMSceneFile, savesAndLoadsEveryLevelWithTheActiveOne)
{
    EXPECT_TRUE(m_saved.contains(QStringLiteral("levels active 2")));
    ASSERT_EQ(oxScene->loadScene(m_path), OxScene::Ok) << oxScene->getLastError().toStdString();
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), m_saved.toStdString());
    OxObject* object = oxScene->findNode(QStringLiteral("levels"))->getObject();
    auto* shape = qobject_cast<OxMRMShape*>(object->getCurrentShape());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getMRMControl()->getValue(), 2);
    ASSERT_EQ(shape->getMRMControl()->getNumItems(), kLevels);
    for (int level : {2, 0, 1}) {
        shape->getMRMControl()->setValue(level);
        expectLevel(*shape->getMRMMesh(), level);
    }
}

TEST_F(MRMSceneFile, damagedLevelsFailTheLoadAndLeaveTheSceneAlone)
{
    // The scene has one node before the loads, and its dump must be the same after each failure: a
    // damaged file may neither replace the scene nor leave parts of itself in it.
    oxScene->clear();
    oxScene->addNode(new OxNode(QStringLiteral("keep")));
    const QString before = oxtest::dumpScene(*oxScene);
    // A set's name is stored as a four-byte length and its characters. The active level stands
    // right before the first name, which turns the bare number 2 into a pattern that can be found.
    const QByteArray names = QByteArray("\x04\0\0\0Base", 8);
    // The coarse level's first quad: corners, UVs, no normals, material.
    const QByteArray coarseQuad = ints({0, 2, 12, 10, 0, 2, 12, 10});
    struct Case {
        const char* what;
        QByteArray from;
        QByteArray to;
        const char* expected;
    };
    // With three levels, 3 is the first index past the end. The coarse quad's corners are the grid
    // points (0, 0), (2, 0), (2, 2) and (0, 2), so 0, 2, 12 and 10. There are 25 vertices and 25
    // UVs, so vertex 25 and UV 99 do not exist.
    const Case cases[] = {
        {"active level past the end", littleEndian(2) + names, littleEndian(3) + names, "names no level"},
        {"negative active level", littleEndian(2) + names, littleEndian(-1) + names, "names no level"},
        {"vertex of an inactive level past the end", coarseQuad, ints({0, 2, 25, 10, 0, 2, 12, 10}),
         "Level Coarse of mesh levelMesh"},
        {"UV of an inactive level past the end", coarseQuad, ints({0, 2, 12, 10, 0, 2, 12, 99}), "inconsistent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = m_bytes;
        const int at = bytes.indexOf(c.from);
        ASSERT_GE(at, 0);
        // The pattern has to occur exactly once, or the damage could land in another part of the
        // file. Old and new bytes have the same length, so what follows stays at its offset.
        ASSERT_EQ(bytes.indexOf(c.from, at + 1), -1);
        bytes.replace(at, c.from.size(), c.to);
        // The file is sealed again after the change, so that the load gets as far as the level
        // data that the expected messages speak of.
        const QString path = m_folder.write(QStringLiteral("damaged.kys"), oxtest::resealedSceneFile(bytes));
        EXPECT_EQ(oxScene->loadScene(path), OxScene::Failed);
        EXPECT_TRUE(oxScene->getLastError().contains(QLatin1String(c.expected))) << oxScene->getLastError().toStdString();
        EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
    }
}

TEST(MRMSceneFileOfEarlierVersions, aSceneWithoutLevelsLoadsAsItWasWritten)
{
    // A stored scene with plain poly meshes and no levels has to give the same dump after a load,
    // a save and a second load.
    const QString seed = QStringLiteral(SCENE_SEED_FOLDER "/sample.kys");
    ASSERT_EQ(oxScene->loadScene(seed), OxScene::Ok) << oxScene->getLastError().toStdString();
    const QString loaded = oxtest::dumpScene(*oxScene);
    OxTestFolder folder;
    const QString again = folder.filePath(QStringLiteral("again.kys"));
    ASSERT_TRUE(oxScene->saveScene(again));
    ASSERT_EQ(oxScene->loadScene(again), OxScene::Ok);
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), loaded.toStdString());
    EXPECT_FALSE(loaded.contains(QStringLiteral("levels")));
    EXPECT_TRUE(loaded.contains(QStringLiteral("OxPolyMesh")));
    oxScene->clear();
}
