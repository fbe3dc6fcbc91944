/*
 * Covers the lifetime of the kit, which is ruled by a count of initialisations. The first
 * Initialize creates the plug-in manager, and the Release that brings the count to zero frees it
 * together with the plug-ins and the remaining top documents. The count is shared by the whole
 * process, so each test has to bring it back to zero for the next one.
 */
#include "fcollada.h"

#include <gtest/gtest.h>

#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcolladapluginmanager.h"
#include "futrackedptr.h"
#include "testarchive.h"
#include "testextratechnique.h"

namespace {

TEST(FColladaTest, NothingWorksBeforeTheFirstInitialisation)
{
    ASSERT_EQ(FCollada::GetInitializationCount(), 0u);
    EXPECT_EQ(FCollada::GetPluginManager(), nullptr);
    EXPECT_EQ(FCollada::NewTopDocument(), nullptr);
    // Releasing at zero stays at zero; the unsigned count must not wrap round.
    EXPECT_EQ(FCollada::Release(), 0u);
}

TEST(FColladaTest, TwoDocumentsTwoInitialisationsTheLastReleaseFreesEverything)
{
    TestArchive::Register();
    ASSERT_EQ(FCollada::Initialize(), 1u);
    FColladaPluginManager* manager = FCollada::GetPluginManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetArchiveCount(), 1u);
    EXPECT_EQ(TestArchive::liveCount, 1);
    manager->AddPlugin(new TestExtraTechnique("TEST"));
    FUTrackedPtr<FCDocument> first = FCollada::NewTopDocument();

    ASSERT_EQ(FCollada::Initialize(), 2u);
    EXPECT_EQ(FCollada::GetPluginManager(), manager); // one manager for all
    // The manager already has a plug-in for "TEST", so it deletes this one and the live count
    // stays at 1.
    manager->AddPlugin(new TestExtraTechnique("TEST"));
    EXPECT_EQ(TestExtraTechnique::liveCount, 1);
    FUTrackedPtr<FCDocument> second = FCollada::NewTopDocument();
    EXPECT_EQ(FCollada::GetTopDocumentCount(), 2u);

    // Content with plug-in objects, which must go with the documents.
    FCDSceneNode* node = second->GetVisualSceneLibrary()->AddEntity();
    node->GetExtra()->AddType("TEST")->AddTechnique("TEST")->SetPluginObject(new TestTechniqueData({"a"}));
    // Turns null when the node is destroyed, which shows later that the node went with its
    // document.
    FUTrackedPtr<FCDSceneNode> trackedNode = node;

    // The count goes from 2 to 1, so documents, plug-ins and plug-in objects must all still be
    // there.
    EXPECT_EQ(FCollada::Release(), 1u);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(TestTechniqueData::liveCount, 1);

    EXPECT_EQ(FCollada::Release(), 0u);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(trackedNode, nullptr);
    EXPECT_EQ(FCollada::GetPluginManager(), nullptr);
    EXPECT_EQ(FCollada::GetTopDocumentCount(), 0u);
    EXPECT_EQ(TestArchive::liveCount, 0);
    EXPECT_EQ(TestExtraTechnique::liveCount, 0);
    EXPECT_EQ(TestTechniqueData::liveCount, 0);
}

TEST(FColladaTest, ADocumentReleasedByItsOwnerIsForgottenByTheKit)
{
    FCollada::Initialize();
    FCDocument* document = FCollada::NewTopDocument();
    EXPECT_EQ(FCollada::GetTopDocumentCount(), 1u);
    // This destroys the document, so the kit has to drop it from its list or the last Release
    // would free it again.
    document->Release();
    EXPECT_EQ(FCollada::GetTopDocumentCount(), 0u);
    EXPECT_EQ(FCollada::Release(), 0u);
}

TEST(FColladaTest, ABuiltInLibraryRegisteredTwiceLoadsOnce)
{
    TestArchive::Register();
    // Taken after the first registration and compared later, so the test does not depend on how
    // many libraries were registered before.
    const size_t libraries = FUPluginManager::GetBuiltInLibraryCount();
    TestArchive::Register();
    EXPECT_EQ(FUPluginManager::GetBuiltInLibraryCount(), libraries);
    FCollada::Initialize();
    EXPECT_EQ(FCollada::GetPluginManager()->GetArchiveCount(), 1u);
    FCollada::Release();
}

} // namespace
