/*
 * Exports textured props with image copying switched on and checks what lands in the ".images"
 * folder beside the FBX file. The fixture saves its source pictures in one temporary folder and
 * exports into another, so anything found in the target was put there by the exporter or by the
 * test itself. Props go into the global scene, which is cleared before and after each test, and
 * one exporter object serves all exports of a test.
 */
#include "luexportaliasfbx.h"
#include "luexportoptions.h"

#include "fbxexportfixture.h"
#include "fbxtreequery.h"
#include "oxdefaultmaterial.h"
#include "oxmap.h"
#include "oxmeshface.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtexture.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

// Props with textured materials in the scene, exported with "copy texture images to folder".
class FbxImageCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        // The question queue is global like the scene; an answer left over from another test would
        // be taken by this one's dialog.
        OxQuestions::reset();
        exporter.getExportOptions()->resetDefaults();
        // Has to follow resetDefaults(), which would put the options back.
        exporter.getExportOptions()->setFileCopyTex(1);
        exporter.getExportOptions()->setFileBinary(0);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        // A PNG under the application's own picture extension.
        ASSERT_TRUE(picture.save(source.filePath(QStringLiteral("skin.kyi")), "PNG"));
        // Here Qt picks the format from the suffix. The ".kyi" file needs the explicit "PNG", as
        // Qt knows no such suffix.
        ASSERT_TRUE(picture.save(source.filePath(QStringLiteral("cloth.png"))));
    }
    void TearDown() override { oxScene->clear(); }
    // Each call makes its own texture, so two materials on one image are still two textures in the
    // exported file.
    OxDefaultMaterial* material(const QString& name, const QString& image)
    {
        auto* made = new OxDefaultMaterial(name);
        made->setColorMap(new OxTexture(source.filePath(image)));
        return made;
    }
    // Builds a node whose mesh has one face for each material, so that every material given is
    // really in use on the mesh.
    OxNode* prop(const QString& name, std::initializer_list<OxMaterial*> materials)
    {
        auto* mesh = new OxPolyMesh;
        for (int i = 0; i < 4; ++i)
            mesh->addVertex(OxVec3(float(i % 2), float(i / 2), 0));
        mesh->beginEdit(true);
        int index = 0;
        for (OxMaterial* m : materials) {
            Q_UNUSED(m);
            // The running index has to match the position at which the later loop adds the
            // material to the shape, so both loops walk the same list in the same order.
            mesh->activateMaterial(index++);
            // The triangle (0, 0), (1, 0), (1, 1) is added once per material. The faces coincide,
            // which does no harm here because only their materials matter.
            oxtest::addFace(*mesh, {0, 1, 3});
        }
        mesh->finishEdit();
        auto* shape = new OxPolyShape(name);
        shape->setPolyMesh(mesh);
        for (OxMaterial* m : materials)
            shape->addMaterial(m);
        auto* object = new OxObject(name);
        object->addShape(shape);
        auto* node = new OxNode(name);
        node->setLabel(name);
        node->setObject(object);
        oxScene->addNode(node);
        return node;
    }
    unsigned exportTo(const QString& path)
    {
        // The answer has to be queued before write(), which asks for the options in a dialog.
        OxQuestions::queueDialogResult(QDialog::Accepted);
        return exporter.write(path, nullptr);
    }
    static QString text(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as an empty string.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir source;
    QTemporaryDir target;
    LuExportAliasFbx exporter;
};

TEST_F(FbxImageCopies, picturesAreCopiedBesideTheFileListedAndNamedByTheTextures)
{
    // Two materials share one picture: one copy is expected for them, but two texture records.
    // "Skin" is made before "Face", so the list below also proves the sorting by material name.
    prop(QStringLiteral("body"), {material(QStringLiteral("Skin"), QStringLiteral("skin.kyi")),
                                  material(QStringLiteral("Face"), QStringLiteral("skin.kyi"))});
    prop(QStringLiteral("coat"), {material(QStringLiteral("Cloth"), QStringLiteral("cloth.png"))});
    const QString path = target.filePath(QStringLiteral("scene.fbx"));
    ASSERT_EQ(exportTo(path), 0u);
    const QString folder = target.filePath(QStringLiteral("scene.images/"));
    EXPECT_EQ(exporter.getImageFolder(), folder);
    QImageReader copy(folder + QStringLiteral("skin.jpg"));
    // The copy has to be a real JPEG, not the PNG data under a new suffix.
    EXPECT_EQ(copy.format(), QByteArray("jpeg"));
    EXPECT_EQ(copy.read().size(), QSize(4, 4));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("cloth.png")));
    EXPECT_EQ(text(folder + QStringLiteral("materialList.txt")),
              QStringLiteral("Nuvora FBX export : material images\n\nMaterial Image Usage List\n\n\n"
                             "** Textures sorted by image file **\n"
                             "\ncloth.png \n  : Cloth\n"
                             "\nskin.kyi \n  : Face\n  : Skin\n"));
    const FbxRecord document = FbxExportFiles::read(path);
    const FbxTreeQuery query(document);
    QStringList files;
    // std::get throws if the first value is not held as a byte array, so a record of another type
    // fails the test as well.
    for (const FbxRecord* texture : query.objects("Texture"))
        files << QString::fromUtf8(std::get<QByteArray>(texture->child("FileName")->values[0]));
    // Sorted, as the order of the texture records is of no interest. The shared picture has to
    // appear twice.
    files.sort();
    EXPECT_EQ(files, QStringList({folder + QStringLiteral("cloth.png"), folder + QStringLiteral("skin.jpg"),
                                  folder + QStringLiteral("skin.jpg")}));
}

TEST_F(FbxImageCopies, aNewerCopyIsKeptAndAnOlderOneReplaced)
{
    prop(QStringLiteral("body"), {material(QStringLiteral("Skin"), QStringLiteral("skin.kyi")),
                                  material(QStringLiteral("Cloth"), QStringLiteral("cloth.png"))});
    const QString folder = target.filePath(QStringLiteral("scene.images/"));
    QDir().mkpath(folder);
    // One time serves both pictures: SetUp saves them one after the other, and the 60 seconds used
    // below far exceed the gap between them.
    const QDateTime sourceTime = QFileInfo(source.filePath(QStringLiteral("cloth.png"))).lastModified();
    for (const char* name : {"skin.jpg", "cloth.png"}) {
        QFile stale(folder + QLatin1String(name));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("old bytes");
        // The bytes must reach the file before its time is set; a write on closing would renew the
        // modification time and undo it.
        stale.flush();
        stale.setFileTime(QLatin1String(name) == QLatin1String("skin.jpg") ? sourceTime.addSecs(-60) : sourceTime.addSecs(60),
                          QFileDevice::FileModificationTime);
    }
    ASSERT_EQ(exportTo(target.filePath(QStringLiteral("scene.fbx"))), 0u);
    // "old bytes" is no picture at all, so a JPEG here proves that the older file was replaced.
    EXPECT_EQ(QImageReader(folder + QStringLiteral("skin.jpg")).format(), QByteArray("jpeg"));
    EXPECT_EQ(text(folder + QStringLiteral("cloth.png")), QStringLiteral("old bytes"));
}

TEST_F(FbxImageCopies, aSecondExportCopiesOnlyItsOwnMaterials)
{
    OxNode* body = prop(QStringLiteral("body"), {material(QStringLiteral("Skin"), QStringLiteral("skin.kyi"))});
    prop(QStringLiteral("coat"), {material(QStringLiteral("Cloth"), QStringLiteral("cloth.png"))});
    ASSERT_EQ(exportTo(target.filePath(QStringLiteral("first.fbx"))), 0u);
    // Taken out of the scene first, so that the scene keeps no pointer to the deleted node.
    oxScene->removeNode(body);
    delete body;
    ASSERT_EQ(exportTo(target.filePath(QStringLiteral("second.fbx"))), 0u);
    // The folder is named after the second file and so starts empty. A "skin.jpg" in it could only
    // come from materials remembered from the first export.
    const QString folder = target.filePath(QStringLiteral("second.images/"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("skin.jpg")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("cloth.png")));
    EXPECT_FALSE(text(folder + QStringLiteral("materialList.txt")).contains(QStringLiteral("Skin")));
}

} // namespace
