/*
 * Exports sample scenes, reads each file back into a record tree and checks the values, names and
 * connections in it. Every test of the fixture runs once per form, text and binary, against the
 * same expectations. The tests walk the tree as FBX links it: from a model to the sources
 * connected to it, such as geometry, attributes and materials, and on from there to deformers,
 * textures or curves. Numbers are compared as doubles, so the two forms may store them in
 * different types. Times are in ticks, 46186158000 to the second.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "fbxsamplescenes.h"
#include "fbxtestfiles.h"
#include "fbxtreequery.h"
#include "kfbxnode.h"
#include "kfbxnodeattribute.h"
#include "kfbxscene.h"
#include "kfcurvenode.h"

namespace {

// Each sample scene written by one of the writers (the parameter: "ascii" or "binary"), read back by our reader of that form.
class FbxWrittenScene : public ::testing::TestWithParam<const char*> {
protected:
    // Returns a value, so a failed write can be recorded with EXPECT but not end the test from
    // here. Embedding is left off.
    FbxRecord writeAndRead(void (*build)(KFbxSdkManager&, KFbxScene&, const QString&))
    {
        FbxSampleScenes::writeImages(folder.path());
        const QString path = folder.filePath("scene.fbx");
        EXPECT_TRUE(FbxTestFiles::write({"scene", build}, path, FbxTestFiles::writerIndex(GetParam()), folder.path()));
        return FbxTestFiles::read(path);
    }
    QTemporaryDir folder;
};

// The lights of the sample with keys on the spot's intensity, colour and cone angle.
void animatedLights(KFbxSdkManager& manager, KFbxScene& scene, const QString& folder)
{
    FbxSampleScenes::lights(manager, scene, folder);
    // The take has to exist first, since the curve nodes below are asked for by its name.
    scene.createTake("Scene Anim");
    // Child 1 is the spot: the sample adds the bulb, the spot and the sun in that order.
    KFbxNodeAttribute* spot = scene.getRootNode()->getChild(1)->getNodeAttribute();
    // The names on the SDK's side. The file names the cone angle differently, which is what the
    // test using this scene checks. Of the colour just the X channel gets a key.
    const struct {
        const char* property;
        const char* curve;
        float value;
    } keys[] = {{"Intensity", "Intensity", 150}, {"Color", "X", 0.5f}, {"ConeAngle", "Cone angle", 20}};
    for (const auto& key : keys) {
        // The first argument asks for the curve node to be created if the property has none in
        // this take yet.
        KFCurve* curve = spot->findProperty(key.property).getKFCurveNode(true, "Scene Anim")->findCurve(key.curve);
        // Leaves this function but not the calling test. ASSERT also requires the function to
        // return void.
        ASSERT_TRUE(curve) << key.property;
        // Key changes sit between keyModifyBegin and keyModifyEnd. The index from keyAdd is what
        // the value and the interpolation are set by, so the key must be added first.
        curve->keyModifyBegin();
        // TicksPerSecond ticks, so the key lies at 1 s.
        const int index = curve->keyAdd(KTime(KTime::TicksPerSecond));
        curve->keySetValue(index, key.value);
        curve->keySetInterpolation(index, KFCurve::Linear);
        curve->keyModifyEnd();
    }
}

// Turns values of any numeric type into doubles, because an integer in one form may come back as
// another type in the other.
std::vector<double> values(const std::vector<FbxValue>& list)
{
    std::vector<double> out;
    for (const FbxValue& v : list)
        out.push_back(FbxTreeQuery::number(v));
    return out;
}

} // namespace

TEST_P(FbxWrittenScene, TexturedMeshKeepsPointsPolygonsUVsAndMaterials)
{
    const FbxRecord document = writeAndRead(FbxSampleScenes::texturedMesh);
    const FbxTreeQuery query(document);
    // Looked up by record name, class and object name, here a Model record of class Model.
    const FbxRecord* model = query.object("Model", "Model", "Panel");
    ASSERT_TRUE(model);
    const QVector<const FbxRecord*> geometries = query.sources(FbxTreeQuery::id(*model), "Geometry");
    ASSERT_EQ(geometries.size(), 1);
    const FbxRecord& mesh = *geometries[0];
    // Points come in pairs along x, so the point at (x, y) has index 2x + y. The polygons 0 2 3 1
    // and 2 4 5 3 share points 2 and 3. In the index list below their last corners 1 and 3 appear
    // as -2 and -4.
    EXPECT_EQ(FbxTreeQuery::childNumbers(mesh, "Vertices"),
              (std::vector<double>{0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 2, 0, 0, 2, 1, 0}));
    // The last corner of each polygon carries the end marker -(index + 1).
    EXPECT_EQ(FbxTreeQuery::childNumbers(mesh, "PolygonVertexIndex"), (std::vector<double>{0, 2, 3, -2, 2, 4, 5, -4}));
    const FbxRecord* uv = mesh.child("LayerElementUV");
    ASSERT_TRUE(uv);
    EXPECT_EQ(std::get<QByteArray>(uv->child("Name")->values[0]), "Model_UV");
    EXPECT_EQ(std::get<QByteArray>(uv->child("MappingInformationType")->values[0]), "ByPolygonVertex");
    EXPECT_EQ(std::get<QByteArray>(uv->child("ReferenceInformationType")->values[0]), "IndexToDirect");
    // One entry per polygon corner, 4 + 4 = 8. Unlike the polygon list this one has no end
    // markers, so the last corners read plainly as 1 and 3.
    EXPECT_EQ(FbxTreeQuery::childNumbers(*uv, "UVIndex"), (std::vector<double>{0, 2, 3, 1, 2, 4, 5, 3}));
    // One number per polygon, an index into the model's materials in the order they are connected:
    // the first polygon is red, the second blue.
    EXPECT_EQ(FbxTreeQuery::childNumbers(*mesh.child("LayerElementMaterial"), "Materials"), (std::vector<double>{0, 1}));
    // Normals per control point of a flat strip in the XY plane, counter-clockwise: +Z.
    const std::vector<double> normals = FbxTreeQuery::childNumbers(*mesh.child("LayerElementNormal"), "Normals");
    // Six points with three components each. The size is asserted first because the loop would
    // pass on an empty list.
    ASSERT_EQ(normals.size(), 18u);
    // Component i % 3 is 0 for x, 1 for y and 2 for z, so just every third number is 1.
    for (size_t i = 0; i < normals.size(); ++i)
        EXPECT_EQ(normals[i], i % 3 == 2 ? 1.0 : 0.0) << i;

    const QVector<const FbxRecord*> materials = query.sources(FbxTreeQuery::id(*model), "Material");
    ASSERT_EQ(materials.size(), 2);
    const struct {
        const char* name;
        std::vector<double> diffuse;
        const char* image;
    } expected[] = {{"Red", {1, 0, 0}, "red.png"}, {"Blue", {0, 0, 1}, "blue.png"}};
    // Going by index also checks the order of the materials, which the polygons' material numbers
    // depend on.
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(expected[m].name);
        EXPECT_EQ(FbxTreeQuery::name(*materials[m]), expected[m].name);
        EXPECT_EQ(values(FbxTreeQuery::property(*materials[m], "DiffuseColor")), expected[m].diffuse);
        // Transparency and opacity are written side by side and must complement each other: 1 -
        // 0.25 = 0.75.
        EXPECT_EQ(values(FbxTreeQuery::property(*materials[m], "TransparencyFactor")), std::vector<double>{0.25});
        EXPECT_EQ(values(FbxTreeQuery::property(*materials[m], "Opacity")), std::vector<double>{0.75});
        const QVector<const FbxRecord*> textures = query.sources(FbxTreeQuery::id(*materials[m]), "Texture");
        ASSERT_EQ(textures.size(), 1);
        // The texture is connected to one property of the material, not to the material as a
        // whole; the connection carries the property's name.
        EXPECT_EQ(*query.connectionProperty(FbxTreeQuery::id(*textures[0]), FbxTreeQuery::id(*materials[m])), "DiffuseColor");
        // The bare file name is expected, with no part of the temporary folder's path.
        EXPECT_EQ(std::get<QByteArray>(textures[0]->child("RelativeFilename")->values[0]), expected[m].image);
    }
}

TEST_P(FbxWrittenScene, HeaderCarriesTheDocumentInformationAndGlobalSettings)
{
    const FbxRecord document = writeAndRead(FbxSampleScenes::texturedMesh);
    const FbxRecord* header = document.child("FBXHeaderExtension");
    ASSERT_TRUE(header);
    EXPECT_EQ(FbxTreeQuery::childNumbers(*header, "FBXVersion"), std::vector<double>{7400});
    // SceneInfo is tested before its child is looked up, so a header without it ends in the
    // assertion below and not in a null access.
    const FbxRecord* meta = header->child("SceneInfo") ? header->child("SceneInfo")->child("MetaData") : nullptr;
    ASSERT_TRUE(meta);
    const struct {
        const char* field;
        const char* value;
    } info[] = {{"Title", "Nuvora Scene"}, {"Author", "Nuvora export plugin"},
                {"Revision", "rev. 1.1"},  {"Subject", ""},
                {"Keywords", ""},          {"Comment", ""}};
    // Fields with no text are checked too: the record must exist and hold a value, even an empty
    // one.
    for (const auto& entry : info)
        EXPECT_EQ(std::get<QByteArray>(meta->child(entry.field)->values.at(0)), entry.value) << entry.field;
    const FbxRecord* global = document.child("GlobalSettings");
    ASSERT_TRUE(global);
    const struct {
        const char* property;
        double value;
    } settings[] = {{"UpAxis", 1},          {"UpAxisSign", 1}, {"FrontAxis", 2},         {"CoordAxis", 0},
                    {"UnitScaleFactor", 1}, {"TimeMode", 6},   {"DefaultViewingMode", 1}};
    // The expected value is a list of one, so a property holding more than one number fails as
    // well.
    for (const auto& entry : settings)
        EXPECT_EQ(values(FbxTreeQuery::property(*global, entry.property)), std::vector<double>{entry.value}) << entry.property;
    // The top level in the order readers expect.
    QByteArrayList names;
    for (const FbxRecord& record : document.children)
        names << record.name;
    // Compares the whole list, so an extra, missing or moved record at the top level fails.
    EXPECT_EQ(names, QByteArrayList({"FBXHeaderExtension", "FileId", "CreationTime", "Creator", "GlobalSettings", "Documents",
                                     "References", "Definitions", "Objects", "Connections", "Takes"}));
}

TEST_P(FbxWrittenScene, CameraAndLightsKeepTheirValues)
{
    const FbxRecord cameraDocument = writeAndRead(FbxSampleScenes::camera);
    const FbxTreeQuery cameras(cameraDocument);
    const FbxRecord* cam = cameras.object("Model", "Model", "Cam");
    ASSERT_TRUE(cam);
    // The kind tells a camera's model apart from a light's, as both are Model records.
    EXPECT_EQ(FbxTreeQuery::kind(*cam), "Camera");
    EXPECT_EQ(values(FbxTreeQuery::property(*cam, "Lcl Rotation")), (std::vector<double>{0, 90, 0}));
    const QVector<const FbxRecord*> attributes = cameras.sources(FbxTreeQuery::id(*cam), "NodeAttribute");
    ASSERT_EQ(attributes.size(), 1);
    // The camera's own values are on the node attribute connected to the model, while the rotation
    // above is on the model itself. Values are lists because InterestPosition has three numbers.
    const struct {
        const char* property;
        std::vector<double> value;
    } cameraValues[] = {{"InterestPosition", {0, 0, -10}},
                        {"AspectRatioMode", {2}},
                        {"AspectWidth", {640}},
                        {"AspectHeight", {480}},
                        {"NearPlane", {0.5}},
                        {"FarPlane", {500}},
                        {"FieldOfView", {40}},
                        {"FocalLength", {50}},
                        {"CameraProjectionType", {0}}};
    for (const auto& entry : cameraValues)
        EXPECT_EQ(values(FbxTreeQuery::property(*attributes[0], entry.property)), entry.value) << entry.property;

    const FbxRecord lightDocument = writeAndRead(FbxSampleScenes::lights);
    const FbxTreeQuery lights(lightDocument);
    // LightType is a number in the file: 0 for the bulb, 1 for the sun and 2 for the spot, which
    // Blender's test sees as POINT, SUN and SPOT.
    const struct {
        const char* name;
        double type;
        std::vector<double> colour;
        double intensity;
    } lightValues[] = {{"Bulb", 0, {1, 0.5, 0.25}, 100}, {"Spot", 2, {0, 1, 0}, 50}, {"Sun", 1, {1, 1, 1}, 200}};
    for (const auto& entry : lightValues) {
        SCOPED_TRACE(entry.name);
        const FbxRecord* model = lights.object("Model", "Model", entry.name);
        ASSERT_TRUE(model);
        EXPECT_EQ(FbxTreeQuery::kind(*model), "Light");
        const FbxRecord& light = *lights.sources(FbxTreeQuery::id(*model), "NodeAttribute").value(0);
        EXPECT_EQ(values(FbxTreeQuery::property(light, "LightType")), std::vector<double>{entry.type});
        EXPECT_EQ(values(FbxTreeQuery::property(light, "Color")), entry.colour);
        EXPECT_EQ(values(FbxTreeQuery::property(light, "Intensity")), std::vector<double>{entry.intensity});
        EXPECT_EQ(values(FbxTreeQuery::property(light, "CastLight")), std::vector<double>{1});
    }
    // The cone is checked for the spot alone. The SDK's ConeAngle is called OuterAngle in the
    // file.
    const FbxRecord& spot = *lights.sources(FbxTreeQuery::id(*lights.object("Model", "Model", "Spot")), "NodeAttribute")[0];
    EXPECT_EQ(values(FbxTreeQuery::property(spot, "OuterAngle")), std::vector<double>{30});
}

TEST_P(FbxWrittenScene, SkinBindsEachBoneWithItsWeightsAndBindPose)
{
    const FbxRecord document = writeAndRead(FbxSampleScenes::skin);
    const FbxTreeQuery query(document);
    const FbxRecord* body = query.object("Model", "Model", "Body");
    ASSERT_TRUE(body);
    const FbxRecord& mesh = *query.sources(FbxTreeQuery::id(*body), "Geometry")[0];
    // Skin and clusters are both Deformer records. What sets them apart is the connection: the
    // skin is a source of the mesh, the clusters are sources of the skin.
    const QVector<const FbxRecord*> skins = query.sources(FbxTreeQuery::id(mesh), "Deformer");
    ASSERT_EQ(skins.size(), 1);
    EXPECT_EQ(FbxTreeQuery::kind(*skins[0]), "Skin");
    const QVector<const FbxRecord*> clusters = query.sources(FbxTreeQuery::id(*skins[0]), "Deformer");
    ASSERT_EQ(clusters.size(), 3);
    // Points 2 and 3 are shared half and half by Bone1 and Bone2, so each point's weights add up
    // to 1. Bone2 lists 4 and 5 ahead of 2 and 3; the comparison keeps that order. `boneX` is the
    // bone's global x: with the mesh at 0, the bones at 0, 1 and 2 put the mesh at 0, -1 and -2 in
    // their own space. Element 12 is the x translation, the first number of the matrix's last row.
    const struct {
        const char* bone;
        std::vector<double> indexes, weights, boneX;
    } expected[] = {
        {"Bone0", {0, 1}, {1, 1}, {0}}, {"Bone1", {2, 3}, {0.5, 0.5}, {1}}, {"Bone2", {4, 5, 2, 3}, {1, 1, 0.5, 0.5}, {2}}};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(expected[c].bone);
        // value(0) gives null when no bone is connected, which the assertion then reports.
        const FbxRecord* bone = query.sources(FbxTreeQuery::id(*clusters[c]), "Model").value(0);
        ASSERT_TRUE(bone);
        EXPECT_EQ(FbxTreeQuery::name(*bone), expected[c].bone);
        EXPECT_EQ(FbxTreeQuery::kind(*bone), "LimbNode");
        EXPECT_EQ(FbxTreeQuery::childNumbers(*clusters[c], "Indexes"), expected[c].indexes);
        EXPECT_EQ(FbxTreeQuery::childNumbers(*clusters[c], "Weights"), expected[c].weights);
        // TransformLink is the bone's global matrix: its translation is the chain's sum.
        EXPECT_EQ(FbxTreeQuery::childNumbers(*clusters[c], "TransformLink").at(12), expected[c].boneX[0]);
        // Transform is the mesh in the bone's space.
        EXPECT_EQ(FbxTreeQuery::childNumbers(*clusters[c], "Transform").at(12), -expected[c].boneX[0]);
    }
    const QVector<const FbxRecord*> poses = query.objects("Pose");
    ASSERT_EQ(poses.size(), 1);
    EXPECT_EQ(FbxTreeQuery::kind(*poses[0]), "BindPose");
    // The body and its three bones.
    EXPECT_EQ(FbxTreeQuery::childNumbers(*poses[0], "NbPoseNodes"), std::vector<double>{4});
}

TEST_P(FbxWrittenScene, ShapesHoldTheirOffsetsAndAnimatedWeight)
{
    const FbxRecord document = writeAndRead(FbxSampleScenes::shapes);
    const FbxTreeQuery query(document);
    // Shapes are sparse: `indexes` names the points that move, and `offsets` holds three numbers
    // for each. For Smile, points 1 and 3 both move by (0, 0.5, 0). The offsets are relative to
    // the base mesh, not positions.
    const struct {
        const char* name;
        std::vector<double> indexes, offsets;
    } expected[] = {{"Smile", {1, 3}, {0, 0.5, 0, 0, 0.5, 0}}, {"Frown", {1, 3}, {0, -0.25, 0, 0, -0.25, 0}}};
    for (const auto& entry : expected) {
        SCOPED_TRACE(entry.name);
        // The channel carries the weight and its animation; the offsets are in the Geometry record
        // connected to it.
        const FbxRecord* channel = query.object("Deformer", "SubDeformer", entry.name);
        ASSERT_TRUE(channel);
        EXPECT_EQ(FbxTreeQuery::kind(*channel), "BlendShapeChannel");
        const FbxRecord* shape = query.sources(FbxTreeQuery::id(*channel), "Geometry").value(0);
        ASSERT_TRUE(shape);
        EXPECT_EQ(FbxTreeQuery::childNumbers(*shape, "Indexes"), entry.indexes);
        EXPECT_EQ(FbxTreeQuery::childNumbers(*shape, "Vertices"), entry.offsets);
    }
    const FbxRecord* smile = query.object("Deformer", "SubDeformer", "Smile");
    // Animation hangs on the channel in two steps: a curve node connected to the channel, and the
    // curve with the keys connected to that node.
    const QVector<const FbxRecord*> curveNodes = query.sources(FbxTreeQuery::id(*smile), "AnimationCurveNode");
    ASSERT_EQ(curveNodes.size(), 1);
    const FbxRecord& curve = *query.sources(FbxTreeQuery::id(*curveNodes[0]), "AnimationCurve")[0];
    EXPECT_EQ(*query.connectionProperty(FbxTreeQuery::id(curve), FbxTreeQuery::id(*curveNodes[0])), "d|DeformPercent");
    // 0, 1 and 2 seconds in ticks: 2 x 46186158000 = 92372316000.
    EXPECT_EQ(FbxTreeQuery::childNumbers(curve, "KeyTime"), (std::vector<double>{0, 46186158000.0, 92372316000.0}));
    EXPECT_EQ(FbxTreeQuery::childNumbers(curve, "KeyValueFloat"), (std::vector<double>{0, 35, 100}));
    // Frown has no keys, so no curve node may be written for it.
    EXPECT_TRUE(
        query.sources(FbxTreeQuery::id(*query.object("Deformer", "SubDeformer", "Frown")), "AnimationCurveNode").isEmpty());
}

TEST_P(FbxWrittenScene, LightCurvesGoToTheFilesPropertyNames)
{
    const FbxRecord document = writeAndRead(animatedLights);
    const FbxTreeQuery query(document);
    const FbxRecord* model = query.object("Model", "Model", "Spot");
    ASSERT_TRUE(model);
    const FbxRecord& spot = *query.sources(FbxTreeQuery::id(*model), "NodeAttribute").value(0);
    // In the file's order of curve nodes, which is not the order in which animatedLights sets the
    // keys: there intensity comes first. The loop below compares by index.
    const struct {
        const char* property; // as the file names it
        const char* channel;
        double value;
    } expected[] = {{"Color", "d|X", 0.5}, {"Intensity", "d|Intensity", 150}, {"OuterAngle", "d|OuterAngle", 20}};
    const QVector<const FbxRecord*> curveNodes = query.sources(FbxTreeQuery::id(spot), "AnimationCurveNode");
    ASSERT_EQ(curveNodes.size(), 3);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(expected[n].property);
        // The connection from the curve node to the light names the animated property; the one
        // from the curve to its node names the channel, with "d|" in front.
        EXPECT_EQ(*query.connectionProperty(FbxTreeQuery::id(*curveNodes[n]), FbxTreeQuery::id(spot)), expected[n].property);
        const QVector<const FbxRecord*> curves = query.sources(FbxTreeQuery::id(*curveNodes[n]), "AnimationCurve");
        ASSERT_EQ(curves.size(), 1); // only the keyed channel
        EXPECT_EQ(*query.connectionProperty(FbxTreeQuery::id(*curves[0]), FbxTreeQuery::id(*curveNodes[n])), expected[n].channel);
        EXPECT_EQ(FbxTreeQuery::childNumbers(*curves[0], "KeyValueFloat"), std::vector<double>{expected[n].value});
        // The one key set at TicksPerSecond, so 1 s.
        EXPECT_EQ(FbxTreeQuery::childNumbers(*curves[0], "KeyTime"), std::vector<double>{46186158000.0});
    }
}

TEST_P(FbxWrittenScene, CurvesKeepLinearKeysAtTheirTimes)
{
    const FbxRecord document = writeAndRead(FbxSampleScenes::curves);
    const FbxTreeQuery query(document);
    const FbxRecord* mover = query.object("Model", "Model", "Mover");
    ASSERT_TRUE(mover);
    // In ticks 11546539500 is a quarter of a second and 23093079000 half a second. The scaling has
    // no key at 0; its first stays at 0.5 s.
    const struct {
        const char* property;
        const char* channel;
        std::vector<double> times, keys;
    } expected[] = {{"Lcl Translation", "d|X", {0, 11546539500.0, 46186158000.0}, {0, 5, 10}},
                    {"Lcl Rotation", "d|Y", {0, 46186158000.0}, {0, 90}},
                    {"Lcl Scaling", "d|Z", {23093079000.0, 46186158000.0}, {1, 2}}};
    const QVector<const FbxRecord*> curveNodes = query.sources(FbxTreeQuery::id(*mover), "AnimationCurveNode");
    ASSERT_EQ(curveNodes.size(), 3);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(expected[n].property);
        EXPECT_EQ(*query.connectionProperty(FbxTreeQuery::id(*curveNodes[n]), FbxTreeQuery::id(*mover)), expected[n].property);
        const QVector<const FbxRecord*> curves = query.sources(FbxTreeQuery::id(*curveNodes[n]), "AnimationCurve");
        // Each property has keys on a single axis, so one curve is expected and not three.
        ASSERT_EQ(curves.size(), 1);
        EXPECT_EQ(*query.connectionProperty(FbxTreeQuery::id(*curves[0]), FbxTreeQuery::id(*curveNodes[n])), expected[n].channel);
        EXPECT_EQ(FbxTreeQuery::childNumbers(*curves[0], "KeyTime"), expected[n].times);
        EXPECT_EQ(FbxTreeQuery::childNumbers(*curves[0], "KeyValueFloat"), expected[n].keys);
        // A single entry although the curves have two or three keys: equal key attributes are
        // written once and shared.
        EXPECT_EQ(FbxTreeQuery::childNumbers(*curves[0], "KeyAttrFlags"), std::vector<double>{4}); // linear
    }
    const FbxRecord* stack = query.object("AnimationStack", "AnimStack", "Scene Anim");
    ASSERT_TRUE(stack);
    // The stack ends at the last key, 1 s.
    EXPECT_EQ(values(FbxTreeQuery::property(*stack, "LocalStop")), std::vector<double>{46186158000.0});
}

// The parameter is also the word writerIndex looks for in the writers' descriptions, so a new form
// needs a word that occurs there. It ends the test's name as well, which gtest limits to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, FbxWrittenScene, ::testing::Values("ascii", "binary"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
