// Two boxes of different sizes at different heights, each with an altitude
// network made by a headless script, render to RIB with the scene's and their
// own bounds handed to their brick shaders, which compile.
#include "boxmesh.h"
#include "headlessscript.h"
#include "oxbasiccamera.h"
#include "oxbox3.h"
#include "oxbrickmaterial.h"
#include "oxbrickset.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmeshobject.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshadercheck.h"
#include "oxshape.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "ribrenderscript.h"
#include "stagedshadermixer.h"

#include <gtest/gtest.h>

namespace {

// The box stands on its position: y runs from 0 to `size`, while x and z are centred. Size 2 at
// (1.5, 1, 0.5) therefore spans (0.5, 1, -0.5) to (2.5, 3, 1.5).
OxNode* makeAltitudeBox(const QString& name, float size, const OxVec3& position)
{
    auto* node = new OxNode(name);
    node->setObject(oxtest::makeMeshObject(
        name, name, oxtest::makeBoxMesh(OxVec3(-size / 2, 0.0f, -size / 2), OxVec3(size / 2, size, size / 2)),
        {new OxDefaultMaterial(QStringLiteral("plain"))}));
    node->getXPosControl()->setValue(position.x);
    node->getYPosControl()->setValue(position.y);
    node->getZPosControl()->setValue(position.z);
    return node;
}

// "x,y,z,x,y,z": the box's lower and upper corner.
QString altitudeCorners(const OxBox3& box)
{
    const OxVec3& low = box.getMin();
    const OxVec3& high = box.getMax();
    return QStringLiteral("%1,%2,%3,%4,%5,%6").arg(low.x).arg(low.y).arg(low.z).arg(high.x).arg(high.y).arg(high.z);
}

class AltitudeRib : public StagedShaderMixer {
protected:
    // The scene is global, so nodes left in it would show up in the next test.
    void TearDown() override { oxScene->clear(); }

    OxTestFolder folder;
};

} // namespace

// "Low" measures its altitude in scene space, "High" in object space; both
// shaders get all four corners.
TEST_F(AltitudeRib, eachBoxGetsTheSceneBoundsAndItsOwn)
{
    oxScene->clear();
    OxNode* low = makeAltitudeBox(QStringLiteral("Low"), 1.0f, OxVec3(-1.5f, 0.0f, 0.0f));
    // Low spans (-2, 0, -0.5) to (-1, 1, 0.5), so the scene reaches from (-2, 0, -0.5) to (2.5, 3,
    // 1.5). Scene and Low share their lower corner and differ only in the upper one; High differs
    // from the scene in both.
    OxNode* high = makeAltitudeBox(QStringLiteral("High"), 2.0f, OxVec3(1.5f, 1.0f, 0.5f));
    oxScene->addNode(low);
    oxScene->addNode(high);
    auto* camera = new OxBasicCamera(OxCamera::Perspective);
    camera->setName(QStringLiteral("Camera"));
    camera->getYPosControl()->setValue(1.5f);
    camera->getZPosControl()->setValue(10.0f);
    oxScene->addNode(camera);
    // The expected scene bounds are the union of the two boxes alone; the camera adds nothing to
    // them.
    OxBox3 scene = low->getWSBoundingBox();
    scene.extend(high->getWSBoundingBox());
    // The corners are turned into text while the nodes are still in the scene, because the scene
    // is cleared before the script runs.
    const QStringList expected = {QStringLiteral("scene=") + altitudeCorners(scene),
                                  QStringLiteral("Low=") + altitudeCorners(low->getWSBoundingBox()),
                                  QStringLiteral("High=") + altitudeCorners(high->getWSBoundingBox())};
    const QString boxes = folder.filePath(QStringLiteral("boxes.kys"));
    ASSERT_TRUE(oxScene->saveScene(boxes)) << oxScene->getLastError().toStdString();
    oxScene->clear();

    const QString rib = folder.filePath(QStringLiteral("boxes.rib"));
    const QString made = folder.filePath(QStringLiteral("made.kys"));
    // The script replaces each box's plain material by a brick network in which the altitude feeds
    // the surface colour. Selector value 0 picks scene space, 1 object space. Each failure throws,
    // so that a half-built network cannot go on to the render. Every piece of text fills in its
    // own %1 before the pieces are joined, and the scene is saved last, with the new materials in
    // it.
    const QString script =
        QStringLiteral(
            "if (Scene.loadScene('%1') != 0) throw new Error(Scene.getLastError());\n"
            "function shade(nodeName, space) {\n"
            "    var shape = Scene.findNode(nodeName).getObject().getCurrentShape();\n"
            "    var material = new OxBrickMaterial();\n"
            "    var surface = new OxSimpleSurfaceBrick();\n"
            "    var altitude = new OxAltitudeBrick();\n"
            "    [surface, altitude].forEach(function(brick) {\n"
            "        if (material.addBrick(brick) < 0) throw new Error('the material took no ' + brick);\n"
            "    });\n"
            "    altitude.getTypeSelectorProperty().setValue(space);\n"
            "    if (!surface.addConnection(surface.findParameterIndexByArg('c_in'), altitude,\n"
            "                               altitude.findParameterIndexByArg('altitude')))\n"
            "        throw new Error('no link to the surface');\n"
            "    if (!shape.replaceMaterial(shape.getMaterial(0), material)) throw new Error(nodeName + ' kept its material');\n"
            "}\n"
            "shade('Low', 0);\n"
            "shade('High', 1);\n")
            .arg(boxes) +
        oxtest::ribRenderScript(rib, folder.filePath(QStringLiteral("boxes.png"))) +
        QStringLiteral("if (!Scene.saveScene('%1')) throw new Error(Scene.getLastError());\n").arg(made);
    const QString scriptPath = folder.write(QStringLiteral("boxes.kya"), script.toUtf8());
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(scriptPath, folder.filePath(QStringLiteral("appdata")));
    // Everything below reads files the script writes, so a failed run ends the test here with its
    // output.
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString() << run.output.toStdString();

    // The checker gets the RIB file first and then the three "name=corners" strings to look for.
    const oxtest::ProcessResult check =
        oxtest::runProgram(QStringLiteral("python3"), QStringList{QStringLiteral(ALTITUDE_RIB_CHECK), rib} + expected);
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString() << check.error.toStdString();

    // The shaders the script made compile, and read the bounds of their space.
    ASSERT_EQ(oxScene->loadScene(made), OxScene::Ok) << oxScene->getLastError().toStdString();
    // The upper bound each shader must use: that of the scene for Low, its own for High.
    const struct {
        const char* node;
        const char* bound;
    } shaders[] = {{"Low", "SceneMax"}, {"High", "Max"}};
    for (const auto& shader : shaders) {
        SCOPED_TRACE(shader.node);
        OxNode* node = oxScene->findNode(QLatin1String(shader.node));
        ASSERT_NE(node, nullptr);
        auto* material = qobject_cast<OxBrickMaterial*>(node->getObject()->getCurrentShape()->getMaterial(0));
        // A null here means that the node still has a material of another class, so the
        // replacement did not reach the saved file.
        ASSERT_NE(material, nullptr);
        OxBrickSet* set = material->getBrickSet(OxBrickMaterial::SurfaceSet);
        ASSERT_NE(set, nullptr);
        const QString source = set->compile(QStringLiteral("altitude"));
        ASSERT_FALSE(source.isEmpty()) << set->getError().toStdString();
        // The opening text up to the comma is part of the search, so "Max" cannot be found inside
        // "SceneMax" and the two spaces stay distinguishable.
        EXPECT_TRUE(source.contains(QStringLiteral("transform(\"world\",%1)").arg(QLatin1String(shader.bound))))
            << source.toStdString();
        // Holding the right text does not make the source valid, so it also goes through the
        // shader compiler.
        const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(source, QStringLiteral("altitude"));
        EXPECT_TRUE(compiled.ok) << compiled.messages.toStdString() << source.toStdString();
    }
}
