// Brick networks made by headless scripts render to RIB with their settings,
// and their shaders compile.
#include "oxbasiccamera.h"
#include "oxbrickmaterial.h"
#include "oxbrickset.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oximagemgr.h"
#include "oxmap.h"
#include "oxmeshobject.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxshaderbrick.h"
#include "oxshape.h"
#include "oxtesthelpers.h"
#include "ribrenderscript.h"
#include "spheremesh.h"
#include "stagedshadermixer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// True once the file is open and the write reports no error; an empty text writes 0 bytes and
// still counts as written. The file is closed when `file` goes out of scope, so another process
// can read it after the return.
bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// A plane of side 2 in the XZ plane facing +Y, and a camera above it looking
// down. The plane's plain material carries as colour map an image that
// scripts may take for their own maps.
class BrickRib : public StagedShaderMixer {
protected:
    // Builds the scene in this process, saves it as "plane.kys" and empties the scene again. The
    // file is what matters afterwards: `renderScript` has a separate process load it, and
    // `addSphere` extends it.
    void SetUp() override
    {
        StagedShaderMixer::SetUp();
        oxScene->clear();
        auto* mesh = new OxPolyMesh;
        auto* uvs = new OxMap(OxMap::Pnt2Map);
        // x and z of the corners, in face order. The first edge runs along +Z and the second along
        // +X, and Z cross X is +Y, so the order decides which side is the front; reversing it
        // would turn the plane away from the camera.
        const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const auto& c : corners) {
            mesh->addVertex(OxVec3(c[0], 0.0f, c[1]));
            // Takes -1..1 to 0..1, so the corner (-1, 1) gets the map value (0, 1) and the image
            // covers the plane exactly once.
            uvs->appendPnt2Value(OxPnt2(0.5f + 0.5f * c[0], 0.5f + 0.5f * c[1]));
        }
        mesh->setUVList(uvs);
        mesh->beginEdit(true);
        mesh->startFace();
        for (int corner = 0; corner < 4; ++corner)
            mesh->addFaceEdge(corner, corner, -1);
        mesh->finishFace();
        mesh->finishEdit();
        // Goes into slot 0 of the shape, where the scripts find it as `plain` and where the brick
        // material later takes its place.
        auto* plain = new OxDefaultMaterial(QStringLiteral("plain"));
        // One even colour, the one that by the usual convention stands for an undisturbed normal.
        QImage normals(4, 4, QImage::Format_RGB32);
        normals.fill(QColor(128, 128, 255));
        // A name holding a quote, as users and files may give.
        mapPath = folder.filePath(QStringLiteral("flat \"normals\".png"));
        ASSERT_TRUE(normals.save(mapPath));
        plain->setColorMap(OxImageMgr::sharedImage(mapPath));
        auto* plane = new OxNode(QStringLiteral("plane"));
        plane->setObject(oxtest::makeMeshObject(QStringLiteral("plane"), QStringLiteral("plane"), mesh, {plain}));
        oxScene->addNode(plane);

        auto* camera = new OxBasicCamera(OxCamera::Perspective);
        camera->setName(QStringLiteral("Camera"));
        camera->getYPosControl()->setValue(4.0f);
        camera->getXRotControl()->setValue(-90.0f);
        oxScene->addNode(camera);
        ASSERT_TRUE(oxScene->saveScene(path("plane.kys"))) << oxScene->getLastError().toStdString();
        oxScene->clear();
    }
    // `material` points into this scene, so it must not be used after the scene is cleared.
    void TearDown() override { oxScene->clear(); }

    // The folder belongs to the fixture object, and each test gets a new one, so equal file names
    // in two tests do not meet.
    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    // Adds to the scene a node "sphere" of radius 0.5 resting on the plane,
    // made of kSphereFaces quads and triangles, with a plain material.
    void addSphere()
    {
        // Loads "plane.kys", adds the sphere and saves over the same file, so it has to run before
        // `renderScript`, whose script loads that file. The plane stays in the scene beside the
        // sphere.
        ASSERT_EQ(oxScene->loadScene(path("plane.kys")), OxScene::Ok) << oxScene->getLastError().toStdString();
        // With its centre at height 0.5 and a radius of 0.5 the lowest point is at height 0, that
        // of the plane.
        OxPolyMesh* mesh = oxtest::makeSphereMesh(kSphereRings, kSphereSteps, 0.5f, OxVec3(0.0f, 0.5f, 0.0f));
        auto* sphere = new OxNode(QStringLiteral("sphere"));
        // This material gets no colour map, unlike the plane's, so a script run on the sphere
        // cannot take a map from `plain`.
        sphere->setObject(oxtest::makeMeshObject(QStringLiteral("sphere"), QStringLiteral("sphere"), mesh,
                                                 {new OxDefaultMaterial(QStringLiteral("plain"))}));
        oxScene->addNode(sphere);
        ASSERT_TRUE(oxScene->saveScene(path("plane.kys"))) << oxScene->getLastError().toStdString();
        oxScene->clear();
    }
    static constexpr int kSphereRings = 8;
    static constexpr int kSphereSteps = 12;
    // 8 rings of 12 faces make 96, the number the reflection test passes to the check script. It
    // is derived from the two constants the mesh is made with, so that both change together.
    static constexpr int kSphereFaces = kSphereRings * kSphereSteps;

    // Runs `build` (which leaves the brick material in `material`) on the
    // node `subject`, renders to "scene.rib" and saves the scene it made.
    void renderScript(const QString& build, const char* subject = "plane")
    {
        // `build` may use `shape`, `plain` and `material`, which the lines before it declare. The
        // material goes onto the shape only after `build` has filled it, and the scene is saved
        // last. The `arg` calls apply to their own literals alone, so percent signs in `build`
        // stay as they are; giving both texts to one `arg` call also keeps a "%2" within the path
        // from being replaced.
        const QString script =
            QStringLiteral("if (Scene.loadScene('%1') != 0) throw new Error(Scene.getLastError());\n"
                           "var shape = Scene.findNode('%2').getObject().getCurrentShape();\n"
                           "var plain = shape.getMaterial(0);\n"
                           "var material = new OxBrickMaterial();\n")
                .arg(path("plane.kys"), QLatin1String(subject)) +
            build +
            QStringLiteral("if (!shape.replaceMaterial(plain, material)) throw new Error('the plane kept its material');\n") +
            oxtest::ribRenderScript(path("scene.rib"), path("scene.png")) +
            QStringLiteral("if (!Scene.saveScene('%1')) throw new Error(Scene.getLastError());\n").arg(path("made.kys"));
        ASSERT_TRUE(writeText(path("build.kya"), script));
        // The application runs as a process of its own, so nothing of the script's objects reaches
        // this one except through the files it writes.
        const oxtest::ProcessResult run = oxtest::runNuvora({QStringLiteral("--headless"), path("build.kya")}, path("appdata"));
        ASSERT_EQ(run.exitCode, 0) << run.error.toStdString() << run.output.toStdString();
        // Checked apart from the exit code, because a run that ends with 0 does not by itself
        // prove that the RIB was written.
        ASSERT_TRUE(QFile::exists(path("scene.rib"))) << run.error.toStdString();
        // The tests look at the material as it came back from the saved file, so a setting lost in
        // saving or loading shows up as well.
        ASSERT_EQ(oxScene->loadScene(path("made.kys")), OxScene::Ok) << oxScene->getLastError().toStdString();
        OxNode* node = oxScene->findNode(QLatin1String(subject));
        ASSERT_NE(node, nullptr);
        // Slot 0 held the plain material before the script ran. Were it still there, the cast
        // would give null and the next check would stop the test.
        material = qobject_cast<OxBrickMaterial*>(node->getObject()->getCurrentShape()->getMaterial(0));
        ASSERT_NE(material, nullptr);
    }

    // Writes the source a set of the material compiles to; empty on failure.
    QString writeSource(int setIndex, const char* name)
    {
        // What comes back is the path of the file written, not the source: "surfaceroot" gives
        // surfaceroot.sl in the test's folder. A missing set, a set without a root, an empty
        // source and a failed write all end in an empty string, so callers check that before going
        // on.
        OxBrickSet* set = material->getBrickSet(setIndex);
        const QString source = set && set->getRoot() ? set->compile(QLatin1String(name)) : QString();
        const QString file = folder.filePath(QLatin1String(name) + QStringLiteral(".sl"));
        return !source.isEmpty() && writeText(file, source) ? file : QString();
    }

    // Puts the arguments between the check script and the path of the staged `shaderdl`. The first
    // one names the kind of check, the second is the RIB and the rest depend on the kind, so their
    // order matters. The verdict is the exit code; callers print both output streams when it is
    // not 0.
    oxtest::ProcessResult check(const QStringList& arguments)
    {
        return oxtest::runProgram(QStringLiteral("python3"),
                                  QStringList{QStringLiteral(BRICK_RIB_CHECK)} + arguments +
                                      QStringList{QDir(oxtest::stageFolder()).filePath(QStringLiteral("utilities/shaderdl"))});
    }

    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir folder;
    // Set in `SetUp`; the image test hands it to the check as the map that the render should name.
    QString mapPath;
    // Null until `renderScript` succeeds. It belongs to the loaded scene and not to the fixture.
    OxBrickMaterial* material = nullptr;
};

} // namespace

// Turns one pass toggle off in the script and follows it through the saved scene, then checks the
// RIB against the source compiled from the loaded material.
TEST_F(BrickRib, aSurfaceRootMadeByAScriptRendersWithItsSettings)
{
    renderScript(QStringLiteral("var surface = new OxSimpleSurfaceBrick();\n"
                                "surface.findProperty('shadowPassActive').setBoolValue(false);\n"
                                "if (material.addBrick(surface) < 0) throw new Error('the material took no surface root');\n"));
    // A fatal assertion leaves only the function it stands in, so `renderScript` returns here even
    // when it failed. Without this test the next lines would use a null `material`.
    if (HasFatalFailure())
        return;
    // The script names no set when it adds the brick; a surface root is expected to be found as
    // the root of the surface set.
    OxShaderBrick* root = material->getBrickSet(OxBrickMaterial::SurfaceSet)->getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(QLatin1String(root->metaObject()->className()), QStringLiteral("OxSimpleSurfaceBrick"));
    // The pass toggles come back from the scene file.
    EXPECT_FALSE(root->isActiveInShadowPass());
    // The script left this toggle alone, so it shows that switching off the shadow pass did not
    // switch off the others.
    EXPECT_TRUE(root->isActiveInBeautyPass());
    const QString source = writeSource(OxBrickMaterial::SurfaceSet, "surfaceroot");
    ASSERT_FALSE(source.isEmpty());
    const oxtest::ProcessResult result = check({QStringLiteral("surface"), path("scene.rib"), source});
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString() << result.error.toStdString();
}

// Fills two networks of one material, a surface and a displacement, each with a root of its own.
// Both are compiled and checked against the same RIB.
TEST_F(BrickRib, aDefaultMaterialWithADisplacementChainRendersItsBound)
{
    // `link` names the receiving brick first: link(surface, 'c_in', look, 'ColorOut') leads
    // ColorOut of `look` into c_in of `surface`. The lighting model is picked by its label, so the
    // test does not depend on its place in the list. The displacement range is uneven, -0.3 to
    // 0.2, so a bound taken from the upper end alone would differ from one that heeds both ends.
    renderScript(QStringLiteral(
        "function add(brick) {\n"
        "    if (material.addBrick(brick) < 0) throw new Error('the material took no ' + brick);\n"
        "    return brick;\n"
        "}\n"
        "function link(to, input, from, output) {\n"
        "    if (!to.addConnection(to.findParameterIndexByArg(input), from, from.findParameterIndexByArg(output)))\n"
        "        throw new Error('no link ' + output + ' -> ' + input);\n"
        "}\n"
        "function set(brick, name, value) { brick.findParameterByArg(name).getParamProperty().setValue(value); }\n"
        "var surface = add(new OxSimpleSurfaceBrick());\n"
        "var look = add(new OxDefaultMaterialBrick());\n"
        "look.getLightingModelControl().setValue(look.getLightingModelControl().findItem('Glossy (Metallic)'));\n"
        "link(surface, 'c_in', look, 'ColorOut');\n"
        "link(surface, 'o_in', look, 'OpacityOut');\n"
        "var root = add(new OxDisplaceBrick());\n"
        "var displace = add(new OxStandardDisplaceBrick());\n"
        "set(displace, 'min', -0.3);\n"
        "set(displace, 'max', 0.2);\n"
        "set(displace, 'strength', 0.5);\n"
        "link(root, 'p', displace, 'pout');\n"
        "var normals = add(new OxNormalMapBrick());\n"
        "normals.getMapParam().getParamProperty().setValue(plain.getColorMap());\n"
        "link(root, 'n', normals, 'nout');\n"));
    if (HasFatalFailure())
        return;
    // Each network has its own source and shader name; a shared name would make the second file
    // overwrite the first.
    const QString surface = writeSource(OxBrickMaterial::SurfaceSet, "oxamaterial");
    const QString displacement = writeSource(OxBrickMaterial::DisplacementSet, "displacement");
    ASSERT_FALSE(surface.isEmpty());
    ASSERT_FALSE(displacement.isEmpty());
    // The surface source goes before the displacement source, as the two paths are told apart by
    // their place.
    const oxtest::ProcessResult result = check({QStringLiteral("displacement"), path("scene.rib"), surface, displacement});
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString() << result.error.toStdString();
}

// The tiler's two outputs drive the s and t of the image brick, whose colour goes to the surface.
// The map is the one `SetUp` gave the plain material, so it has already been through one scene
// file when the script takes it.
TEST_F(BrickRib, aTiledImageMapReachesTheShaderUnchanged)
{
    renderScript(QStringLiteral(
        "function link(to, input, from, output) {\n"
        "    if (!to.addConnection(to.findParameterIndexByArg(input), from, from.findParameterIndexByArg(output)))\n"
        "        throw new Error('no link ' + output + ' -> ' + input);\n"
        "}\n"
        "var surface = new OxSimpleSurfaceBrick();\n"
        "var image = new OxImageBrick();\n"
        "var tiler = new OxTilerBrick();\n"
        "[surface, image, tiler].forEach(function(brick) { material.addBrick(brick); });\n"
        "image.getImageParam().getParamProperty().setMap(plain.getColorMap());\n"
        "link(image, 's', tiler, 'sout');\n"
        "link(image, 't', tiler, 'tout');\n"
        "link(surface, 'c_in', image, 'outColor');\n"));
    if (HasFatalFailure())
        return;
    const QString surface = writeSource(OxBrickMaterial::SurfaceSet, "imagemap");
    ASSERT_FALSE(surface.isEmpty());
    // The map's path holds double quotes and is passed as an argument of its own, so the check
    // gets the very name the scene was given.
    const oxtest::ProcessResult result = check({QStringLiteral("image"), path("scene.rib"), surface, mapPath});
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString() << result.error.toStdString();
}

// Feeds the default material's reflection and refraction inputs from a trace brick and a
// refraction brick, and renders them on the sphere while the plane keeps its plain material.
TEST_F(BrickRib, aSphereReflectsAndRefractsThroughTheDefaultMaterial)
{
    addSphere();
    if (HasFatalFailure())
        return;
    // `add` returns the brick it was given, so the last two links can make a brick, add it and
    // connect it in one line.
    renderScript(QStringLiteral("function add(brick) {\n"
                                "    if (material.addBrick(brick) < 0) throw new Error('the material took no ' + brick);\n"
                                "    return brick;\n"
                                "}\n"
                                "function link(to, input, from, output) {\n"
                                "    if (!to.addConnection(to.findParameterIndexByArg(input), from,\n"
                                "                          from.findParameterIndexByArg(output)))\n"
                                "        throw new Error('no link ' + output + ' -> ' + input);\n"
                                "}\n"
                                "var surface = add(new OxSimpleSurfaceBrick());\n"
                                "var look = add(new OxDefaultMaterialBrick());\n"
                                "link(surface, 'c_in', look, 'ColorOut');\n"
                                "link(surface, 'o_in', look, 'OpacityOut');\n"
                                "link(look, 'ReflectionColor', add(new OxTraceBrick()), 'raycolor');\n"
                                "link(look, 'RefractionColor', add(new OxRefractReflectBrick()), 'refractColor');\n"),
                 "sphere");
    if (HasFatalFailure())
        return;
    const QString surface = writeSource(OxBrickMaterial::SurfaceSet, "reflections");
    ASSERT_FALSE(surface.isEmpty());
    // The count travels as decimal text, here "96".
    const oxtest::ProcessResult result =
        check({QStringLiteral("reflection"), path("scene.rib"), surface, QString::number(kSphereFaces)});
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString() << result.error.toStdString();
}
