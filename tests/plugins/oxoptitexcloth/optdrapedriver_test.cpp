/*
 * Drapes flat sheets over a ball or a box with OptDrapeDriver and checks where the cloth ends,
 * which frames are cached and what the user is told. A test makes its sheets, passes their nodes
 * to drape() with an iteration count, a mode and a flag for draping in turn, and then reads the
 * engine models. drape() returns true for a run that started, even one that failed or was
 * cancelled; a solver failure shows in hasFailed() and as a question recorded by OxQuestions. That
 * record is shared by the whole program, so the fixture resets it around each test.
 */
#include "cclothmodel.h"
#include "clothtest.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "drapescene.h"
#include "oco.h"
#include "ocomodifier.h"
#include "optclothengine.h"
#include "optclothmesh.h"
#include "optclothnodedata.h"
#include "optdrapedriver.h"
#include "optdrapesettings.h"
#include "optnodelistproperty.h"
#include "oxapp.h"
#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxvertexmesh.h"

#include <QSet>
#include <QTimer>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace {

// The pane's settings in a test: a layer order and sub-frames, counting calls.
struct TestSettings : OptDrapeSettings {
    // Empty unless a test fills it. A garment that is draped in turn but is not listed here brings
    // up the drape order warning.
    QList<OxNode*> order;
    unsigned int subFrames = 3;
    int globalCalls = 0, gravityCalls = 0;
    void applyGlobalSettings(const QList<OxNode*>&) override { ++globalCalls; }
    void applyGravity(const QList<OxNode*>&) override { ++gravityCalls; }
    unsigned int getSubFrames() const override { return subFrames; }
    void getLayerOrder(QList<OxNode*>& out) const override { out = order; }
    void applyWind(OxNode*) override {}
};

class DrapeDriver : public oxtest::ClothTest {
protected:
    void SetUp() override
    {
        oxtest::ClothTest::SetUp();
        // countQuestions() counts from the last reset, so questions of an earlier test would spoil
        // the totals.
        OxQuestions::reset();
        // The ball is centred on the origin and its top is at y = 30, so a sheet made at height 40
        // starts 10 above it.
        sphere = oxtest::addSphere(QStringLiteral("Ball"), kRadius, OxVec3());
    }
    void TearDown() override
    {
        OxQuestions::reset();
        oxtest::ClothTest::TearDown();
    }
    static constexpr float kRadius = 30.0f;
    OxNode* sphere = nullptr;
};

// Returns a copy, three floats per vertex, because Positions() points at the model's own data,
// which a drape changes. Comparisons of before and after depend on that.
std::vector<float> positions(const CClothModel& model)
{
    return std::vector<float>(model.Positions(), model.Positions() + 3 * model.VertexCount());
}

// The height is y, the second of a vertex's three floats. The search starts from the lowest float,
// since cloth may fall below zero; a model without vertices returns that start value.
float highest(const CClothModel& model)
{
    float top = -std::numeric_limits<float>::max();
    for (int v = 0; v < model.VertexCount(); ++v)
        top = std::max(top, model.Positions()[3 * v + 1]);
    return top;
}

// Measures from the origin, so it tells the distance to the ball only while the ball stays centred
// there. It looks at vertices, not at the faces between them.
float nearestToCentre(const CClothModel& model)
{
    float nearest = std::numeric_limits<float>::max();
    for (int v = 0; v < model.VertexCount(); ++v) {
        const float* p = model.Positions() + 3 * v;
        nearest = std::min(nearest, std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]));
    }
    return nearest;
}

// The sphere's faces lie inside its vertices' sphere by at most this much.
float facetedRadius(float radius)
{
    // For the ball of radius 30 this is about 29.42, so a vertex resting on the middle of a face
    // is not taken for one inside.
    return radius * std::cos(float(M_PI) / 16.0f);
}

int countQuestions(const QString& title)
{
    int count = 0;
    // A question is recorded as its title, a colon and its text. The colon in the prefix keeps a
    // longer title with the same beginning from being counted.
    for (const QString& question : OxQuestions::askedQuestions())
        count += question.startsWith(title + ":") ? 1 : 0;
    return count;
}

TEST_F(DrapeDriver, aSingleFrameDrapeLaysTheClothOnTheSphere)
{
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 15, 80, 40);
    ASSERT_NE(garment.model, nullptr);
    OptDrapeDriver driver;
    ASSERT_TRUE(driver.drape(50, {garment.node}, OptDrapeDriver::SingleFrame, false));
    // The bounds work together: the highest vertex must end between 27 and 40, so the sheet left
    // its start height without dropping past the ball, and no vertex may be nearer to the centre
    // than the faces allow.
    EXPECT_LT(highest(*garment.model), 40.0f) << "it fell";
    EXPECT_GT(nearestToCentre(*garment.model), facetedRadius(kRadius)) << "and stayed outside";
    EXPECT_GT(highest(*garment.model), kRadius * 0.9f) << "held up by the sphere";
    EXPECT_FALSE(driver.isRunning());
    EXPECT_TRUE(garment.modifier->isEnabled());
    EXPECT_TRUE(garment.mesh->isDrapeGeometryShown());
    // The node's cached geometry is what the scene shows; Positions()[1] is the y of vertex 0, so
    // the two heights must agree.
    const OxVertexMesh* shown = garment.node->getObject()->getCachedGeom(*garment.node);
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->getVertex(0).y, garment.model->Positions()[1], 1e-3) << "the garment shows the drape";
}

TEST_F(DrapeDriver, aSingleFrameDrapeStepsByTheGarmentsTimeStepWhateverRanBefore)
{
    // Sheets far above the ball fall freely: how far ten iterations drop them tells the step.
    const oxtest::Garment fresh = oxtest::makeSheet(QStringLiteral("Fresh"), 5, 20, 300);
    const oxtest::Garment animated = oxtest::makeSheet(QStringLiteral("Animated"), 5, 20, 600);
    OptDrapeDriver driver;
    // Sets the garment's own step and returns how far its highest vertex drops in ten iterations.
    // The next call goes on from the height reached, so only the drops can be compared, not the
    // heights.
    const auto fall = [&driver](const oxtest::Garment& garment, float step) {
        garment.model->Params().TimeStep = step;
        const float before = highest(*garment.model);
        EXPECT_TRUE(driver.drape(10, {garment.node}, OptDrapeDriver::SingleFrame, false));
        return before - highest(*garment.model);
    };
    // The step is four times as long, so a fall from rest is about 16 times as deep; asking for 10
    // leaves room for damping. The second call would drop further still if speed were left from
    // the first.
    const float slow = fall(fresh, 0.005f), fast = fall(fresh, 0.02f);
    EXPECT_GT(fast, 10.0f * slow) << "a fall from rest grows with the square of the time";

    const int step = oxScene->getTimeStep();
    oxScene->setPlayRange(OxTimeRange(0, 3 * step));
    oxScene->setTime(0);
    ASSERT_TRUE(driver.drape(50, {animated.node}, OptDrapeDriver::Animated, false));
    // The animated run set a time step of its own and gave the sheet speed. If either outlived it,
    // this drop would differ from the fresh sheet's by more than the 0.1 percent allowed.
    EXPECT_NEAR(fall(animated, 0.02f), fast, 1e-3f * fast) << "nothing of the animated drape is left";
    EXPECT_EQ(countQuestions(QStringLiteral("Cloth Simulation Error")), 0);
}

TEST_F(DrapeDriver, twoSheetsDrapedTogetherOrInTurnStayOutsideTheSphere)
{
    for (const bool sequential : {false, true}) {
        const oxtest::Garment shirt = oxtest::makeSheet(QStringLiteral("Shirt"), 9, 80, 40, QStringLiteral("Front"));
        const oxtest::Garment skirt = oxtest::makeSheet(QStringLiteral("Skirt"), 9, 80, 50, QStringLiteral("Front"));
        TestSettings settings;
        // Draping in turn starts with the last in the order: the shirt, which lies 10 lower,
        // settles first and the skirt then comes down on it.
        settings.order = {skirt.node, shirt.node};
        OptDrapeDriver driver(&settings);
        ASSERT_TRUE(driver.drape(200, {shirt.node, skirt.node}, OptDrapeDriver::SingleFrame, sequential));
        // With two sheets pressing on each other a vertex may sink in by up to the collision
        // tolerance, so the bound is loosened by it.
        const float tolerance = shirt.model->Params().CollisionTolerance;
        for (const oxtest::Garment& garment : {shirt, skirt})
            EXPECT_GT(nearestToCentre(*garment.model), facetedRadius(kRadius) - tolerance)
                << garment.node->getLabel().toStdString() << (sequential ? ", in turn" : ", together");
        EXPECT_EQ(countQuestions(QStringLiteral("Cloth Simulation Error")), 0);
        // The sheets go before the next pass, which must find the ball alone and use the same
        // labels again.
        oxScene->deleteNode(shirt.node);
        oxScene->deleteNode(skirt.node);
    }
}

TEST_F(DrapeDriver, aGarmentHeldInsideTheSphereEndsTheDrapeSayingWhere)
{
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 5, 80, 0);
    std::vector<unsigned char> bytes(size_t(garment.model->VertexCount()), 0);
    // The sheet has 5 by 5 vertices, so row 2, column 2 is index 12. Being pinned, it cannot be
    // pushed out of the ball, and the solver has no way to a valid start.
    bytes[2 * 5 + 2] = CClothModel::VertexPinned; // the middle, at the sphere's centre
    garment.model->SetVertexBytes(bytes.data(), int(bytes.size()));
    OptDrapeDriver driver;
    // True only says that the run started; the failure is reported by hasFailed() and by the
    // single question.
    EXPECT_TRUE(driver.drape(20, {garment.node}, OptDrapeDriver::SingleFrame, false));
    EXPECT_TRUE(driver.hasFailed());
    const QStringList asked = OxQuestions::askedQuestions();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(
        asked.first().startsWith(QStringLiteral("Cloth Simulation Error: The garment \"Sheet\" starts inside the body \"Ball\"")))
        << asked.first().toStdString();
}

TEST_F(DrapeDriver, aSheetAboveABoxWoundInsideOutIsNotTakenForInsideAndLandsOnIt)
{
    // Without the ball, the box is the only thing that can hold the sheet.
    oxScene->deleteNode(sphere);
    // The unit box, its winding facing in, grown to a 40 cube under the sheet.
    OxNode* box = oxtest::addBox(QStringLiteral("Crate"));
    // Scaled by 40 and moved by -20, the box covers -20 to 20 in x and z and has its top at y =
    // 40. The sheet is 30 wide and starts at 45, so it lies wholly above the top.
    box->getScaleControl()->setValue(40);
    box->getXPosControl()->setValue(-20);
    box->getZPosControl()->setValue(-20);
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 9, 30, 45);
    OptDrapeDriver driver;
    EXPECT_TRUE(driver.drape(100, {garment.node}, OptDrapeDriver::SingleFrame, false));
    EXPECT_FALSE(driver.hasFailed());
    // An empty list also rules out warnings, not just the error about a garment that starts inside
    // a body.
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList());
    float lowest = std::numeric_limits<float>::max();
    for (int v = 0; v < garment.model->VertexCount(); ++v)
        lowest = std::min(lowest, garment.model->Positions()[3 * v + 1]);
    EXPECT_GT(lowest, 40.0f) << "on the box";
    EXPECT_LT(highest(*garment.model), 41.0f) << "landed";
}

TEST_F(DrapeDriver, noIterationsExportTheBodiesAndMoveNothing)
{
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 5, 80, 40);
    const std::vector<float> before = positions(*garment.model);
    TestSettings settings;
    OptDrapeDriver driver(&settings);
    EXPECT_TRUE(driver.drape(0, {garment.node}, OptDrapeDriver::SingleFrame, false));
    EXPECT_FALSE(driver.hasFailed());
    EXPECT_EQ(positions(*garment.model), before);
    // Even with no iterations the settings are applied, and just once, so the engine is left ready
    // for a later run.
    EXPECT_EQ(settings.globalCalls, 1);
    EXPECT_EQ(settings.gravityCalls, 1);
    bool body = false;
    // Only the start of the name is compared: an exported body is named after its node, followed
    // by two underscores and more.
    for (int i = 0; i < clothSceneGraph().ShapeCount(); ++i)
        body = body || QString::fromStdString(clothSceneGraph().Shape(i)->Name()).startsWith(QStringLiteral("Ball__"));
    EXPECT_TRUE(body) << "the sphere was exported";
    EXPECT_FALSE(driver.drape(10, {}, OptDrapeDriver::SingleFrame, false)) << "no garments";
}

TEST_F(DrapeDriver, aSolverFailureIsShownOnceAndKeepsTheLastGoodPositions)
{
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 5, 80, 40);
    // With infinite gravity the first step cannot give finite positions, which makes the solver
    // fail at once.
    garment.model->Params().Gravity = std::numeric_limits<float>::infinity();
    const std::vector<float> before = positions(*garment.model);
    OptDrapeDriver driver;
    EXPECT_TRUE(driver.drape(20, {garment.node}, OptDrapeDriver::SingleFrame, false));
    EXPECT_TRUE(driver.hasFailed());
    EXPECT_EQ(countQuestions(QStringLiteral("Cloth Simulation Error")), 1);
    // The failed step's result is thrown away, so the sheet is exactly where it started.
    EXPECT_EQ(positions(*garment.model), before);
    // A script's drape of the garment is told it failed.
    EXPECT_FALSE(garment.node->drape(20));
    // Two in all, as the record was not reset: one from the driver above and one from the node's
    // own drape, which returns false where the driver returned true.
    EXPECT_EQ(countQuestions(QStringLiteral("Cloth Simulation Error")), 2);
    EXPECT_EQ(positions(*garment.model), before);
}

// What a drape may change on a garment, for comparing before and after.
struct GarmentState {
    // Takes copies at the moment it is built, so build one before the drape and one after. The
    // function is called as ::positions because the member of that name hides it.
    explicit GarmentState(const oxtest::Garment& garment)
        : positions(::positions(*garment.model)), frames(garment.model->Cache().Frames()), enabled(garment.modifier->isEnabled()),
          drapeShown(garment.mesh->isDrapeGeometryShown()), time(oxScene->getTime())
    {
        const OxVertexMesh* mesh = garment.node->getObject()->getCachedGeom(*garment.node);
        // A node without cached geometry leaves the list of shown vertices empty.
        for (int v = 0; mesh && v < mesh->getNumVertices(); ++v)
            shown << mesh->getVertex(v).x << mesh->getVertex(v).y << mesh->getVertex(v).z;
    }
    // Floats are compared exactly: a cancelled drape has to put back the saved values, and a near
    // match is a failure.
    bool operator==(const GarmentState& o) const
    {
        return positions == o.positions && frames == o.frames && enabled == o.enabled && drapeShown == o.drapeShown &&
               time == o.time && shown == o.shown;
    }
    std::vector<float> positions;
    std::map<int, std::vector<float>> frames;
    bool enabled, drapeShown;
    int time;
    QVector<float> shown;
};

// A drape cancelled part-way, of one frame or animated, together or in turn,
// gives the garment back: its positions, the vertices it shows, its cached
// frames and the scene's time as they were before the drape, and says so.
TEST_F(DrapeDriver, aCancelledDrapeGivesTheGarmentBackAsItWas)
{
    struct Case {
        const char* name;
        int mode;
        bool sequential;
    };
    const Case cases[] = {{"one frame", OptDrapeDriver::SingleFrame, false},
                          {"one frame in turn", OptDrapeDriver::SingleFrame, true},
                          {"animated", OptDrapeDriver::Animated, false},
                          {"animated in turn", OptDrapeDriver::Animated, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const oxtest::Garment garment = oxtest::makeSheet(QString::fromLatin1(c.name), 5, 80, 40);
        const int step = oxScene->getTimeStep();
        oxScene->setPlayRange(OxTimeRange(0, 10 * step));
        // The scene stands at frame 2 of 10, so a cancelled animation also has to bring the time
        // back to there, not to the range's start.
        oxScene->setTime(2 * step);
        // An earlier drape's frame and shown result, which the cancelled one must keep.
        garment.model->StoreFrame(1, true);
        // The snapshot is taken after the stored frame and the enabled modifier, so it holds both.
        garment.modifier->enable();
        const GarmentState before(garment);
        int steps = 0;
        // Cancels from inside the run, at the first progress value of 4 or more, when some steps
        // have already moved the cloth. A set steps value keeps the handler from cancelling twice,
        // and if it is still 0 at the end the run was never interrupted.
        const QMetaObject::Connection cancel = QObject::connect(oxApp, &OxApp::progressChanged, [&steps](int value, int) {
            if (value >= 4 && !steps) {
                steps = value;
                oxApp->cancelProgress();
            }
        });
        // Each new text replaces the one before, so the message about the cancelled drape has to
        // be the last one shown.
        QString said;
        const QMetaObject::Connection saying =
            QObject::connect(oxApp, &OxApp::statusLineChanged, [&said](const QString& text) { said = text; });
        TestSettings settings;
        settings.order = {garment.node};
        OptDrapeDriver driver(&settings);
        EXPECT_TRUE(driver.drape(50, {garment.node}, c.mode, c.sequential));
        // Both handlers hold references to this pass's locals while oxApp lives on, so they are
        // cut off before the pass ends.
        QObject::disconnect(cancel);
        QObject::disconnect(saying);
        EXPECT_EQ(said, QStringLiteral("Drape cancelled"));
        EXPECT_GT(steps, 0) << "cancelled part-way";
        EXPECT_FALSE(driver.isRunning());
        EXPECT_FALSE(oxApp->progressIsActive());
        EXPECT_TRUE(GarmentState(garment) == before);
        EXPECT_EQ(countQuestions(QStringLiteral("Cloth Simulation Error")), 0);
        oxScene->deleteNode(garment.node);
    }
}

TEST_F(DrapeDriver, aSequentialDrapeGoesFromTheLastInOrderWithTheLaterOnesOnly)
{
    QList<oxtest::Garment> garments;
    // The list grows as the loop runs, so A starts at height 40, B at 45 and C at 50.
    for (const char* label : {"A", "B", "C"})
        garments << oxtest::makeSheet(QString::fromLatin1(label), 5, 60, 40.0f + 5.0f * float(garments.size()));
    TestSettings settings;
    for (const oxtest::Garment& garment : garments)
        settings.order << garment.node;
    QStringList order;
    QMap<QString, QSet<QString>> colliders;
    // A garment's first modifierChanged marks its turn in the run. The other garments that are
    // colliders at that moment are noted, and later signals of the same garment are ignored.
    for (const oxtest::Garment& garment : garments)
        QObject::connect(garment.modifier, &OCOModifier::modifierChanged, [&, garment] {
            const QString label = garment.node->getLabel();
            if (order.contains(label))
                return;
            order << label;
            for (const oxtest::Garment& other : garments)
                if (other.node != garment.node && other.model->IsCollider())
                    colliders[label] << other.node->getLabel();
        });
    OptDrapeDriver driver(&settings);
    ASSERT_TRUE(driver.drape(2, {garments[0].node, garments[1].node, garments[2].node}, OptDrapeDriver::SingleFrame, true));
    // C goes first and meets no other garment, B then collides with C, and A with both. Garments
    // still waiting for their turn must not act as colliders.
    EXPECT_EQ(order, (QStringList{"C", "B", "A"}));
    EXPECT_EQ(colliders.value("C"), QSet<QString>());
    EXPECT_EQ(colliders.value("B"), QSet<QString>{"C"});
    EXPECT_EQ(colliders.value("A"), (QSet<QString>{"B", "C"}));
    EXPECT_EQ(countQuestions(QStringLiteral("Cloth Simulation Error")), 0);

    // C is left out of the order, so the driver warns and puts it at the end, which makes it the
    // first to be draped.
    settings.order = {garments[0].node, garments[1].node};
    // The handlers from the first run are still connected and skip labels already in the list, so
    // it must be emptied to record the second run.
    order.clear();
    colliders.clear();
    ASSERT_TRUE(driver.drape(2, {garments[2].node, garments[0].node, garments[1].node}, OptDrapeDriver::SingleFrame, true));
    EXPECT_EQ(countQuestions(QStringLiteral("Cloth Simulation Error")), 1) << "the drape order warning";
    EXPECT_EQ(order.first(), QStringLiteral("C")) << "appended last, draped first";
}

TEST_F(DrapeDriver, anAnimatedDrapeCachesEveryFrameOfThePlayRange)
{
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 5, 80, 40);
    const int step = oxScene->getTimeStep();
    oxScene->setPlayRange(OxTimeRange(0, 10 * step));
    oxScene->setTime(0);
    int total = 0, redraws = 0;
    // Both connections end with this object. It is declared after the counters that the handlers
    // refer to, so it is destroyed before them.
    const QObject listening;
    QObject::connect(oxApp, &OxApp::progressStarted, &listening, [&total](const QString&, int steps, bool) { total = steps; });
    QObject::connect(oxScene, &OxScene::sceneUpdated, &listening, [&redraws] { ++redraws; });
    TestSettings settings;
    OptDrapeDriver driver(&settings);
    ASSERT_TRUE(driver.drape(50, {garment.node}, OptDrapeDriver::Animated, false));
    // Ten frame steps of three sub-frames make 30 progress steps. The starting frame needs no step
    // of its own, yet it is cached, so frames 0 to 10 are eleven.
    EXPECT_EQ(total, 10 * 3);
    EXPECT_EQ(redraws, 0) << "no window, no redraws";
    EXPECT_EQ(driver.getSubFrames(), 3u);
    // The frame's length is divided by the sub-frames, which replaces the garment's own time step
    // during an animation.
    EXPECT_EQ(garment.model->TimeStep(), float(step) / float(3 * 4800));
    EXPECT_EQ(garment.model->FirstFrame(), 0);
    EXPECT_EQ(garment.model->LastFrame(), 10);
    EXPECT_FALSE(OptClothNodeData::find(garment.node)->isAnimating());

    OxTestFolder folder;
    // The cache file lies beside the scene file and takes its name from the scene and this label:
    // anim.kys and Sheet give anim_Sheet.ccd.
    garment.node->setLabel(QStringLiteral("Sheet"));
    ASSERT_TRUE(oxScene->saveScene(folder.filePath("anim.kys")));
    const oxtest::ProcessResult python =
        oxtest::runProgram("/usr/bin/python3", {OXOPTITEXCLOTH_TEST_DIR "/cache_reader.py", folder.filePath("anim_Sheet.ccd")});
    // The script reads the file without the plugin's code. It prints the label, the first and last
    // frame, 25 vertices (5 by 5), 11 frames and then each frame number.
    EXPECT_EQ(python.output.trimmed(), QStringLiteral("Sheet 0 10 25 11 0 1 2 3 4 5 6 7 8 9 10"));
}

TEST_F(DrapeDriver, anAnimatedDrapeAtTheRangeEndCachesThatFrameOnly)
{
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 5, 80, 40);
    const int step = oxScene->getTimeStep();
    oxScene->setPlayRange(OxTimeRange(0, 10 * step));
    // The time is already at the last frame, so there is nothing left to step through and only the
    // present state is stored.
    oxScene->setTime(10 * step);
    OptDrapeDriver driver;
    ASSERT_TRUE(driver.drape(50, {garment.node}, OptDrapeDriver::Animated, false));
    EXPECT_EQ(garment.model->FirstFrame(), 10);
    EXPECT_EQ(garment.model->LastFrame(), 10);
}

TEST_F(DrapeDriver, aSequentialAnimationLeavesOnlyRealFramesCached)
{
    QList<oxtest::Garment> garments;
    for (const char* label : {"A", "B"})
        garments << oxtest::makeSheet(QString::fromLatin1(label), 5, 60, 40.0f + 5.0f * float(garments.size()));
    const int step = oxScene->getTimeStep();
    oxScene->setPlayRange(OxTimeRange(0, 3 * step));
    oxScene->setTime(0);
    TestSettings settings;
    // With this order B is animated through the range first and A after it, two sub-frames to a
    // frame.
    settings.order = {garments[0].node, garments[1].node};
    settings.subFrames = 2;
    OptDrapeDriver driver(&settings);
    ASSERT_TRUE(driver.drape(50, {garments[0].node, garments[1].node}, OptDrapeDriver::Animated, true));
    for (const oxtest::Garment& garment : garments) {
        EXPECT_EQ(garment.model->FirstFrame(), 0);
        EXPECT_EQ(garment.model->LastFrame(), 3) << "the scratch slots are gone";
        // The sheets start at 40 and 45, so one bound just above the higher start serves for both:
        // neither may have been thrown upwards.
        EXPECT_LT(highest(*garment.model), 45.0f + 1.0f);
    }
}

TEST_F(DrapeDriver, aSecondDrapeDuringARunIsRefusedAndADeletedGarmentIsLeftAlone)
{
    const oxtest::Garment first = oxtest::makeSheet(QStringLiteral("First"), 5, 60, 40);
    const oxtest::Garment second = oxtest::makeSheet(QStringLiteral("Second"), 5, 60, 50);
    OptDrapeDriver driver;
    // Starts as true, so the test also fails if the timer never fires during the run.
    bool nested = true;
    // A timer of 0 fires as soon as events are handled, which happens inside the drape below. The
    // nested call uses the same driver while it is running and must return false at once.
    QTimer::singleShot(0, [&] {
        nested = driver.drape(5, {first.node}, OptDrapeDriver::SingleFrame, false);
        oxScene->deleteNode(second.node);
    });
    EXPECT_TRUE(driver.drape(30, {first.node, second.node}, OptDrapeDriver::SingleFrame, false));
    EXPECT_FALSE(nested);
    EXPECT_EQ(oxScene->findNode(QStringLiteral("Second")), nullptr);
    // Only the first sheet is read here, as the second one's pointers are dead after the deletion.
    // That it fell shows the run went on without the other garment.
    EXPECT_LT(highest(*first.model), 40.0f);
}

} // namespace
