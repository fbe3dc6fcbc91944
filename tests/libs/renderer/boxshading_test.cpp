// The viewport and the renderer shade a box alike: every face one flat shade.
#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxbox3.h"
#include "oxcamera.h"
#include "oximagerenderhandler.h"
#include "oxnode.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxsceneviewportfixture.h"
#include "oxtestfigure.h"
#include "oxtesthelpers.h"
#include "oxtestpassrenderer.h"
#include "oxundostack.h"
#include "oxviewportmgr.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QSize kBoxShadingSize(240, 240);

// One face of an axis-aligned box: the axis it faces along and its side.
struct BoxFace {
    int axis;
    float side; // -1 or +1
};

// The fixture poses one box figure and measures the same image points for both ways of drawing it.
// visibleFaces() picks the sides to look at, facePixels() turns each into image points and
// expectFlatFaces() compares the lightness there. The points come from the viewport's camera, so
// an image must be taken with that camera and at kBoxShadingSize, or the samples land beside the
// box.
class BoxShading : public OxSceneViewportFixture {
protected:
    void setUpScene() override
    {
        figure = oxtest::addTestFigure(QStringLiteral("Box"), 100.0f, QColor(200, 200, 200), QColor(200, 200, 200));
        OxViewCamera camera = perspectiveCamera(35.0f, -25.0f, QVector3D(0.0f, 40.0f, 0.0f), 260.0f);
        camera.setFieldOfView(35.0f);
        viewport->setCamera(camera);
        viewport->setShadeStyle(OxDrawStyle::SmoothShadedStyle);
    }

    // The body box of the test figure (the head sits on its top face).
    OxBox3 body() const
    {
        // These numbers must match the figure of size 100 added in setUpScene(). half is 16.67, so
        // the box is 33.3 wide, 80 high and 16.7 deep, with its centre at (0, 40, 0), the point
        // the camera is given.
        const float half = 100.0f / 6.0f;
        return OxBox3(OxVec3(-half, 0.0f, -half * 0.5f), OxVec3(half, 80.0f, half * 0.5f));
    }

    // Points spread over the face, away from its edges, in image pixels.
    QVector<QPoint> facePixels(const BoxFace& face) const
    {
        const OxBox3 box = body();
        const OxViewCamera& camera = viewport->getCamera();
        const QMatrix4x4 projection =
            camera.getProjectionMatrix(float(kBoxShadingSize.width()) / float(kBoxShadingSize.height()));
        QVector<QPoint> pixels;
        for (float s : {0.3f, 0.5f, 0.7f})
            for (float t : {0.3f, 0.5f, 0.7f}) {
                float point[3];
                // u and v are the two axes that lie in the face, found by counting on round the
                // three: axis 2 gives u = 0 and v = 1.
                const int u = (face.axis + 1) % 3, v = (face.axis + 2) % 3;
                point[face.axis] = face.side > 0 ? box.getMax()[face.axis] : box.getMin()[face.axis];
                point[u] = box.getMin()[u] + s * (box.getMax()[u] - box.getMin()[u]);
                point[v] = box.getMin()[v] + t * (box.getMax()[v] - box.getMin()[v]);
                const QVector3D window = QVector3D(point[0], point[1], point[2])
                                             .project(camera.getViewMatrix(), projection, QRect(QPoint(0, 0), kBoxShadingSize));
                // project() counts y from the bottom edge and an image counts rows from the top,
                // so y is turned round: a window y of 0 becomes row 239.
                pixels.append(QPoint(qRound(window.x()), kBoxShadingSize.height() - 1 - qRound(window.y())));
            }
        return pixels;
    }

    // The faces the camera sees, the top left out (the head stands on it).
    QVector<BoxFace> visibleFaces() const
    {
        const QVector3D eye = viewport->getCamera().getEyePosition();
        const OxVec3 centre = body().getCenter();
        QVector<BoxFace> faces;
        // Leaving out axis 1 drops the underside along with the top. For each other axis one side
        // passes, the one on the eye's side of the centre, unless the eye is exactly level with
        // the centre and neither does.
        for (int axis : {0, 2})
            for (float side : {-1.0f, 1.0f})
                if ((eye[axis] - centre[axis]) * side > 0.0f)
                    faces.append({axis, side});
        return faces;
    }

    // Checks every visible face is one shade, and that the faces differ.
    void expectFlatFaces(const QImage& image, const char* what)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // function that returns void.
        ASSERT_FALSE(image.isNull()) << what;
        const QVector<BoxFace> faces = visibleFaces();
        ASSERT_EQ(faces.size(), 2) << what;
        QVector<int> shades;
        for (const BoxFace& face : faces) {
            // The limits start the wrong way round so that the first sample replaces both.
            int lightest = 0, darkest = 255;
            for (const QPoint& pixel : facePixels(face)) {
                ASSERT_TRUE(image.rect().contains(pixel)) << what;
                const int lightness = image.pixelColor(pixel).lightness();
                lightest = qMax(lightest, lightness);
                darkest = qMin(darkest, lightness);
            }
            EXPECT_LE(lightest - darkest, 6) << what << ": face along axis " << face.axis << " side " << face.side;
            // The middle of the range stands for the face: samples from 120 to 124 give 122. The
            // next check needs the two faces more than 10 apart, well beyond the 6 allowed within
            // one face.
            shades.append((lightest + darkest) / 2);
        }
        EXPECT_GT(qAbs(shades[0] - shades[1]), 10) << what << ": the two faces are lit differently";
    }

    OxNode* figure = nullptr;
};

TEST_F(BoxShading, BoxFacesAreFlatInTheViewportAndInTheRender)
{
    OxImageRenderHandler handler(kBoxShadingSize, 0, QString());
    handler.setBackColor(viewport->getBackground());
    ASSERT_TRUE(viewport->renderHardware(&handler));
    oxtest::saveArtefact(handler.getImage(), QStringLiteral("box-viewport.png"));
    expectFlatFaces(handler.getImage(), "viewport");

    oxApp->getRenderMgr()->addRenderer(new OxTestPassRenderer);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("box.png"));
    // The test owns this camera and lends it to the render, so it has to live until renderToFile()
    // returns.
    const std::unique_ptr<OxCamera> camera = viewport->makeRenderCamera();
    ASSERT_TRUE(oxApp->getRenderMgr()->renderToFile(path, kBoxShadingSize.width(), kBoxShadingSize.height(), camera.get()));
    // The image is read back from the file, so saving is tested too; a file that does not load
    // gives a null image, which expectFlatFaces() reports.
    const QImage rendered(path);
    oxtest::saveArtefact(rendered, QStringLiteral("box-render.png"));
    expectFlatFaces(rendered, "render");
}

} // namespace
