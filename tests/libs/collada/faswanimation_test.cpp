/*
 * Builds small documents with animation curves in memory, writes them to disk and checks the
 * channels, samplers, sources and clips in the file. A document is put together by nesting
 * helpers: a channel is made in an animation of its own, a curve of given keys is added to it, and
 * the curve is attached to one component of an animatable value. The written file is then turned
 * into a JSON element tree, which the query helpers search by tag, attribute or source id. One
 * test also imports the file and compares the read curves with the written ones by evaluating
 * both, and lets assimp read a second file.
 */
#include "faswanimation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "faswritingtest.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationclip.h"
#include "fcdanimationcurve.h"
#include "fcdcontroller.h"
#include "fcdenode.h"
#include "fcdentityreference.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrysource.h"
#include "fcdlight.h"
#include "fcdmorphcontroller.h"
#include "fcdmorphtarget.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcdtransform.h"
#include "oxcolladatools.h"

namespace {

// One row of the key tables in the tests. Tangents and TCB parameters are not given here because
// AddTestCurve derives or fixes them.
struct AnimationTestKey {
    float input, output;
    FUDaeInterpolation::Interpolation interpolation;
};

// A new channel of its own animation.
FCDAnimationChannel* AddAnimationChannel(FCDocument& document, const std::string& id)
{
    FCDAnimation* animation = document.GetAnimationLibrary()->AddEntity();
    animation->SetDaeId(id);
    return animation->AddChannel();
}

// A curve of those keys; Bezier keys get tangents that bend the curve.
FCDAnimationCurve* AddTestCurve(FCDAnimationChannel* channel, const std::vector<AnimationTestKey>& keys)
{
    FCDAnimationCurve* curve = channel->AddCurve();
    for (const AnimationTestKey& k : keys) {
        FCDAnimationKey* key = curve->AddKey(k.interpolation);
        key->input = k.input;
        key->output = k.output;
        // The tangents are points in time and value, not offsets from the key: a key at (0, 1)
        // gets (-0.2, 0) and (0.3, 2.5). The tangent test below relies on these numbers.
        key->inTangent = FMVector2(k.input - 0.2f, k.output - 1.0f);
        key->outTangent = FMVector2(k.input + 0.3f, k.output + 1.5f);
        // Tangents and these three values are set whatever the interpolation is, so a test can
        // switch a key to another kind afterwards and still have its parameters filled.
        key->tension = 0.2f;
        key->continuity = -0.1f;
        key->bias = 0.3f;
    }
    return curve;
}

// Attaches a curve to one component of an animatable value, creating the animated object of the
// value if there is none yet. It returns the curve it was given, so making, attaching and storing
// a curve fit in one expression. The component is an index: 0 to 2 are X, Y and Z of a translation
// or R, G and B of a colour, and 3 is the angle of a rotation.
FCDAnimationCurve* DriveComponent(FCDParameterAnimatable& value, size_t component, FCDAnimationCurve* curve)
{
    value.GetOrCreateAnimated()->AddCurve(component, curve);
    return curve;
}

// A triangle geometry with positions only.
FCDGeometry* AddAnimationTestTriangle(FCDocument& document, const std::string& id)
{
    FCDGeometry* geometry = document.GetGeometryLibrary()->AddEntity();
    geometry->SetDaeId(id);
    FCDGeometryMesh* mesh = geometry->CreateMesh();
    FCDGeometrySource* positions = mesh->AddVertexSource(FUDaeGeometryInput::POSITION);
    positions->SetDaeId(id + "-positions");
    // Nine floats at stride 3 make the three corner points that the indices below refer to.
    positions->SetData({0, 0, 0, 1, 0, 0, 0, 1, 0}, 3);
    FCDGeometryPolygons* triangles = mesh->AddPolygons();
    triangles->GetFaceVertexCounts().assign(1, 3);
    // No input is added by hand; index 0 is the one that is there after AddPolygons. The three
    // indices must match the single face of three vertices set above.
    triangles->GetInput(0)->SetIndices({0, 1, 2});
    return geometry;
}

// Short names for the key tables. They stand at namespace scope, so the captureless lambdas of the
// case table further down can use them as well.
const FUDaeInterpolation::Interpolation BEZIER = FUDaeInterpolation::BEZIER;
const FUDaeInterpolation::Interpolation LINEAR = FUDaeInterpolation::LINEAR;
const FUDaeInterpolation::Interpolation STEP = FUDaeInterpolation::STEP;
const FUDaeInterpolation::Interpolation TCB = FUDaeInterpolation::TCB;

// Every element of that tag, depth first.
void CollectAnimationElements(const QJsonObject& element, const QString& tag, QJsonArray& found)
{
    for (const QJsonValue& child : element.value("children").toArray()) {
        // A match is appended before its own children are searched, so the result is in document
        // order and includes matches nested in other matches. The element passed in is not tested
        // itself, only its descendants.
        if (child.toObject().value("tag").toString() == tag)
            found.append(child);
        CollectAnimationElements(child.toObject(), tag, found);
    }
}

QString AnimationAttribute(const QJsonValue& element, const QString& name)
{
    // Attributes are held as an array of [name, value] pairs, hence the search. A missing
    // attribute gives a null string, which Qt compares equal to an empty one.
    for (const QJsonValue& attribute : element.toObject().value("attributes").toArray())
        if (attribute.toArray().at(0).toString() == name)
            return attribute.toArray().at(1).toString();
    return {};
}

// "attribute" of every element of that tag.
QStringList AnimationAttributes(const QJsonObject& tree, const QString& tag, const QString& attribute)
{
    QJsonArray elements;
    CollectAnimationElements(tree, tag, elements);
    QStringList values;
    // Adds one value per element, an empty one where the attribute is missing, so the size of the
    // result is also the number of elements with that tag.
    for (const QJsonValue& element : elements)
        values << AnimationAttribute(element, attribute);
    return values;
}

// The text of the array of the source of that id.
QString AnimationSourceText(const QJsonObject& tree, const QString& id)
{
    QJsonArray sources;
    CollectAnimationElements(tree, "source", sources);
    // The array is taken to be the first child of the source. An id that no source has gives a
    // null string, which then fails the comparison with the expected text.
    for (const QJsonValue& source : sources)
        if (AnimationAttribute(source, "id") == id)
            return source.toObject().value("children").toArray().at(0).toObject().value("text").toString();
    return {};
}

// Adds a comparison of curves to the writing fixture. The names Write, archive and log, used by
// the tests without being declared here, come with faswritingtest.h.
class FASWAnimationTest : public FASWritingTest {
protected:
    // The read curve evaluates like the written one, before, between and after the keys.
    static void ExpectSameCurve(const FCDAnimationCurve* read, const FCDAnimationCurve* written, const char* what)
    {
        // A fatal failure ends just this helper and the calling test goes on, so the check
        // protects the calls of Evaluate below and nothing after the helper.
        ASSERT_NE(read, nullptr) << what;
        for (int i = 0; i < 200; ++i) {
            // Gives 200 times from -2 to 6, about 0.04 apart. The compared curves have their keys
            // between 0 and 4, so the behaviour before the first and after the last key is sampled
            // as well.
            const float time = -2.0f + 8.0f * float(i) / 199.0f;
            EXPECT_NEAR(read->Evaluate(time), written->Evaluate(time), 1e-5) << what << " at " << time;
        }
    }
};

// Puts a driven translation, rotation angle, light colour, morph weight and extra node into one
// document, so that each form of channel target occurs in the same file and a curve linked to the
// wrong value on reading would show.
TEST_F(FASWAnimationTest, AnimatedValuesOfEveryKindAreValidAndReadBackLinkedAsWritten)
{
    FCDocument document;
    FCDSceneNode* scene = document.GetVisualSceneLibrary()->AddEntity();
    scene->SetDaeId("vs");
    document.GetVisualSceneRootReference()->SetEntity(scene);
    FCDSceneNode* box = scene->AddChildNode();
    box->SetDaeId("box");
    FCDTransform* translate = box->AddTransform(FCDTransform::TRANSLATION);
    FCDTransform* rotate = box->AddTransform(FCDTransform::ROTATION);

    FCDAnimationChannel* moving = AddAnimationChannel(document, "move");
    std::vector<FCDAnimationCurve*> moves;
    for (size_t k = 0; k < 3; ++k)
        moves.push_back(DriveComponent(translate->GetAnimatedParameter(), k,
                                       AddTestCurve(moving, {{0, float(k), BEZIER}, {1, 2, LINEAR}, {3, -float(k), BEZIER}})));
    // Component 3 of a rotation is its angle, after the three of the axis. The keys mix
    // interpolations within one curve, so the kind has to be kept key by key.
    FCDAnimationCurve* turn = DriveComponent(
        rotate->GetAnimatedParameter(), 3,
        AddTestCurve(AddAnimationChannel(document, "turn"), {{0, 0, LINEAR}, {1, 90, STEP}, {2, 45, BEZIER}, {4, 180, BEZIER}}));

    FCDLight* lamp = document.GetLightLibrary()->AddEntity();
    lamp->SetDaeId("lamp");
    FCDAnimationChannel* glowing = AddAnimationChannel(document, "glow");
    // The three colour curves differ in key count and interpolation, with four TCB, two linear and
    // three Bezier keys. They cannot share a sampler, so the targets expected below are separate
    // ones for R, G and B.
    std::vector<FCDAnimationCurve*> glows = {
        DriveComponent(lamp->GetColor(), 0, AddTestCurve(glowing, {{0, 0, TCB}, {1, 1, TCB}, {2, 0.5f, TCB}, {3, 1, TCB}})),
        DriveComponent(lamp->GetColor(), 1, AddTestCurve(glowing, {{0, 0.2f, LINEAR}, {2, 0.8f, LINEAR}})),
        DriveComponent(lamp->GetColor(), 2, AddTestCurve(glowing, {{0, 1, BEZIER}, {1, 0, BEZIER}, {2, 1, BEZIER}}))};

    FCDController* controller = document.GetControllerLibrary()->AddEntity();
    controller->SetDaeId("face-morph");
    FCDMorphController* morph = controller->CreateMorphController();
    FCDGeometry* face = AddAnimationTestTriangle(document, "face");
    morph->SetBaseTarget(face);
    // A mesh in the scene, so other readers take the file.
    box->AddInstance(face);
    morph->AddTarget()->SetGeometry(AddAnimationTestTriangle(document, "smile"));
    morph->AddTarget()->SetGeometry(AddAnimationTestTriangle(document, "frown"));
    // Just the second target is driven. The first keeps a plain weight, which lets the checks
    // below tell whether the index in the channel target is respected on reading.
    FCDAnimationCurve* frowning =
        DriveComponent(morph->GetTarget(1)->GetWeight(), 0,
                       AddTestCurve(AddAnimationChannel(document, "frowning"), {{0, 0, BEZIER}, {2, 1, BEZIER}}));

    FCDENode* wobble = document.GetExtra()->GetDefaultType()->AddTechnique("OXA")->AddChildNode("wobble");
    wobble->SetContent("0.5");
    FCDAnimationCurve* wobbling = DriveComponent(
        wobble->GetAnimated(), 0, AddTestCurve(AddAnimationChannel(document, "wobbling"), {{0, 0, LINEAR}, {1, 1, LINEAR}}));
    // The keys span 0 to 1 while ExpectSameCurve samples from -2 to 6. The comparison of this
    // curve therefore passes only if both infinity modes survive the trip through the file.
    wobbling->SetPreInfinity(FUDaeInfinity::CYCLE);
    wobbling->SetPostInfinity(FUDaeInfinity::OSCILLATE);

    FCDAnimationClip* clip = document.GetAnimationClipLibrary()->AddEntity();
    clip->SetDaeId("dance");
    clip->SetStart(0.5f);
    clip->SetEnd(3.0f);
    // Three of the four curves belong to the animation "move", so the file is expected to hold two
    // instances, "#move" and "#turn", rather than four.
    for (FCDAnimationCurve* curve : {moves[0], moves[1], moves[2], turn})
        clip->AddClipCurve(curve);

    const QString path = Write(document, "animated.dae");
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    // The translate's three curves share one sampler of stride 3.
    const QJsonObject tree = OxColladaTools::elementTree(path);
    // The targets come in the order in which the animations were added. The translation is named
    // without a component since one channel carries all three, while the angle and the colours
    // name theirs and the weight is addressed by its index.
    EXPECT_EQ(AnimationAttributes(tree, "channel", "target"),
              (QStringList{"box/translation", "box/rotation.ANGLE", "lamp/color.R", "lamp/color.G", "lamp/color.B",
                           "face-morph-morph_weights[1]", "wobble"}));
    EXPECT_EQ(AnimationAttributes(tree, "instance_animation", "url"), (QStringList{"#move", "#turn"}));

    FCDocument read;
    ASSERT_TRUE(archive.ImportFile(path.toStdString().c_str(), &read));
    const FCDSceneNode* readBox = read.FindSceneNode("box");
    ASSERT_NE(readBox, nullptr);
    // The transforms are found by position, so the import has to keep the order in which they were
    // added: the translation first, then the rotation.
    const FCDAnimated* readTranslate = readBox->GetTransform(0)->GetAnimatedParameter().GetAnimated();
    const FCDAnimated* readRotate = readBox->GetTransform(1)->GetAnimatedParameter().GetAnimated();
    const FCDAnimated* readColor = read.FindLight("lamp")->GetColor().GetAnimated();
    ASSERT_TRUE(readTranslate != nullptr && readRotate != nullptr && readColor != nullptr);
    for (size_t k = 0; k < 3; ++k) {
        ExpectSameCurve(readTranslate->GetCurve(k), moves[k], "translate");
        ExpectSameCurve(readColor->GetCurve(k), glows[k], "colour");
    }
    ExpectSameCurve(readRotate->GetCurve(3), turn, "angle");
    // The channel named ANGLE alone, so the components of the axis must come back without a curve.
    EXPECT_EQ(readRotate->GetCurve(0), nullptr);
    const FCDMorphController* readMorph = read.FindController("face-morph")->GetMorphController();
    ASSERT_NE(readMorph->GetTarget(1)->GetWeight().GetAnimated(), nullptr);
    ExpectSameCurve(readMorph->GetTarget(1)->GetWeight().GetAnimated()->GetCurve(0), frowning, "weight");
    EXPECT_FALSE(readMorph->GetTarget(0)->GetWeight().IsAnimated());
    FCDENode* readWobble = read.GetExtra()->GetDefaultType()->FindTechnique("OXA")->FindChildNode("wobble");
    ASSERT_NE(readWobble, nullptr);
    ASSERT_NE(readWobble->GetAnimated().GetAnimated(), nullptr);
    ExpectSameCurve(readWobble->GetAnimated().GetAnimated()->GetCurve(0), wobbling, "extra");

    const FCDAnimationClip* readClip = read.GetAnimationClipLibrary()->GetEntity(0);
    EXPECT_FLOAT_EQ(readClip->GetStart(), 0.5f);
    EXPECT_FLOAT_EQ(readClip->GetEnd(), 3.0f);
    // These are pointers into the read document. The clip must refer to the very curves that drive
    // the read transforms, in the written order; equal copies would not pass.
    const std::vector<FCDAnimationCurve*> clipCurves = {readTranslate->GetCurve(0), readTranslate->GetCurve(1),
                                                        readTranslate->GetCurve(2), readRotate->GetCurve(3)};
    EXPECT_EQ(readClip->GetClipCurves(), clipCurves);
    EXPECT_TRUE(log.assertions.empty());

    // Another reader finds the box's translate and rotate animated; it cannot
    // resolve a morph's base geometry, so it gets the file without controllers.
    document.GetControllerLibrary()->SetTransientFlag();
    const OxColladaTools::Result info = OxColladaTools::assimpInfo(Write(document, "nodes.dae"));
    EXPECT_TRUE(info.ok()) << info.output.toStdString();
    // The word boundary keeps a count such as 20 from matching.
    EXPECT_TRUE(info.output.contains(QRegularExpression("Animation Channels:\\s+2\\b"))) << info.output.toStdString();
}

// A node "box" whose translate is driven on X, Y and Z by curves of one
// channel of animation "move", with keys at 0, 1 and 2.
struct TranslateChannelDocument {
    TranslateChannelDocument()
    {
        FCDSceneNode* scene = document.GetVisualSceneLibrary()->AddEntity();
        scene->SetDaeId("vs");
        FCDSceneNode* box = scene->AddChildNode();
        box->SetDaeId("box");
        FCDTransform* translate = box->AddTransform(FCDTransform::TRANSLATION);
        FCDAnimationChannel* channel = AddAnimationChannel(document, "move");
        for (size_t k = 0; k < 3; ++k)
            curves.push_back(DriveComponent(translate->GetAnimatedParameter(), k,
                                            AddTestCurve(channel, {{0, 1, BEZIER}, {1, 2, LINEAR}, {2, 3, BEZIER}})));
        // Fetched after the loop because the animated object is created by the first call of
        // DriveComponent.
        animated = translate->GetAnimatedParameter().GetAnimated();
    }
    // The pointers below refer to objects of this document, so they are of use only as long as the
    // struct lives.
    FCDocument document;
    std::vector<FCDAnimationCurve*> curves;
    FCDAnimated* animated = nullptr;
};

// Each case starts from three curves that agree in every key, makes one change and lists the
// channel targets it expects: one for the whole translation if the curves still fit into a common
// sampler, or one per curve.
TEST_F(FASWAnimationTest, CurvesAreWrittenAsOneSamplerOnlyWhenTheirKeysAgree)
{
    const QStringList merged = {"box/translation"};
    const QStringList apart = {"box/translation.X", "box/translation.Y", "box/translation.Z"};
    struct Case {
        const char* name;
        // A plain function pointer, which a lambda converts to only if it captures nothing. What a
        // case changes has to be reached through the parameter.
        void (*change)(TranslateChannelDocument&);
        QStringList targets;
    };
    // The two cases that shift an input enclose the tolerance for equal key times: moving the key
    // at 1 by 0.00005 still allows a common sampler, moving it by 0.0002 does not.
    const Case cases[] = {
        {"agreeing", [](TranslateChannelDocument&) {}, merged},
        {"inputs nearly equal", [](TranslateChannelDocument& d) { d.curves[1]->GetKey(1)->input += 0.00005f; }, merged},
        {"an extra key", [](TranslateChannelDocument& d) { d.curves[2]->AddKey(LINEAR)->input = 3; }, apart},
        {"inputs apart", [](TranslateChannelDocument& d) { d.curves[1]->GetKey(1)->input += 0.0002f; }, apart},
        {"a TCB key",
         [](TranslateChannelDocument& d) {
             // All three curves get the TCB key, so they still agree with one another. It is the
             // kind itself that rules out a common sampler, not a difference between the curves.
             for (FCDAnimationCurve* curve : d.curves)
                 curve->GetKey(0)->interpolation = TCB;
         },
         apart},
        {"other kinds", [](TranslateChannelDocument& d) { d.curves[0]->GetKey(1)->interpolation = STEP; }, apart},
        {"other infinity", [](TranslateChannelDocument& d) { d.curves[2]->SetPostInfinity(FUDaeInfinity::CYCLE); }, apart},
        {"a driver", [](TranslateChannelDocument& d) { d.curves[0]->SetDriver(d.animated, 1); }, apart},
        {"two curves on X",
         [](TranslateChannelDocument& d) {
             // Takes the curve off Y and adds it to X as a second one. X then has two curves and Y
             // none, so the target for X is expected twice and the one for Y not at all.
             d.animated->SetCurve(1, nullptr);
             d.animated->AddCurve(0, d.curves[1]);
         },
         {"box/translation.X", "box/translation.X", "box/translation.Z"}},
    };
    for (const Case& c : cases) {
        // A new document for each case, since the change alters the curves for good.
        TranslateChannelDocument written;
        c.change(written);
        const QJsonObject tree = OxColladaTools::elementTree(Write(written.document, "channels.dae"));
        EXPECT_EQ(AnimationAttributes(tree, "channel", "target"), c.targets) << c.name;
        EXPECT_EQ(AnimationAttributes(tree, "sampler", "id").size(), c.targets.size()) << c.name;
        // The checks below are about the names and the layout of the common sampler, which the
        // separate form does not have.
        if (c.targets != merged)
            continue;
        EXPECT_EQ(AnimationAttributes(tree, "channel", "source"), QStringList{"#move_box_translation-sampler"}) << c.name;
        // Skips the first param, so that the three of the output source are compared.
        EXPECT_EQ(AnimationAttributes(tree, "param", "name").mid(1, 3), (QStringList{"X", "Y", "Z"})) << c.name;
        // The values are interleaved key by key. Each curve has the outputs 1, 2 and 3, so the
        // first key gives 1 1 1, the second 2 2 2 and the third 3 3 3.
        EXPECT_EQ(AnimationSourceText(tree, "move_box_translation-output"), "1 1 1 2 2 2 3 3 3") << c.name;
    }
}

TEST_F(FASWAnimationTest, KeysOfOtherKindsGetTangentsCloseAroundThem)
{
    FCDocument document;
    FCDAnimationCurve* curve = AddTestCurve(AddAnimationChannel(document, "alone"), {{0, 1, BEZIER}, {2, 5, LINEAR}});
    const QJsonObject tree = OxColladaTools::elementTree(Write(document, "tangents.dae"));
    // Not driving any written value: no target, and the curve named by its place.
    EXPECT_EQ(AnimationAttributes(tree, "channel", "target"), QStringList{""});
    EXPECT_EQ(AnimationAttributes(tree, "channel", "source"), QStringList{"#alone__0-sampler"});
    // The first key is Bezier and keeps its own tangent, (0 - 0.2, 1 - 1). The second is linear,
    // so the (1.8, 4) set by AddTestCurve is not written; the file gets a point 0.0001 before the
    // key at the value of the key, (1.9999, 5).
    EXPECT_EQ(AnimationSourceText(tree, "alone__0-intangents"), "-0.2 0 1.9999 5");
    // Likewise (0 + 0.3, 1 + 1.5) for the Bezier key, and (2.0001, 5) in place of (2.3, 6.5) for
    // the linear one.
    EXPECT_EQ(AnimationSourceText(tree, "alone__0-outtangents"), "0.3 2.5 2.0001 5");
    EXPECT_EQ(AnimationSourceText(tree, "alone__0-interpolations"), "BEZIER LINEAR");
    EXPECT_EQ(AnimationAttributes(tree, "input", "semantic"),
              (QStringList{"INPUT", "OUTPUT", "INTERPOLATION", "IN_TANGENT", "OUT_TANGENT"}));
    // Writing must not add keys to the curve or drop any.
    EXPECT_EQ(curve->GetKeyCount(), 2u);
}

TEST_F(FASWAnimationTest, AClipNamesEachAnimationOfItsCurvesOnceAndKeepsItsSpanBesideItsAsset)
{
    TranslateChannelDocument written;
    // This curve drives no value, yet the clip must still name its animation.
    FCDAnimationCurve* other = AddTestCurve(AddAnimationChannel(written.document, "other"), {{0, 0, LINEAR}});
    FCDAnimationClip* clip = written.document.GetAnimationClipLibrary()->AddEntity();
    clip->SetDaeId("walk");
    clip->GetOrCreateAsset();
    clip->SetStart(1.5f);
    clip->SetEnd(4);
    // The animation "move" turns up twice with "other" in between. Comparing each curve with just
    // the one before it would list "#move" a second time.
    for (FCDAnimationCurve* curve : {written.curves[0], other, written.curves[2]})
        clip->AddClipCurve(curve);
    const QString path = Write(written.document, "clip.dae");
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    const QJsonObject tree = OxColladaTools::elementTree(path);
    EXPECT_EQ(AnimationAttributes(tree, "instance_animation", "url"), (QStringList{"#move", "#other"}));
    EXPECT_EQ(AnimationAttributes(tree, "animation_clip", "start"), QStringList{"1.5"});
    EXPECT_EQ(AnimationAttributes(tree, "animation_clip", "end"), QStringList{"4"});
}

} // namespace

// Two channels in one animation, each with its own curve, make the writer produce several sources,
// samplers and channels at once. They have to be grouped by kind and not written channel by
// channel.
TEST_F(FASWAnimationTest, AnimationOfSeveralChannelsListsSourcesThenSamplersThenChannels)
{
    FCDocument written;
    FCDSceneNode* scene = written.GetVisualSceneLibrary()->AddEntity();
    scene->SetDaeId("world");
    FCDSceneNode* box = scene->AddChildNode();
    box->SetDaeId("box");
    written.GetVisualSceneRootReference()->SetEntity(scene);
    FCDETechnique* technique = box->GetExtra()->AddType("OXA")->AddTechnique("OXA");
    FCDAnimation* animation = written.GetAnimationLibrary()->AddEntity();
    animation->SetDaeId("dials");
    for (const char* sid : {"bend", "twist"}) {
        FCDENode* dial = technique->AddParameter(sid, "0");
        // The sid makes the parameter addressable from the node that holds it: with the node id
        // "box" the targets become "box/bend" and "box/twist".
        dial->AddAttribute("sid", sid);
        DriveComponent(dial->GetAnimated(), 0, AddTestCurve(animation->AddChannel(), {{0, 0, LINEAR}, {1, 2, LINEAR}}));
    }
    const QString path = Write(written, "channels.dae");
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(path);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    QJsonArray animations;
    CollectAnimationElements(OxColladaTools::elementTree(path), "animation", animations);
    // The search also finds nested animations, so a count of one shows that both channels were
    // written into the same element.
    ASSERT_EQ(animations.size(), 1);
    QStringList tags;
    for (const QJsonValue& child : animations.at(0).toObject().value("children").toArray())
        tags << child.toObject().value("tag").toString();
    // Keeps the first of each tag, which leaves the order in which the kinds first appear. That a
    // kind does not return later on is covered by the schema check above.
    tags.removeDuplicates();
    EXPECT_EQ(tags, (QStringList{"source", "sampler", "channel"}));
    EXPECT_EQ(AnimationAttributes(OxColladaTools::elementTree(path), "channel", "target"),
              (QStringList{"box/bend", "box/twist"}));
}
