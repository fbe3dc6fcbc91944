/*
 * Tests the action that copies a figure's dialled morphs onto the items fit to it. A fixture puts
 * a box figure and slightly larger box items into the global scene. A test then selects a node,
 * runs the action and reads back modifiers, properties, the undo stack and the recorded questions.
 * Scene, undo stack and questions are shared by the whole process, so the fixture empties them
 * before and after a test. The cases cover the search for the figure, the rebuilt morph with its
 * control, a cancelled run, and runs with nothing to copy.
 */
#include "oxapp.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmorphfolloweraction.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfigure.h"
#include "oxundostack.h"
#include "oxvec3.h"
#include "oxvertexmesh.h"

#include <QMetaObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A figure whose chest bone is dialled on a morph "Bulge", and shell items
// fit to it whose chest bones follow the figure's by name.
class MorphFollower : public ::testing::Test {
protected:
    // The two morphs make a run tell them apart: Bulge is set to 1, Flat keeps its initial value.
    // Emptying the shared state here as well as in TearDown() lets a test call the pair again
    // halfway through.
    void SetUp() override
    {
        oxScene->clear();
        oxUndoStack->clear();
        OxQuestions::reset();
        figure = addSkeleton(QStringLiteral("Figure"), 0.0f);
        auto* bulge = new OxMorph;
        bulge->setName(QStringLiteral("Bulge"));
        // All vertices move by the same 0.5 along x, so a mean with weights that sum to 1 is 0.5
        // as well. The delta expected on an item therefore does not depend on which figure
        // vertices were found near it.
        for (int v = 0; v < chestOf(figure)->getObject()->getGeometry()->getNumVertices(); ++v)
            bulge->getDeltas()->addDelta(v, OxVec3(0.5f, 0.0f, 0.0f));
        bulge->getValueChannel()->setValue(1.0f);
        chestOf(figure)->getObject()->addModifier(bulge);
        auto* flat = new OxMorph;
        flat->setName(QStringLiteral("Flat"));
        flat->getDeltas()->addDelta(0, OxVec3(0.0f, 1.0f, 0.0f));
        chestOf(figure)->getObject()->addModifier(flat);
    }
    void TearDown() override
    {
        oxScene->clear();
        oxUndoStack->clear();
        OxQuestions::reset();
    }
    // The padding grows the box on all sides: 0 gives x from -1 to 1 and y from 0 to 2, 0.1 gives
    // x from -1.1 to 1.1 and y from -0.1 to 2.1. The bone is named chest whatever the skeleton is
    // called, which is what pairs an item's bone with the figure's.
    static OxSkeleton* addSkeleton(const QString& name, float padding)
    {
        auto* skeleton = new OxSkeleton(name);
        auto* chest = new OxBone(QStringLiteral("chest"));
        chest->setObject(oxtest::makeBoxObject(name + QStringLiteral("Chest"), OxVec3(-1.0f - padding, -padding, -1.0f - padding),
                                               OxVec3(1.0f + padding, 2.0f + padding, 1.0f + padding)));
        skeleton->addNodeChild(chest);
        oxScene->addNode(skeleton);
        return skeleton;
    }
    // Items enter the scene in the order of the calls; the cancel test expects the earlier one to
    // be handled first.
    OxSkeleton* addItem(const QString& name, OxSkeleton* target)
    {
        OxSkeleton* item = addSkeleton(name, 0.1f);
        item->setFollowTarget(target);
        return item;
    }
    static OxBone* chestOf(OxSkeleton* skeleton) { return qobject_cast<OxBone*>(skeleton->getNodeChild(0)); }
    // Null stands for "not copied" in the tests: it comes back when no morph of that name sits on
    // the chest.
    static OxMorph* morphOf(OxSkeleton* skeleton, const char* name)
    {
        return qobject_cast<OxMorph*>(chestOf(skeleton)->getObject()->findModifier(QLatin1String(name)));
    }
    // Calls the method by name through Qt's meta-object system. The root starts as null, so a
    // non-null answer can only have come from that call.
    static OxSkeleton* rootOf(OxMorphFollowerAction& action, OxNode* selected)
    {
        oxScene->setPrimarySelection(selected);
        OxSkeleton* root = nullptr;
        QMetaObject::invokeMethod(&action, "getRootSkeleton", Q_RETURN_ARG(OxSkeleton*, root), Q_ARG(bool, false));
        return root;
    }

    OxSkeleton* figure = nullptr;
};

TEST_F(MorphFollower, theRootIsTheFigureAtTheEndOfTheFitChain)
{
    // invokeMethod receives the return type by name, so the pointer type is registered under that
    // same name before the first call.
    qRegisterMetaType<OxSkeleton*>("OxSkeleton*");
    OxMorphFollowerAction action;
    EXPECT_EQ(rootOf(action, figure), nullptr) << "a figure with nothing fit to it";
    OxSkeleton* shirt = addItem(QStringLiteral("Shirt"), figure);
    OxSkeleton* badge = addItem(QStringLiteral("Badge"), shirt);
    EXPECT_EQ(rootOf(action, figure), figure) << "a figure with a follower";
    // The way leads from the bone to its skeleton and on along the follow targets: Badge, Shirt,
    // Figure.
    EXPECT_EQ(rootOf(action, chestOf(badge)), figure) << "a bone of an item fit to an item fit to the figure";
    EXPECT_EQ(rootOf(action, shirt), figure);
    EXPECT_EQ(rootOf(action, nullptr), nullptr);
}

TEST_F(MorphFollower, aDialledMorphIsRebuiltOnTheItemOnceAndDrivenByItsControl)
{
    OxSkeleton* shirt = addItem(QStringLiteral("Shirt"), figure);
    oxScene->setPrimarySelection(shirt);
    OxMorphFollowerAction action;
    action.executeAction();
    OxMorph* followed = morphOf(shirt, "Bulge");
    ASSERT_NE(followed, nullptr);
    EXPECT_EQ(morphOf(shirt, "Flat"), nullptr) << "a morph at its default is not followed";
    const int vertices = chestOf(shirt)->getObject()->getGeometry()->getNumVertices();
    ASSERT_EQ(followed->getDeltas()->getNumDeltas(), vertices) << "a delta for every item vertex";
    for (int v = 0; v < vertices; ++v)
        EXPECT_NEAR(followed->getDeltas()->getDeltaVec(v).x, 0.5f, 1e-5f) << v;
    // The control sits on the item's skeleton, not on the bone that carries the morph, and is
    // found under the morph's name.
    auto* control = qobject_cast<OxFloatProperty*>(shirt->findProperty(QStringLiteral("Bulge")));
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->isUserProperty());
    EXPECT_EQ(control->getPath(), QStringLiteral("Morph Follower"));
    EXPECT_EQ(control->getMin(), -1.0f);
    EXPECT_EQ(control->getMax(), 1.0f);
    // The hidden channel takes its value from the control through the link: 1 gives 1, then 0.5
    // gives 0.5, with nothing added on top.
    const OxFloatProperty* channel = followed->getValueChannel();
    EXPECT_TRUE(channel->isHidden());
    ASSERT_EQ(channel->getNumControllers(), 1);
    auto* link = qobject_cast<OxERCLink*>(channel->getController(0));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getType(), int(OxERCLink::DeltaAdd));
    EXPECT_EQ(link->getProperty(), control);
    EXPECT_FLOAT_EQ(channel->getValue(), 1.0f) << "the item shows the figure's shape";
    control->setValue(0.5f);
    EXPECT_FLOAT_EQ(channel->getValue(), 0.5f);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Morph Follower"));

    const int modifiers = chestOf(shirt)->getObject()->getNumModifiers();
    action.executeAction();
    EXPECT_EQ(chestOf(shirt)->getObject()->getNumModifiers(), modifiers) << "a second run adds nothing";
}

TEST_F(MorphFollower, cancellingKeepsTheMorphsMadeSoFarInOneUndoStep)
{
    OxSkeleton* shirt = addItem(QStringLiteral("Shirt"), figure);
    OxSkeleton* vest = addItem(QStringLiteral("Vest"), figure);
    // The cancel request comes from inside the run, as soon as the shirt's chest gains a modifier.
    // By then the shirt has its morph, while the vest, added later, has not been reached.
    QObject::connect(chestOf(shirt)->getObject(), &OxObject::modifierAdded, oxApp, [] { oxApp->cancelProgress(); });
    oxScene->setPrimarySelection(figure);
    const int steps = oxUndoStack->count();
    OxMorphFollowerAction action;
    action.executeAction();
    EXPECT_NE(morphOf(shirt, "Bulge"), nullptr);
    EXPECT_EQ(morphOf(vest, "Bulge"), nullptr) << "the run stopped after the first follower";
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    oxUndoStack->undo();
    EXPECT_EQ(morphOf(shirt, "Bulge"), nullptr);
}

// A run that copies nothing says why, once, and leaves no morph behind.
TEST_F(MorphFollower, aRunThatCopiesNothingSaysWhy)
{
    struct Case {
        const char* what;
        // Two of the rows capture the fixture, so a plain function pointer would not do. They read
        // the figure through the fixture when called, because SetUp() makes a new figure for each
        // row.
        std::function<void(OxSkeleton* shirt)> setUp;
        const char* says;
    };
    const Case kCases[] = {
        {"no bone of the item follows one of the figure",
         [](OxSkeleton* shirt) { chestOf(shirt)->setName(QStringLiteral("collar")); }, "No item follows Figure"},
        {"no morph dialled", [this](OxSkeleton*) { morphOf(figure, "Bulge")->getValueChannel()->setValue(0.0f); },
         "No morph of Figure is dialled"},
        {"the dialled morph moves nothing the item is near",
         [this](OxSkeleton*) { morphOf(figure, "Bulge")->getDeltas()->removeAllDeltas(); },
         "No vertex of the items fit to Figure lies within reach"},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.what);
        // This also empties the recorded questions, so the count of 1 below belongs to this row
        // alone.
        TearDown();
        SetUp();
        OxSkeleton* shirt = addItem(QStringLiteral("Shirt"), figure);
        row.setUp(shirt);
        oxScene->setPrimarySelection(shirt);
        OxMorphFollowerAction action;
        action.executeAction();
        EXPECT_EQ(OxQuestions::askedQuestions().size(), 1) << OxQuestions::askedQuestions().join('\n').toStdString();
        // value(0) gives an empty string when nothing was asked, so the check fails instead of
        // reading past the end of the list.
        EXPECT_TRUE(OxQuestions::askedQuestions().value(0).startsWith(QStringLiteral("Morph Follower: ") + row.says))
            << OxQuestions::askedQuestions().join('\n').toStdString();
        EXPECT_EQ(morphOf(shirt, "Bulge"), nullptr);
    }
}

TEST_F(MorphFollower, withoutAFitChainTheUserIsWarned)
{
    oxScene->setPrimarySelection(figure);
    // The answer has to be queued before the run, because the warning comes up inside
    // executeAction().
    OxQuestions::queueButton(QMessageBox::Ok);
    const int steps = oxUndoStack->count();
    OxMorphFollowerAction action;
    action.executeAction();
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1);
    EXPECT_TRUE(OxQuestions::askedQuestions().value(0).startsWith(QStringLiteral("Morph Follower: You must select")))
        << OxQuestions::askedQuestions().join('\n').toStdString();
    EXPECT_EQ(oxUndoStack->count(), steps);
}

} // namespace
