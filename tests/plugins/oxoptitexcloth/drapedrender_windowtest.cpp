// A garment draped over a sphere, rendered by the staged renderer from above:
// the cloth's colour covers the sphere's top.
#include "cclothmodel.h"
#include "drapescene.h"
#include "linkedplugin.h"
#include "oco.h"
#include "optclothshape.h"
#include "optdrapedriver.h"
#include "oxapp.h"
#include "oxbasiccamera.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmainwindowtest.h"
#include "oxobject.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"

#include <QTemporaryDir>

namespace {

class DrapedRender : public oxtest::MainWindowTest {};

OxDefaultMaterial* colour(const QString& name, const QColor& diffuse)
{
    auto* material = new OxDefaultMaterial(name);
    material->setDiffuseColor(diffuse);
    return material;
}

TEST_F(DrapedRender, theClothCoversTheSpheresTop)
{
    oxtest::registerLinkedPlugin();
    // Checked first, since the image further down can't be rendered without the staged renderer.
    ASSERT_NE(oxtest::stagedDelightRenderer(), nullptr);
    OxNode* sphere = oxtest::addSphere(QStringLiteral("Ball"), 30, OxVec3());
    sphere->getObject()->getCurrentShape()->addMaterial(colour(QStringLiteral("Grey"), QColor(128, 128, 128)));
    // The sheet starts flat at height 40, 10 above the ball's top at 30. It reaches 50 to each
    // side of the axis, 20 beyond the ball, so it can hang down around it.
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 21, 100, 40);
    garment.shape->addMaterial(colour(QStringLiteral("Red"), QColor(230, 20, 20)));
    OptDrapeDriver driver;
    ASSERT_TRUE(driver.drape(50, {garment.node}, OptDrapeDriver::SingleFrame, false));

    auto* camera = new OxBasicCamera(OxCamera::Perspective);
    camera->setName(QStringLiteral("Above"));
    camera->getYPosControl()->setValue(250.0f);
    // Its -Z axis turned down the Y axis.
    camera->getXRotControl()->setValue(-90.0f);
    // The test adds no light of its own to the scene.
    camera->setHeadlight(true);
    oxScene->addNode(camera);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("draped.png"));
    ASSERT_TRUE(oxApp->getRenderMgr()->renderToFile(path, 160, 120, camera));
    oxtest::saveArtefact(QImage(path), QStringLiteral("DrapedRender.draped.png"));
    // The cloth's red around the sphere's top, its highlight in the middle aside.
    const oxtest::ProcessResult python = oxtest::runProgram(
        "/usr/bin/python3", {QStringLiteral("-c"),
                             QStringLiteral("import sys; from PIL import Image\n"
                                            "image = Image.open(sys.argv[1]).convert('RGB')\n"
                                            "box = [image.getpixel((x, y)) for x in range(65, 96) for y in range(45, 76)]\n"
                                            "red = sum(1 for r, g, b in box if r - max(g, b) > 30)\n"
                                            "print('cloth' if 2 * red > len(box) else 'other', red, len(box))"),
                             path});
    // If Python or its imaging module can't run, the output lacks "cloth" and the test fails too,
    // with the error text shown.
    EXPECT_TRUE(python.output.startsWith(QStringLiteral("cloth"))) << python.output.toStdString() << python.error.toStdString();
}

} // namespace
