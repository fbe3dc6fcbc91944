// A surface root made by a headless script renders to RIB with its settings,
// and its shader compiles.
#include "oxbasiccamera.h"
#include "oxbrickmaterial.h"
#include "oxbrickset.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxshaderbrick.h"
#include "oxtesthelpers.h"
#include "stagedshadermixer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A plane of side 2 in the XZ plane facing +Y, with one plain material, and
// a camera above it looking down.
void buildPlaneScene()
{
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    // Each pair is X and Z. The order decides the facing: the first edge runs along +Z and the
    // next along +X, and their cross product points to +Y. Reversing the list would turn the plane
    // away from the camera.
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const auto& c : corners) {
        mesh->addVertex(OxVec3(c[0], 0.0f, c[1]));
        // Maps the range -1 to 1 onto 0 to 1, so corner (-1, 1) gets the UV (0, 1). One UV is
        // added per vertex in the same order, which lets the face below use one index for both.
        uvs->appendPnt2Value(OxPnt2(0.5f + 0.5f * c[0], 0.5f + 0.5f * c[1]));
    }
    mesh->setUVList(uvs);
    // The face is built between beginEdit and finishEdit, and its edges between startFace and
    // finishFace; keep the calls nested in this order.
    mesh->beginEdit(true);
    mesh->startFace();
    for (int corner = 0; corner < 4; ++corner)
        mesh->addFaceEdge(corner, corner, -1);
    mesh->finishFace();
    mesh->finishEdit();
    auto* shape = new OxPolyShape(QStringLiteral("plane"));
    shape->setPolyMesh(mesh);
    shape->addMaterial(new OxDefaultMaterial(QStringLiteral("plain")));
    auto* object = new OxObject(QStringLiteral("plane"));
    object->addShape(shape);
    auto* plane = new OxNode(QStringLiteral("plane"));
    plane->setObject(object);
    oxScene->addNode(plane);

    auto* camera = new OxBasicCamera(OxCamera::Perspective);
    camera->setName(QStringLiteral("Camera"));
    // From a height of 4, a turn of -90 degrees about X tips the view from -Z to -Y, straight onto
    // the plane.
    camera->getYPosControl()->setValue(4.0f);
    camera->getXRotControl()->setValue(-90.0f);
    oxScene->addNode(camera);
}

// Returns false if the file can't be opened or the write reports an error, which Qt signals with
// -1; writing an empty text counts as success. The file is closed when the function returns, so
// another process can read the full text right after.
bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

TEST_F(StagedShaderMixer, aHeadlessScriptRendersASurfaceRootToRib)
{
    QTemporaryDir folder;
    const QString scenePath = folder.filePath(QStringLiteral("plane.kys"));
    const QString madePath = folder.filePath(QStringLiteral("surface.kys"));
    const QString ribPath = folder.filePath(QStringLiteral("surface.rib"));
    const QString scriptPath = folder.filePath(QStringLiteral("surface.kya"));
    // Starts from an empty global scene, so the saved file holds nothing but the plane and the
    // camera.
    oxScene->clear();
    buildPlaneScene();
    ASSERT_TRUE(oxScene->saveScene(scenePath)) << oxScene->getLastError().toStdString();
    oxScene->clear();

    // The four paths are filled in by one arg call, which replaces the markers in a single pass: a
    // path that happened to contain "%2" would not be changed again. Their order is scene to load,
    // RIB, image, scene to save. The shadow pass is switched off so that the saved scene holds a
    // value the test can look for later.
    ASSERT_TRUE(writeText(scriptPath, QStringLiteral("if (Scene.loadScene('%1') != 0) throw new Error(Scene.getLastError());\n"
                                                     "var shape = Scene.findNode('plane').getObject().getCurrentShape();\n"
                                                     "var material = new OxBrickMaterial();\n"
                                                     "var surface = new OxSimpleSurfaceBrick();\n"
                                                     "surface.findProperty('shadowPassActive').setBoolValue(false);\n"
                                                     "if (material.addBrick(surface) < 0)\n"
                                                     "    throw new Error('the material took no surface root');\n"
                                                     "if (!shape.replaceMaterial(shape.getMaterial(0), material))\n"
                                                     "    throw new Error('the plane kept its material');\n"
                                                     "DelightOptions.setRIBFilename('%2');\n"
                                                     "DelightOptions.setRenderToRIB(true);\n"
                                                     "if (!DelightOptions.getRenderToRIB()) throw new Error('no RIB export');\n"
                                                     "oxApp.getRenderMgr().renderToFile('%3', 64, 48);\n"
                                                     "if (!Scene.saveScene('%4')) throw new Error(Scene.getLastError());\n")
                                          .arg(scenePath, ribPath, folder.filePath(QStringLiteral("surface.png")), madePath)));
    // The program gets its own application data folder inside the temporary one, which keeps the
    // run apart from the user's settings.
    const oxtest::ProcessResult run =
        oxtest::runNuvora({QStringLiteral("--headless"), scriptPath}, folder.filePath(QStringLiteral("appdata")));
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString() << run.output.toStdString();
    // An exit code of 0 alone doesn't show that a RIB was written, so the file is looked for as
    // well.
    ASSERT_TRUE(QFile::exists(ribPath)) << run.error.toStdString();

    // The shader the script's network compiles to, from the scene it saved.
    ASSERT_EQ(oxScene->loadScene(madePath), OxScene::Ok) << oxScene->getLastError().toStdString();
    OxNode* plane = oxScene->findNode(QStringLiteral("plane"));
    ASSERT_NE(plane, nullptr);
    // The script replaced material 0 of the shape; if the plain material were still there, the
    // cast would give null and the next check would stop the test.
    auto* material = qobject_cast<OxBrickMaterial*>(plane->getObject()->getCurrentShape()->getMaterial(0));
    ASSERT_NE(material, nullptr);
    // The set belongs to the loaded material, so it is queried and compiled while the scene is
    // still loaded.
    OxBrickSet* surface = material->getBrickSet(OxBrickMaterial::SurfaceSet);
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->getRoot(), nullptr);
    EXPECT_EQ(QLatin1String(surface->getRoot()->metaObject()->className()), QStringLiteral("OxSimpleSurfaceBrick"));
    // The pass toggles come back from the scene file.
    EXPECT_FALSE(surface->getRoot()->isActiveInShadowPass());
    // The script changed just the shadow toggle; the beauty toggle staying on shows that the two
    // are stored apart.
    EXPECT_TRUE(surface->getRoot()->isActiveInBeautyPass());
    // An empty source means that the network didn't compile, and the set's error then says why.
    const QString source = surface->compile(QStringLiteral("surfaceroot"));
    oxScene->clear();
    ASSERT_FALSE(source.isEmpty()) << surface->getError().toStdString();
    const QString sourcePath = folder.filePath(QStringLiteral("surfaceroot.sl"));
    ASSERT_TRUE(writeText(sourcePath, source));

    // The checker receives the RIB, the generated source and the path of the shader compiler in
    // the staged installation, so the RIB settings and the compilation are judged in one run.
    const oxtest::ProcessResult check = oxtest::runProgram(
        QStringLiteral("python3"), {QStringLiteral(SURFACE_RIB_CHECK), ribPath, sourcePath,
                                    QDir(oxtest::stageFolder()).filePath(QStringLiteral("utilities/shaderdl"))});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString() << check.error.toStdString();
}
