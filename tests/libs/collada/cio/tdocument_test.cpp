// The document: its states, unique ids, lookups, and saving and loading
// files that outside readers accept.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "fcdasset.h"
#include "fcdocument.h"
#include "fcollada.h"
#include "fcolladapluginmanager.h"
#include "fufile.h"
#include "icio.h"
#include "oxcolladatools.h"
#include "smalldisk.h"
#include "textraplugin.h"

namespace {

// A marker that is only compared, never dereferenced. If it is still there after a failed call,
// that call left its output argument alone.
ICioScene* const kDocumentUntouchedScene = reinterpret_cast<ICioScene*>(0x1234);

// A document after NewDocument, released at the end of the scope.
class DocumentTestHolder {
public:
    // Pass false to get a document on which NewDocument has not been called, for the checks of
    // that earlier state.
    explicit DocumentTestHolder(bool open = true) : m_document(CioCreateDocument())
    {
        // A failure is only recorded here, as the fatal ASSERT macros return from the function and
        // cannot be used in a constructor.
        if (open)
            EXPECT_EQ(m_document->NewDocument(nullptr), CIO_OK);
    }
    // Gives back the reference obtained from CioCreateDocument. Plain pointers fetched from the
    // document should not be used after the holder's scope.
    ~DocumentTestHolder() { m_document->Release(); }
    // A copy would release the same reference a second time, so the holder can be neither copied
    // nor assigned.
    DocumentTestHolder(const DocumentTestHolder&) = delete;
    DocumentTestHolder& operator=(const DocumentTestHolder&) = delete;
    ICioDocument* operator->() const { return m_document; }
    ICioDocument* get() const { return m_document; }

private:
    ICioDocument* m_document;
};

// Only joins the names; the file need not exist. Callers keep the returned string alive for as
// long as they use its c_str().
std::string documentTestPath(const QTemporaryDir& folder, const char* name)
{
    return QDir(folder.path()).filePath(name).toStdString();
}

} // namespace

TEST(CioDocument, MakeUniqueIdCleansBasesAndCountsPerDocument)
{
    struct Case {
        const char* base;
        const char* id;
    };
    // The rows depend on their order, since each id stays taken for the later ones. Every
    // character other than a letter, digit or underscore becomes one underscore, so " (" turns
    // into two. A base that does not start with a letter gets an "a" in front; the empty one
    // becomes "a", which is why the real "a" after it gets "a_0". A suffix is added to the whole
    // base, giving "id_0_0", and case matters.
    const Case cases[] = {
        {nullptr, "id"},
        {nullptr, "id_0"},
        {nullptr, "id_1"},
        {"id", "id_2"},
        {"my node (2).x", "my_node__2__x"},
        {"my node (2).x", "my_node__2__x_0"},
        {"my_node__2__x", "my_node__2__x_1"},
        {"2nd", "a2nd"},
        {"", "a"},
        {"a", "a_0"},
        {"_x", "a_x"},
        {"id_0", "id_0_0"},
        {"Case", "Case"},
        {"case", "case"},
    };
    DocumentTestHolder document;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base ? c.base : "(null)");
        EXPECT_STREQ(document->MakeUniqueId(c.base), c.id);
    }
    // The used ids belong to each document; the text buffer is shared.
    DocumentTestHolder other;
    // The pointer leads into the shared buffer, so its text must be used or copied before the next
    // call on any document. The last check shows the same pointer reading "id_3" after the other
    // document's call.
    const char* first = other->MakeUniqueId(nullptr);
    EXPECT_STREQ(first, "id");
    EXPECT_STREQ(document->MakeUniqueId(nullptr), "id_3");
    EXPECT_STREQ(first, "id_3");
}

TEST(CioDocument, OperationsFollowTheDocumentsState)
{
    DocumentTestHolder empty(false);
    EXPECT_EQ(empty->GetNativeObject(), nullptr);
    EXPECT_EQ(empty->GetAsset(), nullptr);
    // The null path is reported ahead of the wrong state, although both apply here. The same call
    // with a real name gives the state error.
    EXPECT_EQ(empty->Load(nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(empty->Load("missing.dae"), CIO_E_WRONG_STATE);
    EXPECT_EQ(empty->Save("missing.dae"), CIO_E_WRONG_STATE);
    ICioScene* scene = kDocumentUntouchedScene;
    // Creating an object needs a document from NewDocument. The failure has its own code and must
    // not write to the output pointer.
    EXPECT_EQ(empty->CreateScene("scene", &scene), CIO_E_NO_DOCUMENT);
    EXPECT_EQ(scene, kDocumentUntouchedScene);
    EXPECT_EQ(empty->Create(), CIO_E_FAILED);
    EXPECT_EQ(empty->Attach(nullptr), CIO_E_FAILED);
    EXPECT_EQ(empty->GetDocument(), empty.get());

    EXPECT_EQ(empty->NewDocument(nullptr), CIO_OK);
    EXPECT_NE(empty->GetNativeObject(), nullptr);
    ASSERT_NE(empty->GetAsset(), nullptr);
    // NewDocument works once per document; a second call is refused instead of discarding the
    // contents.
    EXPECT_EQ(empty->NewDocument(nullptr), CIO_E_WRONG_STATE);
    EXPECT_EQ(empty->Load(nullptr), CIO_E_NULL_POINTER);
    // A file the kit cannot read fails the load and keeps the asset.
    ICioAsset* asset = empty->GetAsset();
    // A failed load keeps the very same asset object, so pointers to it stay good. A successful
    // load replaces it, as the test of the saved asset shows.
    EXPECT_EQ(empty->Load("/nonexistent/folder/missing.dae"), CIO_E_FAILED);
    EXPECT_EQ(empty->GetAsset(), asset);
}

TEST(CioDocument, NullIdsAndIndexesOutsideTheArraysGiveNothing)
{
    DocumentTestHolder document;
    // Every output starts with the same marker value, so one loop can check afterwards that no
    // Create call wrote to its argument when the id was null.
    void* const untouched = reinterpret_cast<void*>(0x1234);
    ICioScene* scene = static_cast<ICioScene*>(untouched);
    ICioGeometry* geometry = static_cast<ICioGeometry*>(untouched);
    ICioMaterial* material = static_cast<ICioMaterial*>(untouched);
    ICioLight* light = static_cast<ICioLight*>(untouched);
    ICioCamera* camera = static_cast<ICioCamera*>(untouched);
    ICioSkin* skin = static_cast<ICioSkin*>(untouched);
    ICioMorph* morph = static_cast<ICioMorph*>(untouched);
    ICioImage* image = static_cast<ICioImage*>(untouched);
    EXPECT_EQ(document->CreateScene(nullptr, &scene), CIO_E_NULL_POINTER);
    EXPECT_EQ(document->CreateGeometry(nullptr, &geometry), CIO_E_NULL_POINTER);
    EXPECT_EQ(document->CreateMaterial(nullptr, &material), CIO_E_NULL_POINTER);
    EXPECT_EQ(document->CreateLight(nullptr, &light), CIO_E_NULL_POINTER);
    EXPECT_EQ(document->CreateCamera(nullptr, &camera), CIO_E_NULL_POINTER);
    EXPECT_EQ(document->CreateSkin(nullptr, &skin), CIO_E_NULL_POINTER);
    EXPECT_EQ(document->CreateMorph(nullptr, &morph), CIO_E_NULL_POINTER);
    EXPECT_EQ(document->CreateImage(nullptr, &image), CIO_E_NULL_POINTER);
    for (void* out :
         {static_cast<void*>(scene), static_cast<void*>(geometry), static_cast<void*>(material), static_cast<void*>(light),
          static_cast<void*>(camera), static_cast<void*>(skin), static_cast<void*>(morph), static_cast<void*>(image)})
        EXPECT_EQ(out, untouched);

    EXPECT_EQ(document->FindScene(nullptr), nullptr);
    EXPECT_EQ(document->FindGeometry(nullptr), nullptr);
    EXPECT_EQ(document->FindMaterial(nullptr), nullptr);
    EXPECT_EQ(document->FindLight(nullptr), nullptr);
    EXPECT_EQ(document->FindCamera(nullptr), nullptr);
    EXPECT_EQ(document->FindSkin(nullptr), nullptr);
    EXPECT_EQ(document->FindMorph(nullptr), nullptr);
    EXPECT_EQ(document->FindImage(nullptr), nullptr);
    EXPECT_EQ(document->FindNode(nullptr), nullptr);
    EXPECT_FALSE(document->UnregisterNodeId(nullptr));
    // Unregistering an id that was never registered answers false, the same as for null.
    EXPECT_FALSE(document->UnregisterNodeId("node"));

    // The count is itself the first index past the end, so -1 and the count test both sides of the
    // valid range, which is empty here.
    const int count = document->GetSceneCount();
    EXPECT_EQ(count, 0);
    EXPECT_EQ(document->GetScene(-1), nullptr);
    EXPECT_EQ(document->GetScene(count), nullptr);
    EXPECT_EQ(document->GetGeometry(-1), nullptr);
    EXPECT_EQ(document->GetImage(document->GetImageCount()), nullptr);
    EXPECT_EQ(document->GetFloat3Source(nullptr, nullptr), nullptr);
    EXPECT_EQ(document->GetFloat2Source(nullptr, nullptr), nullptr);
    // Clearing caches that were never filled has no result to compare; the call is only expected
    // to return normally.
    document->ClearSourceCaches();
}

TEST(CioDocument, SaveReportsWhetherTheFileWasWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* name;
        const char* file; // null: a null path
        bool open;
        // Faults that the file layer is made to produce while this row is saved. Empty braces mean
        // none.
        FUFile::Faults faults;
        unsigned long result;
        // Rows with a null path or a wrong state expect an empty text: those failures are told by
        // their code alone, without a message.
        QString reason; // GetLastError(), with %1 for the folder
    };
    const Case cases[] = {
        {"null path", nullptr, true, {}, CIO_E_NULL_POINTER, ""},
        {"no document", "no_document.dae", false, {}, CIO_E_WRONG_STATE, ""},
        {"missing folder", "missing/folder.dae", true, {}, CIO_E_FAILED, "the folder %1/missing does not exist"},
        {"failing write", "failing_write.dae", true, {1, false, false}, CIO_E_FAILED, "Input/output error"},
        {"failing close", "failing_close.dae", true, {0, false, true}, CIO_E_FAILED, "Input/output error"},
        {"no archive for the extension", "saved.txt", true, {}, CIO_E_FAILED, "No plug-in available for this task."},
        {"a folder of the file's name", "taken.dae", true, {}, CIO_E_FAILED, "a folder has the file's name"},
        {"success", "saved.dae", true, {}, CIO_OK, ""},
    };
    // The folder must be there before the loop, so that the save to "taken.dae" meets a folder
    // where its file should go.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.dae")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new document, so an error text left by an earlier row cannot be mistaken
        // for this one's.
        DocumentTestHolder document(c.open);
        // The document asks for no extra data, yet the plug-in's static flag must read true again
        // after each save, below. This holds for the failing rows too, since the flag is shared by
        // all documents.
        document->SetWriteExtraData(false);
        const std::string path = c.file ? documentTestPath(folder, c.file) : std::string();
        // The faults are static state. They are set just before the save and cleared right after
        // it, ahead of the checks, so that no other file operation runs into them.
        FUFile::TestFaults() = c.faults;
        const unsigned long result = document->Save(c.file ? path.c_str() : nullptr);
        FUFile::TestFaults() = {};
        EXPECT_EQ(result, c.result);
        // QString::arg warns when the text has no place marker, so the folder is filled in only
        // where a "%" is present.
        EXPECT_EQ(QString::fromUtf8(document->GetLastError()), c.reason.contains('%') ? c.reason.arg(folder.path()) : c.reason);
        EXPECT_TRUE(TExtraPlugin::GetWriteExtraData());
        if (c.file) {
            // The check is for a plain file and not for mere existence, because "taken.dae" does
            // exist, as a folder. A failed save must leave no file at the target.
            EXPECT_EQ(QFileInfo(QString::fromStdString(path)).isFile(), c.result == CIO_OK);
        }
    }
    // Nothing but the one written file is left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"saved.dae"});
}

TEST(CioDocument, ASaveOntoAFullDiskSaysSoAndKeepsTheOldFile)
{
    SmallDisk disk(256);
    // The test is skipped where such a disk cannot be set up.
    SKIP_WITHOUT_SMALL_DISK(disk);
    const QString path = disk.putAndFill(QStringLiteral("scene.dae"), "old document", 0);
    DocumentTestHolder document;
    // Enough text that the disk cannot take it.
    for (int i = 0; i < 200; ++i) {
        ICioGeometry* geometry = nullptr;
        // The new id is handed straight to the call, before another MakeUniqueId can overwrite the
        // shared text. The ids differ, so 200 separate geometries are made.
        ASSERT_EQ(document->CreateGeometry(document->MakeUniqueId("geometry"), &geometry), CIO_OK);
        // Gives back only the caller's reference; the geometry remains in the document and is
        // written with it.
        geometry->Release();
    }
    EXPECT_EQ(document->Save(path.toLocal8Bit().constData()), CIO_E_FAILED);
    EXPECT_STREQ(document->GetLastError(), "not enough space on the disk");
    // The old bytes must survive in full. Writing directly over the file would have cut it before
    // the disk turned out to be full.
    EXPECT_EQ(SmallDisk::contents(path), QByteArray("old document"));
    // Only the old file and the one that fills the disk may remain, so an unfinished copy under
    // another name counts as a failure too.
    EXPECT_EQ(QDir(disk.filePath(QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("filler"), QStringLiteral("scene.dae")}));
}

// Damaged files are refused with the parser's reason and where it stopped;
// counts beyond their data load with the faces left out counted.
TEST(CioDocument, DamagedFilesAreRefusedWithTheParsersReasonAndLeftOutFacesAreCounted)
{
    QTemporaryDir folder;
    // A small but complete geometry with a gap, %1, for the faces. Its nine floats in strides of
    // three give three positions, so the indices 0 to 2 are the valid ones.
    const QByteArray good = "<?xml version=\"1.0\"?>\n"
                            "<COLLADA version=\"1.4.1\">\n"
                            "  <library_geometries>\n"
                            "    <geometry id=\"g\"><mesh>\n"
                            "      <source id=\"p\"><float_array id=\"pa\" count=\"9\">0 0 0 1 0 0 0 1 0</float_array>\n"
                            "        <technique_common><accessor source=\"#pa\" count=\"3\" stride=\"3\"/></technique_common>\n"
                            "      </source>\n"
                            "      <vertices id=\"v\"><input semantic=\"POSITION\" source=\"#p\"/></vertices>\n"
                            "      %1\n"
                            "    </mesh></geometry>\n"
                            "  </library_geometries>\n"
                            "</COLLADA>\n";
    const QByteArray triangle =
        "<triangles count=\"1\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><p>0 1 2</p></triangles>";
    // QByteArray has no arg(), hence the way through QString. The truncated rows are cut from this
    // complete text.
    const QByteArray whole = QString::fromLatin1(good).arg(QString::fromLatin1(triangle)).toLatin1();
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason; // a regular expression; empty when the file loads
        unsigned long leftOut;
    };
    const Case cases[] = {
        {"empty", "", "^the document is empty$", 0},
        {"NUL bytes", QByteArray(256, '\0'), "^not well-formed \\(invalid token\\) \\(line 1, column 1\\)$", 0},
        {"truncated at 25%", whole.left(whole.size() / 4), "^unclosed token \\(line \\d+, column \\d+\\)$|^no element found", 0},
        {"truncated at 50%", whole.left(whole.size() / 2), "\\(line \\d+, column \\d+\\)$", 0},
        {"truncated at 75%", whole.left(whole.size() * 3 / 4), "\\(line \\d+, column \\d+\\)$", 0},
        {"rootless", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n", "^no element found \\(line 3, column 1\\)$", 0},
        {"another root", "<?xml version=\"1.0\"?>\n<html/>\n",
         "^the root element is <html>, not <COLLADA> \\(line 2, column 1\\)$", 0},
        {"consistent", whole, "", 0},
        {"triangle count beyond the data",
         QString::fromLatin1(good)
             .arg(QStringLiteral(
                 "<triangles count=\"40\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><p>0 1 2</p></triangles>"))
             .toLatin1(),
         "", 39},
        {"vcount beyond the data",
         QString::fromLatin1(good)
             .arg(QStringLiteral("<polylist count=\"3\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><vcount>3 3 "
                                 "4</vcount><p>0 1 2</p></polylist>"))
             .toLatin1(),
         "", 2},
        {"more polygons than their count",
         QString::fromLatin1(good)
             .arg(QStringLiteral("<polygons count=\"1\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><p>0 1 2</p><p>2 "
                                 "1 0</p><p>1 2 0</p></polygons>"))
             .toLatin1(),
         "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows write to the same name, so the file is opened with Truncate; otherwise the tail
        // of a longer earlier row could follow a shorter one.
        const QString path = QDir(folder.path()).filePath(QStringLiteral("damaged.dae"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing flushes the buffered bytes, without which Load might see an incomplete file.
        file.close();
        // NewDocument has to come before Load, which is refused on a document without it. A new
        // one per row also keeps the error text and the face count from carrying over.
        DocumentTestHolder document;
        const unsigned long result = document->Load(path.toLocal8Bit().constData());
        const QString reason = QString::fromUtf8(document->GetLastError());
        if (c.reason.isEmpty()) {
            EXPECT_EQ(result, CIO_OK) << reason.toStdString();
            EXPECT_EQ(reason, QString());
        } else {
            EXPECT_EQ(result, CIO_E_FAILED);
            // The match may start anywhere in the text, so it is the ^ and $ in the patterns that
            // tie them to its start and end.
            EXPECT_TRUE(QRegularExpression(c.reason).match(reason).hasMatch()) << reason.toStdString();
        }
        // Refused files are checked as well and must report 0 left-out faces.
        EXPECT_EQ(document->GetLeftOutFaceCount(), c.leftOut);
    }
}

TEST(CioDocument, BackslashesInPathsBecomeSlashes)
{
    QTemporaryDir folder;
    const std::string path = documentTestPath(folder, "slashes.dae");
    // Every slash is turned round, including those of the folders. Where a backslash is an
    // ordinary character in file names, the save could not reach the folder unless it converts
    // them back.
    std::string backslashed = path;
    for (char& c : backslashed)
        c = c == '/' ? '\\' : c;
    DocumentTestHolder document;
    EXPECT_EQ(document->Save(backslashed.c_str()), CIO_OK);
    // Looks for the file under the path with slashes, which shows that Save wrote to the intended
    // place and that the Load below does not merely undo the same mistake.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
    DocumentTestHolder loaded;
    EXPECT_EQ(loaded->Load(backslashed.c_str()), CIO_OK);
}

TEST(CioDocument, ASavedAssetIsValidReadByOthersAndLoadsBackStandardised)
{
    QTemporaryDir folder;
    const std::string path = documentTestPath(folder, "asset.dae");
    DocumentTestHolder document;
    ICioAsset* asset = document->GetAsset();
    // The text holds <, > and &, which must be escaped in XML. The outside reader has to give back
    // exactly the same characters.
    EXPECT_EQ(asset->SetAuthor("Ann <A&B>"), CIO_OK);
    EXPECT_EQ(asset->SetAuthoringTool("Nuvora 1.0"), CIO_OK);
    EXPECT_EQ(asset->SetUnit("centimeter", 0.01f), CIO_OK);
    // Axis 2 is written as Z_UP, which the outside reader confirms further down.
    EXPECT_EQ(asset->SetUpAxis(2), CIO_OK);
    ASSERT_EQ(document->Save(path.c_str()), CIO_OK);

    const QString file = QString::fromStdString(path);
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    const QJsonObject summary = OxColladaTools::pyColladaSummary(file);
    // Stops here if the outside reader itself failed, as the values below would then be missing
    // and the later failures misleading.
    ASSERT_FALSE(summary.contains("probe_failure")) << summary.value("probe_failure").toString().toStdString();
    const QJsonArray contributors = summary.value("contributors").toArray();
    // This has to be fatal, because the next lines take element 0, which an empty array does not
    // have.
    ASSERT_EQ(contributors.size(), 1);
    EXPECT_EQ(contributors.at(0).toObject().value("author").toString(), "Ann <A&B>");
    EXPECT_EQ(contributors.at(0).toObject().value("authoring_tool").toString(), "Nuvora 1.0");
    EXPECT_EQ(summary.value("unit_name").toString(), "centimeter");
    // The unit was set as a float, and 0.01f widened to a double is about 0.0099999998, too far
    // off for this check. The file must therefore carry the short decimal form 0.01.
    EXPECT_DOUBLE_EQ(summary.value("unit_meter").toDouble(), 0.01);
    EXPECT_EQ(summary.value("up_axis").toString(), "Z_UP");
    EXPECT_EQ(summary.value("errors").toArray().size(), 0);

    DocumentTestHolder loaded;
    // The smart pointer holds its own reference, so the old asset object still exists after Load
    // has replaced it and can be asked below.
    CioSmartPtr<ICioAsset> replaced = loaded->GetAsset();
    ASSERT_EQ(loaded->Load(path.c_str()), CIO_OK);
    // The empty contributor of NewDocument gives way to the file's; an asset
    // kept from before the load no longer reaches it.
    EXPECT_EQ(static_cast<FCDocument*>(loaded->GetNativeObject())->GetAsset()->GetContributorCount(), 1u);
    EXPECT_EQ(replaced->SetAuthor("stale"), CIO_E_WRONG_STATE);
    EXPECT_EQ(replaced->GetAuthor(), nullptr);
    ICioAsset* back = loaded->GetAsset();
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, asset);
    EXPECT_STREQ(back->GetAuthor(), "Ann <A&B>");
    EXPECT_STREQ(back->GetAuthoringTool(), "Nuvora 1.0");
    EXPECT_STREQ(back->GetUnitName(), "centimeter");
    EXPECT_FLOAT_EQ(back->GetUnitInMeters(), 0.01f);
    // 2 was saved and 1 comes back, because loading converts the scene to the kit's standard axis.
    // The unit name and size above are unchanged by it.
    EXPECT_EQ(back->GetUpAxis(), 1);
    // Held as a std::string so that the comparison is by text and not by address.
    const std::string created = asset->GetCreated();
    EXPECT_EQ(back->GetCreated(), created);
    const std::string modified = asset->GetModified();
    EXPECT_EQ(back->GetModified(), modified);
    // Only the up axis differs, which standardisation changed.
    EXPECT_FALSE(loaded->IsEqual(document.get()));
    // Setting the original to the loaded axis removes the one difference, after which the
    // documents must be equal from both sides.
    EXPECT_EQ(asset->SetUpAxis(1), CIO_OK);
    EXPECT_TRUE(loaded->IsEqual(document.get()));
    EXPECT_TRUE(document->IsEqual(loaded.get()));
    EXPECT_FALSE(document->IsEqual(nullptr));
    // An object of another kind is simply unequal; the comparison must not take it for a document.
    EXPECT_FALSE(document->IsEqual(asset));
}

TEST(CioDocument, OneExtraDataPluginServesEveryDocumentOfAKitInitialisation)
{
    // Counts the registered plug-ins by name, comparing text through std::string. Without a
    // plug-in manager the loop does not run and the count is 0.
    const auto extraPlugins = [] {
        int count = 0;
        FColladaPluginManager* manager = FCollada::GetPluginManager();
        for (size_t i = 0; manager && i < manager->GetPluginCount(); ++i)
            count += std::string(manager->GetPlugin(i)->GetPluginName()) == "OxExtraPlugin";
        return count;
    };
    {
        // Neither document is opened with NewDocument: creating them is enough to register the
        // plug-in, and the second must not add another.
        DocumentTestHolder first(false);
        DocumentTestHolder second(false);
        EXPECT_EQ(extraPlugins(), 1);
        EXPECT_NE(FCollada::GetPluginManager()->FindExtraTechnique("OXA"), nullptr);
    }
    // Both earlier documents have been released by the end of the inner scope. A document created
    // afterwards must again find exactly one plug-in, neither lost with them nor registered twice.
    DocumentTestHolder later(false);
    EXPECT_EQ(extraPlugins(), 1);
}
