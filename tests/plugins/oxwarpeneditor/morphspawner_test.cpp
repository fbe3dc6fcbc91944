// Baking deformers into morphs on a grid plane deformed by the core's Warpen:
// what is made, what is asked and what stays.
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmorphspawner.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"
#include "warpentestscene.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

OxNode* find(const char* name)
{
    return oxScene->findNode(QString::fromLatin1(name));
}

// The node and its object must exist. The result is null when no modifier has the name, and also
// when one has it but is not a morph.
OxMorph* morphOf(const char* node, const char* name = "Bump")
{
    return qobject_cast<OxMorph*>(find(node)->getObject()->findModifier(QString::fromLatin1(name)));
}

// Counts by class name and not by modifier name, so two deformers on one node count as 2 and a
// spawned morph does not count.
int warpenModifierCount(const char* node)
{
    const OxObject* object = find(node)->getObject();
    int count = 0;
    for (int i = 0; i < object->getNumModifiers(); ++i)
        count += object->getModifier(i)->inherits("OxWarpenModifier") ? 1 : 0;
    return count;
}

// Gives the mesh with all modifiers applied at the current scene time, unlike getGeometry(), which
// gives the item's own mesh. The caller owns the result.
std::unique_ptr<OxVertexMesh> evaluated(const char* node)
{
    return std::unique_ptr<OxVertexMesh>(OxGeomEvaluator::evaluate(*find(node), oxScene->getTime()));
}

// The tolerance is the distance between matching vertices, not a limit per axis. The count is
// asserted first because the loop indexes both meshes.
void expectSameMesh(const OxVertexMesh& a, const OxVertexMesh& b, float tolerance)
{
    ASSERT_EQ(a.getNumVertices(), b.getNumVertices());
    for (int i = 0; i < a.getNumVertices(); ++i)
        EXPECT_LE((a.getVertex(i) - b.getVertex(i)).length(), tolerance) << "vertex " << i;
}

// One row of the table. The set-up runs just before the spawner and the check just after it, on
// the same scene, so the check finds its nodes again by name.
struct SpawnCase {
    const char* what;
    OxMorphSpawner::Options options;
    // Builds the scene and selects; queues the answers.
    std::function<void()> setUp;
    std::function<void()> check;
};

// The three flags are, in order, a control on the figure's root, deleting the deformers, and
// applying the morph at 1. With none set, the morph is made at 0 and the modifiers stay.
const OxMorphSpawner::Options kPlain;
const OxMorphSpawner::Options kDelete{false, true, false};
const OxMorphSpawner::Options kRootAndApply{true, false, true};
const OxMorphSpawner::Options kDeleteAndApply{false, true, true};

const SpawnCase kSpawnCases[] = {
    {"no vertex moving more than 0.001 gives no morph and keeps the modifier", kDelete,
     [] {
         // A pull of 0.0009 stays below the limit of 0.001 even at the centre, where it is
         // strongest, so no vertex gets a delta.
         oxtest::addWarpen(QStringLiteral("W"), OxVec3(), OxVec3(0, 0.0009f, 0))->applyToNode(oxtest::addGridPlane("plane"));
         oxScene->selectOnly(find("plane"));
         OxQuestions::queueText(QStringLiteral("Bump"));
         // Since no morph was made the modifier stays, the deformer still affects the plane and
         // the delete question comes up. Choice 2 is No.
         OxQuestions::queueChoice(2);
     },
     [] {
         EXPECT_EQ(morphOf("plane"), nullptr);
         EXPECT_EQ(warpenModifierCount("plane"), 1);
         EXPECT_NE(find("W"), nullptr);
     }},
    {"two modifiers bake into one morph of their combined effect", kPlain,
     [] {
         OxNode* plane = oxtest::addGridPlane("plane");
         // Up is applied before Side, and the order matters: the first has already lifted the
         // centre when the second measures its distance, so Side moves it by less than its full
         // 0.25.
         oxtest::addWarpen(QStringLiteral("Up"), OxVec3(), OxVec3(0, 0.5f, 0))->applyToNode(plane);
         oxtest::addWarpen(QStringLiteral("Side"), OxVec3(), OxVec3(0.25f, 0, 0))->applyToNode(plane);
         oxScene->selectOnly(plane);
         OxQuestions::queueText(QStringLiteral("Bump"));
     },
     [] {
         OxMorph* morph = morphOf("plane");
         ASSERT_NE(morph, nullptr);
         OxMorphDeltas* deltas = morph->getDeltas();
         EXPECT_EQ(deltas->getVertCount(), 25);
         // The centre vertex (12) moves as the two modifiers move it one
         // after the other: up by 0.5 and then sideways by what is left of
         // the second pull half a unit from its base. The corners stay.
         const int centre = deltas->getVertexDeltaIndex(12);
         // An index of -1 means the vertex has no delta, so this must hold before the index is
         // used to read one.
         ASSERT_GE(centre, 0);
         EXPECT_NEAR(deltas->getDeltaVec(centre).y, 0.5f, 1e-5f);
         EXPECT_GT(deltas->getDeltaVec(centre).x, 0.05f);
         // The centre vertex rests at (0, 0, 0), so its evaluated position is also its
         // displacement. The new morph is at 0 and adds nothing to it.
         EXPECT_NEAR((deltas->getDeltaVec(centre) - evaluated("plane")->getVertex(12)).length(), 0.0f, 1e-5f);
         EXPECT_EQ(deltas->getVertexDeltaIndex(0), -1);
         EXPECT_EQ(morph->getValueChannel()->getValue(), 0.0f);
         EXPECT_EQ(warpenModifierCount("plane"), 2);
         EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Spawn Morph from Warpener(s)"));
     }},
    {"a taken name brings the prompt back empty", kPlain,
     [] {
         oxtest::addWarpen(QStringLiteral("W"), OxVec3(), OxVec3(0, 0.5f, 0))->applyToNode(oxtest::addGridPlane("plane"));
         oxScene->selectOnly(find("plane"));
         // The first name is already used by the deformer, so the spawner has to ask again and
         // takes the second answer. Answers are used up in the order they are queued.
         OxQuestions::queueText(QStringLiteral("W"));
         OxQuestions::queueText(QStringLiteral("Bump"));
     },
     [] {
         EXPECT_EQ(OxQuestions::askedQuestions().count(
                       QStringLiteral("Spawn Morph(s) on Selected Node(s): Enter a unique Morph name:")),
                   2);
         EXPECT_NE(morphOf("plane"), nullptr);
         EXPECT_EQ(morphOf("plane", "W"), nullptr);
     }},
    {"the root control is one per figure, each morph with its own link", kRootAndApply,
     [] {
         oxtest::addTwoBoneFigure();
         OxNode* hip = find("hip");
         OxNode* chest = find("chest");
         OxWarpen* warpen = oxtest::addWarpen(QStringLiteral("W"), OxVec3(), OxVec3(0, 0.5f, 0));
         warpen->applyToNode(hip);
         warpen->applyToNode(chest);
         oxScene->selectOnly(hip);
         // selectOnly replaces the selection, so the second bone is added by toggling. One name is
         // queued because a single prompt serves both bones.
         oxScene->toggleNodeSelection(chest);
         OxQuestions::queueText(QStringLiteral("Bump"));
     },
     [] {
         // The control is looked up on the figure and not on a bone, since one property has to
         // drive the morphs of both.
         auto* root = qobject_cast<OxFloatProperty*>(find("figure")->findProperty(QStringLiteral("Bump")));
         ASSERT_NE(root, nullptr);
         EXPECT_EQ(root->getPath(), QStringLiteral("Morphs"));
         EXPECT_TRUE(root->isUserProperty());
         EXPECT_EQ(root->getValue(), 1.0f);
         for (const char* bone : {"hip", "chest"}) {
             OxFloatProperty* value = morphOf(bone)->getValueChannel();
             // The value channel must have exactly one controller: a second link to the root would
             // drive the morph twice.
             ASSERT_EQ(value->getNumControllers(), 1) << bone;
             auto* link = qobject_cast<OxERCLink*>(value->getController(0));
             ASSERT_NE(link, nullptr);
             EXPECT_EQ(link->getName(), QStringLiteral("Root Morph Control"));
             EXPECT_EQ(link->getProperty(), root);
             // The root stands at 1 and the link carries that over, so each bone's morph reads 1
             // as well.
             EXPECT_FLOAT_EQ(value->getValue(), 1.0f) << bone;
         }
     }},
    {"the delete question names a deformer still in use; No keeps its base and zone", kDelete,
     [] {
         OxWarpen* warpen = oxtest::addWarpen(QStringLiteral("W"), OxVec3(), OxVec3(0, 0.5f, 0));
         warpen->applyToNode(oxtest::addGridPlane("plane"));
         // The second node is not selected, so its modifier stays and the deformer is still in use
         // after the plane has been baked. That is what brings up the question.
         warpen->applyToNode(oxtest::addGridPlane("other"));
         oxScene->selectOnly(find("plane"));
         OxQuestions::queueText(QStringLiteral("Bump"));
         OxQuestions::queueChoice(2);
     },
     [] {
         EXPECT_TRUE(OxQuestions::askedQuestions().contains(QStringLiteral(
             "Delete Active Warpener: The Warpener \"W\" still affects some nodes.\n Do you want to delete it anyway?")));
         EXPECT_NE(morphOf("plane"), nullptr);
         EXPECT_EQ(warpenModifierCount("plane"), 0);
         EXPECT_EQ(warpenModifierCount("other"), 1);
         EXPECT_NE(find("W_Base"), nullptr);
         EXPECT_NE(find("W_Zone"), nullptr);
     }},
    {"Yes deletes the deformer with its base and zone", kDelete,
     [] {
         OxWarpen* warpen = oxtest::addWarpen(QStringLiteral("W"), OxVec3(), OxVec3(0, 0.5f, 0));
         warpen->applyToNode(oxtest::addGridPlane("plane"));
         warpen->applyToNode(oxtest::addGridPlane("other"));
         oxScene->selectOnly(find("plane"));
         OxQuestions::queueText(QStringLiteral("Bump"));
         // Choice 1 is Yes: the deformer goes although the other node still had a modifier from
         // it.
         OxQuestions::queueChoice(1);
     },
     [] {
         EXPECT_EQ(find("W"), nullptr);
         EXPECT_EQ(find("W_Base"), nullptr);
         EXPECT_EQ(find("W_Zone"), nullptr);
     }},
    {"the item's own mesh stays as it was", kPlain,
     [] {
         oxtest::addWarpen(QStringLiteral("W"), OxVec3(), OxVec3(0, 0.5f, 0))->applyToNode(oxtest::addGridPlane("plane"));
         oxScene->selectOnly(find("plane"));
         OxQuestions::queueText(QStringLiteral("Bump"));
     },
     [] {
         const OxVertexMesh* mesh = find("plane")->getObject()->getGeometry();
         // The grid has five rows of five vertices, so number 12 (2 * 5 + 2) is the centre and
         // number 0 a corner. Both must be at their rest positions although the evaluated mesh is
         // warped.
         EXPECT_EQ(mesh->getVertex(12), OxVec3(0, 0, 0));
         EXPECT_EQ(mesh->getVertex(0), OxVec3(-1, 0, -1));
     }},
    {"with an origin off zero the morph at 1 gives the deformed mesh", kDeleteAndApply,
     [] {
         OxNode* plane = oxtest::addGridPlane("plane");
         // The origin, the translation and the deformer's place are all off zero, so deltas taken
         // in the wrong space would show as a shifted or misshapen mesh.
         plane->setOrigin(OxVec3(0.4f, 0.1f, -0.3f));
         plane->getXPosControl()->setValue(0.2f);
         oxtest::addWarpen(QStringLiteral("W"), OxVec3(0.3f, 0, 0.2f), OxVec3(0.1f, 0.5f, 0))->applyToNode(plane);
         oxScene->selectOnly(plane);
         // The plane is the only node the deformer affects, so deleting it needs no question and
         // no choice is queued.
         OxQuestions::queueText(QStringLiteral("Bump"));
     },
     [] {}},
};

// The scene, the undo stack and the questions are global, so they are cleared on both sides of
// every test. The reset is a separate function because the table test also needs it between rows.
class MorphSpawning : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        oxScene->clear();
        oxUndoStack->clear();
        OxQuestions::reset();
    }
};

} // namespace

TEST_F(MorphSpawning, BakesWhatTheDeformersDo)
{
    for (const SpawnCase& row : kSpawnCases) {
        SCOPED_TRACE(row.what);
        // All rows run within one test, and several use the same node and deformer names, so
        // leftovers from one would change the next.
        reset();
        row.setUp();
        OxMorphSpawner(row.options).run();
        // An answer left in the queue means that a question the row expected was never asked.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        row.check();
    }
}

TEST_F(MorphSpawning, TheMorphAtOneWithTheWarpenGoneGivesTheWarpedMesh)
{
    // The row is picked by its place and must stay last in the table. Its own check is empty
    // because the comparison needs the mesh from before the run, which is taken here.
    const SpawnCase& row = kSpawnCases[std::size(kSpawnCases) - 1];
    row.setUp();
    // Must be evaluated before the run, which removes the modifier and leaves only the morph to
    // give the shape.
    const std::unique_ptr<OxVertexMesh> warped = evaluated("plane");
    OxMorphSpawner(row.options).run();
    ASSERT_NE(morphOf("plane"), nullptr);
    EXPECT_EQ(warpenModifierCount("plane"), 0);
    EXPECT_EQ(find("W"), nullptr);
    const std::unique_ptr<OxVertexMesh> morphed = evaluated("plane");
    // Moves of up to a thousandth are left out of the deltas, so the morph can differ from the
    // warped mesh by that much.
    expectSameMesh(*morphed, *warped, 0.001f);
    // One undo step brings back the deformer with a working modifier.
    oxUndoStack->undo();
    ASSERT_NE(find("W"), nullptr);
    EXPECT_EQ(morphOf("plane"), nullptr);
    EXPECT_EQ(qobject_cast<OxWarpen*>(find("W"))->getNumModifiers(), 1);
    // After the undo the deformer itself gives the shape again, not rounded-off deltas, so the
    // tolerance is far smaller.
    expectSameMesh(*evaluated("plane"), *warped, 1e-6f);
}

TEST_F(MorphSpawning, DeltasLeaveOutMovesOfAtMostAThousandth)
{
    OxPolyMesh before;
    OxPolyMesh after;
    // The first two moves lie right on the limit, one of them negative, and are dropped. The last
    // two are beyond it, and -0.002 shows that the size of a move counts and not its sign.
    // Vertices 2 and 3 remain.
    const OxVec3 moves[] = {OxVec3(0.001f, 0, 0), OxVec3(0, -0.001f, 0), OxVec3(0, 0, 0.0011f), OxVec3(-0.002f, 0, 0)};
    for (const OxVec3& move : moves) {
        before.addVertex(OxVec3());
        after.addVertex(move);
    }
    const std::unique_ptr<OxMorphDeltas> deltas(OxMorphSpawner::computeMorphDeltas(before, after));
    ASSERT_NE(deltas, nullptr);
    EXPECT_EQ(deltas->getVertexIndices(), QVector<int>({2, 3}));
    // The count is that of the whole mesh, 4, and not of the two stored deltas.
    EXPECT_EQ(deltas->getVertCount(), 4);

    // Now one mesh has five vertices and the other four. They cannot be matched by index, so the
    // result is null.
    after.addVertex(OxVec3());
    EXPECT_EQ(OxMorphSpawner::computeMorphDeltas(before, after), nullptr);
    // Identical meshes also give null, not an empty set of deltas, so callers need only one test
    // for nothing to bake.
    const std::unique_ptr<OxMorphDeltas> none(OxMorphSpawner::computeMorphDeltas(before, before));
    EXPECT_EQ(none, nullptr);
}

TEST_F(MorphSpawning, SaysWhatIsMissingBeforeAnyChange)
{
    // Three runs, each stopping one step later than the last: nothing is selected, the selected
    // plane has no Warpen, and the name prompt is cancelled. The questions are not reset in
    // between, so the list below holds all three in order.
    OxQuestions::queueButton(QMessageBox::Ok);
    OxMorphSpawner(kPlain).run();
    oxtest::addGridPlane("plane");
    oxScene->selectOnly(find("plane"));
    OxQuestions::queueButton(QMessageBox::Ok);
    OxMorphSpawner(kPlain).run();
    oxtest::addWarpen(QStringLiteral("W"), OxVec3(), OxVec3(0, 0.5f, 0))->applyToNode(find("plane"));
    OxQuestions::queueCancel();
    OxMorphSpawner(kPlain).run();
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList({QStringLiteral("Selection Error: This action requires an item within the scene to be selected."),
                           QStringLiteral("No Warpens on selected nodes!: None of the selected nodes have a Warpen applied. "
                                          "Nothing to spawn morph from."),
                           QStringLiteral("Spawn Morph(s) on Selected Node(s): Enter a unique Morph name:")}));
    // The one modifier is the Warpen applied above, so the cancelled run added no morph.
    EXPECT_EQ(find("plane")->getObject()->getNumModifiers(), 1);
    // Runs that stop early must not leave an empty step that the user would have to undo.
    EXPECT_EQ(oxUndoStack->count(), 0);
}
