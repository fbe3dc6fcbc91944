/*
 * Checks the avatar shapes that OxShaderAvatar::find returns by name. A table lists what each of
 * the five should hold, and one loop looks each up and walks its faces and vertices against that
 * row. A second test covers the lookup itself, with names that must miss.
 */
#include "oxshaderavatar.h"

#include <QMap>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

TEST(ShaderAvatars, haveTheirCountsPolygonSizesAndExtents)
{
    const struct {
        const char* name;
        int vertices;
        int faces;
        // Maps a corner count to the number of faces that have it. The counts add up to `faces`:
        // for RSLNullLightAvatar, 40 triangles, 8 quads and 4 faces of 102 corners make 52.
        QMap<int, int> facesByCorners;
        float min[3];
        float max[3];
    } cases[] = {
        {"RSLCameraAvatar", 204, 6, {{102, 4}, {4, 2}}, {-6.459f, -7.545f, 38.057f}, {6.459f, 7.545f, 38.899f}},
        {"RSLDistantlightAvatar",
         243,
         45,
         {{4, 29}, {3, 12}, {102, 4}},
         {-15.021f, -4.615f, -0.085f},
         {15.021f, 4.615f, 26.822f}},
        {"RSLNullLightAvatar", 251, 52, {{3, 40}, {4, 8}, {102, 4}}, {-18.021f, -17.823f, -17.823f}, {17.823f, 17.823f, 18.021f}},
        {"RSLPointlightAvatar",
         486,
         246,
         {{3, 240}, {102, 4}, {4, 2}},
         {-18.021f, -17.823f, -17.139f},
         {17.823f, 17.823f, 17.139f}},
        {"RSLSpotlightAvatar", 224, 15, {{4, 11}, {102, 4}}, {-12.653f, -10.700f, -9.277f}, {12.463f, 11.024f, 18.288f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OxShaderAvatar* avatar = OxShaderAvatar::find(c.name);
        // Fatal, because the rest of the loop body dereferences the pointer; the remaining rows
        // are then not run.
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->numVertices(), c.vertices);
        EXPECT_EQ(avatar->numFaces(), c.faces);
        EXPECT_EQ(avatar->numUVs(), 1);
        QMap<int, int> byCorners;
        for (int f = 0; f < avatar->numFaces(); ++f) {
            const OxShaderAvatar::Face& face = avatar->face(f);
            ++byCorners[int(face.vertices.size())];
            // Must hold before the loop below, which indexes `uvs` with positions counted from
            // `vertices`.
            ASSERT_EQ(face.uvs.size(), face.vertices.size());
            for (size_t k = 0; k < face.vertices.size(); ++k) {
                EXPECT_GE(face.vertices[k], 0);
                EXPECT_LT(face.vertices[k], avatar->numVertices());
                EXPECT_EQ(face.uvs[k], 0);
            }
        }
        EXPECT_EQ(byCorners, c.facesByCorners);
        for (int axis = 0; axis < 3; ++axis) {
            float low = avatar->vertex(0)[axis];
            float high = low;
            for (int v = 0; v < avatar->numVertices(); ++v) {
                low = std::min(low, avatar->vertex(v)[axis]);
                high = std::max(high, avatar->vertex(v)[axis]);
            }
            // Compares whole thousandths, as the table holds three decimals: -6.459 becomes -6459
            // on both sides, and smaller float differences are rounded away.
            EXPECT_EQ(std::lround(low * 1000), std::lround(c.min[axis] * 1000)) << "axis " << axis;
            EXPECT_EQ(std::lround(high * 1000), std::lround(c.max[axis] * 1000)) << "axis " << axis;
        }
    }
}

TEST(ShaderAvatars, areFoundByTheirExactNameOnly)
{
    EXPECT_NE(OxShaderAvatar::find("RSLSpotlightAvatar"), nullptr);
    // These differ from a real name by case, by one trailing space or by a missing part, so a
    // lookup that folds case, trims or matches substrings fails here.
    for (const char* name : {"rslspotlightavatar", "RSLSpotLightAvatar", "RSLSpotlightAvatar ", "", "Spotlight"})
        EXPECT_EQ(OxShaderAvatar::find(name), nullptr) << name;
}
