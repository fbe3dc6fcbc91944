// A headless script gives a prop a coarser level of detail, selects it through
// the shape's level control, and exports RIB: the RIB holds the level chosen.
#include "headlessscript.h"
#include "oxbasiccamera.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmeshface.h"
#include "oxmeshobject.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxtestfolder.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Has to be even, because the script builds coarse faces in steps of two cells: with 4, x takes
// the values 0 and 2, and x + 2 ends at 4, the last point of a row. An odd side would make it ask
// for points beyond the grid.
constexpr int kGridSide = 4;

// A flat kGridSide x kGridSide grid of quads facing the camera.
OxNode* makeGridProp()
{
    auto* mesh = new OxPolyMesh;
    // Four quads need five points a side, hence the <=. Point (x, y) gets index y * 5 + x, a
    // numbering the script relies on too, and coordinates run from -2 to 2.
    for (int y = 0; y <= kGridSide; ++y)
        for (int x = 0; x <= kGridSide; ++x)
            mesh->addVertex(OxVec3(float(x) - kGridSide / 2, float(y) - kGridSide / 2, 0));
    mesh->beginEdit(true);
    for (int y = 0; y < kGridSide; ++y)
        for (int x = 0; x < kGridSide; ++x) {
            oxtest::addFace(*mesh, {y * (kGridSide + 1) + x, y * (kGridSide + 1) + x + 1, (y + 1) * (kGridSide + 1) + x + 1,
                                    (y + 1) * (kGridSide + 1) + x});
        }
    mesh->finishEdit();
    auto* node = new OxNode(QStringLiteral("grid"));
    node->setObject(oxtest::makeMeshObject(QStringLiteral("grid"), QStringLiteral("grid"), mesh,
                                           {new OxDefaultMaterial(QStringLiteral("plain"))}));
    return node;
}

// The number of faces of the RIB's polygon meshes.
int ribPolygonCount(const QString& path)
{
    // A file that cannot be opened gives -1, which no expected count can equal.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromUtf8(file.readAll());
    int faces = 0;
    // The first array after PointsPolygons holds one vertex count per face, so its length is the
    // number of faces: "[4 4 4 4]" counts as 4. The results of all such meshes in the file are
    // added up.
    QRegularExpressionMatchIterator meshes =
        QRegularExpression(QStringLiteral("PointsPolygons\\s*\\[([^\\]]*)\\]")).globalMatch(text);
    while (meshes.hasNext())
        faces += meshes.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    return faces;
}

} // namespace

TEST(LevelOfDetailRib, theExportedRibHoldsTheLevelSelectedByTheControl)
{
    OxTestFolder folder;
    oxScene->clear();
    oxScene->addNode(makeGridProp());
    auto* camera = new OxBasicCamera(OxCamera::Perspective);
    camera->setName(QStringLiteral("Camera"));
    camera->getZPosControl()->setValue(12.0f);
    oxScene->addNode(camera);
    const QString scene = folder.filePath(QStringLiteral("grid.kys"));
    ASSERT_TRUE(oxScene->saveScene(scene)) << oxScene->getLastError().toStdString();
    // The script runs in a process of its own and gets the scene through the saved file, so
    // nothing here needs it any longer.
    oxScene->clear();

    // The coarse level is exported first and the base level second, so the second export also
    // shows that the control can switch back.
    const QString coarseRib = folder.filePath(QStringLiteral("coarse.rib"));
    const QString baseRib = folder.filePath(QStringLiteral("base.rib"));
    // The first arg() call fills %1 to %3 with the paths; the later ones fill %4 with the cells
    // per side, %5 with the points per row and %6 with the image path. Coarse faces reuse the
    // existing points: at x = 2, y = 0 the corners are points 2, 4, 14 and 12.
    const QString script =
        QStringLiteral(
            "if (Scene.loadScene('%1') != 0) throw new Error(Scene.getLastError());\n"
            "var object = Scene.findNode('grid').getObject();\n"
            "var levels = new OxMRMShape().convertToMRM(object.getCurrentShape());\n"
            "object.removeAllShapes();\n"
            "object.addShape(levels);\n"
            "var mesh = levels.getMRMMesh();\n"
            "mesh.createFacetSet('Coarse');\n"
            "mesh.beginEdit(true);\n"
            "for (var y = 0; y < %4; y += 2)\n"
            "    for (var x = 0; x < %4; x += 2) {\n"
            "        mesh.startFace();\n"
            "        [[x, y], [x + 2, y], [x + 2, y + 2], [x, y + 2]].forEach(function(c) {\n"
            "            mesh.addFaceEdge(c[1] * %5 + c[0]);\n"
            "        });\n"
            "        if (!mesh.finishFace()) throw new Error('a coarse face was refused');\n"
            "    }\n"
            "mesh.finishEdit();\n"
            "var control = levels.getMRMControl();\n"
            "function exportLevel(name, rib) {\n"
            "    control.setValue(control.findItem(name));\n"
            "    if (mesh.getFacetSetName(mesh.getActiveFacetSetId()) != name) throw new Error(name + ' is not active');\n"
            "    DelightOptions.setRenderToRIB(true);\n"
            "    DelightOptions.setRIBFilename(rib);\n"
            "    if (!oxApp.getRenderMgr().renderToFile('%6', 64, 48, Scene.findCamera('Camera')))\n"
            "        throw new Error('the export failed');\n"
            "}\n"
            "exportLevel('Coarse', '%2');\n"
            "exportLevel('Base', '%3');\n")
            .arg(scene, coarseRib, baseRib)
            .arg(kGridSide)
            .arg(kGridSide + 1)
            .arg(folder.filePath(QStringLiteral("unused.png")));
    const QString scriptPath = folder.filePath(QStringLiteral("levels.kya"));
    ASSERT_TRUE(oxtest::writeScript(scriptPath, script.toUtf8()));
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(scriptPath, folder.filePath(QStringLiteral("appdata")));
    // The script throws when a step fails, so the exit code is checked before the RIB files are
    // read, and its output is printed to name the step.
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString() << run.output.toStdString();

    // One coarse face covers 2 x 2 quads, which leaves 16 / 4 = 4 faces against 16 in the base
    // level.
    EXPECT_EQ(ribPolygonCount(coarseRib), kGridSide * kGridSide / 4);
    EXPECT_EQ(ribPolygonCount(baseRib), kGridSide * kGridSide);
}
