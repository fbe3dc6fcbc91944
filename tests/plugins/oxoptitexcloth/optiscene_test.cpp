// The engine scene's lifetime beside the open scene, and the compressed
// parameter sets of section 15813.
#include "cclothmodel.h"
#include "cfabricarray.h"
#include "clothfiles.h"
#include "clothtest.h"
#include "cscenegraph3d.h"
#include "csimparams.h"
#include "optclothengine.h"
#include "optclothsections.h"
#include "optiscene.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxscene.h"
#include "oxscenefileseal.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QtEndian>

namespace {

// The round trips can only tell a set that was read from an untouched one if these values differ
// from what CSimParams() starts with.
CSimParams unusualParams()
{
    CSimParams params;
    params.SquareUnitMass = 0.031;
    params.SimLevel = 3;
    params.Shear = 120.5f;
    params.ParamMask = 0x1234;
    params.Gravity = -500.0f;
    params.WindDirection[1] = 0.75f;
    return params;
}

// Parameter sets are compared through these bytes. Serialize allocates the buffer and leaves it to
// the caller; QByteArray copies it, so it can be freed before returning.
QByteArray serialised(const CSimParams& params)
{
    char* buffer = nullptr;
    int length = 0;
    params.Serialize(buffer, length);
    const QByteArray bytes(buffer, length);
    delete[] buffer;
    return bytes;
}

} // namespace

// A stored object with one section 15813: a parameter set, or given bytes.
class ParamsRecord : public OxBase {
    Q_OBJECT
public:
    // Written by save while rawPayload is empty and filled by loadSection. After a refused section
    // it still holds the defaults.
    CSimParams params;
    // Empty means "write params instead", so an empty payload cannot itself be put in the file
    // this way.
    QByteArray rawPayload;
    // Stays false both when the section is refused and when the file has no such section.
    bool read = false;

    void save(OxOutFile* file) override
    {
        OxBase::save(file);
        if (rawPayload.isEmpty())
            writeEngineObjectSection(*file, params);
        else
            file->writeByteArraySection(OptEngineObjectSection, rawPayload);
    }
    bool loadSection(OxInFile* file, short id) override
    {
        // Every other section belongs to the base class, whose own sections save has written
        // first.
        if (id != OptEngineObjectSection)
            return OxBase::loadSection(file, id);
        // The result goes into the flag and not into the return value: the section counts as
        // handled even when its payload is refused, so the load carries on and the tests can look
        // at read.
        read = readEngineObjectSection(*file, params);
        return true;
    }
};

namespace {

using EngineScene = oxtest::ClothTest;

TEST_F(EngineScene, aParameterSetIsAZlibStreamWithItsLengthThatReadsBackEqual)
{
    OxTestFolder folder;
    const QString path = folder.filePath("params.kys");
    ParamsRecord record;
    record.params = unusualParams();
    OxOutFile out(path);
    ASSERT_TRUE(out.save(&record)) << out.getError().toStdString();
    // The script takes the file apart without the C++ reader, so a writer and a reader that merely
    // agree with each other on a wrong format would not pass. It is expected to report one section
    // and leave its unpacked content in 0.bin.
    const oxtest::ProcessResult python =
        oxtest::runProgram("/usr/bin/python3", {OXOPTITEXCLOTH_TEST_DIR "/engine_sections.py", path, folder.path()});
    ASSERT_EQ(python.exitCode, 0) << python.error.toStdString();
    ASSERT_EQ(python.output.trimmed(), QStringLiteral("1"));
    QFile payload(folder.filePath("0.bin"));
    ASSERT_TRUE(payload.open(QIODevice::ReadOnly));
    const QByteArray bytes = payload.readAll();
    CSimParams back;
    ASSERT_TRUE(back.Deserialize(bytes.constData(), bytes.size()));
    EXPECT_EQ(serialised(back), serialised(unusualParams()));

    // A fresh record starts from the defaults, so equal bytes can only have come from the file.
    ParamsRecord loaded;
    OxInFile in(path);
    ASSERT_TRUE(in.load(&loaded)) << in.getError().toStdString();
    EXPECT_TRUE(loaded.read);
    EXPECT_EQ(serialised(loaded.params), serialised(unusualParams()));
}

// qUncompress allocates what the payload states; a set is never that large.
TEST_F(EngineScene, aPayloadStatingMoreThanAParameterSetIsRefusedUnread)
{
    OxTestFolder folder;
    // qCompress puts the unpacked size in front of the zlib stream as four big-endian bytes.
    const QByteArray packed = qCompress(serialised(unusualParams()));
    QByteArray lying = packed;
    // Overwrites just that size with 1 << 30, or 1073741824 bytes. The stream behind it stays
    // valid, so only a check of the stated size can refuse it.
    qToBigEndian<quint32>(1u << 30, lying.data());
    // Two bytes cannot hold the four-byte size, and sixteen 'x' state 0x78787878, about two
    // billion bytes, with no zlib stream after it.
    const struct {
        const char* name;
        QByteArray payload;
        bool accepted;
    } cases[] = {
        {"as written", packed, true},
        {"a gigabyte stated", lying, false},
        {"shorter than a length", QByteArray("\x00\x01", 2), false},
        {"not compressed", QByteArray(16, 'x'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name) + ".kys");
        ParamsRecord record;
        record.rawPayload = c.payload;
        OxOutFile out(path);
        ASSERT_TRUE(out.save(&record));
        ParamsRecord loaded;
        OxInFile in(path);
        // The load succeeds in the refused cases too: one bad parameter section must not cost the
        // user the rest of the file.
        ASSERT_TRUE(in.load(&loaded)) << in.getError().toStdString();
        EXPECT_EQ(loaded.read, c.accepted);
        // A refused payload must leave the set as constructed, not half filled.
        EXPECT_EQ(serialised(loaded.params), serialised(c.accepted ? unusualParams() : CSimParams()));
    }
}

TEST_F(EngineScene, anEarlierFilesFabricJoinsTheFabricList)
{
    OxTestFolder folder;
    ASSERT_NO_FATAL_FAILURE(oxtest::writeFabricSceneFile(folder.filePath("fabric.kys"), unusualParams()));
    // With the engine's list proved empty here, the single fabric found after the merge must come
    // from the file.
    oxScene->clear();
    ASSERT_EQ(clothFabricArray().Count(), 0);
    // Merged: a replacing load clears the open scene, and with it the
    // engine's lists, after the file is read.
    ASSERT_EQ(oxScene->loadScene(folder.filePath("fabric.kys"), OxMergeScene), OxScene::Ok)
        << oxScene->getLastError().toStdString();
    EXPECT_NE(qobject_cast<OptiScene*>(oxScene->findDataItem(QStringLiteral("OptiScene"))), nullptr);
    ASSERT_EQ(clothFabricArray().Count(), 1);
    EXPECT_EQ(serialised(clothFabricArray().At(0)->Params()), serialised(unusualParams()));
}

TEST_F(EngineScene, clearingTheSceneEndsTheEngineSceneAndTheNextOneIsEmpty)
{
    oxtest::makeGarment();
    ASSERT_NE(findOrCreateOptiScene(), nullptr);
    // A second call hands back the item already registered with the scene under this name and
    // makes no other.
    EXPECT_EQ(findOrCreateOptiScene(), oxScene->findDataItem(QStringLiteral("OptiScene")));
    ASSERT_TRUE(clothSceneGraphExists());
    // Valid only until the clear below, which ends the graph it points to.
    const CSceneGraph3d* before = &clothSceneGraph();
    EXPECT_EQ(before->ShapeCount(), 1);
    oxScene->clear();
    // Has to be asked before the next clothSceneGraph() call, because that call provides a graph
    // again, this time an empty one.
    EXPECT_FALSE(clothSceneGraphExists());
    EXPECT_EQ(clothSceneGraph().ShapeCount(), 0);
    EXPECT_EQ(clothSceneGraph().FindModel("Skirt"), nullptr);
}

// The loader's own cloth data item, from a file that fails or one merged in,
// ends none of the open garments' models (run under the address sanitizer).
TEST_F(EngineScene, aFailedLoadAndAMergeLeaveTheOpenGarmentsModelsAlive)
{
    OxTestFolder folder;
    oxtest::Garment garment = oxtest::makeGarment();
    // Makes sure the saved file carries the cloth data item that both loads below must read beside
    // the open one.
    findOrCreateOptiScene();
    const QString path = folder.filePath("garment.kys");
    ASSERT_TRUE(oxScene->saveScene(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray damaged = file.readAll();
    file.close();
    // The garment's style-shape count (section 15825, read after the cloth
    // data item) says more entries than it holds: the load fails once the
    // loader's OptiScene exists.
    const QByteArray styleShapes("\xd1\x3d\x04\x00\x00\x00\x00\x00\x00\x00", 10);
    // replace() changes every occurrence, so the pattern must be unique or other data would be
    // damaged as well.
    ASSERT_EQ(damaged.count(styleShapes), 1);
    // The replacement is equally long, so nothing behind it shifts; only the count changes, from 0
    // to 2147483647.
    damaged.replace(styleShapes, QByteArray("\xd1\x3d\x04\x00\x00\x00\xff\xff\xff\x7f", 10));
    const QString damagedPath = folder.filePath("damaged.kys");
    QFile out(damagedPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The changed bytes are sealed again so that the load gets as far as the count; the
    // "unexpected end of data" error confirms that it did.
    out.write(oxtest::resealedSceneFile(damaged));
    out.close();

    EXPECT_EQ(oxScene->loadScene(damagedPath), OxScene::Failed);
    EXPECT_TRUE(oxScene->getLastError().contains(QStringLiteral("unexpected end of data")))
        << oxScene->getLastError().toStdString();
    EXPECT_EQ(clothSceneGraph().FindModel("Skirt"), garment.model);
    // Reading the count touches the model's memory, so a model freed by the failed load is caught
    // here even if its pointer is still listed.
    EXPECT_EQ(garment.model->VertexCount(), 9);
    ASSERT_EQ(oxScene->loadScene(path, OxMergeScene), OxScene::Ok) << oxScene->getLastError().toStdString();
    EXPECT_EQ(clothSceneGraph().FindModel("Skirt"), garment.model);
    EXPECT_EQ(garment.model->VertexCount(), 9);
    EXPECT_NE(qobject_cast<OptiScene*>(oxScene->findDataItem(QStringLiteral("OptiScene"))), nullptr);
    // The open garment and its merged copy.
    EXPECT_EQ(oxScene->getNumNodes(), 2);
}

} // namespace

#include "optiscene_test.moc"
