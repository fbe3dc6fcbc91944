/*
 * Builds small COLLADA documents as text, imports them from memory and checks the curves, links,
 * clips and reports that result. The string builders nest: sources, a sampler and a channel make
 * up an animation, and AnimationDocumentXml puts it ahead of a scene whose node "n" the channels
 * target. The fixture's Import clears the shared log first, so Reports() covers the latest import
 * only. The fixture's document is not reset, which is why looping tests import into a fresh
 * FCDocument and hand it to Curve(). Reports are compared as ordered pairs of level and code.
 */
#include "fasanimation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationclip.h"
#include "fcdanimationcurve.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcdtransform.h"

namespace {

using AnimationReports = std::vector<std::pair<int, uint32_t>>;
// Held as int to match the first half of an AnimationReports pair.
constexpr int ANIMATION_WARNING = FUError::WARNING_LEVEL;
constexpr int ANIMATION_ERROR = FUError::ERROR_LEVEL;

// Count and stride are written as given and not derived from the values, so a test can declare an
// accessor that disagrees with its data. The closing newline matters to the tests that check line
// numbers.
std::string AnimationSourceXml(const std::string& id, const std::string& values, int count, int stride,
                               const char* array = "float_array", const std::string& techniques = std::string())
{
    return "<source id=\"" + id + "\"><" + array + ">" + values + "</" + array + "><technique_common><accessor count=\"" +
           std::to_string(count) + "\" stride=\"" + std::to_string(stride) + "\"/></technique_common>" + techniques +
           "</source>\n";
}

// The inputs are a list of pairs and not a map, so their order is kept and a semantic can occur
// twice, as the "input twice" case needs. Sources are passed as bare ids; the "#" is added here.
std::string SamplerXml(const std::string& id, const std::vector<std::pair<std::string, std::string>>& inputs)
{
    std::string text = "<sampler id=\"" + id + "\">";
    for (const auto& input : inputs)
        text += "<input semantic=\"" + input.first + "\" source=\"#" + input.second + "\"/>";
    return text + "</sampler>\n";
}

std::string ChannelXml(const std::string& sampler, const std::string& target = "n/t.X")
{
    return "<channel source=\"#" + sampler + "\" target=\"" + target + "\"/>\n";
}

// Animations of that content, then a node "n" with translate "t" and rotate "r".
std::string AnimationDocumentXml(const std::string& animations, const std::string& clips = std::string())
{
    return "<COLLADA version=\"1.4.1\">\n<library_animation_clips>" + clips +
           "</library_animation_clips>\n<library_animations>\n" + animations +
           "</library_animations>\n<library_visual_scenes><visual_scene id=\"scene\"><node id=\"n\">"
           "<translate sid=\"t\">1 2 3</translate><rotate sid=\"r\">0 0 1 45</rotate></node></visual_scene>"
           "</library_visual_scenes></COLLADA>";
}

// Inputs 0 1 2 and the given outputs and sampler inputs beyond INPUT and OUTPUT,
// the channel driving the translate as a whole.
std::string OneSamplerAnimation(const std::string& outputs, int outputCount, int stride, const std::string& extraSources = {},
                                const std::vector<std::pair<std::string, std::string>>& extraInputs = {})
{
    std::vector<std::pair<std::string, std::string>> inputs = {{"INPUT", "in"}, {"OUTPUT", "out"}};
    // Extra inputs go after the two standard ones; the sources they name have to be passed in
    // extraSources, which is written ahead of the sampler.
    inputs.insert(inputs.end(), extraInputs.begin(), extraInputs.end());
    return "<animation id=\"a\">" + AnimationSourceXml("in", "0 1 2", 3, 1) +
           AnimationSourceXml("out", outputs, outputCount, stride) + extraSources + SamplerXml("s", inputs) +
           ChannelXml("s", "n/t") + "</animation>\n";
}

class FASAnimationTest : public ::testing::Test {
protected:
    // Without a target document the fixture's own is filled, which is the one that Animation()
    // and, by default, Curve() read.
    bool Import(const std::string& bytes, FCDocument* into = nullptr)
    {
        log.Clear();
        return archive.ImportFileFromMemory("in.dae", into != nullptr ? into : &document, bytes.data(), bytes.size());
    }
    // Line numbers are dropped here; tests that care about them read the log's entries or reports
    // directly.
    AnimationReports Reports() const { return log.Codes(); }
    FCDAnimation* Animation(size_t index = 0) const { return document.GetAnimationLibrary()->GetEntity(index); }
    // Looks only at the first channel of the first top-level animation and checks no count, so a
    // test has to be sure that the channel and the curve exist.
    FCDAnimationCurve* Curve(size_t curve = 0, const FCDocument* from = nullptr) const
    {
        const FCDocument& read = from != nullptr ? *from : document;
        return read.GetAnimationLibrary()->GetEntity(0)->GetChannel(0)->GetCurve(curve);
    }

    FArchiveSAX archive;
    FCDocument document;
    FASReportLog log;
};

TEST_F(FASAnimationTest, AQualifiedTargetTakesTheFirstOfAWiderSamplersCurvesWithAWarning)
{
    struct Case {
        const char* target;
        int stride;
        size_t transform; // 0 the translate, 1 the rotate
        std::vector<size_t> curvesPerComponent;
        AnimationReports reports;
    };
    const AnimationReports wider = {{ANIMATION_WARNING, 124}};
    // A stride of N gives N curves. "n/t.Y" with stride 3 links one of its three to component 1
    // and warns, while unqualified "n/t" with stride 2 spreads its curves over X and Y and leaves
    // Z bare without a warning. The qualifier in "n/t.Q" matches no component, so an error follows
    // the warning and nothing is linked.
    const std::vector<Case> cases = {
        {"n/t.X", 1, 0, {1, 0, 0}, {}},
        {"n/t.Y", 3, 0, {0, 1, 0}, wider},
        {"n/t(2)", 2, 0, {0, 0, 1}, wider},
        {"n/t", 3, 0, {1, 1, 1}, {}},
        {"n/t", 2, 0, {1, 1, 0}, {}},
        {"n/r.ANGLE", 4, 1, {0, 0, 0, 1}, wider},
        {"n/t.Q", 3, 0, {0, 0, 0}, {{ANIMATION_WARNING, 124}, {ANIMATION_ERROR, FUError::CUSTOM_MESSAGE}}},
    };
    for (const Case& c : cases) {
        // Writes two keys' worth of consecutive numbers: stride 3 gives "1 2 3 4 5 6".
        std::string outputs = "1";
        for (int i = 2; i <= 2 * c.stride; ++i)
            outputs += " " + std::to_string(i);
        const std::string before = "<animation id=\"a\">" + AnimationSourceXml("in", "0 1", 2, 1) +
                                   AnimationSourceXml("out", outputs, 2, c.stride) +
                                   SamplerXml("s", {{"INPUT", "in"}, {"OUTPUT", "out"}});
        const std::string text = AnimationDocumentXml(before + ChannelXml("s", c.target) + "</animation>\n");
        FCDocument read;
        ASSERT_TRUE(Import(text, &read)) << c.target;
        EXPECT_EQ(Reports(), c.reports) << c.target;
        EXPECT_TRUE(log.assertions.empty()) << c.target;
        // The warning points at the channel.
        const uint32_t channelLine = uint32_t(std::count(text.begin(), text.begin() + text.find("<channel"), '\n') + 1);
        for (const FUErrorReport& report : log.reports) {
            if (report.code == 124) {
                EXPECT_EQ(report.line, channelLine) << c.target;
            }
        }
        const FCDAnimated* animated = read.FindSceneNode("n")->GetTransform(c.transform)->GetAnimatedParameter().GetAnimated();
        std::vector<size_t> curves;
        // A transform without an animated object counts as zero curves per component, so the row
        // that links nothing passes whether or not such an object was created.
        for (size_t i = 0; i < c.curvesPerComponent.size(); ++i)
            curves.push_back(animated != nullptr ? animated->GetCurves(i).size() : 0);
        EXPECT_EQ(curves, c.curvesPerComponent) << c.target;
        // Only the channel's first curve is linked past a qualifier.
        if (animated != nullptr && !c.reports.empty()) {
            // Rows without reports are left out, because an unqualified target links a different
            // curve to each component and the comparison with curve 0 would fail.
            for (size_t i = 0; i < c.curvesPerComponent.size(); ++i) {
                for (const FCDAnimationCurve* curve : animated->GetCurves(i))
                    EXPECT_EQ(curve, Curve(0, &read)) << c.target;
            }
        }
    }
}

TEST_F(FASAnimationTest, ThreeCurvesOfBezierKeysGetTangentsAThirdOfTheWayToTheirNeighbours)
{
    ASSERT_TRUE(Import(AnimationDocumentXml(OneSamplerAnimation("1 2 3 4 5 6 7 8 9", 3, 3))));
    EXPECT_EQ(Reports(), AnimationReports());
    ASSERT_EQ(Animation()->GetChannelCount(), 1u);
    ASSERT_EQ(Animation()->GetChannel(0)->GetCurveCount(), 3u);
    // Outputs are interleaved by key: key i of curve k holds 1 + 3i + k, so key 1 of curve 2 is 1
    // + 3 + 2 = 6.
    for (size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(Curve(k)->GetKeyCount(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Curve(k)->GetKey(i)->interpolation, FUDaeInterpolation::BEZIER);
            EXPECT_FLOAT_EQ(Curve(k)->GetKey(i)->input, float(i));
            EXPECT_FLOAT_EQ(Curve(k)->GetKey(i)->output, float(1 + i * 3 + k));
        }
    }
    const FCDAnimationKey* middle = Curve(0)->GetKey(1);
    // Key 1 is at input 1 with neighbours at 0 and 2, so its tangents lie at 1 - 1/3 and 1 + 1/3.
    // Their y is the key's own output, which makes the default tangents flat.
    EXPECT_FLOAT_EQ(middle->inTangent.x, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(middle->outTangent.x, 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(middle->inTangent.y, 4.0f);
    // The outer tangents of the end keys have no neighbour to lean on and still reach a third of a
    // unit outwards: 0 - 1/3 and 2 + 1/3.
    EXPECT_FLOAT_EQ(Curve(0)->GetKey(0)->inTangent.x, -1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Curve(0)->GetKey(2)->outTangent.x, 7.0f / 3.0f);
}

TEST_F(FASAnimationTest, NamedInterpolationsComeFirstAndMissingOutputsAreZero)
{
    // Two names and two outputs meet three inputs. The input source decides the number of keys, so
    // the third key exists with BEZIER and output 0 as its fallbacks.
    const std::string names = AnimationSourceXml("ip", "LINEAR STEP", 2, 1, "Name_array");
    ASSERT_TRUE(Import(AnimationDocumentXml(OneSamplerAnimation("4 5", 2, 1, names, {{"INTERPOLATION", "ip"}}))));
    ASSERT_EQ(Curve()->GetKeyCount(), 3u);
    EXPECT_EQ(Curve()->GetKey(0)->interpolation, FUDaeInterpolation::LINEAR);
    EXPECT_EQ(Curve()->GetKey(1)->interpolation, FUDaeInterpolation::STEP);
    EXPECT_EQ(Curve()->GetKey(2)->interpolation, FUDaeInterpolation::BEZIER);
    EXPECT_FLOAT_EQ(Curve()->GetKey(1)->output, 5.0f);
    EXPECT_FLOAT_EQ(Curve()->GetKey(2)->output, 0.0f);
}

TEST_F(FASAnimationTest, TangentSourcesAreOffsetsOrPointsAndOtherStridesAreIgnored)
{
    struct Case {
        int stride;
        const char* values;
        FMVector2 inTangent, outTangent;
    };
    // Key 1 has output 5, neighbours at 0 and 2: default tangents (2/3, 5) and (4/3, 5).
    const Case cases[] = {
        {1, "0 2 0", {2.0f / 3.0f, 3.0f}, {4.0f / 3.0f, 7.0f}},
        {2, "0 0 0.5 6 0 0", {0.5f, 6.0f}, {0.5f, 6.0f}},
        {3, "1 1 1 1 1 1 1 1 1", {2.0f / 3.0f, 5.0f}, {4.0f / 3.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        FCDocument read;
        // Both tangent sources get the same numbers, which brings out the sign rule. With stride 1
        // the 2 is an offset, subtracted on the way in (5 - 2 = 3) and added on the way out (5 + 2
        // = 7), while x keeps its default. With stride 2 the pair 0.5 6 is an absolute point for
        // both sides, and stride 3 leaves the defaults.
        const std::string tangents =
            AnimationSourceXml("it", c.values, 3, c.stride) + AnimationSourceXml("ot", c.values, 3, c.stride);
        ASSERT_TRUE(Import(
            AnimationDocumentXml(OneSamplerAnimation("4 5 6", 3, 1, tangents, {{"IN_TANGENT", "it"}, {"OUT_TANGENT", "ot"}})),
            &read));
        const FCDAnimationKey* key = Curve(0, &read)->GetKey(1);
        EXPECT_FLOAT_EQ(key->inTangent.x, c.inTangent.x) << c.stride;
        EXPECT_FLOAT_EQ(key->inTangent.y, c.inTangent.y) << c.stride;
        EXPECT_FLOAT_EQ(key->outTangent.x, c.outTangent.x) << c.stride;
        EXPECT_FLOAT_EQ(key->outTangent.y, c.outTangent.y) << c.stride;
    }
}

TEST_F(FASAnimationTest, TcbKeysTakeTheirValuesAndEasesOthersKeepTheirs)
{
    // Values are matched by key position and not by counting TCB keys. The 9s belong to the BEZIER
    // key in the middle and must be passed over, not handed to the next TCB key.
    const std::string sources = AnimationSourceXml("ip", "TCB BEZIER TCB", 3, 1, "Name_array") +
                                AnimationSourceXml("tcb", "0.1 0.2 0.3 9 9 9", 2, 3) +
                                AnimationSourceXml("ease", "0.4 0.6 9 9 0.7 0.8", 3, 2);
    ASSERT_TRUE(Import(AnimationDocumentXml(
        OneSamplerAnimation("4 5 6", 3, 1, sources, {{"INTERPOLATION", "ip"}, {"TCB", "tcb"}, {"EASE_IN_OUT", "ease"}}))));
    const FCDAnimationKey* first = Curve()->GetKey(0);
    EXPECT_FLOAT_EQ(first->tension, 0.1f);
    EXPECT_FLOAT_EQ(first->bias, 0.3f);
    EXPECT_FLOAT_EQ(first->easeOut, 0.6f);
    EXPECT_FLOAT_EQ(Curve()->GetKey(1)->tension, 0.0f);
    // Only two keys' worth of TCB values: the last key keeps its defaults.
    const FCDAnimationKey* last = Curve()->GetKey(2);
    // Continuity is still at its default of 0.5, yet easeIn comes from the third ease pair: the
    // two sources are applied independently, and one running short does not hold back the other.
    EXPECT_FLOAT_EQ(last->continuity, 0.5f);
    EXPECT_FLOAT_EQ(last->easeIn, 0.7f);
}

TEST_F(FASAnimationTest, TheInputSourcesMayaTechniqueSetsTheInfinities)
{
    const std::string maya = "<technique profile=\"MAYA\"><pre_infinity>CYCLE</pre_infinity>"
                             "<post_infinity>OSCILLATE</post_infinity></technique>";
    const std::string other = "<technique profile=\"OTHER\"><pre_infinity>LINEAR</pre_infinity></technique>";
    // An unknown profile and an unknown infinity name both end in CONSTANT, and neither may leave
    // a report.
    const std::pair<std::string, std::pair<FUDaeInfinity::Infinity, FUDaeInfinity::Infinity>> cases[] = {
        {maya, {FUDaeInfinity::CYCLE, FUDaeInfinity::OSCILLATE}},
        {other, {FUDaeInfinity::CONSTANT, FUDaeInfinity::CONSTANT}},
        {"<technique profile=\"MAYA\"><post_infinity>SIDEWAYS</post_infinity></technique>",
         {FUDaeInfinity::CONSTANT, FUDaeInfinity::CONSTANT}},
    };
    for (const auto& c : cases) {
        FCDocument read;
        const std::string animation = "<animation>" + AnimationSourceXml("in", "0 1", 2, 1, "float_array", c.first) +
                                      AnimationSourceXml("out", "0 1 0 1", 2, 2) +
                                      SamplerXml("s", {{"INPUT", "in"}, {"OUTPUT", "out"}}) + ChannelXml("s", "n/t") +
                                      "</animation>";
        ASSERT_TRUE(Import(AnimationDocumentXml(animation), &read));
        EXPECT_EQ(Reports(), AnimationReports()) << c.first;
        // Stride 2 makes two curves out of one input source, and each of them has to receive that
        // source's infinities.
        for (size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(Curve(k, &read)->GetPreInfinity(), c.second.first) << c.first;
            EXPECT_EQ(Curve(k, &read)->GetPostInfinity(), c.second.second) << c.first;
        }
    }
}

TEST_F(FASAnimationTest, SamplersAndSourcesAreFoundInEnclosingAnimationsDeclaredBefore)
{
    const std::string outer = AnimationSourceXml("in", "0 1", 2, 1) + AnimationSourceXml("out", "5 6", 2, 1) +
                              SamplerXml("s", {{"INPUT", "in"}, {"OUTPUT", "out"}});
    // The inner animation has no sources of its own. Channel "s" needs the outer sampler, and the
    // inner sampler "s2" needs the outer sources, so lookups have to climb for both.
    const std::string inner = "<animation id=\"inner\">" + SamplerXml("s2", {{"INPUT", "in"}, {"OUTPUT", "out"}}) +
                              ChannelXml("s", "n/t.X") + ChannelXml("s2", "n/t.Y") + ChannelXml("later", "n/t.Z") +
                              "</animation>";
    // Sampler "later" is declared after both channels that name it, one inside the inner animation
    // and one in the outer, hence the two 139 errors below.
    const std::string animation = "<animation id=\"outer\">" + outer + inner + ChannelXml("later") +
                                  SamplerXml("later", {{"INPUT", "in"}, {"OUTPUT", "out"}}) + "</animation>";
    ASSERT_TRUE(Import(AnimationDocumentXml(animation)));
    EXPECT_EQ(Reports(), (AnimationReports{{ANIMATION_ERROR, 139}, {ANIMATION_ERROR, 139}}));
    // A refused channel is not kept: the outer animation ends up with none, and the inner one with
    // two of its three.
    EXPECT_EQ(Animation()->GetChannelCount(), 0u);
    ASSERT_EQ(Animation()->GetChildrenCount(), 1u);
    const FCDAnimation* nested = Animation()->GetChild(0);
    EXPECT_EQ(nested->GetDaeId(), "inner");
    ASSERT_EQ(nested->GetChannelCount(), 2u);
    EXPECT_FLOAT_EQ(nested->GetChannel(1)->GetCurve(0)->GetKey(1)->output, 6.0f);
    // The channels drive the node's translate.
    FCDAnimated* translate = document.FindSceneNode("n")->GetTransform(0)->GetAnimatedParameter().GetAnimated();
    ASSERT_NE(translate, nullptr);
    EXPECT_EQ(translate->GetCurve(0), nested->GetChannel(0)->GetCurve(0));
    EXPECT_EQ(translate->GetCurve(1), nested->GetChannel(1)->GetCurve(0));
    // Z stays empty because its channel named the sampler that was declared too late.
    EXPECT_EQ(translate->GetCurve(2), nullptr);
}

TEST_F(FASAnimationTest, ADriverInputDrivesTheCurvesAndUnknownSemanticsAreWarnedAbout)
{
    // The driver "#n/t(1)" points at component 1 of the node's translate, which stands further
    // down the document. The WOBBLE input and the param child are the two things the sampler
    // should not hold, and two warnings are expected.
    const std::string animation = "<animation>" + AnimationSourceXml("in", "0 1", 2, 1) +
                                  AnimationSourceXml("out", "0 90", 2, 1) +
                                  "<sampler id=\"s\"><input semantic=\"INPUT\" source=\"#in\"/>"
                                  "<input semantic=\"OUTPUT\" source=\"#out\"/><input semantic=\"DRIVER\" source=\"#n/t(1)\"/>"
                                  "<input semantic=\"WOBBLE\" source=\"#in\"/><param/></sampler>" +
                                  ChannelXml("s", "n/r.ANGLE") + "</animation>";
    ASSERT_TRUE(Import(AnimationDocumentXml(animation)));
    EXPECT_EQ(Reports(), (AnimationReports{{ANIMATION_WARNING, 158}, {ANIMATION_WARNING, 158}}));
    const FCDSceneNode* node = document.FindSceneNode("n");
    EXPECT_EQ(Curve()->GetDriver(), node->GetTransform(0)->GetAnimatedParameter().GetAnimated());
    EXPECT_EQ(Curve()->GetDriverIndex(), 1);
    FCDAnimated* rotate = node->GetTransform(1)->GetAnimatedParameter().GetAnimated();
    ASSERT_NE(rotate, nullptr);
    // A rotate has the axis as components 0 to 2 and the angle as component 3.
    EXPECT_EQ(rotate->GetCurve(3), Curve());
}

TEST_F(FASAnimationTest, AClipJoinsTheCurvesOfItsAnimationsAndTheirNestedOnes)
{
    const std::string sources = AnimationSourceXml("in", "0 1", 2, 1) + AnimationSourceXml("out", "0 1", 2, 1) +
                                SamplerXml("s", {{"INPUT", "in"}, {"OUTPUT", "out"}});
    // Both top-level animations declare the ids "in", "out" and "s". Samplers and sources are
    // looked up through the enclosing animations, so the repeated ids must not clash or be
    // reported.
    const std::string animations = "<animation id=\"top\">" + sources + ChannelXml("s") + "<animation id=\"left\">" +
                                   ChannelXml("s", "n/t.Y") + "<animation id=\"deep\">" + ChannelXml("s", "n/t.Z") +
                                   "</animation></animation><animation id=\"right\">" + ChannelXml("s", "n/r.ANGLE") +
                                   "</animation></animation>\n<animation id=\"apart\">" + sources + ChannelXml("s") +
                                   "</animation>";
    const std::string clips = "<animation_clip id=\"walk\" start=\"0.5\" end=\"2\"><asset/><instance_animation url=\"#top\"/>"
                              "<instance_animation url=\"#nowhere\"/><instance_animation/></animation_clip>";
    ASSERT_TRUE(Import(AnimationDocumentXml(animations, clips)));
    EXPECT_EQ(Reports(), (AnimationReports{{ANIMATION_ERROR, 9}, {ANIMATION_WARNING, 7}}));
    const FCDAnimationClip* clip = document.GetAnimationClipLibrary()->GetEntity(0);
    EXPECT_FLOAT_EQ(clip->GetStart(), 0.5f);
    EXPECT_FLOAT_EQ(clip->GetEnd(), 2.0f);
    // Three instance elements are written and two count, so one of the two that lead to no
    // animation still holds a place, although it adds no curves.
    EXPECT_EQ(clip->GetAnimationInstanceCount(), 2u);
    const FCDAnimation* top = Animation(0);
    // Curves are joined level by level: top's own, then those of left and right, and only then the
    // one of deep. Walking depth first would put deep ahead of right and fail the comparison.
    const std::vector<FCDAnimationCurve*> expected = {
        top->GetChannel(0)->GetCurve(0), top->GetChild(0)->GetChannel(0)->GetCurve(0),
        top->GetChild(1)->GetChannel(0)->GetCurve(0), top->GetChild(0)->GetChild(0)->GetChannel(0)->GetCurve(0)};
    EXPECT_EQ(clip->GetClipCurves(), expected);
    // An animation the clip does not instance stays out of it, even though it has the same
    // content.
    EXPECT_EQ(Animation(1)->GetChannel(0)->GetCurve(0)->GetClipCount(), 0u);
}

TEST_F(FASAnimationTest, MalformedSamplersAreReportedAndGiveCurvesWithoutKeys)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> inputs;
        AnimationReports reports;
        size_t curves, keys;
    };
    // The curve count follows the output's stride of 2 and falls to 1 when there is no usable
    // float output. Keys vanish when the input is missing, unknown or of names, and also when the
    // output is absent. An output of the wrong type, a bad interpolation source or a repeated
    // INPUT still leaves both keys.
    const Case cases[] = {
        {"no input", {{"OUTPUT", "out"}}, {{ANIMATION_ERROR, 6}}, 2, 0},
        {"no output", {{"INPUT", "in"}}, {{ANIMATION_ERROR, 6}}, 1, 0},
        {"unknown source", {{"INPUT", "nothing"}, {"OUTPUT", "out"}}, {{ANIMATION_ERROR, 6}}, 2, 0},
        {"names as input", {{"INPUT", "names"}, {"OUTPUT", "out"}}, {{ANIMATION_ERROR, 10}}, 2, 0},
        {"floats as names", {{"INPUT", "in"}, {"OUTPUT", "out"}, {"INTERPOLATION", "in"}}, {{ANIMATION_ERROR, 10}}, 2, 2},
        {"names as output", {{"INPUT", "in"}, {"OUTPUT", "names"}}, {{ANIMATION_ERROR, 10}}, 1, 2},
        {"input twice", {{"INPUT", "in"}, {"INPUT", "in"}, {"OUTPUT", "out"}}, {{ANIMATION_ERROR, 0}}, 2, 2},
    };
    for (const Case& c : cases) {
        FCDocument read;
        const std::string animation = "<animation>" + AnimationSourceXml("in", "0 1", 2, 1) +
                                      AnimationSourceXml("out", "0 1 2 3", 2, 2) +
                                      AnimationSourceXml("names", "LINEAR STEP", 2, 1, "Name_array") + SamplerXml("s", c.inputs) +
                                      ChannelXml("s", "n/t") + "</animation>";
        ASSERT_TRUE(Import(AnimationDocumentXml(animation), &read)) << c.name;
        EXPECT_EQ(Reports(), c.reports) << c.name;
        const FCDAnimationChannel* channel = read.GetAnimationLibrary()->GetEntity(0)->GetChannel(0);
        // Stops on a wrong count before curve 0 is read; every row expects at least one curve.
        ASSERT_EQ(channel->GetCurveCount(), c.curves) << c.name;
        EXPECT_EQ(channel->GetCurve(0)->GetKeyCount(), c.keys) << c.name;
        EXPECT_TRUE(log.assertions.empty()) << c.name;
    }
}

TEST_F(FASAnimationTest, AnOutputWiderThanTheFileCouldHoldGivesNoCurves)
{
    // One value is declared with a stride of 2000000000, which taken at its word would ask for two
    // billion curves. The channel has to refuse on the declared size before making any.
    const std::string animation = "<animation>" + AnimationSourceXml("in", "0 1", 2, 1) +
                                  AnimationSourceXml("out", "1", 1, 2000000000) +
                                  SamplerXml("s", {{"INPUT", "in"}, {"OUTPUT", "out"}}) + ChannelXml("s", "n/t") + "</animation>";
    ASSERT_TRUE(Import(AnimationDocumentXml(animation)));
    // The source's own size warning, then the channel's refusal.
    EXPECT_EQ(Reports(), (AnimationReports{{ANIMATION_WARNING, 14}, {ANIMATION_ERROR, 14}}));
    // The channel itself remains, only without curves, so code that walks channels cannot assume
    // that a first curve exists.
    ASSERT_EQ(Animation()->GetChannelCount(), 1u);
    EXPECT_EQ(Animation()->GetChannel(0)->GetCurveCount(), 0u);
}

TEST_F(FASAnimationTest, AnUnknownSourceIsReportedAtItsLine)
{
    const std::string animation = "<animation>" + AnimationSourceXml("out", "0 1", 2, 1) +
                                  "<sampler id=\"s\">\n<input semantic=\"OUTPUT\" source=\"#out\"/>\n"
                                  "<input semantic=\"INPUT\" source=\"#gone\"/>\n</sampler>" +
                                  ChannelXml("s") + "</animation>";
    ASSERT_TRUE(Import(AnimationDocumentXml(animation)));
    // Taking the front of an empty list would be undefined, so the test stops here if nothing was
    // reported.
    ASSERT_FALSE(log.reports.empty());
    EXPECT_EQ(log.Entries().front(), (FASReportLog::Entry{ANIMATION_ERROR, 6, 7}));
}

TEST_F(FASAnimationTest, MisnamedAnimationsAndClipsFailTheImport)
{
    EXPECT_FALSE(Import(AnimationDocumentXml("<animations id=\"a\"/>")));
    // The failed import is reported as unreadable at its end.
    const AnimationReports misnamed = {{ANIMATION_ERROR, 3}, {ANIMATION_ERROR, 1}};
    EXPECT_EQ(Reports(), misnamed);
    // The second import gets its own document, since the fixture's has already been the target of
    // a failed one. The same archive object is used again and has to report the same two errors
    // for the clip library.
    FCDocument read;
    EXPECT_FALSE(Import(AnimationDocumentXml("", "<clip id=\"c\"/>"), &read));
    EXPECT_EQ(Reports(), misnamed);
    EXPECT_TRUE(log.assertions.empty());
}

} // namespace
