/*
 * Saves a figure's layers as a preset script and compares its text and the returned code with what
 * the scene and the options frame call for. The fixture empties the figure's layer group and
 * selects the figure; a test then adds layers, may apply the options frame, and calls save. The
 * choice of layers passes from frame to filter through the static OxStrinderLayerSelection, and
 * the figure through the scene's primary selection. Both outlast a single save, so the order of
 * steps within a test matters.
 */
#include "oxapp.h"
#include "oxfileiosettings.h"
#include "oxfloatproperty.h"
#include "oxpanemgr.h"
#include "oxq3checklistitem.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstrinderfilter.h"
#include "oxstrinderfilterframe.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayergroup.h"
#include "oxstrinderlayerselection.h"
#include "oxstrindernodedata.h"
#include "oxstrinderpane.h"
#include "oxstrinderpose.h"
#include "strinderpanetest.h"
#include "strindertest.h"

#include <QFile>
#include <QRadioButton>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace {

// A figure in a shown main window whose Strinder layers are saved as presets.
class StrinderFilterWriter : public oxtest::StrinderPaneTest {
protected:
    void SetUp() override
    {
        StrinderPaneTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before `pane` is used.
        if (HasFatalFailure())
            return;
        // The selection is static and would carry over from one test to the next, hence the reset
        // at both ends.
        OxStrinderLayerSelection::reset();
        fig = oxtest::addStrinderFigure(QStringLiteral("Figure"));
        group = pane->getLayerGroupByNode(fig.figure);
        ASSERT_NE(group, nullptr);
        // Starts from an empty group, so that layer 0 is the first one a test adds.
        group->deleteAllLayers();
        oxScene->setPrimarySelection(fig.figure);
    }
    void TearDown() override
    {
        OxStrinderLayerSelection::reset();
        StrinderPaneTest::TearDown();
    }

    void addLayers(const QStringList& titles)
    {
        // ASSERT leaves this helper at the first failure, but the calling test goes on.
        for (const QString& title : titles)
            ASSERT_NE(pane->addLayer(fig.figure, title), nullptr);
    }
    // The preset the filter writes, or the filter's code when it writes none.
    QString save(unsigned* code = nullptr)
    {
        const QString path = folder.filePath(QStringLiteral("preset.kya"));
        // Without the removal, a refused write would leave the previous preset in place and it
        // would be returned as the new one.
        QFile::remove(path);
        OxStrinderFilter filter;
        const unsigned result = filter.writeFile(path, OxSaveFilter::PlainScript, OxFileIOSettings());
        if (code)
            *code = result;
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Applies the options frame with "Save from List" and the rows at `unchecked` off.
    void applyFrameFromList(const QList<int>& unchecked)
    {
        OxStrinderFilterFrame frame;
        frame.getSaveFromListButton()->setChecked(true);
        // Rows count from 0 and must exist, as topLevelItem gives null past the end of the list.
        for (int row : unchecked)
            static_cast<OxQ3CheckListItem*>(frame.getLayerList()->topLevelItem(row))->setOn(false);
        frame.applyChanges();
    }
    static QString nameList(const QString& preset)
    {
        // The marker is 19 characters long, so `start` is the first character after the opening
        // bracket's line. The text must contain the marker; the result runs up to the next closing
        // bracket.
        const int start = preset.indexOf(QStringLiteral("m_aLayerNames = \n[\n")) + 19;
        return preset.mid(start, preset.indexOf(QStringLiteral("];\n"), start) - start);
    }

    oxtest::StrinderFigure fig;
    OxStrinderLayerGroup* group = nullptr;
    QTemporaryDir folder;
};

TEST_F(StrinderFilterWriter, listsAndComparesTheSelectedLayersByTheirNumberInThePreset)
{
    addLayers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // The first case needs a selection that was never applied, so it has to stay first. Section
    // indices count the saved layers, not the group's: without B, C becomes [1]. The comma is
    // missing only after the group's last layer, so dropping C leaves one behind B.
    const struct {
        const char* name;
        QList<int> unchecked;
        const char* names;
        QStringList sections;
    } cases[] = {
        {"all three, never applied",
         {-1},
         "\t\t\"A\",\n\t\t\"B\",\n\t\t\"C\"\n",
         {"[0] == \"A\"", "[1] == \"B\"", "[2] == \"C\""}},
        {"A and C from the list", {1}, "\t\t\"A\",\n\t\t\"C\"\n", {"[0] == \"A\"", "[1] == \"C\""}},
        {"the last one unselected", {2}, "\t\t\"A\",\n\t\t\"B\",\n", {"[0] == \"A\"", "[1] == \"B\""}},
        {"none", {0, 1, 2}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list {-1} is a marker for saving without the frame, not a row. In the other cases a
        // new frame starts with its rows on: B, off in the second case, is back in the third.
        if (c.unchecked != QList<int>{-1})
            applyFrameFromList(c.unchecked);
        // Starts at a value other than the expected 0, so the 0 must come from the filter.
        unsigned code = 1;
        const QString preset = save(&code);
        EXPECT_EQ(code, 0u);
        EXPECT_EQ(nameList(preset), QLatin1String(c.names));
        EXPECT_EQ(preset.count(QStringLiteral("// Layer Section")), c.sections.size());
        for (const QString& section : c.sections)
            EXPECT_TRUE(preset.contains(QStringLiteral("if( aLayerNames") + section + QStringLiteral(" ){")))
                << section.toStdString();
        // Parses the preset without running it. A trailing comma, as in the third case, is legal
        // in an array literal.
        EXPECT_TRUE(QScriptEngine().checkSyntax(preset).state() == QScriptSyntaxCheckResult::Valid);
    }
}

TEST_F(StrinderFilterWriter, tellsLayersOfOneTitleApartByTheirPosition)
{
    addLayers({QStringLiteral("Twin"), QStringLiteral("Twin")});
    // Only the second twin gets a dot, so a pose section in the preset shows which of the two was
    // saved.
    group->getLayer(1)->addPose(10, 20);
    OxStrinderFilterFrame frame;
    EXPECT_FALSE(frame.getLayerList()->isEnabled());
    frame.getSaveFromListButton()->setChecked(true);
    EXPECT_TRUE(frame.getLayerList()->isEnabled());
    ASSERT_EQ(frame.getLayerList()->topLevelItemCount(), 2);
    EXPECT_EQ(frame.getLayerList()->topLevelItem(1)->text(0), QStringLiteral("1"));
    static_cast<OxQ3CheckListItem*>(frame.getLayerList()->topLevelItem(0))->setOn(false);
    frame.applyChanges();
    // The key is the title, an underscore and the position from 0, which keeps equal titles apart.
    EXPECT_FALSE(OxStrinderLayerSelection::holds(QStringLiteral("Twin_0")));
    EXPECT_TRUE(OxStrinderLayerSelection::holds(QStringLiteral("Twin_1")));
    const QString preset = save();
    EXPECT_EQ(preset.count(QStringLiteral("// Layer Section")), 1);
    EXPECT_EQ(preset.count(QStringLiteral("// Pose Section")), 1) << "the second layer, which holds the dot";
}

TEST_F(StrinderFilterWriter, savesTheFigureOfASelectedBoneWithNodeDataInSixDigits)
{
    addLayers({QStringLiteral("Pose")});
    OxStrinderPose* pose = group->getLayer(0)->addPose(3, 4);
    pose->setImagePath(QStringLiteral("C:\\images\\smile.png"));
    pose->setImageScale(1.0);
    OxStrinderNodeData* data = pose->findNodeData(QStringLiteral("Figure"), true);
    ASSERT_NE(data, nullptr);
    // Six significant digits turn 0.1234567 into 0.123457, while 1 and 1e-07 stay short.
    data->setPos(OxVec3(0.1234567f, 1.0f, 1e-07f));
    // The bone is selected instead of the figure, so the filter has to get from the hip to its
    // figure to find the layers.
    oxScene->setPrimarySelection(fig.hip);
    const QString preset = save();
    EXPECT_TRUE(preset.contains(QStringLiteral("oNodeData.setPos( new OxVec3( 0.123457, 1, 1e-07 ) );")));
    EXPECT_TRUE(preset.contains(QStringLiteral("var oPose = oLayer.newPose( 3, 4 );")));
    // The path holds single backslashes; the preset needs them doubled, because it puts the path
    // in a string literal of its own.
    EXPECT_TRUE(preset.contains(QStringLiteral("oPose.setImagePath(\"C:\\\\images\\\\smile.png\");")));
    EXPECT_TRUE(preset.contains(QStringLiteral("oPose.setImageScale(1);")));
    // Bones are found in the figure; the figure is the item itself.
    EXPECT_TRUE(
        preset.contains(QStringLiteral("var sNodeName = new String( \"hip\" );\n            var oNodeData = 0;\n"
                                       "            var oCurrNode = 0;\n            if( oNode.inherits(\"OxSkeleton\") ){")));
    EXPECT_TRUE(
        preset.contains(QStringLiteral("oCurrNode = oNode;\n            oNodeData = oPose.findNodeData( sNodeName, true );")));
    EXPECT_FALSE(preset.contains(QStringLiteral("\"follower\"")));
    EXPECT_TRUE(preset.contains(QStringLiteral("oNodeData.addPropVal( oCurrNode, \"Bulge\", 0.25 );")));
    EXPECT_TRUE(preset.contains(QStringLiteral("oNodeData.addPropVal( oCurrNode, \"smile\", 0.5 );")));
}

TEST_F(StrinderFilterWriter, writesNoMoreNodeDataThanThePoseHoldsAfterTheFigureGainedABone)
{
    addLayers({QStringLiteral("Before")});
    OxStrinderPose* pose = group->getLayer(0)->addPose(0, 0);
    // Counted before the figure grows, so it is the number of entries the pose really has.
    const int stored = pose->getNumNodeData();
    auto* late = new OxBone(QStringLiteral("late"));
    fig.chest->addNodeChild(late);
    // Entries go with nodes by index. Entry 0, the hip's, is now null, and the added bone moves
    // the figure, which comes last, one past the end: with 5 entries, from index 4 to 5. That
    // leaves `stored` - 1 sections.
    pose->setNodeData(0, nullptr);
    const QString preset = save();
    EXPECT_EQ(preset.count(QStringLiteral("// Node Data  Section")), stored - 1);
    EXPECT_FALSE(preset.contains(QStringLiteral("new String( \"Figure\" )"))) << "past the pose's node data";
    EXPECT_FALSE(preset.contains(QStringLiteral("new String( \"hip\" )"))) << "the null entry is skipped";
}

TEST_F(StrinderFilterWriter, refusesWithoutAnItemOrAGroupAndWritesNothing)
{
    addLayers({QStringLiteral("A")});
    // One filter serves both cases, so its message has to follow the scene as it is at the time of
    // the call.
    OxStrinderFilter filter;
    const struct {
        const char* name;
        std::function<void()> arrange;
        unsigned code;
        QString preSave;
    } cases[] = {
        {"no selected item", [] { oxScene->setPrimarySelection(nullptr); }, 97,
         QStringLiteral("Please select an item in the scene.")},
        {"no layer group",
         [this] {
             oxScene->setPrimarySelection(fig.figure);
             pane->nodeRemoved(fig.figure);
         },
         98, QString()},
    };
    // The second case selects the figure again, because the first one cleared the selection.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Starts at 0, the code of a successful write, so that 97 and 98 must have been set by the
        // filter.
        unsigned code = 0;
        EXPECT_EQ(save(&code), QString());
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(filter.getPreIOErrorString(), c.preSave);
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("preset.kya"))));
    }
}

} // namespace
