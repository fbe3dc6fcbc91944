/*
 * Checks what the export writes for single nodes: transform lists, sampled curves, cameras,
 * lights, class attributes, rigs with their joints, and deformer parts. Most tests build a small
 * scene, export it through a ColladaNodeDocument and read the document back through its
 * interfaces. Others call a helper such as the scale bake or the transform sampling directly, and
 * the test of follow cycles runs a whole file export and counts log lines. Tables of cases empty
 * the shared scene after each exported node, so that no case sees the one before.
 */
#include "colladaexportfixture.h"
#include "colladanodedocument.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxcamera.h"
#include "oxcolladaclassattributes.h"
#include "oxcolladalightexport.h"
#include "oxcolladarigexport.h"
#include "oxcolladascalebake.h"
#include "oxcolladatransformexport.h"
#include "oxcolorproperty.h"
#include "oxdistantlight.h"
#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxpointlight.h"
#include "oxposerbendparam.h"
#include "oxposeriktargetflag.h"
#include "oxposerjoint.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"
#include "oxskeleton.h"
#include "oxspotlight.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"

#include <QRegularExpression>
#include <functional>
#include <vector>

namespace {

using ColladaNodeExportTest = ColladaExportFixture;

// A curve that records the keys it is given.
class RecordingCurve : public ICioAnimationCurve {
public:
    struct Key {
        int interpolation;
        float input;
        float output;
    };
    // Offers no other interface: the result is null and so is `out`, if one is given.
    void* QueryInterface(const char*, void** out) override
    {
        if (out)
            *out = nullptr;
        return nullptr;
    }
    // The curve lives on the test's stack, so references are not counted. Release() returns 1,
    // which never reports the last reference as gone.
    void AddRef() override {}
    int Release() override { return 1; }
    float Evaluate(float) override { return 0.0f; }
    // Keys are kept in the order they arrive, which lets a test look at the first and the last
    // one. The fourth argument is not recorded.
    void* AddKey(int interpolation, float input, float output, const float*) override
    {
        keys.push_back({interpolation, input, output});
        return nullptr;
    }
    std::vector<Key> keys;
};

// An element that reports no attributes at all.
class SilentNode : public OxNode {
public:
    using OxNode::OxNode;
    // Leaves the settings untouched, which gives the export an empty set of attributes to deal
    // with.
    void getAttributes(OxSettings*) override {}
};

// Compares each component by itself, so a failure names the axis that is off.
void expectVec(const OxVec3& actual, const OxVec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Counts in the whole log, including lines from earlier exports. A caller has to take the count
// before and after and use the difference.
int cycleLines()
{
    return oxtest::readLog().count(QRegularExpression(QStringLiteral("follow chain from \\S+ comes back to")));
}

// The group and its child are invisible but lead to a visible light, so both are written as
// holders. The lamp is invisible too and has nothing below it, so it gets no node.
TEST_F(ColladaNodeExportTest, IgnoredInvisibleBranchesAreSkippedOrKeptAsHolders)
{
    ColladaNodeDocument document;
    document.options.ignoreInvisible = true;
    auto* group = new OxNode(QStringLiteral("group"));
    auto* child = new OxNode(QStringLiteral("child"));
    auto* grandchild = new OxPointLight(QStringLiteral("grandchild"));
    auto* lamp = new OxPointLight(QStringLiteral("lamp"));
    // An origin away from zero gives the holder a transform that is worth keeping.
    group->setOrigin(OxVec3(1, 0, 0));
    group->addNodeChild(child);
    child->addNodeChild(grandchild);
    oxScene->addNode(group);
    oxScene->addNode(lamp);
    group->getVisibilityControl()->setBoolValue(false);
    child->getVisibilityControl()->setBoolValue(false);
    lamp->getVisibilityControl()->setBoolValue(false);

    ASSERT_TRUE(document.exportNode(group));
    // Skipping a node counts as success, so this returns true although nothing is written for the
    // lamp.
    ASSERT_TRUE(document.exportNode(lamp));
    ICioNode* holder = document.nodeOf(group);
    ASSERT_NE(holder, nullptr);
    // The six are the translation, three rotations, the scale and the translation back from the
    // origin.
    EXPECT_EQ(holder->GetTransformCount(), 6) << "the holder keeps its transform";
    ASSERT_NE(document.nodeOf(grandchild), nullptr);
    // The nesting is kept: the light hangs below its own parent's holder and is not moved up to
    // the group.
    EXPECT_EQ(document.nodeOf(grandchild)->GetParent(), document.nodeOf(child));
    EXPECT_NE(document.nodeOf(grandchild)->GetLightInstance(), nullptr);
    EXPECT_EQ(document.nodeOf(lamp), nullptr);
    EXPECT_EQ(document.d.document->GetLightCount(), 1) << "only the visible light is in the library";
    // Just the group hangs below the root. The child is inside it and the lamp is missing.
    EXPECT_EQ(document.root->GetChildCount(), 1);
}

// Each case exports one node and compares the whole list, so the order of the transforms counts as
// much as their values.
TEST_F(ColladaNodeExportTest, TransformListsFollowTheRotationOrderProfileAndBakeScale)
{
    const struct {
        const char* name;
        int profile;
        bool bakeScale;
        // The node is made when its case runs, after the scene was emptied by the case before.
        std::function<OxNode*()> make;
        QStringList expected;
        int rigOrder;
    } cases[] = {
        {"rotation order ZYX",
         1,
         false,
         [] {
             // The rotations are listed in the reverse of the order's name: ZYX gives X, Y, Z.
             // Three different angles show that each value stays with its axis.
             auto* node = new OxNode(QStringLiteral("zyx"));
             node->setRotationOrder(OxRotationOrder::ZYX);
             node->getXRotControl()->setValue(10);
             node->getYRotControl()->setValue(20);
             node->getZRotControl()->setValue(30);
             return node;
         },
         {"T(0,0,0)", "RX(10)", "RY(20)", "RZ(30)", "S(1,1,1)"},
         5},
        {"rotation order XYZ",
         1,
         false,
         [] {
             // XYZ is listed as Z, Y, X. The two axes without an angle are written as well, so the
             // list keeps its length.
             auto* node = new OxNode(QStringLiteral("xyz"));
             node->getZRotControl()->setValue(30);
             return node;
         },
         {"T(0,0,0)", "RZ(30)", "RY(0)", "RX(0)", "S(1,1,1)"},
         0},
        {"prop with a pivot, OXA profile",
         0,
         false,
         [] {
             // With profile 0 the list ends with the negated origin, which takes the pivot out
             // again after rotation and scale.
             auto* node = new OxNode(QStringLiteral("prop"));
             node->setOrigin(OxVec3(1, 2, 3));
             return node;
         },
         {"T(1,2,3)", "RZ(0)", "RY(0)", "RX(0)", "S(1,1,1)", "T(-1,-2,-3)"},
         0},
        {"prop with a pivot, generic profile",
         1,
         false,
         [] {
             // The same prop with profile 1 has the origin in front but no translation back, so
             // the list is one entry shorter.
             auto* node = new OxNode(QStringLiteral("prop"));
             node->setOrigin(OxVec3(1, 2, 3));
             return node;
         },
         {"T(1,2,3)", "RZ(0)", "RY(0)", "RX(0)", "S(1,1,1)"},
         0},
        {"scaled bone, baked",
         0,
         true,
         [] {
             // With baking on, the scale entry stays in the list as S(1,1,1), although the bone is
             // scaled.
             auto* bone = new OxBone(QStringLiteral("bone"));
             bone->getXScaleControl()->setValue(2);
             bone->getScaleControl()->setValue(3);
             return bone;
         },
         {"T(0,0,0)", "RZ(0)", "RY(0)", "RX(0)", "S(1,1,1)"},
         0},
        {"scaled bone, not baked",
         0,
         false,
         [] {
             // The general scale multiplies each axis: X gives 2 * 3 = 6, while Y and Z give 1 * 3
             // = 3.
             auto* bone = new OxBone(QStringLiteral("bone"));
             bone->getXScaleControl()->setValue(2);
             bone->getScaleControl()->setValue(3);
             return bone;
         },
         {"T(0,0,0)", "RZ(0)", "RY(0)", "RX(0)", "S(6,3,3)"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for each case, so the options and nodes of one case do not reach the
        // next.
        ColladaNodeDocument document;
        document.options.profile = c.profile;
        document.options.bakeScale = c.bakeScale;
        OxNode* node = c.make();
        // A bone is exported inside its figure.
        OxNode* top = node;
        if (qobject_cast<OxBone*>(node)) {
            top = new OxSkeleton(QStringLiteral("figure"));
            top->addNodeChild(node);
        }
        oxScene->addNode(top);
        ASSERT_TRUE(document.exportNode(top));
        EXPECT_EQ(ColladaNodeDocument::transforms(document.nodeOf(node)), c.expected);
        // A plain node has a rig too, and it is where the rotation order is stored as a number: 0
        // for XYZ, 5 for ZYX.
        ASSERT_NE(document.nodeOf(node)->GetPoserRig(), nullptr);
        EXPECT_EQ(document.nodeOf(node)->GetPoserRig()->GetRotationOrder(), c.rigOrder);
        oxScene->clear();
    }
}

// Origins are given in scene coordinates, but a document node is placed relative to its parent.
// The prop at (6,1,0) below a bone at (5,1,0) becomes T(1,0,0).
TEST_F(ColladaNodeExportTest, APropUnderABoneIsPlacedRelativeToTheBoneOrigin)
{
    ColladaNodeDocument document;
    document.options.profile = 1;
    auto* figure = new OxSkeleton(QStringLiteral("figure"));
    auto* bone = new OxBone(QStringLiteral("hand"));
    auto* prop = new OxNode(QStringLiteral("cup"));
    figure->addNodeChild(bone);
    bone->addNodeChild(prop);
    bone->setOrigin(OxVec3(5, 1, 0));
    prop->setOrigin(OxVec3(6, 1, 0));
    oxScene->addNode(figure);
    ASSERT_TRUE(document.exportNode(figure));
    EXPECT_EQ(ColladaNodeDocument::transforms(document.nodeOf(bone)).value(0), QStringLiteral("T(5,1,0)"));
    EXPECT_EQ(ColladaNodeDocument::transforms(document.nodeOf(prop)).value(0), QStringLiteral("T(1,0,0)"));

    // Its sampled animation is placed the same way.
    ColladaNodeDocument animated;
    // A second document takes the same figure again. The keys are set after the first export, so
    // the static check above is not affected by them.
    animated.options.profile = 1;
    animated.options.animateTransforms = true;
    prop->getXPosControl()->setValue(0, 0.0f);
    // Time 4800 is one second, which is the 1.0f passed to Evaluate() below.
    prop->getXPosControl()->setValue(4800, 2.0f);
    ASSERT_TRUE(animated.exportNode(figure));
    // Transform 0 is the translation and curve 0 its X part. The offset of 1 from the bone is
    // added to each key: 0 + 1 = 1 at the start and 2 + 1 = 3 after one second.
    ICioAnimationCurve* x = animated.nodeOf(prop)->GetTransform(0)->GetAnimatedParameter()->GetCurve(0);
    EXPECT_NEAR(x->Evaluate(0.0f), 1.0f, 1e-4f);
    EXPECT_NEAR(x->Evaluate(1.0f), 3.0f, 1e-4f);
}

// X has a fixed value and Z has keys. A translation is animated as a whole, so X needs a curve
// that holds its value.
TEST_F(ColladaNodeExportTest, APositionAnimationOnOneAxisKeysAllThreeTranslationCurves)
{
    ColladaNodeDocument document;
    document.options.animateTransforms = true;
    // Keys are sampled at this step, so 0 to 960 is covered by samples that include 480, the time
    // read below.
    oxScene->setTimeStep(160);
    auto* node = new OxNode(QStringLiteral("slider"));
    node->getXPosControl()->setValue(7);
    node->getZPosControl()->setValue(0, 0.0f);
    node->getZPosControl()->setValue(960, 6.0f);
    oxScene->addNode(node);
    ASSERT_TRUE(document.exportNode(node));
    ICioAnimatedParameter* translation = document.nodeOf(node)->GetTransform(0)->GetAnimatedParameter();
    ASSERT_NE(translation, nullptr);
    ICioAnimationCurve* z = translation->GetCurve(2);
    ASSERT_NE(z, nullptr);
    // One second is 4800 ticks, so 0.1 s is 480 and 0.2 s is the last key at 960.
    EXPECT_NEAR(z->Evaluate(0.1f), 3.0f, 1e-4f) << "time 480 of 960 is half way";
    EXPECT_NEAR(z->Evaluate(0.2f), 6.0f, 1e-4f);
    // X was never animated, yet its curve gives the fixed 7.
    EXPECT_NEAR(translation->GetCurve(0)->Evaluate(0.1f), 7.0f, 1e-4f);
}

// The start is moved down and the end up to a multiple of the time step, and a key is written at
// each step from one to the other, both included.
TEST(ColladaTransformSampling, TimesAreWidenedToWholeStepsAndWrittenInSeconds)
{
    // This test has no fixture, so it creates a scene itself before it uses oxScene.
    OxScene scene;
    // With a step of 160, the range 100 to 4900 becomes 0 to 4960, which is 31 steps and 32 keys.
    // The range 160 to 320 already fits and keeps its two keys. A start of -100 goes down to -160
    // and not towards zero.
    const struct {
        int step;
        int start;
        int end;
        float first;
        float last;
        size_t count;
    } cases[] = {{160, 100, 4900, 0.0f, 4960.0f, 32}, {160, 160, 320, 160.0f, 320.0f, 2}, {160, -100, 0, -160.0f, 0.0f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
        oxScene->setTimeStep(c.step);
        OxNode node(QStringLiteral("sampled"));
        node.getYPosControl()->setValue(2);
        RecordingCurve y, rz;
        // Entries may be null, and the sampling has to pass over them. Entry 1 receives the Y
        // position and entry 5 the Z rotation.
        ICioAnimationCurve* curves[9] = {nullptr, &y, nullptr, nullptr, nullptr, &rz, nullptr, nullptr, nullptr};
        // The offset applies to the position: the Y value 2 plus 1 gives the 3 expected below.
        OxColladaTransformExport::sampleTransform(curves, &node, c.start, c.end, OxVec3(0, 1, 0));
        ASSERT_EQ(y.keys.size(), c.count);
        EXPECT_FLOAT_EQ(y.keys.front().input, c.first / 4800.0f);
        EXPECT_FLOAT_EQ(y.keys.back().input, c.last / 4800.0f);
        EXPECT_EQ(y.keys.front().interpolation, 0);
        EXPECT_FLOAT_EQ(y.keys.front().output, 3.0f) << "the offset is added";
        // The rotation never changes, but it is still keyed at each step, just like the position.
        EXPECT_EQ(rz.keys.size(), c.count);
    }
}

// The front view counts as orthographic: it gets projection 2, the same as the orthographic
// camera.
TEST_F(ColladaNodeExportTest, CamerasGetTheirProjectionAndPlanes)
{
    const struct {
        int type;
        int projection;
    } cases[] = {{OxCamera::Perspective, 1}, {OxCamera::Orthographic, 2}, {OxCamera::Front, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ColladaNodeDocument document;
        // The name has a space and a letter outside ASCII. Four underscores follow "Kamera" in the
        // id: one for the space, two for the bytes of "ü", and one in front of the 0.
        auto* camera = new OxCamera(QStringLiteral("Kamera ü"), c.type);
        camera->setClippingPlanes(0.5f, 900.0f);
        oxScene->addNode(camera);
        ASSERT_TRUE(document.exportNode(camera));
        // The camera is reached through the instance on the node, so the link from node to camera
        // is checked along with it.
        ICioCamera* written = document.nodeOf(camera)->GetCameraInstance()->GetCamera();
        ASSERT_NE(written, nullptr);
        // The document makes a valid id from the name's UTF-8 bytes: one "_" for the space, two for "ü".
        EXPECT_STREQ(written->GetId(), "Kamera____0-camera");
        EXPECT_EQ(written->GetProjection(), c.projection);
        // Compared with what the camera itself reports, so the check holds even if the setter
        // adjusts the planes it is given.
        EXPECT_FLOAT_EQ(written->GetNearZ(), camera->getNearPlane());
        EXPECT_FLOAT_EQ(written->GetFarZ(), camera->getFarPlane());
        oxScene->clear();
    }
}

// Each kind of light has its own type number and attenuation. The point light is the one with a
// quadratic part and no constant part, and the others have a constant of 1.
TEST_F(ColladaNodeExportTest, LightsMapToSpotPointAndDirectional)
{
    const struct {
        const char* name;
        std::function<OxLight*()> make;
        int type;
        float constant;
        float quadratic;
        // A value of -1 in `angle` and `exponent` marks a light without a cone, for which neither
        // is checked.
        float angle;
        float exponent;
    } cases[] = {
        {"spot 60",
         [] {
             // The document holds half the spread: 60 degrees become a falloff angle of 30.
             auto* spot = new OxSpotLight(QStringLiteral("spot"));
             spot->getSpreadAngleControl()->setValue(60);
             return spot;
         },
         3, 1.0f, 0.0f, 30.0f, 17.400f},
        {"spot 0",
         [] {
             // The limiting case of a closed cone: the exponent must stay finite, at about 622.
             auto* spot = new OxSpotLight(QStringLiteral("spot"));
             spot->getSpreadAngleControl()->setValue(0);
             return spot;
         },
         3, 1.0f, 0.0f, 0.0f, 128.0f / 0.2058f},
        {"point", [] { return new OxPointLight(QStringLiteral("point")); }, 2, 0.0f, 0.001f, -1.0f, -1.0f},
        {"distant", [] { return new OxDistantLight(QStringLiteral("sun")); }, 4, 1.0f, 0.0f, -1.0f, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColladaNodeDocument document;
        OxLight* light = c.make();
        // Colour channels are written from 0 to 1, so 51 becomes 51 / 255 = 0.2.
        light->getDiffuseColorControl()->setColorValue(QColor(255, 51, 0));
        oxScene->addNode(light);
        ASSERT_TRUE(document.exportNode(light));
        ICioLight* written = document.nodeOf(light)->GetLightInstance()->GetLight();
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->GetLightType(), c.type);
        EXPECT_FLOAT_EQ(written->GetConstantAttenuation(), c.constant);
        EXPECT_FLOAT_EQ(written->GetLinearAttenuation(), 0.0f);
        EXPECT_FLOAT_EQ(written->GetQuadraticAttenuation(), c.quadratic);
        // Zero has to pass this test, because the spot with no spread is checked as well.
        if (c.angle >= 0) {
            EXPECT_FLOAT_EQ(written->GetFalloffAngle(), c.angle);
            // The table gives 17.4 as a rounded number, hence a tolerance instead of an exact
            // match.
            EXPECT_NEAR(written->GetFalloffExponent(), c.exponent, 1e-3f);
        }
        float r, g, b;
        written->GetColor(&r, &g, &b);
        EXPECT_FLOAT_EQ(r, 1.0f);
        EXPECT_FLOAT_EQ(g, 0.2f);
        EXPECT_FLOAT_EQ(b, 0.0f);
        oxScene->clear();
    }
    // The helper is also called directly, with the expected value worked out in double and rounded
    // to float once at the end.
    EXPECT_FLOAT_EQ(OxColladaLightExport::spotFallOffExponent(0.0f), float(128.0 / double(0.2058f)));
}

// Two nodes are compared: one that reports its attributes, and one that reports none and so must
// have no attribute group.
TEST_F(ColladaNodeExportTest, ClassAttributesCarryTheClassAndTheReportedAttributes)
{
    ColladaNodeDocument document;
    auto* plain = new OxNode(QStringLiteral("plain"));
    // A label outside ASCII shows whether the text is written as UTF-8, which is how it is read
    // back below.
    plain->setLabel(QStringLiteral("Größe"));
    auto* silent = new SilentNode(QStringLiteral("silent"));
    oxScene->addNode(plain);
    oxScene->addNode(silent);
    ASSERT_TRUE(document.exportNode(plain));
    ASSERT_TRUE(document.exportNode(silent));

    ICioCustomSettings* plainSettings = document.nodeOf(plain)->GetCustomSettings();
    EXPECT_STREQ(plainSettings->GetString("NuvoraClassName", ""), "OxNode");
    ICioCustomSettings* attributes = plainSettings->GetSettings("OXAClassAttributes");
    // A missing group would make the reads below use a null pointer, so the test stops here in
    // that case.
    ASSERT_NE(attributes, nullptr);
    EXPECT_STREQ(attributes->GetString("AttributesMode", ""), "ColladaExport");
    EXPECT_EQ(QString::fromUtf8(attributes->GetString("Label", "")), QStringLiteral("Größe"));
    ASSERT_NE(attributes->GetSettings("Properties"), nullptr) << "nested groups are copied";
    // The properties are two levels down, so the copy has to go into groups inside groups.
    EXPECT_NE(attributes->GetSettings("Properties")->GetSettings("xTran"), nullptr);

    ICioCustomSettings* silentSettings = document.nodeOf(silent)->GetCustomSettings();
    // Without a meta-object of its own the class reads as its base.
    EXPECT_STREQ(silentSettings->GetString("NuvoraClassName", ""), "OxNode");
    // With nothing reported the group is left out altogether, not written empty. The class name is
    // there regardless.
    EXPECT_EQ(silentSettings->GetSettings("OXAClassAttributes"), nullptr);
}

// Copies one value of each kind and checks the type stored in the document as well as the value,
// since a flag or a whole number could otherwise turn into another kind unnoticed.
TEST(ColladaClassAttributesCopy, EachKindOfValueKeepsItsKind)
{
    OxOXACOLLADAExporter exporter;
    *exporter.state().document.Slot() = CioCreateDocument();
    exporter.state().document->NewDocument(nullptr);
    CioSmartPtr<ICioScene> scene;
    exporter.state().document->CreateScene("s", scene.Slot());
    CioSmartPtr<ICioNode> node;
    scene->CreateNode("n", node.Slot());
    OxSettings settings;
    settings.setStringValue(QStringLiteral("text"), QStringLiteral("ä"));
    settings.setIntValue(QStringLiteral("count"), 4);
    settings.setBoolValue(QStringLiteral("flag"), true);
    settings.setFloatValue(QStringLiteral("ratio"), 0.25f);
    // The inner group is filled before it is handed over, so the result does not depend on whether
    // the outer settings copy it.
    OxSettings inner;
    inner.setIntValue(QStringLiteral("depth"), 2);
    settings.setSettingsValue(QStringLiteral("inner"), inner);
    ICioCustomSettings* group = node->GetCustomSettings();
    OxColladaClassAttributes::copySettings(settings, group);
    // Five entries at this level. "depth" belongs to the inner group and is not counted here.
    EXPECT_EQ(group->GetCount(), 5);
    EXPECT_EQ(group->GetType("text"), 0);
    EXPECT_EQ(group->GetType("count"), 1);
    EXPECT_EQ(group->GetType("flag"), 2);
    EXPECT_EQ(group->GetType("ratio"), 3);
    EXPECT_EQ(group->GetType("inner"), 4);
    EXPECT_EQ(QString::fromUtf8(group->GetString("text", "")), QStringLiteral("ä"));
    EXPECT_EQ(group->GetInt("count", 0), 4);
    EXPECT_FLOAT_EQ(group->GetFloat("ratio", 0), 0.25f);
    EXPECT_EQ(group->GetSettings("inner")->GetInt("depth", 0), 2);
    // Node and scene are let go before the document they were created from.
    node = nullptr;
    scene = nullptr;
    exporter.state().document = nullptr;
}

// Without a scale the orientation must cancel out, so the same identity matrix is expected for no
// turn, a turn about one axis and a turn about a slanted axis.
TEST_F(ColladaNodeExportTest, UnitScaleIsIdentityAtAnyOrientation)
{
    ColladaNodeDocument document;
    OxColladaScaleBake bake(document.d);
    const OxQuat orientations[] = {OxQuat(), OxQuat(OxVec3(0, 0, 1), 1.2f), OxQuat(OxVec3(1, 1, 0).normalized(), 2.5f)};
    for (const OxQuat& orientation : orientations) {
        OxNode node(QStringLiteral("n"));
        node.setOrientation(orientation);
        // Starts with values other than the expected zero, so the check fails if the call leaves
        // the offset alone.
        OxVec3 offset(9, 9, 9);
        OxMatrix3 matrix(false);
        bake.computeLocalScale(&node, offset, matrix);
        EXPECT_TRUE(matrix.equals(OxMatrix3(), 1e-6f));
        expectVec(offset, OxVec3(0, 0, 0));
    }
    // A scale acts along the orientation's axes: a quarter turn about Z swaps X and Y.
    OxNode turned(QStringLiteral("turned"));
    turned.setOrientation(OxQuat(OxVec3(0, 0, 1), float(M_PI / 2)));
    // The node is scaled along its own X axis, which points along the outer Y after the turn. So
    // (1,0,0) stays as it is and (0,1,0) doubles.
    turned.getXScaleControl()->setValue(2);
    OxVec3 offset;
    OxMatrix3 matrix(false);
    bake.computeLocalScale(&turned, offset, matrix);
    expectVec(matrix.transformVector(OxVec3(1, 0, 0)), OxVec3(1, 0, 0));
    expectVec(matrix.transformVector(OxVec3(0, 1, 0)), OxVec3(0, 2, 0));
}

// Two figures of the same shape, with the shirt's bones at slightly different places than the
// body's. The differences show which figure an origin or scale was taken from.
TEST_F(ColladaNodeExportTest, FollowBonesGiveTheirOriginsAndScales)
{
    ColladaNodeDocument document;
    OxColladaScaleBake bake(document.d);
    auto* target = new OxSkeleton(QStringLiteral("body"));
    auto* chest = new OxBone(QStringLiteral("chest"));
    auto* arm = new OxBone(QStringLiteral("arm"));
    target->addNodeChild(chest);
    chest->addNodeChild(arm);
    chest->setOrigin(OxVec3(0, 10, 0));
    arm->setOrigin(OxVec3(3, 12, 0));
    chest->getXScaleControl()->setValue(2);
    auto* shirt = new OxSkeleton(QStringLiteral("shirt"));
    auto* shirtChest = new OxBone(QStringLiteral("shirtChest"));
    auto* sleeve = new OxBone(QStringLiteral("sleeve"));
    shirt->addNodeChild(shirtChest);
    shirtChest->addNodeChild(sleeve);
    shirtChest->setOrigin(OxVec3(0, 9, 0));
    sleeve->setOrigin(OxVec3(2, 11, 0));
    // Bones follow bones, and the figure follows a figure through a setting of its own. All three
    // links are needed for the checks below.
    shirtChest->setFollowBone(chest);
    sleeve->setFollowBone(arm);
    shirt->setFollowTarget(target);
    oxScene->addNode(target);
    oxScene->addNode(shirt);

    // The baked origin is the sleeve's own, although it follows the arm.
    expectVec(bake.getBakedOrigin(sleeve), OxVec3(2, 11, 0));
    // The followed arm's origin minus the followed parent's (the chest) origin.
    expectVec(bake.getRelativeOrigin(sleeve), OxVec3(3, 2, 0));
    // The followed chest hangs directly below the body, whose origin is zero. The result is
    // therefore its full (0,10,0) and not the shirt's own (0,9,0).
    expectVec(bake.getRelativeOrigin(shirtChest), OxVec3(0, 10, 0) - OxVec3(0, 0, 0));
    expectVec(bake.getRelativeOrigin(shirt), target->getOrigin());
    EXPECT_EQ(bake.getLastFollowBone(sleeve), arm);
    // The chest follows nothing, which is reported as null and not as the bone itself.
    EXPECT_EQ(bake.getLastFollowBone(chest), nullptr);

    // The follow bone hangs under a figure: its offset, and the follower's
    // own scale times the followed bone's local scale.
    shirtChest->getYScaleControl()->setValue(3);
    OxVec3 offset, followedOffset;
    OxMatrix3 matrix(false), followedMatrix(false);
    bake.computeBoneScale(shirtChest, offset, matrix);
    bake.computeBoneScale(chest, followedOffset, followedMatrix);
    expectVec(offset, followedOffset);
    // The chest scales X by 2 and the follower scales Y by 3. Multiplied, this gives (2,3,1), so
    // neither scale replaces the other.
    EXPECT_TRUE(matrix.equals(OxMatrix3::scaling(OxVec3(2, 3, 1)), 1e-5f));
}

// The bones follow each other in a ring, a to b to c and back to a. Walking the chain has to end,
// and a whole export may log the cycle once at most, not once for each bone or sample.
TEST_F(ColladaNodeExportTest, ACyclicFollowChainEndsWithOneLogLine)
{
    auto* figure = new OxSkeleton(QStringLiteral("figure"));
    auto* a = new OxBone(QStringLiteral("a"));
    auto* b = new OxBone(QStringLiteral("b"));
    auto* c = new OxBone(QStringLiteral("c"));
    figure->addNodeChild(a);
    a->addNodeChild(b);
    b->addNodeChild(c);
    a->setFollowBone(b);
    b->setFollowBone(c);
    c->setFollowBone(a);
    // Baked origins of bones with objects walk the follow chains.
    for (OxBone* bone : {a, b, c})
        bone->setObject(new OxObject(bone->getName() + QStringLiteral("Object")));
    oxScene->addNode(figure);
    // Without baking (the own profile never bakes) no export step walks bone chains.
    const struct {
        int profile;
        int lines;
    } cases[] = {{OxOXACOLLADAExporter::OXACollada, 0}, {OxOXACOLLADAExporter::GenericCollada, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        // The log still holds the lines of the case before, so the difference counts and not the
        // total.
        const int before = cycleLines();
        OxFileIOSettings options = profileOptions(c.profile);
        options.setBoolValue(QStringLiteral("BakeScale"), true);
        // Animation is switched on as well, so the export also samples the transforms. The number
        // of lines must not grow with the number of samples.
        options.setBoolValue(QStringLiteral("ExportAnimations"), true);
        options.setBoolValue(QStringLiteral("AnimationIncludesTransformations"), true);
        OxOXACOLLADAExporter exporter;
        ASSERT_EQ(exporter.write(filePath(QStringLiteral("cycle.dae")), &options), 0U);
        EXPECT_EQ(cycleLines() - before, c.lines);
        // These calls come after the lines were counted, so what they log does not disturb the
        // result.
        OxColladaScaleBake scale(exporter.state());
        // Even in a ring the search ends at a bone and does not give null.
        EXPECT_NE(scale.getLastFollowBone(a), nullptr);
        OxVec3 offset;
        OxMatrix3 matrix(false);
        // Nothing is compared afterwards. What matters is that the call returns despite the ring.
        scale.computeBoneScale(a, offset, matrix);
    }
}

// Four parameters go in and three joints come out, because two parameters share the name "bend".
// The first one added wins.
TEST_F(ColladaNodeExportTest, JointParametersBecomeDocumentJointsOncePerName)
{
    ColladaNodeDocument document;
    auto* figure = new OxSkeleton(QStringLiteral("figure"));
    auto* bone = new OxBone(QStringLiteral("forearm"));
    figure->addNodeChild(bone);
    bone->setLabel(QStringLiteral("Left Forearm"));
    // A quarter turn about X, given in radians. The rig must report it as 90.
    bone->setOrientation(OxQuat(OxVec3(1, 0, 0), float(M_PI / 2)));
    bone->setObject(new OxObject(QStringLiteral("forearmObject")));
    auto* joint = new OxPoserJoint(QStringLiteral("joint"));
    auto* bend = new OxPoserBendParam(bone->getZRotControl(), OxPoserJointParam::ZAxis);
    bend->setObjectName(QStringLiteral("bend"));
    // Four different angles, so a swapped pair would show when they are read back in the same
    // order.
    bend->setAngles(110, 70, 60, 120);
    bend->setFlipped(true);
    auto* twist = new OxPoserTwistParam(bone->getXRotControl(), OxPoserJointParam::XAxis);
    twist->setObjectName(QStringLiteral("twist"));
    twist->setStart(1.5f);
    twist->setEnd(4.0f);
    // A twist about another axis under the name of the bend. If it replaced the first, type, axis
    // and flip of joint 0 would all be wrong.
    auto* repeated = new OxPoserTwistParam(bone->getYRotControl(), OxPoserJointParam::YAxis);
    repeated->setObjectName(QStringLiteral("bend"));
    auto* smooth = new OxPoserSmoothScale(bone->getScaleControl(), OxPoserJointParam::XAxis);
    smooth->setObjectName(QStringLiteral("scale"));
    smooth->setSmoothZones(1, 2, 3, 4);
    // The casts give the list one element type, which the loop needs. The order here is also the
    // order of the joints in the rig.
    for (OxPoserJointParam* parameter : {static_cast<OxPoserJointParam*>(bend), static_cast<OxPoserJointParam*>(twist),
                                         static_cast<OxPoserJointParam*>(repeated), static_cast<OxPoserJointParam*>(smooth)})
        joint->addJointParam(parameter);
    bone->getObject()->addModifier(joint);
    oxScene->addNode(figure);
    ASSERT_TRUE(document.exportNode(figure));

    ICioPoserRig* rig = document.nodeOf(bone)->GetPoserRig();
    ASSERT_NE(rig, nullptr);
    // The rig carries the label shown to the user, not the bone's name "forearm".
    EXPECT_STREQ(rig->GetLabel(), "Left Forearm");
    float x, y, z;
    rig->GetOrientation(&x, &y, &z);
    EXPECT_NEAR(x, 90.0f, 1e-3f) << "degrees, not radians";
    ASSERT_EQ(rig->GetJointCount(), 3) << "the repeated name is skipped";
    // The kinds are numbered 0 for twist, 1 for bend and 2 for smooth scale.
    const struct {
        const char* name;
        int type;
        int axis;
        bool flipped;
    } expected[] = {{"bend", 1, OxPoserJointParam::ZAxis, true},
                    {"twist", 0, OxPoserJointParam::XAxis, false},
                    {"scale", 2, OxPoserJointParam::XAxis, false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        ICioPoserJoint* written = rig->GetJoint(i);
        EXPECT_STREQ(written->GetName(), expected[i].name);
        EXPECT_EQ(written->GetType(), expected[i].type);
        EXPECT_EQ(written->GetAxis(), expected[i].axis);
        EXPECT_EQ(written->IsFlipped(), expected[i].flipped);
    }
    float a, b, c, d;
    rig->GetJoint(0)->GetAngles(&a, &b, &c, &d);
    EXPECT_EQ(QVector<float>({a, b, c, d}), QVector<float>({110, 70, 60, 120}));
    EXPECT_FLOAT_EQ(rig->GetJoint(1)->GetTwistStart(), 1.5f);
    EXPECT_FLOAT_EQ(rig->GetJoint(1)->GetTwistEnd(), 4.0f);
    // The zone is read as low end, low start, high start, high end. It is compared with the
    // getters, so the order in which setSmoothZones() takes its values does not matter here.
    rig->GetJoint(2)->GetScaleZone(&a, &b, &c, &d);
    EXPECT_EQ(QVector<float>({a, b, c, d}),
              QVector<float>({smooth->getLowEnd(), smooth->getLowStart(), smooth->getHighStart(), smooth->getHighEnd()}));
    float matrix[16];
    ASSERT_TRUE(rig->GetJoint(0)->GetStaticMatrix(matrix));
    float expectedMatrix[16];
    bend->getStaticMatrix().value(expectedMatrix);
    // The matrix is copied value by value, so an exact comparison is right.
    EXPECT_TRUE(std::equal(matrix, matrix + 16, expectedMatrix));
    // The table of exported elements knows the first "bend" but not the skipped one, so a later
    // lookup cannot lead to a joint that was never written.
    EXPECT_NE(document.d.elements.find(bend), document.d.elements.end());
    EXPECT_EQ(document.d.elements.find(repeated), document.d.elements.end());
}

// The deformer refers to the document nodes of its base and zone, so linking works only after both
// have been written.
TEST_F(ColladaNodeExportTest, DeformerPartsAreMarkedAndLinkedOnlyWhenBothWereExported)
{
    ColladaNodeDocument document;
    auto* deformer = new OxWarpen(QStringLiteral("warpen"));
    auto* base = new OxWarpenBase(QStringLiteral("base"));
    auto* zone = new OxWarpenZone(QStringLiteral("zone"));
    // The spline is emptied first, so that the two points added here are the only ones and the
    // pair count below is exact.
    zone->getSpline().clear();
    zone->getSpline().insertPoint(0.0f, 1.0f);
    zone->getSpline().insertPoint(0.5f, 0.25f);
    deformer->setBase(base);
    deformer->setZone(zone);
    for (OxNode* node : {static_cast<OxNode*>(deformer), static_cast<OxNode*>(base), static_cast<OxNode*>(zone)})
        oxScene->addNode(node);
    OxColladaRigExport rigs(document.d);

    // A null deformer is refused with false, even though the node given is valid.
    EXPECT_FALSE(rigs.linkWarpenBaseAndZone(nullptr, document.root));
    ASSERT_TRUE(document.exportNode(deformer));
    ASSERT_TRUE(document.exportNode(base));
    // The base is already written at this point. One missing part is enough to refuse the link.
    EXPECT_FALSE(rigs.linkWarpenBaseAndZone(deformer, document.nodeOf(deformer))) << "the zone has no node yet";
    ASSERT_TRUE(document.exportNode(zone));
    // Base and zone get their marks when they are exported, before anything links them to the
    // deformer.
    EXPECT_TRUE(document.nodeOf(base)->IsDeformerBase());
    EXPECT_TRUE(document.nodeOf(zone)->IsDeformerZone());
    ASSERT_EQ(document.nodeOf(zone)->GetDeformerZonePairCount(), 2);
    float x = 0, y = 0;
    // Index 1 is the second pair. Each pair holds the position on the spline first and its value
    // second.
    document.nodeOf(zone)->GetDeformerZonePair(1, &x, &y);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    EXPECT_TRUE(rigs.linkWarpenBaseAndZone(deformer, document.nodeOf(deformer)));
    EXPECT_EQ(document.nodeOf(deformer)->GetDeformerBaseNode(), document.nodeOf(base));
    EXPECT_EQ(document.nodeOf(deformer)->GetDeformerZoneNode(), document.nodeOf(zone));

    // A deformer with neither base nor zone counts as success. False is thus kept for a part that
    // exists but has no node yet.
    OxWarpen lone(QStringLiteral("lone"));
    EXPECT_TRUE(rigs.linkWarpenBaseAndZone(&lone, document.nodeOf(deformer))) << "nothing to link";
}

// Two bones in one figure differ in the target flag and in being hidden. Reading both from each
// bone shows that the flags are not mixed up or shared.
TEST_F(ColladaNodeExportTest, RigFlagsFollowTheNode)
{
    ColladaNodeDocument document;
    auto* figure = new OxSkeleton(QStringLiteral("figure"));
    auto* goal = new OxBone(QStringLiteral("goal"));
    auto* plain = new OxBone(QStringLiteral("plain"));
    figure->addNodeChild(goal);
    figure->addNodeChild(plain);
    // The flag is a data item on the bone, and its presence is what the rig reports as an IK
    // target.
    goal->addDataItem(new OxPoserIKTargetFlag);
    plain->setHidden(true);
    plain->setOrigin(OxVec3(1, 2, 3));
    // The end point is given in the same coordinates as the origin, and the rig must hold it as
    // (1,4,3) and not as the distance (0,2,0).
    plain->setEndPoint(OxVec3(1, 4, 3));
    oxScene->addNode(figure);
    ASSERT_TRUE(document.exportNode(figure));
    ICioPoserRig* goalRig = document.nodeOf(goal)->GetPoserRig();
    ICioPoserRig* plainRig = document.nodeOf(plain)->GetPoserRig();
    EXPECT_TRUE(goalRig->GetIkTarget());
    EXPECT_FALSE(goalRig->IsHidden());
    EXPECT_FALSE(plainRig->GetIkTarget());
    EXPECT_TRUE(plainRig->IsHidden());
    // This bone has no object, and both settings are expected to be off for it.
    EXPECT_FALSE(plainRig->IsSubdivided());
    EXPECT_FALSE(plainRig->GetApplyBend());
    float x, y, z;
    plainRig->GetOrigin(&x, &y, &z);
    EXPECT_EQ(OxVec3(x, y, z), OxVec3(1, 2, 3));
    // The figure is not posed, so the current origin is the same as the stored one.
    plainRig->GetCurrentOrigin(&x, &y, &z);
    EXPECT_EQ(OxVec3(x, y, z), OxVec3(1, 2, 3));
    plainRig->GetEndPoint(&x, &y, &z);
    EXPECT_EQ(OxVec3(x, y, z), OxVec3(1, 4, 3));
}

} // namespace
