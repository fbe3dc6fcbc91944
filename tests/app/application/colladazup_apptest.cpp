// File > Import… of a Z-up COLLADA file whose camera looks down onto a floor
// and whose sun shines down on it: a render from the imported camera shows
// the lit floor, as the file's author saw it.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oxcamera.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

class ColladaZUpInTheWindow : public oxtest::ApplicationTest {};

// A 10 x 10 floor on the file's ground plane, a camera 10 above it looking
// down the file's -Z, one beside it looking up into the empty sky and a sun
// pointing down.
const char kZUpFile[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
    "<asset><unit name=\"cm\" meter=\"0.01\"/><up_axis>Z_UP</up_axis></asset>\n"
    "<library_cameras><camera id=\"cam\"><optics><technique_common><perspective><yfov>40</yfov><znear>1</znear>"
    "<zfar>100</zfar></perspective></technique_common></optics></camera></library_cameras>\n"
    "<library_lights><light id=\"sunlight\"><technique_common><directional><color>1 1 1</color></directional>"
    "</technique_common></light></library_lights>\n"
    "<library_geometries><geometry id=\"floor\" name=\"floor\"><mesh><source id=\"floor-pos\"><float_array "
    "id=\"floor-pos-a\" count=\"12\">-5 -5 0 5 -5 0 5 5 0 -5 5 0</float_array><technique_common><accessor "
    "source=\"#floor-pos-a\" count=\"4\" stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" "
    "type=\"float\"/><param name=\"Z\" type=\"float\"/></accessor></technique_common></source><vertices "
    "id=\"floor-v\"><input semantic=\"POSITION\" source=\"#floor-pos\"/></vertices><polylist count=\"1\"><input "
    "semantic=\"VERTEX\" source=\"#floor-v\" offset=\"0\"/><vcount>4</vcount><p>0 1 2 3</p></polylist></mesh>"
    "</geometry></library_geometries>\n"
    "<library_visual_scenes><visual_scene id=\"scene\">"
    "<node id=\"down\" name=\"down\"><translate>0 0 10</translate><instance_camera url=\"#cam\"/></node>"
    "<node id=\"up\" name=\"up\"><translate>0 0 10</translate><rotate>1 0 0 180</rotate>"
    "<instance_camera url=\"#cam\"/></node>"
    "<node id=\"sun\" name=\"sun\"><translate>0 0 20</translate><instance_light url=\"#sunlight\"/></node>"
    "<node id=\"ground\" name=\"ground\"><instance_geometry url=\"#floor\"/></node>"
    "</visual_scene></library_visual_scenes>\n"
    "<scene><instance_visual_scene url=\"#scene\"/></scene>\n</COLLADA>\n";

TEST_F(ColladaZUpInTheWindow, ARenderFromTheFilesCameraShowsTheLitFloor)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zup.dae"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kZUpFile);
    file.close();
    importFile(path);
    const auto render = [&folder](const QString& name) {
        auto* camera = qobject_cast<OxCamera*>(oxScene->findNode(name));
        const QString picture = folder.filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(camera && oxApp->getRenderMgr()->renderToFile(picture, 80, 60, camera))
            << oxtest::readLog().right(2000).toStdString();
        const QImage image = QImage(picture).convertToFormat(QImage::Format_RGB32);
        oxtest::saveArtefact(image, QStringLiteral("ColladaZUpInTheWindow.%1.png").arg(name));
        return image;
    };
    const QImage down = render(QStringLiteral("down")), sky = render(QStringLiteral("up"));
    ASSERT_FALSE(down.isNull());
    ASSERT_FALSE(sky.isNull());
    // The floor fills the view looking down and is nowhere in the sky.
    for (const QPoint& at : {QPoint(40, 30), QPoint(10, 10), QPoint(70, 50)})
        EXPECT_GT(qGray(down.pixel(at)), qGray(sky.pixel(at)) + 40) << at.x() << "," << at.y();
}

} // namespace
