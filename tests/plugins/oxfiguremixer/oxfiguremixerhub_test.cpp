/*
 * Checks how the hub shares weight between figure controls, reads figure names out of modifier
 * names and defers its updates. The first group needs no scene: it registers free controls and
 * watches how setting one changes the others. The second group puts a hub on a skeleton in the
 * scene and drives it by hand. There needUpdate() posts an event and disarms the hub, and
 * deliver() runs the event, which arms the hub again if the skeleton is still in the scene. A test
 * must therefore deliver between two requests if it expects two events.
 */
#include "figuremixertest.h"
#include "linkedplugin.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxundostack.h"
#include "oxundostackhold.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Free controls registered with a hub after their values are set, so that
// setting them tells the hub nothing.
struct Controls {
    explicit Controls(const std::vector<float>& values)
    {
        for (float value : values) {
            // The name is built before the control is stored, so the controls are called c0, c1
            // and so on, as their indices.
            controls.push_back(std::make_unique<OxFloatProperty>(QStringLiteral("c%1").arg(controls.size())));
            controls.back()->setValue(value);
            hub.addControl(controls.back().get());
        }
    }
    std::vector<float> values() const
    {
        std::vector<float> result;
        for (const auto& control : controls)
            result.push_back(control->getValue());
        return result;
    }
    // Declared before the controls and so destroyed after them: each control goes while the hub is
    // still there to forget it.
    OxFigureMixerHub hub;
    std::vector<std::unique_ptr<OxFloatProperty>> controls;
};

TEST(FigureMixerHub, settingOneControlRescalesTheOthersWithoutClamping)
{
    // The others are scaled to fill what the first leaves of 1. Setting 0.6 over {0.2, 0.6, 0.2}
    // leaves 0.4 for a sum of 0.8, so the others halve to 0.3 and 0.1. Setting 1.2 leaves -0.2,
    // hence two times -0.1. Others that sum to 0 have no proportions and share evenly. A single
    // control has nobody to take the rest and simply keeps 0.3.
    const struct {
        const char* what;
        std::vector<float> before;
        float first;
        std::vector<float> after;
    } cases[] = {
        {"others at zero share the rest evenly", {0.0f, 0.0f, 0.0f}, 0.4f, {0.4f, 0.3f, 0.3f}},
        {"others keep their proportions", {0.5f, 0.25f, 0.25f}, 0.8f, {0.8f, 0.1f, 0.1f}},
        {"past one the others go negative", {0.5f, 0.25f, 0.25f}, 1.2f, {1.2f, -0.1f, -0.1f}},
        {"a mix of one control", {1.0f}, 0.3f, {0.3f}},
        {"proportions of unequal others", {0.2f, 0.6f, 0.2f}, 0.6f, {0.6f, 0.3f, 0.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Controls mix(c.before);
        // Only the first control is set here; the others can change only through the hub.
        mix.controls[0]->setValue(c.first);
        const std::vector<float> after = mix.values();
        ASSERT_EQ(after.size(), c.after.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_NEAR(after[i], c.after[i], 1e-6f) << "control " << i;
    }
}

TEST(FigureMixerHub, equalWeightsAreSetWithoutRescaling)
{
    Controls mix({0.4f, 0.3f, 0.2f, 0.1f});
    // The spies are attached after the starting values are set, so they count only the changes
    // made by setControlsEqual(). If each write set off the usual rescaling, a control would
    // change more than once.
    std::vector<std::unique_ptr<QSignalSpy>> changes;
    for (const auto& control : mix.controls)
        changes.push_back(std::make_unique<QSignalSpy>(control.get(), &OxProperty::currentValueChanged));
    mix.hub.setControlsEqual();
    for (size_t i = 0; i < mix.controls.size(); ++i) {
        EXPECT_FLOAT_EQ(mix.controls[i]->getValue(), 0.25f);
        EXPECT_EQ(changes[i]->count(), 1) << "control " << i << " set once, never rescaled";
    }
    // An empty hub has no equal share to compute, and the call must simply do nothing.
    Controls none({});
    none.hub.setControlsEqual();
    EXPECT_EQ(none.hub.getNumControls(), 0);
}

TEST(FigureMixerHub, controlsAreKeptInOrderAndForgottenWhenDeleted)
{
    OxFigureMixerHub hub;
    EXPECT_EQ(hub.getName(), QStringLiteral("FigureHub"));
    EXPECT_EQ(hub.getNumControls(), 0);
    EXPECT_TRUE(hub.isPersistent());
    // A null control is ignored: the indices checked below start with A.
    hub.addControl(nullptr);
    auto a = std::make_unique<OxFloatProperty>(QStringLiteral("A"));
    auto b = std::make_unique<OxFloatProperty>(QStringLiteral("B"));
    hub.addControl(a.get());
    hub.addControl(b.get());
    // A second entry for the same control is allowed, so the list is now A, B, A and index 3 is
    // the first one past its end.
    hub.addControl(a.get());
    EXPECT_EQ(hub.getControl(-1), nullptr);
    EXPECT_EQ(hub.getControl(3), nullptr);
    EXPECT_EQ(hub.getControl(1), b.get());
    hub.propertyDeleted(nullptr);
    // Deleting A makes the hub drop it without a call from the test, at both of its places.
    a.reset();
    ASSERT_EQ(hub.getNumControls(), 1) << "every entry of the deleted control goes";
    EXPECT_EQ(hub.getControl(0), b.get());
    // B is the only control left, so it keeps the value it is given. An entry of the deleted A
    // would be touched by the rescaling here.
    b->setValue(0.7f);
    EXPECT_FLOAT_EQ(b->getValue(), 0.7f);
}

TEST(FigureMixerHub, mixNamesParseBackToTheirFigureControl)
{
    OxFloatProperty figA(QStringLiteral("FigA")), figA2(QStringLiteral("FigA_2")), figB(QStringLiteral("FigB"));
    OxFigureMixerHub hub;
    for (OxFloatProperty* control : {&figA, &figA2, &figB})
        hub.addControl(control);
    // A name is split into a kind, a figure and the rest, and a leading "__del_me" is skipped.
    // When no control has the figure's name, as with FigC, the whole name comes back and the
    // control is null. "__morph_FigA_2_Brow" gives FigA and "2_Brow", even though a control FigA_2
    // is registered.
    const struct {
        const char* name;
        QString original;
        OxFloatProperty* control;
    } cases[] = {
        {"__morph_FigB_Brow", QStringLiteral("Brow"), &figB},
        {"__warpen_FigA_Belly", QStringLiteral("Belly"), &figA},
        {"__del_me__morph_FigB_Brow", QStringLiteral("Brow"), &figB},
        {"__morph_FigC_Brow", QStringLiteral("__morph_FigC_Brow"), nullptr},
        {"Brow", QStringLiteral("Brow"), nullptr},
        {"__morph_FigA_2_Brow", QStringLiteral("2_Brow"), &figA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OxMorph morph;
        morph.setName(QLatin1String(c.name));
        EXPECT_EQ(hub.getOriginalModifierName(&morph), c.original);
        EXPECT_EQ(hub.getFigureControl(QLatin1String(c.name)), c.control);
    }
}

// The deferred update under a running event loop, without a main window.
class DeferredUpdate : public ::testing::Test {
protected:
    void SetUp() override { oxScene->clear(); }
    // The scene and the undo stack are shared by the tests, so both are emptied for the next one.
    void TearDown() override
    {
        oxScene->clear();
        oxUndoStack->clear();
    }
    // Sends the posted events at once, so a test decides when a deferred update runs.
    static void deliver() { QCoreApplication::sendPostedEvents(); }
};

TEST_F(DeferredUpdate, aBurstOfRequestsPostsOneEventAndTheUpdateArmsAgain)
{
    auto* hub = new oxtest::RecordingHub;
    oxtest::MixBase base(hub);
    // The number is the index of a control in the hub, here the second of three.
    hub->setFigureToUpdate(1);
    // The first call posts the event and disarms the hub; the other nine find it disarmed and post
    // nothing.
    for (int i = 0; i < 10; ++i)
        hub->needUpdate();
    deliver();
    EXPECT_EQ(hub->updateEvents, 1);
    EXPECT_EQ(hub->updatedTargets, QList<int>{1}) << "without a main window the update runs with the stored target";
    hub->needUpdate();
    deliver();
    EXPECT_EQ(hub->updateEvents, 2) << "the update armed the hub again";
}

TEST_F(DeferredUpdate, requestsDuringASceneLoadPostOneEventAtItsEnd)
{
    auto* hub = new oxtest::RecordingHub;
    oxtest::MixBase base(hub);
    // The scene's signals are emitted by hand, so the hub sees a load without a file being read.
    emit oxScene->sceneLoadStarting();
    for (int i = 0; i < 7; ++i)
        hub->needUpdate();
    deliver();
    EXPECT_EQ(hub->updateEvents, 0) << "nothing while the scene loads";
    emit oxScene->sceneLoaded();
    deliver();
    EXPECT_EQ(hub->updateEvents, 1);
    // The request of the first load must be used up by now, or this empty load would post again.
    emit oxScene->sceneLoadStarting();
    emit oxScene->sceneLoaded();
    deliver();
    EXPECT_EQ(hub->updateEvents, 1) << "a load without requests posts nothing";
}

TEST_F(DeferredUpdate, anUpdateForNoFigureArmsTheHubAgain)
{
    auto* hub = new oxtest::RecordingHub;
    oxtest::MixBase base(hub);
    // The mix has three controls, 0 to 2, so -1 and 3 lie just outside on either side.
    for (int target : {-1, 3}) {
        SCOPED_TRACE(target);
        hub->setFigureToUpdate(target);
        hub->needUpdate();
        deliver();
        hub->needUpdate();
        deliver();
    }
    // Two requests for each of the two targets make four. Each one after the first depends on an
    // update that changed no figure but still armed the hub.
    EXPECT_EQ(hub->updateEvents, 4) << "each change asks again";
}

TEST_F(DeferredUpdate, aRemovedSkeletonTakesNoUpdateAndOtherEventsReachTheHub)
{
    auto* hub = new oxtest::RecordingHub;
    oxtest::MixBase base(hub);
    // The hub still exists and is armed, so the first request posts its event. The update then
    // stops before arming the hub, and the second request posts nothing.
    oxScene->removeNode(base.skeleton);
    hub->needUpdate();
    deliver();
    EXPECT_EQ(hub->updateEvents, 1);
    hub->needUpdate();
    deliver();
    EXPECT_EQ(hub->updateEvents, 1) << "an update of a removed skeleton runs nothing and arms nothing";
    // Puts the skeleton back into the scene, which is cleared after the test.
    oxScene->addNode(base.skeleton);

    QPointer<OxFigureMixerHub> deleted = new OxFigureMixerHub;
    deleted->deleteLater();
    // Outside an event loop Qt sends deferred deletes only when that type is asked for, so
    // deliver() would not do here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(deleted.isNull()) << "deleteLater() deletes a hub";
}

TEST_F(DeferredUpdate, undoRestoresEveryControlOfTheMix)
{
    auto* hub = new oxtest::RecordingHub;
    oxtest::MixBase base(hub);
    // Drops the steps recorded by the set-up, so that the undo below can only meet the held one.
    oxUndoStack->clear();
    {
        // Gathers the change of the first control and those the hub makes to the others into one
        // step, named by accept().
        OxUndoStackHold hold;
        base.controls[0]->setValue(0.4f);
        hold.accept(QStringLiteral("Figure A"));
    }
    // Setting 0.4 leaves 0.6 for two equal controls. This proves that the others moved, or the
    // check after the undo would show nothing.
    EXPECT_NEAR(base.controls[1]->getValue(), 0.3f, 1e-6f);
    oxUndoStack->undo();
    for (OxFloatProperty* control : qAsConst(base.controls))
        EXPECT_NEAR(control->getValue(), 1.0f / 3.0f, 1e-6f) << control->getName().toStdString();
}

// The hub and its controls saved and read back by the loader, with the
// classes of the linked plug-in.
TEST_F(DeferredUpdate, aSavedHubLoadsBackUnderItsLookupNameWithItsControls)
{
    // Has to come before the scene is loaded, since the loader must know the hub's class to create
    // it.
    oxtest::registerLinkedPlugin();
    OxTestFolder folder;
    const QString path = folder.filePath("hub.kys");
    {
        oxtest::MixBase base(new OxFigureMixerHub(QLatin1String(OxFigureMixerHub::kDataName)));
        ASSERT_TRUE(oxScene->saveScene(path));
        // The control is removed from the skeleton only, and the second file must then list two
        // controls: the hub has to drop B on its own.
        ASSERT_TRUE(base.skeleton->removeProperty(base.controls[1]));
        ASSERT_TRUE(oxScene->saveScene(folder.filePath("hub-without-b.kys")));
    }
    const struct {
        const char* file;
        QStringList controls;
    } cases[] = {{"hub.kys", {"A", "B", "C"}}, {"hub-without-b.kys", {"A", "C"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this the lookup by name below could find a skeleton from the round before.
        oxScene->clear();
        ASSERT_EQ(oxScene->loadScene(folder.filePath(c.file)), OxScene::Ok) << oxScene->getLastError().toStdString();
        auto* skeleton = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("Base")));
        ASSERT_NE(skeleton, nullptr);
        auto* hub = qobject_cast<OxFigureMixerHub*>(skeleton->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)));
        ASSERT_NE(hub, nullptr);
        QStringList names;
        for (int i = 0; i < hub->getNumControls(); ++i) {
            // The loaded hub must point at the skeleton's own properties and not at copies of
            // them.
            EXPECT_EQ(hub->getControl(i)->getOwner(), skeleton);
            names << hub->getControl(i)->getName();
        }
        EXPECT_EQ(names, c.controls);
    }
}

} // namespace
