// Brick sets compiled into shader files with the renderer plug-in's compiler.
#include "oxapp.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxbricksetcompilermgr.h"
#include "oxdelightrenderer.h"
#include "oxnumericproperty.h"
#include "oxrendermgr.h"
#include "oxshadercompilerprocess.h"
#include "oxshaderdescription.h"
#include "testbricks.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Registers the renderer only if it is not there yet, since the manager belongs to oxApp and
// carries over from test to test. The renderer is selected on each call, whatever was active
// before.
OxRenderer* activeDelightRenderer()
{
    OxRenderMgr* mgr = oxApp->getRenderMgr();
    if (!mgr->findRenderer(QStringLiteral("OxDelightRenderer")))
        mgr->addRenderer(new OxDelightRenderer);
    mgr->setActiveRenderer(QStringLiteral("OxDelightRenderer"));
    return mgr->getActiveRenderer();
}

// Gives each test two small networks, a surface and a light, each with a multiply brick connected
// to its root. They are built afresh per test, so edits to a brick and compiled shader names do
// not carry over through the sets.
class BrickCompilerMgr : public ::testing::Test {
protected:
    void SetUp() override
    {
        renderer = activeDelightRenderer();
        ASSERT_TRUE(surface.addConnection(2, &surfaceGain, 0));
        ASSERT_TRUE(light.addConnection(2, &lightScale, 0));
    }
    // The described parameter's type, or -1 when the shader lacks it.
    int describedType(const OxShaderDescription& description, const char* name)
    {
        // Types are compared as ints so that -1 can stand for a missing parameter.
        const OxShaderParameter* parameter = description.findParameter(QLatin1String(name));
        return parameter ? parameter->getType() : -1;
    }

    OxRenderer* renderer = nullptr;
    OxTestSurfaceBrick surface;
    OxTestMultiplyBrick surfaceGain;
    OxTestLightBrick light;
    OxTestMultiplyBrick lightScale;
    // Declared after the bricks they point at, so the sets are destroyed first.
    OxBrickSet surfaceSet{&surface};
    OxBrickSet lightSet{&light};
};

} // namespace

TEST_F(BrickCompilerMgr, queuedSetsCompileOnceAndDescribeTheirTokensAndOutputs)
{
    OxBrickSetCompilerMgr* mgr = OxBrickSetCompilerMgr::getBrickSetCompilerMgr();
    QSignalSpy compiled(mgr, &OxBrickSetCompilerMgr::brickSetCompiled);
    mgr->queueBrickSet(&surfaceSet);
    mgr->queueBrickSet(&lightSet);
    // Queued twice on purpose: a set already waiting is not added again, so two signals are
    // expected and not three.
    mgr->queueBrickSet(&lightSet);
    // Queueing alone compiles nothing; the set stays stale until the compile has finished.
    EXPECT_TRUE(surfaceSet.needsCompile());
    // Returns with the queue worked off and the signals emitted, so the counts can be read without
    // waiting.
    mgr->forceCompileFinish();
    ASSERT_EQ(compiled.count(), 2);
    // Argument 1 of the signal tells whether the compile succeeded, and argument 2 holds the text
    // shown when it did not.
    for (const QList<QVariant>& result : compiled)
        EXPECT_TRUE(result.at(1).toBool()) << result.at(2).toString().toStdString();
    EXPECT_FALSE(mgr->isQueued(&lightSet));
    EXPECT_FALSE(surfaceSet.needsCompile());

    // The caller owns the description. It is read back from the compiled file, so these checks
    // cover what the compiler produced and not just the generated source.
    std::unique_ptr<OxShaderDescription> lightInfo(renderer->getShaderInfo(lightSet.getShaderFile()));
    ASSERT_TRUE(lightInfo);
    EXPECT_EQ(lightInfo->getType(), int(OxShaderDescription::Light));
    EXPECT_EQ(describedType(*lightInfo, "oxlightgain"), int(OxShaderParameter::Float));
    EXPECT_EQ(describedType(*lightInfo, "testscale"), int(OxShaderParameter::Float));
    EXPECT_EQ(describedType(*lightInfo, "__lightlevel"), int(OxShaderParameter::Float));

    std::unique_ptr<OxShaderDescription> surfaceInfo(renderer->getShaderInfo(surfaceSet.getShaderFile()));
    ASSERT_TRUE(surfaceInfo);
    EXPECT_EQ(surfaceInfo->getType(), int(OxShaderDescription::Surface));
    EXPECT_EQ(describedType(*surfaceInfo, "testscale"), int(OxShaderParameter::Float));
    EXPECT_EQ(describedType(*surfaceInfo, "b4_color_map"), -1) << "the colour has no map";
    EXPECT_EQ(describedType(*surfaceInfo, "b1_color"), int(OxShaderParameter::Color));

    // An edit makes the set stale again; a set queued and then gone is never compiled.
    qobject_cast<OxNumericProperty*>(surfaceGain.findProperty(QStringLiteral("factor")))->setDoubleValue(0.25);
    EXPECT_TRUE(surfaceSet.needsCompile());
    // Each compile writes to a new file name, so the old name has to be kept here to check
    // afterwards that its file is gone.
    const QString stale = surfaceSet.getShaderFile();
    mgr->queueBrickSet(&surfaceSet);
    mgr->forceCompileFinish();
    EXPECT_NE(surfaceSet.getShaderFile(), stale);
    EXPECT_FALSE(QFile::exists(stale)) << "a replaced shader is removed";
    {
        // Destroyed at the end of this block while still queued; the manager must drop it, or the
        // next compile would use a dangling pointer.
        OxBrickSet passing(&light);
        mgr->queueBrickSet(&passing);
    }
    // Forgets the signals of the earlier compiles, so that the 0 below speaks for the vanished set
    // alone.
    compiled.clear();
    mgr->forceCompileFinish();
    EXPECT_EQ(compiled.count(), 0);
}

TEST_F(BrickCompilerMgr, aPreviewShowsOneOutputOfTheNetworkAsASurface)
{
    const QString file = OxBrickSetCompilerMgr::getShaderFolder() + QStringLiteral("/preview.") + renderer->getShaderExtension();
    // Naming a brick and one of its outputs asks for a preview of that output instead of the set's
    // own shader.
    OxShaderCompilerProcess process(&lightSet, &lightScale, QStringLiteral("out"), file);
    QSignalSpy completed(&process, &OxShaderCompilerProcess::completed);
    ASSERT_TRUE(process.run());
    EXPECT_TRUE(process.succeeded()) << process.getOutput().toStdString() << process.getSource().toStdString();
    // The multiply brick's function comes first in the source, and the surface shader then shows
    // its output as colour, although the network belongs to a light.
    EXPECT_TRUE(process.getSource().startsWith(QStringLiteral("float oxtestmultiply(")));
    EXPECT_TRUE(process.getSource().contains(QStringLiteral("surface preview(")));
    EXPECT_TRUE(process.getSource().contains(QStringLiteral("Ci = Oi * b0_out;")));
    // The result is already known when run() returns, but the signal waits for the event loop, so
    // a listener may connect after run().
    EXPECT_EQ(completed.count(), 0) << "completion comes through the event loop";
    ASSERT_TRUE(completed.wait(5000));
    EXPECT_EQ(completed.at(0).at(0).value<OxShaderCompilerProcess*>(), &process);
}

TEST_F(BrickCompilerMgr, compilesThatFailOrCannotStartStillComplete)
{
    const QString folder = OxBrickSetCompilerMgr::getShaderFolder();
    const QString extension = renderer->getShaderExtension();
    // An undeclared name passes source generation and is caught only by the compiler, which gives
    // a compile that starts and then fails.
    lightScale.getParameter(2)->setDefaultExpression(QStringLiteral("undeclaredThing"));
    OxBrickSet empty;
    // The starts column is what run() must return. Only the broken network gets as far as the
    // compiler; a set without a root, an output the brick lacks and an empty file name are refused
    // beforehand.
    const struct {
        const char* name;
        OxBrickSet* set;
        OxShaderBrick* brick;
        const char* arg;
        bool starts;
    } cases[] = {
        {"broken", &lightSet, nullptr, "", true},
        {"noroot", &empty, nullptr, "", false},
        {"nooutput", &lightSet, &lightScale, "missing", false},
        {"nofile", &lightSet, nullptr, "", false},
    };
    for (const auto& c : cases) {
        const QString file = QString::fromLatin1(c.name) == QLatin1String("nofile")
                                 ? QString()
                                 : folder + QLatin1Char('/') + c.name + '.' + extension;
        OxShaderCompilerProcess process(c.set, c.brick, QLatin1String(c.arg), file);
        QSignalSpy completed(&process, &OxShaderCompilerProcess::completed);
        EXPECT_EQ(process.run(), c.starts) << c.name;
        EXPECT_FALSE(process.succeeded()) << c.name;
        EXPECT_FALSE(process.getOutput().isEmpty()) << c.name;
        // Waits for a signal emitted from now on, so even a refused run has to report through the
        // event loop and not from inside run(). The count below then rules out a second report.
        EXPECT_TRUE(completed.wait(5000)) << c.name;
        EXPECT_EQ(completed.count(), 1) << c.name;
    }
    // A failed compile keeps the set's last good shader.
    OxBrickSetCompilerMgr* mgr = OxBrickSetCompilerMgr::getBrickSetCompilerMgr();
    QSignalSpy compiled(mgr, &OxBrickSetCompilerMgr::brickSetCompiled);
    // Sends the same broken network through the manager, whose signal must carry the compiler's
    // message naming the undeclared word.
    mgr->queueBrickSet(&lightSet);
    mgr->forceCompileFinish();
    ASSERT_EQ(compiled.count(), 1);
    EXPECT_FALSE(compiled.at(0).at(1).toBool());
    EXPECT_TRUE(compiled.at(0).at(2).toString().contains(QStringLiteral("undeclaredThing")))
        << compiled.at(0).at(2).toString().toStdString();
    // The set had no good shader before in this test, so its file name stays empty after the
    // failure.
    EXPECT_TRUE(lightSet.getShaderFile().isEmpty());
}
