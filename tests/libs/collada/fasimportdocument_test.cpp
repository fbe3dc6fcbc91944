/*
 * Checks how the import document connects animation channels to values, and how it treats handlers
 * queued for the end of the document. A value is registered while the ids and sids around it are
 * pushed, a channel is then given a target text, and the results are read after EndElement.
 * Values, channels and curves belong to the surrounding test, so the links can be examined even
 * after the importer is gone. The handler test counts constructions, destructions and runs in
 * static counters.
 */
#include "fasimportdocument.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "fasdocobject.h"
#include "fasparsercontext.h"
#include "fasreportlog.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdenode.h"
#include "fcdocument.h"
#include "fcdparameteranimatablefloatlist.h"
#include "fcdparameteranimatablet.h"

namespace {

// Selects the value a case registers: a vector of three components, a list that can grow, or a
// single float marked as one element of an array.
enum class ValueKind { Vector3, FloatList, ArrayElement };

// One channel aimed at one registered value. The curves field is the number the channel owns,
// while curvesPerComponent is the number each component has after linking.
struct LinkCase {
    const char* what;
    std::vector<std::pair<std::string, bool>> path; // entries around the value (true: sid)
    ValueKind kind;
    const char* target;
    size_t curves;
    // The length is compared as well: {0, 0, 0, 1} also demands that the list has grown to four
    // entries.
    std::vector<size_t> curvesPerComponent;
    // Only the levels are compared, in the order the reports arrive.
    std::vector<int> reportLevels;
};

TEST(FASImportDocumentTest, ChannelsLinkToTheValuesTheirTargetsName)
{
    // Without a qualifier, three curves spread over three components. With a qualifier for one
    // component, a vector or array element takes one curve and reports the surplus at level 1,
    // while a float list entry takes them all: two curves on weights(1) give {0, 2}. A colour name
    // such as .R still reaches component 0, with a level 1 report; .Q reaches nothing and is
    // reported at level 2. A target naming another node or another array index stays unlinked
    // without a report.
    const std::vector<LinkCase> cases = {
        {"one component", {{"node1", false}, {"translate", true}}, ValueKind::Vector3, "node1/translate.X", 1, {1, 0, 0}, {}},
        {"whole value", {{"node1", false}, {"translate", true}}, ValueKind::Vector3, "node1/translate", 3, {1, 1, 1}, {}},
        {"array index", {{"node1", false}, {"translate", true}}, ValueKind::Vector3, "node1/translate(2)", 1, {0, 0, 1}, {}},
        {"colour name on a vector",
         {{"node1", false}, {"translate", true}},
         ValueKind::Vector3,
         "node1/translate.R",
         1,
         {1, 0, 0},
         {1}},
        {"unknown qualifier",
         {{"node1", false}, {"translate", true}},
         ValueKind::Vector3,
         "node1/translate.Q",
         1,
         {0, 0, 0},
         {2}},
        {"float list grows",
         {{"node1", false}, {"weights", true}},
         ValueKind::FloatList,
         "node1/weights(3)",
         1,
         {0, 0, 0, 1},
         {}},
        {"array element of another index", {{"node1", false}, {"w", true}}, ValueKind::ArrayElement, "node1/w[1]", 1, {0}, {}},
        {"array element of its index", {{"node1", false}, {"w", true}}, ValueKind::ArrayElement, "node1/w[2]", 1, {1}, {}},
        {"entity without id", {{"", false}, {"v", true}}, ValueKind::Vector3, "v.Z", 1, {0, 0, 1}, {}},
        {"other node", {{"node1", false}, {"translate", true}}, ValueKind::Vector3, "node2/translate.X", 1, {0, 0, 0}, {}},
        {"wide channel on one component",
         {{"node1", false}, {"translate", true}},
         ValueKind::Vector3,
         "node1/translate.Y",
         3,
         {0, 1, 0},
         {1}},
        {"wide channel on an unknown qualifier",
         {{"node1", false}, {"translate", true}},
         ValueKind::Vector3,
         "node1/translate.Q",
         2,
         {0, 0, 0},
         {1, 2}},
        {"wide channel on an array element", {{"node1", false}, {"w", true}}, ValueKind::ArrayElement, "node1/w[2]", 2, {1}, {1}},
        {"wide channel on a float list entry",
         {{"node1", false}, {"weights", true}},
         ValueKind::FloatList,
         "node1/weights(1)",
         2,
         {0, 2},
         {}},
    };
    for (const LinkCase& c : cases) {
        FASReportLog log;
        FCDocument document;
        // Declared before the three values that point to it, so it is destroyed after them.
        FCDENode owner(&document, nullptr);
        FCDParameterAnimatableVector3 vector(&owner);
        FCDParameterAnimatableFloatList list(&owner);
        FCDParameterAnimatableFloat element(&owner);
        // The element stands at index 2, so w[2] reaches it and w[1] does not.
        element.SetArrayElement(2);
        FCDParameterAnimatable* value = &vector;
        if (c.kind == ValueKind::FloatList)
            value = &list;
        else if (c.kind == ValueKind::ArrayElement)
            value = &element;

        // The channel gets its curves before its target, since their number decides how the target
        // is linked.
        FCDAnimationChannel* channel = document.GetAnimationLibrary()->AddEntity()->AddChannel();
        for (size_t i = 0; i < c.curves; ++i)
            channel->AddCurve();
        {
            // The scope ends the importer before the checks, so the links must outlast it.
            FASImportDocument importer(&document);
            for (const auto& entry : c.path)
                entry.second ? importer.PushSid(entry.first.c_str()) : importer.PushId(entry.first.c_str());
            // No path is passed in: the value is filed under the ids and sids pushed at this
            // moment, so this has to happen before they are popped.
            importer.RegisterAnimated(value);
            // Entries are popped in reverse, each with the call that matches its push.
            for (auto entry = c.path.rbegin(); entry != c.path.rend(); ++entry)
                entry->second ? importer.PopSid() : importer.PopId();
            importer.AddChannelTarget(channel, c.target);
            // A target that finds no value is no failure; EndElement returns true for it too.
            EXPECT_TRUE(importer.EndElement()) << c.what;
        }
        std::vector<size_t> curves;
        // A value without an animated object counts as zero curves for each component.
        for (size_t i = 0; i < value->GetComponentCount(); ++i)
            curves.push_back(value->GetAnimated() != nullptr ? value->GetAnimated()->GetCurves(i).size() : 0);
        EXPECT_EQ(curves, c.curvesPerComponent) << c.what;
        std::vector<int> levels;
        for (const FUErrorReport& report : log.reports)
            levels.push_back(report.level);
        EXPECT_EQ(levels, c.reportLevels) << c.what;
        EXPECT_TRUE(log.assertions.empty()) << c.what;
    }
}

TEST(FASImportDocumentTest, TargetsSplitAfterTheLastSlash)
{
    // Each row holds the target, the expected pointer and the expected qualifier. The qualifier
    // starts at the first dot, parenthesis or bracket after the last slash, so the dot in
    // "a.b/c(1)(2)" stays in the pointer and both indices stay together. Joining the two parts
    // gives the target back.
    const std::vector<std::vector<std::string>> cases = {
        {"node1/rot.ANGLE", "node1/rot", ".ANGLE"},
        {"node1/translate", "node1/translate", ""},
        {"a.b/c(1)(2)", "a.b/c", "(1)(2)"},
        {"m[3]", "m", "[3]"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        std::string pointer, qualifier;
        FASImportDocument::SplitTarget(c[0], pointer, qualifier);
        EXPECT_EQ(pointer, c[1]) << c[0];
        EXPECT_EQ(qualifier, c[2]) << c[0];
    }
}

TEST(FASImportDocumentTest, DriversGetTheValueAndIndex)
{
    FCDocument document;
    FCDENode owner(&document, nullptr);
    FCDParameterAnimatableVector3 vector(&owner);
    FCDAnimationChannel* channel = document.GetAnimationLibrary()->AddEntity()->AddChannel();
    FCDAnimationCurve* curve = channel->AddCurve();
    FASImportDocument importer(&document);
    importer.PushId("driver");
    importer.RegisterAnimated(&vector);
    importer.PopId();
    // Here the direction is reversed: the value feeds the channel's curve, and the index in
    // parentheses tells which component does so.
    importer.AddDriverTarget(channel, "driver(1)");
    EXPECT_TRUE(importer.EndElement());
    EXPECT_EQ(curve->GetDriver(), vector.GetAnimated());
    EXPECT_EQ(curve->GetDriverIndex(), 1);
}

// Counts its instances and post-processings.
class CountedHandler : public FASDocObject {
public:
    // Every construction is matched by one decrement in the destructor, so live returning to zero
    // shows that the importer deleted the handlers it was given.
    explicit CountedHandler(FASImportDocument& document) : FASDocObject(document) { ++live; }
    ~CountedHandler() override { --live; }
    bool PostProcess() override
    {
        // Counted before the result is returned, so a failing handler counts as run.
        ++processed;
        return result;
    }

    bool result = true;
    static int live;
    static int processed;
};
int CountedHandler::live = 0;
int CountedHandler::processed = 0;

TEST(FASImportDocumentTest, PostProcessRunsAtTheRootsEndOrNotAtAll)
{
    FCDocument document;
    // The counter is static and would otherwise keep the runs of an earlier pass.
    CountedHandler::processed = 0;
    {
        FASImportDocument importer(&document);
        // The importer takes ownership; the test does not delete the handler.
        importer.AddPostProcess(new CountedHandler(importer));
        auto* failing = new CountedHandler(importer);
        failing->result = false;
        importer.AddPostProcess(failing);
        // One failing handler is enough to make the whole call return false, though both have run.
        EXPECT_FALSE(importer.EndElement());
        EXPECT_EQ(CountedHandler::processed, 2);
        // Checked while the importer still exists, so the handlers are deleted by the end of
        // EndElement rather than by the importer's destructor.
        EXPECT_EQ(CountedHandler::live, 0);
    }
    {
        // A parse that stops early: the handlers go unrun.
        FASImportDocument importer(&document);
        importer.AddPostProcess(new CountedHandler(importer));
        FASParserContext context;
        // The root is never closed, so the parse fails before the point where handlers would run.
        const std::string truncated = "<COLLADA><library_cameras><camera id=\"c\"><extra>";
        EXPECT_FALSE(context.ParseMemory(&importer, truncated.data(), truncated.size()));
    }
    // Still the two runs of the first block; the third handler was deleted without being run.
    EXPECT_EQ(CountedHandler::processed, 2);
    EXPECT_EQ(CountedHandler::live, 0);
}

} // namespace
