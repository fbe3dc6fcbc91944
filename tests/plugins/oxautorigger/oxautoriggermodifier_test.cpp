/*
 * Tests the loaded modifier on a small rig: its deformation, its return codes, its change signals
 * and its ties to the bind skeleton. A test first calls loadRig(), which builds the rig,
 * optionally alters its record, sends it through a scene file and finds the nodes again. It may
 * then pose the bones and compare the vertices from applyToRest() with those from rest(). The
 * modifier works on a clone, so the item's own geometry remains the yardstick.
 */
#include "autoriggertest.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxdecoyfittoproperty.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxvertexmesh.h"

#include <functional>
#include <memory>

namespace {

using oxtest::AutoRiggerTest;

// The table cases reach into the fixture, so its members are public.
class AutoRiggerModifierTest : public AutoRiggerTest {
public:
    // Builds the rig with `change` applied to its record, stores and reloads it.
    void loadRig(const std::function<void(oxtest::RigRecord&)>& change = {})
    {
        oxtest::buildRig(rig);
        // The change has to come before saving, since the modifier under test gets its bindings
        // from the file.
        if (change)
            change(rig.record);
        ASSERT_NO_FATAL_FAILURE(oxtest::saveAndReload(rig.record, rig.item, folder.filePath("rig.kys")));
        // findRig() fills the same structure from the reloaded scene, so the record is copied
        // first and the bindings that were written are put back afterwards.
        const oxtest::RigRecord stored = rig.record;
        ASSERT_TRUE(oxtest::findRig(rig));
        rig.record.bindings = stored.bindings;
        // These pointers are taken only now, because the reload has replaced the nodes that
        // buildRig() made.
        figure = rig.figure;
        item = rig.item;
        bones = rig.bones;
        modifier = loadedModifier();
        ASSERT_NE(modifier, nullptr);
    }
    void pose() { oxtest::poseRig(rig); }
    // The item's vertices with the modifier applied in rest space, and the code.
    unsigned int applyToRest(QVector<OxVec3>& positions)
    {
        // apply() writes into the mesh it is given. Without the clone, rest() would return
        // deformed vertices and the comparisons would mean nothing.
        std::unique_ptr<OxVertexMesh> mesh(item->getObject()->getGeometry()->clone());
        const unsigned int code = modifier->apply(*mesh, *item, 0);
        positions.clear();
        for (int v = 0; v < mesh->getNumVertices(); ++v)
            positions.append(mesh->getVerticesPtr()[v]);
        return code;
    }
    QVector<OxVec3> rest() const
    {
        const OxVertexMesh* mesh = item->getObject()->getGeometry();
        return QVector<OxVec3>(mesh->getVerticesPtr(), mesh->getVerticesPtr() + mesh->getNumVertices());
    }

    OxTestFolder folder;
    oxtest::Rig rig;
    OxSkeleton* figure = nullptr;
    OxNode* item = nullptr;
    OxAutoRiggerModifier* modifier = nullptr;
    QList<OxBone*> bones;
};

TEST_F(AutoRiggerModifierTest, posedItemMatchesThePythonReference)
{
    ASSERT_NO_FATAL_FAILURE(loadRig());
    pose();
    QVector<OxVec3> expected;
    ASSERT_NO_FATAL_FAILURE(oxtest::referenceVertices(rig, folder.path(), expected));
    const QVector<OxVec3> actual = oxtest::evaluatedVertices(*item);
    ASSERT_EQ(actual.size(), expected.size());
    const QVector<OxVec3> restPositions = rest();
    int moved = 0;
    for (int v = 0; v < actual.size(); ++v) {
        EXPECT_LT((actual[v] - expected[v]).length(), 1e-4f) << "vertex " << v;
        // A vertex that is merely shifted by 0.25 along X, like a rigidly moved item, does not
        // count as moved. Only a deviation of more than 0.01 from that shift does.
        moved += (actual[v] - (restPositions[v] + OxVec3(0.25f, 0.0f, 0.0f))).length() > 0.01f ? 1 : 0;
    }
    // Guards against a pose that changes nothing, with which the comparison above would prove
    // little. The division rounds down, so 9 vertices would need at least 5 moved ones.
    EXPECT_GT(moved, actual.size() / 2) << "the pose should move most of the item";
}

// What apply does with each kind of binding table.
TEST_F(AutoRiggerModifierTest, applyTable)
{
    // "change" edits the record before it is stored, while "before" acts on the loaded and posed
    // rig just ahead of apply(). Only the unknown shape name gives an error code; the other cases
    // that move nothing still return 0.
    const struct {
        const char* name;
        std::function<void(oxtest::RigRecord&)> change;
        std::function<void(AutoRiggerModifierTest&)> before;
        unsigned int code;
        bool moves;
    } cases[] = {
        {"disabled", {}, [](AutoRiggerModifierTest& t) { t.modifier->getEnableProperty()->setBoolValue(false); }, 0, false},
        {"unknown shape name",
         {},
         [](AutoRiggerModifierTest& t) { t.item->getObject()->getShape(0)->setName("Other"); },
         97,
         false},
        {"no bindings at all", [](oxtest::RigRecord& r) { r.bindings.clear(); }, {}, 0, false},
        {"empty binding lists",
         [](oxtest::RigRecord& r) {
             // The vertices keep their entries, but each list is empty, unlike the case above,
             // where the table itself has none.
             for (auto& b : r.bindings)
                 b.clear();
         },
         {},
         0,
         false},
        {"unresolved bone indices",
         [](oxtest::RigRecord& r) {
             // Full weights on indices that match no bone must neither move a vertex nor raise an
             // error.
             for (auto& b : r.bindings)
                 b = {{7, 1.0}, {-1, 1.0}};
         },
         {},
         0,
         false},
        {"all weights zero",
         [](oxtest::RigRecord& r) {
             // The bones exist here, but the weights add up to nothing, so there is no motion to
             // blend.
             for (auto& b : r.bindings)
                 b = {{1, 0.0}, {2, 0.0}};
         },
         {},
         0,
         false},
        {"one bone with any weight",
         [](oxtest::RigRecord& r) {
             // A lone weight need not reach 1 for the vertices to follow their bone.
             for (auto& b : r.bindings)
                 b = {{1, 0.3}};
         },
         {},
         0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(loadRig(c.change));
        pose();
        // An empty std::function tests false, which is how a case leaves out a step.
        if (c.before)
            c.before(*this);
        QVector<OxVec3> positions;
        EXPECT_EQ(applyToRest(positions), c.code);
        EXPECT_EQ(positions == rest(), !c.moves);
        // Empties the scene so that the next round does not build its rig beside this one.
        oxScene->clear();
    }
}

// With every bone where it was bound and the item where its base matrix says,
// each motion is the identity.
TEST_F(AutoRiggerModifierTest, unposedRigKeepsTheItem)
{
    ASSERT_NO_FATAL_FAILURE(loadRig());
    // pose() is left out on purpose: the bones still stand at their bind matrices.
    QVector<OxVec3> positions;
    ASSERT_EQ(applyToRest(positions), 0u);
    const QVector<OxVec3> restPositions = rest();
    for (int v = 0; v < positions.size(); ++v)
        EXPECT_LT((positions[v] - restPositions[v]).length(), 1e-5f) << "vertex " << v;
}

// A single bone moves its vertices rigidly: as its composite matrix moves them.
TEST_F(AutoRiggerModifierTest, singleBoneMovesRigidly)
{
    ASSERT_NO_FATAL_FAILURE(loadRig([](oxtest::RigRecord& r) {
        for (auto& b : r.bindings)
            b = {{2, 0.8}};
    }));
    pose();
    // The factors act in the order in which they are multiplied on: item to world at binding,
    // world to the bone's bind frame, out again with the bone's present transform, and back into
    // the item's present space. With bone and item unmoved, the middle pair cancels, then the
    // outer pair, which leaves the identity.
    OxMatrix3 m = rig.record.baseMatrix;
    m *= rig.record.bindMatrices[2].inverse();
    m *= bones[2]->getWSTransform();
    m *= item->getWSTransform().inverse();
    QVector<OxVec3> positions;
    ASSERT_EQ(applyToRest(positions), 0u);
    const QVector<OxVec3> restPositions = rest();
    // The weight of 0.8 does not damp the motion; the vertices follow the matrix fully.
    for (int v = 0; v < positions.size(); ++v)
        EXPECT_LT((positions[v] - m * restPositions[v]).length(), 1e-4f) << "vertex " << v;
}

TEST_F(AutoRiggerModifierTest, signalsWhenEnabledOrBonesMove)
{
    ASSERT_NO_FATAL_FAILURE(loadRig());
    int changes = 0;
    QObject::connect(modifier, &OxModifier::modifierChanged, [&changes] { ++changes; });
    modifier->getEnableProperty()->setBoolValue(false);
    EXPECT_EQ(changes, 1);
    bones[2]->getZRotControl()->setValue(10.0f);
    // The modifier is still disabled here and must signal all the same. How many signals one
    // rotation causes is left open, so the test asks only for more than the first.
    EXPECT_GT(changes, 1);
}

// The "Fit to" property mirrors the bind skeleton's follow control, and the
// bind skeleton cannot follow itself.
TEST_F(AutoRiggerModifierTest, fitToMirrorsTheFollowControl)
{
    ASSERT_NO_FATAL_FAILURE(loadRig());
    auto* decoy = new OxDecoyFitToProperty;
    item->addProperty(decoy);
    decoy->setConnectedProperty(figure->getFollowControl());
    auto* other = new OxSkeleton(QStringLiteral("Other"));
    oxScene->addNode(other);

    // Checked in both directions: a value set on the property reaches the control, and a node set
    // on the control, null included, shows up in the property.
    EXPECT_TRUE(decoy->setValue(other));
    EXPECT_EQ(figure->getFollowControl()->getNode(), other);
    figure->getFollowControl()->setNode(nullptr);
    EXPECT_EQ(decoy->getSkeletonValue(), nullptr);
    figure->getFollowControl()->setNode(other);
    EXPECT_EQ(decoy->getSkeletonValue(), other);
    // The refusal must also leave the earlier value in place, as the next check shows.
    EXPECT_FALSE(decoy->setValue(figure));
    EXPECT_EQ(figure->getFollowControl()->getNode(), other);
}

// Removing the bind skeleton removes the modifier and "Fit to"; one undo
// brings all three back; the redo and undo themselves are left alone.
TEST_F(AutoRiggerModifierTest, removingTheBindSkeleton)
{
    ASSERT_NO_FATAL_FAILURE(loadRig());
    auto* decoy = new OxDecoyFitToProperty;
    item->addProperty(decoy);
    decoy->setConnectedProperty(figure->getFollowControl());
    {
        // The hold gathers the removal of the skeleton and all that follows from it into one step,
        // so that a single undo can bring everything back.
        OxUndoStackHold hold;
        ASSERT_TRUE(oxScene->removeNode(figure));
        hold.accept(QStringLiteral("Delete Figure"));
    }
    EXPECT_EQ(loadedModifier(), nullptr);
    EXPECT_EQ(item->findProperty(QStringLiteral("Fit to")), nullptr);

    oxUndoStack->undo();
    // The undo puts back the very same node object, so the pointer held by the test is good again.
    ASSERT_EQ(oxScene->findNode(QStringLiteral("Figure")), figure);
    ASSERT_NE(loadedModifier(), nullptr);
    // The property is looked up anew and must be connected again, not just present.
    auto* restored = qobject_cast<OxDecoyFitToProperty*>(item->findProperty(QStringLiteral("Fit to")));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->getConnectedProperty(), figure->getFollowControl());

    // A second round shows that replaying the step neither loses the modifier nor needs an extra
    // undo.
    oxUndoStack->redo();
    EXPECT_EQ(loadedModifier(), nullptr);
    oxUndoStack->undo();
    EXPECT_NE(loadedModifier(), nullptr);
    EXPECT_NE(item->findProperty(QStringLiteral("Fit to")), nullptr);
}

} // namespace
