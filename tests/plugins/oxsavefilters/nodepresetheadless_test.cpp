/*
 * Puts lights or a camera into the test process's scene, has a filter save them as a preset
 * script, and lets a separate headless program run that script and print the scene it ends up
 * with. The two processes exchange data through files that runPreset writes into a temporary
 * directory, so the saved objects in the printed text came through the preset. Each test fills the
 * scene and sets its options, then builds the filter, calls runPreset and compares the whole
 * output. The scene and the settings groups are shared by the process, so SetUp brings both to a
 * known state.
 */
#include "headlessscript.h"
#include "labellednode.h"
#include "materialpresetfixture.h"
#include "oxappsettings.h"
#include "oxcamera.h"
#include "oxcamerafilter.h"
#include "oxcolorproperty.h"
#include "oxdistantlight.h"
#include "oxfileiosettings.h"
#include "oxfloatproperty.h"
#include "oxlightfilter.h"
#include "oxnodepresetkind.h"
#include "oxpointlight.h"
#include "oxscene.h"
#include "oxspotlight.h"
#include "oxtesthelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The last line of a preset shows its dialog or runs without one; a run in
// place of the dialog fills the list as the dialog does and takes the user's
// choices from `choices` before it begins.
const QString kNodePresetLastLine = QStringLiteral("g_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();");

// A loader that gives the headless program a scene of one light and one
// camera to replace, runs the preset and prints what the scene then holds.
const char* const kNodePresetLoader =
    "var oOld = new OxSpotLight(); oOld.setName( \"Old\" ); Scene.addNode( oOld );\n"
    "var oOldCamera = new OxCamera(); oOldCamera.setName( \"Old Camera\" ); Scene.addNode( oOldCamera );\n"
    "var oScript = new OxScript();\n"
    "print( oScript.loadFromFile( \"%1\" ), oScript.execute() );\n"
    "for( var i = 0; i < Scene.getNumLights(); i++ ){\n"
    "\tvar oLight = Scene.getLight( i );\n"
    "\tvar oIntensity = oLight.getIntensityControl();\n"
    "\tvar aKeys = [];\n"
    "\tfor( var k = 0; k < oIntensity.getNumKeys(); k++ ) aKeys.push( oIntensity.getKeyTime( k ) + \":\" + "
    "oIntensity.getKeyValue( k ) );\n"
    "\tprint( oLight.className(), oLight.getName(), oLight.getIntensity(), oLight.getDiffuseColorControl().getDoubleValue(), "
    "aKeys.join( \" \" ) );\n"
    "}\n"
    "for( var i = 0; i < Scene.getNumCameras(); i++ ) print( Scene.getCamera( i ).className(), Scene.getCamera( i ).getName(), "
    "Scene.getCamera( i ).getFocalLength() );\n";

class NodePresetHeadlessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        // With a time step of 1 a time is a frame number, so keys set at 0, 10 and 20 span this
        // range and are printed with those same numbers.
        oxScene->setTimeStep(1);
        oxScene->setAnimRange(OxTimeRange(0, 20));
        for (const char* group : {"LightFilter", "CameraFilter"}) {
            // The braces matter: with parentheses this line would declare a function named
            // settings.
            OxAppSettings settings{QLatin1String(group)};
            settings.setBoolValue(QStringLiteral("SaveAll"), true);
            settings.setBoolValue(QStringLiteral("SaveCurFrame"), true);
        }
    }
    void TearDown() override { oxScene->clear(); }

    // Saves the scene's lights with `filter` and runs the preset, its last
    // line replaced by `lastLine`, in the headless program.
    QString runPreset(OxNodePresetFilter& filter, const QString& lastLine = kNodePresetLastLine)
    {
        const QString path = m_dir.filePath(QStringLiteral("preset.kyb"));
        // The checks in this helper are EXPECT, because a failing ASSERT returns without a value
        // and does not compile in a function that returns a QString.
        EXPECT_EQ(filter.getPreIOErrorString(), QString());
        EXPECT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
        QString preset = oxtest::readPresetFile(path);
        // replace() does nothing when the text is absent, so without this check a preset with
        // another ending would run unchanged and ignore lastLine. With the default argument the
        // replacement puts back the same line.
        EXPECT_TRUE(preset.contains(kNodePresetLastLine));
        preset.replace(kNodePresetLastLine, lastLine);
        oxtest::writePresetFile(path, preset);
        const QString loader = m_dir.filePath(QStringLiteral("load.kya"));
        oxtest::writePresetFile(loader, QString::fromLatin1(kNodePresetLoader).arg(path));
        const oxtest::ProcessResult result = oxtest::runHeadlessScript(loader, m_dir.filePath(QStringLiteral("appdata")));
        EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
        return result.output;
    }
    // The names end in empty brackets, a number in brackets and a letter in brackets. The tests
    // expect "Key ()" to be listed as "Key" and "Spot 2 (3)" as "Spot 2", while "Fill (x)" keeps
    // its ending. The intensities are exact in binary, so they print without rounding digits.
    static void addThreeLights()
    {
        oxtest::addLabelledNode<OxDistantLight>(QStringLiteral("Key ()"))->setIntensity(0.75f);
        OxSpotLight* spot = oxtest::addLabelledNode<OxSpotLight>(QStringLiteral("Spot 2 (3)"));
        spot->setIntensity(0.5f);
        spot->setDiffuseColor(QColor(255, 128, 0));
        oxtest::addLabelledNode<OxPointLight>(QStringLiteral("Fill (x)"))->setIntensity(0.25f);
    }

    // The colour of a light as the loader prints it.
    static QString colourOf(const OxLight* light)
    {
        // QString::number() on a double keeps six significant digits and turns a value of a
        // million or more into an exponent, while the script prints all digits of a whole number;
        // the cast to an integer gives the same text.
        return QString::number(qint64(light->getDiffuseColorControl()->getDoubleValue()));
    }
    // The colour of a light on which none was set, used as the expected value for all three light
    // types. The temporary light lives until the end of the full expression, so it still exists
    // while colourOf reads it.
    static QString white() { return colourOf(std::make_unique<OxPointLight>().get()); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(NodePresetHeadlessTest, replaceAllRecreatesEverySavedLightUnderItsListedName)
{
    addThreeLights();
    OxLightFilter filter;
    const QString orange = colourOf(oxScene->getLight(1));
    // If both colours were equal, the output could not show that the spot light kept its own.
    ASSERT_NE(orange, white());
    const QString output = runPreset(filter);
    // The first line holds the results of loadFromFile and execute. The space before each line
    // break on a light's row is the separator in front of an empty key list. "Old" is gone but
    // "Old Camera" remains, so a light preset replaces lights and leaves cameras alone.
    EXPECT_EQ(output, QStringLiteral("true true\n"
                                     "OxDistantLight Key 0.75 %1 \n"
                                     "OxSpotLight Spot 2 0.5 %2 \n"
                                     "OxPointLight Fill (x) 0.25 %1 \n"
                                     "OxCamera Old Camera 50\n")
                          .arg(white(), orange));
}

TEST_F(NodePresetHeadlessTest, fromListCreatesOnlyTheCheckedLightsUnderTheNamesShown)
{
    addThreeLights();
    OxLightFilter filter;
    // List items follow the order of the lights in the scene: item 1 is the spot light, which is
    // switched off, and item 2 is "Fill (x)", which is renamed. The items exist after fillList(),
    // so the choices have to stand between it and begin().
    const QString output = runPreset(filter, QStringLiteral("g_oGui.doCommon();\n"
                                                            "g_oGui.fillList();\n"
                                                            "g_oGui.m_wListGroup.checked = true;\n"
                                                            "g_oGui.m_aItems[ 1 ].on = false;\n"
                                                            "g_oGui.m_aItems[ 2 ].text = \"Rim\";\n"
                                                            "g_oActions.begin();\n"));
    EXPECT_EQ(output, QStringLiteral("true true\n"
                                     "OxDistantLight Key 0.75 %1 \n"
                                     "OxPointLight Rim 0.25 %1 \n"
                                     "OxCamera Old Camera 50\n")
                          .arg(white()));
}

TEST_F(NodePresetHeadlessTest, keysOfAnAnimatedRangeComeBackWithTheirTimesAndValues)
{
    OxSpotLight* spot = oxtest::addLabelledNode<OxSpotLight>(QStringLiteral("Spot"));
    spot->getIntensityControl()->setKey(0, 0.25f);
    spot->getIntensityControl()->setKey(10, 0.75f);
    spot->getIntensityControl()->setKey(20, 0.5f);
    OxAppSettings(QStringLiteral("LightFilter")).setBoolValue(QStringLiteral("SaveCurFrame"), false);
    // The range is kept in state shared by the filter kind, not in a filter object, so it can be
    // set before the filter exists. Both ends carry a key, which shows that the range includes
    // them.
    OxLightFilter::kind().state->rangeStart = 0;
    OxLightFilter::kind().state->rangeEnd = 20;
    OxLightFilter filter;
    EXPECT_EQ(runPreset(filter), QStringLiteral("true true\n"
                                                "OxSpotLight Spot 0.25 %1 0:0.25 10:0.75 20:0.5\n"
                                                "OxCamera Old Camera 50\n")
                                     .arg(white()));
}

TEST_F(NodePresetHeadlessTest, aCameraPresetRecreatesTheCameraWithItsFocalLength)
{
    oxtest::addLabelledNode<OxCamera>(QStringLiteral("Close (1)"))->getFocalLengthChannel()->setValue(85.0f);
    OxCameraFilter filter;
    // The reverse of the light presets: "Old Camera" is replaced, while the light "Old" stays with
    // its default intensity and colour. 85 differs from the 50 of an untouched camera, so the
    // focal length must come from the preset.
    EXPECT_EQ(runPreset(filter), QStringLiteral("true true\n"
                                                "OxSpotLight Old 1 %1 \n"
                                                "OxCamera Close 85\n")
                                     .arg(white()));
}
