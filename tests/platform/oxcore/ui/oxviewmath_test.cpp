/*
 * Checks the viewport mathematics without opening a window: camera moves, the tool's way back from
 * a mouse position to a world point, signed turn angles and pick colours. The camera and hit tests
 * send world points through the camera's view and projection matrices into one fixed rectangle and
 * compare the results in window or world space. Camera and tool are made anew in each test, so the
 * tests share nothing that changes and can run in any order.
 */
#include "oxdrawstyle.h"
#include "oxtransformtool.h"
#include "oxviewcamera.h"

#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The 4 to 3 shape must match the aspect given to getProjectionMatrix below; change both together.
const QRect kView(0, 0, 400, 300);

// project() applies the view matrix, then the projection, and maps the result onto the rectangle
// with y counted from the bottom. The z it returns is a depth, not a pixel.
QVector3D toWindow(const OxViewCamera& camera, const QVector3D& point)
{
    return point.project(camera.getViewMatrix(), camera.getProjectionMatrix(4.0f / 3.0f), kView);
}

TEST(ViewCameraTest, PanKeepsTheTargetUnderTheMouse)
{
    OxViewCamera camera;
    const QVector3D before = toWindow(camera, camera.getTarget());
    // A copy taken before the pan, so that both projections measure the same world point even when
    // pan() moves the camera's own target.
    const QVector3D anchor = camera.getTarget();
    camera.pan(30.0f, 20.0f, kView.height());
    const QVector3D after = toWindow(camera, anchor);
    // Window y grows upwards; mouse y downwards.
    EXPECT_NEAR(after.x() - before.x(), 30.0f, 0.5f);
    EXPECT_NEAR(after.y() - before.y(), -20.0f, 0.5f);
}

TEST(ViewCameraTest, OrbitKeepsDistanceAndLimitsPitch)
{
    OxViewCamera camera;
    const float distance = camera.getEyePosition().distanceToPoint(camera.getTarget());
    // The vertical drag is far longer than the pitch range, so the pitch has to stop at a limit.
    // Both ends are checked, which leaves the sign of the drag open.
    camera.orbit(100.0f, 10000.0f);
    EXPECT_NEAR(camera.getEyePosition().distanceToPoint(camera.getTarget()), distance, 0.01f);
    EXPECT_GE(camera.getPitch(), -89.0f);
    EXPECT_LE(camera.getPitch(), 89.0f);
}

TEST(ViewCameraTest, ZoomNeverPassesTheTarget)
{
    OxViewCamera camera;
    const float distance = camera.getDistance();
    camera.zoom(1.0f);
    EXPECT_LT(camera.getDistance(), distance);
    camera.zoom(100000.0f);
    EXPECT_GT(camera.getDistance(), 0.0f);
    // An extreme step the other way must not run the distance to infinity or NaN, as the matrices
    // are built from it.
    camera.zoom(-1.0e9f);
    EXPECT_TRUE(std::isfinite(camera.getDistance()));
}

TEST(ViewCameraTest, FrameShowsTheWholeBox)
{
    for (OxViewCamera::Type type : {OxViewCamera::Perspective, OxViewCamera::Front, OxViewCamera::Top}) {
        OxViewCamera camera = OxViewCamera::forType(type);
        const QVector3D boxMin(-50.0f, 0.0f, -20.0f), boxMax(150.0f, 180.0f, 20.0f);
        camera.frame(boxMin, boxMax);
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the corner number picks one axis: corner 5 is binary 101, so x and z
            // take their maximum and y its minimum, giving (150, 0, 20).
            const QVector3D point(corner & 1 ? boxMax.x() : boxMin.x(), corner & 2 ? boxMax.y() : boxMin.y(),
                                  corner & 4 ? boxMax.z() : boxMin.z());
            const QVector3D window = toWindow(camera, point);
            // toPoint() rounds x and y and drops the depth, so only the position inside the
            // rectangle is tested.
            EXPECT_TRUE(kView.contains(window.toPoint())) << "type " << type << " corner " << corner;
        }
    }
}

// Adds only a name, so the tests run the base class's own hit code.
class HitPointTool : public OxTransformTool {
public:
    HitPointTool() : OxTransformTool(QStringLiteral("Hit")) {}
};

// The point serves twice: its projection gives the mouse position, and it is also the hit expected
// back.
struct HitCase {
    int part;
    QVector3D point;
};

TEST(TransformToolTest, HitPointFollowsThePickedPart)
{
    OxViewCamera camera;
    camera.setTarget(QVector3D(0.0f, 0.0f, 0.0f));
    camera.setAngles(30.0f, -40.0f);
    camera.setDistance(100.0f);
    HitPointTool tool;
    // The tool must get the same matrices and rectangle as toWindow() uses, taken after the camera
    // is placed; otherwise the way there and the way back would not match.
    tool.setViewState(camera.getProjectionMatrix(4.0f / 3.0f), camera.getViewMatrix(), kView);
    tool.setDragPoint(QVector3D(1.0f, 2.0f, 3.0f));
    // Points on the part's line or plane through the drag point come back as they are.
    const HitCase cases[] = {
        {OxTransformTool::XArrow, QVector3D(11.0f, 2.0f, 3.0f)},
        {OxTransformTool::YArrow, QVector3D(1.0f, -8.0f, 3.0f)},
        {OxTransformTool::ZArrow, QVector3D(1.0f, 2.0f, 13.0f)},
        {OxTransformTool::XYPlane, QVector3D(6.0f, 7.0f, 3.0f)},
        {OxTransformTool::YZPlane, QVector3D(1.0f, 7.0f, -4.0f)},
        {OxTransformTool::ZXPlane, QVector3D(-4.0f, 2.0f, 8.0f)},
        // A ring's plane is across its axis.
        {OxTransformTool::XRing, QVector3D(1.0f, 9.0f, -2.0f)},
        {OxTransformTool::YRing, QVector3D(-5.0f, 2.0f, 7.0f)},
        {OxTransformTool::ZRing, QVector3D(8.0f, -3.0f, 3.0f)},
    };
    for (const HitCase& test : cases) {
        tool.setPickedPart(test.part);
        const QVector3D window = toWindow(camera, test.point);
        // Window y becomes mouse y by 300 - y, so 100 turns into 200. Rounding to whole pixels
        // shifts the ray slightly, hence the tolerance of one unit.
        const QPoint mouse(qRound(window.x()), kView.height() - qRound(window.y()));
        const QVector3D hit = tool.getHitPoint(mouse);
        EXPECT_LT(hit.distanceToPoint(test.point), 1.0f) << "part " << test.part;
    }
    // The centre moves in the view plane through the drag point.
    tool.setPickedPart(OxTransformTool::Centre);
    const QVector3D centre = toWindow(camera, tool.getDragPoint());
    const QVector3D hit = tool.getHitPoint(QPoint(qRound(centre.x()), kView.height() - qRound(centre.y())));
    EXPECT_LT(hit.distanceToPoint(tool.getDragPoint()), 1.0f);
}

// from and to are offsets from the centre, not positions. Degrees are signed, positive for a
// right-handed turn about the axis.
struct TurnCase {
    QVector3D axis;
    QVector3D from;
    QVector3D to;
    float degrees;
};

TEST(TransformToolTest, TurnAngleIsMeasuredAcrossTheAxis)
{
    const QVector3D centre(1.0f, 2.0f, 3.0f);
    // The half turn ends a little off the opposite direction, at about 179.94 degrees. That
    // settles the sign, which exactly opposite directions would leave open, and stays within the
    // tolerance of 0.1.
    const TurnCase cases[] = {
        // A quarter turn about Y takes +Z to +X.
        {QVector3D(0, 1, 0), QVector3D(0, 0, 5), QVector3D(4, 0, 0), 90.0f},
        // What lies along the axis does not count.
        {QVector3D(0, 1, 0), QVector3D(0, 7, 5), QVector3D(4, -3, 0), 90.0f},
        {QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, 0, 1), 90.0f},
        {QVector3D(0, 0, 1), QVector3D(1, 0, 0), QVector3D(0, -1, 0), -90.0f},
        {QVector3D(0, 0, 1), QVector3D(1, 0, 0), QVector3D(-1, 0.001f, 0), 180.0f},
        // A point on the axis has no direction: no turn.
        {QVector3D(0, 0, 1), QVector3D(0, 0, 4), QVector3D(1, 0, 0), 0.0f},
    };
    for (const TurnCase& test : cases) {
        // The centre is away from the origin, so an angle measured about the origin would show.
        // The first case passes (1, 2, 8) and (5, 2, 3).
        const float radians = OxTransformTool::turnAngle(centre, test.axis, centre + test.from, centre + test.to);
        EXPECT_NEAR(qRadiansToDegrees(radians), test.degrees, 0.1f) << "from " << test.from.x() << test.from.y() << test.from.z();
    }
}

TEST(DrawStyleTest, PickColoursDecodeToTheirIds)
{
    // Starts at a value that no case expects, so the checks prove that decodePick() wrote the id.
    int id = -1;
    EXPECT_EQ(OxDrawStyle::decodePick(OxDrawStyle::gizmoPickColor(9), id), OxDrawStyle::PickGizmo);
    EXPECT_EQ(id, 9);
    EXPECT_EQ(OxDrawStyle::decodePick(OxDrawStyle::nodePickColor(0), id), OxDrawStyle::PickNode);
    EXPECT_EQ(id, 0);
    // An id above 255 does not fit one 8-bit channel, so it has to survive being spread over
    // several.
    EXPECT_EQ(OxDrawStyle::decodePick(OxDrawStyle::nodePickColor(4660), id), OxDrawStyle::PickNode);
    EXPECT_EQ(id, 4660);
    EXPECT_EQ(OxDrawStyle::decodePick(QColor(0, 0, 0), id), OxDrawStyle::PickNothing);
    EXPECT_EQ(OxDrawStyle::decodePick(QColor(0, 0, 128), id), OxDrawStyle::PickNothing);
    EXPECT_EQ(OxDrawStyle::decodePick(QColor(10, 20, 30), id), OxDrawStyle::PickNothing);
}

} // namespace
