// Two spheres whose subsurface bricks are made by a headless script render to
// RIB with their subsurface groups and coefficients.
#include "headlessscript.h"
#include "oxbasiccamera.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmeshobject.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "ribrenderscript.h"
#include "spheremesh.h"
#include "stagedshadermixer.h"

#include <gtest/gtest.h>

namespace {

// The ball's geometry stays around the origin, and only the node's X position moves it. The plain
// material merely fills slot 0 of the shape, so the script has something to swap its brick
// material for. The node is not in the scene yet; the caller adds it.
OxNode* makeSubsurfaceBall(const QString& name, float x)
{
    auto* node = new OxNode(name);
    node->setObject(oxtest::makeMeshObject(name, name, oxtest::makeSphereMesh(8, 12, 1.0f, OxVec3(0.0f, 0.0f, 0.0f)),
                                           {new OxDefaultMaterial(QStringLiteral("plain"))}));
    node->getXPosControl()->setValue(x);
    return node;
}

// Cleaning up in TearDown rather than at the end of the test body empties the global scene even
// when an ASSERT leaves the body early.
class SubsurfaceRib : public StagedShaderMixer {
protected:
    void TearDown() override { oxScene->clear(); }

    OxTestFolder folder;
};

} // namespace

// The script gives "Left" a "Marble" brick in group 1 and "Right" a "Ketchup"
// brick in group -3 with its own scale and shading rate; subsurfacerib_check.py
// holds the values it expects of each group.
TEST_F(SubsurfaceRib, twoSpheresRenderWithTheirGroupsAndCoefficients)
{
    oxScene->clear();
    oxScene->addNode(makeSubsurfaceBall(QStringLiteral("Left"), -1.5f));
    oxScene->addNode(makeSubsurfaceBall(QStringLiteral("Right"), 1.5f));
    auto* camera = new OxBasicCamera(OxCamera::Perspective);
    camera->setName(QStringLiteral("Camera"));
    camera->getZPosControl()->setValue(8.0f);
    oxScene->addNode(camera);
    // The script runs in a separate process, so the scene has to reach it as a file on disk; a
    // failed save stops the test here with the scene's own error.
    const QString scene = folder.filePath(QStringLiteral("spheres.kys"));
    ASSERT_TRUE(oxScene->saveScene(scene)) << oxScene->getLastError().toStdString();
    oxScene->clear();

    const QString rib = folder.filePath(QStringLiteral("spheres.rib"));
    // For each ball the script puts a surface brick and a subsurface brick into a new material,
    // sets the subsurface properties, links 'outcolor' to 'c_in' and then swaps the shape's
    // material. The preset is given by name and turned into the enum's value with findItem. Steps
    // that can fail throw with a message. The .arg(scene) call binds to the first literal alone,
    // so percent signs in the appended render script are not touched.
    const QString script =
        QStringLiteral(
            "if (Scene.loadScene('%1') != 0) throw new Error(Scene.getLastError());\n"
            "function scatter(nodeName, groupId, preset, scale, shadingRate) {\n"
            "    var shape = Scene.findNode(nodeName).getObject().getCurrentShape();\n"
            "    var material = new OxBrickMaterial();\n"
            "    var surface = new OxSimpleSurfaceBrick();\n"
            "    var sss = new OxSubSurfaceBrick();\n"
            "    [surface, sss].forEach(function(brick) {\n"
            "        if (material.addBrick(brick) < 0) throw new Error('the material took no ' + brick);\n"
            "    });\n"
            "    function property(name) { return sss.findParameterByArg(name).getParamProperty(); }\n"
            "    property('sssmaterial').setValue(property('sssmaterial').findItem(preset));\n"
            "    property('groupid').setValue(groupId);\n"
            "    property('scale').setValue(scale);\n"
            "    property('shdaingrate').setValue(shadingRate);\n"
            "    if (!surface.addConnection(surface.findParameterIndexByArg('c_in'), sss,\n"
            "                               sss.findParameterIndexByArg('outcolor')))\n"
            "        throw new Error('no link to the surface');\n"
            "    if (!shape.replaceMaterial(shape.getMaterial(0), material)) throw new Error(nodeName + ' kept its material');\n"
            "}\n"
            "scatter('Left', 1, 'Marble', 0.1, 1);\n"
            "scatter('Right', -3, 'Ketchup', 0.5, 4);\n")
            .arg(scene) +
        oxtest::ribRenderScript(rib, folder.filePath(QStringLiteral("spheres.png")));
    const QString scriptPath = folder.write(QStringLiteral("spheres.kya"), script.toUtf8());
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(scriptPath, folder.filePath(QStringLiteral("appdata")));
    // An ASSERT, because after a failed run there may be no RIB to check.
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString() << run.output.toStdString();

    // The expected values live in the Python checker; its exit code is the verdict here, and its
    // printed output is the detail shown on failure.
    const oxtest::ProcessResult check =
        oxtest::runProgram(QStringLiteral("python3"), {QStringLiteral(SUBSURFACE_RIB_CHECK), rib});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString() << check.error.toStdString();
}
