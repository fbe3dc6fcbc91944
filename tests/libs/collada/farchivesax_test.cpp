/*
 * Sends documents through the SAX archive in both directions and checks what arrives as well as
 * what is reported on the way. The fixture gives each test its own archive, temporary folder and
 * log, and the log picks up reports without being handed to the archive. An entry holds the
 * severity (0 for success, 1 for oddities that are accepted, 2 for errors), a code and, for
 * findings in the text, the line. Tests that run several operations clear the log in between, so
 * that an expected list belongs to one operation. The last test goes through the plugin manager
 * instead, which picks the archive by file extension.
 */
#include "farchivesax.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fasreportlog.h"
#include "fastestdocument.h"
#include "fcdemitter.h"
#include "fcdentityreference.h"
#include "fcdgeometry.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcollada.h"
#include "fcolladapluginmanager.h"
#include "oxcolladacompare.h"

namespace {

using Entry = FASReportLog::Entry;

class FArchiveSAXTest : public ::testing::Test {
protected:
    // Returns a string by value, so a c_str() taken from it lasts only to the end of the full
    // expression; the calls here use it inside the argument list.
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }

    FArchiveSAX archive;
    QTemporaryDir folder;
    FASReportLog log;
};

TEST_F(FArchiveSAXTest, WrittenDocumentsReadBackEqual)
{
    FCDocument written;
    FillTestDocument(written);
    ASSERT_TRUE(archive.ExportFile(Path("round.dae").c_str(), &written));
    // A successful export leaves exactly one entry, with code 200; a successful import leaves one
    // with code 199.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 200, 0}}));

    log.Clear();
    FCDocument fromFile;
    ASSERT_TRUE(archive.ImportFile(Path("round.dae").c_str(), &fromFile));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
    // The comparison returns a list of differences, so an empty list means equal.
    EXPECT_EQ(OxColladaCompare(true).compare(written, fromFile), std::vector<std::string>());

    QFile file(folder.filePath("round.dae"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    FCDocument fromMemory;
    // The path is passed along with the bytes because the document takes its file URL from it,
    // which has to equal that of the import from disk.
    ASSERT_TRUE(archive.ImportFileFromMemory(Path("round.dae").c_str(), &fromMemory, bytes.data(), size_t(bytes.size())));
    EXPECT_EQ(OxColladaCompare(true).compare(fromFile, fromMemory), std::vector<std::string>());
    EXPECT_EQ(fromMemory.GetFileUrl(), fromFile.GetFileUrl());
    EXPECT_TRUE(log.assertions.empty());
}

TEST_F(FArchiveSAXTest, EmittersAndTheSceneComeBack)
{
    FCDocument written;
    // Read back, an entity without a name takes its id as its name.
    FCDEmitter* emitter = written.GetEmitterLibrary()->AddEntity();
    emitter->SetDaeId("emitter1");
    emitter->SetName("emitter1");
    FCDSceneNode* scene = written.GetVisualSceneLibrary()->AddEntity();
    scene->SetDaeId("scene1");
    scene->SetName("Scene");
    written.GetVisualSceneRootReference()->SetEntity(scene);
    ASSERT_TRUE(archive.ExportFile(Path("scene.dae").c_str(), &written));
    FCDocument read;
    ASSERT_TRUE(archive.ImportFile(Path("scene.dae").c_str(), &read));
    EXPECT_EQ(OxColladaCompare().compare(written, read), std::vector<std::string>());
    EXPECT_EQ(read.GetVisualSceneRootReference()->GetEntityId(), "scene1");
    // The root reference must lead to the entity in the library itself, not to a second copy of
    // the scene.
    EXPECT_EQ(read.GetVisualSceneInstance(), read.GetVisualSceneLibrary()->GetEntity(0));
}

TEST_F(FArchiveSAXTest, EntityIdsAndNamesFollowTheirRules)
{
    const std::string bytes = "<COLLADA version=\"1.4.0\"><library_geometries><mesh_like id=\"g1\"/>"
                              "<geometry name=\"unnamed\"/></library_geometries>"
                              "<library_nodes><node id=\"n1\"/></library_nodes>"
                              "<library_visual_scenes><visual_scene id=\"v1\" name=\"Scene\"/></library_visual_scenes>"
                              "</COLLADA>";
    FCDocument document;
    ASSERT_TRUE(archive.ImportFileFromMemory("a.dae", &document, bytes.data(), bytes.size()));
    EXPECT_EQ(document.GetVersion(), FUVersion(1, 4, 0));
    // The unknown element mesh_like still makes a geometry, and having no name it is called by its
    // id. The second one has a name but no id, and the name must not be turned into one.
    ASSERT_EQ(document.GetGeometryLibrary()->GetEntityCount(), 2u);
    EXPECT_EQ(document.GetGeometryLibrary()->GetEntity(0)->GetName(), "g1");
    EXPECT_FALSE(document.GetGeometryLibrary()->GetEntity(1)->HasDaeId());
    EXPECT_EQ(document.GetGeometryLibrary()->GetEntity(1)->GetName(), "unnamed");
    // The node from library_nodes lands in the visual scene library too, ahead of the real scene
    // because it comes first in the text; v1 is therefore at index 1.
    ASSERT_EQ(document.GetVisualSceneLibrary()->GetEntityCount(), 2u);
    EXPECT_EQ(document.GetVisualSceneLibrary()->GetEntity(1)->GetName(), "Scene");
}

struct InputCase {
    const char* what;
    std::string bytes;
    bool result;
    std::vector<Entry> reports;
};

TEST_F(FArchiveSAXTest, MalformedAndOddInputs)
{
    const std::vector<InputCase> cases = {
        {"empty file", "", false, {{2, 1, 0}, {2, 1, 0}}},
        {"only a declaration", "<?xml version=\"1.0\"?>\n", false, {{2, 1, 2}, {2, 1, 0}}},
        {"wrong root", "<root/>", false, {{2, 5, 1}, {2, 1, 0}}},
        {"not XML", "garbage", false, {{2, 1, 1}, {2, 1, 0}}},
        {"truncated", "<COLLADA>\n<asset>\n<created>", false, {{2, 1, 3}, {2, 1, 0}}},
        {"extra with a non-technique child", "<COLLADA>\n<extra><asset/></extra></COLLADA>", false, {{2, 3, 2}, {2, 1, 0}}},
        {"attribute before the type", "<COLLADA><extra x=\"1\" type=\"t\"/></COLLADA>", true, {{1, 73, 1}, {0, 199, 0}}},
        {"unknown elements deep inside known ones",
         "<COLLADA>\n<asset><contributor><foo><author>x</author></foo></contributor>\n<bar/></asset>\n<baz/></COLLADA>",
         true,
         {{1, 5, 2}, {1, 5, 3}, {1, 165, 4}, {0, 199, 0}}},
        {"trailing garbage", "<COLLADA/>\n\ngarbage", true, {{1, 1, 3}, {0, 199, 0}}},
        {"two visual scenes",
         "<COLLADA><scene>\n<instance_visual_scene url=\"#a\"/>\n<instance_visual_scene url=\"#b\"/>\n"
         "<instance_physics_scene/></scene></COLLADA>",
         true,
         {{1, 3, 3}, {1, 7, 4}, {0, 199, 0}}},
    };
    // The archive is shared by all the cases while log and document start fresh, so a failed
    // import must not leave state behind that disturbs the next one.
    for (const InputCase& c : cases) {
        log.Clear();
        FCDocument document;
        EXPECT_EQ(archive.ImportFileFromMemory("in.dae", &document, c.bytes.data(), c.bytes.size()), c.result) << c.what;
        EXPECT_EQ(log.Entries(), c.reports) << c.what;
        EXPECT_TRUE(log.assertions.empty()) << c.what;
    }
}

TEST_F(FArchiveSAXTest, SceneInstancesAreKeptAsReferences)
{
    const std::string bytes = "<COLLADA><scene><instance_physics_scene url=\"#p\"/>"
                              "<instance_visual_scene url=\"#v\"/></scene></COLLADA>";
    FCDocument document;
    ASSERT_TRUE(archive.ImportFileFromMemory("in.dae", &document, bytes.data(), bytes.size()));
    // Neither target exists in the document, yet the ids are kept, without the leading #. The
    // physics instance comes first here, so the order of the two does not matter.
    EXPECT_EQ(document.GetVisualSceneRootReference()->GetEntityId(), "v");
    ASSERT_EQ(document.GetPhysicsSceneInstanceCount(), 1u);
    EXPECT_EQ(document.GetPhysicsSceneInstanceReference(0)->GetEntityId(), "p");
}

TEST_F(FArchiveSAXTest, UnreadableAndUnwritableFilesFail)
{
    FCDocument document;
    EXPECT_FALSE(archive.ImportFile(Path("missing.dae").c_str(), &document));
    // A missing file gives the same two entries as an empty one.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{2, 1, 0}, {2, 1, 0}}));
    log.Clear();
    // The folder "missing" does not exist, so the output file cannot be created.
    EXPECT_FALSE(archive.ExportFile(Path("missing/out.dae").c_str(), &document));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{2, 8, 0}}));
}

TEST_F(FArchiveSAXTest, ExtensionsDaeAndXmlStay)
{
    EXPECT_STREQ(archive.GetPluginName(), "FCollada SAX Archiver");
    EXPECT_EQ(archive.GetPluginVersion(), 0x30100u);
    EXPECT_EQ(archive.GetSupportedExtensionsCount(), 2);
    // Out of range on either side gives an empty string and not null, which EXPECT_STREQ tells
    // apart.
    EXPECT_STREQ(archive.GetSupportedExtensionAt(2), "");
    EXPECT_STREQ(archive.GetSupportedExtensionAt(-1), "");
    EXPECT_TRUE(archive.AddExtension("kmz"));
    EXPECT_STREQ(archive.GetSupportedExtensionAt(2), "kmz");
    EXPECT_TRUE(archive.IsExtensionSupported("kmz"));
    // The archive compares case exactly; finding "A.DAE" is up to the plugin manager, as the last
    // test shows.
    EXPECT_FALSE(archive.IsExtensionSupported("DAE"));
    EXPECT_TRUE(archive.RemoveExtension("kmz"));
    EXPECT_FALSE(archive.RemoveExtension("dae"));
    EXPECT_FALSE(archive.RemoveExtension("xml"));
    EXPECT_STREQ(archive.GetSupportedExtensionAt(0), "dae");
    EXPECT_STREQ(archive.GetSupportedExtensionAt(1), "xml");

    std::vector<uint8_t> contents;
    // Export in steps is refused: both calls return false, and the two together leave two
    // assertions in the log.
    EXPECT_FALSE(archive.StartExport("a.dae"));
    EXPECT_FALSE(archive.EndExport(contents));
    EXPECT_EQ(log.assertions.size(), 2u);
}

TEST_F(FArchiveSAXTest, TheKitPicksThisArchiveByExtension)
{
    ASSERT_EQ(FCollada::Initialize(), 1u);
    FColladaPluginManager* manager = FCollada::GetPluginManager();
    ASSERT_EQ(manager->GetArchiveCount(), 1u);
    EXPECT_STREQ(manager->GetArchive(0)->GetPluginName(), "FCollada SAX Archiver");
    for (const char* path : {"x/A.DAE", "scene.Xml", "/tmp/dir.v2/file.dae"})
        EXPECT_EQ(manager->FindArchive(path), manager->GetArchive(0)) << path;
    // Only the part after the last dot of the file name counts: .bak hides .dae, and the dot in
    // "dir.v2" belongs to the folder, so "file" has no extension. Each miss reports one error with
    // code 11, while the hits above report nothing.
    for (const char* path : {"a.dae.bak", "dir.v2/file"})
        EXPECT_EQ(manager->FindArchive(path), nullptr) << path;
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{2, 11, 0}, {2, 11, 0}}));
    FCollada::Release();
}

} // namespace
