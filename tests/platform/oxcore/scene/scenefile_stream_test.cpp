#include "oxmeshface.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxscenechecksum.h"
#include "oxscenefileformat.h"
#include "oxtestfiles.h"
#include "oxtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A prop whose mesh and morph hold `rows` quads' worth of arrays: large ones
// leave the save's buffer while their sections are still open.
OxNode* makeLargeProp(int rows)
{
    auto* mesh = new OxPolyMesh;
    for (int r = 0; r <= rows; ++r) {
        mesh->addVertex(OxVec3(-1.0f, float(r), float(r % 7)));
        mesh->addVertex(OxVec3(1.0f, float(r), float(r % 5)));
    }
    mesh->beginEdit(true);
    for (int r = 0; r < rows; ++r) {
        oxtest::addFace(*mesh, {2 * r, 2 * r + 1, 2 * r + 3, 2 * r + 2});
    }
    mesh->finishEdit();
    auto* shape = new OxPolyShape(QStringLiteral("shape"));
    shape->setPolyMesh(mesh);
    auto* object = new OxObject(QStringLiteral("object"));
    object->addShape(shape);
    auto* deltas = new OxMorphDeltas(QStringLiteral("Wave"), mesh->getNumVertices());
    for (int v = 0; v < mesh->getNumVertices(); v += 2)
        deltas->addDelta(v, OxVec3(0.0f, 0.0f, float(v % 11)));
    auto* morph = new OxMorph(deltas);
    morph->setName(deltas->getName());
    object->addModifier(morph);
    auto* prop = new OxNode(QStringLiteral("large prop"));
    prop->setObject(object);
    return prop;
}

// Saves a scene larger than the folder takes, onto an older file that fits.
class SceneFileFullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxtest::buildSampleScene(m_small, m_images.path());
        oxtest::buildSampleScene(m_large, m_images.path());
        m_large.addNode(makeLargeProp(150000));
    }
    void TearDown() override { oxScene->clear(); }

    // Saves the small scene into `folder`, then the large one over it through
    // `limit`, which makes the disk refuse part of it.
    void expectRefusedKeepingTheOldFile(const QString& folder, const std::function<void(bool)>& limit, const QString& expected)
    {
        const QString path = QDir(folder).filePath(QStringLiteral("scene.kys"));
        ASSERT_TRUE(m_small.saveScene(path)) << m_small.getLastError().toStdString();
        const QByteArray before = oxtest::fileBytes(path);
        limit(true);
        const bool saved = m_large.saveScene(path);
        limit(false);
        EXPECT_FALSE(saved);
        EXPECT_EQ(m_large.getLastError().toStdString(), expected.arg(path).toStdString());
        EXPECT_TRUE(oxtest::readLog().contains(m_large.getLastError()));
        EXPECT_TRUE(oxtest::fileBytes(path) == before);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("scene.kys")});
        ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
        EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), oxtest::dumpScene(m_small).toStdString());
    }

    QTemporaryDir m_images;
    OxScene m_small;
    OxScene m_large;
};

} // namespace

// Sizes from all in one buffer to arrays and sections that span several; the
// stored checksum must cover the lengths filled in after their bytes left.
TEST(SceneFileStream, scenesOfEverySizeComeBackEqualWithTheirChecksum)
{
    for (int rows : {10, 40000, 150000}) {
        SCOPED_TRACE(rows);
        QTemporaryDir folder;
        OxScene original;
        oxtest::buildSampleScene(original, folder.path());
        original.addNode(makeLargeProp(rows));
        const QString path = folder.filePath(QStringLiteral("scene.kys"));
        ASSERT_TRUE(original.saveScene(path)) << original.getLastError().toStdString();

        const QByteArray bytes = oxtest::fileBytes(path);
        // Room the save reserved ahead of its writes is given back.
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_LT(qint64(info.st_blocks) * 512, qint64(bytes.size()) + 65536);
        const int body = OxSceneFileFormat::kHeaderSize;
        EXPECT_EQ(qFromLittleEndian<quint64>(bytes.constData() + 12), quint64(bytes.size() - body));
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 8), OxSceneFileFormat::kVersion);
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 20),
                  OxSceneChecksum::of(OxSceneChecksum::Crc32c, bytes.constData() + body, bytes.size() - body));

        OxScene loaded;
        ASSERT_EQ(loaded.loadScene(path), OxScene::Ok) << loaded.getLastError().toStdString();
        EXPECT_EQ(oxtest::dumpScene(loaded).toStdString(), oxtest::dumpScene(original).toStdString());

        // Damage late in the file, long after the first objects were made.
        QByteArray damaged = bytes;
        damaged[damaged.size() - 100] = char(damaged.at(damaged.size() - 100) ^ 0x04);
        const QString damagedPath = folder.filePath(QStringLiteral("damaged.kys"));
        QFile out(damagedPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(damaged) == damaged.size());
        out.close();
        OxScene refused;
        EXPECT_EQ(refused.loadScene(damagedPath), OxScene::Failed);
        EXPECT_TRUE(refused.getLastError().endsWith(QStringLiteral("the file is damaged (checksum mismatch)")))
            << refused.getLastError().toStdString();
        EXPECT_EQ(refused.getNumNodes(), 0);
    }
}

TEST_F(SceneFileFullDisk, aFileSystemThatFillsUpKeepsTheOldFile)
{
    QTemporaryDir mountPoint;
    const QByteArray where = QFile::encodeName(mountPoint.path());
    if (mount("tmpfs", where.constData(), "tmpfs", 0, "size=512k") != 0)
        GTEST_SKIP() << "a small file system cannot be mounted here";
    const std::unique_ptr<const char, void (*)(const char*)> unmount(where.constData(), [](const char* at) { umount(at); });
    expectRefusedKeepingTheOldFile(
        mountPoint.path(), [](bool) {}, QStringLiteral("Not enough space to write %1"));
}

// The same fault for anyone: a file-size limit makes the disk take part of a
// write and refuse the rest.
TEST_F(SceneFileFullDisk, aFileSizeLimitKeepsTheOldFile)
{
    QTemporaryDir folder;
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto limit = [&saved](bool on) {
        signal(SIGXFSZ, on ? SIG_IGN : SIG_DFL);
        rlimit smaller = saved;
        smaller.rlim_cur = on ? rlim_t(512 * 1024) : saved.rlim_cur;
        setrlimit(RLIMIT_FSIZE, &smaller);
    };
    expectRefusedKeepingTheOldFile(folder.path(), limit, QStringLiteral("Cannot write %1: File too large"));
}
