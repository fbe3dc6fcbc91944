#include "oxbone.h"
#include "oxcolladatools.h"
#include "oxdefaultmaterial.h"
#include "oxfileiosettings.h"
#include "oximagemgr.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxobjexporter.h"
#include "oxpolyshape.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsubdshape.h"
#include "oxtestfolder.h"
#include "oxweld.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A strip of `rows` quads from y0 up, two vertices wide, UVs by choice.
OxPolyMesh* objStrip(float y0, int rows, bool withUVs, int materials = 1)
{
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
        mesh->activateMaterial(r % materials);
        mesh->startFace();
        for (int v : {2 * r, 2 * r + 1, 2 * r + 3, 2 * r + 2})
            mesh->addFaceEdge(v, withUVs ? v : -1, 0);
        mesh->finishFace();
    }
    mesh->finishEdit();
    return mesh;
}

OxObject* objectOf(OxShape* shape, std::initializer_list<OxMaterial*> materials)
{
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
        cloth->setDiffuseColor(QColor(51, 102, 255));
        cloth->setColorMap(OxImageMgr::sharedImage(mapPath));
        addProp(QStringLiteral("sheet"), polyShape(objStrip(10, 2, true, 2), QStringLiteral("sheet")),
                {new OxDefaultMaterial(QStringLiteral("skin")), cloth});
        auto* cage = new OxSubDShape(QStringLiteral("cushion"));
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
        OxFileIOSettings options;
        options.setIntValue(QStringLiteral("RunSilent"), 1);
        options.setFloatValue(QStringLiteral("Scale"), 1.0f);
        for (const auto& flag : flags)
            options.setBoolValue(QLatin1String(flag.first), flag.second);
        OxObjExporter exporter;
        return exporter.write(path, &options);
    }

    static QString read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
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
        const QString path = folder.filePath(
            QStringLiteral("scene %1.obj").arg(QString::fromLatin1(c.what).replace(QLatin1Char('/'), QLatin1Char('_'))));
        ASSERT_EQ(
            exportSilently(path, {{"WeldSeams", true}, {"RemoveUnusedVerts", true}, {"WriteVN", c.normals}, {"WriteVT", c.uvs}}),
            0u);
        const QString text = read(path);
        EXPECT_TRUE(text.startsWith(QStringLiteral("# Exported from Nuvora 3.0\nmtllib ")));
        EXPECT_EQ(count(text, QStringLiteral("^v ")), 14 + 6 + 4 + 4);
        EXPECT_GT(count(text, QLatin1String(c.corner)), 0) << text.toStdString();
        const OxColladaTools::Result info = OxColladaTools::assimpRawInfo(path);
        ASSERT_TRUE(info.ok()) << info.output.toStdString();
        EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("Faces:\\s+%1\\b").arg(6 + 2 + 1 + 1))))
            << info.output.toStdString();
        for (const char* name : {"'skin'", "'skin_sheet'", "'cloth'"})
            EXPECT_TRUE(info.output.contains(QLatin1String(name))) << name << info.output.toStdString();
    }
}

TEST_F(ObjExport, theLibraryNamesEachMaterialOnceWithItsMapAndColour)
{
    const QString path = folder.filePath(QStringLiteral("my scene.obj"));
    ASSERT_EQ(exportSilently(path, {}), 0u);
    const QString obj = read(path);
    EXPECT_TRUE(obj.contains(QStringLiteral("mtllib my_scene.mtl\n")));
    const QString mtl = read(folder.filePath(QStringLiteral("my_scene.mtl")));
    EXPECT_EQ(count(mtl, QStringLiteral("^newmtl ")), 3);
    for (const char* name : {"newmtl skin\n", "newmtl skin_sheet\n", "newmtl cloth\n"})
        EXPECT_TRUE(mtl.contains(QLatin1String(name))) << name << mtl.toStdString();
    EXPECT_TRUE(mtl.contains(QStringLiteral("Kd 0.2 0.4 1\n"))) << mtl.toStdString();
    // Not collected: the map's own file, in quotes; nothing copied.
    EXPECT_TRUE(mtl.contains(QStringLiteral("map_Kd \"%1\"\n").arg(mapPath))) << mtl.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Maps"))));
    // The sheet switches material between its quads; the subdivision cage's
    // patch writes one "f" of four corners.
    EXPECT_TRUE(obj.contains(QStringLiteral("usemtl skin_sheet\n"))) << obj.toStdString();
    EXPECT_TRUE(obj.contains(QStringLiteral("usemtl cloth\n")));
}

TEST_F(ObjExport, collectingCopiesTheMapsBesideTheLibrary)
{
    const QString path = folder.filePath(QStringLiteral("collected.obj"));
    ASSERT_EQ(exportSilently(path, {{"ConvertMaps", true}}), 0u);
    const QString mtl = read(folder.filePath(QStringLiteral("collected.mtl")));
    EXPECT_TRUE(mtl.contains(QStringLiteral("map_Kd /Maps/cloth.jpg\n"))) << mtl.toStdString();
    QImage copy(folder.filePath(QStringLiteral("Maps/cloth.jpg")));
    ASSERT_FALSE(copy.isNull());
    EXPECT_GT(qRed(copy.pixel(1, 1)), 200);
}

// A geometry without UVs writes its corners without a texture index, which
// would name another node's coordinates.
TEST_F(ObjExport, aPropWithoutUVsWritesNoTextureIndex)
{
    const QString path = folder.filePath(QStringLiteral("uvs.obj"));
    ASSERT_EQ(exportSilently(path, {{"WriteO", true}}), 0u);
    const QString obj = read(path);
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
    OxQuestions::queueDialogResult(0);
    const QString path = folder.filePath(QStringLiteral("cancelled.obj"));
    EXPECT_EQ(exporter.write(path, nullptr), 100u);
    EXPECT_FALSE(QFile::exists(path));
    OxFileIOSettings silent;
    silent.setIntValue(QStringLiteral("RunSilent"), 1);
    EXPECT_EQ(exporter.write(folder.filePath(QStringLiteral("missing/folder/x.obj")), &silent), 512u);
    OxQuestions::reset();
}

TEST_F(ObjExport, anEmptySceneGivesTheHeaderAndAnEmptyLibrary)
{
    oxScene->clear();
    const QString path = folder.filePath(QStringLiteral("empty.obj"));
    ASSERT_EQ(exportSilently(path, {}), 0u);
    EXPECT_EQ(read(path), QStringLiteral("# Exported from Nuvora 3.0\nmtllib empty.mtl\n"));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("empty.mtl"))));
    EXPECT_TRUE(read(folder.filePath(QStringLiteral("empty.mtl"))).isEmpty());
}
