#include "oxbitflips.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxreaderfailures.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxscenefileformat.h"
#include "oxscenefileseal.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// A valid sample file, and ways to damage it.
class SceneFileDamage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(oxtest::saveSampleScene(m_folder.path(), m_path));
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        m_bytes = file.readAll();
        // The open scene the failed loads must leave alone.
        oxScene->clear();
        auto* keep = new OxNode(QStringLiteral("keep"));
        keep->getXPosControl()->setValue(3.0f);
        oxScene->addNode(keep);
        oxScene->selectNode(keep);
        m_before = oxtest::dumpScene(*oxScene);
    }
    void TearDown() override { oxScene->clear(); }

    QString write(const QByteArray& bytes) const { return m_folder.write(QStringLiteral("damaged.kys"), bytes); }
    QByteArray withReplacedText(const QByteArray& from, const QByteArray& to) const
    {
        QByteArray bytes = m_bytes;
        const int at = bytes.indexOf(from, OxSceneFileFormat::kHeaderSize);
        EXPECT_GE(at, 0);
        bytes.replace(at, from.size(), to);
        return oxtest::resealedSceneFile(bytes);
    }
    void expectRefused(const QByteArray& bytes, const char* expected)
    {
        const QString path = write(bytes);
        EXPECT_EQ(oxScene->loadScene(path), OxScene::Failed);
        EXPECT_TRUE(oxScene->getLastError().contains(QString::fromLatin1(expected))) << oxScene->getLastError().toStdString();
        EXPECT_TRUE(oxScene->getLastError().contains(path));
        EXPECT_TRUE(oxtest::readLog().contains(oxScene->getLastError()));
        EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), m_before.toStdString());
    }

    OxTestFolder m_folder;
    QString m_path;
    QByteArray m_bytes;
    QString m_before;
};

} // namespace

TEST_F(SceneFileDamage, truncatedFilesAreRefused)
{
    for (int length : {0, 5, OxSceneFileFormat::kHeaderSize, m_bytes.size() / 2, m_bytes.size() - 1}) {
        SCOPED_TRACE(length);
        expectRefused(m_bytes.left(length), length < OxSceneFileFormat::kHeaderSize ? "not a scene file" : "truncated");
    }
}

TEST_F(SceneFileDamage, flippedBitsAreRefused)
{
    for (int at : {0, 9, OxSceneFileFormat::kHeaderSize + 3, m_bytes.size() / 3, m_bytes.size() - 1}) {
        SCOPED_TRACE(at);
        QByteArray bytes = m_bytes;
        bytes[at] = char(bytes[at] ^ 0x10);
        const char* expected = at < 8 ? "not a scene file" : at < 12 ? "version" : "damaged";
        expectRefused(bytes, expected);
    }
}

// Files of the first version carry zlib's CRC-32 where later ones carry
// CRC-32C: they still open, damage in them is still refused, and neither
// kind passes for the other.
TEST_F(SceneFileDamage, firstVersionFilesWithTheirOwnChecksumStillLoad)
{
    const int body = OxSceneFileFormat::kHeaderSize;
    auto withChecksum = [body](QByteArray bytes, quint32 version, bool zlibCrc) {
        qToLittleEndian<quint32>(version, bytes.data() + 8);
        if (zlibCrc)
            qToLittleEndian(
                quint32(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.constData() + body), size_t(bytes.size() - body))),
                bytes.data() + body - 4);
        return bytes;
    };
    ASSERT_EQ(qFromLittleEndian<quint32>(m_bytes.constData() + 8), OxSceneFileFormat::kVersion);
    ASSERT_EQ(oxScene->loadScene(m_path), OxScene::Ok) << oxScene->getLastError().toStdString();
    const QString current = oxtest::dumpScene(*oxScene);
    oxScene->clear();

    const QByteArray old = withChecksum(m_bytes, 1, true);
    ASSERT_EQ(oxScene->loadScene(write(old)), OxScene::Ok) << oxScene->getLastError().toStdString();
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), current.toStdString());
    oxScene->clear();
    auto* keep = new OxNode(QStringLiteral("keep"));
    keep->getXPosControl()->setValue(3.0f);
    oxScene->addNode(keep);
    oxScene->selectNode(keep);

    QByteArray damaged = old;
    damaged[damaged.size() / 2] = char(damaged.at(damaged.size() / 2) ^ 0x20);
    expectRefused(damaged, "damaged (checksum mismatch)");
    expectRefused(withChecksum(m_bytes, OxSceneFileFormat::kVersion, true), "damaged (checksum mismatch)");
    expectRefused(withChecksum(m_bytes, 1, false), "damaged (checksum mismatch)");
}

TEST_F(SceneFileDamage, objectsOfTheWrongClassAreRefused)
{
    struct Case {
        const char* from;
        const char* to;
        const char* expected;
    };
    const Case cases[] = {
        // A texture slot that receives another kind of object.
        {"OxTexture", "OxElement", "Failure to cast OxAssertCast"},
        // A class nobody registered.
        {"OxTexture", "OxTexturf", "unknown class \"OxTexturf\""},
        // A file whose root is not a scene.
        {"OxScene", "OxShape", "not a OxScene"},
        // A node list entry that is not a node.
        {"OxSpotLight", "OxPolyShape", "is not a node"},
        // A built-in property stored as another kind.
        {"OxBoolProperty", "OxEnumProperty", "does not fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        ASSERT_EQ(qstrlen(c.from), qstrlen(c.to));
        expectRefused(withReplacedText(c.from, c.to), c.expected);
    }
}

TEST_F(SceneFileDamage, fileThatCannotBeOpenedIsReported)
{
    EXPECT_EQ(oxScene->loadScene(m_folder.filePath(QStringLiteral("missing.kys"))), OxScene::Failed);
    EXPECT_TRUE(oxScene->getLastError().contains(QStringLiteral("cannot open")));
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), m_before.toStdString());
}

TEST_F(SceneFileDamage, filesThatAreNotScenesAreRefused)
{
    expectReaderRefusesBadFiles(
        [this](const QString& path) {
            const int result = oxScene->loadScene(path);
            EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), m_before.toStdString());
            return result == OxScene::Ok ? QString() : oxScene->getLastError();
        },
        QStringLiteral("kys"));
}

// Damage the checksum cannot see (a writer's fault, a crafted file): the
// reader must refuse it or read it, never crash, and never touch the scene
// when it refuses.
TEST_F(SceneFileDamage, contentDamageBehindAValidChecksumNeverCrashes)
{
    oxtest::BitFlips flips(20261216, OxSceneFileFormat::kHeaderSize, m_bytes.size());
    for (int round = 0; round < 150; ++round) {
        const QByteArray bytes = flips.damaged(m_bytes, round);
        const QString path = write(oxtest::resealedSceneFile(bytes));
        if (oxScene->loadScene(path) == OxScene::Failed) {
            EXPECT_FALSE(oxScene->getLastError().isEmpty());
            EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), m_before.toStdString());
        } else {
            oxScene->clear();
            auto* keep = new OxNode(QStringLiteral("keep"));
            keep->getXPosControl()->setValue(3.0f);
            oxScene->addNode(keep);
            oxScene->selectNode(keep);
        }
    }
}

// Saved morph lists are ascending as a rule and are checked in one pass;
// lists in another order by a sorted copy. Either way a vertex listed twice
// refuses the file, and the order of a list that loads is kept.
TEST(SceneFileMorphs, listsInAnyOrderLoadAndRepeatsAreRefused)
{
    struct Case {
        const char* what;
        QVector<int> vertices;
        bool loads;
    };
    const Case cases[] = {
        {"ascending", {0, 2, 3, 9}, true},
        {"in another order", {3, 0, 9, 2}, true},
        {"a repeat next to itself", {0, 2, 2, 3}, false},
        {"a repeat apart", {2, 0, 3, 2}, false},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("morph.kys"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OxMorphDeltas saved(QStringLiteral("smile"), 10);
        for (int vertex : c.vertices)
            ASSERT_GE(saved.addDelta(vertex, OxVec3(float(vertex), 0, 1), false), 0);
        ASSERT_TRUE(OxOutFile(path).save(&saved));
        OxMorphDeltas loaded;
        OxInFile file(path);
        EXPECT_EQ(file.load(&loaded), c.loads) << file.getError().toStdString();
        if (c.loads)
            EXPECT_EQ(loaded.getVertexIndices(), c.vertices);
        else
            EXPECT_TRUE(file.getError().endsWith(QStringLiteral("Morph smile lists a vertex twice")))
                << file.getError().toStdString();
    }
}
