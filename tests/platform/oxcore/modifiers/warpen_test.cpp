/*
 * Checks that a deformer's list of modifiers follows edits, undo, redo and a trip through a file,
 * and that its pull fades with distance from its base. The list test is a table: for each row it
 * rebuilds one starting scene, runs the row's steps and compares the listed node names with the
 * row's string. The rows work on the shared oxScene and oxUndoStack, so both are emptied before
 * each row and after the last. The displacement tests first ask the deformer directly, then read
 * the posed mesh of a prop in the scene.
 */
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The single vertex at the origin is index 0, so a vertex that a test adds afterwards gets index
// 1.
OxNode* propWithMesh(const QString& name)
{
    auto* mesh = new OxPolyMesh;
    mesh->addVertex(OxVec3(0, 0, 0));
    auto* shape = new OxPolyShape;
    shape->setPolyMesh(mesh);
    auto* object = new OxObject;
    object->addShape(shape);
    auto* node = new OxNode(name);
    node->setObject(object);
    oxScene->addNode(node);
    return node;
}

OxNode* find(const char* name)
{
    return oxScene->findNode(QString::fromLatin1(name));
}

// Looked up by name on every call, because a row may clear and reload the scene and leave earlier
// node pointers stale. The cast gives null when the node is missing or is not a deformer.
OxWarpen* warpen()
{
    return qobject_cast<OxWarpen*>(find("Warp"));
}

// The edit runs while the hold is alive and is then accepted under one name, so that a single
// undo() takes all of it back.
void undoable(const std::function<void()>& edit)
{
    OxUndoStackHold hold;
    edit();
    hold.accept(QStringLiteral("Edit"));
}

// The modifier is found under the deformer's own name, "Warp".
void removeWarpenModifierOf(const char* name)
{
    OxObject* object = find(name)->getObject();
    object->removeModifier(object->findModifier(QStringLiteral("Warp")));
}

// The nodes whose objects carry the deformer's listed modifiers, in list order.
QString listedNodes()
{
    QStringList names;
    OxWarpen* deformer = warpen();
    for (int i = 0; i < deformer->getNumModifiers(); ++i) {
        OxWarpenModifier* modifier = deformer->getModifier(i);
        // The link has to hold both ways: a modifier in the list must name this deformer as its
        // own.
        EXPECT_EQ(modifier->getWarpen(), deformer);
        // A modifier without an object shows as "?", which no expected string contains, so a
        // leftover entry fails the row instead of crashing it.
        names << (modifier->getObject() ? modifier->getObject()->getNode()->getName() : QStringLiteral("?"));
    }
    return names.join(QLatin1Char(' '));
}

// The scene is cleared between saving and loading, so whatever a row reads afterwards came from
// the file. A failed ASSERT leaves only this helper, not the test that runs it.
void saveAndLoad()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("warpen.kys"));
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
}

// One row: the steps to run on the starting scene, and the node names expected afterwards, joined
// by single spaces in list order.
struct ListCase {
    const char* what;
    std::function<void()> steps;
    const char* listed;
};

// Every case starts with the deformer applied to "b" and then to "a".
const ListCase kListCases[] = {
    {"applied", [] {}, "b a"},
    {"a modifier made later sits later, wherever it is inserted",
     [] { find("c")->getObject()->addModifier(new OxWarpenModifier(warpen()), 0); }, "b a c"},
    {"removed", [] { removeWarpenModifierOf("b"); }, "a"},
    {"removed undoably", [] { undoable([] { removeWarpenModifierOf("b"); }); }, "a"},
    {"removal undone keeps the order",
     [] {
         // The modifier of "b" has to return to its old first place; appended at the end it would
         // give "a b".
         undoable([] { removeWarpenModifierOf("b"); });
         oxUndoStack->undo();
     },
     "b a"},
    {"removal redone",
     [] {
         undoable([] { removeWarpenModifierOf("b"); });
         oxUndoStack->undo();
         oxUndoStack->redo();
     },
     "a"},
    {"application undone",
     [] {
         undoable([] { warpen()->applyToNode(find("c")); });
         oxUndoStack->undo();
     },
     "b a"},
    {"application redone",
     [] {
         // The redo must list the modifier of "c" again, once and at the end.
         undoable([] { warpen()->applyToNode(find("c")); });
         oxUndoStack->undo();
         oxUndoStack->redo();
     },
     "b a c"},
    {"cleared of its deformer",
     [] { qobject_cast<OxWarpenModifier*>(find("a")->getObject()->findModifier(QStringLiteral("Warp")))->setWarpen(nullptr); },
     "b"},
    {"node deleted with its object", [] { oxScene->deleteNode(find("a")); }, "b"},
    // A loaded scene lists them in the order the file holds them: by node.
    {"loaded", [] { saveAndLoad(); }, "a b"},
    {"loaded after a removal",
     [] {
         removeWarpenModifierOf("b");
         saveAndLoad();
     },
     "a"},
};

} // namespace

TEST(WarpenModifierList, followsApplyRemoveUndoRedoAndLoad)
{
    for (const ListCase& row : kListCases) {
        SCOPED_TRACE(row.what);
        oxScene->clear();
        oxUndoStack->clear();
        oxScene->addNode(new OxWarpen(QStringLiteral("Warp")));
        propWithMesh(QStringLiteral("a"));
        propWithMesh(QStringLiteral("b"));
        propWithMesh(QStringLiteral("c"));
        // Applied against the order in which the nodes were added, so that list order ("b a") and
        // node order ("a b") can be told apart.
        warpen()->applyToNode(find("b"));
        warpen()->applyToNode(find("a"));
        row.steps();
        // Stops here if a load failed and left no deformer, since listedNodes() uses the pointer
        // unchecked.
        ASSERT_NE(warpen(), nullptr);
        EXPECT_EQ(listedNodes().toStdString(), row.listed);
    }
    oxScene->clear();
    oxUndoStack->clear();
}

// The zone's scale stretches the falloff: at scale 2 a point two units from
// the base is pulled as a point one unit away is at scale 1.
TEST(WarpenDisplacement, TheZoneScaleIsTheReachOfTheFalloff)
{
    OxWarpen warpen(QStringLiteral("Warp"));
    OxWarpenBase base;
    OxWarpenZone zone;
    base.addNodeChild(&warpen);
    warpen.setBase(&base);
    warpen.setZone(&zone);
    // With a pull of one unit along Y, the displacement equals the spline's value itself.
    warpen.getYPosControl()->setValue(1.0f);
    const OxVec3 near(0.5f, 0, 0);
    const OxVec3 far(1.0f, 0, 0);
    // At scale 1 the near point reads the spline at 0.5 and the far one lies at the edge, with no
    // pull. At scale 2 the distances are halved: far reads 1.0 / 2 = 0.5 and near 0.5 / 2 = 0.25.
    const float atHalf = zone.getSpline().getValue(0.5f);
    EXPECT_FLOAT_EQ(warpen.displacementAt(near, 0).y, atHalf);
    EXPECT_FLOAT_EQ(warpen.displacementAt(far, 0).y, 0.0f);
    zone.getScaleControl()->setValue(2.0f);
    EXPECT_FLOAT_EQ(warpen.displacementAt(far, 0).y, atHalf);
    EXPECT_FLOAT_EQ(warpen.displacementAt(near, 0).y, zone.getSpline().getValue(0.25f));
    // The deformer is a local object, so it is taken out of its parent before either goes out of
    // scope.
    base.removeNodeChild(&warpen, false);
}

// The deformer measures in world space while a node's mesh rests in its own
// space: a prop moved, turned or scaled away from the origin is pulled where
// it stands, by the world-space pull, and far vertices stay put.
TEST(WarpenDisplacement, PullsAPropWhereverTheNodePutsIt)
{
    struct Placement {
        const char* what;
        OxVec3 position;
        float turnY;
        float scale;
    };
    const Placement kPlacements[] = {
        {"at the origin", OxVec3(0, 0, 0), 0.0f, 1.0f},
        {"moved", OxVec3(-170, 60, 0), 0.0f, 1.0f},
        {"moved and turned", OxVec3(70, 0, -20), 90.0f, 1.0f},
        {"moved and scaled", OxVec3(-170, 60, 0), 0.0f, 2.0f},
    };
    for (const Placement& row : kPlacements) {
        SCOPED_TRACE(row.what);
        oxScene->clear();
        OxNode* prop = propWithMesh(QStringLiteral("prop"));
        prop->getObject()->getGeometry()->addVertex(OxVec3(30, 0, 0));
        prop->getXPosControl()->setValue(row.position.x);
        prop->getYPosControl()->setValue(row.position.y);
        prop->getZPosControl()->setValue(row.position.z);
        prop->getYRotControl()->setValue(row.turnY);
        prop->getScaleControl()->setValue(row.scale);
        auto* base = new OxWarpenBase;
        auto* zone = new OxWarpenZone;
        auto* deformer = new OxWarpen(QStringLiteral("Warp"));
        for (OxNode* node : {static_cast<OxNode*>(base), static_cast<OxNode*>(zone), static_cast<OxNode*>(deformer)})
            oxScene->addNode(node);
        base->addNodeChild(deformer);
        deformer->setBase(base);
        deformer->setZone(zone);
        // The base stands where the prop stands, which puts vertex 0 at distance zero in every
        // row, while vertex 1 is 30 units away, or 60 at scale 2.
        base->getXPosControl()->setValue(row.position.x);
        base->getYPosControl()->setValue(row.position.y);
        base->getZPosControl()->setValue(row.position.z);
        deformer->getYPosControl()->setValue(1.0f);
        deformer->applyToNode(prop);
        const std::unique_ptr<OxVertexMesh> posed(OxGeomEvaluator::evaluate(*prop, 0));
        ASSERT_NE(posed, nullptr);
        // Posed vertices are in world space. With the position taken off, only the pull is left,
        // and neither the node's turn nor its scale may show in it.
        const OxVec3 nearMoved = posed->getVertex(0) - row.position;
        EXPECT_NEAR(nearMoved.x, 0.0f, 1e-3f);
        EXPECT_NEAR(nearMoved.y, zone->getSpline().getValue(0.0f), 1e-3f);
        EXPECT_NEAR(nearMoved.z, 0.0f, 1e-3f);
        const OxVec3 farAtRest = prop->getWSTransform(0) * OxVec3(30, 0, 0);
        EXPECT_NEAR((posed->getVertex(1) - farAtRest).length(), 0.0f, 1e-3f);
    }
    oxScene->clear();
}
