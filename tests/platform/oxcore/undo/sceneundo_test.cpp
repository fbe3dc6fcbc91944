/*
 * Makes edits to a loaded sample scene and checks what the undo stack does with them, mostly by
 * comparing text dumps of the whole scene. Each test starts from a freshly loaded scene and an
 * empty stack, and a change becomes an undo step only when an OxUndoStackHold is open around it
 * and is then accepted. The table of edits drives one test that goes from edit to undo to redo and
 * back. The other tests look at selection, the lifetime of deleted nodes, holds that are cancelled
 * or left unaccepted, and the memorized values of a figure.
 */
#include "oxbasiccamera.h"
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxvertexmap.h"
#include "oxvertexmesh.h"

#include <QPointer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives null for a name that is not in the scene. The deletion tests rely on this: once hip is
// deleted, find("thigh") has to be null too.
OxNode* find(const char* name)
{
    return oxScene->findNode(QString::fromLatin1(name));
}

// `apply` makes the change without opening a hold itself; the test does that around it. `caption`
// names both the undo step and the failure trace.
struct Edit {
    const char* caption;
    std::function<void()> apply;
};

// The rows run in order on one loaded scene, and each is undone before the next. So Unparent still
// finds hip, although Delete Node removed it two rows earlier. Nodes are looked up inside the
// lambdas because no scene is loaded when this table is built.
const Edit kEdits[] = {
    {"Move", [] { find("box")->getXPosControl()->setValue(-4.0f); }},
    {"Set Key", [] { find("thigh")->getXRotControl()->setValue(2400, 12.0f, 0); }},
    {"Delete Keys", [] { find("thigh")->getZRotControl()->deleteKeys(0, 1); }},
    {"Drag",
     [] {
         OxFloatProperty* scale = find("box")->getScaleControl();
         scale->beginEdit();
         // Sets 1.1, 1.2 and so on up to 1.5 between beginEdit and finishEdit. A single undo has
         // to go back to the scale before the first of them, not to 1.4.
         for (int i = 1; i <= 5; ++i)
             scale->setValue(1.0f + 0.1f * float(i));
         scale->finishEdit();
     }},
    {"Add Node", [] { oxScene->addNode(new OxNode(QStringLiteral("new prop"))); }},
    {"Delete Node", [] { oxScene->deleteNode(find("hip")); }},
    {"Parent", [] { find("thigh")->addNodeChild(find("box"), true); }},
    {"Unparent", [] { find("hip")->removeNodeChild(find("thigh"), false); }},
    {"Add Morph",
     [] {
         auto* morph = new OxMorph;
         morph->setName(QStringLiteral("Smile"));
         find("box")->getObject()->addModifier(morph, 0);
     }},
    {"Remove Morph",
     [] {
         OxObject* object = find("thigh")->getObject();
         object->removeModifier(object->findModifier(QStringLiteral("Bulk")));
     }},
    {"Joint Frame",
     [] {
         // Three separate settings in one edit, so the one undo has to bring back all of them.
         find("thigh")->setOrigin(OxVec3(1, 2, 3));
         find("thigh")->setRotationOrder(OxRotationOrder(OxRotationOrder::YZX));
         find("thigh")->setHidden(true);
     }},
    {"Frame Camera", [] { qobject_cast<OxCamera*>(find("Main Camera"))->frame(find("box")->getWSBoundingBox(), 1.5f); }},
    {"Add UV Set",
     [] {
         auto* uvs = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("alternate"));
         uvs->appendPnt2Vec(OxVec3(0.25f, 0.75f, 0));
         find("hip")->getObject()->getGeometry()->addUVSet(uvs);
     }},
    {"Remove UV Set", [] { find("hip")->getObject()->getGeometry()->removeUVSet(0); }},
    {"Material",
     [] {
         auto* skin = qobject_cast<OxDefaultMaterial*>(find("hip")->getObject()->getCurrentShape()->getMaterial(0));
         skin->setDiffuseColor(QColor(1, 2, 3));
         skin->setColorMap(nullptr);
     }},
};

class SceneUndo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in a helper ends only that helper. The macro makes SetUp return as
        // well, and GoogleTest then skips the test body.
        ASSERT_NO_FATAL_FAILURE(oxtest::loadSampleScene(m_folder.path()));
        oxUndoStack->clear();
    }
    void TearDown() override { oxScene->clear(); }
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(SceneUndo, undoAndRedoOfEachEditRestoreTheExactState)
{
    for (const Edit& edit : kEdits) {
        SCOPED_TRACE(edit.caption);
        // Drops the step that the previous pass left undone, so that the count below is about this
        // edit alone.
        oxUndoStack->clear();
        const QString before = oxtest::dumpScene(*oxScene);
        {
            // The block closes the hold before the stack is inspected and undo() is called.
            OxUndoStackHold hold;
            edit.apply();
            hold.accept(QString::fromLatin1(edit.caption));
        }
        const QString after = oxtest::dumpScene(*oxScene);
        // An edit that changed nothing would pass the undo and redo checks below without testing
        // anything.
        ASSERT_NE(after.toStdString(), before.toStdString());
        ASSERT_EQ(oxUndoStack->count(), 1);
        EXPECT_EQ(oxUndoStack->getUndoCaption(), QString::fromLatin1(edit.caption));
        oxUndoStack->undo();
        // Compared as std::string, which GoogleTest can print readably when the dumps differ.
        EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
        oxUndoStack->redo();
        EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), after.toStdString());
        // Returns the scene to its loaded state for the next row.
        oxUndoStack->undo();
    }
}

// The selection is no scene data: changing it, even inside an undo step,
// records nothing and keeps the redo history.
TEST_F(SceneUndo, selectionChangesMakeNoUndoStepAndKeepRedo)
{
    {
        OxUndoStackHold hold;
        find("box")->getXPosControl()->setValue(-4.0f);
        hold.accept(QStringLiteral("Move"));
    }
    // Leaves Move as the only step, undone, so there is a redo entry that the changes below could
    // destroy.
    oxUndoStack->undo();
    const std::function<void()> changes[] = {
        [] { oxScene->selectAllNodes(false); },
        [] { oxScene->selectAllNodes(true); },
        [] { oxScene->selectOnly(find("Spot")); },
        [] { oxScene->setPrimarySelection(find("box")); },
        [] { oxScene->toggleNodeSelection(find("Spot")); },
        [] { oxScene->selectNode(find("hip"), true); },
        [] { oxScene->selectOnly(nullptr); },
    };
    for (const auto& change : changes) {
        {
            OxUndoStackHold hold;
            change();
            hold.accept(QStringLiteral("Select"));
        }
        // Accepting a hold in which nothing was recorded must add no step. Count 1 with index 0
        // means that Move is still there and still undone.
        EXPECT_EQ(oxUndoStack->count(), 1);
        EXPECT_EQ(oxUndoStack->index(), 0);
        EXPECT_EQ(oxUndoStack->getRedoCaption(), QStringLiteral("Move"));
    }
    // Shows that the kept entry can still be carried out, not just that its caption survived.
    oxUndoStack->redo();
    EXPECT_FLOAT_EQ(find("box")->getXPosControl()->getValue(), -4.0f);
}

// Undoing a removal selects the removed nodes again that were selected, and
// leaves the rest of the selection as it is then.
TEST_F(SceneUndo, undoingADeletionSelectsTheDeletedNodesAgain)
{
    // thigh goes away together with hip, while box stays, so the deletion splits this selection in
    // two.
    oxScene->selectOnly(find("thigh"));
    oxScene->selectNode(find("box"));
    {
        OxUndoStackHold hold;
        oxScene->deleteNode(find("hip"));
        hold.accept(QStringLiteral("Delete"));
    }
    // Only box is left of the two. It does not take over as primary selection when thigh goes.
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 1);
    EXPECT_EQ(oxScene->getPrimarySelection(), nullptr);
    // Changes the selection between the deletion and its undo. Undo then has to add thigh to Spot;
    // putting back the old pair of thigh and box would be wrong.
    oxScene->selectOnly(find("Spot"));
    oxUndoStack->undo();
    EXPECT_TRUE(find("thigh")->isSelected());
    EXPECT_TRUE(find("Spot")->isSelected());
    EXPECT_FALSE(find("box")->isSelected()) << "deselected after the deletion, not by it";
    EXPECT_EQ(oxScene->getPrimarySelection(), find("thigh"));
    oxUndoStack->redo();
    EXPECT_EQ(find("thigh"), nullptr);
    EXPECT_TRUE(find("Spot")->isSelected());
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 1);
}

// A deleted node takes its descendants along, at once or with its undo record:
// a node's destructor only lets go of its children.
TEST_F(SceneUndo, aDeletedNodeIsFreedWithItsDescendants)
{
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "recorded" : "at once");
        auto* root = new OxNode(QStringLiteral("root"));
        auto* child = new OxNode(QStringLiteral("child"));
        auto* grandchild = new OxNode(QStringLiteral("grandchild"));
        root->addNodeChild(child);
        child->addNodeChild(grandchild);
        oxScene->addNode(root);
        // A QPointer turns null when its object is destroyed, so the nodes can be checked
        // afterwards without touching freed memory.
        const QList<QPointer<OxNode>> nodes{root, child, grandchild};
        if (recorded) {
            OxUndoStackHold hold;
            oxScene->deleteNode(root);
            hold.accept(QStringLiteral("Delete"));
            EXPECT_FALSE(nodes.contains(nullptr)) << "the undo record holds them";
            // Destroys the record, and with it the last hold on the three nodes.
            oxUndoStack->clear();
        } else {
            // With no hold open there is no record that could bring the nodes back, so they are
            // freed straight away.
            oxScene->deleteNode(root);
        }
        for (const QPointer<OxNode>& node : nodes)
            EXPECT_TRUE(node.isNull());
    }
}

TEST_F(SceneUndo, holdClosedWithoutAcceptAddsNoStep)
{
    const int steps = oxUndoStack->count();
    {
        OxUndoStackHold hold;
        find("box")->getXPosControl()->setValue(99.0f);
        oxScene->deleteNode(find("Spot"));
    }
    EXPECT_EQ(oxUndoStack->count(), steps);
    // The changes stay although no step exists that could undo them.
    EXPECT_FLOAT_EQ(find("box")->getXPosControl()->getValue(), 99.0f);
    EXPECT_EQ(find("Spot"), nullptr);
}

TEST_F(SceneUndo, cancelledHoldRevertsEveryChange)
{
    const QString before = oxtest::dumpScene(*oxScene);
    {
        OxUndoStackHold hold;
        find("box")->getXPosControl()->setValue(99.0f);
        oxScene->deleteNode(find("hip"));
        // The third kind of change in this hold, after a value and a node with its descendants.
        // cancel() has to reverse them all.
        find("box")->getObject()->removeModifier(find("box")->getObject()->getModifier(0));
        hold.cancel();
    }
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
}

TEST_F(SceneUndo, restoringAFigureBringsBackItsMemorizedValuesInOneStep)
{
    auto* figure = qobject_cast<OxSkeleton*>(find("Figure 1"));
    ASSERT_NE(figure, nullptr);
    OxNode* thigh = find("thigh");
    // A property added by hand that does not belong to the pose, to tell the two ways of restoring
    // apart.
    auto* dial = new OxFloatProperty(QStringLiteral("Dial"));
    thigh->addProperty(dial);
    dial->setValue(0.25f);
    EXPECT_FALSE(figure->restoreMemorized(false, QStringLiteral("Restore Figure"))) << "nothing memorized yet";
    // Takes in the dial at 0.25 along with the bend and height read just below; these are the
    // values both cases must come back to.
    figure->memorize();
    const float bend = thigh->getXRotControl()->getValue();
    const float height = figure->getYPosControl()->getValue();

    auto pose = [&] {
        thigh->getXRotControl()->setValue(bend + 30.0f);
        figure->getYPosControl()->setValue(height + 5.0f);
        dial->setValue(0.75f);
    };
    // `dialAfter` is 0.75 when only the pose is restored, since the dial is then left where pose()
    // put it, and 0.25 when the whole figure is.
    struct Case {
        bool poseOnly;
        const char* caption;
        float dialAfter;
    };
    for (const Case& c : {Case{true, "Restore Figure Pose", 0.75f}, Case{false, "Restore Figure", 0.25f}}) {
        // Runs outside a hold, so moving the values away is not recorded and the only step comes
        // from restoreMemorized(), which needs no hold around it here.
        pose();
        oxUndoStack->clear();
        const int steps = oxUndoStack->count();
        ASSERT_TRUE(figure->restoreMemorized(c.poseOnly, QString::fromLatin1(c.caption)));
        EXPECT_EQ(oxUndoStack->count(), steps + 1) << c.caption;
        EXPECT_EQ(oxUndoStack->getUndoCaption(), QString::fromLatin1(c.caption));
        EXPECT_FLOAT_EQ(thigh->getXRotControl()->getValue(), bend) << c.caption;
        EXPECT_FLOAT_EQ(figure->getYPosControl()->getValue(), height) << c.caption;
        EXPECT_FLOAT_EQ(dial->getValue(), c.dialAfter) << c.caption << ": morph-like values only with the whole figure";
        oxUndoStack->undo();
        EXPECT_FLOAT_EQ(thigh->getXRotControl()->getValue(), bend + 30.0f) << c.caption;
        EXPECT_FLOAT_EQ(dial->getValue(), 0.75f) << c.caption;
    }
}
