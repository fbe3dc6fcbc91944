/*
 * Checks the import manager from choosing an importer to the undo step, the signals, the error
 * text and the log, and then the axis conversion by itself. Import tests write a small file into
 * the fixture's folder, pass its path to importFile and compare the returned code, the last error,
 * the scene and the undo stack. A code of 0 means success. Scene, undo stack and saved options are
 * shared through the application, so the tests count nodes and undo steps from the empty state the
 * fixture sets up. The axis tests need neither files nor a scene.
 */
#include "oximportmgr.h"

#include "oxapp.h"
#include "oxaxisconverter.h"
#include "oxfilefilter.h"
#include "oxfileiosettings.h"
#include "oximporter.h"
#include "oximportfixture.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "oxtestshapeimporter.h"
#include "oxundostack.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ImportMgrTest : public OxImportFixture {
protected:
    // Runs once per suite, and the derived failure suite inherits it, so it runs again there. The
    // registration function looks the class up first, which makes the repeat harmless.
    static void SetUpTestSuite() { oxRegisterTestShapeImporter(); }
    OxImportMgr* importMgr() const { return oxApp->getImportMgr(); }
};

TEST_F(ImportMgrTest, FindsTheImporterByExtensionAndOffersItsFiles)
{
    // The caller owns the importer it gets, hence the unique_ptr. The extension matches in any
    // case and the file need not exist, while a bare "tshape" is a name without an extension and
    // finds nothing.
    std::unique_ptr<OxImporter> importer(importMgr()->findImporter(QStringLiteral("shapes/b.TSHAPE")));
    EXPECT_TRUE(qobject_cast<OxTestShapeImporter*>(importer.get()));
    EXPECT_EQ(importMgr()->findImporter(QStringLiteral("b.txt")), nullptr);
    EXPECT_EQ(importMgr()->findImporter(QStringLiteral("tshape")), nullptr);
    const OxFileFilter filter = importMgr()->makeFileFilter();
    ASSERT_GE(filter.getNumFilters(), 2);
    EXPECT_EQ(filter.getName(0), QStringLiteral("All Importable Files"));
    EXPECT_TRUE(filter.getExtensions(0).contains(QStringLiteral("tshape")));
    EXPECT_TRUE(filter.toString().contains(QLatin1String("Test Shapes (*.tshape)"))) << filter.toString().toStdString();
}

TEST_F(ImportMgrTest, ImportsIntoTheSceneInOneUndoStep)
{
    const QString path = write(QStringLiteral("tri.tshape"), "triangle");
    ASSERT_EQ(importMgr()->importFile(path), 0u) << importMgr()->getLastError().toStdString();
    EXPECT_TRUE(importMgr()->getLastError().isEmpty());
    ASSERT_EQ(oxScene->getNumNodes(), 1);
    OxNode* node = oxScene->getNode(0);
    // The node takes its name from the file's base name, "tri", and its label from the one the
    // importer set on the shape.
    EXPECT_EQ(node->getName(), QStringLiteral("tri"));
    EXPECT_EQ(node->getLabel(), QStringLiteral("Triangle"));
    ASSERT_TRUE(node->getObject() && node->getObject()->getCurrentShape());
    EXPECT_EQ(node->getObject()->getGeometry()->getNumVertices(), 3);
    EXPECT_EQ(oxUndoStack->count(), 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Import tri.tshape"));
    oxUndoStack->undo();
    EXPECT_EQ(oxScene->getNumNodes(), 0);
}

// What the import adds comes between the two signals, also for a failed one,
// so listeners can treat an import like a scene load.
TEST_F(ImportMgrTest, SignalsFrameEveryImportAndTheNodesItAdds)
{
    QStringList events;
    const QObject listener; // the connections end with the test
    QObject::connect(importMgr(), &OxImportMgr::fileImportStarting, &listener,
                     [&events] { events << QStringLiteral("starting"); });
    QObject::connect(importMgr(), &OxImportMgr::fileImported, &listener, [&events] { events << QStringLiteral("imported"); });
    QObject::connect(oxScene, &OxScene::nodeAdded, &listener, [&events](OxNode* node) { events << node->getName(); });
    ASSERT_EQ(importMgr()->importFile(write(QStringLiteral("tri.tshape"), "triangle")), 0u);
    EXPECT_EQ(events, QStringList({"starting", "tri", "imported"}));
    events.clear();
    // No importer accepts this file, yet both signals are still sent, with no node between them. A
    // listener that suspends work on the first signal can thus rely on the second.
    EXPECT_NE(importMgr()->importFile(QStringLiteral("missing.txt")), 0u);
    EXPECT_EQ(events, QStringList({"starting", "imported"}));
}

// One way an import can fail and what must be reported for it. The name becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct FailureCase {
    const char* name;
    const char* file;
    const char* content; // null: the file is not written
    unsigned code;
    const char* message; // %1 stands for the file's path
};

class ImportFailureTest : public ImportMgrTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ImportFailureTest, IsReportedAndLeavesTheSceneUnchanged)
{
    const FailureCase& c = GetParam();
    const QString path = c.content ? write(QLatin1String(c.file), c.content) : folder.filePath(QLatin1String(c.file));
    EXPECT_EQ(importMgr()->importFile(path), c.code);
    // The placeholder is filled with replace() because several messages have none, and arg() would
    // print a warning for those. Messages from the importer hold the short file name, those from
    // the manager the whole path.
    EXPECT_EQ(importMgr()->getLastError(), QString::fromLatin1(c.message).replace(QLatin1String("%1"), path));
    EXPECT_EQ(oxScene->getNumNodes(), 0);
    EXPECT_EQ(oxUndoStack->count(), 0);
}

// In the "NoGeometry" case the importer itself returns ReadOk with a null shape; it is the manager
// that turns this into ReadFailed with a message of its own.
INSTANTIATE_TEST_SUITE_P(
    Failures, ImportFailureTest,
    ::testing::Values(
        FailureCase{"ImporterError", "x.tshape", "square", OxImporter::ReadFailed, "Unknown shape \"square\" in x.tshape"},
        FailureCase{"NoGeometry", "x.tshape", "nothing", OxImporter::ReadFailed, "x.tshape holds no geometry"},
        FailureCase{"Missing", "absent.tshape", nullptr, OxImporter::CannotOpen, "Cannot open %1: the file cannot be opened"},
        FailureCase{"NoImporter", "notes.txt", "words", OxImporter::NotRecognised,
                    "Cannot open %1: no importer accepts this file"},
        FailureCase{"Cancelled", "x.tshape", "cancel", OxImporter::ReadCancelled, "The import of %1 was cancelled"},
        FailureCase{"ShownByTheImporter", "x.tshape", "boxed", OxImporter::ReadFailed, "The boxed shape of x.tshape was shown"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(ImportMgrTest, AFailureIsLoggedOnceAndACancelNotAtAll)
{
    struct Case {
        const char* content;
        const char* logged; // null: nothing is logged as a warning
    };
    for (const Case& c : {Case{"square", "Unknown shape \"square\" in y.tshape"},
                          Case{"boxed", "The boxed shape of y.tshape was shown"}, Case{"cancel", nullptr}}) {
        const QString path = write(QStringLiteral("y.tshape"), c.content);
        // The log keeps growing over the tests, so its length before the import marks where this
        // import's own text begins.
        const int logged = oxtest::readLog().size();
        EXPECT_NE(importMgr()->importFile(path), 0u) << c.content;
        const QString log = oxtest::readLog().mid(logged);
        // "boxed" reports through errorShown() instead of error(), and must still leave exactly
        // one warning.
        EXPECT_EQ(log.count(QStringLiteral("Warning: ")), c.logged ? 1 : 0) << c.content << ": " << log.toStdString();
        EXPECT_TRUE(!c.logged || log.contains(QLatin1String(c.logged))) << log.toStdString();
    }
}

TEST_F(ImportMgrTest, SavedOptionsOverlayTheDefaults)
{
    const QString path = write(QStringLiteral("tri.tshape"), "triangle");
    OxTestShapeImporter importer;
    OxFileIOSettings options;
    ASSERT_TRUE(importer.getOptions(options, true)); // no main window: nothing is asked
    EXPECT_FLOAT_EQ(options.getFloatValue(QStringLiteral("Size")), 1.0f);
    options.setFloatValue(QStringLiteral("Size"), 3.0f);
    importer.saveOptions(options);

    OxShape* read = nullptr;
    ASSERT_EQ(importer.readFile(path, &read), 0u);
    // readFile hands the shape over to the caller. Each result gets its own unique_ptr before the
    // raw pointer is used again, so neither shape leaks.
    std::unique_ptr<OxShape> saved(read);
    EXPECT_FLOAT_EQ(saved->getGeometry()->getVertex(1).x, 3.0f);

    // Options passed in win over the saved ones: the size is 7 here although 3 is saved.
    OxFileIOSettings given;
    given.setFloatValue(QStringLiteral("Size"), 7.0f);
    ASSERT_EQ(importer.readFile(path, &read, &given), 0u);
    std::unique_ptr<OxShape> explicitOptions(read);
    EXPECT_FLOAT_EQ(explicitOptions->getGeometry()->getVertex(1).x, 7.0f);

    // The manager passes no options, so the saved size counts. Vertex 2 is (0, size, 0), and its y
    // of 3 also shows that the explicit 7 was used for that one read and not saved.
    ASSERT_EQ(importMgr()->importFile(path), 0u);
    EXPECT_FLOAT_EQ(oxScene->getNode(0)->getObject()->getGeometry()->getVertex(2).y, 3.0f);
}

TEST_F(ImportMgrTest, ScriptsImportThroughTheManager)
{
    const QString good = write(QStringLiteral("tri.tshape"), "triangle");
    const QString bad = write(QStringLiteral("bad.tshape"), "square");
    // Both paths go into one arg() call, so a "%2" inside the first path would not be taken for a
    // placeholder. The script compares with the bare number 98, which has to stay equal to the
    // code for an unknown shape, ReadFailed.
    const QString script =
        write(QStringLiteral("import.kya"),
              QStringLiteral("var importMgr = oxApp.getImportMgr();\n"
                             "if (importMgr.importFile('%1') != 0) throw new Error(importMgr.getLastError());\n"
                             "if (importMgr.importFile('%2') != 98) throw new Error('no failure');\n"
                             "if (importMgr.getLastError().indexOf('square') < 0) throw new Error('no reason');\n")
                  .arg(good, bad)
                  .toUtf8());
    EXPECT_TRUE(oxApp->runScriptFile(script));
    // One node: the good file's triangle. The failed second import added nothing.
    EXPECT_EQ(oxScene->getNumNodes(), 1);
}

// A preset (".kya", any case) is applied, not imported: its changes, its own
// undo step among them, make one step named after the file.
TEST_F(ImportMgrTest, PresetsAreAppliedInOneUndoStep)
{
    const OxFileFilter filter = importMgr()->makeFileFilter();
    EXPECT_TRUE(filter.getExtensions(0).contains(QStringLiteral("kya")));
    EXPECT_TRUE(filter.toString().endsWith(QLatin1String(";;Presets (*.kya)"))) << filter.toString().toStdString();

    // A is added outside any undo step of the script and B inside one. Both must end up in the
    // single step of the import, so one undo removes the two nodes.
    const QString path = write(QStringLiteral("boxes.KYA"), "var a = new OxNode(); a.setName( 'A' ); Scene.addNode( a );\n"
                                                            "beginUndo();\n"
                                                            "var b = new OxNode(); b.setName( 'B' ); Scene.addNode( b );\n"
                                                            "acceptUndo( 'the preset\\'s own step' );\n");
    ASSERT_EQ(importMgr()->importFile(path), 0u) << importMgr()->getLastError().toStdString();
    EXPECT_TRUE(importMgr()->getLastError().isEmpty());
    EXPECT_EQ(oxScene->getNumNodes(), 2);
    EXPECT_EQ(oxUndoStack->count(), 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Apply Preset boxes.KYA"));
    oxUndoStack->undo();
    EXPECT_EQ(oxScene->getNumNodes(), 0);
}

// A preset that fails, to run or to parse, is reported and leaves the scene
// and the undo stack as they were.
TEST_F(ImportMgrTest, AFailingPresetIsReportedAndChangesNothing)
{
    // The first script throws between beginUndo() and a missing acceptUndo(), so the step it left
    // open has to be rolled back along with the node added before it. The throw is on the script's
    // fourth line, which the message must name. The second script does not parse, so none of it
    // runs.
    const struct {
        const char* file;
        const char* content;
        const char* reason;
    } cases[] = {
        {"throws.kya",
         "var a = new OxNode(); Scene.addNode( a );\nbeginUndo();\nScene.addNode( new OxNode() );\n"
         "throw new Error( 'no such bone' );\n",
         "line 4: Error: no such bone"},
        {"broken.kya", "var a = new OxNode(; Scene.addNode( a );\n", "line 1: "},
    };
    for (const auto& c : cases) {
        const QString path = write(QLatin1String(c.file), c.content);
        EXPECT_EQ(importMgr()->importFile(path), unsigned(OxImporter::ReadFailed)) << c.file;
        const QString error = importMgr()->getLastError();
        EXPECT_TRUE(error.startsWith(QStringLiteral("Script error in %1 ").arg(path))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_EQ(oxScene->getNumNodes(), 0) << c.file;
        EXPECT_EQ(oxUndoStack->count(), 0) << c.file;
    }
    // A missing preset gives ReadFailed, unlike a missing shape file, which gives CannotOpen.
    EXPECT_EQ(importMgr()->importFile(folder.filePath(QStringLiteral("absent.kya"))), unsigned(OxImporter::ReadFailed));
    EXPECT_TRUE(importMgr()->getLastError().contains(QLatin1String("absent.kya")));
}

// Settings for one conversion and where they must take the file point. The coordinates 1, 2 and 3
// differ, so a swapped or inverted axis shows in the result.
struct AxisCase {
    const char* name;
    const char* settings; // OxSettings text form
    OxVec3 expected;      // of the file point (1, 2, 3)
};

class AxisConverterTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisConverterTest, MapsFileAxesToTheSceneAndBack)
{
    OxSettings settings;
    ASSERT_TRUE(settings.fromString(QLatin1String(GetParam().settings)));
    OxAxisConverter toScene(OxAxisConverter::Import);
    toScene.setConversion(settings);
    OxVec3 point(1, 2, 3);
    toScene.convertOrientation(point);
    EXPECT_FLOAT_EQ(point.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(point.y, GetParam().expected.y);
    EXPECT_FLOAT_EQ(point.z, GetParam().expected.z);

    // Export with the reciprocal scale (a percentage there) gives the file point back.
    settings.setFloatValue(QStringLiteral("Scale"), 100.0f / settings.getFloatValue(QStringLiteral("Scale"), 1.0f));
    OxAxisConverter toFile(OxAxisConverter::Export);
    toFile.setConversion(settings);
    toFile.convertOrientation(point);
    EXPECT_NEAR(point.x, 1.0f, 1e-5f);
    EXPECT_NEAR(point.y, 2.0f, 1e-5f);
    EXPECT_NEAR(point.z, 3.0f, 1e-5f);
}

// A writer of normals turns them with the axes but leaves their length: it
// sets the scale factor to 1 for them and back.
TEST(AxisConverterScale, aDirectionTurnsUnscaledWhileTheFactorIsOne)
{
    OxSettings settings;
    ASSERT_TRUE(settings.fromString(QStringLiteral("\"Scale\" = 50.0f; \"SwapYZ\" = true;")));
    OxAxisConverter toFile(OxAxisConverter::Export);
    toFile.setConversion(settings);
    // An export scale of 50 percent is held as the factor 0.5.
    EXPECT_FLOAT_EQ(toFile.getScaleFactor(), 0.5f);
    toFile.setScaleFactor(1.0f);
    OxVec3 normal(0, 1, 0);
    toFile.convertOrientation(normal);
    EXPECT_FLOAT_EQ(normal.y, 0.0f);
    EXPECT_FLOAT_EQ(normal.z, 1.0f);
    // The factor must be put back before points are converted again. The point (0, 4, 0) then
    // turns to the z axis and is halved, giving z = 2.
    toFile.setScaleFactor(0.5f);
    OxVec3 point(0, 4, 0);
    toFile.convertOrientation(point);
    EXPECT_FLOAT_EQ(point.z, 2.0f);
}

// In "Axes" x takes the file's z (3), depth takes its x (1), and the remaining y becomes the
// inverted vertical (-2). In "RepeatedAxis..." Y would serve both as lateral and as vertical axis,
// so the axis choice is dropped and the point stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Conversions, AxisConverterTest,
    ::testing::Values(AxisCase{"Identity", "", OxVec3(1, 2, 3)}, AxisCase{"Scale", "\"Scale\" = 2.5f;", OxVec3(2.5f, 5, 7.5f)},
                      AxisCase{"ZUp", "\"SwapYZ\" = true;", OxVec3(1, 3, -2)},
                      AxisCase{"Axes", "\"LatAxis\" = \"Z\"; \"DepthAxis\" = \"X\"; \"InvertVert\" = true;", OxVec3(3, -2, 1)},
                      AxisCase{"RepeatedAxisKeepsTheFileAxes", "\"LatAxis\" = \"Y\";", OxVec3(1, 2, 3)}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

} // namespace
