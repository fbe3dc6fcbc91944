/*
 * Imports skin and morph controllers from documents built in memory and checks joints, influences,
 * morph targets and the reports issued on the way. Nested string builders produce the XML: sources
 * go into a skin or morph, which goes into a controller library followed by the geometries it
 * refers to. Import and the table tests clear the shared log first, so that the reports compared
 * belong to a single import. The table tests splice faulty parts into otherwise valid documents
 * and compare level and code, leaving line numbers out.
 */
#include "fascontroller.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "farchivesax.h"
#include "fasimportdocument.h"
#include "fasparsercontext.h"
#include "fasreportlog.h"
#include "fastestimport.h"
#include "fcdanimated.h"
#include "fcdanimationcurve.h"
#include "fcdcontroller.h"
#include "fcdgeometry.h"
#include "fcdmorphcontroller.h"
#include "fcdmorphtarget.h"
#include "fcdocument.h"
#include "fcdskincontroller.h"

namespace {

using ReportCodes = std::vector<std::pair<int, uint32_t>>;
constexpr int CONTROLLER_WARNING = FUError::WARNING_LEVEL;
constexpr int CONTROLLER_ERROR = FUError::ERROR_LEVEL;

// The element name in array decides which kind of source is read. Count and stride go to the
// accessor alone; the array carries no count, so a mismatch can only arise between its values and
// the accessor.
std::string ControllerSourceXml(const std::string& id, const std::string& values, int count, int stride,
                                const char* array = "float_array")
{
    return "<source id=\"" + id + "\"><" + array + ">" + values + "</" + array + "><technique_common><accessor count=\"" +
           std::to_string(count) + "\" stride=\"" + std::to_string(stride) + "\"/></technique_common></source>\n";
}

// Sixteen floats of n identity matrices, each moved by its index along x.
std::string BindPoses(int joints)
{
    std::string text;
    // The index is the fourth number of the first row: joint 2 starts with 1 0 0 2. The skin test
    // expects to find that number at [3][0].
    for (int j = 0; j < joints; ++j)
        text += "1 0 0 " + std::to_string(j) + " 0 1 0 0 0 0 1 0 0 0 0 1 ";
    return text;
}

// A controller library of that content, then geometry "body" (after it, as
// references may point forward).
std::string ControllerDocumentXml(const std::string& controller)
{
    // The body geometry must stay first, since the skin test compares its target with entity 0 of
    // the geometry library. Smile and frown are there for the morphs.
    return "<COLLADA version=\"1.4.1\"><library_controllers>\n" + controller +
           "</library_controllers><library_geometries><geometry id=\"body\"><mesh/></geometry>"
           "<geometry id=\"smile\"><mesh/></geometry><geometry id=\"frown\"><mesh/></geometry>"
           "</library_geometries></COLLADA>";
}

// Skin "s" over "body" with joints a, b, c named by a Name_array, weights
// "1 0.5 0.25 0.7" and the given vertex_weights content.
std::string SkinXml(const std::string& vertexWeights, const std::string& weights = "1 0.5 0.25 0.7",
                    const char* jointArray = "Name_array")
{
    // Counts values by their separators: three spaces in the default text make four weights. This
    // needs single spaces and none at the ends. Empty text is handled apart because it would
    // otherwise count as one value.
    const int weightCount = int(std::count(weights.begin(), weights.end(), ' ')) + (weights.empty() ? 0 : 1);
    return ControllerDocumentXml("<controller id=\"s\"><skin source=\"#body\">"
                                 "<bind_shape_matrix>1 0 0 5 0 1 0 0 0 0 1 0 0 0 0 1</bind_shape_matrix>\n" +
                                 ControllerSourceXml("s-joints", "a b c", 3, 1, jointArray) +
                                 ControllerSourceXml("s-poses", BindPoses(3), 3, 16) +
                                 ControllerSourceXml("s-weights", weights, weightCount, 1) +
                                 "<joints><input semantic=\"JOINT\" source=\"#s-joints\"/>"
                                 "<input semantic=\"INV_BIND_MATRIX\" source=\"#s-poses\"/></joints>\n"
                                 "<vertex_weights count=\"2\">" +
                                 vertexWeights + "</vertex_weights></skin></controller>\n");
}

const std::string JOINT_WEIGHT_INPUTS = "<input semantic=\"JOINT\" source=\"#s-joints\" offset=\"0\"/>"
                                        "<input semantic=\"WEIGHT\" source=\"#s-weights\" offset=\"1\"/>";

std::string VertexWeights(const std::string& vcount, const std::string& v, const std::string& inputs = JOINT_WEIGHT_INPUTS)
{
    // The v text holds joint and weight index pairs, and vcount says how many pairs each vertex
    // takes. With vcount 2 1 and v 0 1 1 2 0 3, the first vertex gets (0,1) and (1,2), the second
    // (0,3). The inputs come first because their offsets must be known when v is read.
    return inputs + "<vcount>" + vcount + "</vcount><v>" + v + "</v>";
}

// "joint:weight" pairs of each vertex, vertices split by "|".
std::string InfluencesText(const FCDSkinController* skin)
{
    // A space precedes each pair, and a bar each vertex but the first. So " 0:1|" means two
    // vertices, the second without influences, while empty text means either no vertex or a single
    // one without influences.
    std::ostringstream text;
    for (size_t v = 0; v < skin->GetInfluenceCount(); ++v) {
        if (v > 0)
            text << "|";
        for (const FCDSkinController::Influence& influence : skin->GetVertexInfluence(v))
            text << " " << influence.first << ":" << influence.second;
    }
    return text.str();
}

// Each test gets a fresh fixture, hence an empty document and log. The table tests use a further
// document per case and clear the log themselves, since they bypass Import.
class FASControllerTest : public ::testing::Test {
protected:
    bool Import(const std::string& bytes)
    {
        log.Clear();
        return archive.ImportFileFromMemory("in.dae", &document, bytes.data(), bytes.size());
    }
    ReportCodes Reports() const { return log.Codes(); }
    FCDController* Controller() const { return document.GetControllerLibrary()->GetEntity(0); }

    FArchiveSAX archive;
    FCDocument document;
    FASReportLog log;
};

TEST_F(FASControllerTest, ASkinGetsJointsBindPosesAndNormalisedInfluences)
{
    // Vertex 0 pairs joint 0 with weight 1 and joint 1 with weight 2; vertex 1 pairs joint 0 with
    // weight 3. Weight 0 of the source stays unused.
    ASSERT_TRUE(Import(SkinXml(VertexWeights("2 1", "0 1 1 2 0 3"))));
    EXPECT_EQ(Reports(), ReportCodes());
    FCDSkinController* skin = Controller()->GetSkinController();
    ASSERT_NE(skin, nullptr);
    // The 5 stands fourth in the first row of the file but is found at [3][0], so the matrix is
    // indexed by column first.
    EXPECT_FLOAT_EQ(skin->GetBindShapeTransform()[3][0], 5.0f);
    ASSERT_EQ(skin->GetJointCount(), 3u);
    EXPECT_EQ(skin->GetJoint(2).id, "c");
    EXPECT_FLOAT_EQ(skin->GetJoint(2).bindPoseInverse[3][0], 2.0f);
    // 0.5 and 0.25 divided by their sum; the lone 0.7 becomes 1.
    ASSERT_EQ(skin->GetInfluenceCount(), 2u);
    ASSERT_EQ(skin->GetVertexInfluence(0).size(), 2u);
    EXPECT_EQ(skin->GetVertexInfluence(0)[1].first, 1);
    EXPECT_NEAR(skin->GetVertexInfluence(0)[0].second, 0.6667f, 1e-4);
    EXPECT_NEAR(skin->GetVertexInfluence(0)[1].second, 0.3333f, 1e-4);
    EXPECT_FLOAT_EQ(skin->GetVertexInfluence(1)[0].second, 1.0f);
    // The target comes after the controller in the file.
    EXPECT_EQ(skin->GetTarget(), document.GetGeometryLibrary()->GetEntity(0));
}

TEST_F(FASControllerTest, JointNamesOrIdsAreRecordedPerSkin)
{
    for (const char* array : {"Name_array", "IDREF_array"}) {
        FCDocument target;
        // The importer is created here instead of going through the archive, because it is asked
        // after the parse whether the joints are named by sub id. Name_array should give yes and
        // IDREF_array no, which the first letter of the element name decides below.
        FASImportDocument importer(&target);
        const std::string text = SkinXml(VertexWeights("1 1", "0 0 1 0"), "1", array);
        FASParserContext context;
        context.ParseMemory(&importer, text.data(), text.size());
        const FCDSkinController* skin = target.GetControllerLibrary()->GetEntity(0)->GetSkinController();
        EXPECT_EQ(importer.AreSkinJointsBySubId(skin), array[0] == 'N') << array;
        EXPECT_EQ(skin->GetJointCount(), 3u) << array;
    }
}

// The offset cases expect the weight directly after the joint: 0 and 2, or 0 and 0, end in errors
// and no influences, whereas 1 and 2 work and the leading 9 is skipped. When v runs short, the
// later vertices remain but have no influences. Error reports don't fail the import here, which
// must return true in all cases.
TEST_F(FASControllerTest, VertexWeightsEdgeCasesAndMalformedInput)
{
    const std::string jointAt = "<input semantic=\"JOINT\" source=\"#s-joints\" offset=\"";
    const std::string weightAt = "<input semantic=\"WEIGHT\" source=\"#s-weights\" offset=\"";
    struct Case {
        const char* what;
        std::string vertexWeights;
        std::string weights;
        ReportCodes reports;
        std::string influences;
        // Replaces the declared vertex_weights count, which may disagree with the number of vcount
        // entries.
        const char* count = "2";
    };
    // With three joints, indices run from 0 to 2. Both -2 and 3 therefore become -1 with a
    // warning, while -1 itself is accepted as read. Weights aren't rescaled when their sum is near
    // 1, as with 0.5 + 0.49995 = 0.99995, nor when it is 0 and can't be divided by. Weight index 7
    // with a single weight falls back to weight 0, value 1; with no weights at all there is
    // nothing to fall back to and the pair is dropped.
    const std::vector<Case> cases = {
        {"sum close to 1 stays", VertexWeights("2 1", "0 1 1 2 2 0"), "1 0.5 0.49995", {}, " 0:0.5 1:0.49995| 2:1"},
        {"joint -1 is the bind shape", VertexWeights("1 1", "-1 0 0 0"), "1", {}, " -1:1| 0:1"},
        {"joint -2 and the count become -1",
         VertexWeights("1 1", "-2 0 3 0"),
         "1",
         {{CONTROLLER_WARNING, 104}, {CONTROLLER_WARNING, 104}},
         " -1:1| -1:1"},
        {"weight index beyond the weights falls back to 0", VertexWeights("1", "0 7"), "1", {{CONTROLLER_WARNING, 105}}, " 0:1"},
        {"incomplete last pair is dropped, its vertex left without influences",
         VertexWeights("1 1", "0 0 1"),
         "1",
         {{CONTROLLER_WARNING, 34}},
         " 0:1|"},
        {"vcount sum beyond v", VertexWeights("2 3", "0 1 1 2"), "1 0.5 0.5", {{CONTROLLER_WARNING, 34}}, " 0:0.5 1:0.5|"},
        {"weights summing to 0 stay as read", VertexWeights("2", "0 1 1 1"), "1 0", {}, " 0:0 1:0"},
        {"no weight values drop every pair",
         VertexWeights("1 1", "0 0 1 0"),
         "",
         {{CONTROLLER_WARNING, 105}, {CONTROLLER_WARNING, 105}},
         "|"},
        {"v before the offsets", "<vcount>1</vcount><v>0 0</v>", "1", {{CONTROLLER_ERROR, 6}, {CONTROLLER_ERROR, 0}}, ""},
        {"equal offsets",
         VertexWeights("1", "0 0", jointAt + "0\"/>" + weightAt + "0\"/>"),
         "1",
         {{CONTROLLER_ERROR, 6}, {CONTROLLER_ERROR, 0}},
         ""},
        {"a gap between the offsets",
         VertexWeights("1", "0 5 0", jointAt + "0\"/>" + weightAt + "2\"/>"),
         "1",
         {{CONTROLLER_ERROR, 6}, {CONTROLLER_ERROR, 0}},
         ""},
        {"an offset before both is skipped",
         VertexWeights("1", "9 0 0", jointAt + "1\"/>" + weightAt + "2\"/>"),
         "1",
         {},
         " 0:1"},
        {"input without offset",
         VertexWeights("1", "0 0", jointAt + "0\"/>" + "<input semantic=\"WEIGHT\" source=\"#s-weights\"/>"),
         "1",
         {{CONTROLLER_ERROR, 9}, {CONTROLLER_ERROR, 6}, {CONTROLLER_ERROR, 0}},
         ""},
        {"v without vcount", JOINT_WEIGHT_INPUTS + "<v>0 0</v>", "1", {{CONTROLLER_WARNING, 16}}, ""},
        {"vcount without v", JOINT_WEIGHT_INPUTS + "<vcount>1</vcount>", "1", {{CONTROLLER_ERROR, 0}}, ""},
        {"a count far beyond the input", VertexWeights("1", "0 0"), "1", {}, " 0:1", "4000000000"},
    };
    for (const Case& c : cases) {
        FCDocument fresh;
        log.Clear();
        std::string text = SkinXml(c.vertexWeights, c.weights);
        const std::string declared = "<vertex_weights count=\"2\"";
        // Relies on SkinXml writing exactly this start tag, closing quote included, so both must
        // change together. The huge count must not matter: one vcount entry still makes one
        // vertex, without a report.
        text.replace(text.find(declared), declared.size(), std::string("<vertex_weights count=\"") + c.count + "\"");
        EXPECT_TRUE(archive.ImportFileFromMemory("in.dae", &fresh, text.data(), text.size())) << c.what;
        EXPECT_EQ(Reports(), c.reports) << c.what;
        EXPECT_EQ(InfluencesText(fresh.GetControllerLibrary()->GetEntity(0)->GetSkinController()), c.influences) << c.what;
        // The log also collects assertions, and malformed input must be handled by reports without
        // triggering one.
        EXPECT_TRUE(log.assertions.empty()) << c.what;
    }
}

// Morph "m" of that method attribute and base over targets "m-targets"
// (IDREF_array) and weights "m-weights" joined by the inputs given.
std::string MorphXml(const std::string& morphAttributes, const std::string& targets, const std::string& weights,
                     const std::string& inputs)
{
    // Targets and weights are counted separately, which lets a case make them differ: smile frown
    // against 0.5 is two to one. Unlike in SkinXml, empty text would count as one value.
    const int count = int(std::count(targets.begin(), targets.end(), ' ')) + 1;
    return ControllerDocumentXml(
        "<controller id=\"m\"><morph " + morphAttributes + ">" +
        ControllerSourceXml("m-targets", targets, count, 1, "IDREF_array") +
        ControllerSourceXml("m-weights", weights, int(std::count(weights.begin(), weights.end(), ' ')) + 1, 1) + "<targets>" +
        inputs + "</targets></morph></controller>\n");
}

const std::string MORPH_INPUTS = "<input semantic=\"MORPH_TARGET\" source=\"#m-targets\"/>"
                                 "<input semantic=\"MORPH_WEIGHT\" source=\"#m-weights\"/>";

TEST_F(FASControllerTest, AMorphGetsWeightedTargetsAndItsBase)
{
    const std::string text = MorphXml("method=\"RELATIVE\" source=\"#body\"", "smile frown nothing", "0.1 0.2 0.3", MORPH_INPUTS);
    ASSERT_TRUE(Import(text));
    // The third target names no geometry.
    EXPECT_EQ(Reports(), (ReportCodes{{CONTROLLER_WARNING, 100}}));
    const FCDMorphController* morph = Controller()->GetMorphController();
    ASSERT_NE(morph, nullptr);
    EXPECT_EQ(morph->GetMethod(), FCDMorphController::RELATIVE);
    EXPECT_EQ(morph->GetBaseTarget(), document.FindGeometry("body"));
    // An unresolved target is kept with a null geometry rather than dropped, so target positions
    // go on matching weight positions.
    ASSERT_EQ(morph->GetTargetCount(), 3u);
    EXPECT_EQ(morph->GetTarget(0)->GetGeometry(), document.FindGeometry("smile"));
    EXPECT_EQ(morph->GetTarget(1)->GetGeometry(), document.FindGeometry("frown"));
    EXPECT_EQ(morph->GetTarget(2)->GetGeometry(), nullptr);
    EXPECT_FLOAT_EQ(morph->GetTarget(1)->GetWeight(), 0.2f);

    // A channel on element 1 of the weights source drives the second target.
    FCDocument animated;
    FCDAnimationCurve* curve = ImportWithAnimation(animated, text, "m-weights[1]");
    const FCDMorphController* animatedMorph = animated.GetControllerLibrary()->GetEntity(0)->GetMorphController();
    ASSERT_TRUE(animatedMorph->GetTarget(1)->GetWeight().IsAnimated());
    EXPECT_EQ(animatedMorph->GetTarget(1)->GetWeight().GetAnimated()->GetCurve(0), curve);
    EXPECT_FALSE(animatedMorph->GetTarget(0)->GetWeight().IsAnimated());
}

// An error about the inputs as a whole leaves the morph in place with its method but without
// targets. A stray input is milder: an unknown semantic or a missing source is reported, and the
// valid inputs beside it still build the target. The method is NORMALIZED both for an unknown
// value and for an absent attribute.
TEST_F(FASControllerTest, MorphMethodsAndFaults)
{
    struct Case {
        const char* what;
        std::string attributes;
        std::string targets;
        std::string inputs;
        ReportCodes reports;
        FCDMorphController::Method method;
        size_t targetCount;
    };
    const std::string source = "source=\"#body\" ";
    const std::vector<Case> cases = {
        {"other method", source + "method=\"SOMETHING\"", "smile", MORPH_INPUTS, {}, FCDMorphController::NORMALIZED, 1},
        {"no base", "method=\"RELATIVE\"", "smile", MORPH_INPUTS, {{CONTROLLER_WARNING, 98}}, FCDMorphController::RELATIVE, 1},
        {"no inputs", source, "smile", "", {{CONTROLLER_ERROR, 6}}, FCDMorphController::NORMALIZED, 0},
        {"weights source missing",
         source,
         "smile",
         "<input semantic=\"TARGET\" source=\"#m-targets\"/><input semantic=\"WEIGHT\" source=\"#elsewhere\"/>",
         {{CONTROLLER_ERROR, 6}},
         FCDMorphController::NORMALIZED,
         0},
        {"unknown semantic",
         source,
         "smile",
         MORPH_INPUTS + "<input semantic=\"OTHER\" source=\"#m-targets\"/><input semantic=\"MORPH_TARGET\"/>",
         {{CONTROLLER_WARNING, 99}, {CONTROLLER_ERROR, 9}},
         FCDMorphController::NORMALIZED,
         1},
        {"sizes differ", source, "smile frown", MORPH_INPUTS, {{CONTROLLER_ERROR, 14}}, FCDMorphController::NORMALIZED, 0},
        {"sources of the wrong kinds",
         source,
         "smile",
         "<input semantic=\"MORPH_TARGET\" source=\"#m-weights\"/><input semantic=\"MORPH_WEIGHT\" source=\"#m-targets\"/>",
         {{CONTROLLER_ERROR, 10}},
         FCDMorphController::NORMALIZED,
         0},
        {"one source for both",
         source,
         "smile",
         "<input semantic=\"MORPH_TARGET\" source=\"#m-weights\"/><input semantic=\"MORPH_WEIGHT\" source=\"#m-weights\"/>",
         {{CONTROLLER_ERROR, 6}},
         FCDMorphController::NORMALIZED,
         0},
    };
    for (const Case& c : cases) {
        FCDocument fresh;
        log.Clear();
        const std::string text = MorphXml(c.attributes, c.targets, "0.5", c.inputs);
        EXPECT_TRUE(archive.ImportFileFromMemory("in.dae", &fresh, text.data(), text.size())) << c.what;
        EXPECT_EQ(Reports(), c.reports) << c.what;
        const FCDMorphController* morph = fresh.GetControllerLibrary()->GetEntity(0)->GetMorphController();
        EXPECT_EQ(morph->GetMethod(), c.method) << c.what;
        EXPECT_EQ(morph->GetTargetCount(), c.targetCount) << c.what;
    }
}

TEST_F(FASControllerTest, AnElementOtherThanControllerFailsTheImport)
{
    // The wrong element is reported as an error and, unlike the faults inside a controller tested
    // above, makes the import return false.
    const std::string text = "<COLLADA version=\"1.4.1\"><library_controllers><skin/></library_controllers></COLLADA>";
    EXPECT_FALSE(Import(text));
    // Then the failed import's own report.
    EXPECT_EQ(Reports(), (ReportCodes{{CONTROLLER_ERROR, 3}, {CONTROLLER_ERROR, 1}}));
}

TEST_F(FASControllerTest, ALaterPartReplacesTheEarlierOne)
{
    // The skin, released by the morph, is left alone in post-processing.
    ASSERT_TRUE(Import(ControllerDocumentXml("<controller id=\"c\"><skin source=\"#body\"/>"
                                             "<morph source=\"#body\"/></controller>")));
    // The controller keeps one part, so reading the morph leaves no skin to ask for. The morph's
    // base is still found although the geometries come later in the document.
    EXPECT_EQ(Controller()->GetSkinController(), nullptr);
    ASSERT_NE(Controller()->GetMorphController(), nullptr);
    EXPECT_EQ(Controller()->GetMorphController()->GetBaseTarget(), document.FindGeometry("body"));
}

} // namespace
