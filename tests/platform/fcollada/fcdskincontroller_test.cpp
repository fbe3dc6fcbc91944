/*
 * Checks how a skin keeps its list of joint and weight pairs for each vertex, by turning the whole
 * skin into one text and comparing that. The tests set the vertex count first and add influences
 * afterwards, because an influence for a vertex beyond the count is dropped.
 */
#include "fcdskincontroller.h"

#include <gtest/gtest.h>
#include <string>

#include "fcdcontroller.h"
#include "fcdocument.h"

namespace {

// "joint:weight" pairs of each vertex, vertices split by "|".
std::string influencesText(const FCDSkinController& skin)
{
    std::string text;
    for (size_t v = 0; v < skin.GetInfluenceCount(); ++v) {
        if (v > 0)
            text += "|";
        // The int cast cuts the percentage down, so the tests use weights such as 0.25f and 0.75f,
        // which give exactly 25 and 75.
        for (const FCDSkinController::Influence& influence : skin.GetVertexInfluence(v))
            text += " " + std::to_string(influence.first) + ":" + std::to_string(int(influence.second * 100));
    }
    return text;
}

class FCDSkinControllerTest : public ::testing::Test {
protected:
    FCDocument document;
    FCDSkinController* skin = document.GetControllerLibrary()->AddEntity()->CreateSkinController();
};

TEST_F(FCDSkinControllerTest, InfluencesAddedInAnyOrderStayWithTheirVertex)
{
    skin->SetInfluenceCount(5);
    skin->AddInfluence(3, 1, 0.5f);
    skin->AddInfluence(0, 2, 0.25f);
    skin->AddInfluence(3, 4, 0.5f);
    skin->AddInfluence(1, 0, 1.0f);
    skin->AddInfluence(0, 3, 0.75f);
    skin->AddInfluence(5, 0, 1.0f); // no such vertex
    // Vertices 2 and 4 have no influences: hence the two bars in a row and the bar at the end.
    EXPECT_EQ(influencesText(*skin), " 2:25 3:75| 0:100|| 1:50 4:50|");
    EXPECT_TRUE(skin->GetVertexInfluence(4).empty());
}

TEST_F(FCDSkinControllerTest, CuttingTheVertexCountDropsTheirInfluencesAndGrowingAddsEmptyOnes)
{
    skin->SetInfluenceCount(4);
    for (size_t v = 0; v < 4; ++v)
        skin->AddInfluence(v, int32_t(v), 1.0f);
    skin->SetInfluenceCount(2);
    EXPECT_EQ(influencesText(*skin), " 0:100| 1:100");
    skin->SetInfluenceCount(3);
    // Vertex 2 comes back empty; its earlier pair 2:100 must not reappear.
    EXPECT_EQ(influencesText(*skin), " 0:100| 1:100|");
    skin->AddInfluence(2, 7, 0.5f);
    EXPECT_EQ(influencesText(*skin), " 0:100| 1:100| 7:50");
    skin->SetInfluenceCount(0);
    EXPECT_EQ(influencesText(*skin), "");
}

} // namespace
