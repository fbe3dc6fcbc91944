/*
 * Checks how levels of detail are added to props and figures, from matching vertices up to
 * switching levels after a scene was saved and loaded. The tests build small quad meshes by hand
 * and pass them to the action, which turns a shape into a multi-resolution one with a named facet
 * set per level. An enum property selects the level, and the tests compare its value with the
 * active facet set of the mesh. The scene, the undo stack and the queued answers are global, so
 * the fixture resets them around each test.
 */
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxdynlodaction.h"
#include "oxdynlodhandler.h"
#include "oxenumproperty.h"
#include "oxmeshobject.h"
#include "oxmrmmesh.h"
#include "oxmrmshape.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfigure.h"
#include "oxtestfolder.h"
#include "oxundostack.h"
#include "oxvec3.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace {

// A shape of quads over `vertices`, in materials of the given names (one
// per quad); with `group` all quads are that face group.
OxPolyShape* quadShape(std::initializer_list<OxVec3> vertices, const QVector<QVector<int>>& quads, const QStringList& materials,
                       const QString& group = QString())
{
    // The shape is returned as a raw pointer: callers that only read it keep it in a unique_ptr,
    // others pass it on to the action.
    auto* shape = new OxPolyShape(QStringLiteral("level"));
    auto* mesh = new OxPolyMesh;
    shape->setPolyMesh(mesh);
    // A name may stand for several quads but is added once: {"skin", "skin"} gives one material
    // that both quads use.
    for (const QString& name : materials)
        if (!shape->findMaterial(name))
            shape->addMaterial(new OxDefaultMaterial(name));
    mesh->beginEdit(true);
    for (const OxVec3& v : vertices)
        mesh->addVertex(v);
    // The face group and the material are states of the mesh that apply to faces started
    // afterwards, so both are activated before startFace.
    if (!group.isEmpty())
        mesh->activateFaceGroup(group);
    // quads and materials run in parallel, so there must be a material name for each quad. With no
    // quads the mesh holds bare vertices, which is enough for matching.
    for (int q = 0; q < quads.size(); ++q) {
        mesh->activateMaterial(shape->findMaterialIndex(materials[q]));
        mesh->startFace();
        for (int corner : quads[q])
            mesh->addFaceEdge(corner);
        mesh->finishFace();
    }
    mesh->finishEdit();
    return shape;
}

class DynLod : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
    }
    void TearDown() override
    {
        oxScene->clear();
        oxUndoStack->clear();
        OxQuestions::reset();
    }
    // A prop of two quads side by side in the material "skin".
    static OxNode* addProp()
    {
        std::unique_ptr<OxPolyShape> base(
            quadShape({OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(2, 0, 0), OxVec3(0, 1, 0), OxVec3(1, 1, 0), OxVec3(2, 1, 0)},
                      {{0, 1, 4, 3}, {1, 2, 5, 4}}, {"skin", "skin"}));
        auto* node = new OxNode(QStringLiteral("prop"));
        // The node gets a clone of the mesh, because base deletes its own shape at the end of this
        // function.
        node->setObject(oxtest::makeMeshObject(QStringLiteral("prop"), QStringLiteral("prop"),
                                               static_cast<OxPolyMesh*>(base->getPolyMesh()->clone()),
                                               {new OxDefaultMaterial(QStringLiteral("skin"))}));
        oxScene->addNode(node);
        return node;
    }
    // Null as long as the shape is not a multi-resolution one, which is the case for a prop before
    // its first level.
    static OxMRMShape* mrmOf(const OxNode* node) { return qobject_cast<OxMRMShape*>(node->getObject()->getCurrentShape()); }
    // Facets of the facet set `name` of the node's multi-resolution mesh.
    static int facetsOf(const OxNode* node, const QString& name)
    {
        OxMRMMesh* mesh = mrmOf(node)->getMRMMesh();
        // The number of facets is that of the active set, so the wanted set is activated for the
        // count. The former one is put back, as tests check the active set afterwards.
        const int before = mesh->getActiveFacetSetId();
        mesh->setActiveFacetSet(name);
        const int count = mesh->getNumFacets();
        mesh->setActiveFacetSet(before);
        return count;
    }
};

TEST_F(DynLod, levelVerticesMatchTheFirstBaseVertexStrictlyWithinTheTolerance)
{
    const std::unique_ptr<OxPolyShape> base(
        quadShape({OxVec3(0, 0, 0), OxVec3(0.004f, 0, 0), OxVec3(1, 0, 0), OxVec3(2, 0, 0)}, {}, {}));
    // The first vertex is 0.003 from base vertex 0 and 0.001 from vertex 1, yet gets 0, as the
    // first fit wins. The third is off by 0.0049 in both y and z, about 0.0069 in a straight line,
    // and still matches vertex 3: the tolerance holds for each axis by itself.
    const std::unique_ptr<OxPolyShape> level(
        quadShape({OxVec3(0.003f, 0, 0), OxVec3(1.005f, 0, 0), OxVec3(2, 0.0049f, -0.0049f), OxVec3(5, 5, 5)}, {}, {}));
    // The result has one entry per level vertex, holding the index of its base vertex or -1 for
    // none.
    EXPECT_EQ(OxDynLodAction::matchVertices(*base->getPolyMesh(), *level->getPolyMesh()), QVector<int>({0, -1, 3, -1}))
        << "the lower of two within 0.005 though the other is nearer; exactly 0.005 is no match";
}

TEST_F(DynLod, aPropLevelKeepsTheMatchedFacesAndAppendsMissingMaterials)
{
    OxNode* prop = addProp();
    OxDynLodAction action;
    // Two quads of the base, one in a material the prop lacks, one with a
    // corner off the base.
    auto* level = quadShape(
        {OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(0, 1, 0), OxVec3(1, 1, 0), OxVec3(2, 0, 0), OxVec3(2, 5, 0), OxVec3(2, 1, 0)},
        {{0, 1, 3, 2}, {1, 4, 6, 3}, {1, 4, 5, 3}}, {"skin", "NewMat", "skin"});
    // The level's vertices 0 to 6 lie on base vertices 0, 1, 3, 4, 2, none and 5. The first quad
    // thus becomes 0, 1, 4, 3 and the second 1, 2, 5, 4, the two faces of the base, while the
    // third needs vertex 5 and has no counterpart.
    EXPECT_EQ(action.addLodLevel(prop, level, QStringLiteral("Low")), QStringLiteral("Low"));
    OxMRMShape* shape = mrmOf(prop);
    ASSERT_NE(shape, nullptr) << "the first level converts the shape";
    EXPECT_EQ(shape->getMRMControl()->getLabel(), QStringLiteral("Level of Detail Settings"));
    OxEnumProperty* levels = OxDynLodHandler::getLodProperty(prop);
    // For a prop the handler must find the very control of the shape, not a second property with
    // the same items.
    ASSERT_EQ(levels, shape->getMRMControl());
    EXPECT_EQ(levels->getNumItems(), 2);
    EXPECT_EQ(levels->getItem(1), QStringLiteral("Low"));
    EXPECT_EQ(levels->getValue(), 1) << "the new level is selected";
    EXPECT_EQ(shape->getMRMMesh()->getFacetSetName(shape->getMRMMesh()->getActiveFacetSetId()), QStringLiteral("Low"));
    EXPECT_EQ(facetsOf(prop, QStringLiteral("Low")), 2) << "the face with an unmatched corner is dropped";
    EXPECT_EQ(facetsOf(prop, QStringLiteral("Base")), 2);
    // Materials are matched by name: "skin" exists already and is reused, so only one is added.
    ASSERT_EQ(shape->getNumMaterials(), 2);
    EXPECT_EQ(shape->getMaterial(1)->getName(), QStringLiteral("NewMat")) << "appended after the prop's own";
    EXPECT_NE(action.findLodHandler(prop), nullptr);
}

TEST_F(DynLod, aTakenOrMissingLevelNameIsAskedFor)
{
    OxNode* prop = addProp();
    // The prop has no levels yet, but "Base" already counts as taken, since the original mesh will
    // bear that name.
    OxQuestions::queueText(QStringLiteral("Low"));
    EXPECT_EQ(OxDynLodAction::askLevelName(prop, QStringLiteral("Base")), QStringLiteral("Low"));
    ASSERT_EQ(OxQuestions::askedQuestions().size(), 1);
    EXPECT_TRUE(OxQuestions::askedQuestions()[0].contains(QStringLiteral("That LOD level name already exists")))
        << OxQuestions::askedQuestions()[0].toStdString();
    EXPECT_TRUE(OxQuestions::askedQuestions()[0].contains(QStringLiteral("Existing Names: Base")));
    // Also forgets the recorded questions, so that entry 0 below is the one asked by the next
    // call.
    OxQuestions::reset();
    OxQuestions::queueCancel();
    EXPECT_EQ(OxDynLodAction::askLevelName(prop, QString()), QString()) << "cancelled";
    // value(0) yields an empty string if nothing was asked, so the check fails instead of reading
    // past the end of the list.
    EXPECT_TRUE(OxQuestions::askedQuestions().value(0).contains(QStringLiteral("Enter a name for the new mesh level:")));
    EXPECT_EQ(OxDynLodAction::askLevelName(prop, QStringLiteral("Mid")), QStringLiteral("Mid"));
    OxDynLodAction action;
    EXPECT_EQ(action.addLodLevel(prop, QString(), QStringLiteral("Low")), QString()) << "an empty path";
}

// A figure of two bones, chest and hip, each a box; the level mesh holds a
// face group for the chest only.
TEST_F(DynLod, aFigureLevelGivesEveryBoneAFacetSetAndSwitchesThemAlsoAfterASave)
{
    auto* skeleton = new OxSkeleton(QStringLiteral("Figure"));
    for (const char* name : {"chest", "hip"}) {
        auto* bone = new OxBone(QLatin1String(name));
        bone->setObject(oxtest::makeBoxObject(QLatin1String(name), OxVec3(0, 0, 0), OxVec3(1, 1, 1)));
        skeleton->addNodeChild(bone);
    }
    oxScene->addNode(skeleton);
    auto* level = quadShape({OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(1, 1, 0), OxVec3(0, 1, 0)}, {{0, 1, 2, 3}}, {"skin"},
                            QStringLiteral("chest"));
    OxDynLodAction action;
    EXPECT_EQ(action.addLodLevel(skeleton, level, QStringLiteral("Low")), QStringLiteral("Low"));
    // In a figure the level property sits on the skeleton and stands for all bones at once, unlike
    // a prop, where it is the control of the shape.
    auto* levels = qobject_cast<OxEnumProperty*>(skeleton->findProperty(QStringLiteral("mrmlevel")));
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->getNumItems(), 2);
    EXPECT_EQ(levels->getItem(0), QStringLiteral("Base"));
    EXPECT_EQ(levels->getStringValue(), QStringLiteral("Low"));
    const OxNode* chest = skeleton->getNodeChild(0);
    const OxNode* hip = skeleton->getNodeChild(1);
    EXPECT_GT(facetsOf(chest, QStringLiteral("Low")), 0);
    // The set has index 1 in this bone as well, although it is empty. One level number can
    // therefore be applied to both bones.
    EXPECT_EQ(mrmOf(hip)->getMRMMesh()->findFacetSet(QStringLiteral("Low")), 1) << "an empty set for the bone without a group";
    EXPECT_EQ(facetsOf(hip, QStringLiteral("Low")), 0);
    auto activeOf = [](const OxNode* node) {
        const OxMRMMesh* mesh = mrmOf(node)->getMRMMesh();
        return mesh->getFacetSetName(mesh->getActiveFacetSetId());
    };
    EXPECT_EQ(activeOf(chest), QStringLiteral("Low"));
    EXPECT_EQ(activeOf(hip), QStringLiteral("Low"));
    // One change at the figure has to reach both bones, including the one whose level is empty.
    levels->setValue(0);
    EXPECT_EQ(activeOf(chest), QStringLiteral("Base"));
    EXPECT_EQ(activeOf(hip), QStringLiteral("Base"));

    OxTestFolder folder;
    ASSERT_TRUE(oxScene->saveScene(folder.filePath("lod.kys")));
    // Emptying the scene ends the use of the earlier node and property pointers; everything needed
    // below is looked up again in the loaded figure.
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(folder.filePath("lod.kys")), OxScene::Ok) << oxScene->getLastError().toStdString();
    auto* loaded = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("Figure")));
    ASSERT_NE(loaded, nullptr);
    levels = qobject_cast<OxEnumProperty*>(loaded->findProperty(QStringLiteral("mrmlevel")));
    ASSERT_NE(levels, nullptr);
    // The scene was saved with "Base" selected, so this is a real change. It shows that the link
    // from the property to the bones works again after loading.
    levels->setValue(1);
    EXPECT_EQ(activeOf(loaded->getNodeChild(0)), QStringLiteral("Low"));
    EXPECT_EQ(activeOf(loaded->getNodeChild(1)), QStringLiteral("Low"));
}

} // namespace
