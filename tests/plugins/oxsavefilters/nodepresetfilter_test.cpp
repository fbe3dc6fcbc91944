/*
 * Fills the scene with labelled lights or cameras, saves them through the light and camera
 * filters, and checks the preset text, the options frame and the frame range. A save is a check
 * followed by a write, and some tests change the scene between the two to see how the write copes.
 * The chosen range lives in state reached through the filter's kind, outside the filter object,
 * while the other options come from the application settings. Scene, settings and dialog answers
 * are global, so the fixture resets them before each test. The last test runs a written preset and
 * compares the resulting lights with the saved ones.
 */
#include "labellednode.h"
#include "materialpresetfixture.h"
#include "oxappsettings.h"
#include "oxcamera.h"
#include "oxcamerafilter.h"
#include "oxdistantlight.h"
#include "oxfileioframe.h"
#include "oxfileiosettings.h"
#include "oxfloatproperty.h"
#include "oxlightfilter.h"
#include "oxnodepresetkind.h"
#include "oxpointlight.h"
#include "oxpresetscripttext.h"
#include "oxq3buttongroup.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxscriptglobals.h"
#include "oxspotlight.h"
#include "oxtesthelpers.h"
#include "shadermaterialfixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The preset as its golden fixture holds it: the two library parts, which
// are fixed texts of their own, stand as their names.
QString nodePresetWithoutLibraries(QString text, const char* first, const char* second)
{
    // If a library is not found in the text, nothing is replaced and the comparison with the
    // golden file fails, so a changed or misplaced library part still shows up.
    for (const char* name : {first, second}) {
        // One trailing newline is cut from the library before the search. The newline that ends
        // the library part in the preset then stays in the text, after the bracketed name.
        QString library = presetScriptText(QLatin1String(name));
        if (library.endsWith(QLatin1Char('\n')))
            library.chop(1);
        text.replace(library, QStringLiteral("<%1>").arg(QLatin1String(name)));
    }
    return text;
}

// Prepares the scene, the settings and its time ranges; the saved files go into a temporary
// directory.
class NodePresetFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        for (const char* group : {"LightFilter", "CameraFilter"}) {
            OxAppSettings settings{QLatin1String(group)};
            settings.removeValue(QStringLiteral("SaveAll"));
            settings.removeValue(QStringLiteral("SaveCurFrame"));
        }
        // Time step and ranges belong to the global scene and one test changes them, so each test
        // starts again from step 1 and 0 to 100.
        oxScene->setTimeStep(1);
        oxScene->setAnimRange(OxTimeRange(0, 100));
        oxScene->setPlayRange(OxTimeRange(0, 100));
    }
    void TearDown() override { oxScene->clear(); }

    // Distant "Key ()", spot "Spot 2 (3)" and point "Fill (x)".
    static void addThreeLights()
    {
        // The order of these calls is the order of the cases in the preset and of the indexes used
        // with getLight: 0 is Key, 1 is Spot 2, 2 is Fill.
        oxtest::addLabelledNode<OxDistantLight>(QStringLiteral("Key ()"))->setIntensity(0.75f);
        oxtest::addLabelledNode<OxSpotLight>(QStringLiteral("Spot 2 (3)"))->setIntensity(0.5f);
        oxtest::addLabelledNode<OxPointLight>(QStringLiteral("Fill (x)"))->setIntensity(0.25f);
    }
    // Runs the filter's pre-save check and write to `path`.
    static unsigned save(OxNodePresetFilter& filter, const QString& path)
    {
        // The check is expected to pass, and the write's result is returned as it is, so a test
        // can also ask for a failing write after a passing check.
        EXPECT_EQ(filter.getPreIOErrorString(), QString());
        return filter.writeFile(path, 0, OxFileIOSettings());
    }

    QTemporaryDir m_dir;
};

// Names a golden file together with the two library parts that have to be replaced before
// comparing.
struct NodePresetGolden {
    const char* fixture;
    const char* first;
    const char* second;
};

void expectNodePresetGolden(const QString& path, const NodePresetGolden& golden)
{
    const QString fixture = QStringLiteral(SAVEFILTERS_TEST_DIR "/presets/") + QLatin1String(golden.fixture);
    const QString actual = nodePresetWithoutLibraries(oxtest::readPresetFile(path), golden.first, golden.second);
    EXPECT_EQ(actual, oxtest::readPresetFile(fixture)) << golden.fixture;
}

} // namespace

TEST_F(NodePresetFilterTest, threeLightsGiveThreeCasesAndAListWhoseLastEntryHasNoComma)
{
    addThreeLights();
    OxLightFilter filter;
    const QString path = m_dir.filePath(QStringLiteral("lights.kyb"));
    ASSERT_EQ(save(filter, path), OxSaveFilter::WriteOk);
    const QString text = oxtest::readPresetFile(path);
    // The listed names have lost their counters, so "Key ()" becomes "Key", while "Fill (x)" keeps
    // its ending because x is not a number. The last entry has no comma.
    EXPECT_EQ(
        oxtest::presetLinesStartingWith(text, QStringLiteral("\t[ ")),
        QStringList({QStringLiteral("\t[ \"Key\", \"OxDistantLight\" ],"), QStringLiteral("\t[ \"Spot 2\", \"OxSpotLight\" ],"),
                     QStringLiteral("\t[ \"Fill (x)\", \"OxPointLight\" ]")}));
    EXPECT_EQ(oxtest::presetLinesStartingWith(text, QStringLiteral("\t\tcase ")),
              QStringList({QStringLiteral("\t\tcase 0:"), QStringLiteral("\t\tcase 1:"), QStringLiteral("\t\tcase 2:")}));
    EXPECT_TRUE(text.contains(QStringLiteral("if( oCheckLight!= this.m_oElement ){")));
    // SetUp removed SaveCurFrame, so this also shows that the default is to save the current frame
    // without a range.
    EXPECT_FALSE(text.contains(QStringLiteral("checkAnimationRange")));
    expectNodePresetGolden(path, {"threelights.kyb", "lightfilterfunctions", "lightfilterfunctions2"});
    oxtest::expectPresetParses(path);
}

TEST_F(NodePresetFilterTest, aCameraPresetWritesTheCameraForms)
{
    oxtest::addLabelledNode<OxCamera>(QStringLiteral("Camera 1 (2)"));
    oxtest::addLabelledNode<OxCamera>(QStringLiteral("Close"))->getFocalLengthChannel()->setValue(85.0f);
    OxCameraFilter filter;
    {
        std::unique_ptr<OxFileIOFrame> frame(filter.getOptionsFrame());
        EXPECT_EQ(frame->getLabel(), QStringLiteral("Save Camera(s) Preset Options"));
        auto* data = frame->findChild<OxQ3ButtonGroup*>(QStringLiteral("CameraFilterData"));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->checkedId(), 0);
        EXPECT_EQ(data->button(0)->text(), QStringLiteral("All Cameras"));
        // No camera is selected, so the button for selected cameras can't be chosen.
        EXPECT_FALSE(data->button(1)->isEnabled());
        EXPECT_NE(frame->findChild<OxQ3ButtonGroup*>(QStringLiteral("CameraFilterRange")), nullptr);
    }
    const QString path = m_dir.filePath(QStringLiteral("cameras.kyb"));
    ASSERT_EQ(save(filter, path), OxSaveFilter::WriteOk);
    const QString text = oxtest::readPresetFile(path);
    EXPECT_EQ(
        oxtest::presetLinesStartingWith(text, QStringLiteral("\t\t[ ")),
        QStringList({QStringLiteral("\t\t[ \"Camera 1\", \"OxCamera\" ],"), QStringLiteral("\t\t[ \"Close\", \"OxCamera\" ]")}));
    EXPECT_TRUE(text.contains(QStringLiteral("var oCheckCamera = this.m_oElement.setAttributes( oCamSettings );")));
    EXPECT_TRUE(text.contains(QStringLiteral("if( oCheckCamera != this.m_oElement ){")));
    EXPECT_TRUE(text.contains(QStringLiteral("var oCamSettings = new OxSettings();")));
    expectNodePresetGolden(path, {"twocameras.kyb", "camerafilterfunctions", "camerafilterfunctions2"});
    oxtest::expectPresetParses(path);
}

TEST_F(NodePresetFilterTest, labelsLoseTheirCounterSuffixOnly)
{
    // A suffix counts when it is a pair of parentheses at the very end holding digits or nothing,
    // and at most one space before it goes too. "Two  (1)" has two spaces and keeps one, "Rim(7)"
    // needs no space, and a label that is all suffix, "(5)", becomes empty.
    const struct {
        const char* label;
        const char* listed;
    } cases[] = {{"Spot 2 (3)", "Spot 2"},     {"Spot(a)", "Spot(a)"}, {"Fill (x)", "Fill (x)"}, {"Key ()", "Key"},
                 {"Camera 1 (2)", "Camera 1"}, {"Rim(7)", "Rim"},      {"Two  (1)", "Two "},     {"(5)", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(OxNodePresetFilter::presetLabel(QLatin1String(c.label)), QLatin1String(c.listed)) << c.label;
}

TEST_F(NodePresetFilterTest, theFrameShowsThePlayRangeInFramesAndTheWriteFitsTheRangeIntoTheAnimation)
{
    addThreeLights();
    // The fields show frames, which are scene times divided by the step: with step 30, times 30
    // and 90 appear as 1 and 3, and typed 2 and 5 are stored as 60 and 150. The write then limits
    // the end to 120. In the other rows an end of 4 before the start 10 is raised to 10, an end of
    // 30 is cut to 20, and the unreadable x counts as 0.
    const struct {
        int step;
        OxTimeRange play;
        const char* shown[2];
        const char* typed[2];
        OxTimeRange anim;
        OxTimeRange applied;
        OxTimeRange written;
    } cases[] = {
        {30, {30, 90}, {"1", "3"}, {"2", "5"}, {0, 120}, {60, 150}, {60, 120}},
        {1, {0, 100}, {"0", "100"}, {"10", "4"}, {0, 100}, {10, 4}, {10, 10}},
        {1, {0, 100}, {"0", "100"}, {"0", "30"}, {0, 20}, {0, 30}, {0, 20}},
        {1, {0, 100}, {"0", "100"}, {"x", "-5"}, {0, 20}, {0, -5}, {0, 0}},
    };
    for (const auto& c : cases) {
        // Stored again in each pass because the pass before clicked the range button and applied
        // it. The fields have to start out disabled.
        OxAppSettings(QStringLiteral("LightFilter")).setBoolValue(QStringLiteral("SaveCurFrame"), true);
        oxScene->setTimeStep(c.step);
        // The scene's ranges are set before the frame is built, since the frame fills its fields
        // from the play range.
        oxScene->setPlayRange(c.play);
        oxScene->setAnimRange(c.anim);
        OxLightFilter filter;
        std::unique_ptr<OxFileIOFrame> frame(filter.getOptionsFrame());
        const QList<QLineEdit*> fields = frame->findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 2);
        EXPECT_EQ(fields.at(0)->text(), QLatin1String(c.shown[0]));
        EXPECT_EQ(fields.at(1)->text(), QLatin1String(c.shown[1]));
        EXPECT_FALSE(fields.at(0)->isEnabled());
        auto* range = frame->findChild<OxQ3ButtonGroup*>(QStringLiteral("LightFilterRange"));
        ASSERT_NE(range, nullptr);
        range->button(1)->click();
        EXPECT_TRUE(fields.at(0)->isEnabled() && fields.at(1)->isEnabled());
        fields.at(0)->setText(QLatin1String(c.typed[0]));
        fields.at(1)->setText(QLatin1String(c.typed[1]));
        frame->applyChanges();
        // Applying keeps the typed range as it is, even reversed or outside the animation. It is
        // fitted later, during the save.
        EXPECT_EQ(OxTimeRange(OxLightFilter::kind().state->rangeStart, OxLightFilter::kind().state->rangeEnd), c.applied);

        const QString path = m_dir.filePath(QStringLiteral("range.kyb"));
        ASSERT_EQ(save(filter, path), OxSaveFilter::WriteOk);
        // The fitted range replaces the typed one in the shared state, so it is still there after
        // the write.
        EXPECT_EQ(OxTimeRange(OxLightFilter::kind().state->rangeStart, OxLightFilter::kind().state->rangeEnd), c.written);
        // The script gets the end as a scene time, not as a frame number: the first row writes
        // 120, not 4.
        EXPECT_TRUE(oxtest::readPresetFile(path).contains(
            QStringLiteral("\tg_oPresetHelper.checkAnimationRange( %1 );\n").arg(c.written.end)));
    }
}

TEST_F(NodePresetFilterTest, withoutSelectedLightsTheFrameSavesAllAndAnEmptiedSelectionWritesNothing)
{
    addThreeLights();
    // The setting asks for the selected lights, but none are selected, so the frame falls back to
    // button 0.
    OxAppSettings(QStringLiteral("LightFilter")).setBoolValue(QStringLiteral("SaveAll"), false);
    OxLightFilter filter;
    {
        std::unique_ptr<OxFileIOFrame> frame(filter.getOptionsFrame());
        auto* data = frame->findChild<OxQ3ButtonGroup*>(QStringLiteral("LightFilterData"));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->checkedId(), 0);
        EXPECT_FALSE(data->button(1)->isEnabled());
    }
    OxLight* spot = oxScene->getLight(1);
    oxScene->selectOnly(spot);
    {
        std::unique_ptr<OxFileIOFrame> frame(filter.getOptionsFrame());
        auto* data = frame->findChild<OxQ3ButtonGroup*>(QStringLiteral("LightFilterData"));
        // The first frame was dropped without applyChanges, so the stored setting still stands and
        // takes effect once a light is selected.
        EXPECT_EQ(data->checkedId(), 1);
        EXPECT_TRUE(data->button(1)->isEnabled());
    }
    const QString selectedPath = m_dir.filePath(QStringLiteral("selected.kyb"));
    ASSERT_EQ(save(filter, selectedPath), OxSaveFilter::WriteOk);
    EXPECT_EQ(oxtest::presetLinesStartingWith(oxtest::readPresetFile(selectedPath), QStringLiteral("\t[ ")),
              QStringList(QStringLiteral("\t[ \"Spot 2\", \"OxSpotLight\" ]")));

    // With the selection emptied the check still passes, because the scene has lights. The write
    // is what finds nothing to save, giving 98 and no file.
    oxScene->selectOnly(nullptr);
    const QString emptyPath = m_dir.filePath(QStringLiteral("empty.kyb"));
    EXPECT_EQ(save(filter, emptyPath), 98u);
    EXPECT_FALSE(QFile::exists(emptyPath));
}

TEST_F(NodePresetFilterTest, aSceneWithoutLightsOrCamerasHasNothingToSave)
{
    OxLightFilter lights;
    OxCameraFilter cameras;
    // Here the check itself reports the error, and the write that follows gives 98 as well.
    EXPECT_EQ(lights.getPreIOErrorString(), QStringLiteral("No lights in the scene to save."));
    EXPECT_EQ(cameras.getPreIOErrorString(), QStringLiteral("No cameras in the scene to save."));
    const QString path = m_dir.filePath(QStringLiteral("none.kyb"));
    EXPECT_EQ(lights.writeFile(path, 0, OxFileIOSettings()), 98u);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(NodePresetFilterTest, aLightDeletedAfterTheCheckIsLeftOutAndLabelsWithLineBreaksStayOneString)
{
    addThreeLights();
    // The label combines a line break, quotes, a backslash and a counter. The counter " (4)" is
    // cut first, leaving the backslash at the end, where it must be doubled to keep the closing
    // quote intact.
    oxScene->getLight(2)->setLabel(QStringLiteral("Fill\r\n\"rim\" \\ (4)"));
    OxLightFilter filter;
    // The check is called directly, not through save(), so that the deletion can fall between
    // check and write.
    ASSERT_EQ(filter.getPreIOErrorString(), QString());
    // Key is the first light. Without it the list starts at Spot 2, and the comma rule still holds
    // for the two that remain.
    oxScene->deleteNode(oxScene->getLight(0));
    const QString path = m_dir.filePath(QStringLiteral("deleted.kyb"));
    ASSERT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
    EXPECT_EQ(oxtest::presetLinesStartingWith(oxtest::readPresetFile(path), QStringLiteral("\t[ ")),
              QStringList({QStringLiteral("\t[ \"Spot 2\", \"OxSpotLight\" ],"),
                           QStringLiteral("\t[ \"Fill\\r\\n\\\"rim\\\" \\\\\", \"OxPointLight\" ]")}));
    oxtest::expectPresetParses(path);
}

TEST_F(NodePresetFilterTest, withCtrlHeldThePresetAsksInItsDialogAndTheAcceptedDialogReplacesTheLights)
{
    oxtest::registerSaveFiltersClasses();
    addThreeLights();
    OxLightFilter filter;
    const QString path = m_dir.filePath(QStringLiteral("dialog.kyb"));
    ASSERT_EQ(save(filter, path), OxSaveFilter::WriteOk);
    oxScene->clear();
    // A light that is not in the preset is put in after clearing the scene. It must be gone at the
    // end, which shows that the lights are replaced and not added to.
    oxtest::addLabelledNode<OxSpotLight>(QStringLiteral("Old"));

    OxScriptGlobals::setPressedModifiers(Qt::ControlModifier);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    OxScript preset;
    ASSERT_TRUE(preset.loadFromFile(path));
    const bool ran = preset.execute();
    // Reset before the assertion, since a failed ASSERT returns at once and would leave Ctrl held
    // for whatever runs next.
    OxScriptGlobals::setPressedModifiers(std::nullopt);
    ASSERT_TRUE(ran) << preset.getError().toStdString();
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Light Preset (dialog.kyb)")));
    QStringList lights;
    // Class and name are compared in scene order, so the preset must recreate the right types in
    // the order they were saved. The names are the shortened labels, such as "Key" for "Key ()".
    for (const OxLight* light : oxScene->getLightList())
        lights << QStringLiteral("%1 %2").arg(QLatin1String(light->metaObject()->className()), light->getName());
    EXPECT_EQ(lights, QStringList({QStringLiteral("OxDistantLight Key"), QStringLiteral("OxSpotLight Spot 2"),
                                   QStringLiteral("OxPointLight Fill (x)")}));
}
