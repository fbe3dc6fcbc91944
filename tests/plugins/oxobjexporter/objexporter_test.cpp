/*
 * Tests the OBJ exporter by writing real files and reading them back as text, and through assimp
 * where it is installed. The fixture fills the global scene with a welded figure and three props
 * whose vertex, face and material counts are known, so the expected numbers can be summed by hand.
 * Most tests go through a helper that runs the exporter without its dialog and returns its result
 * code, 0 for success. Later tests make a run fail, by an exception, a kill or a full disk, and
 * check that the earlier files survive. Reports and queued answers are shared by the process, so
 * tests empty them before counting.
 */
#include "oxbone.h"
#include "oxcolladatools.h"
#include "oxdefaultmaterial.h"
#include "oxfileiosettings.h"
#include "oximagemgr.h"
#include "oxmap.h"
#include "oxmodifier.h"
#include "oxobject.h"
#include "oxobjexporter.h"
#include "oxpolyshape.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsubdshape.h"
#include "oxtestfolder.h"
#include "oxweld.h"
#include "smalldisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A strip of `rows` quads from y0 up, two vertices wide, UVs by choice.
OxPolyMesh* objStrip(float y0, int rows, bool withUVs, int materials = 1)
{
    // Row r owns vertices 2r on the left and 2r + 1 on the right, so a strip of n quads has 2(n +
    // 1) vertices. UVs are appended in step with the vertices, which is why a corner can use its
    // vertex index as its UV index too. Without UVs the unused map is deleted here and the corners
    // carry -1.
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map, QStringLiteral("default"));
    for (int r = 0; r <= rows; ++r) {
        mesh->addVertex(OxVec3(-1, y0 + float(r), 0));
        mesh->addVertex(OxVec3(1, y0 + float(r), 0));
        uvs->appendPnt2Value(OxPnt2(0, float(r) / float(rows)));
        uvs->appendPnt2Value(OxPnt2(1, float(r) / float(rows)));
    }
    if (withUVs)
        mesh->setUVList(uvs);
    else
        delete uvs;
    // One normal facing the viewer, shared by every corner.
    mesh->setNormalArray(1);
    mesh->getNormalsPtr()[0] = OxVec3(0, 0, 1);
    mesh->beginEdit(true);
    for (int r = 0; r < rows; ++r) {
        // Rows take the materials in turn: with two of them, row 0 uses index 0 and row 1 uses
        // index 1. The shape must hold at least that many, in that order.
        mesh->activateMaterial(r % materials);
        mesh->startFace();
        // This order runs counterclockwise when seen from positive z, in agreement with the shared
        // normal (0, 0, 1).
        for (int v : {2 * r, 2 * r + 1, 2 * r + 3, 2 * r + 2})
            mesh->addFaceEdge(v, withUVs ? v : -1, 0);
        mesh->finishFace();
    }
    mesh->finishEdit();
    return mesh;
}

OxObject* objectOf(OxShape* shape, std::initializer_list<OxMaterial*> materials)
{
    // The order of the list matters, since faces refer to their material by its index.
    for (OxMaterial* material : materials)
        shape->addMaterial(material);
    auto* object = new OxObject(shape->getName());
    object->addShape(shape);
    return object;
}

OxPolyShape* polyShape(OxPolyMesh* mesh, const QString& name)
{
    auto* shape = new OxPolyShape(name);
    shape->setPolyMesh(mesh);
    return shape;
}

// The test scene: a figure "Figure_B" of three welded bones in "skin", a prop
// with two materials ("skin" again, and "cloth" with a colour map), a
// subdivision prop and a prop without UVs.
class ObjExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scene outlives a single test, so leftovers would change the counts that the tests
        // expect.
        oxScene->clear();
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        mapPath = folder.filePath(QStringLiteral("cloth.png"));
        ASSERT_TRUE(picture.save(mapPath));
        auto* figure = new OxSkeleton(QStringLiteral("Figure_B"));
        figure->setLabel(QStringLiteral("Figure B"));
        auto* skin = new OxDefaultMaterial(QStringLiteral("skin"));
        OxNode* parent = figure;
        QList<OxBone*> bones;
        // Bone b covers y from 2b to 2b + 2, so neighbouring strips meet in two vertices at the
        // same place. A weld joins a bone with the one before it, hence none for the first: 3 * 6
        // vertices less 2 * 2 leave 14. All three bones share one material object, which must
        // therefore come out as one library entry.
        for (int b = 0; b < 3; ++b) {
            auto* bone = new OxBone(QStringLiteral("bone%1").arg(b));
            bone->setObject(objectOf(polyShape(objStrip(float(2 * b), 2, true), bone->objectName()), {skin}));
            parent->addNodeChild(bone);
            if (b > 0)
                figure->addWeld(new OxWeld(bone, bones.last()));
            bones.append(bone);
            parent = bone;
        }
        oxScene->addNode(figure);

        auto* cloth = new OxDefaultMaterial(QStringLiteral("cloth"));
        // 51, 102 and 255 out of 255 give the round values 0.2, 0.4 and 1 in the library.
        cloth->setDiffuseColor(QColor(51, 102, 255));
        cloth->setColorMap(OxImageMgr::sharedImage(mapPath));
        // The sheet's skin is a separate object with the same name as the figure's, which forces
        // the exporter to rename it. The cloth is one object used by all three props.
        addProp(QStringLiteral("sheet"), polyShape(objStrip(10, 2, true, 2), QStringLiteral("sheet")),
                {new OxDefaultMaterial(QStringLiteral("skin")), cloth});
        auto* cage = new OxSubDShape(QStringLiteral("cushion"));
        // The strip is held by a temporary shared pointer, which lets go of it at the end of the
        // statement, once the cage has been made from it.
        cage->setSubDMesh(OxSubDMesh::fromPolyMesh(*OxTSharedPointer<OxPolyMesh>(objStrip(20, 1, true))));
        addProp(QStringLiteral("cushion"), cage, {cloth});
        addProp(QStringLiteral("plain"), polyShape(objStrip(30, 1, false), QStringLiteral("plain")), {cloth});
    }
    void TearDown() override { oxScene->clear(); }

    void addProp(const QString& name, OxShape* shape, std::initializer_list<OxMaterial*> materials)
    {
        auto* node = new OxNode(name);
        node->setObject(objectOf(shape, materials));
        oxScene->addNode(node);
    }

    unsigned exportSilently(const QString& path, std::initializer_list<std::pair<const char*, bool>> flags)
    {
        // RunSilent keeps the dialog away. A scale of 100 writes coordinates unchanged, so tests
        // can look for the scene's own numbers. The flags are set last.
        OxFileIOSettings options;
        options.setIntValue(QStringLiteral("RunSilent"), 1);
        options.setFloatValue(QStringLiteral("Scale"), 100.0f);
        for (const auto& flag : flags)
            options.setBoolValue(QLatin1String(flag.first), flag.second);
        OxObjExporter exporter;
        return exporter.write(path, &options);
    }

    static QString read(const QString& path)
    {
        // A file that cannot be opened gives the same empty text as an empty file; where the
        // difference matters, a test checks for the file itself.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    // The first captured part of each line that matches.
    static QStringList captures(const QString& text, const QString& pattern)
    {
        // The multiline option lets ^ and $ match at the ends of each line instead of the ends of
        // the whole text.
        QStringList found;
        auto it = QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text);
        while (it.hasNext())
            found << it.next().captured(1);
        return found;
    }

    static int count(const QString& text, const QString& pattern)
    {
        return text.count(QRegularExpression(pattern, QRegularExpression::MultilineOption));
    }

    OxTestFolder folder;
    QString mapPath;
};

} // namespace

// assimp reads the file in every corner form: the welded figure's 18 - 4
// vertices, the props' own, every face.
TEST_F(ObjExport, assimpReadsEveryCornerForm)
{
    // A skip rather than a failure, so the other tests still give a result on a machine without
    // the tool.
    if (!OxColladaTools::hasAssimp())
        GTEST_SKIP() << "assimp is not installed";
    struct Case {
        const char* what;
        bool normals, uvs;
        const char* corner;
    };
    const Case cases[] = {{"v", false, false, "f \\d+ \\d+ \\d+"},
                          {"v/vt", false, true, "f \\d+/\\d+ \\d+/\\d+"},
                          {"v/vt/vn", true, true, "f \\d+/\\d+/\\d+"},
                          {"v//vn", true, false, "f \\d+//\\d+"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The slashes of the form become underscores, as they would otherwise split the path into
        // folders. The space in the name stays and makes assimp follow a library reference from
        // such a file.
        const QString path = folder.filePath(
            QStringLiteral("scene %1.obj").arg(QString::fromLatin1(c.what).replace(QLatin1Char('/'), QLatin1Char('_'))));
        ASSERT_EQ(
            exportSilently(path, {{"WeldSeams", true}, {"RemoveUnusedVerts", true}, {"WriteVN", c.normals}, {"WriteVT", c.uvs}}),
            0u);
        const QString text = read(path);
        EXPECT_TRUE(text.startsWith(QStringLiteral("# Exported from Nuvora 3.0\nmtllib ")));
        // The welded figure gives 14 vertices, the sheet 6, the cushion 4 and the plain prop 4,
        // together 28.
        EXPECT_EQ(count(text, QStringLiteral("^v ")), 14 + 6 + 4 + 4);
        // One match is enough: the plain prop has no UVs, so its corners take a shorter form than
        // the rest when texture indices are on.
        EXPECT_GT(count(text, QLatin1String(c.corner)), 0) << text.toStdString();
        const OxColladaTools::Result info = OxColladaTools::assimpRawInfo(path);
        ASSERT_TRUE(info.ok()) << info.output.toStdString();
        // Three bones with two quads make 6, then come the sheet's 2 and one each for cushion and
        // plain. The word boundary keeps 10 from matching the start of a longer number such as
        // 100.
        EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("Faces:\\s+%1\\b").arg(6 + 2 + 1 + 1))))
            << info.output.toStdString();
        for (const char* name : {"'skin'", "'skin_sheet'", "'cloth'"})
            EXPECT_TRUE(info.output.contains(QLatin1String(name))) << name << info.output.toStdString();
    }
}

TEST_F(ObjExport, theLibraryNamesEachMaterialOnceWithItsMapAndColour)
{
    // The space shows how the library is named: the OBJ file keeps it, while the MTL file and the
    // mtllib line that refers to it use an underscore.
    const QString path = folder.filePath(QStringLiteral("my scene.obj"));
    ASSERT_EQ(exportSilently(path, {}), 0u);
    const QString obj = read(path);
    EXPECT_TRUE(obj.contains(QStringLiteral("mtllib my_scene.mtl\n")));
    const QString mtl = read(folder.filePath(QStringLiteral("my_scene.mtl")));
    // Six geometries use these materials, but there are three material objects, and an object is
    // written once however often it is used.
    EXPECT_EQ(count(mtl, QStringLiteral("^newmtl ")), 3);
    for (const char* name : {"newmtl skin\n", "newmtl skin_sheet\n", "newmtl cloth\n"})
        EXPECT_TRUE(mtl.contains(QLatin1String(name))) << name << mtl.toStdString();
    EXPECT_TRUE(mtl.contains(QStringLiteral("Kd 0.2 0.4 1\n"))) << mtl.toStdString();
    // Not collected: the map's own file, bare; nothing copied.
    EXPECT_TRUE(mtl.contains(QStringLiteral("map_Kd %1\n").arg(mapPath))) << mtl.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Maps"))));
    // assimp takes the colour and the map path as written.
    if (OxColladaTools::hasAssimp()) {
        const OxColladaTools::Result dump = OxColladaTools::assimpDump(path);
        ASSERT_TRUE(dump.ok()) << dump.output.toStdString();
        EXPECT_TRUE(dump.output.contains(QStringLiteral("0.200000 0.400000 1.000000"))) << dump.output.toStdString();
        EXPECT_TRUE(dump.output.contains(QStringLiteral("\"%1\"").arg(mapPath))) << dump.output.toStdString();
        // Quotes written around the map path would become part of the file name, and the dump
        // would show them escaped.
        EXPECT_FALSE(dump.output.contains(QStringLiteral("&quot;"))) << dump.output.toStdString();
    }
    // The sheet switches material between its quads; the subdivision cage's
    // patch writes one "f" of four corners.
    EXPECT_TRUE(obj.contains(QStringLiteral("usemtl skin_sheet\n"))) << obj.toStdString();
    EXPECT_TRUE(obj.contains(QStringLiteral("usemtl cloth\n")));
}

TEST_F(ObjExport, collectingCopiesTheMapsBesideTheLibrary)
{
    const QString path = folder.filePath(QStringLiteral("collected.obj"));
    // With ConvertMaps the library refers to a copy by a path relative to itself, and the PNG
    // picture arrives there as a JPEG.
    ASSERT_EQ(exportSilently(path, {{"ConvertMaps", true}}), 0u);
    const QString mtl = read(folder.filePath(QStringLiteral("collected.mtl")));
    EXPECT_TRUE(mtl.contains(QStringLiteral("map_Kd Maps/cloth.jpg\n"))) << mtl.toStdString();
    QImage copy(folder.filePath(QStringLiteral("Maps/cloth.jpg")));
    ASSERT_FALSE(copy.isNull());
    // JPEG is lossy, so the red channel is only expected to stay near 255.
    EXPECT_GT(qRed(copy.pixel(1, 1)), 200);
}

// A geometry without UVs writes its corners without a texture index, which
// would name another node's coordinates.
TEST_F(ObjExport, aPropWithoutUVsWritesNoTextureIndex)
{
    const QString path = folder.filePath(QStringLiteral("uvs.obj"));
    ASSERT_EQ(exportSilently(path, {{"WriteO", true}}), 0u);
    const QString obj = read(path);
    // The plain prop was added to the scene last, so the text from its "o" line to the end holds
    // no other node's faces, and a slash found there could only be its own.
    const int plain = obj.indexOf(QStringLiteral("o plain\n"));
    ASSERT_GE(plain, 0);
    const QString tail = obj.mid(plain);
    EXPECT_TRUE(tail.contains(QRegularExpression(QStringLiteral("\nf \\d+ \\d+ \\d+ \\d+\n")))) << tail.toStdString();
    EXPECT_FALSE(tail.contains(QLatin1Char('/')));
}

TEST_F(ObjExport, resultsOfCancelledAndUnopenableRuns)
{
    OxObjExporter exporter;
    OxQuestions::reset();
    // Result 0 stands for a dialog that was turned down. It is used up by the next call, which
    // passes no settings and so asks the user.
    OxQuestions::queueDialogResult(0);
    const QString path = folder.filePath(QStringLiteral("cancelled.obj"));
    EXPECT_EQ(exporter.write(path, nullptr), 100u);
    EXPECT_FALSE(QFile::exists(path));
    OxFileIOSettings silent;
    silent.setIntValue(QStringLiteral("RunSilent"), 1);
    // Taking the reports also empties the list, so the count below sees this run's alone.
    OxFileIO::takeReports();
    EXPECT_EQ(exporter.write(folder.filePath(QStringLiteral("missing/folder/x.obj")), &silent), 512u);
    // The reason, not a code.
    EXPECT_EQ(OxFileIO::takeReports().join(QString()).count(QStringLiteral("No such file or directory")), 1);
    OxQuestions::reset();
}

TEST_F(ObjExport, anEmptySceneGivesTheHeaderAndAnEmptyLibrary)
{
    oxScene->clear();
    const QString path = folder.filePath(QStringLiteral("empty.obj"));
    ASSERT_EQ(exportSilently(path, {}), 0u);
    EXPECT_EQ(read(path), QStringLiteral("# Exported from Nuvora 3.0\nmtllib empty.mtl\n"));
    // Checked apart from the contents, because read() gives an empty text for a missing file too.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("empty.mtl"))));
    EXPECT_TRUE(read(folder.filePath(QStringLiteral("empty.mtl"))).isEmpty());
}

// Same-named materials of other nodes take the node's (or figure's) label,
// then a number.
TEST_F(ObjExport, materialNamesAreMadeUnique)
{
    oxScene->clear();
    auto* figureA = new OxSkeleton(QStringLiteral("A"));
    figureA->setLabel(QStringLiteral("Figure A"));
    auto* figureB = new OxSkeleton(QStringLiteral("B"));
    figureB->setLabel(QStringLiteral("Figure B"));
    // One bone goes to figure A and three to figure B, each with its own material object named
    // skin.
    const char* const owners[] = {"A", "B", "B", "B"};
    QList<OxMaterial*> materials;
    for (int i = 0; i < 4; ++i) {
        auto* bone = new OxBone(QStringLiteral("part%1").arg(i));
        materials.append(new OxDefaultMaterial(QStringLiteral("skin")));
        bone->setObject(objectOf(polyShape(objStrip(float(i), 1, true), bone->objectName()), {materials.last()}));
        (owners[i][0] == 'A' ? figureA : figureB)->addNodeChild(bone);
    }
    auto* spaced = new OxDefaultMaterial(QStringLiteral("Skin Tone"));
    oxScene->addNode(figureA);
    oxScene->addNode(figureB);
    addProp(QStringLiteral("toned"), polyShape(objStrip(9, 1, true), QStringLiteral("toned")), {spaced});
    const QString path = folder.filePath(QStringLiteral("names.obj"));
    ASSERT_EQ(exportSilently(path, {}), 0u);
    const QString mtl = read(folder.filePath(QStringLiteral("names.mtl")));
    // The pattern allows no white space in a name, so an entry with a space left in it would be
    // missing from the list and fail the comparison.
    const QStringList names = captures(mtl, QStringLiteral("^newmtl (\\S+)$"));
    // The first skin keeps its bare name. The next is taken, so it gets the label Figure B, not
    // the node name B, with the space replaced; after that a number is counted up from 1.
    EXPECT_EQ(names, (QStringList{"skin", "skin_Figure_B", "skin_Figure_B_1", "skin_Figure_B_2", "Skin_Tone"}));
    EXPECT_TRUE(read(path).contains(QStringLiteral("usemtl Skin_Tone\n")));
}

// Group statements by mode, and "g" before "usemtl", neither repeated across
// geometries.
TEST_F(ObjExport, groupModesNameTheGroups)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, bool>> flags;
        std::vector<const char*> groups;
    };
    // GroupNodes wins when GroupSingle is set as well. GroupSingle alone gives the three bones one
    // group under the figure's name. Under GroupSurfaces, cushion and plain go on with the cloth
    // group that the sheet opened, so cloth appears once.
    const Case cases[] = {
        {"existing groups: none stored", {}, {}},
        {"nodes over single",
         {{"GroupNodes", true}, {"GroupSingle", true}},
         {"bone0", "bone1", "bone2", "sheet", "cushion", "plain"}},
        {"surfaces", {{"GroupSurfaces", true}}, {"skin", "skin_sheet", "cloth"}},
        {"the figure's name", {{"GroupSingle", true}}, {"Figure_B", "sheet", "cushion", "plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QStringLiteral("groups.obj"));
        // The settings are filled here because the flags are a vector, which cannot be passed as
        // the initializer list that exportSilently() takes.
        OxFileIOSettings options;
        options.setIntValue(QStringLiteral("RunSilent"), 1);
        for (const auto& flag : c.flags)
            options.setBoolValue(QLatin1String(flag.first), flag.second);
        ASSERT_EQ(OxObjExporter().write(path, &options), 0u);
        const QString text = read(path);
        const QStringList groups = captures(text, QStringLiteral("^g (.*)$"));
        QStringList expected;
        for (const char* group : c.groups)
            expected << QLatin1String(group);
        EXPECT_EQ(groups, expected) << text.toStdString();
        // Turning one side into a std::string compares the letters; two plain pointers would
        // compare addresses.
        if (c.what == std::string("surfaces"))
            EXPECT_TRUE(text.contains(QStringLiteral("g skin_sheet\nusemtl skin_sheet\n")));
    }
}

// Numbers as "%g" gives them; normals turn with the axes but are not scaled,
// points are; a triangular patch has three corners.
TEST_F(ObjExport, numbersNormalsAndPatches)
{
    oxScene->clear();
    auto* mesh = new OxPolyMesh;
    // The first two points are chosen so that their doubled x lies below 1e-4 and above 1e6, where
    // "%g" changes to an exponent.
    for (const OxVec3& p : {OxVec3(0.000012345f, 0, 0), OxVec3(1234567.0f, 0, 0), OxVec3(0, 2, 0.5f)})
        mesh->addVertex(p);
    mesh->setNormalArray(1);
    mesh->getNormalsPtr()[0] = OxVec3(0, 1, 0);
    mesh->beginEdit(true);
    mesh->startFace();
    for (int v : {0, 1, 2})
        mesh->addFaceEdge(v, -1, 0);
    mesh->finishFace();
    mesh->finishEdit();
    auto* cage = new OxSubDShape(QStringLiteral("tri"));
    cage->setSubDMesh(OxSubDMesh::fromPolyMesh(*OxTSharedPointer<OxPolyMesh>(mesh)));
    addProp(QStringLiteral("tri"), cage, {new OxDefaultMaterial(QStringLiteral("m"))});
    const QString path = folder.filePath(QStringLiteral("numbers.obj"));
    OxFileIOSettings options;
    options.setIntValue(QStringLiteral("RunSilent"), 1);
    // 200 is a percentage: every coordinate is doubled.
    options.setFloatValue(QStringLiteral("Scale"), 200.0f);
    options.setBoolValue(QStringLiteral("SwapYZ"), true);
    options.setBoolValue(QStringLiteral("WriteVN"), true);
    ASSERT_EQ(OxObjExporter().write(path, &options), 0u);
    const QString text = read(path);
    // 0.000012345 doubled is 2.469e-05; 1234567 doubled is 2469134, which six significant digits
    // round to 2.46913e+06.
    EXPECT_TRUE(text.contains(QStringLiteral("v 2.469e-05 0 0\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("v 2.46913e+06 0 0\n"))) << text.toStdString();
    // (0, 2, 0.5) doubled is (0, 4, 1), and the swap turns (x, y, z) into (x, -z, y), giving (0,
    // -1, 4).
    EXPECT_TRUE(text.contains(QStringLiteral("v 0 -1 4\n"))) << text.toStdString();
    // The normal (0, 1, 0) becomes (0, 0, 1) and keeps its length of 1. A zero must be written as
    // 0, although "%g" would print a negated one as -0.
    EXPECT_TRUE(text.contains(QStringLiteral("vn 0 0 1\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nf 1//1 2//1 3//1\n"))) << text.toStdString();
}

// Converted maps carry the grey level as alpha, in TIFF when the image
// manager writes it; a map file name met in two folders is listed once.
TEST_F(ObjExport, convertedMapsCarryTheirGreyLevelAsAlpha)
{
    // The source format has no alpha, so whatever alpha the converted file holds must come from
    // the colours.
    QImage pixels(3, 1, QImage::Format_RGB32);
    pixels.setPixel(0, 0, qRgb(255, 255, 255));
    pixels.setPixel(1, 0, qRgb(0, 0, 0));
    pixels.setPixel(2, 0, qRgb(255, 0, 0));
    QDir().mkpath(folder.filePath(QStringLiteral("a")));
    QDir().mkpath(folder.filePath(QStringLiteral("b")));
    ASSERT_TRUE(pixels.save(folder.filePath(QStringLiteral("a/alpha.png"))));
    ASSERT_TRUE(pixels.save(folder.filePath(QStringLiteral("b/alpha.png"))));
    auto* first = new OxDefaultMaterial(QStringLiteral("first"));
    first->setOpacityMap(OxImageMgr::sharedImage(folder.filePath(QStringLiteral("a/alpha.png"))));
    auto* second = new OxDefaultMaterial(QStringLiteral("second"));
    second->setBumpMap(OxImageMgr::sharedImage(folder.filePath(QStringLiteral("b/alpha.png"))));
    // Two rows with two materials, so both masks are really used by a face.
    addProp(QStringLiteral("masked"), polyShape(objStrip(40, 2, true, 2), QStringLiteral("masked")), {first, second});
    const QString path = folder.filePath(QStringLiteral("out/converted.obj"));
    QDir().mkpath(folder.filePath(QStringLiteral("out")));
    ASSERT_EQ(exportSilently(path, {{"ConvertMaps", true}}), 0u);
    const QString mtl = read(folder.filePath(QStringLiteral("out/converted.mtl")));
    EXPECT_TRUE(mtl.contains(QStringLiteral("map_D ConvertedMaps/alpha.tif\n"))) << mtl.toStdString();
    EXPECT_TRUE(mtl.contains(QStringLiteral("map_Bump ConvertedMaps/alpha.tif\n"))) << mtl.toStdString();
    const QDir converted(folder.filePath(QStringLiteral("out/ConvertedMaps")));
    // Both source files are called alpha.png, so they lead to a single converted file that both
    // library entries name.
    EXPECT_EQ(converted.entryList(QDir::Files), QStringList{QStringLiteral("alpha.tif")});
    QImage image;
    ASSERT_EQ(OxImageMgr::loadImage(converted.filePath(QStringLiteral("alpha.tif")), image), OxImageMgr::Ok);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(image.pixel(1, 0)), 0);
    // Grey is the plain mean of the channels: (255 + 0 + 0) / 3 = 85. A luminance formula such as
    // qGray() would give 87 for pure red.
    EXPECT_EQ(qAlpha(image.pixel(2, 0)), 85);
}

TEST_F(ObjExport, aSelectedBoneExportsItsWholeFigureOnly)
{
    QList<OxNode*> children;
    // The first child is a bone, not the figure node, so the exporter has to climb from the
    // selection to the whole figure.
    oxScene->findNode(QStringLiteral("Figure_B"))->getNodeChildren(children, false);
    oxScene->setPrimarySelection(children.value(0));
    const QString path = folder.filePath(QStringLiteral("selected.obj"));
    ASSERT_EQ(exportSilently(path, {{"SelectedFigureOnly", true}, {"WriteO", true}}), 0u);
    const QString text = read(path);
    EXPECT_TRUE(text.contains(QStringLiteral("o Figure_B\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("o sheet\n")));
    oxScene->setPrimarySelection(nullptr);
    // With nothing selected the flag has no effect and the whole scene is written.
    ASSERT_EQ(exportSilently(path, {{"SelectedFigureOnly", true}, {"WriteO", true}}), 0u);
    EXPECT_TRUE(read(path).contains(QStringLiteral("o sheet\n")));
}

namespace {

// A deformer that fails while the scene is evaluated, as a broken plug-in would.
class OxThrowingModifier : public OxModifier {
public:
    // An exception, unlike an error code, leaves the exporter from the middle of its work, after
    // the figure that precedes the sheet in the scene.
    unsigned int apply(OxVertexMesh&, const OxNode&, OxTime) const override { throw std::runtime_error("broken deformer"); }
};

} // namespace

// A failed run (a deformer that throws midway, a full disk) leaves the old
// OBJ and MTL files as they were and says why; an unanswered dialog writes nothing.
TEST_F(ObjExport, aFailedRunKeepsTheOldPairAndNamesTheReason)
{
    const QString path = folder.filePath(QStringLiteral("broken.obj"));
    const QString library = folder.filePath(QStringLiteral("broken.mtl"));
    // A good run comes first, so that there is a pair of files to lose.
    ASSERT_EQ(exportSilently(path, {}), 0u);
    const QString oldObj = read(path);
    const QString oldMtl = read(library);
    oxScene->findNode(QStringLiteral("sheet"))->getObject()->addModifier(new OxThrowingModifier);
    OxFileIO::takeReports();
    // 98 is the code of a run that started but failed, as against 100 for a cancelled one and 512
    // for a file that could not be opened.
    EXPECT_EQ(exportSilently(path, {}), 98u);
    EXPECT_EQ(read(path), oldObj);
    EXPECT_EQ(read(library), oldMtl);
    const QStringList reports = OxFileIO::takeReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().contains(QStringLiteral("broken deformer"))) << reports.first().toStdString();
    // Just the OBJ and the MTL file may bear the name: hidden files are listed too, so a leftover
    // temporary file would raise the count.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("broken")).size(), 2);

    OxQuestions::reset();
    // The switch holds for the whole process, so it is turned off again straight after the run. No
    // settings are passed, which makes the exporter ask.
    OxQuestions::setUnattended(true);
    const QString unattended = folder.filePath(QStringLiteral("unattended.obj"));
    EXPECT_EQ(OxObjExporter().write(unattended, nullptr), 100u);
    OxQuestions::setUnattended(false);
    EXPECT_FALSE(QFile::exists(unattended));
}

// A run killed at any moment leaves the old OBJ file or the whole new one,
// never a part: the child process writes, the test kills it along the way.
TEST_F(ObjExport, aKilledRunLeavesTheOldFileOrTheWholeNewOne)
{
    const QString path = folder.filePath(QStringLiteral("killed.obj"));
    ASSERT_EQ(exportSilently(path, {}), 0u);
    const QString oldObj = read(path);
    // The same materials: only the OBJ file differs between the runs.
    auto* big = new OxNode(QStringLiteral("big"));
    big->setObject(objectOf(polyShape(objStrip(40, 20000, true), QStringLiteral("big")), {}));
    // Borrowing the plain prop's material keeps the library the same, where a new one would add an
    // entry.
    big->getObject()->getCurrentShape()->addMaterial(
        oxScene->findNode(QStringLiteral("plain"))->getObject()->getCurrentShape()->getMaterial(0));
    oxScene->addNode(big);
    const QString whole = folder.filePath(QStringLiteral("whole.obj"));
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(exportSilently(whole, {}), 0u);
    // Microseconds, as usleep() takes them, and at least 1000 so that the delays below still
    // differ after a very quick run.
    const qint64 took = qMax<qint64>(timer.nsecsElapsed() / 1000, 1000);
    // The library is named after the OBJ file, so the reference text differs from a finished run
    // in its mtllib line alone.
    const QString newObj = read(whole).replace(QStringLiteral("mtllib whole.mtl"), QStringLiteral("mtllib killed.mtl"));
    for (int kill = 0; kill < 8; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t child = fork();
        // A failed fork() gives -1, and kill() with -1 would signal every process the user may
        // reach, so the test must end here.
        ASSERT_GE(child, 0);
        // _exit() ends the child without destructors or exit handlers. Leaving in the normal way
        // would let the child clean up the fixture and its folder while the parent still uses
        // them.
        if (child == 0)
            _exit(int(exportSilently(path, {})));
        // The delays spread evenly from nothing to the full measured time: if a run took 70 ms,
        // the kills come after 0, 10, 20 and so on up to 70 ms.
        usleep(useconds_t(took * kill / 7));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read. Waiting also clears a child that had
        // finished by itself; until then its process id stays reserved, so the signal cannot hit a
        // stranger.
        waitpid(child, &status, 0);
        const QString now = read(path);
        // Once a run has got through, the file holds the new text and later rounds replace it with
        // the same, so the condition holds from then on.
        EXPECT_TRUE(now == oldObj || now == newObj) << now.size() << " bytes of " << newObj.size();
    }
}

TEST_F(ObjExport, aFullDiskKeepsTheOldPairAndSaysTheDiskIsFull)
{
    SmallDisk disk(1024);
    SKIP_WITHOUT_SMALL_DISK(disk);
    // Enough geometry that the OBJ text outgrows what is free.
    auto* big = new OxNode(QStringLiteral("big"));
    // 20000 rows make 40002 vertices, and at 8 or more characters a line they alone take over
    // 320000 bytes.
    big->setObject(objectOf(polyShape(objStrip(40, 20000, true), QStringLiteral("big")), {new OxDefaultMaterial}));
    oxScene->addNode(big);
    const QString path = disk.put(QStringLiteral("full.obj"), "old obj\n");
    const QString library = disk.put(QStringLiteral("full.mtl"), "old mtl\n");
    // The two old files are put in place first, while there is still room for them.
    disk.fill(16 * 1024);
    OxFileIO::takeReports();
    // The same code as for a deformer that throws; the report is what tells the two apart.
    EXPECT_EQ(exportSilently(path, {}), 98u);
    EXPECT_EQ(SmallDisk::contents(path), QByteArray("old obj\n"));
    EXPECT_EQ(SmallDisk::contents(library), QByteArray("old mtl\n"));
    const QStringList reports = OxFileIO::takeReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().contains(QStringLiteral("space"), Qt::CaseInsensitive)) << reports.first().toStdString();
}

// A silent run takes the defaults, then the options a confirmed dialog saved,
// then the caller's own values.
TEST_F(ObjExport, aSilentRunOverlaysSavedOptionsAndTheCallers)
{
    OxObjExporter exporter;
    OxFileIOSettings saved;
    // WriteO is set in the saved options alone, so the "o" line shows that they are read. WriteVT
    // is off there and on in the caller's, so the "vt" lines show that the caller wins.
    saved.setBoolValue(QStringLiteral("WriteO"), true);
    saved.setBoolValue(QStringLiteral("WriteVT"), false);
    exporter.saveOptions(saved);
    const QString path = folder.filePath(QStringLiteral("overlay.obj"));
    // No scale is given here, so the size of the coordinates shows the default.
    OxFileIOSettings options;
    options.setIntValue(QStringLiteral("RunSilent"), 1);
    options.setBoolValue(QStringLiteral("WriteVT"), true);
    ASSERT_EQ(exporter.write(path, &options), 0u);
    const QString text = read(path);
    EXPECT_TRUE(text.contains(QStringLiteral("\no sheet\n")));
    EXPECT_GT(count(text, QStringLiteral("^vt ")), 0);
    // The default unit: 1 unit = 8 feet, so the vertex 1 cm left of the origin is 1/243.84 unit.
    EXPECT_TRUE(text.contains(QStringLiteral("\nv -0.00410105 0 0\n"))) << text.toStdString();
    // Saved options reach every later silent run, so they are replaced by an empty set.
    exporter.saveOptions(OxFileIOSettings());
}
