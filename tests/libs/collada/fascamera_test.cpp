/*
 * Imports small COLLADA camera documents from memory and compares the resulting FCDCamera with
 * literal expectations. A table test wraps projection snippets into a full camera element, while
 * the other tests write their documents out in full. Where reports are checked, the FASReportLog
 * is created before the import and its complete list is compared, so order, level and line number
 * count as much as the code. The last test imports through ImportWithAnimation to see a curve
 * reach a camera parameter.
 */
#include "fascamera.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fasreportlog.h"
#include "fastestimport.h"
#include "fcdanimated.h"
#include "fcdcamera.h"
#include "fcdocument.h"

namespace {

using Entry = FASReportLog::Entry;

// Views, aspect ratio and clip planes are the camera's final values, so parameters the snippet
// omits show their defaults: 60 for a view, 1 for the aspect ratio and the near plane, 1000 for
// the far plane.
struct CameraCase {
    const char* what;
    std::string camera;
    FCDCamera::Projection projection;
    bool horizontal, vertical;
    float viewX, viewY, aspect, nearZ, farZ;
    std::vector<Entry> reports;
};

TEST(FASCameraTest, ProjectionViewsAndFlagsComeFromTheGivenParameters)
{
    const std::vector<CameraCase> cases = {
        {"perspective with xfov only",
         "<perspective><xfov>45</xfov><znear>0.1</znear><zfar>500</zfar></perspective>",
         FCDCamera::PERSPECTIVE,
         true,
         false,
         45,
         60,
         1,
         0.1f,
         500,
         {}},
        {"perspective with yfov and aspect ratio",
         "<perspective><yfov>30</yfov><aspect_ratio>1.5</aspect_ratio></perspective>",
         FCDCamera::PERSPECTIVE,
         false,
         true,
         60,
         30,
         1.5f,
         1,
         1000,
         {}},
        {"perspective with both views (no aspect ratio derived)",
         "<perspective><xfov>40</xfov><yfov>30</yfov></perspective>",
         FCDCamera::PERSPECTIVE,
         true,
         true,
         40,
         30,
         1,
         1,
         1000,
         {}},
        {"orthographic magnification in the view member",
         "<orthographic><xmag>2</xmag><ymag>3</ymag></orthographic>",
         FCDCamera::ORTHOGRAPHIC,
         true,
         true,
         2,
         3,
         1,
         1,
         1000,
         {}},
        {"unknown parameter",
         "<perspective>\n<xfov>10</xfov>\n<focal>3</focal></perspective>",
         FCDCamera::PERSPECTIVE,
         true,
         false,
         10,
         60,
         1,
         1,
         1000,
         {{1, 89, 3}}},
        {"unknown projection",
         "\n<fisheye><xfov>10</xfov></fisheye>",
         FCDCamera::PERSPECTIVE,
         false,
         false,
         60,
         60,
         1,
         1,
         1000,
         {{1, 88, 2}}},
    };
    for (const CameraCase& c : cases) {
        FASReportLog log;
        FCDocument document;
        // Every camera also carries a second technique and an imager. No case expects a report for
        // them, so the import has to pass over both silently. A failed import must stop the test
        // before GetEntity(0) is called below.
        ASSERT_TRUE(
            ImportText(document, LibraryText("library_cameras", "<camera id=\"cam\"><optics><technique_common>" + c.camera +
                                                                    "</technique_common><technique profile=\"X\"><y/>"
                                                                    "</technique></optics><imager/></camera>")))
            << c.what;
        ASSERT_EQ(document.GetCameraLibrary()->GetEntityCount(), 1u) << c.what;
        FCDCamera* camera = document.GetCameraLibrary()->GetEntity(0);
        EXPECT_EQ(camera->GetDaeId(), "cam") << c.what;
        EXPECT_EQ(camera->GetProjection(), c.projection) << c.what;
        EXPECT_EQ(camera->HasHorizontalView(), c.horizontal) << c.what;
        EXPECT_EQ(camera->HasVerticalView(), c.vertical) << c.what;
        EXPECT_FLOAT_EQ(camera->GetViewX(), c.viewX) << c.what;
        EXPECT_FLOAT_EQ(camera->GetViewY(), c.viewY) << c.what;
        EXPECT_FLOAT_EQ(camera->GetAspectRatio(), c.aspect) << c.what;
        EXPECT_FLOAT_EQ(camera->GetNearZ(), c.nearZ) << c.what;
        EXPECT_FLOAT_EQ(camera->GetFarZ(), c.farZ) << c.what;
        std::vector<Entry> expected = c.reports;
        // A successful import closes with this level 0 entry, added here so that the table lists
        // just what the snippet itself causes.
        expected.push_back({0, 199, 0});
        EXPECT_EQ(log.Entries(), expected) << c.what;
    }
}

TEST(FASCameraTest, WrongElementsAreReportedAndReadOn)
{
    FASReportLog log;
    const std::string bytes = "<COLLADA><library_cameras>\n<lens id=\"c\"><optics>\n<lens/></optics>\n<foo/></lens>"
                              "</library_cameras></COLLADA>";
    FCDocument document;
    ASSERT_TRUE(ImportText(document, bytes));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{2, 165, 2}, {1, 165, 3}, {1, 165, 4}, {0, 199, 0}}));
    EXPECT_EQ(document.GetCameraLibrary()->GetEntity(0)->GetDaeId(), "c");
}

TEST(FASCameraTest, AParameterWithASidIsAnAnimationTarget)
{
    const std::string bytes = "<COLLADA><library_cameras><camera id=\"cam\"><optics><technique_common><perspective>"
                              "<xfov>45</xfov><znear sid=\"near_clip\">1</znear><zfar>9</zfar></perspective>"
                              "</technique_common></optics></camera></library_cameras></COLLADA>";
    FCDocument document;
    // The target is the camera id, a slash and the sid of the parameter. The far plane has no sid,
    // so it must stay unanimated.
    FCDAnimationCurve* curve = ImportWithAnimation(document, bytes, "cam/near_clip");
    FCDCamera* camera = document.GetCameraLibrary()->GetEntity(0);
    ASSERT_TRUE(camera->GetNearZ().IsAnimated());
    EXPECT_EQ(camera->GetNearZ().GetAnimated()->GetCurve(0), curve);
    EXPECT_FALSE(camera->GetFarZ().IsAnimated());
}

} // namespace
