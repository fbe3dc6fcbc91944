#include "fuerror.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The message of every code the COLLADA reader and writer report, as users
// and log readers know them (typos included).
TEST(FUErrorTest, EveryReportedCodeHasItsExactText)
{
    const std::vector<std::pair<uint32_t, const char*>> table = {
        {0, "Generic Error."},
        {1, "Corrupted COLLADA document: malformed XML."},
        {2, "Exception caught while parsing a COLLADA document from file."},
        {3, "Invalid or unexpected XML element."},
        {4, "Missing, necessary XML element."},
        {5, "Unknown element: parsing error."},
        {6, "Missing necessary COLLADA <input>."},
        {7, "Incomplete or invalid URI fragment."},
        {8, "Unable to write COLLADA document to file."},
        {9, "Missing necessary XML property."},
        {10, "Unexpected data type."},
        {11, "No plug-in available for this task."},
        {14, "Expecting sources to be the same size."},
        {16, "Expecting <vcount> element in combiner for controller."},
        {18, "Joint count and bind pose matrix count aren't equal for controller."},
        {21, "Unknown child in <geometry> with id."},
        {22, "Unknown geometry for creation of convex hull of."},
        {23, "Mesh has source with an unknown id."},
        {30, "Error setting data."},
        {34, "Mismatched data size."},
        {35, "No interpolation information found for spline."},
        {41, "Unknown element found in <ph> element for geometry."},
        {42, "Face count for polygons node doesn't match actual number of faces found in <p> element(s) in geometry."},
        {46, "Unknown effect code type."},
        {54, "Unable to find the program node for standard effect."},
        {55, "Unexpected texture sampler on some parameters for material."},
        {57, "Invalid filename for image: "},
        {58, "Unknown texture sampler element."},
        {59, "Unable to find common technique for physics material."},
        {60, "Technique node not specified."},
        {70, "Missing or invalid URI target."},
        {73, "Unkown element attribute."},
        {78, "Couldn't find rigid constraint for instantiation."},
        {88, "Unknown program type for camera."},
        {89, "Unknown parameter for camera."},
        {92, "Unknown element under <light><technique_common> for light."},
        {93, "Unknown program parameter for light."},
        {98, "Cannot find base target for morph controller."},
        {99, "Unknown morph targets input type in morph controller."},
        {100, "Unable to find target geometry."},
        {104, "Joint index out of bounds in combiner for controller."},
        {105, "Weight index out of bounds in combiner for controller."},
        {106, "Unknown joint."},
        {119, "Geometry has source with no data."},
        {124, "The source's stride is incompatible with the data we were expecting."},
        {132, "Spline contains one or more unsupported interpolation types"},
        {133, "Unknown element in effect library."},
        {134, "Unsupported profile or unknown element in effect."},
        {135, "<code>/<include> nodes must have an 'sid' attribute to identify them."},
        {136, "Annotation has none-supported type."},
        {137, "No reference attribute on generator parameter."},
        {138, "No reference attribute on modifier parameter."},
        {139, "Unable to find sampler node."},
        {140, "Empty surface source value for sampler parameter."},
        {141, "<init_from> element is empty in surface parameter."},
        {142, "Empty image name for surface parameter."},
        {145, "Unnamed effect pass shader found."},
        {146, "Unknown stage for effect pass shader."},
        {153, "Unknown parameter name for material."},
        {155, "Image library contains unknown element."},
        {158, "Unknown input semantic."},
        {160, "Unknown element in material library."},
        {163, "Unable to find effect for material."},
        {164, "Force field library contains unknown element."},
        {165, "Unknown element."},
        {172, "Unknown element in physics material library."},
        {173, "PhysicsModel library contains unknown element."},
        {177, "No physics material defined in rigid body."},
        {180, "Reference-frame rigid body/scene node not defined in rigid constraint."},
        {181, "Reference-frame rigid body/scene node specified in rigid_constraint not found in physics model."},
        {182, "Target rigid body/scene node not defined in rigid constraint."},
        {192, "FCollada does not support external references for this element/entity."},
        {195, "Unable to find target scene node for object."},
        {199, "COLLADA document loaded successfully."},
        {200, "COLLADA document written successfully."},
    };
    for (const auto& entry : table)
        EXPECT_STREQ(FUError::GetErrorString(entry.first), entry.second) << entry.first;
    EXPECT_STREQ(FUError::GetErrorString(12), "Unknown error code.");
    EXPECT_STREQ(FUError::GetErrorString(99999), "Unknown error code.");
}

class FUErrorCallbackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_handle = FUError::AddErrorCallback([this](const FUErrorReport& report) { m_reports.push_back(report); });
    }
    void TearDown() override { FUError::RemoveErrorCallback(m_handle); }

    int m_handle = 0;
    std::vector<FUErrorReport> m_reports;
};

TEST_F(FUErrorCallbackTest, CallbacksSeeLevelCodeLineAndText)
{
    FUError::Error(FUError::WARNING_LEVEL, 73, 12);
    FUError::Error(FUError::ERROR_LEVEL, 1);
    ASSERT_EQ(m_reports.size(), 2u);
    EXPECT_EQ(m_reports[0].level, FUError::WARNING_LEVEL);
    EXPECT_EQ(m_reports[0].code, 73u);
    EXPECT_EQ(m_reports[0].line, 12u);
    EXPECT_EQ(m_reports[0].text, "Unkown element attribute.");
    EXPECT_EQ(m_reports[1].level, FUError::ERROR_LEVEL);
    EXPECT_EQ(m_reports[1].line, 0u);

    FUError::RemoveErrorCallback(m_handle);
    FUError::Error(FUError::DEBUG_LEVEL, 199);
    EXPECT_EQ(m_reports.size(), 2u);
}

TEST_F(FUErrorCallbackTest, FormattedReportsCarryTheirSourceLocation)
{
    FUError::ErrorFormatted(FUError::ERROR_LEVEL, "fasimportdocument.cpp", 42,
                            "Invalid qualifier for animation channel target: %s", ".Q");
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].code, FUError::CUSTOM_MESSAGE);
    EXPECT_EQ(m_reports[0].text, "fasimportdocument.cpp(42): Invalid qualifier for animation channel target: .Q");
}

TEST(FUErrorAssertionTest, AFailedAssertionReportsAndRecoversWithoutAborting)
{
    std::vector<std::string> failures;
    FUError::SetAssertionFailedCallback(
        [&failures](const char* file, int line, const char* condition) { failures.push_back(condition); });
    auto checked = [](int value) {
        FUAssert(value > 0, return -1);
        return value;
    };
    EXPECT_EQ(checked(5), 5);
    EXPECT_EQ(checked(-5), -1);
    FUError::SetAssertionFailedCallback(nullptr);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "value > 0");
}

} // namespace
