// The staged baker module as the application loads it: its entry points and
// plug-in definition, the baker the manager makes from it, and a script
// without a main window starting a manual bake of the selected material.
#include "bakescene.h"
#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxmainwindowtest.h"
#include "oxmaterial.h"
#include "oxplugin.h"
#include "oxscene.h"
#include "oxstagedplugin.h"
#include "oxtexturebakermgr.h"

#include <QScriptEngine>
#include <gtest/gtest.h>

namespace {

// Each test starts with the staged module loaded and the manager's bakers made. If loading fails,
// the assertion in SetUp keeps the test body from running.
class StagedShaderBaker : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxshaderbaker.so")), nullptr) << "the staged module did not load";
        oxApp->getTextureBakerMgr()->createBakers();
    }
};

} // namespace

TEST_F(StagedShaderBaker, definesOneFactoryAndAnswersItsEntryPoints)
{
    oxtest::expectStagedModule(
        {QStringLiteral("oxshaderbaker.so"),
         QStringLiteral("Shader Baker"),
         0x01000820UL,
         QStringLiteral("Shader Baker utilizes 3Delight's shader baking feature to convert Renderman Shaders to texture maps."),
         {{"Ox3DelightTextureBaker", OxGUID::fromString(QStringLiteral("DF019671-4670-45fc-9225-ED8D81DD3014"))}}});
    const OxClassFactory* factory = oxApp->findClassFactory(QStringLiteral("Ox3DelightTextureBaker"));
    // The factory also answers to the abstract base class, not only to the name of the class it
    // makes.
    EXPECT_TRUE(factory->provides("OxAbstractTextureBaker"));
    // The pointer type has to be known to the meta-type system by name once the module is loaded.
    EXPECT_NE(QMetaType::type("Ox3DelightTextureBaker*"), QMetaType::UnknownType);
}

TEST_F(StagedShaderBaker, theManagerHandsOutOneBakerWithItsOptions)
{
    OxTextureBakerMgr* manager = oxApp->getTextureBakerMgr();
    OxAbstractTextureBaker* baker = manager->findBaker(QStringLiteral("Ox3DelightTextureBaker"));
    ASSERT_NE(baker, nullptr);
    // Making the bakers again must not replace the one already there, so the lookup below has to
    // give the same pointer.
    manager->createBakers();
    EXPECT_EQ(manager->findBaker(QStringLiteral("Ox3DelightTextureBaker")), baker);
    // Baker and manager share one options object; a change made through either is seen by both.
    EXPECT_EQ(baker->getBakeOptions(), manager->getBakerOptions());
}

TEST_F(StagedShaderBaker, aScriptStartsAManualBakeOfTheSelectedMaterial)
{
    oxScene->clear();
    OxMaterial* skin = oxtest::addBakePlane(QStringLiteral("Skin"));
    // This second material stays unselected. The starting trace may list only Skin, which shows
    // that the selection decides what is baked.
    oxtest::addBakePlane(QStringLiteral("Eyes"));
    skin->select();
    QScriptEngine* engine = oxApp->getScriptEngine();
    oxtest::BakerTraces warnings;
    const QScriptValue result =
        engine->evaluate(QStringLiteral("var baker = oxApp.getTextureBakerMgr().findBaker('Ox3DelightTextureBaker');\n"
                                        "baker.manualBake();"));
    // After an uncaught exception the result holds the error, which is printed as the failure
    // message.
    ASSERT_FALSE(engine->hasUncaughtException()) << result.toString().toStdString();
    const QStringList traces = warnings.traces();
    ASSERT_EQ(traces.size(), 2) << traces.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(traces.first(), QStringLiteral("Texture Baker: Starting manual baking of next materials: Skin, "));
    // No renderer and no viewport here: the bake ends without rendering.
    EXPECT_TRUE(traces.last().endsWith(QStringLiteral("nothing is baked.")));
    // The selection is undone while the material is still in the scene.
    skin->select(false);
    oxScene->clear();
}
