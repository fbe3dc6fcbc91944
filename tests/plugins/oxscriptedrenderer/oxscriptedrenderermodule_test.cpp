// The staged scripted renderer module as the application loads it: its entry
// points, its plug-in definition, the renderer the render manager makes from
// it and the class a script creates.
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxstagedplugin.h"

#include <QScriptEngine>
#include <gtest/gtest.h>

// A declaration is enough here, because the test uses the class through pointers alone and the
// code itself comes from the loaded module.
class OxScriptedRenderer;

// Takes the renderer back from a script through the registered pointer type.
class RendererReceiver : public QObject {
    Q_OBJECT
public Q_SLOTS:
    // The class is incomplete here, so the compiler can't convert the pointer itself. The
    // reinterpret_cast gives the right address as long as the QObject part lies at the start of
    // the object.
    void take(OxScriptedRenderer* renderer) { received = reinterpret_cast<QObject*>(renderer); }

public:
    QObject* received = nullptr;
};

namespace {

class StagedScriptedRenderer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // the module.
        ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxscriptedrenderer.so")), nullptr) << "the staged module did not load";
    }
};

} // namespace

TEST_F(StagedScriptedRenderer, definesOneFactoryAndAnswersItsEntryPoints)
{
    oxtest::expectStagedModule(
        {QStringLiteral("oxscriptedrenderer.so"),
         QStringLiteral("Scripted 3Delight Renderer"),
         0x01000000UL,
         QStringLiteral("Exposes the 3Delight render engine to scripting."),
         {{"OxScriptedRenderer", OxGUID::fromString(QStringLiteral("768BBA5D-F4CB-486e-9469-F00CB3E8837C"))}}});
}

TEST_F(StagedScriptedRenderer, theRenderManagerMakesTheRenderer)
{
    oxApp->getRenderMgr()->createRenderers();
    OxRenderer* renderer = oxApp->getRenderMgr()->findRenderer(QStringLiteral("OxScriptedRenderer"));
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->getName(), QStringLiteral("Scripted 3Delight"));
}

TEST_F(StagedScriptedRenderer, aScriptCreatesTheRendererAndPassesItToASlot)
{
    QScriptEngine engine;
    // Adds the constructor to this local engine; without it the script's new OxScriptedRenderer()
    // would throw.
    oxApp->findClassFactory(QStringLiteral("OxScriptedRenderer"))->registerClass(&engine);
    RendererReceiver receiver;
    engine.globalObject().setProperty(QStringLiteral("receiver"), engine.newQObject(&receiver));
    // The value of the last expression is the result, so one string shows that the name and the
    // stored script both came back.
    const QScriptValue result = engine.evaluate(QStringLiteral("var r = new OxScriptedRenderer();\n"
                                                               "r.setRenderScript('frame.kyb');\n"
                                                               "receiver.take(r);\n"
                                                               "r.getName() + '|' + r.getRenderScript();"));
    ASSERT_FALSE(engine.hasUncaughtException()) << result.toString().toStdString();
    EXPECT_EQ(result.toString(), QStringLiteral("Scripted 3Delight|frame.kyb"));
    ASSERT_NE(receiver.received, nullptr);
    // The call to metaObject is virtual, so the right class name also shows that the pointer
    // survived the cast in the receiver.
    EXPECT_STREQ(receiver.received->metaObject()->className(), "OxScriptedRenderer");
    // The test deletes the renderer the script made, while the engine is still alive.
    delete receiver.received;
}

#include "oxscriptedrenderermodule_test.moc"
