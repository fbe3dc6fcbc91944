// The scripted renderer's own answers, its script interface and the
// operations it hands to the application's renderer.
#include "oxscriptedrenderer.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbakeroptions.h"
#include "oxelement.h"
#include "oxoptionsframe.h"
#include "oxrendermgr.h"
#include "oxshaderdescription.h"
#include "oxtclassfactory.h"
#include "oxtextureconvertoroptions.h"
#include "oxutilitypath.h"

#include <QMetaMethod>
#include <gtest/gtest.h>
#include <memory>

// Stands in for the application's renderer, which this plug-in finds by class name.
class OxDelightRenderer : public Ox3DelightDll {
    Q_OBJECT
public:
    QString getName() const override { return QStringLiteral("3Delight"); }
    bool render(OxRenderHandler*, OxCamera*, const OxRenderOptions&) override { return false; }
    bool customRender(OxRenderHandler*, OxCamera*, QList<OxLight*>&, QList<OxNode*>&, const OxRenderOptions&) override
    {
        return false;
    }
    // Keeps the file name and ignores the texture, so the forwarding test can pass a null texture
    // and still see which calls arrived.
    void prepareImage(const OxTexture*, const QString& fileName) override { prepared.append(fileName); }
    using OxRenderer::compileShader;
    // The returned name and the output text are both built from the source but differ, so a caller
    // that mixed them up would show: "a.sl" returns "a.sl.sdl" and sets output to "compiled a.sl".
    // The using-declaration above keeps the base class overloads visible, which this override
    // would otherwise hide.
    QString compileShader(const QString& source, QString& output) override
    {
        output = QStringLiteral("compiled ") + source;
        return source + QStringLiteral(".sdl");
    }
    // Makes a new description on every call and keeps no pointer to it, so the caller has to
    // delete it; the forwarding test holds it in a unique_ptr.
    OxShaderDescription* getShaderInfo(const QString&) override { return new OxShaderDescription(0); }
    void killRender() override {}
    QString getShaderCompilerPath() const override { return QString(); }
    QString getTextureUtilityPath() const override { return QString(); }
    QString getShaderExtension() const override { return QString(); }
    bool isRendering() const override { return false; }
    OxNode* getCurrentNode() const override { return nullptr; }
    OxOptionsFrame* getOptionsFrame() override { return nullptr; }
    OxDiFilterFunc getPixelFilterFunction(int) const override { return DiBoxFilter; }

    // File names in the order of the calls, with repeats kept, so the list also tells how often
    // prepareImage was reached.
    QStringList prepared;
};

// Asks a renderer that has opened no pass and was given no scene, so these answers must come from
// the object alone.
TEST(ScriptedRenderer, answersItsNameToolsAndNoBaking)
{
    OxScriptedRenderer renderer;
    EXPECT_EQ(renderer.getName(), QStringLiteral("Scripted 3Delight"));
    // The expected tool paths go through oxUtilityPath as well, so the test checks the tool names
    // "shaderdl" and "tdlmake" without fixing the directory they live in.
    EXPECT_EQ(renderer.getShaderCompilerPath(), oxUtilityPath(QStringLiteral("shaderdl")));
    EXPECT_EQ(renderer.getTextureUtilityPath(), oxUtilityPath(QStringLiteral("tdlmake")));
    EXPECT_EQ(renderer.getShaderExtension(), QStringLiteral("sdl"));
    EXPECT_FALSE(renderer.isRendering());
    EXPECT_EQ(renderer.getCurrentNode(), nullptr);
    QList<OxNode*> nodes;
    QList<OxLight*> lights;
    // The handler and the camera are null in all four calls, so each has to refuse with false
    // without dereferencing them.
    EXPECT_FALSE(renderer.bake(nullptr, nullptr, nodes, OxBakerOptions()));
    EXPECT_FALSE(renderer.autoBake(nullptr, nullptr, nodes, OxBakerOptions()));
    EXPECT_FALSE(renderer.customBake(nullptr, nullptr, lights, nodes, OxBakerOptions()));
    EXPECT_FALSE(renderer.textureConvert(nullptr, nullptr, OxTextureConvertorOptions()));
    // A fatal check, because the next line dereferences the holder; a plain EXPECT would go on and
    // crash.
    ASSERT_NE(renderer.getPropertyHolder(), nullptr);
    EXPECT_TRUE(renderer.getPropertyHolder()->getName().isEmpty());
    // The frame is handed over to the caller, so the unique_ptr deletes it at the end of the test.
    std::unique_ptr<OxOptionsFrame> frame(renderer.getOptionsFrame());
    ASSERT_NE(frame, nullptr);
    // Having no parent matters for the ownership above: a parent QObject would delete the frame
    // too.
    EXPECT_EQ(frame->parent(), nullptr);
    EXPECT_EQ(frame->getLabel(), QStringLiteral("ScriptedRendererOptionsFrame"));
}

// Compares the slots moc recorded for the class itself with a fixed list. Scripts reach slots by
// name, so a renamed, dropped or added slot fails here, and so does a changed declaration order,
// because moc numbers methods in that order.
TEST(ScriptedRenderer, declaresItsScriptSlotsInOrder)
{
    // A name that stands twice, such as compileShader or doDefaultShadowPass, has two entries in
    // the meta-object. Moc writes one entry for each overload and a further one for each default
    // argument that can be left out, so giving a slot a default value lengthens this list.
    const char* expected[] = {"render",
                              "customRender",
                              "prepareImage",
                              "compileShader",
                              "compileShader",
                              "getShaderInfo",
                              "killRender",
                              "textureConvert",
                              "bake",
                              "autoBake",
                              "stopBaking",
                              "saveBakeImage",
                              "customBake",
                              "getShaderCompilerPath",
                              "getTextureUtilityPath",
                              "getShaderExtension",
                              "isRendering",
                              "getName",
                              "getCurrentNode",
                              "getDefaultShaderSearchPath",
                              "getPropertyHolder",
                              "setSurfacePreProcessScript",
                              "setLightPreProcessScript",
                              "setDisplacementPreProcessScript",
                              "getDisplacementPreProcessScript",
                              "getSurfacePreProcessScript",
                              "getLightPreProcessScript",
                              "setRenderScript",
                              "getRenderScript",
                              "continueAfterPreProcess",
                              "setContinueAfterPreProcess",
                              "setIsShadowPass",
                              "setBackgroundColor",
                              "doDefaultDisplay",
                              "doDefaultShadowPass",
                              "doDefaultShadowPass",
                              "doDefaultShadowPassPrep",
                              "doDefaultShadowPassEnd",
                              "deleteFiles",
                              "getHandler",
                              "getNodeCount",
                              "getLightCount",
                              "removeNode",
                              "removeLight",
                              "getNode",
                              "getLight",
                              "getNodesToRender",
                              "getLightsToRender",
                              "renderBackDrop",
                              "renderNode",
                              "createLight",
                              "cameraProject",
                              "riBegin",
                              "riWorldBegin",
                              "riEndWorld",
                              "riAttributeBegin",
                              "riAttributeEnd",
                              "riTransformBegin",
                              "riTransformEnd",
                              "riPixelFilter",
                              "riDeclare",
                              "riScreenWindow",
                              "riAttribute",
                              "riIlluminate",
                              "getNumIlluminateHandels",
                              "riColor",
                              "riDetailRange",
                              "riGeometricApproximation",
                              "riMatte",
                              "riOpacity",
                              "riOrientation",
                              "riReverseOrientation",
                              "riShadingInterpolation",
                              "riShadingRate",
                              "riSides",
                              "riImager",
                              "riAtmosphere",
                              "riDisplacement",
                              "riExterior",
                              "riInterior",
                              "riSurface",
                              "riLightSource",
                              "riAreaLightSource",
                              "riMakeCubeFaceEnvironment",
                              "riMakeLatLongEnvironment",
                              "riMakeShadow",
                              "riMakeTexture",
                              "riMakeBump",
                              "riConcatTransform",
                              "riCoordinateSystem",
                              "riCoordSysTransform",
                              "riIdentity",
                              "riPerspective",
                              "riRotate",
                              "riScale",
                              "riSkew",
                              "riTransform",
                              "riTranslate",
                              "riClipping",
                              "riCropWindow",
                              "setCropWindow",
                              "riDepthOfField",
                              "riDisplay",
                              "riExposure",
                              "riFormat",
                              "riFrameAspectRatio",
                              "riHider",
                              "riOption",
                              "riPixelSamples",
                              "riPixelVariance",
                              "riProjection",
                              "riQuantize",
                              "riRelativeDetail",
                              "riShutter",
                              "getOptionsFrame"};
    const QMetaObject& meta = OxScriptedRenderer::staticMetaObject;
    QStringList declared;
    // Starting at methodOffset skips what the base classes declare; starting at 0 would bring in
    // QObject's own methods, such as deleteLater.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // A signal or a Q_INVOKABLE method also takes a place in this range but has another method
        // type, so it fails here with its signature in the message.
        EXPECT_EQ(method.methodType(), QMetaMethod::Slot) << method.methodSignature().constData();
        declared << QString::fromLatin1(method.name());
    }
    QStringList names;
    for (const char* name : expected)
        names << QString::fromLatin1(name);
    // Checks the expected list against a plain count, so a new slot needs both its name in the
    // right place above and a higher number here.
    EXPECT_EQ(names.size(), 115);
    // QStringList compares element by element, so the order counts as well as the names.
    EXPECT_EQ(declared, names);
    // The count includes inherited properties and the offset is where the class's own begin, so
    // the two are equal exactly when the class declares no property.
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());
}

// Covers the state a script can set and read back before any pass, and the scene accessors while
// there is no scene.
TEST(ScriptedRenderer, scriptSettingsAndSceneListsOutOfRange)
{
    OxScriptedRenderer renderer;
    // The four scripts get four different names and are read back only after all are set, so a
    // setter that wrote into another one's place would be noticed.
    renderer.setRenderScript(QStringLiteral("render.kyb"));
    renderer.setSurfacePreProcessScript(QStringLiteral("surface.kyb"));
    renderer.setLightPreProcessScript(QStringLiteral("light.kyb"));
    renderer.setDisplacementPreProcessScript(QStringLiteral("displacement.kyb"));
    EXPECT_EQ(renderer.getRenderScript(), QStringLiteral("render.kyb"));
    EXPECT_EQ(renderer.getSurfacePreProcessScript(), QStringLiteral("surface.kyb"));
    EXPECT_EQ(renderer.getLightPreProcessScript(), QStringLiteral("light.kyb"));
    EXPECT_EQ(renderer.getDisplacementPreProcessScript(), QStringLiteral("displacement.kyb"));
    renderer.setContinueAfterPreProcess(true);
    EXPECT_TRUE(renderer.continueAfterPreProcess());
    // With no scene even index 0 is past the end. The getters must answer null for a negative
    // index, for 0 and for 1, and the remove calls must return without touching anything.
    for (int index : {-1, 0, 1}) {
        EXPECT_EQ(renderer.getNode(index), nullptr);
        EXPECT_EQ(renderer.getLight(index), nullptr);
        renderer.removeNode(index);
        renderer.removeLight(index);
    }
    EXPECT_EQ(renderer.getNodeCount(), 0);
    EXPECT_EQ(renderer.getHandler(), nullptr);
}

// One test: the application's renderer is looked up until it is registered, then kept.
TEST(ScriptedRenderer, forwardsToTheApplicationRendererOnceItIsRegistered)
{
    // Made before the application's renderer is registered, so the later calls succeed only if the
    // lookup is repeated after a miss and not done once in the constructor.
    OxScriptedRenderer renderer;
    // The test needs a process in which nobody has registered this class yet; otherwise the checks
    // for the missing renderer below would mean nothing, so it stops here.
    ASSERT_EQ(oxApp->getRenderMgr()->findRenderer(QStringLiteral("OxDelightRenderer")), nullptr);
    // A marker text, which shows that compileShader leaves the caller's output alone when there is
    // no renderer to forward to, instead of clearing it.
    QString output = QStringLiteral("untouched");
    EXPECT_EQ(renderer.getShaderInfo(QStringLiteral("shaders/plastic")), nullptr);
    EXPECT_TRUE(renderer.compileShader(QStringLiteral("a.sl"), output).isEmpty());
    EXPECT_EQ(output, QStringLiteral("untouched"));
    EXPECT_TRUE(renderer.compileShader(QStringLiteral("a.sl")).isEmpty());
    // This call has no renderer to go to and must be dropped, not kept for later: the record
    // checked at the end holds one file name although prepareImage is called twice.
    renderer.prepareImage(nullptr, QStringLiteral("skin.png"));

    auto* delight = new OxDelightRenderer;
    oxApp->getRenderMgr()->addRenderer(delight);
    std::unique_ptr<OxShaderDescription> info(renderer.getShaderInfo(QStringLiteral("shaders/plastic")));
    EXPECT_NE(info, nullptr);
    EXPECT_EQ(renderer.compileShader(QStringLiteral("a.sl"), output), QStringLiteral("a.sl.sdl"));
    EXPECT_EQ(output, QStringLiteral("compiled a.sl"));
    // The form without an output argument must reach the same renderer and give back the same kind
    // of name.
    EXPECT_EQ(renderer.compileShader(QStringLiteral("b.sl")), QStringLiteral("b.sl.sdl"));
    renderer.prepareImage(nullptr, QStringLiteral("skin.png"));
    EXPECT_EQ(delight->prepared, QStringList({QStringLiteral("skin.png")}));
}

TEST(ScriptedRenderer, theRendererChosenInTheWindowIsTheActiveOneAtTheNextStart)
{
    // Both factories are static because the application is given their addresses, which must stay
    // valid after this test has returned.
    static OxTClassFactory<OxDelightRenderer> delight(OxGUID::fromString(QStringLiteral("3A5C9E0B-6F41-4D0E-9B7A-2C1E8D4F6A10")));
    static OxTClassFactory<OxScriptedRenderer> scripted(
        OxGUID::fromString(QStringLiteral("3A5C9E0B-6F41-4D0E-9B7A-2C1E8D4F6A11")));
    ASSERT_TRUE(oxApp->registerClassFactory(&delight));
    ASSERT_TRUE(oxApp->registerClassFactory(&scripted));
    // Plays one start of the application: a new manager makes its renderers and the class name of
    // the active one is returned, or an empty string if there is none. The name is copied into a
    // QString because the manager is gone once the lambda returns.
    const auto activeAtStart = [] {
        OxRenderMgr manager;
        manager.createRenderers();
        return manager.getActiveRenderer() ? QString::fromLatin1(manager.getActiveRenderer()->metaObject()->className())
                                           : QString();
    };
    OxAppSettings settings(QStringLiteral("RenderMgr"));
    // Clears a choice left in the settings, so that the next start shows which renderer is active
    // when nothing was chosen.
    settings.removeValue(QStringLiteral("ActiveRenderer"));
    const QString first = activeAtStart();
    ASSERT_FALSE(first.isEmpty());
    {
        OxRenderMgr manager;
        manager.createRenderers();
        // Picks a class that differs from the default whichever comes first: OxDelightRenderer if
        // the scripted one leads, and OxScriptedRenderer in every other case. Without the
        // difference the checks below would pass even if the choice were ignored.
        const QString other = first == QLatin1String("OxScriptedRenderer") ? QStringLiteral("OxDelightRenderer")
                                                                           : QStringLiteral("OxScriptedRenderer");
        manager.chooseRenderer(manager.findRenderer(other));
        EXPECT_EQ(QString::fromLatin1(manager.getActiveRenderer()->metaObject()->className()), other);
        // This builds a second manager while the first is still alive, so the choice has to be in
        // the settings as soon as chooseRenderer returns, not when the manager is destroyed.
        EXPECT_EQ(activeAtStart(), other) << "the choice outlives the manager";
        // A renderer the manager does not keep is no choice.
        OxScriptedRenderer stranger;
        manager.chooseRenderer(&stranger);
        EXPECT_EQ(activeAtStart(), other);
    }
    // A renderer whose plug-in is gone leaves the first one active.
    settings.setStringValue(QStringLiteral("ActiveRenderer"), QStringLiteral("OxGoneRenderer"));
    EXPECT_EQ(activeAtStart(), first);
    // The settings outlast the test, so the made-up name is taken out again for whatever reads
    // them next.
    settings.removeValue(QStringLiteral("ActiveRenderer"));
}

#include "oxscriptedrenderer_test.moc"
