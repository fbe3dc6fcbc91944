// Applying definitions to the scene through stand-in support scripts and
// reset templates that record what they were given and what was selected.
#include "builtinlibrary.h"
#include "compiletestrenderer.h"
#include "embeddedresources.h"
#include "generationnetwork.h"
#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxshaderbuildernamedlg.h"
#include "oxshape.h"
#include "oxtestfiles.h"
#include "shaderapplication.h"
#include "shaderbuilderpaths.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "vdshaderdef.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QScriptEngine>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Records the control lines and the selected nodes and surfaces as the
// global `applied`; the control lines stand at its top as in the templates.
const char* const recordingScript = R"js(var g_bFORCE_ADD = false;
var g_sEXTERNAL_NAME = undefined;
var g_bFORCE_VIEWPORT = false;
var g_bFORCE_REPLACE = undefined;
var aNodes = [], aSurfaces = [];
for( var i = 0; i < Scene.getNumSelectedNodes(); i++ ) aNodes.push( Scene.getSelectedNode( i ).getName() );
for( var i = 0; i < Scene.getNumNodes(); i++ ){
  var oObject = Scene.getNode( i ).getObject();
  for( var j = 0; oObject && j < oObject.getNumShapes(); j++ ){
    var oShape = oObject.getShape( j );
    for( var k = 0; k < oShape.getNumMaterials(); k++ ){
      var oMaterial = oShape.getMaterial( k );
      if( oMaterial.isSelected() && aSurfaces.indexOf( oMaterial.getName() ) < 0 ) aSurfaces.push( oMaterial.getName() );
    }
  }
}
applied = [ g_bFORCE_ADD, g_sEXTERNAL_NAME, g_bFORCE_VIEWPORT, g_bFORCE_REPLACE, aNodes.join( "," ), aSurfaces.sort().join( "," ) ].map( String ).join( "|" );
)js";

// Returns what the last script recorded and removes it, so a second call gives an empty string
// unless another script has run since. Tests rely on this to show that an operation ran nothing.
QString appliedRecord()
{
    QScriptValue global = oxApp->getScriptEngine()->globalObject();
    const QString record = global.property(QStringLiteral("applied")).toString();
    // Setting an invalid QScriptValue removes the property from the global object.
    global.setProperty(QStringLiteral("applied"), QScriptValue());
    return record == QLatin1String("undefined") ? QString() : record;
}

// A definition whose compilation writes the recording script in place of
// its support scripts (for volumes, under every volume folder).
class RecordingDef : public VDShaderDef {
public:
    RecordingDef(const QString& name, qint32 type) : VDShaderDef(name, name, QString(), type) {}
    // Ignores its arguments and puts the same recording script at every place where a script of
    // this type is looked up, so any of them can be run and read back.
    bool writeSupportScripts(const TBlockList&, const QString&, const QString&, const QString&) override
    {
        ++writes;
        for (const QString& folder : scriptFolders())
            oxtest::writeFileBytes(getSupportScriptPath(folder), recordingScript);
        return true;
    }
    // A definition that is not a volume has a single script, under the empty folder name. A volume
    // has six, one for each pair of place and kind, such as "/Surface/Interior".
    QStringList scriptFolders() const
    {
        if (type != Volume)
            return {QString()};
        QStringList folders;
        for (const char* place : {"/Surface", "/Global"})
            for (const char* kind : {"/Atmosphere", "/Interior", "/Exterior"})
                folders << QLatin1String(place) + QLatin1String(kind);
        return folders;
    }
    // Counts the compilations that got as far as writing scripts, so a test can tell a recompile
    // from a run of a script that was already there.
    int writes = 0;
};

// A recording definition of `type` in the category "Applied", compiled
// (its scripts written) unless `compiled` is false.
struct ApplyCase {
    // Puts the definition into a small tree of top, folder and definition, and clears the state
    // that tests share: scripts on disk, the scene, the questions and the last record.
    ApplyCase(qint32 type, const QString& name = QStringLiteral("Shader"), bool compiled = true)
        : top(QString(), QString(), QString(), VDShaderDef::TopCategory)
    {
        top.categoryType = type;
        auto* folder = new VDShaderDef(QStringLiteral("Applied"), QStringLiteral("Applied"), QStringLiteral("/library/Applied"),
                                       VDShaderDef::CategoryFolder);
        VDShaderDef::addChild(&top, folder);
        definition = new RecordingDef(name, type);
        VDShaderDef::addChild(folder, definition);
        GenerationNetwork network;
        // The root matches the kind that the definition's type calls for, so a recompile finds a
        // network to work on.
        network.fedRoot(definition->getMainRootKind(), name);
        definition->blocks = network.takeBlocks();
        activeCompileTestRenderer();
        // Paths depend on the definition, and many tests use the name "Shader", so a script of an
        // earlier test may still be there. The test for missing scripts needs it gone.
        for (const QString& folder : definition->scriptFolders())
            QFile::remove(definition->getSupportScriptPath(folder));
        if (compiled)
            definition->writeSupportScripts({}, QString(), QString(), QString());
        // The write made by this setup must not count, so that `writes` shows only what the
        // operation under test causes.
        definition->writes = 0;
        oxScene->clear();
        OxQuestions::reset();
        // The script engine belongs to the application and outlives a test, so a record that
        // nobody read is dropped here.
        appliedRecord();
    }
    // The scene is global too; emptying it keeps this test's nodes and materials out of tests that
    // do not use ApplyCase.
    ~ApplyCase() { oxScene->clear(); }

    VDShaderDef top;
    // Points into the tree below `top`, so it must not be used once the case has ended.
    RecordingDef* definition;
};

// Each inner list is one shape with its materials: {{a, b}} makes one shape with two materials,
// {{a}, {b}} two shapes with one each. Without shapes the node gets no object at all, which is how
// a node without surfaces is made.
OxNode* addNode(const QString& name, const QList<QList<OxMaterial*>>& shapes = {})
{
    auto* node = new OxNode(name);
    if (!shapes.isEmpty()) {
        auto* object = new OxObject(QStringLiteral("object"));
        for (const QList<OxMaterial*>& materials : shapes) {
            auto* shape = new OxShape(QStringLiteral("shape"));
            for (OxMaterial* material : materials)
                shape->addMaterial(material);
            object->addShape(shape);
        }
        node->setObject(object);
    }
    oxScene->addNode(node);
    return node;
}

// The two texts differ only before "See log file": a line break for camera and light operations, a
// blank for surfaces. They are kept apart so that the comparison catches a mix-up.
const QString scriptFailedWithBreak = QStringLiteral(
    "Shader Execution Error: Error loading shader. A required script file returned an error.\nSee log file for details. "
    "Please recompile shader!");
const QString scriptFailedWithBlank = QStringLiteral(
    "Shader Execution Error: Error loading shader. A required script file returned an error. See log file for details. "
    "Please recompile shader!");

} // namespace

TEST(ShaderApplication, cameraAndLightNamesAreProposedFreeAndPassedAsLiterals)
{
    {
        ApplyCase apply(VDShaderDef::Imager);
        // Takes the first name that would be proposed, so the search for a free one has to count
        // on to "Shader 2".
        addNode(QStringLiteral("Shader 1"));
        OxQuestions::queueDialogResult(QDialog::Accepted);
        applyCameraShader(apply.definition, nullptr, true, true);
        // The fields are force add, external name, force viewport, force replace, selected nodes
        // and selected surfaces. Here a node is to be added under the proposed name, and nothing
        // is selected, so the last two are empty.
        EXPECT_EQ(appliedRecord(), QStringLiteral("true|Shader 2|false|undefined||"));
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Create new Camera")));
    }
    {
        // Quotes, backslashes and line ends of a name stay text in the script.
        ApplyCase apply(VDShaderDef::Light, QStringLiteral("L\"a\\m\np\u00e9"));
        OxQuestions::queueDialogResult(QDialog::Accepted);
        applyLightShader(apply.definition, nullptr, false);
        // The name has gone into the script as a literal and come back out of the engine
        // unchanged. No node bears it yet, so the number added is 1.
        EXPECT_EQ(appliedRecord(), QStringLiteral("false|L\"a\\m\np\u00e9 1|false|undefined||"));
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Create new Light")));
    }
    {
        ApplyCase apply(VDShaderDef::Light);
        applyLightShader(apply.definition, nullptr, true);
        // With true as its last argument the light operation sets force replace and passes no
        // name.
        EXPECT_EQ(appliedRecord(), QStringLiteral("false|undefined|false|true||"));
        // A cancelled naming dialog must end the operation before its script runs; the empty
        // record below covers the light and the camera call together.
        OxQuestions::queueCancel();
        applyLightShader(apply.definition, nullptr, false);
        OxQuestions::queueCancel();
        applyCameraShader(apply.definition, nullptr, true, false);
        EXPECT_TRUE(appliedRecord().isEmpty());
        applyCameraShader(apply.definition, nullptr, false, true);
        EXPECT_EQ(appliedRecord(), QStringLiteral("false|undefined|true|undefined||"));
        // A null definition has no script to run, so both calls must return without leaving a
        // record.
        applyCameraShader(nullptr, nullptr, false, true);
        applyLightShader(nullptr, nullptr, true);
        EXPECT_TRUE(appliedRecord().isEmpty());
    }
}

TEST(ShaderApplication, volumesRunTheScriptOfTheirKindAndPlace)
{
    ApplyCase apply(VDShaderDef::Volume);
    const QString interior = apply.definition->getSupportScriptPath(QStringLiteral("/Global/Interior"));
    // Only this one of the six scripts puts its folder before the record, so the prefix proves
    // which file was run.
    oxtest::writeFileBytes(interior, QByteArray(recordingScript) + "applied = \"Global/Interior \" + applied;\n");
    // Kind 2 selects the Interior folder, and this operation takes the Global place. The caller
    // supplies the name "Cam", so no naming dialog appears, as the check for no questions further
    // down confirms.
    applyVolumeShader(QStringLiteral("Cam"), apply.definition, nullptr, 2, true, true);
    EXPECT_EQ(appliedRecord(), QStringLiteral("Global/Interior true|Cam|false|undefined||"));
    applyVolumeShader(QString(), apply.definition, nullptr, 2, false, true);
    EXPECT_EQ(appliedRecord(), QStringLiteral("Global/Interior false|undefined|true|undefined||"));
    // Valid kinds are 1 to 3, so 0 and 4 lie just outside at either end. Both operations must then
    // run nothing and show no message.
    for (int kind : {0, 4}) {
        applyVolumeShader(QString(), apply.definition, nullptr, kind, false, true);
        applySurfaceShader(nullptr, apply.definition, false, VDShaderDef::Volume, nullptr, kind, false);
    }
    EXPECT_TRUE(appliedRecord().isEmpty());
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());

    // The same kind applied to surfaces has to come from the Surface place, which this second
    // prefix shows.
    oxtest::writeFileBytes(apply.definition->getSupportScriptPath(QStringLiteral("/Surface/Interior")),
                           QByteArray(recordingScript) + "applied = \"Surface/Interior \" + applied;\n");
    addNode(QStringLiteral("Box"), {{new OxDefaultMaterial(QStringLiteral("Paint"))}});
    applySurfaceShader(nullptr, apply.definition, false, VDShaderDef::Volume, nullptr, 2, false);
    // Nobody selected the node beforehand: without a list of materials the operation itself
    // selected Box for the script.
    EXPECT_EQ(appliedRecord(), QStringLiteral("Surface/Interior false|undefined|false|undefined|Box|"));
}

TEST(ShaderApplication, aMissingScriptIsRecompiledOnRequestAndNothingRunsOtherwise)
{
    // The last argument leaves the definition without a script on disk, which is the state this
    // test starts from.
    ApplyCase apply(VDShaderDef::Imager, QStringLiteral("Shader"), false);
    // The message names the full path of the script, so it is built from the definition and not
    // written out.
    const QString missing = QStringLiteral("Shader Execution Error: Error loading shader. A required script file is missing. "
                                           "Please recompile shader!\n'%1' not found.")
                                .arg(apply.definition->getSupportScriptPath(QString()));
    // Cancel ends at once.
    OxQuestions::queueChoice(1);
    applyCameraShader(apply.definition, nullptr, false, false);
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(missing));
    EXPECT_EQ(apply.definition->writes, 0);
    EXPECT_TRUE(activeCompileTestRenderer().compiled.isEmpty());

    // A failing compile shows the log and runs nothing.
    OxQuestions::reset();
    // Makes the compilation of the definition named "Shader" fail; the log text given here must
    // turn up at the end of the error message.
    activeCompileTestRenderer().scripts.insert(QStringLiteral("Shader"),
                                               {CompileTestRenderer::Fail, QStringLiteral("bad token")});
    // Two boxes follow each other, so two answers are queued: choice 0 asks for the recompile, and
    // Ok closes the error that it ends in.
    OxQuestions::queueChoice(0);
    OxQuestions::queueButton(QMessageBox::Ok);
    applyCameraShader(apply.definition, nullptr, false, true);
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList({missing, QStringLiteral("Shader Compile Error: Error compiling shader: \nbad token")}));
    EXPECT_EQ(appliedRecord(), QString());

    // Recompile writes the script and the operation goes on with it.
    OxQuestions::reset();
    // The next compilation is meant to succeed, so the failure set up above must no longer be in
    // force.
    activeCompileTestRenderer();
    OxQuestions::queueChoice(0);
    applyCameraShader(apply.definition, nullptr, false, true);
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(missing));
    // The count runs from the start of the test, so 1 also shows that neither the cancel nor the
    // failed compile wrote a script.
    EXPECT_EQ(apply.definition->writes, 1);
    EXPECT_EQ(appliedRecord(), QStringLiteral("false|undefined|true|undefined||"));
    // Now the script is there: no box.
    OxQuestions::reset();
    applyCameraShader(apply.definition, nullptr, false, false);
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
    EXPECT_EQ(appliedRecord(), QStringLiteral("false|undefined|false|undefined||"));
}

TEST(ShaderApplication, failedScriptsAreReportedWithTheTextOfTheirOperation)
{
    ApplyCase apply(VDShaderDef::Imager);
    // Replaces the recording script with one that parses but throws when it runs.
    oxtest::writeFileBytes(apply.definition->getSupportScriptPath(QString()), "throw new Error( \"broken\" );\n");
    OxQuestions::queueButton(QMessageBox::Ok);
    applyCameraShader(apply.definition, nullptr, false, false);
    OxQuestions::queueButton(QMessageBox::Ok);
    // Runs the same broken script through the surface operation, whose message has a blank where
    // that of the camera has a line break.
    applySurfaceShader(nullptr, apply.definition, false, VDShaderDef::Surface, nullptr, 0, false);
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList({scriptFailedWithBreak, scriptFailedWithBlank}));

    // A script that is there but cannot be read is a failure too, not an empty script run.
    OxQuestions::reset();
    const QString script = apply.definition->getSupportScriptPath(QString());
    // Puts a folder where the script should be: the path exists, so it is not reported as missing,
    // but it cannot be opened as a file.
    ASSERT_TRUE(QFile::remove(script) && QDir().mkpath(script));
    OxQuestions::queueButton(QMessageBox::Ok);
    applyLightShader(apply.definition, nullptr, true);
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(scriptFailedWithBreak));
    EXPECT_TRUE(appliedRecord().isEmpty());
    // The folder has to go again, or a later test with the same definition name could not write
    // its script there.
    QDir().rmdir(script);
}

TEST(ShaderApplication, surfacesAreSelectedForTheScriptAndTheSelectionComesBack)
{
    ApplyCase apply(VDShaderDef::Surface);
    auto* paint = new OxDefaultMaterial(QStringLiteral("Paint"));
    auto* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    auto* glass = new OxDefaultMaterial(QStringLiteral("Glass"));
    OxNode* box = addNode(QStringLiteral("Box"), {{paint, skin}});
    // Paint is used by Box and by the second shape of Ball, so selecting by material has to look
    // at every shape of a node.
    OxNode* ball = addNode(QStringLiteral("Ball"), {{glass}, {paint}});
    OxNode* empty = addNode(QStringLiteral("Empty"));
    // The selection that must be found again at the end: the nodes Empty and Ball with Empty as
    // primary, and the surface Glass.
    oxScene->selectNode(empty);
    oxScene->selectNode(ball);
    oxScene->setPrimarySelection(empty);
    glass->select(true);

    const QList<OxMaterial*> listed = {paint};
    applySurfaceShader(&listed, apply.definition, true, VDShaderDef::Surface, nullptr, 0, false);
    // Paint stands on both Box and Ball, so both are selected for the script. Empty is left out
    // during the run although the user had selected it, and Glass gives way to Paint.
    EXPECT_EQ(appliedRecord(), QStringLiteral("false|undefined|false|undefined|Box,Ball|Paint"));
    // Surfaces stay as they are selected unless the operation selects them.
    applySurfaceShader(nullptr, apply.definition, false, VDShaderDef::Surface, nullptr, 0, false);
    // With no list, the nodes that have surfaces are selected. The third argument is false, so the
    // surface selection is left alone and still shows Glass.
    EXPECT_EQ(appliedRecord(), QStringLiteral("false|undefined|false|undefined|Box,Ball|Glass"));
    // An empty list differs from a null one: it selects no node and no surface, yet the script
    // still runs.
    const QList<OxMaterial*> none;
    applySurfaceShader(&none, apply.definition, true, VDShaderDef::Surface, nullptr, 0, false);
    EXPECT_EQ(appliedRecord(), QStringLiteral("false|undefined|false|undefined||"));

    EXPECT_EQ(oxScene->getNumSelectedNodes(), 2);
    // Box was selected only for the runs, so it must be off again, while the two nodes selected at
    // the start are back.
    EXPECT_TRUE(box && !box->isSelected());
    EXPECT_TRUE(ball->isSelected() && empty->isSelected());
    EXPECT_EQ(oxScene->getPrimarySelection(), empty);
    EXPECT_TRUE(glass->isSelected());
    EXPECT_FALSE(paint->isSelected() || skin->isSelected());
}

TEST(ShaderApplication, withoutDefinitionOrResetTheSurfacesBecomeDefaultMaterials)
{
    ApplyCase apply(VDShaderDef::Surface);
    auto* shared = new OxDefaultMaterial(QStringLiteral("Shared"));
    shared->setLabel(QStringLiteral("Old label"));
    shared->setDiffuseColor(QColor(10, 20, 30));
    // A QPointer becomes null when its object is deleted, so it shows later that the old material
    // is really gone and not just taken out of the shapes.
    const QPointer<OxMaterial> old = shared;
    auto* kept = new OxDefaultMaterial(QStringLiteral("Kept"));
    OxNode* first = addNode(QStringLiteral("First"), {{shared}, {kept}});
    OxNode* second = addNode(QStringLiteral("Second"), {{shared}});
    const QList<OxMaterial*> listed = {shared};
    // A null definition with the reset flag off runs no script; it replaces the listed materials
    // directly.
    applySurfaceShader(&listed, nullptr, false, VDShaderDef::Surface, nullptr, 0, false);
    OxMaterial* inFirst = first->getObject()->getShape(0)->getMaterial(0);
    OxMaterial* inSecond = second->getObject()->getShape(0)->getMaterial(0);
    ASSERT_NE(qobject_cast<OxDefaultMaterial*>(inFirst), nullptr);
    EXPECT_TRUE(old.isNull());
    // Both nodes shared one material before, so they must share one replacement; a new one for
    // each shape would break that link.
    EXPECT_EQ(inFirst, inSecond);
    EXPECT_EQ(inFirst->getDiffuseColor(), QColor(10, 20, 30));
    EXPECT_EQ(inFirst->getName(), QStringLiteral("Shared"));
    // Name and diffuse colour are carried over, but "Old label" is not: the new label equals the
    // name.
    EXPECT_EQ(inFirst->getLabel(), QStringLiteral("Shared"));
    // This material was not in the list, so the same object must still be in its shape.
    EXPECT_EQ(first->getObject()->getShape(1)->getMaterial(0), kept);
    EXPECT_TRUE(appliedRecord().isEmpty());
}

namespace {

// Replaces the reset templates by ones that record their markers and
// control line; the real ones come back afterwards.
struct RecordingResetTemplates {
    RecordingResetTemplates()
    {
        // Static storage keeps the bytes alive after the constructor, because addEmbeddedResource
        // is given only a pointer and a size.
        static const QByteArray text = "var g_bFORCE_VIEWPORT = false;\n"
                                       "applied = [ \"%TYPE%\", \"%TYPE1%\", g_bFORCE_VIEWPORT ].join( \"|\" );\n";
        for (const char* key : {"T_CAMERA_RESET", "T_SURFACE_RESET", "T_LIGHT_RESET"})
            addEmbeddedResource(key, text.constData(), text.size());
        // The templates are loaded after the resources were replaced, so that the resets use the
        // recording text.
        loadScriptTemplates();
    }
    ~RecordingResetTemplates()
    {
        // The order matters: the real resources must be registered before the templates are loaded
        // again, or the recording text would stay in use for later tests.
        registerEmbeddedTemplates();
        loadScriptTemplates();
    }
};

} // namespace

TEST(ShaderApplication, resetsRunTheirTemplateWithTheShaderTypeOfTheirRow)
{
    // Its definition is not used here; the case provides the empty scene, question list and
    // record.
    ApplyCase apply(VDShaderDef::Surface);
    RecordingResetTemplates templates;
    addNode(QStringLiteral("Box"), {{new OxDefaultMaterial(QStringLiteral("Paint"))}});

    resetCameraShader(VDShaderDef::Imager, true, 0);
    EXPECT_EQ(appliedRecord(), QStringLiteral("OxRSLShader.Imager|OxRSLShader.Imager|true"));
    const char* const volumes[] = {"OxRSLShader.VolumeAtmosphere", "OxRSLShader.VolumeInterior", "OxRSLShader.VolumeExterior"};
    // Kinds start at 1 and the array at 0, so kind 2 is compared with volumes[1], the interior
    // type. A single arg() fills both places of %1, as the two markers must receive the same type.
    for (int kind = 1; kind <= 3; ++kind) {
        resetCameraShader(VDShaderDef::Volume, false, kind);
        EXPECT_EQ(appliedRecord(), QStringLiteral("%1|%1|false").arg(QLatin1String(volumes[kind - 1])));
        applySurfaceShader(nullptr, nullptr, false, VDShaderDef::Volume, nullptr, kind, true);
        EXPECT_EQ(appliedRecord(), QStringLiteral("%1|%1|false").arg(QLatin1String(volumes[kind - 1])));
    }
    // A light type applied to surfaces means an area light, so the marker becomes LightArea.
    applySurfaceShader(nullptr, nullptr, false, VDShaderDef::Light, nullptr, 0, true);
    EXPECT_EQ(appliedRecord(), QStringLiteral("OxRSLShader.LightArea|OxRSLShader.LightArea|false"));
    applySurfaceShader(nullptr, nullptr, false, VDShaderDef::Displacement, nullptr, 0, true);
    EXPECT_EQ(appliedRecord(), QStringLiteral("OxRSLShader.Displacement|OxRSLShader.Displacement|false"));
    resetLightShader();
    // The light reset has no type to put in, so both markers stay in the text as they are.
    EXPECT_EQ(appliedRecord(), QStringLiteral("%TYPE%|%TYPE1%|false"));

    // Rows without a type run nothing.
    resetCameraShader(VDShaderDef::Volume, false, 5);
    resetCameraShader(VDShaderDef::Surface, false, 1);
    applySurfaceShader(nullptr, nullptr, false, VDShaderDef::Surface, nullptr, 0, true);
    applySurfaceShader(nullptr, nullptr, false, VDShaderDef::Volume, nullptr, 0, true);
    EXPECT_TRUE(appliedRecord().isEmpty());
    // No node was selected at the start, so whatever the resets selected for their scripts must be
    // undone.
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 0);

    // The volume question: Escape answers as "&Interior".
    OxQuestions::queueCancel();
    // The argument is passed on as the viewport flag, which is why the record ends in true here
    // and in false for the second question.
    askResetVolumeShader(true);
    EXPECT_EQ(appliedRecord(), QStringLiteral("OxRSLShader.VolumeInterior|OxRSLShader.VolumeInterior|true"));
    // Choices count from 0 and kinds from 1, so choice 2 is kind 3, the exterior volume.
    OxQuestions::queueChoice(2);
    askResetVolumeShader(false);
    EXPECT_EQ(appliedRecord(), QStringLiteral("OxRSLShader.VolumeExterior|OxRSLShader.VolumeExterior|false"));
    EXPECT_EQ(OxQuestions::askedQuestions().value(0),
              QStringLiteral("Select type of Volume shader: Please select the type of the Volume shader to reset."));
}

namespace {

// Answers the next naming dialog when it shows: notes its default text,
// enters `name` and accepts; `then` runs before the dialog closes.
void answerNameDialog(QString* shownDefault, const QString& name, const std::function<void()>& then = {})
{
    // The naming dialog blocks the call under test in its own event loop, so the answer is
    // scheduled beforehand and the timer fires inside that loop. The lambda copies its arguments,
    // but the text behind `shownDefault` must still exist when it runs.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<OxShaderBuilderNameDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        *shownDefault = dialog->m_name->text();
        dialog->m_name->setText(name);
        // Runs before accept() lets the operation go on, so it can prepare the answers to whatever
        // comes next.
        if (then)
            then();
        dialog->accept();
    });
}

// Dialogs show only with a main window.
class ShaderNaming : public oxtest::MainWindowTest {};

} // namespace

TEST_F(ShaderNaming, anEnteredNameInUseIsRefusedAndAskedForAgain)
{
    ApplyCase apply(VDShaderDef::Imager);
    addNode(QStringLiteral("Taken"));
    // This test needs the real dialog to appear, so unattended mode is switched off for the call
    // and put back to its former state afterwards.
    const bool unattended = OxQuestions::isUnattended();
    OxQuestions::setUnattended(false);
    QString firstDefault;
    QString secondDefault;
    // The second answer is scheduled from inside the first. If both timers were started here, both
    // could fire in the first dialog. The Ok is for the message that refuses "Taken".
    answerNameDialog(&firstDefault, QStringLiteral("Taken"), [&secondDefault] {
        OxQuestions::queueButton(QMessageBox::Ok);
        answerNameDialog(&secondDefault, QStringLiteral("Fresh"));
    });
    applyCameraShader(apply.definition, nullptr, true, false);
    OxQuestions::setUnattended(unattended);
    EXPECT_EQ(firstDefault, QStringLiteral("Shader 1"));
    // The second dialog starts with the refused name, so the user can correct it instead of
    // starting from a new proposal.
    EXPECT_EQ(secondDefault, QStringLiteral("Taken"));
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList({QStringLiteral("Create new Camera"),
                           QStringLiteral("Shader Execution Error: A camera node with the name chosen already exists, please "
                                          "choose another name."),
                           QStringLiteral("Create new Camera")}));
    // Only the free name reaches the script; the refused one was stopped before anything ran.
    EXPECT_EQ(appliedRecord(), QStringLiteral("true|Fresh|false|undefined||"));
}
