// Physics models: a model element of another name fails the import, which
// still reads the rest of the file.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fasreportlog.h"
#include "fastestimport.h"
#include "fcdocument.h"
#include "fcdphysicsmodel.h"

namespace {

using Entry = FASReportLog::Entry;

TEST(FASPhysicsModelTest, OnlyPhysicsModelElementsAreModels)
{
    struct Case {
        const char* what;
        std::string models;
        bool succeeds;
        std::vector<Entry> reports;
    };
    const std::vector<Case> cases = {
        {"a model", "<physics_model id=\"m\"/>", true, {{0, 199, 0}}},
        {"an element of another name", "\n<physics_thing id=\"t\"/><physics_model id=\"m\"/>", false, {{2, 173, 2}, {2, 1, 0}}},
    };
    for (const Case& c : cases) {
        FASReportLog log;
        FCDocument document;
        EXPECT_EQ(ImportText(document, LibraryText("library_physics_models", c.models)), c.succeeds) << c.what;
        EXPECT_EQ(log.Entries(), c.reports) << c.what;
        // The target path stack ends balanced either way.
        EXPECT_EQ(log.assertions, std::vector<std::string>()) << c.what;
        FCDLibrary<FCDPhysicsModel>* models = document.GetPhysicsModelLibrary();
        ASSERT_GE(models->GetEntityCount(), 1u) << c.what;
        EXPECT_EQ(models->GetEntity(models->GetEntityCount() - 1)->GetDaeId(), "m") << c.what;
    }
}

} // namespace
