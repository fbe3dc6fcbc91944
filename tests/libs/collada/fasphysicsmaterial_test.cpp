// Physics materials read from their library, checked for their common
// technique, and written back for outside readers.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fasreportlog.h"
#include "fastestimport.h"
#include "fasvalidroundtrip.h"
#include "fcdocument.h"
#include "fcdphysicsmaterial.h"

namespace {

using Entry = FASReportLog::Entry;

// One row of the table: the library's content, then the id, values and reports expected of the
// single material in it. The closing report {0, 199, 0} is not listed, as the loop appends it.
struct PhysicsMaterialCase {
    const char* what;
    std::string library;
    std::string id;
    float staticFriction, dynamicFriction, restitution;
    std::vector<Entry> reports;
};

// Wraps the given elements in a physics material library and imports the text. The result is the
// import's own success, which these tests expect even where something is reported.
bool ImportPhysicsMaterials(FCDocument& document, const std::string& library)
{
    return ImportText(document, LibraryText("library_physics_materials", library));
}

TEST(FASPhysicsMaterialTest, ValuesComeFromTheCommonTechniqueWhichMustBeThere)
{
    const std::vector<PhysicsMaterialCase> cases = {
        {"all three values",
         "<physics_material id=\"rubber\"><technique_common><static_friction>0.9</static_friction>"
         "<dynamic_friction>0.7</dynamic_friction><restitution>0.5</restitution><bounce>3</bounce></technique_common>"
         "</physics_material>",
         "rubber",
         0.9f,
         0.7f,
         0.5f,
         {}},
        {"no common technique",
         "<physics_material id=\"bare\">\n<technique profile=\"X\"/></physics_material>",
         "bare",
         0,
         0,
         0,
         {{1, 165, 2}, {2, 59, 2}}},
        {"an element of another name is read as a material",
         // Its attributes are not read: it keeps the kit's default id.
         "\n<physics_stuff id=\"odd\"><technique_common><restitution>0.25</restitution></technique_common>"
         "</physics_stuff>",
         "unknown_object",
         0,
         0,
         0.25f,
         {{1, 172, 2}}},
    };
    for (const PhysicsMaterialCase& c : cases) {
        FASReportLog log;
        FCDocument document;
        ASSERT_TRUE(ImportPhysicsMaterials(document, c.library)) << c.what;
        // Each row must give exactly one material, the misnamed element included, before the first
        // one is used.
        ASSERT_EQ(document.GetPhysicsMaterialLibrary()->GetEntityCount(), 1u) << c.what;
        FCDPhysicsMaterial* material = document.GetPhysicsMaterialLibrary()->GetEntity(0);
        EXPECT_EQ(material->GetDaeId(), c.id) << c.what;
        EXPECT_FLOAT_EQ(material->GetStaticFriction(), c.staticFriction) << c.what;
        EXPECT_FLOAT_EQ(material->GetDynamicFriction(), c.dynamicFriction) << c.what;
        EXPECT_FLOAT_EQ(material->GetRestitution(), c.restitution) << c.what;
        std::vector<Entry> expected = c.reports;
        expected.push_back({0, 199, 0});
        EXPECT_EQ(log.Entries(), expected) << c.what;
        // The target path stack ends balanced, whatever the element's name.
        EXPECT_EQ(log.assertions, std::vector<std::string>()) << c.what;
    }
}

// Two materials in a row show what a single one cannot: if the misnamed element left the target
// path in the wrong state, the material after it would be read against that path.
TEST(FASPhysicsMaterialTest, AMaterialOfAnotherNameDoesNotUnbalanceTheNextOnesPath)
{
    FASReportLog log;
    FCDocument document;
    ASSERT_TRUE(ImportPhysicsMaterials(document, "<physics_stuff><technique_common/></physics_stuff>"
                                                 "<physics_material id=\"next\"><technique_common/></physics_material>"));
    ASSERT_EQ(document.GetPhysicsMaterialLibrary()->GetEntityCount(), 2u);
    // The second id is read from its attribute, so the misnamed element before it has no effect on
    // its neighbour.
    EXPECT_EQ(document.GetPhysicsMaterialLibrary()->GetEntity(1)->GetDaeId(), "next");
    EXPECT_EQ(log.assertions, std::vector<std::string>());
}

TEST(FASPhysicsMaterialTest, WrittenMaterialsAreValidAndReadBackEqual)
{
    FCDocument written;
    // This material sets all three values, each different, so two that were swapped on the way
    // would be noticed.
    FCDPhysicsMaterial* ice = written.GetPhysicsMaterialLibrary()->AddEntity();
    ice->SetDaeId("ice");
    ice->SetName("Ice");
    ice->SetStaticFriction(0.1f);
    ice->SetDynamicFriction(0.05f);
    ice->SetRestitution(0.3f);
    // The second material sets no friction or restitution, which sends the values it was created
    // with through writing and reading too.
    FCDPhysicsMaterial* plain = written.GetPhysicsMaterialLibrary()->AddEntity();
    plain->SetDaeId("plain");
    plain->SetName("plain");

    FCDocument read;
    // The helper fills read from the written file. A fatal failure inside a called function ends
    // only that function, so this macro is needed to stop the test before it looks into a document
    // that was not read.
    ASSERT_NO_FATAL_FAILURE(ExpectValidRoundTrip(written, "materials.dae", read));
    ASSERT_EQ(read.GetPhysicsMaterialLibrary()->GetEntityCount(), 2u);
    // Materials come back in the order they were added, so index 0 is the ice.
    const FCDPhysicsMaterial* back = read.GetPhysicsMaterialLibrary()->GetEntity(0);
    EXPECT_EQ(back->GetName(), "Ice");
    EXPECT_FLOAT_EQ(back->GetStaticFriction(), 0.1f);
    EXPECT_FLOAT_EQ(back->GetDynamicFriction(), 0.05f);
    EXPECT_FLOAT_EQ(back->GetRestitution(), 0.3f);
}

} // namespace
