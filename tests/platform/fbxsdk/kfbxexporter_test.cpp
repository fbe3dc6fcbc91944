#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fbxsamplescenes.h"
#include "fbxtestfiles.h"
#include "kfbxexporter.h"
#include "kfbxnode.h"
#include "kfbxscene.h"
#include "kfbxsdkmanager.h"
#include "kfbxtesthooks.h"
#include "smalldisk.h"

namespace {

class FbxExporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = KFbxSdkManager::create();
        scene = KFbxScene::create(manager, "");
        exporter = KFbxExporter::create(manager, "");
    }
    void TearDown() override
    {
        manager->destroy();
        KFbxTestHooks::reset();
    }
    KFbxSdkManager* manager = nullptr;
    KFbxScene* scene = nullptr;
    KFbxExporter* exporter = nullptr;
    QTemporaryDir folder;
};

} // namespace

TEST_F(FbxExporterTest, RegistryOffersTheWritersAndTheirVersions)
{
    KFbxIOPluginRegistry* registry = manager->getIOPluginRegistry();
    QStringList descriptions;
    for (int i = 0; i < registry->getWriterFormatCount(); ++i)
        descriptions << registry->getWriterFormatDescription(i);
    EXPECT_EQ(descriptions, QStringList({"Fbx binary (*.fbx)", "Fbx ascii (*.fbx)"}));
    EXPECT_EQ(registry->getWriterFormatDescription(registry->getWriterFormatCount()), QString());
    EXPECT_EQ(exporter->getCurrentWritableVersions(), QStringList({"FBX 7.4", "FBX 7.3", "FBX 7.2", "FBX 7.1"}));
    int major = 0, minor = 0, revision = -1;
    KFbxSdkManager::getFileFormatVersion(major, minor, revision);
    EXPECT_EQ(QList<int>({major, minor, revision}), QList<int>({7, 4, 0}));
    EXPECT_EQ(manager->loadPluginsDirectory(folder.path(), "dll"), 0);
}

TEST_F(FbxExporterTest, VersionNamesChooseTheRecordedVersion)
{
    const struct {
        const char* name;
        KFbxSceneRenamer::ERenamingMode mode;
        bool accepted;
        const char* firstLine;
        const char* recorded;
    } cases[] = {{"FBX 7.4", KFbxSceneRenamer::None, true, "; FBX 7.4.0 project file", "FBXVersion: 7400"},
                 {"FBX 7.1", KFbxSceneRenamer::None, true, "; FBX 7.1.0 project file", "FBXVersion: 7100"},
                 {"FBX 6.1", KFbxSceneRenamer::None, false, "; FBX 7.4.0 project file", "FBXVersion: 7400"},
                 {"FBX 7.3", KFbxSceneRenamer::ERenamingMode(3), false, "; FBX 7.4.0 project file", "FBXVersion: 7400"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KFbxExporter* writer = KFbxExporter::create(manager, "");
        EXPECT_EQ(writer->setFileExportVersion(c.name, c.mode), c.accepted);
        const QString path = folder.filePath("v.fbx");
        ASSERT_TRUE(writer->initialize(path, FbxTestFiles::writerIndex("ascii"))) << qPrintable(writer->getLastErrorString());
        ASSERT_TRUE(writer->exportScene(scene));
        const QByteArray text = FbxTestFiles::bytes(path);
        EXPECT_TRUE(text.startsWith(c.firstLine));
        EXPECT_TRUE(text.contains(c.recorded));
        // The binary form records the same version in its header and its footer; index -1 is the binary writer.
        ASSERT_TRUE(writer->initialize(path, -1) && writer->exportScene(scene));
        const QByteArray binary = FbxTestFiles::bytes(path);
        const QByteArray number = QByteArray::number(QByteArray(c.recorded).mid(12).toInt());
        const quint32 version = number.toUInt();
        const QByteArray little(reinterpret_cast<const char*>(&version), 4);
        EXPECT_TRUE(binary.startsWith("Kaydara FBX Binary  "));
        EXPECT_EQ(binary.mid(23, 4), little);
        EXPECT_EQ(binary.mid(binary.size() - 140, 4), little);
    }
}

TEST_F(FbxExporterTest, FailuresAreReportedAndLeaveNoFile)
{
    const QString path = folder.filePath("out.fbx");
    const struct {
        const char* name;
        QString path;
        int writer;
        void (*hook)();
        bool initializes;
    } cases[] = {
        {"missing folder", folder.filePath("no/such/out.fbx"), -1, [] {}, false},
        {"folder as file", folder.path(), -1, [] {}, false},
        {"writer out of range", path, 5, [] {}, false},
        {"initialize hook", path, -1, [] { KFbxTestHooks::setInitializeFails(true); }, false},
        {"export hook", path, -1, [] { KFbxTestHooks::setExportFails(true); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.hook();
        EXPECT_EQ(exporter->initialize(c.path, c.writer), c.initializes);
        if (!c.initializes) {
            EXPECT_FALSE(exporter->getLastErrorString().isEmpty());
        }
        EXPECT_FALSE(exporter->exportScene(scene));
        EXPECT_FALSE(exporter->getLastErrorString().isEmpty());
        EXPECT_FALSE(QFile::exists(path));
        KFbxTestHooks::reset();
    }
    KFbxTestHooks::setManagerCreationFails(true);
    EXPECT_EQ(KFbxSdkManager::create(), nullptr);
}

TEST_F(FbxExporterTest, FailedExportKeepsThePreviousFile)
{
    const QString path = folder.filePath("out.fbx");
    ASSERT_TRUE(exporter->initialize(path) && exporter->exportScene(scene));
    const QByteArray before = FbxTestFiles::bytes(path);
    scene->getRootNode()->addChild(KFbxNode::create(manager, "Added"));
    KFbxTestHooks::setExportFails(true);
    EXPECT_FALSE(exporter->exportScene(scene));
    EXPECT_EQ(FbxTestFiles::bytes(path), before);
}

TEST_F(FbxExporterTest, FullDiskFailsTheExportAndKeepsThePreviousFile)
{
    SmallDisk disk(256);
    SKIP_WITHOUT_SMALL_DISK(disk);
    const QString path = disk.putAndFill(QStringLiteral("scene.fbx"), "old file", 0);
    FbxSampleScenes::skin(*manager, *scene, folder.path());
    for (const char* form : {"binary", "ascii"}) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(exporter->initialize(path, FbxTestFiles::writerIndex(form))) << qPrintable(exporter->getLastErrorString());
        EXPECT_FALSE(exporter->exportScene(scene));
        EXPECT_TRUE(exporter->getLastErrorString().contains(path)) << qPrintable(exporter->getLastErrorString());
        EXPECT_EQ(SmallDisk::contents(path), QByteArray("old file"));
        EXPECT_EQ(QDir(disk.filePath(QString())).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral("filler"), QStringLiteral("scene.fbx")}));
    }
}

TEST_F(FbxExporterTest, OneSceneAlwaysWritesTheSameBytes)
{
    QTemporaryDir images;
    FbxSampleScenes::writeImages(images.path());
    for (const char* form : {"ascii", "binary"})
        for (const FbxSampleScene& sample : FbxSampleScenes::all()) {
            SCOPED_TRACE(std::string(form) + " " + sample.name);
            const QString path = folder.filePath("same.fbx");
            ASSERT_TRUE(FbxTestFiles::write(sample, path, FbxTestFiles::writerIndex(form), images.path(), true));
            const QByteArray first = FbxTestFiles::bytes(path);
            ASSERT_TRUE(FbxTestFiles::write(sample, path, FbxTestFiles::writerIndex(form), images.path(), true));
            EXPECT_EQ(FbxTestFiles::bytes(path), first);
        }
}

TEST_F(FbxExporterTest, DestroyedNodeAppearsNowhereInTheFile)
{
    QTemporaryDir images;
    FbxSampleScenes::skin(*manager, *scene, images.path());
    KFbxNode* rig = scene->getRootNode()->getChild(1);
    KFbxNode* middle = rig->getChild(0)->getChild(0);
    ASSERT_EQ(middle->getName(), "Bone1");
    middle->destroy();
    const QString path = folder.filePath("destroyed.fbx");
    ASSERT_TRUE(exporter->initialize(path, FbxTestFiles::writerIndex("ascii")) && exporter->exportScene(scene));
    const QByteArray text = FbxTestFiles::bytes(path);
    EXPECT_FALSE(text.contains("Bone1"));
    EXPECT_TRUE(text.contains("Bone0"));
    // Its child went with it out of the tree, and no cluster names either of them.
    EXPECT_FALSE(text.contains("Bone2"));
    EXPECT_EQ(text.count("\"Cluster\""), 1);
}
