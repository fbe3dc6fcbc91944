// Cameras, lights, images and materials written with their effects, checked
// by outside readers and read back by the archive.
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdcamera.h"
#include "fcdeffect.h"
#include "fcdeffectparametert.h"
#include "fcdenode.h"
#include "fcdentityreference.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdimage.h"
#include "fcdlight.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "oxcolladatools.h"

namespace {

using Entry = FASReportLog::Entry;
// Written for the quadratic attenuation of each light. It compares equal to itself, so exact
// comparison works after the trip through the file, where it stands as the text INF.
const float INFINITE = std::numeric_limits<float>::infinity();

// One row serves both as input to AddCameras and as the expectation after reading, so changing a
// number changes both sides of the comparison, but not the literals in the outside reader's test.
struct RoundTripCamera {
    const char* id;
    FCDCamera::Projection projection;
    // The flags decide which view is written. A view whose flag is off still gets a value, and in
    // most rows that is 60, the value a reader's camera shows for a view the file did not give.
    bool horizontal, vertical;
    float viewX, viewY, aspect;
};

// Order matters: the tests reach these cameras by position, with 0 for the animated near plane and
// 4 for the changed projection, so new rows belong at the end. The fractions are exact in binary,
// which lets them be compared without a tolerance.
const std::vector<RoundTripCamera> CAMERAS = {
    {"xfov_only", FCDCamera::PERSPECTIVE, true, false, 45, 60, 1.25f},
    {"yfov_aspect", FCDCamera::PERSPECTIVE, false, true, 60, 30, 1.5f},
    {"both_views", FCDCamera::PERSPECTIVE, true, true, 40, 30, 1},
    {"no_view", FCDCamera::PERSPECTIVE, false, false, 60, 35, 2},
    {"ortho", FCDCamera::ORTHOGRAPHIC, true, false, 2, 60, 1.5f},
};

// Leaf values of the kit's extra techniques, in tree order, as text.
std::string ExtraText(FCDExtra* extra)
{
    // An extra without types gives an empty string, and a type without techniques gives "type
    // '':", so the two states can be told apart. A technique with one node reads "type '':
    // FCOLLADA{kept=yes;}". Only direct children of a technique are listed.
    std::string text;
    for (size_t t = 0; t < extra->GetTypeCount(); ++t) {
        FCDEType* type = extra->GetType(t);
        text += "type '" + type->GetName() + "':";
        for (size_t i = 0; i < type->GetTechniqueCount(); ++i) {
            FCDETechnique* technique = type->GetTechnique(i);
            text += " " + technique->GetProfile() + "{";
            for (size_t j = 0; j < technique->GetChildNodeCount(); ++j)
                text += technique->GetChildNode(j)->GetName() + "=" + technique->GetChildNode(j)->GetContent() + ";";
            text += "}";
        }
    }
    return text;
}

// "tag" or "tag=text" for each child.
QStringList Children(const QJsonObject& element)
{
    // A child with tag "color" and text "1 0.5 0.25" becomes "color=1 0.5 0.25". Text made of
    // whitespace alone counts as none, so containers that are merely indented show just their tag.
    // An object without a "children" entry gives an empty list, the same as an element that has no
    // children.
    QStringList children;
    for (const QJsonValue& child : element.value("children").toArray()) {
        const QJsonObject object = child.toObject();
        const QString text = object.value("text").toString().trimmed();
        children << object.value("tag").toString() + (text.isEmpty() ? QString() : "=" + text);
    }
    return children;
}

// GoogleTest builds a new fixture for each test, so a test may change the document freely without
// affecting the others. The tests address entities by index, which makes the order of the Add
// calls below part of the contract.
class FASEntitiesRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scene and the image path share one folder, and the outside reader is expected to see
        // the image as the relative path "textures/skin.png".
        document.SetFileUrl(Path("scene.dae"));
        // The material "skin" refers to this effect as "#fx", so the id here and the URI in
        // AddMaterials must stay in step.
        FCDEffect* effect = document.GetEffectLibrary()->AddEntity();
        effect->SetDaeId("fx");
        effect->AddProfile(FCDEffectProfile::COMMON);
        AddCameras();
        AddLights();
        AddImages();
        AddMaterials();
    }

    // This only builds a name inside the temporary folder and creates nothing there. The string is
    // returned by value, so c_str() on the result is valid only until the end of the full
    // expression that calls it.
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }

    void AddCameras()
    {
        for (const RoundTripCamera& row : CAMERAS) {
            FCDCamera* camera = document.GetCameraLibrary()->AddEntity();
            camera->SetDaeId(row.id);
            camera->SetProjection(row.projection);
            // Both flags are set explicitly, including to false, so a row does not depend on what
            // a new camera or SetProjection leaves switched on.
            camera->SetFlag(FCDCamera::HAS_HORIZONTAL_VIEW, row.horizontal);
            camera->SetFlag(FCDCamera::HAS_VERTICAL_VIEW, row.vertical);
            camera->GetViewX() = row.viewX;
            camera->GetViewY() = row.viewY;
            camera->GetAspectRatio() = row.aspect;
            camera->GetNearZ() = 0.5f;
            camera->GetFarZ() = 800.0f;
        }
    }

    // Fills in every value whatever the type, so the tests can show which ones an exported type
    // drops. An ambient light is given a fall-off angle of 30 here, yet reads back with 5.
    FCDLight* AddLight(const char* id, FCDLight::LightType type)
    {
        FCDLight* light = document.GetLightLibrary()->AddEntity();
        light->SetDaeId(id);
        light->SetLightType(type);
        light->GetColor() = FMVector3(1.0f, 0.5f, 0.25f);
        // The common technique has no element for intensity, so it travels as a node in the
        // light's extra tree.
        light->GetIntensity() = 2.5f;
        light->GetConstantAttenuationFactor() = 1.0f;
        light->GetLinearAttenuationFactor() = 2.0f;
        light->GetQuadraticAttenuationFactor() = INFINITE;
        light->GetFallOffAngle() = 30.0f;
        light->GetFallOffExponent() = 2.0f;
        // Deliberately different from the 38 that the spot light's penumbra yields, so the value
        // read back shows which source was used.
        light->GetOuterAngle() = 36.0f;
        light->GetDropoff() = 0.5f;
        return light;
    }

    void AddLights()
    {
        // The lights take indices 0 to 3 in this order, and the rows of lightValues follow it.
        AddLight("ambient", FCDLight::AMBIENT);
        AddLight("point", FCDLight::POINT);
        // The penumbra widens the outer angle on reading: 30 + 2 * 4.
        FCDLight* spot = AddLight("spot", FCDLight::SPOT);
        spot->GetExtra()->GetDefaultType()->AddTechnique("MAYA")->AddParameter("penumbra_angle", "4");
        FCDLight* directional = AddLight("directional", FCDLight::DIRECTIONAL);
        // Replaces the 2 set by AddLight. A reader that took the reciprocal would turn 0.5 into 2,
        // so the two outcomes are distinguishable.
        directional->GetLinearAttenuationFactor() = 0.5f;
        // This node shares its technique with the nodes the exporter adds for a directional light.
        // It shows that cleaning up after export and import takes away the added nodes and not the
        // whole technique.
        directional->GetExtra()->GetDefaultType()->AddTechnique("FCOLLADA")->AddParameter("kept", "yes");
    }

    void AddImages()
    {
        FCDImage* file = document.GetImageLibrary()->AddEntity();
        file->SetDaeId("file");
        // No picture exists at this path, since only the reference is written and compared.
        file->SetUri(FUUri(Path("textures/skin.png")));
        file->SetSize(512, 256);
        FCDImage* embedded = document.GetImageLibrary()->AddEntity();
        embedded->SetDaeId("embedded");
        // The first byte needs a leading zero: the expected text is 0AFF, and dropping the zero
        // would leave AFF.
        embedded->SetImageData({0x0A, 0xFF});
        // Set on this image alone, so the reading test sees both outcomes. It is also what gives
        // the written image an extra element.
        embedded->SetCompressible(true);
    }

    void AddMaterials()
    {
        FCDMaterial* material = document.GetMaterialLibrary()->AddEntity();
        material->SetDaeId("skin");
        material->GetEffectReference()->SetUri(FUUri("#fx"));
        // The middle string is the profile. It is filled here and empty in the next hint, so the
        // loss of GLSL in the file shows up in one and the other comes back unchanged.
        material->AddTechniqueHint({"PC-OGL", "GLSL", "fast"});
        material->AddTechniqueHint({"PS3", "", "pretty"});
        // The cast is unchecked and relies on the FLOAT argument; both have to change together.
        auto* shininess = static_cast<FCDEffectParameterFloat*>(material->GetParameters().Add(FCDEffectParameter::FLOAT));
        shininess->SetParamType(FCDEffectParameter::MODIFIER);
        shininess->SetReference("shininess");
        shininess->SetValue(20.0f);
        FCDMaterial* missing = document.GetMaterialLibrary()->AddEntity();
        missing->SetDaeId("missing");
        // No effect has this id. The file then carries the bare url "#", and the material reads
        // back with a null effect.
        missing->GetEffectReference()->SetUri(FUUri("#nothing"));
    }

    // Declared before the document, so it is destroyed after it, and the files in it are removed
    // then.
    QTemporaryDir folder;
    FCDocument document;
};

TEST_F(FASEntitiesRoundTripTest, OutsideReadersReadWhatWasWritten)
{
    // Fatal on failure, because the readers below need the file.
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("scene.dae").c_str(), &document));
    const QString path = QString::fromStdString(Path("scene.dae"));
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const QJsonObject read = OxColladaTools::pyColladaEntities(path);
    // Stops with the probe's own message, as the comparisons below would otherwise fail one by one
    // against an empty result.
    ASSERT_FALSE(read.contains("probe_failure")) << read.value("probe_failure").toString().toStdString();
    // pycollada reads images from files only, and no material without its effect.
    EXPECT_EQ(read.value("errors").toArray(), (QJsonArray{"DaeBrokenRefError: DaeBrokenRefError: Effect not found: #",
                                                          "DaeIncompleteError: DaeIncompleteError: Image has no file path"}));
    const QJsonObject cameras = read.value("cameras").toObject();
    // Whole objects are compared, so a surplus key fails as well as a wrong value. A null value
    // stands for something the camera does not have in the file, here the vertical view.
    EXPECT_EQ(cameras.value("xfov_only").toObject(), (QJsonObject{{"type", "PerspectiveCamera"},
                                                                  {"xfov", 45},
                                                                  {"yfov", QJsonValue()},
                                                                  {"aspect_ratio", 1.25},
                                                                  {"znear", 0.5},
                                                                  {"zfar", 800}}));
    EXPECT_EQ(cameras.value("yfov_aspect").toObject(), (QJsonObject{{"type", "PerspectiveCamera"},
                                                                    {"xfov", QJsonValue()},
                                                                    {"yfov", 30},
                                                                    {"aspect_ratio", 1.5},
                                                                    {"znear", 0.5},
                                                                    {"zfar", 800}}));
    // With both views given, the aspect ratio follows from them and is left out of the file, hence
    // the null.
    EXPECT_EQ(cameras.value("both_views").toObject(), (QJsonObject{{"type", "PerspectiveCamera"},
                                                                   {"xfov", 40},
                                                                   {"yfov", 30},
                                                                   {"aspect_ratio", QJsonValue()},
                                                                   {"znear", 0.5},
                                                                   {"zfar", 800}}));
    // Neither flag was set, yet the vertical view of 35 and the aspect ratio are written, so the
    // camera still has a usable optic.
    EXPECT_EQ(cameras.value("no_view").toObject().value("yfov"), 35);
    EXPECT_EQ(cameras.value("no_view").toObject().value("aspect_ratio"), 2);
    // For an orthographic camera the same view fields come out as magnifications: viewX of 2
    // becomes xmag.
    EXPECT_EQ(cameras.value("ortho").toObject(), (QJsonObject{{"type", "OrthographicCamera"},
                                                              {"xmag", 2},
                                                              {"ymag", QJsonValue()},
                                                              {"aspect_ratio", 1.5},
                                                              {"znear", 0.5},
                                                              {"zfar", 800}}));

    const QJsonObject lights = read.value("lights").toObject();
    const QJsonArray color{1, 0.5, 0.25};
    // The exact match also proves that the attenuation and fall-off values set by AddLight did not
    // reach the ambient or directional elements.
    EXPECT_EQ(lights.value("ambient").toObject(), (QJsonObject{{"type", "AmbientLight"}, {"color", color}}));
    EXPECT_EQ(lights.value("directional").toObject(), (QJsonObject{{"type", "DirectionalLight"}, {"color", color}}));
    // JSON has no number for infinity, so the probe's result carries it as the string "inf".
    EXPECT_EQ(
        lights.value("point").toObject(),
        (QJsonObject{{"type", "PointLight"}, {"color", color}, {"constant_att", 1}, {"linear_att", 2}, {"quad_att", "inf"}}));
    EXPECT_EQ(lights.value("spot").toObject(), (QJsonObject{{"type", "SpotLight"},
                                                            {"color", color},
                                                            {"constant_att", 1},
                                                            {"linear_att", 2},
                                                            {"quad_att", "inf"},
                                                            {"falloff_ang", 30},
                                                            {"falloff_exp", 2}}));

    EXPECT_EQ(read.value("images").toObject(), (QJsonObject{{"file", "textures/skin.png"}}));
    EXPECT_EQ(read.value("materials").toObject(), (QJsonObject{{"skin", "fx"}}));
}

TEST_F(FASEntitiesRoundTripTest, ReadBackEqualUnderTheReadingRules)
{
    // Created ahead of the export, so that it is in place for both the writing and the reading.
    FASReportLog log;
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("scene.dae").c_str(), &document));
    // A second, empty document is read into, so no value can be left over from the one that was
    // written.
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(Path("scene.dae").c_str(), &read));
    // Only the missing effect is reported.
    std::vector<uint32_t> codes;
    for (const Entry& entry : log.Entries())
        codes.push_back(entry.code);
    // Exact list and order: one additional report from either step fails the test.
    EXPECT_EQ(codes, (std::vector<uint32_t>{200, 163, 199}));

    ASSERT_EQ(read.GetCameraLibrary()->GetEntityCount(), CAMERAS.size());
    for (size_t i = 0; i < CAMERAS.size(); ++i) {
        FCDCamera* camera = read.GetCameraLibrary()->GetEntity(i);
        const RoundTripCamera& row = CAMERAS[i];
        EXPECT_EQ(camera->GetDaeId(), row.id);
        EXPECT_EQ(camera->GetProjection(), row.projection) << row.id;
        // A camera given neither view is read back with the vertical one.
        EXPECT_EQ(camera->HasHorizontalView(), row.horizontal) << row.id;
        // The condition is false only for a horizontal view alone. For "no_view" it gives true,
        // matching the vertical view the exporter wrote for it.
        EXPECT_EQ(camera->HasVerticalView(), row.vertical || !row.horizontal) << row.id;
        EXPECT_EQ(camera->GetViewX().Get(), row.horizontal ? row.viewX : 60.0f) << row.id;
        EXPECT_EQ(camera->GetViewY().Get(), row.vertical || !row.horizontal ? row.viewY : 60.0f) << row.id;
        // Where both views are present the file holds no aspect ratio, and the camera read back
        // has 1.
        EXPECT_EQ(camera->GetAspectRatio().Get(), row.horizontal && row.vertical ? 1.0f : row.aspect) << row.id;
        EXPECT_EQ(camera->GetNearZ().Get(), 0.5f) << row.id;
        EXPECT_EQ(camera->GetFarZ().Get(), 800.0f) << row.id;
    }

    // constant, linear, quadratic, fall-off angle, fall-off exponent, intensity, outer angle, dropoff
    const std::vector<std::vector<float>> lightValues = {
        {1, INFINITE, INFINITE, 5, 1, 2.5f, 5, 0}, // ambient: colour and intensity only
        {1, 2, INFINITE, 5, 1, 2.5f, 5, 0},        // point
        {1, 2, INFINITE, 30, 2, 2.5f, 38, 0.5f},   // spot: outer angle from the penumbra
        {1, 0.5f, INFINITE, 30, 2, 2.5f, 36, 0},   // directional: extra values without reciprocal
    };
    // Checked fatally, since the loop indexes both libraries and lightValues by the same number.
    ASSERT_EQ(read.GetLightLibrary()->GetEntityCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        FCDLight* written = document.GetLightLibrary()->GetEntity(i);
        FCDLight* light = read.GetLightLibrary()->GetEntity(i);
        EXPECT_EQ(light->GetLightType(), written->GetLightType());
        EXPECT_EQ(light->GetColor().Get(), written->GetColor().Get());
        // Values absent from the file show what the reader leaves in place: the ambient row has 5
        // for both angles and infinite linear attenuation. The directional light was given a
        // dropoff of 0.5, but no node is written for it, so 0 is expected.
        const std::vector<float> values = {light->GetConstantAttenuationFactor(),
                                           light->GetLinearAttenuationFactor(),
                                           light->GetQuadraticAttenuationFactor(),
                                           light->GetFallOffAngle(),
                                           light->GetFallOffExponent(),
                                           light->GetIntensity(),
                                           light->GetOuterAngle(),
                                           light->GetDropoff()};
        EXPECT_EQ(values, lightValues[i]) << written->GetDaeId();
    }
    // Both techniques have been consumed, the penumbra's included, while the emptied type remains.
    EXPECT_EQ(ExtraText(read.GetLightLibrary()->GetEntity(2)->GetExtra()), "type '':");
    EXPECT_EQ(ExtraText(read.GetLightLibrary()->GetEntity(3)->GetExtra()), "type '': FCOLLADA{kept=yes;}");

    FCDImage* file = read.GetImageLibrary()->GetEntity(0);
    // The file holds a relative path, and reading resolves it to the full one again.
    EXPECT_EQ(file->GetUri(), FUUri(Path("textures/skin.png")));
    EXPECT_EQ(file->GetWidth(), 512u);
    EXPECT_EQ(file->GetHeight(), 256u);
    EXPECT_FALSE(file->IsCompressible());
    FCDImage* embedded = read.GetImageLibrary()->GetEntity(1);
    EXPECT_EQ(embedded->GetImageData(), (std::vector<uint8_t>{0x0A, 0xFF}));
    EXPECT_TRUE(embedded->IsCompressible());
    // The kit's technique goes with the value taken from it.
    EXPECT_EQ(ExtraText(embedded->GetExtra()), "type '':");

    FCDMaterial* material = read.GetMaterialLibrary()->GetEntity(0);
    // Compares pointers within the document just read, so the reference must resolve there and not
    // merely carry the right id.
    EXPECT_EQ(material->GetEffect(), read.GetEffectLibrary()->GetEntity(0));
    // The profile of a hint is not written.
    EXPECT_EQ(material->GetTechniqueHints(),
              (std::vector<FCDMaterial::TechniqueHint>{{"PC-OGL", "", "fast"}, {"PS3", "", "pretty"}}));
    ASSERT_EQ(material->GetParameters().GetCount(), 1u);
    // Checked at run time, unlike the cast in AddMaterials, because here the reader chose the
    // parameter's class. The assertion after it guards the uses below.
    auto* shininess = dynamic_cast<FCDEffectParameterFloat*>(material->GetParameters().Get(0));
    ASSERT_NE(shininess, nullptr);
    EXPECT_EQ(shininess->GetReference(), "shininess");
    EXPECT_EQ(shininess->GetParamType(), FCDEffectParameter::MODIFIER);
    EXPECT_EQ(shininess->GetValue().Get(), 20.0f);
    EXPECT_EQ(read.GetMaterialLibrary()->GetEntity(1)->GetEffect(), nullptr);
}

TEST_F(FASEntitiesRoundTripTest, ExportLeavesExtraTreesAsTheyWere)
{
    // Lists four lights and then two images, so index 5 is the embedded image. It takes a new
    // snapshot at each call.
    const auto extras = [this] {
        std::vector<std::string> texts;
        for (size_t i = 0; i < document.GetLightLibrary()->GetEntityCount(); ++i)
            texts.push_back(ExtraText(document.GetLightLibrary()->GetEntity(i)->GetExtra()));
        for (size_t i = 0; i < document.GetImageLibrary()->GetEntityCount(); ++i)
            texts.push_back(ExtraText(document.GetImageLibrary()->GetEntity(i)->GetExtra()));
        return texts;
    };
    // An empty kit technique before the export goes with the export's last node.
    document.GetImageLibrary()->GetEntity(1)->GetExtra()->GetDefaultType()->AddTechnique("FCOLLADA");
    std::vector<std::string> before = extras();
    EXPECT_EQ(before, (std::vector<std::string>{"", "", "type '': MAYA{penumbra_angle=4;}", "type '': FCOLLADA{kept=yes;}", "",
                                                "type '': FCOLLADA{}"}));
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("scene.dae").c_str(), &document));
    // The sole permitted change: once the exporter removes its own node, the empty technique and
    // its type go as well. The spot light's and directional light's trees must come back exactly.
    before[5] = "";
    EXPECT_EQ(extras(), before);
}

TEST_F(FASEntitiesRoundTripTest, AnimatedValuesCarryTheirSids)
{
    // One curve is shared by all three animated values, as only the sids matter here and not the
    // motion.
    FCDAnimationChannel* channel = document.GetAnimationLibrary()->AddEntity()->AddChannel();
    FCDAnimationCurve* curve = channel->AddCurve();
    document.GetCameraLibrary()->GetEntity(0)->GetNearZ().GetOrCreateAnimated()->AddCurve(0, curve);
    FCDLight* point = document.GetLightLibrary()->GetEntity(1);
    point->GetIntensity().GetOrCreateAnimated()->AddCurve(0, curve);
    // Index 1 animates a single component of the colour, yet the sid belongs to the whole color
    // element.
    point->GetColor().GetOrCreateAnimated()->AddCurve(1, curve);
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("scene.dae").c_str(), &document));

    const QJsonObject root = OxColladaTools::elementTree(QString::fromStdString(Path("scene.dae")));
    QStringList sids;
    // A std::function, because the lambda has to call itself by name. Each attribute is a pair of
    // name and value. An element's own attributes come before its children, so the sids are
    // gathered in document order.
    const std::function<void(const QJsonObject&)> collect = [&](const QJsonObject& element) {
        for (const QJsonValue& attribute : element.value("attributes").toArray())
            if (attribute.toArray().at(0).toString() == "sid")
                sids << element.value("tag").toString() + "=" + attribute.toArray().at(1).toString();
        for (const QJsonValue& child : element.value("children").toArray())
            collect(child.toObject());
    };
    // Only these two libraries are searched, cameras first, which fixes the order of the expected
    // list.
    collect(OxColladaTools::descend(root, {"library_cameras"}));
    collect(OxColladaTools::descend(root, {"library_lights"}));
    // The four cameras and three lights without animation add nothing, so a sid written for an
    // unanimated value would fail here.
    EXPECT_EQ(sids, (QStringList{"znear=near_clip", "color=color", "intensity=intensity"}));
    // The node that carried the animation is gone again.
    EXPECT_EQ(ExtraText(point->GetExtra()), "");
}

TEST_F(FASEntitiesRoundTripTest, ValuesGoWhereTheLightTypeHasElementsForThem)
{
    // These numbers stand for no type the exporter has an element name for, so it falls back to
    // UNKNOWN for the light and "unknown" for the camera.
    document.GetLightLibrary()->GetEntity(0)->SetLightType(FCDLight::LightType(7));
    document.GetCameraLibrary()->GetEntity(4)->SetProjection(FCDCamera::Projection(5));
    ASSERT_TRUE(FArchiveSAX().ExportFile(Path("scene.dae").c_str(), &document));
    const QJsonObject root = OxColladaTools::elementTree(QString::fromStdString(Path("scene.dae")));

    // Libraries are found by their place under the root: cameras at 1, lights at 2, images at 3,
    // materials at 4. An index out of range gives an empty object in Qt, so a shifted library
    // shows up as empty lists and not as a crash.
    const auto light = [&root](int index) {
        return root.value("children").toArray().at(2).toObject().value("children").toArray().at(index).toObject();
    };
    // Used for the lights whose extra holds a single technique. The spot light has two, so it is
    // checked separately.
    const auto kitNodes = [](const QJsonObject& light) {
        return Children(OxColladaTools::descend(light, {"extra", "technique"}));
    };
    EXPECT_EQ(Children(OxColladaTools::descend(light(0), {"technique_common", "UNKNOWN"})), QStringList{"color=1 0.5 0.25"});
    EXPECT_EQ(kitNodes(light(0)), QStringList{"intensity=2.5"});
    EXPECT_EQ(Children(OxColladaTools::descend(light(1), {"technique_common", "point"})),
              (QStringList{"color=1 0.5 0.25", "constant_attenuation=1", "linear_attenuation=2", "quadratic_attenuation=INF"}));
    EXPECT_EQ(kitNodes(light(1)), QStringList{"intensity=2.5"});
    EXPECT_EQ(Children(OxColladaTools::descend(light(2), {"technique_common", "spot"})),
              (QStringList{"color=1 0.5 0.25", "constant_attenuation=1", "linear_attenuation=2", "quadratic_attenuation=INF",
                           "falloff_angle=30", "falloff_exponent=2"}));
    // One technique is the penumbra's own and the other is added by the export.
    EXPECT_EQ(Children(OxColladaTools::descend(light(2), {"extra"})), (QStringList{"technique", "technique"}));
    EXPECT_EQ(Children(OxColladaTools::descend(light(2), {"extra", "technique", "penumbra_angle"})), QStringList());
    EXPECT_EQ(Children(OxColladaTools::descend(light(3), {"technique_common", "directional"})), QStringList{"color=1 0.5 0.25"});
    // The common directional element takes only a colour, so the remaining values move to the
    // extra technique. They follow "kept", which was there first.
    EXPECT_EQ(kitNodes(light(3)),
              (QStringList{"kept=yes", "constant_attenuation=1", "linear_attenuation=0.5", "quadratic_attenuation=INF",
                           "falloff_angle=30", "falloff_exponent=2", "intensity=2.5", "outer_cone=36"}));

    const QJsonObject images = root.value("children").toArray().at(3).toObject();
    EXPECT_EQ(Children(images), (QStringList{"image", "image"}));
    EXPECT_EQ(Children(images.value("children").toArray().at(1).toObject()), (QStringList{"data=0AFF", "extra"}));
    const QJsonObject missing = root.value("children").toArray().at(4).toObject().value("children").toArray().at(1).toObject();
    // The name "nothing" is not carried over: an unresolved reference leaves just the "#".
    EXPECT_EQ(OxColladaTools::descend(missing, {"instance_effect"}).value("attributes").toArray(),
              (QJsonArray{QJsonArray{"url", "#"}}));
    EXPECT_EQ(Children(OxColladaTools::descend(missing, {"instance_effect"})), QStringList());

    const QJsonObject cameras = root.value("children").toArray().at(1).toObject();
    EXPECT_EQ(
        Children(OxColladaTools::descend(cameras.value("children").toArray().at(4).toObject(), {"optics", "technique_common"})),
        QStringList{"unknown"});
    // The optic's values survive the unknown projection. The view element takes the same fallback
    // name as its parent, and its 2 is viewX, the only view switched on for this camera.
    EXPECT_EQ(Children(OxColladaTools::descend(cameras.value("children").toArray().at(4).toObject(),
                                               {"optics", "technique_common", "unknown"})),
              (QStringList{"unknown=2", "aspect_ratio=1.5", "znear=0.5", "zfar=800"}));
}

} // namespace
