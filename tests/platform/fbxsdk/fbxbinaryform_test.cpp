/*
 * Takes record trees through the binary writer and reader and demands the same tree back, then
 * feeds the reader damaged, truncated and too deeply nested input, which must end in FbxReadError.
 * The later tests go through the exporter instead: FbxTestFiles writes a sample scene and reads it
 * back, and FbxTreeQuery follows the connections between its records. The damage cases patch bytes
 * at offsets worked out from the tree of sampleDocument, so a change to that tree's first record
 * or to its "Large" record has to be carried over to those offsets.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include "fbxasciireader.h"
#include "fbxbinaryreader.h"
#include "fbxbinarywriter.h"
#include "fbxreaderror.h"
#include "fbxsamplescenes.h"
#include "fbxtestfiles.h"
#include "fbxtreecompare.h"
#include "fbxtreequery.h"
#include "kfbxexporter.h"
#include "kfbxmesh.h"
#include "kfbxnode.h"
#include "kfbxscene.h"
#include "kfbxsdkmanager.h"
#include "kfbxsurfacephong.h"
#include "kfbxtexture.h"
#include "oxbitflips.h"

namespace {

// Values of many types in one small tree: scalars, text, raw bytes and arrays, plus a record with
// neither values nor children. The tests find "Name", "Small" and "Large" by their position under
// "Top" or by their name bytes, so order and spelling matter.
FbxRecord sampleDocument()
{
    FbxRecord document;
    // 1 << 40 does not fit in 32 bits and 70000 does not fit in 16, so a value written too narrow
    // would not read back equal.
    FbxRecord& top = document.add("Top", {char('T'), qint16(-2), qint32(70000), qint64(1) << 40, 0.5f, 0.1});
    // The text is 300 letters plus the two UTF-8 bytes of one accented letter, 302 bytes in all.
    // The raw bytes need their explicit length because they start with a zero byte, which would
    // otherwise end the string.
    top.add("Name", {QByteArray(300, 'n') + "\xc3\xa9", FbxRaw{QByteArray("\x00\x01\x02", 3)}});
    top.add("Small", {std::vector<qint32>{1, -2, 3}});
    // 100 doubles take 800 bytes, against 12 bytes for the three integers of "Small": one array on
    // each side of the writer's choice to deflate.
    std::vector<double> large(100);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = double(i) / 3.0;
    top.add("Large", {large, std::vector<float>{1.5f}, std::vector<qint64>{-1}, std::vector<bool>{true, false}});
    document.add("Empty");
    return document;
}

// The encoding word of the first array value of the first record named `name`: 0 stored, 1 deflated.
quint32 arrayEncoding(const QByteArray& bytes, const QByteArray& name)
{
    // A record's name follows a byte holding its length. Searching for both, "\x05Small" for
    // instance, avoids a match inside longer text.
    const int at = bytes.indexOf(char(name.size()) + name);
    const int value = at + 1 + name.size() + 1; // past the name and the type letter
    quint32 encoding = 0;
    // An array value starts with three 4-byte words: element count, encoding and byte length of
    // the data. Skipping 4 bytes lands on the encoding. memcpy is used because the word may lie at
    // an unaligned address.
    memcpy(&encoding, bytes.constData() + value + 4, 4);
    return encoding;
}

} // namespace

TEST(FbxBinaryForm, ValuesOfEveryTypeReadBackAndLargeArraysAreDeflated)
{
    const FbxRecord document = sampleDocument();
    const QByteArray bytes = FbxBinaryWriter::write(document, 7400);
    ASSERT_FALSE(bytes.isEmpty());
    // 23 bytes of signature, then the version as a little-endian word: e8 1c is 0x1ce8, or 7400.
    // The explicit length of 27 keeps the zero bytes in the comparison.
    EXPECT_EQ(bytes.left(27), QByteArray("Kaydara FBX Binary  \x00\x1a\x00\xe8\x1c\x00\x00", 27));
    // The footer aligns its version to 16 bytes; 140 bytes follow it from there.
    EXPECT_EQ((bytes.size() - 140) % 16, 0);
    EXPECT_TRUE(bytes.endsWith(QByteArray("\xf8\x5a\x8c\x6a\xde\xf5\xd9\x7e\xec\xe9\x0c\xe3\x75\x8f\x29\x0b", 16)));
    EXPECT_EQ(arrayEncoding(bytes, "Small"), 0u);
    EXPECT_EQ(arrayEncoding(bytes, "Large"), 1u);

    const FbxRecord back = FbxBinaryReader::read(bytes);
    EXPECT_EQ(FbxTreeCompare::difference(document, back), QString());
    // Exact types as well: the binary form keeps them.
    EXPECT_EQ(back.children[0].values, document.children[0].values);
    // The length byte of a record name could not count 302, so this also shows that text values
    // carry a wider length.
    EXPECT_EQ(std::get<QByteArray>(back.children[0].children[0].values[0]).size(), 302);
    EXPECT_EQ(back.children[0].children[2].values, document.children[0].children[2].values);
}

// A file may hold NaNs; written back they are the same tree, and a NaN against a number is not.
TEST(FbxBinaryForm, NaNsReadBackAsTheSameTree)
{
    const double nan = std::nan("");
    FbxRecord document;
    document.add("Normals", {std::vector<double>{0.0, nan}, std::vector<float>{float(nan)}, nan});
    const FbxRecord back = FbxBinaryReader::read(FbxBinaryWriter::write(document, 7400));
    // A plain == on the values would fail here, since a NaN is unequal to itself; the tree
    // comparison has to treat two NaNs as the same.
    EXPECT_EQ(FbxTreeCompare::difference(document, back).toStdString(), "");

    // Differs from the first tree in one place, array element 1, where 1.0 replaces the NaN. The
    // NaNs in the other two values still match, so the message must point at value 0.
    FbxRecord numbers;
    numbers.add("Normals", {std::vector<double>{0.0, 1.0}, std::vector<float>{float(nan)}, nan});
    EXPECT_EQ(FbxTreeCompare::difference(document, numbers).toStdString(), "/[0]/Normals value 0: array element 1 differs");
}

TEST(FbxBinaryForm, DamagedFilesAreRefused)
{
    const QByteArray good = FbxBinaryWriter::write(sampleDocument(), 7400);
    // Overwrites as many bytes as it inserts, so the file keeps its size and the other offsets
    // stay right. It works on a copy; `good` remains whole for the next case.
    auto patched = [&good](int at, const QByteArray& with) { return QByteArray(good).replace(at, with.size(), with); };
    // Index of the name's length byte. From here + 6 is the type letter, + 7 the element count, +
    // 11 the encoding and + 19 the deflated data, so the "deflated bytes" case starts two bytes
    // into that data.
    const int large = good.indexOf("\x05Large");
    // The first record starts at 27, after the file header: end offset at 27, value count at 31,
    // length of the values at 35, length of the name at 39. That makes 13 bytes, followed by the
    // three letters of "Top", so its first type letter is at 27 + 13 + 3 = 43.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("; FBX 7.4.0 project file\n")},
        {"magic", patched(0, "k")},
        {"version", patched(23, QByteArray("\x10\x27\x00\x00", 4))}, // 10000
        {"end offset past the file", patched(27, QByteArray("\xff\xff\xff\x7f", 4))},
        {"value count", patched(31, QByteArray("\x09\x00\x00\x00", 4))},
        {"value type", patched(27 + 13 + 3, "?")},
        {"array encoding", patched(large + 6 + 1 + 4, QByteArray("\x07", 1))},
        {"deflated bytes", patched(large + 6 + 1 + 12 + 2, QByteArray("\xff\xff\xff\xff", 4))},
        {"array length", patched(large + 6 + 1, QByteArray("\x00\x00\x00\x7f", 4))},
        {"footer version", patched(good.size() - 140, QByteArray("\x01\x00\x00\x00", 4))},
        {"footer end", patched(good.size() - 1, "x")},
    };
    for (const auto& c : cases)
        EXPECT_THROW(FbxBinaryReader::read(c.bytes), FbxReadError) << c.name;
    // Cuts fall at 0, 7, 14 and so on, below the full size, so the whole file is never among them.
    for (int length = 0; length < good.size(); length += 7)
        EXPECT_THROW(FbxBinaryReader::read(good.left(length)), FbxReadError) << "cut at " << length;
    // Random damage either reads or is refused; it never brings the reader down.
    oxtest::BitFlips flips(163, 27, good.size());
    // Reading without an exception is fine here, as a flipped bit may just change a value. Any
    // exception other than FbxReadError escapes the catch and fails the test.
    for (int round = 0; round < 2000; ++round) {
        try {
            FbxBinaryReader::read(flips.damaged(good, round));
        } catch (const FbxReadError&) {
        }
    }
}

// Records nested `depth` levels below the document, in either form.
QByteArray nested(int depth, bool binary)
{
    // `inner` steps into the record just added, so each level gets a single child and the tree is
    // one chain.
    if (binary) {
        FbxRecord document;
        FbxRecord* inner = &document;
        for (int level = 0; level < depth; ++level)
            inner = &inner->add("N");
        return FbxBinaryWriter::write(document, 7400);
    }
    // A depth of 2 gives "N: {N: {}}". The text is made by repetition, so even a depth of 100000
    // needs no record tree to build it.
    return "; FBX 7.4.0 project file\n" + QByteArray("N: {").repeated(depth) + QByteArray("}").repeated(depth) + "\n";
}

// A hostile file nests records far deeper than ours: it is refused with the
// reason rather than bringing the reader down; our depths read.
TEST(FbxBinaryForm, RecordsNestedBeyondOurFilesAreRefusedInBothForms)
{
    // The limit itself must still read in both forms, and two levels more must not. The extreme
    // depth is tried in text, where making the input is cheap.
    const struct {
        int depth;
        bool binary;
        bool reads;
    } cases[] = {{FbxMaxRecordDepth, false, true},
                 {FbxMaxRecordDepth + 2, false, false},
                 {100000, false, false},
                 {FbxMaxRecordDepth, true, true},
                 {FbxMaxRecordDepth + 2, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << (c.binary ? " binary" : " text"));
        const QByteArray bytes = nested(c.depth, c.binary);
        // The first expectation is reached when the reader returns, the others when it throws.
        // Checking the message as well keeps a refusal for some other reason, such as a syntax
        // error, from passing.
        try {
            const FbxRecord document = c.binary ? FbxBinaryReader::read(bytes) : FbxAsciiReader::read(bytes);
            EXPECT_TRUE(c.reads);
        } catch (const FbxReadError& error) {
            EXPECT_FALSE(c.reads) << error.what();
            EXPECT_NE(std::string(error.what()).find("records are nested deeper than any file of ours"), std::string::npos)
                << error.what();
        }
    }
}

// The comparison goes through files written by the exporter, so it covers what both writers make
// of a scene and not just the two readers.
TEST(FbxBinaryForm, BothFormsOfEachSceneReadBackToOneTree)
{
    QTemporaryDir folder;
    FbxSampleScenes::writeImages(folder.path());
    const int binary = FbxTestFiles::writerIndex("binary");
    const int ascii = FbxTestFiles::writerIndex("ascii");
    for (const FbxSampleScene& sample : FbxSampleScenes::all()) {
        SCOPED_TRACE(sample.name);
        const QString binaryPath = folder.filePath("scene.fbx");
        ASSERT_TRUE(FbxTestFiles::write(sample, binaryPath, binary, folder.path()));
        // Has to be read before the second write, which replaces the file at the same path. The
        // reader is chosen by content, so the shared name does no harm.
        const FbxRecord fromBinary = FbxTestFiles::read(binaryPath);
        ASSERT_TRUE(FbxTestFiles::write(sample, binaryPath, ascii, folder.path()));
        const FbxRecord fromText = FbxTestFiles::read(binaryPath);
        EXPECT_EQ(FbxTreeCompare::difference(fromBinary, fromText), QString());
    }
}

TEST(FbxBinaryForm, EmbeddingWritesEachReadableImageOnce)
{
    QTemporaryDir folder;
    FbxSampleScenes::writeImages(folder.path());
    const QString path = folder.filePath("embedded.fbx");
    // `prepare` changes the image folder after the images are written and before the export. The
    // lambdas capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* name;
        const char* writer;
        bool embed;
        void (*prepare)(const QString& folder);
        QStringList embedded; // the images with their bytes in the file
    } cases[] = {
        {"both images", "binary", true, [](const QString&) {}, {"red.png", "blue.png"}},
        {"option off", "binary", false, [](const QString&) {}, {}},
        {"text form", "ascii", true, [](const QString&) {}, {}},
        {"unreadable image", "binary", true, [](const QString& f) { QFile::remove(f + "/blue.png"); }, {"red.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new image folder for each case, so that the blue image removed in one case is not
        // missing in another.
        QTemporaryDir images;
        FbxSampleScenes::writeImages(images.path());
        c.prepare(images.path());
        ASSERT_TRUE(FbxTestFiles::write({"t", FbxSampleScenes::texturedMesh}, path, FbxTestFiles::writerIndex(c.writer),
                                        images.path(), c.embed));
        const FbxRecord document = FbxTestFiles::read(path);
        const FbxTreeQuery query(document);
        QStringList embedded;
        for (const FbxRecord* video : query.objects("Video")) {
            const QString file = QString::fromUtf8(std::get<QByteArray>(video->child("RelativeFilename")->values[0]));
            embedded << QFileInfo(file).fileName();
            // The embedded bytes must equal the image on disk. The file name recorded in the Video
            // is looked up in the image folder, not beside the FBX file.
            EXPECT_EQ(std::get<FbxRaw>(video->child("Content")->values[0]).bytes,
                      FbxTestFiles::bytes(images.path() + "/" + file));
            EXPECT_EQ(query.destinations(FbxTreeQuery::id(*video), "Texture").size(), 1);
        }
        // The order counts as well: red before blue. With embedding off, in text form or for a
        // missing image, no Video record may appear for the image.
        EXPECT_EQ(embedded, c.embedded);
        // Every texture still names its image.
        EXPECT_EQ(query.objects("Texture").size(), 2);
    }

    // Two textures of one image share one embedded copy.
    KFbxSdkManager* manager = KFbxSdkManager::create();
    KFbxScene* scene = KFbxScene::create(manager, "");
    FbxSampleScenes::texturedMesh(*manager, *scene, folder.path());
    KFbxSurfacePhong* blue = scene->getRootNode()->getChild(0)->getMaterial(1);
    // Points the blue material's texture at the red image, so two textures now name the same file.
    static_cast<KFbxTexture*>(blue->findProperty("DiffuseColor").getSrcObject(0))->setFileName(folder.filePath("red.png"));
    manager->getIOSettings()->setBoolProp(KFbxIOSettings::EmbeddedOption, true);
    KFbxExporter* exporter = KFbxExporter::create(manager, "");
    // Passes -1 instead of an index from writerIndex. The Video record expected below requires
    // that this ends up at a writer that embeds.
    ASSERT_TRUE(exporter->initialize(path, -1) && exporter->exportScene(scene));
    manager->destroy();
    const FbxRecord shared = FbxTestFiles::read(path);
    const FbxTreeQuery query(shared);
    ASSERT_EQ(query.objects("Video").size(), 1);
    // One Video serves both textures, so it has two connections to textures where the cases above
    // have one per Video.
    EXPECT_EQ(query.destinations(FbxTreeQuery::id(*query.objects("Video")[0]), "Texture").size(), 2);
}
