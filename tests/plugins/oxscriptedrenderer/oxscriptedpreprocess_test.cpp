// The pre-process scripts of the scripted renderer's light, surface and
// displacement calls, against the renderer stand-in's call log.
#include "oxscriptedrenderer.h"

#include "dlcalllog.h"
#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"
#include "oxtestfolder.h"

#include <QScriptEngine>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Makes DiEnd callable from the fixture, which needs it to close the pass it opened.
class PreProcessCalls : public OxScriptedRenderer {
public:
    using Ox3DelightDll::DiEnd;
};

// Scripts report through the global array seen, and requests that reach the library are read from
// the call log. Comparing the two shows whether a script ran and whether its call went on.
class ScriptedPreProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The script engine is shared by the whole program, so entries from an earlier test would
        // otherwise remain in the array.
        oxApp->getScriptEngine()->evaluate(QStringLiteral("var seen = [];"));
        DlCallLog::clear();
        DlCallLog::enable();
    }
    // Logging stops before the pass is closed, which keeps the requests of DiEnd out of the log.
    // DiEnd runs just for tests that called openPass.
    void TearDown() override
    {
        DlCallLog::disable();
        if (m_open)
            renderer.DiEnd();
    }

    void openPass()
    {
        renderer.riBegin(QString());
        m_open = true;
        // Drops what riBegin logged, so the tests see just the requests made after the pass was
        // opened.
        DlCallLog::clear();
    }

    QString writeScript(const QString& name, const QByteArray& code) { return m_folder.write(name, code); }

    // What the scripts pushed onto the global `seen`, joined by "|".
    static QString seen() { return oxApp->getScriptEngine()->evaluate(QStringLiteral("seen.join('|')")).toString(); }

    // The names of the logged requests called `request`.
    static std::vector<std::string> named(const std::string& request)
    {
        // Keeps the order of the log and any duplicates. It suits requests whose first argument
        // carries a string, such as shaders and lights, because that string is read without a
        // check.
        std::vector<std::string> names;
        for (const DlRequest& r : DlCallLog::entries())
            if (r.name == request)
                names.push_back(r.args.at(0).strings.at(0));
        return names;
    }

    PreProcessCalls renderer;
    OxTestFolder m_folder;
    bool m_open = false;
};

using Names = std::vector<std::string>;

TEST_F(ScriptedPreProcess, aLightScriptThatStopsDropsThatLightOnly)
{
    // The script records the continue flag before changing it. The later lights still see true
    // after the spotlight's script set false, so the flag is raised again for each call.
    renderer.setLightPreProcessScript(writeScript(QStringLiteral("light.kya"),
                                                  "seen.push(LightName + ':' + Renderer.continueAfterPreProcess());\n"
                                                  "if (LightName == 'spotlight')\n"
                                                  "    Renderer.setContinueAfterPreProcess(false);\n"));
    openPass();
    // A dropped light gives a null handle, so callers can tell it from one that was created.
    EXPECT_EQ(renderer.DiLightSourceV(oxDiToken("spotlight"), 0, nullptr, nullptr), nullptr);
    EXPECT_NE(renderer.DiLightSourceV(oxDiToken("pointlight"), 0, nullptr, nullptr), nullptr);
    EXPECT_NE(renderer.DiAreaLightSourceV(oxDiToken("arealight"), 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(seen(), QStringLiteral("spotlight:true|pointlight:true|arealight:true"));
    EXPECT_EQ(named("LightSource"), Names({"pointlight"}));
    EXPECT_EQ(named("AreaLightSource"), Names({"arealight"}));
}

TEST_F(ScriptedPreProcess, aScriptsReplacementShaderIsTheOnlyOneAndRunsNoScript)
{
    // The same script serves all three hooks, so a script started by any nested call would add to
    // seen. Its own riSurface call must bypass the hook, or the script would start itself over and
    // over.
    const QString replace =
        writeScript(QStringLiteral("replace.kya"), "seen.push(typeof SurfaceName != 'undefined' ? SurfaceName : LightName);\n"
                                                   "Renderer.riSurface('constant', [], []);\n"
                                                   "Renderer.setContinueAfterPreProcess(false);\n");
    renderer.setSurfacePreProcessScript(replace);
    renderer.setDisplacementPreProcessScript(replace);
    renderer.setLightPreProcessScript(replace);
    openPass();
    // The values array holds the address of this variable, so it must live until DiSurfaceV
    // returns. Tokens and values are parallel arrays, with the count of 1 giving their length.
    float kd = 0.5f;
    char* tokens[] = {oxDiToken("uniform float Kd")};
    void* values[] = {&kd};
    renderer.DiSurfaceV(oxDiToken("plastic"), 1, tokens, values);
    // The script's constant shader is logged once, and plastic is missing because the script
    // stopped the original call.
    EXPECT_EQ(named("Surface"), Names({"constant"}));
    EXPECT_EQ(seen(), QStringLiteral("plastic"));

    // The script-callable calls go to the library without a script.
    DlCallLog::clear();
    renderer.riSurface(QStringLiteral("matte"), {}, {});
    renderer.riDisplacement(QStringLiteral("bumpy"), {}, {});
    // Scripts get lights as integers. Both kinds of light share one count from 0, so the point
    // light is 0 and the area light is 1.
    EXPECT_EQ(renderer.riLightSource(QStringLiteral("pointlight"), {}, {}), 0);
    EXPECT_EQ(renderer.riAreaLightSource(QStringLiteral("arealight"), {}, {}), 1);
    EXPECT_EQ(named("Surface"), Names({"matte"}));
    EXPECT_EQ(named("Displacement"), Names({"bumpy"}));
    EXPECT_EQ(named("LightSource"), Names({"pointlight"}));
    // Four more calls were made with all hooks set, and the array still holds just the first
    // entry.
    EXPECT_EQ(seen(), QStringLiteral("plastic"));
}

// A node whose one material emits its shaders when it renders.
class MaterialNode : public OxNode {
public:
    MaterialNode() : material(QStringLiteral("Skin")) {}
    // Passes the settings to the material, so its surface call happens while this node is being
    // rendered.
    void render(const OxRenderSettings& settings) override { material.setRender(settings); }
    OxDefaultMaterial material;
};

TEST_F(ScriptedPreProcess, theMaterialIsThatOfTheShapeBeingRendered)
{
    // The typeof test lets the script run with no Material defined, where reading the name
    // directly would throw an error.
    renderer.setSurfacePreProcessScript(writeScript(
        QStringLiteral("material.kya"), "seen.push(typeof Material == 'undefined' ? 'none' : Material.getName());\n"));
    MaterialNode node;
    // Surface calls made directly on the renderer come before and after the node's renders. The
    // last one shows that Material is removed once the node is done.
    renderer.DiSurfaceV(oxDiToken("plastic"), 0, nullptr, nullptr);
    renderer.renderNode(&node);
    openPass();
    renderer.renderNode(&node);
    // Outside a material's shaders there is none, also with the pass open.
    renderer.DiSurfaceV(oxDiToken("plastic"), 0, nullptr, nullptr);
    // Skin appears once although the node was rendered twice, once before the pass was opened and
    // once inside it.
    EXPECT_EQ(seen(), QStringLiteral("none|Skin|none"));
}

TEST_F(ScriptedPreProcess, failingScriptsWarnEachTimeAndTheCallGoesOnUnlessStopped)
{
    struct Case {
        const char* label;
        QString script;
        QString warning; // how each warning begins
        // 2 means that both calls went on to the library despite the failure, and 0 that both were
        // dropped.
        int surfaces;    // of two calls
    };
    const QString throwing = writeScript(QStringLiteral("throws.kya"), "var x = 1;\nthrow new Error('boom');\n");
    // In the last case the script clears the continue flag before its error. The flag holds, so
    // the failure does not bring the stopped call back.
    const std::vector<Case> cases = {
        {"missing file", m_folder.filePath(QStringLiteral("missing.kya")), QStringLiteral("Invalid pre-process script name."), 2},
        {"script error", throwing, QStringLiteral("Error executing pre-process script %1:\nError: boom\n").arg(throwing), 2},
        {"error after stopping",
         writeScript(QStringLiteral("stops.kya"), "Renderer.setContinueAfterPreProcess(false);\nundefinedFunction();\n"),
         QStringLiteral("Error executing pre-process script"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        renderer.setSurfacePreProcessScript(c.script);
        DlCallLog::clear();
        // A new catcher for each case, so the count of two belongs to this case's two calls.
        oxtest::WarningCatcher catcher;
        renderer.DiSurfaceV(oxDiToken("plastic"), 0, nullptr, nullptr);
        // The second call shows that a failing script is tried again and warns again, rather than
        // being reported once and then skipped.
        renderer.DiSurfaceV(oxDiToken("plastic"), 0, nullptr, nullptr);
        EXPECT_EQ(int(named("Surface").size()), c.surfaces);
        ASSERT_EQ(catcher.warnings().size(), 2) << catcher.warnings().join(QLatin1Char('\n')).toStdString();
        for (const QString& warning : catcher.warnings())
            EXPECT_TRUE(warning.startsWith(c.warning)) << warning.toStdString();
    }
    // The stack trace names the script's file.
    oxtest::WarningCatcher catcher;
    renderer.setSurfacePreProcessScript(throwing);
    renderer.DiSurfaceV(oxDiToken("plastic"), 0, nullptr, nullptr);
    ASSERT_EQ(catcher.warnings().size(), 1);
    // The heading names the file once, so a count above one means that the stack trace names it
    // too.
    EXPECT_GT(catcher.warnings()[0].count(throwing), 1) << catcher.warnings()[0].toStdString();
}

TEST_F(ScriptedPreProcess, anEmptySurfaceNameReachesTheScriptAsItIs)
{
    // The brackets mark where the name begins and ends in the joined text.
    renderer.setSurfacePreProcessScript(writeScript(QStringLiteral("name.kya"), "seen.push('[' + SurfaceName + ']');\n"));
    renderer.setDisplacementPreProcessScript(
        writeScript(QStringLiteral("displacement.kya"), "seen.push('displace ' + DisplacementName);\n"));
    openPass();
    renderer.DiSurfaceV(oxDiToken(""), 0, nullptr, nullptr);
    renderer.DiDisplacementV(oxDiToken("bumpy"), 0, nullptr, nullptr);
    EXPECT_EQ(seen(), QStringLiteral("[]|displace bumpy"));
    // The name oxdefault appears in the logged request but not in what the script saw, so the
    // replacement is made after the script has read the name.
    EXPECT_EQ(named("Surface"), Names({"oxdefault"}));
    EXPECT_EQ(named("Displacement"), Names({"bumpy"}));
    // The script's globals go with it.
    EXPECT_EQ(oxApp->getScriptEngine()->evaluate(QStringLiteral("typeof SurfaceName")).toString(), QStringLiteral("undefined"));
}

TEST_F(ScriptedPreProcess, withoutScriptsEveryCallGoesOn)
{
    openPass();
    // Clears the flag with no script set. Both calls below must still go on, and the flag must
    // read true afterwards, so a leftover false cannot drop a call.
    renderer.setContinueAfterPreProcess(false);
    EXPECT_NE(renderer.DiLightSourceV(oxDiToken("pointlight"), 0, nullptr, nullptr), nullptr);
    renderer.DiSurfaceV(oxDiToken("matte"), 0, nullptr, nullptr);
    EXPECT_TRUE(renderer.continueAfterPreProcess());
    EXPECT_EQ(named("LightSource"), Names({"pointlight"}));
    EXPECT_EQ(named("Surface"), Names({"matte"}));
}

} // namespace
