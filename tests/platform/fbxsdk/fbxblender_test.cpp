/*
 * Exports sample scenes to binary FBX with embedded images, lets Blender import them and checks
 * what it reports. The fixture's probe() does the round: write the images, export, run Blender,
 * then cut one line of JSON out of its output. The tests pick objects from that JSON by name or
 * type and compare counts, names, weights and frame ranges. A lookup that finds nothing gives an
 * empty object, whose fields read as 0 or empty text, so a missing object shows up as failed
 * expectations.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "fbxoutsidereaders.h"
#include "fbxsamplescenes.h"
#include "fbxtestfiles.h"

namespace {

// Blender's importer reading each sample scene's binary file with its images embedded. Debian's
// blender is large and not among the packages the build installs: without it these tests skip.
class FbxBlenderImports : public ::testing::Test {
protected:
    // Can be called more than once in a test: a later call overwrites scene.fbx, but the earlier
    // result is already parsed and independent of the file.
    QJsonObject probe(void (*build)(KFbxSdkManager&, KFbxScene&, const QString&))
    {
        FbxSampleScenes::writeImages(folder.path());
        const QString path = folder.filePath("scene.fbx");
        EXPECT_TRUE(FbxTestFiles::write({"scene", build}, path, FbxTestFiles::writerIndex("binary"), folder.path(), true));
        const FbxOutsideReaders::Result result = FbxOutsideReaders::blenderProbe(path);
        const int at = result.output.indexOf(QLatin1String("FBXPROBE "));
        EXPECT_GE(at, 0) << qPrintable(result.output);
        // EXPECT_GE records the failure but goes on, and the ASSERT macros cannot be used in a
        // function that returns a value, so the missing marker needs its own way out.
        if (at < 0)
            return {};
        // The marker "FBXPROBE " is 9 characters long, and the JSON runs from there to the end of
        // the line. Whatever Blender prints before or after it is dropped.
        const QString line = result.output.mid(at + 9).section('\n', 0, 0);
        const QJsonObject json = QJsonDocument::fromJson(line.toUtf8()).object();
        EXPECT_TRUE(json.value("errors").toArray().isEmpty()) << qPrintable(line);
        return json;
    }
    // The first entry with that name, or an empty object.
    static QJsonObject object(const QJsonObject& probe, const QString& name)
    {
        for (const QJsonValue& entry : probe.value("objects").toArray())
            if (entry.toObject().value("name").toString() == name)
                return entry.toObject();
        return {};
    }
    // For an object whose name the test does not want to depend on, such as the armature around
    // the bones.
    static QJsonObject firstOfType(const QJsonObject& probe, const QString& type)
    {
        for (const QJsonValue& entry : probe.value("objects").toArray())
            if (entry.toObject().value("type").toString() == type)
                return entry.toObject();
        return {};
    }
    // A skip in SetUp keeps the test body from running, so the tests need no check of their own.
    void SetUp() override
    {
        if (!FbxOutsideReaders::hasBlender())
            GTEST_SKIP() << "blender is not installed (Debian's blender package); these checks need it";
    }
    // Belongs to the fixture, which gtest creates anew for each test, so files do not carry over
    // from one test to the next.
    QTemporaryDir folder;
};

// Gives an empty list when the value is missing or not an array, which then differs from the
// expected names.
QStringList strings(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& entry : value.toArray())
        out << entry.toString();
    return out;
}

} // namespace

TEST_F(FbxBlenderImports, TexturedMeshWithItsMaterialsAndPackedImages)
{
    const QJsonObject json = probe(FbxSampleScenes::texturedMesh);
    const QJsonObject panel = object(json, "Panel");
    EXPECT_EQ(panel.value("type").toString(), "MESH");
    // Two four-cornered polygons that share an edge: 4 + 4 - 2 = 6 points. More would mean the
    // shared points were split on import.
    EXPECT_EQ(panel.value("vertices").toInt(), 6);
    EXPECT_EQ(panel.value("polygons").toInt(), 2);
    EXPECT_EQ(strings(panel.value("materials")), QStringList({"Red", "Blue"}));
    QStringList packed;
    for (const QJsonValue& image : json.value("images").toArray())
        if (image.toObject().value("packed").toBool())
            packed << image.toObject().value("name").toString();
    // Blender names an embedded image after its texture.
    EXPECT_EQ(packed, QStringList({"texBlueDiff", "texRedDiff"}));
}

TEST_F(FbxBlenderImports, CameraAndLights)
{
    // Camera and lights are separate sample scenes, so this test exports and imports twice.
    EXPECT_EQ(object(probe(FbxSampleScenes::camera), "Cam").value("type").toString(), "CAMERA");
    const QJsonObject lights = probe(FbxSampleScenes::lights);
    const struct {
        const char* name;
        const char* type;
    } expected[] = {{"Bulb", "POINT"}, {"Spot", "SPOT"}, {"Sun", "SUN"}};
    for (const auto& e : expected)
        EXPECT_EQ(object(lights, e.name).value("light").toString(), e.type) << e.name;
}

TEST_F(FbxBlenderImports, SkinGivesBonesAndVertexGroupWeights)
{
    const QJsonObject json = probe(FbxSampleScenes::skin);
    EXPECT_EQ(strings(firstOfType(json, "ARMATURE").value("bones")), QStringList({"Bone0", "Bone1", "Bone2"}));
    const QJsonObject body = object(json, "Body");
    EXPECT_EQ(body.value("vertices").toInt(), 6);
    const QJsonObject groups = body.value("groups").toObject();
    // Sums of the weights per bone. Bone0 holds two points at 1, Bone1 two at 0.5, and Bone2 two
    // at 1 plus two at 0.5, giving 2, 1 and 3. Together that is 6, one full weight for each of the
    // six points.
    EXPECT_DOUBLE_EQ(groups.value("Bone0").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(groups.value("Bone1").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(groups.value("Bone2").toDouble(), 3.0);
}

TEST_F(FbxBlenderImports, ShapeKeysAndActionsCoverTheKeyedTime)
{
    const QJsonObject face = object(probe(FbxSampleScenes::shapes), "Face");
    // "Basis" is the undeformed mesh that Blender puts ahead of the imported shapes.
    EXPECT_EQ(strings(face.value("shape_keys")), QStringList({"Basis", "Smile", "Frown"}));
    const QJsonArray shapeRange = face.value("shape_key_range").toArray();
    ASSERT_EQ(shapeRange.size(), 2);
    // 0 to 2 s: 60 frames at the file's 30 frames a second, from Blender's first frame, 1.
    EXPECT_DOUBLE_EQ(shapeRange[0].toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(shapeRange[1].toDouble(), 61.0);

    const QJsonArray moverRange = object(probe(FbxSampleScenes::curves), "Mover").value("action_range").toArray();
    ASSERT_EQ(moverRange.size(), 2);
    EXPECT_DOUBLE_EQ(moverRange[0].toDouble(), 1.0);
    // The last key is at 1 s, which is 30 frames after frame 1.
    EXPECT_DOUBLE_EQ(moverRange[1].toDouble(), 31.0);
}
