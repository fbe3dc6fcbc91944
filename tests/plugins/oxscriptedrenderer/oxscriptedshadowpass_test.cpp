// The scripted renderer's default shadow-map passes, run from render scripts
// through the renderer stand-in: which lights get maps, their file names,
// reuse, the progress and the split pass.
#include "oxscriptedrenderer.h"

#include "dlcalllog.h"
#include "oxapp.h"
#include "oxbasiccamera.h"
#include "oxfloatproperty.h"
#include "oximagerenderhandler.h"
#include "oxnode.h"
#include "oxrendermgr.h"
#include "oxrendersettings.h"
#include "oxspotlight.h"
#include "oxtestfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A unit sphere at the origin.
class ShadowCaster : public OxNode {
public:
    // Draws through whatever renderer the settings name, so a shadow pass and a frame would both
    // take their geometry from here.
    void render(const OxRenderSettings& settings) override
    {
        // Radius 1, z limits at both poles and a full sweep give a closed sphere, and the zero
        // count with null arrays passes no extra parameters.
        settings.getRenderer()->DiSphereV(1.0f, -1.0f, 1.0f, 360.0f, 0, nullptr, nullptr);
    }
};

// Counts the blocks of pixels it receives.
class CountingHandler : public OxImageRenderHandler {
public:
    CountingHandler() : OxImageRenderHandler(QSize(16, 16), 0, QString()) {}
    void passData(const OxRenderData& data) override
    {
        // Counted before the base class sees the data, so a block counts whatever the base does
        // with it.
        ++blocks;
        OxImageRenderHandler::passData(data);
    }
    int blocks = 0;
};

// What one progressStarted signal carried; its third argument is dropped.
struct Progress {
    QString text;
    int steps;
};

// The order of addLight() calls matters: it is the order in which the lights reach the renderer,
// so it fixes both the index for Renderer.getLight() and the place of a light's map in the result.
class ScriptedShadowPass : public ::testing::Test {
protected:
    // A spot light above the sphere, looking down, with a shadow map.
    OxLight* addLight(const QString& name, bool on = true)
    {
        // The fixture owns the light. The returned raw pointer stays valid when the vector grows,
        // because growth moves the unique_ptr and not the light.
        m_lights.push_back(std::make_unique<OxSpotLight>(name));
        OxLight* light = m_lights.back().get();
        light->setShadowType(OxLight::ShadowMap);
        light->setOn(on);
        light->getYPosControl()->setValue(5.0f);
        // A turn of -90 degrees about X takes the -Z direction to -Y. From height 5 that leaves 4
        // units to the top of the sphere.
        light->getXRotControl()->setValue(-90.0f);
        return light;
    }

    // Renders one frame with the render script `code`; what the script left in
    // its global `maps`, joined by "|".
    QString run(const QByteArray& code, bool* result = nullptr)
    {
        // A second run in the same test writes to the same script name.
        renderer.setRenderScript(m_scripts.write(QStringLiteral("pass.kya"), code));
        QList<OxLight*> lights;
        // Lights that are switched off go in as well; leaving them out is the job of the pass
        // under test.
        for (const auto& light : m_lights)
            lights << light.get();
        QList<OxNode*> nodes{&m_sphere};
        QScriptEngine* engine = oxApp->getScriptEngine();
        // The engine belongs to the application and outlives a run, so without this reset a script
        // that sets no maps would hand back those of the run before.
        engine->evaluate(QStringLiteral("var maps = [];"));
        // Connected just around the render. Entries add up over several runs, so a test that
        // counts them per run has to clear the vector in between.
        const QMetaObject::Connection connection =
            QObject::connect(oxApp, &OxApp::progressStarted, [this](const QString& text, int steps, bool) {
                progress.push_back({text, steps});
            });
        const bool ok = renderer.customRender(&handler, &m_camera, lights, nodes, *oxApp->getRenderMgr()->getRenderOptions());
        QObject::disconnect(connection);
        if (result)
            *result = ok;
        // concat() accepts both return forms: an array keeps its entries and a single string
        // becomes one entry. Entries without a map still count, so ['a', '', '', 'b'] becomes
        // "a|||b", which splits into four again.
        return engine->evaluate(QStringLiteral("[].concat(maps).join('|')")).toString();
    }

    // The script line that passes `folder` as a string.
    static QByteArray quoted(const QString& folder) { return "'" + folder.toUtf8() + "'"; }

    OxScriptedRenderer renderer;
    CountingHandler handler;
    std::vector<Progress> progress;
    OxTestFolder m_scripts;
    // The folder and the maps in it go with the fixture; maps written to the application's
    // temporary path do not.
    QTemporaryDir m_maps;

private:
    std::vector<std::unique_ptr<OxLight>> m_lights;
    ShadowCaster m_sphere;
    OxBasicCamera m_camera;
};

// Of the four lights, the second is off and the third is ray traced, so maps are due at indices 0
// and 3. The other two keep empty entries, so an index in the result still matches the light.
TEST_F(ScriptedShadowPass, everyLightWithAMapGetsOneInATemporaryFile)
{
    addLight(QStringLiteral("Spot1"));
    addLight(QStringLiteral("Spot2"), false);
    addLight(QStringLiteral("Spot3"))->setShadowType(OxLight::Raytraced);
    addLight(QStringLiteral("Spot4"));
    const QStringList maps =
        run("maps = Renderer.doDefaultShadowPass(RenderOptions, Camera, " + quoted(m_maps.path()) + ", false);\n")
            .split(QLatin1Char('|'));
    // Fatal on a mismatch, since the lines below index up to 3.
    ASSERT_EQ(maps.size(), 4);
    EXPECT_TRUE(maps[1].isEmpty());
    EXPECT_TRUE(maps[2].isEmpty());
    const QString temp = QDir(oxApp->getTempPath()).absolutePath();
    for (int i : {0, 3}) {
        SCOPED_TRACE(i);
        // The temporary name, "_", the light's name and ".shd", whatever the folder.
        const QFileInfo map(maps[i]);
        EXPECT_EQ(map.absolutePath(), temp);
        // Light names count from 1: index 0 must end in "_Spot1.shd" and index 3 in "_Spot4.shd".
        EXPECT_TRUE(map.fileName().endsWith(QStringLiteral("_Spot%1.shd").arg(i + 1))) << maps[i].toStdString();
        EXPECT_TRUE(map.exists());
        // This file lies outside m_maps, so the test has to delete it itself.
        QFile::remove(maps[i]);
    }
    // Without reuse the folder argument has no effect, so nothing may appear there.
    EXPECT_TRUE(QDir(m_maps.path()).isEmpty());
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0].text, QStringLiteral("Creating shadow map for \"Spot1\""));
    EXPECT_EQ(progress[0].steps, 1048576);
    EXPECT_EQ(progress[1].text, QStringLiteral("Creating shadow map for \"Spot4\""));
    // The maps' progress display queues nothing for the render's handler.
    EXPECT_EQ(handler.blocks, 0);
}

TEST_F(ScriptedShadowPass, reuseFindsMapsMadeEarlierInTheFolder)
{
    addLight(QStringLiteral("Spot1"));
    addLight(QStringLiteral("Key"));
    {
        // An empty file made by hand is enough: the pass goes by the file's existence, not its
        // content. With Key.shd present, Spot1 is the one light left to render.
        QFile made(m_maps.filePath(QStringLiteral("Key.shd")));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    const QByteArray pass = "maps = Renderer.doDefaultShadowPass(RenderOptions, Camera, " + quoted(m_maps.path()) + ", true);\n";
    const QString spotMap = QDir(m_maps.path()).absoluteFilePath(QStringLiteral("Spot1.shd"));
    const QString keyMap = QDir(m_maps.path()).absoluteFilePath(QStringLiteral("Key.shd"));
    EXPECT_EQ(run(pass), spotMap + QLatin1Char('|') + keyMap);
    EXPECT_EQ(progress.size(), 1u) << "only the missing map is rendered";
    // Unlike the hand-made file, this one must have been written by the renderer.
    EXPECT_GT(QFileInfo(spotMap).size(), 0);

    progress.clear();
    // Cleared and enabled after the first run, so the log covers the second one alone.
    DlCallLog::clear();
    DlCallLog::enable();
    // This form takes one light and returns one name, which is why the result has no separator.
    const QString again = run("maps = Renderer.doDefaultShadowPass(RenderOptions, Camera, Renderer.getLight(0), " +
                              quoted(m_maps.path()) + ", true);\n");
    DlCallLog::disable();
    EXPECT_EQ(again, spotMap);
    EXPECT_TRUE(progress.empty());
    // The script asks for no frame, so a reused map must leave the log completely empty.
    EXPECT_TRUE(DlCallLog::entries().empty());
}

TEST_F(ScriptedShadowPass, aLightNameCannotLeadOutOfTheFolder)
{
    // One level below the temporary folder, so that a name which climbs out with "../" would land
    // where the last check looks.
    const QString folder = m_maps.filePath(QStringLiteral("maps"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"../x", "a\\b", "c/d"})
        addLight(QString::fromLatin1(name));
    const QStringList maps = run("maps = Renderer.doDefaultShadowPass(RenderOptions, Camera, " + quoted(folder) + ", true);\n")
                                 .split(QLatin1Char('|'));
    // Two dots in a row become one underscore and a slash or backslash becomes another: "../x"
    // gives "__x" and "a\b" gives "a_b".
    EXPECT_EQ(maps, QStringList({folder + "/__x.shd", folder + "/a_b.shd", folder + "/c_d.shd"}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"__x.shd", "a_b.shd", "c_d.shd"}));
    EXPECT_EQ(QDir(m_maps.path()).entryList(QDir::Files), QStringList());
}

TEST_F(ScriptedShadowPass, theRenderingHalfRendersOnlyAPreparedPass)
{
    addLight(QStringLiteral("Spot1"));
    addLight(QStringLiteral("Off"), false);
    struct Case {
        const char* label;
        QByteArray script;
        bool rendered;
    };
    // Works on light 0 in every case, whichever light the set-up half was given.
    const QByteArray end = "Renderer.doDefaultShadowPassEnd(RenderOptions, Camera, Renderer.getLight(0));\n";
    // One renderer serves all the cases in turn. The last one runs the rendering half twice after
    // a single set-up, with an attribute call in between, so it also shows that a prepared pass is
    // used up by its first rendering.
    const std::vector<Case> cases = {
        {"no set-up half", end, false},
        {"a set-up half that returned early",
         "maps = Renderer.doDefaultShadowPassPrep(RenderOptions, Camera, Renderer.getLight(1), '', false);\n" + end, false},
        {"both halves",
         "maps = Renderer.doDefaultShadowPassPrep(RenderOptions, Camera, Renderer.getLight(0), '', false);\n"
         "Renderer.riAttribute('visibility', ['integer transmission'], [1]);\n" +
             end + end,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DlCallLog::clear();
        DlCallLog::enable();
        const QString map = run(c.script);
        DlCallLog::disable();
        int worldEnds = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const DlRequest& request : DlCallLog::entries())
            worldEnds += request.name == "WorldEnd";
        // A second WorldEnd in the last case would mean that the repeated call rendered again.
        EXPECT_EQ(worldEnds, c.rendered ? 1 : 0);
        EXPECT_EQ(DlCallLog::entries().empty(), !c.rendered);
        EXPECT_EQ(QFileInfo::exists(map), c.rendered) << map.toStdString();
        if (c.rendered)
            QFile::remove(map);
    }
}

TEST_F(ScriptedShadowPass, aCancelledProgressStopsBeforeTheFirstLight)
{
    addLight(QStringLiteral("Spot1"));
    // Starts as true, so the false expected below must come from the render.
    bool ok = true;
    // The script opens and cancels a progress of its own, so the pass meets the cancelled state
    // before it handles Spot1.
    const QString maps = run("App.startProgress('busy', 10, true);\n"
                             "App.cancelProgress();\n"
                             "maps = Renderer.doDefaultShadowPass(RenderOptions, Camera, '', false);\n"
                             "App.finishProgress();\n",
                             &ok);
    EXPECT_TRUE(maps.isEmpty()) << maps.toStdString();
    EXPECT_FALSE(ok) << "the render counts as cancelled";
    // The one entry is the script's own "busy"; a second would mean that the pass had started on
    // the light.
    ASSERT_EQ(progress.size(), 1u);
}

} // namespace
