/*
 * Checks the OBJ reader at two levels. The lower one calls the reader directly through readShape,
 * renders the mesh as one line of text with oxDumpObjShape and compares that with an expected
 * string. The upper one goes through oxApp's import manager and looks at the return code, the last
 * error, the log, the node count and the undo stack. Scene, undo stack and log outlive a single
 * test, so the fixture empties the first two around each test, and log checks read only the text
 * added after a remembered length.
 */
#include <QColor>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "expectnextline.h"
#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxfileiokeys.h"
#include "oxfileiosettings.h"
#include "oximportmgr.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxtextinputfile.h"
#include "oxtexture.h"
#include "oxundostack.h"

#include "oxobjimporter.h"
#include "oxobjimportkeys.h"
#include "oxobjimporttest.h"
#include "oxobjtestdata.h"
#include "oxreaderfailures.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

namespace {

// The returned pointer owns the shape. It is null when the reader made none, because qobject_cast
// passes null through, so callers assert it before use. A shape can also come back together with a
// nonzero code, as it does when only the material library is broken; that is why the code is
// handed out separately.
std::unique_ptr<OxPolyShape> readShape(const QString& path, const OxFileIOSettings& options, unsigned* result = nullptr)
{
    OxShape* shape = nullptr;
    const unsigned code = OxObjImporter().readGeometry(path, &shape, options);
    if (result)
        *result = code;
    return std::unique_ptr<OxPolyShape>(qobject_cast<OxPolyShape*>(shape));
}

// Holds bare pointers, so the texts must live until the last test has run, as string literals do.
struct SceneCase {
    const char* name;
    const char* obj;
    // An option turned off for this case, or null.
    const char* disabledOption;
    // The exact line oxDumpObjShape must return, so a change to the dump format means changing
    // these strings too.
    const char* expected;
};

// Needs neither the registered plugin nor an empty scene, since these cases construct the reader
// themselves and add nothing to the scene.
class ObjSceneTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(ObjSceneTest, BuildsTheExpectedMesh)
{
    OxTestFolder files;
    const QString path = files.write(QStringLiteral("case.obj"), GetParam().obj);
    OxFileIOSettings options = oxObjTestOptions();
    // With an option off the reader skips the matching data instead of refusing the file: without
    // IncludeVT the face "1/1 2/2 3/1" is still a triangle, but its corners become 0/-1 1/-1 2/-1.
    if (GetParam().disabledOption)
        options.setBoolValue(QLatin1String(GetParam().disabledOption), false);
    // Starts nonzero so that the 0 expected below has to come from the read.
    unsigned result = 1;
    const auto shape = readShape(path, options, &result);
    EXPECT_EQ(result, 0u);
    ASSERT_TRUE(shape);
    EXPECT_EQ(oxDumpObjShape(*shape).toStdString(), GetParam().expected);
    QString problem;
    // The dump shows only what the mesh contains; isValid checks its consistency as well and names
    // the problem it finds.
    EXPECT_TRUE(shape->getPolyMesh()->isValid(&problem)) << problem.toStdString();
}

// OBJ indices count from 1 and the dump's from 0, so corner 4/1 reads 3/0. Faces are listed by
// kind, tris before quads before polys, not in file order. A corner without a UV reads -1 in a
// mesh without UVs but 0 in a mesh that has them, as the five-corner face of the first case shows.
// Faces before the first usemtl take material 0, "default", and a second "usemtl red" reuses red's
// index 1. A negative index counts back from the latest vertex: with four read, -4 is vertex 0.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ObjSceneTest,
    ::testing::Values(SceneCase{"GroupsAndMaterials",
                                "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 0 0\nvt 0 0\nvt 1 0\nvt 1 1\n"
                                "f 1/1 2/2 3/3\ng a b\nusemtl red\nf 1/1 2/2 3/3 4/1\ng b\nusemtl blue\nf 1 2 3 4 5\n"
                                "usemtl red\nf 2/2 3/3 5/1\n",
                                nullptr,
                                "v5 vt3 | tri m0 0/0 1/1 2/2 | tri m1 1/1 2/2 4/0 | quad m1 0/0 1/1 2/2 3/0 | "
                                "poly m2 0/0 1/0 2/0 3/0 4/0 | g 'a' q0 | g 'b' t1 q0 p0 | mtl default,red,blue"},
                      SceneCase{"NegativeIndicesAndContinuation", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf -4 -3 \\\n-2 -1\n",
                                nullptr, "v4 vt0 | quad m0 0/-1 1/-1 2/-1 3/-1 | mtl default"},
                      SceneCase{"TwoCornerFaceAddsNothing", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 0 0\nf 1 2\nf 3 4 5\n",
                                nullptr, "v5 vt0 | tri m0 2/-1 3/-1 4/-1 | mtl default"},
                      SceneCase{"VerticesOnly", "v 0 0 0\nv 1 0 0\n", nullptr, "v2 vt0"},
                      SceneCase{"GroupsOff", "v 0 0 0\nv 1 0 0\nv 1 1 0\ng a\nf 1 2 3\ng b\nf 3 2 1\n", OxObjImportKeys::IncludeG,
                                "v3 vt0 | tri m0 0/-1 1/-1 2/-1 | tri m0 2/-1 1/-1 0/-1 | g '' t0,1 | mtl default"},
                      SceneCase{"UVsOff", "v 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nvt 1 1\nf 1/1 2/2 3/1\n",
                                OxObjImportKeys::IncludeVT, "v3 vt0 | tri m0 0/-1 1/-1 2/-1 | mtl default"},
                      SceneCase{"SurfacesOff", "v 0 0 0\nv 1 0 0\nv 1 1 0\nusemtl red\nf 1 2 3\nusemtl blue\nf 1 3 2\n",
                                OxObjImportKeys::IncludeUsemtl,
                                "v3 vt0 | tri m0 0/-1 1/-1 2/-1 | tri m0 0/-1 2/-1 1/-1 | mtl default"}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

// Tests that go through the import manager build on this fixture. They compare absolute counts,
// such as one node or one undo step, which holds only if nothing is left over from the test
// before.
class ObjImporterTest : public ::testing::Test {
protected:
    // Googletest runs this once for each suite, and the parameterized suites below inherit it, so
    // the registration has to tolerate being called again.
    static void SetUpTestSuite() { oxRegisterObjImportPlugin(); }
    void SetUp() override
    {
        oxScene->clear();
        oxUndoStack->clear();
    }
    void TearDown() override
    {
        oxScene->clear();
        oxUndoStack->clear();
    }
    // Googletest builds a new fixture object for each test, so files written by one test are not
    // found through this member by the next.
    OxTestFolder files;
};

TEST_F(ObjImporterTest, ImportingAddsOneNodeWithTheShapeInOneUndoStep)
{
    const QString path = objTestData(QStringLiteral("cube.obj"));
    ASSERT_EQ(oxApp->getImportMgr()->importFile(path), 0u) << oxApp->getImportMgr()->getLastError().toStdString();
    ASSERT_EQ(oxScene->getNumNodes(), 1);
    OxNode* node = oxScene->getNode(0);
    EXPECT_EQ(node->getName(), QStringLiteral("cube_8"));
    // The label is the file's base name; the node's name carries a suffix as well.
    EXPECT_EQ(node->getLabel(), QStringLiteral("cube"));
    ASSERT_TRUE(node->getObject());
    auto* shape = qobject_cast<OxPolyShape*>(node->getObject()->getCurrentShape());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getLabel(), QStringLiteral("cube"));
    EXPECT_EQ(oxDumpObjShape(*shape).toStdString(),
              "v8 vt4 | quad m0 0/0 1/1 2/2 3/3 | quad m0 4/0 7/1 6/2 5/3 | quad m1 0/0 4/1 5/2 1/3 | "
              "quad m1 1/0 5/1 6/2 2/3 | quad m1 2/0 6/1 7/2 3/3 | quad m1 4/0 0/1 3/2 7/3 | "
              "g 'caps' q0,1 | g 'sides' q2,3,4,5 | mtl red,blue");
    // The default preset: 1 unit = 8 ft.
    EXPECT_FLOAT_EQ(shape->getPolyMesh()->getVertex(6).y, 243.84f);

    // Node, object and shape must arrive as a single undo step: one undo empties the scene and one
    // redo brings the node back.
    EXPECT_EQ(oxUndoStack->count(), 1);
    oxUndoStack->undo();
    EXPECT_EQ(oxScene->getNumNodes(), 0);
    oxUndoStack->redo();
    EXPECT_EQ(oxScene->getNumNodes(), 1);
}

TEST_F(ObjImporterTest, CompressedFileImportsLikeThePlainOne)
{
    const auto plain = readShape(objTestData(QStringLiteral("cube.obj")), oxObjTestOptions());
    const auto compressed = readShape(objTestData(QStringLiteral("cube.obz")), oxObjTestOptions());
    ASSERT_TRUE(plain && compressed);
    EXPECT_EQ(oxDumpObjShape(*compressed), oxDumpObjShape(*plain));
    // The dump gives only the number of vertices, so their coordinates have to be compared
    // separately.
    EXPECT_EQ(compressed->getPolyMesh()->getVertices(), plain->getPolyMesh()->getVertices());
}

// The message is matched as a part of the last error, so it need not include whatever surrounds
// it, such as a path.
struct BadCase {
    const char* name;
    const char* obj;
    const char* message;
};

// A face line of 301 tokens.
const std::string kLongFace = [] {
    std::string text = "v 0 0 0\nv 1 0 0\nv 1 1 0\nf";
    // 100 rounds of three indices plus the leading "f" make 301 tokens, over the reader's limit of
    // 256. All indices are valid, so the token count is the only reason to refuse the line.
    for (int i = 0; i < 100; ++i)
        text += " 1 2 3";
    return text + "\n";
}();

// ObjImporterTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base and make its members ambiguous.
class BadObjImportTest : public ObjImporterTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadObjImportTest, ReportsTheLineAndLeavesTheSceneAlone)
{
    const QString path = files.write(QStringLiteral("bad.obj"), GetParam().obj);
    EXPECT_EQ(oxApp->getImportMgr()->importFile(path), OxImporter::ReadFailed);
    EXPECT_TRUE(oxApp->getImportMgr()->getLastError().contains(QLatin1String(GetParam().message)))
        << oxApp->getImportMgr()->getLastError().toStdString();
    // A refused file must leave no trace, neither a node nor an undo step that would undo nothing.
    EXPECT_EQ(oxScene->getNumNodes(), 0);
    EXPECT_EQ(oxUndoStack->count(), 0);
}

TEST_F(ObjImporterTest, RefusesFilesItCannotRead)
{
    // Lines the reader does not know are skipped: an empty file or one of
    // another format still imports, as an object without geometry.
    expectReaderRefusesBadFiles(
        [](const QString& path) {
            // The callback tells the helper the outcome through its string: empty means the file
            // was accepted, anything else is the error text. It also checks after each attempt
            // that no node was added.
            OxImportMgr* importMgr = oxApp->getImportMgr();
            const unsigned result = importMgr->importFile(path);
            EXPECT_EQ(oxScene->getNumNodes(), 0);
            return result == OxImporter::ReadOk ? QString() : importMgr->getLastError();
        },
        QStringLiteral("obj"), {OxBadFile::Missing, OxBadFile::Unreadable});
}

INSTANTIATE_TEST_SUITE_P(Faults, BadObjImportTest,
                         ::testing::Values(BadCase{"ZeroIndex", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 0 1 2\n",
                                                   "Bad vertex reference 0 (3 vertices so far) on line 4 in OxObjImporter"},
                                           BadCase{"PastTheEnd", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 4\n",
                                                   "Bad vertex reference 4 (3 vertices in all) on line 4 in OxObjImporter"},
                                           BadCase{"TooFarBack", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf -4 1 2\n",
                                                   "Bad vertex reference -4 (3 vertices so far) on line 4 in OxObjImporter"},
                                           BadCase{"TooManyTokens", kLongFace.c_str(),
                                                   "Line has more than 256 tokens on line 4 in OxObjImporter"}),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST_F(ObjImporterTest, WhatWasLeftOutIsLoggedAndTheImportSucceeds)
{
    // The file defines one UV, so corner 2/2 points past the end. The face itself is kept and
    // loses its UVs, and the "l" element is only counted.
    const QString path = files.write(QStringLiteral("loose.obj"), "v 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nf 1/1 2/2 3/1\nl 1 2\n");
    // The log also holds the output of earlier tests; its length now marks where this import's
    // part begins.
    const int logged = oxtest::readLog().size();
    EXPECT_EQ(oxApp->getImportMgr()->importFile(path), OxImporter::ReadOk);
    EXPECT_EQ(oxScene->getNumNodes(), 1);
    const QString log = oxtest::readLog().mid(logged);
    EXPECT_TRUE(
        log.contains(QLatin1String("1 face refers to UVs the file does not define (first on line 5); its UVs were left out")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("1 line and 0 point elements were left out"))) << log.toStdString();
}

// ---- damaged files ----------------------------------------------------------

// A model of vertex, UV and face lines whose byte counts put the cuts at a
// quarter, a half and three quarters inside lines.
QByteArray damageModel()
{
    QByteArray text = "# a model\ng body\n";
    for (int i = 0; i < 12; ++i)
        text += "v " + QByteArray::number(i * 0.125, 'f', 4) + " " + QByteArray::number(i % 3) + ".5 -0.0625\n";
    text += "vt 0 0\nvt 1 0\nvt 1 1\n";
    for (int i = 1; i <= 9; ++i)
        text += "f " + QByteArray::number(i) + "/1 " + QByteArray::number(i + 1) + "/2 " + QByteArray::number(i + 2) + "/3 " +
                QByteArray::number(i + 3) + "/1\n";
    return text;
}

struct DamagedObj {
    std::string title;
    QByteArray text;
    // Refused with this message, or imported with it as the one warning.
    bool refused;
    QString message;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamagedObj. Failures then show the title instead of a dump of the object's bytes.
void PrintTo(const DamagedObj& c, std::ostream* os)
{
    *os << c.title;
}

std::vector<DamagedObj> damagedObjFiles()
{
    const QByteArray model = damageModel();
    QByteArray zeroed = model;
    // Zeros where a crash left a vertex line half written: vertex 4 keeps its x.
    const int at = zeroed.indexOf("v 0.3750");
    // Skips the 8 characters of "v 0.3750" and overwrites the next 10 without changing the length.
    // The line's newline survives, so the lines after it keep their numbers.
    zeroed.replace(at + 8, 10, QByteArray(10, '\0'));
    std::vector<DamagedObj> cases = {
        {"empty", "", true, "is not an OBJ file: no vertex found"},
        {"zeros", QByteArray(256, '\0'), true, "is not an OBJ file: no vertex found"},
        {"zeros inside a vertex", zeroed, false,
         "1 vertex line lacks three finite coordinates (line 6); 4 faces that use it were left out"},
        {"garbage in a vertex", QByteArray(model).replace("v 0.1250 1.5", "v 0.1250 #?!"), false,
         "1 vertex line lacks three finite coordinates (line 4); 2 faces that use it were left out"},
        {"numbers out of range", QByteArray(model).replace("v 0.2500 2.5 -0.0625", "v 1e39 nan inf"), false,
         "1 vertex line lacks three finite coordinates (line 5); 3 faces that use it were left out"},
    };
    for (int percent : {25, 50, 75}) {
        const QByteArray cut = model.left(model.size() * percent / 100);
        cases.push_back({"cut at " + std::to_string(percent) + "%", cut, false,
                         QStringLiteral("the file ends inside line %1: it may be cut short").arg(cut.count('\n') + 1)});
    }
    return cases;
}

class DamagedObjImportTest : public ObjImporterTest, public ::testing::WithParamInterface<DamagedObj> {};

TEST_P(DamagedObjImportTest, IsRefusedOrSaysOnceWhatWasLeftOut)
{
    const DamagedObj& c = GetParam();
    const QString path = files.write(QStringLiteral("damaged.obj"), c.text);
    // Taken before the import so that the counts below cover this import alone.
    const int logged = oxtest::readLog().size();
    const unsigned result = oxApp->getImportMgr()->importFile(path);
    const QString log = oxtest::readLog().mid(logged);
    if (c.refused) {
        EXPECT_NE(result, OxImporter::ReadOk);
        const QString error = oxApp->getImportMgr()->getLastError();
        // The error must name the file as well as the reason.
        EXPECT_TRUE(error.contains(c.message) && error.contains(QLatin1String("damaged.obj"))) << error.toStdString();
        EXPECT_EQ(oxScene->getNumNodes(), 0);
        EXPECT_EQ(oxUndoStack->count(), 0);
        return;
    }
    EXPECT_EQ(result, OxImporter::ReadOk) << oxApp->getImportMgr()->getLastError().toStdString();
    EXPECT_EQ(oxScene->getNumNodes(), 1);
    // Exactly one mention is wanted, neither silence nor a repeat for each damaged face. Case is
    // ignored so that the message may also begin a sentence.
    EXPECT_EQ(log.count(c.message, Qt::CaseInsensitive), 1) << log.toStdString();
    // The message itself sets how many losses may be reported: one for the damaged vertices, none
    // for the cut files. A further "left out" in the log would be a loss the case does not expect.
    EXPECT_EQ(log.count(QLatin1String("left out")), c.message.count(QLatin1String("left out"))) << log.toStdString();
}

// The titles contain blanks and percent signs, which googletest does not allow in test names, so
// the cases go by their index and PrintTo supplies the title.
INSTANTIATE_TEST_SUITE_P(Table, DamagedObjImportTest, ::testing::ValuesIn(damagedObjFiles()));

// Files an OBJ file names lie beside it or below its folder.
TEST_F(ObjImporterTest, LibrariesAndMapsOutsideTheFolderAreNotRead)
{
    const OxTestFolder outside;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The image and the library really exist one level above the model folder, so their absence
    // from the result shows that they were not used, not that they were missing.
    ASSERT_TRUE(image.save(files.filePath(QStringLiteral("red.png"))));
    files.write(QStringLiteral("lib.mtl"), "newmtl red\nKd 1 0 0\n");
    // The second map path first goes down into "sub" and then climbs two levels, so it ends
    // outside the folder without starting with "..".
    files.write(QStringLiteral("model/maps.mtl"), "newmtl red\nmap_Kd ../red.png\nmap_bump sub/../../red.png\n");
    const QByteArray faces = "v 0 0 0\nv 1 0 0\nv 1 1 0\nusemtl red\nf 1 2 3\n";
    const QString climbing = files.write(QStringLiteral("model/climbing.obj"), "mtllib ../lib.mtl\n" + faces);
    const QString mapped = files.write(QStringLiteral("model/mapped.obj"), "mtllib maps.mtl\n" + faces);
    int logged = oxtest::readLog().size();
    auto shape = readShape(climbing, oxObjTestOptions());
    ASSERT_TRUE(shape);
    // The material exists even though its library is not read, because the usemtl line names it;
    // only its colour is missing.
    EXPECT_NE(qobject_cast<OxDefaultMaterial*>(shape->findMaterial(QStringLiteral("red")))->getDiffuseColor(), QColor(Qt::red));
    EXPECT_TRUE(oxtest::readLog().mid(logged).contains(
        QLatin1String("The material library ../lib.mtl leads out of the folder of climbing.obj and is not read.")));

    logged = oxtest::readLog().size();
    shape = readShape(mapped, oxObjTestOptions());
    ASSERT_TRUE(shape);
    auto* red = qobject_cast<OxDefaultMaterial*>(shape->findMaterial(QStringLiteral("red")));
    EXPECT_FALSE(red->getColorMap());
    EXPECT_FALSE(red->getBumpMap());
    const QString log = oxtest::readLog().mid(logged);
    // Both maps are listed in one message, under the paths as the library writes them.
    EXPECT_TRUE(log.contains(QStringLiteral("2 texture file(s) not found: ../red.png, sub/../../red.png."))) << log.toStdString();
}

TEST_F(ObjImporterTest, MissingFileIsReportedAndChangesNothing)
{
    OxImportMgr* importMgr = oxApp->getImportMgr();
    // A file that cannot be opened has its own code, distinct from the ReadFailed that bad content
    // gives.
    EXPECT_EQ(importMgr->importFile(files.filePath(QStringLiteral("absent.obj"))), OxImporter::CannotOpen);
    EXPECT_TRUE(importMgr->getLastError().endsWith(QLatin1String("absent.obj: the file cannot be opened")))
        << importMgr->getLastError().toStdString();
    EXPECT_EQ(oxScene->getNumNodes(), 0);
    EXPECT_EQ(oxUndoStack->count(), 0);
}

TEST_F(ObjImporterTest, MaterialLibrarySetsColoursStrengthsAndMaps)
{
    files.write(QStringLiteral("model.obj"),
                "mtllib model.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nusemtl red\nf 1 2 3\nusemtl blue\nf 3 2 1\n");
    files.write(QStringLiteral("model.mtl"),
                "newmtl green\nKd 0 1 0\n"
                "newmtl red\nKd 0.5 0.5 0.5\nKs 1.5 -0.2 0.25\nd 0.75\nNi 1.33\nmap_Kd tex\\red.png\n"
                "map_Ks missing.png\n"
                "newmtl blue\nKa 0 0 1\nTr 0.5\nmap_bump -bm 0.5 bump.png\n");
    // QImage::save does not create folders, so "tex" must exist first.
    QDir(files.path()).mkpath(QStringLiteral("tex"));
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(files.filePath(QStringLiteral("tex/red.png"))));
    ASSERT_TRUE(image.save(files.filePath(QStringLiteral("bump.png"))));

    unsigned result = 1;
    const auto shape = readShape(files.filePath(QStringLiteral("model.obj")), oxObjTestOptions(), &result);
    EXPECT_EQ(result, 0u);
    ASSERT_TRUE(shape);
    // The library also defines green, which no face uses, so only red and blue may appear. There
    // is no default material because each face follows a usemtl.
    ASSERT_EQ(shape->getNumMaterials(), 2);
    auto* red = qobject_cast<OxDefaultMaterial*>(shape->findMaterial(QStringLiteral("red")));
    auto* blue = qobject_cast<OxDefaultMaterial*>(shape->findMaterial(QStringLiteral("blue")));
    ASSERT_TRUE(red && blue);
    // Colour parts are scaled by 255 and cut off, not rounded: 0.5 gives 127.5 and so 127.
    EXPECT_EQ(red->getDiffuseColor(), QColor(127, 127, 127, 255));
    // Parts outside 0 to 1 are clamped first: 1.5 becomes 255, -0.2 becomes 0, and 0.25 gives
    // 63.75, cut to 63.
    EXPECT_EQ(red->getSpecularColor(), QColor(255, 0, 63, 255));
    EXPECT_FLOAT_EQ(red->getBaseOpacity(), 0.75f);
    EXPECT_FLOAT_EQ(red->getIndexOfRefraction(), 1.33f);
    ASSERT_TRUE(red->getColorMap());
    // The library writes the path with a backslash, which has to be read as a folder separator.
    EXPECT_TRUE(red->getColorMap()->getFilename().endsWith(QLatin1String("tex/red.png")));
    // A map that cannot be found leaves its slot empty and does not fail the read; the result
    // above is still 0.
    EXPECT_EQ(red->getSpecularMap(), nullptr);
    EXPECT_EQ(blue->getAmbientColor(), QColor(0, 0, 255, 255));
    EXPECT_FLOAT_EQ(blue->getBaseOpacity(), 0.5f);
    ASSERT_TRUE(blue->getBumpMap());
    EXPECT_TRUE(blue->getBumpMap()->getFilename().endsWith(QLatin1String("bump.png")));
}

// Map statements with options and names with blanks find their images; the
// libraries of one "mtllib" line are all read; what is missing (a map, a
// library) is named in the import's one warning.
TEST_F(ObjImporterTest, MapsWithOptionsAndSpacedNamesComeInAndLossesAreOneWarning)
{
    files.write(QStringLiteral("model.obj"), "mtllib first.mtl second\\ lib.mtl gone.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\n"
                                             "usemtl skin\nf 1 2 3\nusemtl cloth\nf 3 2 1\nl 1 2\n");
    // Options take differing numbers of values, here two after -o, three after -s and one after
    // -clamp. The name is what remains, with its blanks, whether quoted or not.
    files.write(QStringLiteral("first.mtl"), "newmtl skin\nmap_Kd -o 0.1 0.1 -s 1 1 1 -clamp on texture 01.png\n"
                                             "map_bump -bm 1 -blendu on \"bump map.png\"\nmap_Ks -mm 0 1 lost.png\n");
    files.write(QStringLiteral("second lib.mtl"), "newmtl cloth\nmap_Kd -blendv off -imfchan r cloth.png\n");
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const char* name : {"texture 01.png", "bump map.png", "cloth.png"})
        ASSERT_TRUE(image.save(files.filePath(QLatin1String(name))));

    const int logged = oxtest::readLog().size();
    ASSERT_EQ(oxApp->getImportMgr()->importFile(files.filePath(QStringLiteral("model.obj"))), 0u);
    ASSERT_EQ(oxScene->getNumNodes(), 1);
    OxShape* shape = oxScene->getNodeList().first()->getObject()->getCurrentShape();
    auto* skin = qobject_cast<OxDefaultMaterial*>(shape->findMaterial(QStringLiteral("skin")));
    auto* cloth = qobject_cast<OxDefaultMaterial*>(shape->findMaterial(QStringLiteral("cloth")));
    ASSERT_TRUE(skin && cloth);
    ASSERT_TRUE(skin->getColorMap());
    EXPECT_TRUE(skin->getColorMap()->getFilename().endsWith(QLatin1String("/texture 01.png")));
    ASSERT_TRUE(skin->getBumpMap());
    EXPECT_TRUE(skin->getBumpMap()->getFilename().endsWith(QLatin1String("/bump map.png")));
    ASSERT_TRUE(cloth->getColorMap());
    EXPECT_TRUE(cloth->getColorMap()->getFilename().endsWith(QLatin1String("/cloth.png")));

    const QString log = oxtest::readLog().mid(logged);
    EXPECT_EQ(log.count(QStringLiteral("Warning: ")), 1) << log.toStdString();
    // Takes the text after "Warning: " up to the end of its line, so the losses looked for below
    // must all stand in that one line.
    const QString warning = log.section(QStringLiteral("Warning: "), 1).section(QLatin1Char('\n'), 0, 0);
    for (const char* named : {"model.obj: ", "lost.png", "gone.mtl", "1 line and 0 point elements"})
        EXPECT_TRUE(warning.contains(QLatin1String(named))) << named << " in " << warning.toStdString();
}

TEST_F(ObjImporterTest, BrokenMaterialLibraryFailsTheImportButNotAGeometryRead)
{
    std::string library = "newmtl default\nmap_bump";
    for (int i = 0; i < 300; ++i)
        library += " -o";
    files.write(QStringLiteral("broken.mtl"), QByteArray::fromStdString(library + " bump.png\n"));
    const QString path = files.write(QStringLiteral("broken.obj"), "mtllib broken.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n");

    unsigned result = 0;
    // A direct read still hands over the geometry along with the library's error code. The import
    // manager, further down, returns the same code but adds nothing to the scene.
    EXPECT_TRUE(readShape(path, oxObjTestOptions(), &result));
    EXPECT_EQ(result, 101u);

    EXPECT_EQ(oxApp->getImportMgr()->importFile(path), 101u);
    EXPECT_TRUE(
        oxApp->getImportMgr()->getLastError().contains(QLatin1String("Line has more than 256 tokens on line 2 in OxObjImporter")))
        << oxApp->getImportMgr()->getLastError().toStdString();
    EXPECT_EQ(oxScene->getNumNodes(), 0);
    EXPECT_EQ(oxUndoStack->count(), 0);
}

TEST_F(ObjImporterTest, MissingOrSwitchedOffMaterialLibraryKeepsTheGeometry)
{
    const QString path = files.write(QStringLiteral("lonely.obj"), "mtllib nowhere.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n");
    unsigned result = 1;
    // An absent library is no error, unlike a broken one: the code stays 0 and the triangle is
    // there.
    auto shape = readShape(path, oxObjTestOptions(), &result);
    EXPECT_EQ(result, 0u);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getPolyMesh()->getNumTris(), 1);

    files.write(QStringLiteral("switched.mtl"), "newmtl default\nKd 1 0 0\n");
    const QString switched =
        files.write(QStringLiteral("switched.obj"), "mtllib switched.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n");
    OxFileIOSettings options = oxObjTestOptions();
    shape = readShape(switched, options);
    ASSERT_TRUE(shape);
    // The face has no usemtl and so uses the material "default", which the library defines in red.
    // Reading the same file again with the option off shows that the colour came from the library.
    EXPECT_EQ(shape->getMaterial(0)->getDiffuseColor(), QColor(255, 0, 0));
    options.setBoolValue(QLatin1String(OxObjImportKeys::IncludeMtllib), false);
    shape = readShape(switched, options);
    ASSERT_TRUE(shape);
    EXPECT_NE(shape->getMaterial(0)->getDiffuseColor(), QColor(255, 0, 0));
}

TEST_F(ObjImporterTest, EmbeddedGeometryEndsAtTheClosingBraceAndKeepsTheLineCount)
{
    const QString path = files.write(QStringLiteral("embedded.txt"), "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n}\nnext\n");
    OxTextInputFile file(path, false, true);
    ASSERT_TRUE(file.open());
    // Starts at 10 to show that the reader adds to the caller's count. Three vertices, one face
    // and the closing brace are five lines, which gives 15.
    int lineCounter = 10;
    OxShape* read = nullptr;
    EXPECT_EQ(OxObjImporter().readObjStream(file, &read, &lineCounter, oxObjTestOptions()), 0u);
    // The caller owns the shape that readObjStream hands out.
    std::unique_ptr<OxShape> shape(read);
    ASSERT_TRUE(qobject_cast<OxPolyShape*>(shape.get()));
    EXPECT_EQ(oxDumpObjShape(*qobject_cast<OxPolyShape*>(shape.get())).toStdString(),
              "v3 vt0 | tri m0 0/-1 1/-1 2/-1 | mtl default");
    EXPECT_EQ(lineCounter, 15);
    // The reader must stop right after the brace, because the rest of the stream belongs to the
    // caller.
    expectNextLineStartsWith(file, "next");
}

TEST_F(ObjImporterTest, AnnouncesItsFilesAndOptions)
{
    OxObjImporter importer;
    EXPECT_TRUE(importer.acceptsFile(QStringLiteral("a/b.obj")));
    EXPECT_TRUE(importer.acceptsFile(QStringLiteral("b.obz")));
    // The extension is compared with regard to case.
    EXPECT_FALSE(importer.acceptsFile(QStringLiteral("b.OBJ")));
    EXPECT_FALSE(importer.acceptsFile(QStringLiteral("b.mtl")));
    EXPECT_EQ(importer.getExtension(1), QStringLiteral("obz"));
    // An index past the last extension gives an empty string.
    EXPECT_EQ(importer.getExtension(2), QString());
    EXPECT_EQ(importer.getFilterDescription(), QStringLiteral("Wavefront Object"));
    OxFileIOSettings options;
    importer.getDefaultOptions(options);
    QStringList keys;
    for (int i = 0; i < options.getNumValues(); ++i)
        keys << options.getKey(i);
    // The order of the keys is checked as well as their presence.
    EXPECT_EQ(keys.join(',').toStdString(), "Preset,LatAxis,VertAxis,DepthAxis,InvertLat,InvertVert,InvertDepth,Scale,"
                                            "IncludeG,IncludeVT,IncludeUsemtl,IncludeMtllib");
    EXPECT_EQ(options.getStringValue(QStringLiteral("Preset")), QStringLiteral("Veltra (1 unit = 8ft)"));
    EXPECT_FLOAT_EQ(options.getFloatValue(QStringLiteral("Scale")), 243.84f);
    // findImporter hands over an importer that the caller has to delete.
    std::unique_ptr<OxImporter> found(oxApp->getImportMgr()->findImporter(QStringLiteral("x/y.obz")));
    EXPECT_TRUE(qobject_cast<OxObjImporter*>(found.get()));
}

TEST_F(ObjImporterTest, AxisOptionsConvertTheVertices)
{
    const QString path = files.write(QStringLiteral("point.obj"), "v 1 2 3\n");
    OxFileIOSettings options = oxObjTestOptions(2.0f);
    options.setBoolValue(QLatin1String(OxFileIOKeys::SwapYZ), true);
    options.setBoolValue(QLatin1String(OxFileIOKeys::InvertLat), true);
    const auto shape = readShape(path, options);
    ASSERT_TRUE(shape);
    // With scale 2 the point (1, 2, 3) becomes (2, 4, 6). Swapping Y and Z turns it to (2, 6, -4):
    // one axis changes sign, so it is a rotation and not a mirroring. Inverting the lateral axis
    // then gives (-2, 6, -4).
    const OxVec3 vertex = shape->getPolyMesh()->getVertex(0);
    EXPECT_FLOAT_EQ(vertex.x, -2.0f);
    EXPECT_FLOAT_EQ(vertex.y, 6.0f);
    EXPECT_FLOAT_EQ(vertex.z, -4.0f);
}

} // namespace
