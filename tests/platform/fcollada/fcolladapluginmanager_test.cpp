/*
 * Checks how the plug-in manager picks an archive by file extension, and how extra technique
 * plug-ins take part in loading and saving. A load runs the archive's import first; if that
 * succeeds, the techniques of a registered profile go to their plug-in, which turns the child
 * nodes into an object. A save turns the objects back into child nodes while the archive writes.
 * The fixture initialises the kit before each test and releases it afterwards, so the tests leave
 * their documents and accepted plug-ins to it.
 */
#include "fcolladapluginmanager.h"

#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdgeometry.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcolladakitfixture.h"

namespace {

class FColladaPluginManagerTest : public FColladaKitFixture {
protected:
    // Asked for on each call, because the manager exists only between the fixture's SetUp and
    // TearDown.
    FColladaPluginManager* manager() const { return FCollada::GetPluginManager(); }
};

TEST_F(FColladaPluginManagerTest, SelectsTheArchiveByTheLastExtensionInAnyCase)
{
    struct SelectionCase {
        const char* path;
        const char* extension;
        bool selected;
    };
    // The extension is the lower-case text after the last dot of the last path part. "a.dae.bak"
    // gives "bak", while the dot in "dir.v2/file" belongs to a folder and gives an empty
    // extension. Slash and backslash both separate folders.
    const std::vector<SelectionCase> cases = {
        {"scene.dae", "dae", true},  {"/tmp/Scene.DAE", "dae", true}, {"C:\\models\\figure.Dae", "dae", true},
        {"other.tst", "tst", true},  {"a.dae.bak", "bak", false},     {"dir.v2/file", "", false},
        {"dir.v2\\file", "", false}, {"noextension", "", false},      {"trailingdot.", "", false},
    };
    // With a single archive loaded, the same one must answer for "dae" and for "tst".
    ASSERT_EQ(manager()->GetArchiveCount(), 1u);
    for (const SelectionCase& c : cases) {
        // Reports pile up during a test; clearing them lets each path expect exactly one report or
        // none.
        reports.clear();
        EXPECT_EQ(FColladaPluginManager::ExtensionOf(c.path), c.extension) << c.path;
        FCPArchive* archive = manager()->FindArchive(c.path);
        EXPECT_EQ(archive != nullptr, c.selected) << c.path;
        if (!c.selected) {
            // An assertion that stops the test, since reports[0] must not be read from an empty
            // list.
            ASSERT_EQ(reports.size(), 1u) << c.path;
            EXPECT_EQ(reports[0].level, FUError::ERROR_LEVEL);
            EXPECT_EQ(reports[0].code, 11u);
            EXPECT_EQ(reports[0].text, "No plug-in available for this task.");
        } else {
            EXPECT_TRUE(reports.empty()) << c.path;
        }
    }
}

TEST_F(FColladaPluginManagerTest, LoadAndSaveFailWithoutAnArchiveAndTouchNothing)
{
    int imports = 0;
    // Counts its calls and returns true each time, as the count is at least 1 after the increment.
    TestArchive::importHook = [&imports](FCDocument*) { return ++imports > 0; };
    FCDocument* document = FCollada::NewTopDocument();
    EXPECT_FALSE(document->LoadFromFile("scene.dae.bak"));
    EXPECT_FALSE(document->SaveToFile("scene.obj"));
    // Neither "bak" nor "obj" has an archive, so the calls failed before reaching the hook. The
    // load of "scene.DAE" below shows that the hook was in place.
    EXPECT_EQ(imports, 0);
    EXPECT_TRUE(document->LoadFromFile("scene.DAE"));
    EXPECT_EQ(imports, 1);
}

TEST_F(FColladaPluginManagerTest, ASecondExtraTechniquePluginOfAProfileIsReleased)
{
    const size_t before = manager()->GetPluginCount();
    EXPECT_TRUE(manager()->AddPlugin(new TestExtraTechnique("TEST")));
    // AddPlugin deletes a plug-in it refuses, so a caller must not use or delete the pointer after
    // a false result.
    EXPECT_FALSE(manager()->AddPlugin(new TestExtraTechnique("TEST")));
    EXPECT_EQ(TestExtraTechnique::liveCount, 1);
    EXPECT_TRUE(manager()->AddPlugin(new TestExtraTechnique("OTHER")));
    // Three plug-ins were offered and two kept. The count is relative because the manager already
    // holds plug-ins from the initialisation.
    EXPECT_EQ(manager()->GetPluginCount(), before + 2);
    EXPECT_STREQ(manager()->FindExtraTechnique("OTHER")->GetProfileName(), "OTHER");
    EXPECT_EQ(manager()->FindExtraTechnique("NONE"), nullptr);
}

// The archive fills a node and a geometry with techniques of the plug-in's
// profile and of another one.
bool fillExtrasOnImport(FCDocument* document)
{
    FCDSceneNode* node = document->GetVisualSceneLibrary()->AddEntity();
    FCDETechnique* own = node->GetExtra()->AddType("TEST")->AddTechnique("TEST");
    own->AddChildNode("first");
    own->AddChildNode("second");
    // AddType has to return the "TEST" type made above, since the load test finds both techniques
    // under one type.
    node->GetExtra()->AddType("TEST")->AddTechnique("OTHER")->AddChildNode("kept");
    FCDGeometry* geometry = document->GetGeometryLibrary()->AddEntity();
    geometry->GetExtra()->GetDefaultType()->AddTechnique("TEST")->AddChildNode("third");
    return true;
}

TEST_F(FColladaPluginManagerTest, ExtraTechniquePluginTakesItsTechniquesAfterALoadAndWritesThemForASave)
{
    manager()->AddPlugin(new TestExtraTechnique("TEST"));
    TestArchive::importHook = fillExtrasOnImport;
    FCDocument* document = FCollada::NewTopDocument();
    ASSERT_TRUE(document->LoadFromFile("scene.dae"));

    // One call for the node's "TEST" technique and one for the geometry's. "OTHER" has no plug-in
    // and is passed over.
    EXPECT_EQ(TestExtraTechnique::importCalls, 2);
    FCDSceneNode* node = document->GetVisualSceneLibrary()->GetEntity(0);
    FCDETechnique* own = node->GetExtra()->FindType("TEST")->FindTechnique("TEST");
    ASSERT_NE(own->GetPluginObject(), nullptr);
    // The plug-in object now stands in for the child nodes, which are gone from the technique.
    EXPECT_EQ(own->GetChildNodeCount(), 0u);
    EXPECT_EQ(static_cast<TestTechniqueData*>(own->GetPluginObject())->childNames, (std::vector<std::string>{"first", "second"}));
    // Holds the parent of the latest call only, so this also fixes the order: the geometry comes
    // after the node.
    EXPECT_EQ(TestExtraTechnique::lastParentType, "FCDGeometry");
    FCDETechnique* other = node->GetExtra()->FindType("TEST")->FindTechnique("OTHER");
    EXPECT_EQ(other->GetPluginObject(), nullptr);
    EXPECT_EQ(other->GetChildNodeCount(), 1u);

    std::vector<size_t> childCountsWhileWriting;
    // Runs in the middle of SaveToFile, the one moment when the rebuilt child nodes can be seen: 2
    // for the plug-in's technique while writing, 0 again afterwards. The other technique keeps its
    // 1 throughout.
    TestArchive::exportHook = [&](FCDocument*) {
        childCountsWhileWriting.push_back(own->GetChildNodeCount());
        childCountsWhileWriting.push_back(other->GetChildNodeCount());
        return true;
    };
    EXPECT_TRUE(document->SaveToFile("out.dae"));
    EXPECT_EQ(TestExtraTechnique::exportCalls, 2);
    EXPECT_EQ(childCountsWhileWriting, (std::vector<size_t>{2, 1}));
    EXPECT_EQ(own->GetChildNodeCount(), 0u);
    EXPECT_EQ(other->GetChildNodeCount(), 1u);
    EXPECT_NE(own->GetPluginObject(), nullptr);
}

TEST_F(FColladaPluginManagerTest, AFailedLoadRunsNoExtraTechniquePass)
{
    manager()->AddPlugin(new TestExtraTechnique("TEST"));
    // Fills the document and then reports failure, so there are techniques a plug-in could take,
    // yet none may be passed on.
    TestArchive::importHook = [](FCDocument* document) { return !fillExtrasOnImport(document); };
    FCDocument* document = FCollada::NewTopDocument();
    EXPECT_FALSE(document->LoadFromFile("scene.dae"));
    EXPECT_EQ(TestExtraTechnique::importCalls, 0);
}

TEST_F(FColladaPluginManagerTest, LoadsFromMemoryThroughTheSameArchiveAndPass)
{
    manager()->AddPlugin(new TestExtraTechnique("TEST"));
    TestArchive::importHook = fillExtrasOnImport;
    FCDocument* document = FCollada::NewTopDocument();
    const char text[] = "<COLLADA/>";
    // The name serves to select the archive. The size leaves out the terminating zero, which gives
    // 10 bytes here.
    EXPECT_TRUE(FCollada::LoadDocumentFromMemory(document, "memory.dae", text, sizeof(text) - 1));
    EXPECT_EQ(TestExtraTechnique::importCalls, 2);
}

} // namespace
