// Definitions compiled with the staged renderer plug-in's compiler, installed
// where the renderer finds them and read back by its shader query.
#include "builtinlibrary.h"
#include "embeddedresources.h"
#include "generationnetwork.h"
#include "lighttype.h"
#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxrendersettings.h"
#include "oxscene.h"
#include "oxshaderdescription.h"
#include "oxshape.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"
#include "shaderapplication.h"
#include "shaderbuilderpaths.h"
#include "shadercompilation.h"
#include "shaderobjecttestrenderer.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "tuserblock.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"

#include <QDialog>
#include <QFile>
#include <QScriptEngine>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives null when there is no staged renderer, and the callers assert on that. It also makes the
// renderer the active one, so it is called before a definition is compiled.
OxRenderer* stagedRenderer()
{
    OxRenderer* renderer = oxtest::stagedDelightRenderer();
    if (renderer)
        oxApp->getRenderMgr()->setActiveRenderer(QStringLiteral("OxDelightRenderer"));
    return renderer;
}

// "RI_Plastic" in the library's category "RiSpec" of surfaces.
struct PlasticTree {
    // The place in the tree decides where files go: the Surface type of the top category and the
    // folder name RiSpec come back in the installed path built below.
    PlasticTree() : top(QString(), QString(), QString(), VDShaderDef::TopCategory)
    {
        top.categoryType = VDShaderDef::Surface;
        auto* folder =
            new VDShaderDef(QStringLiteral("RiSpec"), QStringLiteral("RiSpec"),
                            getShaderSourcePath(VDShaderDef::Surface) + QStringLiteral("/RiSpec"), VDShaderDef::CategoryFolder);
        VDShaderDef::addChild(&top, folder);
        plastic = new VDMaterialDef(QStringLiteral("RI_Plastic"), QStringLiteral("RI_Plastic"),
                                    folder->fileName + QStringLiteral("/RI_Plastic.oxs"), VDShaderDef::Surface);
        VDShaderDef::addChild(folder, plastic);
        // Compiling a definition also writes its support script, which expectCompiledAndInstalled
        // looks for, so the templates are loaded before a test gets that far.
        loadScriptTemplates();
    }
    QString installed(const QString& base) const
    {
        // For RI_Plastic the path ends in ShaderBuilder/Surface/RiSpec/RI_Plastic.sdl. From
        // ShaderBuilder on and without the extension, it is the name a material holds for the
        // shader.
        return oxApp->getGeneratedShadersPath() + QStringLiteral("/ShaderBuilder/Surface/RiSpec/") + base +
               QStringLiteral(".sdl");
    }

    VDShaderDef top;
    VDMaterialDef* plastic;
};

// Cs times a "Kd" parameter of 0.5 into Ci.
void buildPlasticNetwork(VDShaderDef& definition)
{
    GenerationNetwork network;
    TRootBlock* root = network.root(RootKind::Surface, QStringLiteral("RI_Plastic"));
    TShaderBlock* multiply = network.binaryOperator(QStringLiteral("multiply"), QStringLiteral(" * "));
    GenerationNetwork::connect(network.global(QStringLiteral("Cs"), RslType::Color), multiply->inputs[0]);
    GenerationNetwork::connect(network.parameter(QStringLiteral("Kd"), RslType::Float, QStringLiteral("0.5")),
                               multiply->inputs[1]);
    GenerationNetwork::connect(multiply->outputs[0], root->inputs[0]);
    // This replaces the blocks the definition had, so it has to run before
    // addDisplacementSubShader, which appends. The other way round the sub-shader's root would be
    // lost.
    definition.blocks = network.takeBlocks();
}

// A displacement sub-shader root whose required inputs are fed by their globals.
void addDisplacementSubShader(VDShaderDef& definition)
{
    GenerationNetwork network;
    // The name of this second root is also the base name of its source and its compiled file, and
    // expectCompiledAndInstalled looks for both under it.
    network.fedRoot(RootKind::DisplacementSub, QStringLiteral("RI_Plastic___displacement"));
    definition.blocks += network.takeBlocks();
}

// A failed ASSERT returns from this helper and not from the test that called it, so the caller's
// clean-up after the call still runs. userBlocks may be null when the definition uses none.
void expectCompiledAndInstalled(PlasticTree& tree, const TUserBlockList* userBlocks)
{
    OxRenderer* renderer = stagedRenderer();
    ASSERT_NE(renderer, nullptr);
    QString log;
    ASSERT_TRUE(compileShaderDef(*tree.plastic, tree.plastic->blocks, userBlocks, log, nullptr)) << log.toStdString();
    for (const char* base : {"RI_Plastic", "RI_Plastic___displacement"}) {
        SCOPED_TRACE(base);
        QFile source(tree.plastic->getCategoryPath() + QLatin1Char('/') + QLatin1String(base) + QStringLiteral(".sl"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        // The source has to begin with this definition. The #ifndef keeps it from defining DELIGHT
        // again where it is already set.
        EXPECT_TRUE(source.readAll().startsWith("#ifndef DELIGHT\n#define DELIGHT\n#endif\n"));
        EXPECT_TRUE(QFile::exists(tree.installed(QLatin1String(base))));
    }
    // The description belongs to the caller, hence the unique_ptr.
    const std::unique_ptr<OxShaderDescription> description(renderer->getShaderInfo(tree.installed(QStringLiteral("RI_Plastic"))));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->getType(), OxShaderDescription::Surface);
    EXPECT_GT(description->getNumParameters(), 0);
    // A lookup by the relative name without extension has to lead to the same file, since
    // materials hold the name in that form.
    EXPECT_EQ(renderer->getShaderFileName(QStringLiteral("ShaderBuilder/Surface/RiSpec/RI_Plastic")),
              tree.installed(QStringLiteral("RI_Plastic")));
    EXPECT_TRUE(QFile::exists(tree.plastic->getSupportScriptPath(QString())));
}

} // namespace

TEST(StagedShaderCompilation, aSurfaceWithADisplacementSubShaderCompilesAndInstalls)
{
    PlasticTree tree;
    buildPlasticNetwork(*tree.plastic);
    addDisplacementSubShader(*tree.plastic);
    expectCompiledAndInstalled(tree, nullptr);
}

TEST(StagedShaderCompilation, theBuiltInPlasticCompilesAndInstalls)
{
    // Without embedded definitions there is nothing to load, so the test is skipped instead of
    // failed. Otherwise the library is installed first, because load reads the definition from its
    // path in the tree.
    if (embeddedResourceBytes("RI_PLASTIC").isEmpty())
        GTEST_SKIP() << "the built-in example definitions are not embedded in this build";
    installBuiltInLibrary(true);
    PlasticTree tree;
    qint32 version = 0;
    ASSERT_TRUE(tree.plastic->load(version, QString()));
    addDisplacementSubShader(*tree.plastic);
    TUserBlockList userBlocks;
    loadUserBlocks(userBlocks);
    // The user blocks have to live until compiling is over; this test deletes them afterwards.
    expectCompiledAndInstalled(tree, &userBlocks);
    qDeleteAll(userBlocks);
}

namespace {

// The shader-driven classes and the script helpers of the staged plug-in.
bool stagedSaveFilters()
{
    // The static runs the loading once per process. Later calls get the stored result, a failure
    // included.
    static const bool loaded = [] {
        QString path;
        return oxtest::loadStagedPlugin(QStringLiteral("oxsavefilters.so"), &path) != nullptr;
    }();
    return loaded;
}

QString evaluated(const QString& code)
{
    QScriptEngine* engine = oxApp->getScriptEngine();
    // If the code throws, the result is the error, and its text shows up in the failed comparison.
    // Clearing the exception afterwards keeps it from disturbing the next evaluation.
    const QString result = engine->evaluate(code).toString();
    if (engine->hasUncaughtException())
        engine->clearExceptions();
    return result;
}

} // namespace

TEST(StagedShaderApplication, theAppliedPlasticGivesTheSphereAShaderMaterialThatRendersItsTokens)
{
    ASSERT_TRUE(stagedSaveFilters());
    PlasticTree tree;
    buildPlasticNetwork(*tree.plastic);
    addDisplacementSubShader(*tree.plastic);
    ASSERT_NE(stagedRenderer(), nullptr);
    QString log;
    ASSERT_TRUE(compileShaderDef(*tree.plastic, tree.plastic->blocks, nullptr, log, nullptr)) << log.toStdString();

    oxScene->clear();
    auto* sphere = new OxNode(QStringLiteral("Sphere"));
    auto* object = new OxObject(QStringLiteral("object"));
    auto* shape = new OxShape(QStringLiteral("shape"));
    shape->addMaterial(new OxDefaultMaterial(QStringLiteral("Skin")));
    object->addShape(shape);
    sphere->setObject(object);
    oxScene->addNode(sphere);
    // A second, unselected node gives the later selection checks something to get wrong: with a
    // single node in the scene, a count of one would prove little.
    auto* other = new OxNode(QStringLiteral("Other"));
    oxScene->addNode(other);
    oxScene->selectNode(sphere);
    oxScene->setPrimarySelection(sphere);
    const QList<OxMaterial*> skin = {shape->getMaterial(0)};
    applySurfaceShader(&skin, tree.plastic, true, VDShaderDef::Surface, nullptr, 0, false);

    // The material is fetched again because applying puts a new object in place of the old one.
    // The new one takes over the name Skin and the position in the shape.
    OxMaterial* applied = shape->getMaterial(0);
    ASSERT_TRUE(applied && applied->inherits("OxShaderMaterial")) << oxtest::readLog().toStdString();
    EXPECT_EQ(applied->getName(), QStringLiteral("Skin"));
    EXPECT_EQ(evaluated(QStringLiteral("Scene.findNode( \"Sphere\" ).getObject().getShape( 0 ).getMaterial( 0 )"
                                       ".getShader( 0 ).getShaderFile()")),
              QStringLiteral("ShaderBuilder/Surface/RiSpec/RI_Plastic"));
    auto* kd = qobject_cast<OxFloatProperty*>(applied->findProperty(QStringLiteral("Kd")));
    ASSERT_NE(kd, nullptr);
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 1);
    EXPECT_TRUE(sphere->isSelected());
    EXPECT_EQ(oxScene->getPrimarySelection(), sphere);

    // 0.25 differs from the network's default of 0.5, so the recorded line proves that the token
    // carries the property's value.
    kd->setValue(0.25f);
    OxShaderObjectTestRenderer renderer;
    renderer.startRecording();
    applied->setShader(OxRenderSettings(&renderer, nullptr));
    const QStringList issued = renderer.issued();
    EXPECT_TRUE(issued.contains(QStringLiteral("Surface \"ShaderBuilder/Surface/RiSpec/RI_Plastic\" \"Kd\" [0.25]")))
        << issued.join(QLatin1Char('\n')).toStdString();

    // The sub-shader's script added the displacement shader after the surface shader.
    const QString shaderTypes =
        QStringLiteral("var m = Scene.findNode( \"Sphere\" ).getObject().getShape( 0 ).getMaterial( 0 );\n"
                       "var a = [];\n"
                       "for( var i = 0; i < m.getNumShaders(); i++ ) a.push( m.getShader( i ).getShaderType() );\n"
                       "a.join( \",\" );\n");
    EXPECT_EQ(evaluated(shaderTypes), QStringLiteral("1,7"));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    oxScene->clear();
}

TEST(StagedShaderApplication, aLightDefinitionMakesTheLightNamedInTheDialogAndReplacesTheSelectedOnes)
{
    ASSERT_TRUE(stagedSaveFilters());
    ASSERT_NE(stagedRenderer(), nullptr);
    VDShaderDef top(QString(), QString(), QString(), VDShaderDef::TopCategory);
    top.categoryType = VDShaderDef::Light;
    auto* glow = new VDLightDef(QStringLiteral("Glow"), QStringLiteral("Glow"), QString());
    glow->lightType = LightType::Point;
    VDShaderDef::addChild(&top, glow);
    GenerationNetwork network;
    network.fedRoot(RootKind::Light, QStringLiteral("Glow"));
    glow->blocks = network.takeBlocks();
    loadScriptTemplates();
    QString log;
    ASSERT_TRUE(compileShaderDef(*glow, glow->blocks, nullptr, log, nullptr)) << log.toStdString();

    oxScene->clear();
    // This node already has the name Glow 1, so the new light has to become Glow 2.
    oxScene->addNode(new OxNode(QStringLiteral("Glow 1")));
    // The reset drops questions left by earlier tests, which would spoil the comparison of the
    // asked ones. The answer is queued before the call that opens the dialog.
    OxQuestions::reset();
    OxQuestions::queueDialogResult(QDialog::Accepted);
    applyLightShader(glow, nullptr, false);
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Create new Light")));
    OxNode* light = oxScene->findNode(QStringLiteral("Glow 2"));
    ASSERT_NE(light, nullptr) << oxtest::readLog().toStdString();
    EXPECT_TRUE(light->inherits("OxShaderLight"));

    // Replacing works on the selected shader lights, found through the scene's light list.
    oxScene->selectNode(light);
    // With the last argument true the call replaces instead of creating. The light is still the
    // same object under the same name, and the list of asked questions still has one entry, so no
    // second dialog came up.
    applyLightShader(glow, nullptr, true);
    EXPECT_EQ(oxScene->findNode(QStringLiteral("Glow 2")), light);
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Create new Light")));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    oxScene->clear();
}
