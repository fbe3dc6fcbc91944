/*
 * Checks the script that a pose filter writes for the selected figure, bone or plain node, both as
 * text and by running it. The fixture builds a small figure and a box; a test sets options and
 * choices, selects a node and writes the preset, then compares the generated lines, executes them
 * on the live scene, opens or imports the file, or passes it to a headless program. The settings,
 * the shared choices, the scene, the undo stack and the queue of dialog answers are all
 * process-wide, so the order of setting, selecting and writing matters. Building an options frame
 * empties the shared choices.
 */
#include "figurepresettest.h"
#include "headlessscript.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxfileiosettings.h"
#include "oxfloatproperty.h"
#include "oximportmgr.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxposefilter.h"
#include "oxposefilterchoices.h"
#include "oxposefilterframe.h"
#include "oxpresetscripttext.h"
#include "oxq3checklistitem.h"
#include "oxquestions.h"
#include "oxsamplescene.h"
#include "oxsavefilterpropertylistitem.h"
#include "oxscene.h"
#include "oxscenefilemgr.h"
#include "oxscript.h"
#include "oxscriptglobals.h"
#include "oxsettingshelper.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "shadermaterialfixture.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A figure "Fig" (morph "Smile" on its object) with the bones hip > thigh >
// shin and hip > tail, a prop "Box", and the pose filter's settings and
// choices as a test sets them.
class PoseFilterScene : public oxtest::FigurePresetTest {
protected:
    void SetUp() override
    {
        oxtest::registerSaveFiltersClasses();
        oxScene->clear();
        oxScene->setTime(0);
        // Times are counted in ticks, 160 to a frame, so the animation range of 0 to 16000 covers
        // frames 0 to 100, and frame 20 is time 3200.
        oxScene->setTimeStep(160);
        oxScene->setAnimRange(OxTimeRange(0, 16000));
        // The shared choices outlive the scene whose nodes they refer to, so each test starts from
        // a fresh set.
        OxPoseFilterChoices::shared() = OxPoseFilterChoices();
        setPoseFilterOptions(false, true);
        m_figure = new OxSkeleton(QStringLiteral("Fig"));
        m_figure->setObject(new OxObject(QStringLiteral("fig")));
        m_smile = new OxMorph(new OxMorphDeltas(QStringLiteral("Smile")));
        m_smile->setName(QStringLiteral("Smile"));
        m_figure->getObject()->addModifier(m_smile);
        m_hip = new OxBone(QStringLiteral("hip"));
        m_thigh = new OxBone(QStringLiteral("thigh"));
        m_shin = new OxBone(QStringLiteral("shin"));
        m_tail = new OxBone(QStringLiteral("tail"));
        // The thigh is added to the hip before the tail. The test of the frame's rows depends on
        // this order, since it expects hip, thigh, shin, tail from a depth-first walk.
        m_figure->addNodeChild(m_hip);
        m_hip->addNodeChild(m_thigh);
        m_thigh->addNodeChild(m_shin);
        m_hip->addNodeChild(m_tail);
        oxScene->addNode(m_figure);
        m_box = new OxNode(QStringLiteral("Box"));
        oxScene->addNode(m_box);
    }

    // With saveCustom false the whole figure is recorded, and with true just the chosen rows of
    // the shared choices. With currentFrameOnly false the keys of the chosen range are written
    // instead of single values.
    static void setPoseFilterOptions(bool saveCustom, bool currentFrameOnly)
    {
        OxAppSettings settings(QStringLiteral("PoseFilter"));
        settings.setBoolValue(QStringLiteral("SaveCustom"), saveCustom);
        settings.setBoolValue(QStringLiteral("SaveCurFrame"), currentFrameOnly);
    }

    // Writes the preset of the selection; the result code and the file's text.
    unsigned writePose(QString* text = nullptr, bool compressKeys = false)
    {
        // A new filter for each write, so the result depends on the settings, the shared choices
        // and the selection at the moment of the call, not on an earlier write.
        OxPoseFilter filter;
        filter.setCompressKeys(compressKeys);
        return writePreset(filter, "pose.kya", text);
    }

    // The generated part of a preset: what follows the fixed library.
    static QStringList poseGeneratedLines(const QString& text)
    {
        OxScript library;
        library.addCode(presetScriptText(QStringLiteral("posefilterfunctions")));
        const QString fixed = library.getCode();
        // When this fails, the text is still cut at the library's length and the lines below may
        // be shifted, so look at this failure before the ones that follow it.
        EXPECT_TRUE(text.startsWith(fixed));
        QStringList lines = text.mid(fixed.size()).split(QLatin1Char('\n'));
        // Splitting "a\nb\n" gives "a", "b" and an empty string. One empty entry is dropped, so an
        // extra blank line at the end of the file would still show up.
        if (lines.value(lines.size() - 1).isEmpty())
            lines.removeLast(); // the end of the file's last line
        return lines;
    }

    // Keeps, in file order, the lines that start with two tabs and "case ". The default branch
    // does not match, so an empty result means that no node was written.
    static QStringList poseCaseLines(const QString& text)
    {
        return poseGeneratedLines(text).filter(QRegularExpression(QStringLiteral("^\t\tcase ")));
    }

    OxBone* m_shin = nullptr;
    OxBone* m_tail = nullptr;
    OxNode* m_box = nullptr;
};

} // namespace

TEST_F(PoseFilterScene, aChosenFigureAndBoneWriteOnlyTheirChosenChannelsAndMorphs)
{
    setPoseFilterOptions(true, true);
    m_figure->getXRotControl()->setValue(12.5f);
    m_thigh->getYRotControl()->setValue(-30.0f);
    m_smile->getValueChannel()->setValue(0.25f);
    OxPoseFilterChoices& choices = OxPoseFilterChoices::shared();
    // The shin is chosen as a node but none of its channels is, so it must not get a case: a node
    // needs its own row and at least one chosen channel or morph.
    choices.customNodes = {m_figure, m_thigh, m_shin};
    choices.customProperties = {m_figure->getXRotControl(), m_thigh->getYRotControl()};
    choices.customMorphs = {m_smile};
    // Just the thigh is selected, yet the figure's case is expected too, because a selected bone
    // stands for its whole figure.
    oxScene->selectNode(m_thigh);

    QString text;
    ASSERT_EQ(writePose(&text), 0u);
    const QString xRot = m_figure->getXRotControl()->getName();
    const QString yRot = m_thigh->getYRotControl()->getName();
    // The figure's case is the variable sSkeleton, filled from the target's name when the preset
    // runs, so the preset also fits a figure with a name other than "Fig"; bones are matched by
    // literal name. The recursion uses a stack and calls setProperties with bRecurse false for
    // each bone, so a bone is handled once: the hip is set and pushed, then its children thigh and
    // tail are set when the hip is popped.
    const QStringList expected = {
        QStringLiteral("\tfor( var i = 0; i < this.m_aNodes.length; i++ ){"),
        QStringLiteral("\t\tthis.setProperties( this.m_aNodes[ i ].getSkeleton(), this.m_aNodes[ i ], bRecurse );"),
        QStringLiteral("\t}"),
        QStringLiteral("\tacceptUndo( String( \"\\\"%1\\\"\" ).arg( g_sSCRIPT_NAME ) );"),
        QStringLiteral("\tclearBusyCursor();"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("KyActions.prototype.setProperties =function( oSkeleton, oNode, bRecurse ){"),
        QStringLiteral("\tvar sSkeleton = \"\";"),
        QStringLiteral("\tif( oSkeleton ){"),
        QStringLiteral("\t\tthis.m_oSkeleton = oSkeleton;"),
        QStringLiteral("\t\tsSkeleton = this.m_oSkeleton.name;"),
        QStringLiteral("\t}"),
        QStringLiteral("\tthis.m_oElement = oNode;"),
        QStringLiteral("\tthis.m_oObject = ( this.m_oElement ? this.m_oElement.getObject() : undefined );"),
        QStringLiteral("\tg_oPresetHelper.setTargetElement( this.m_oElement );"),
        QStringLiteral("\tswitch( this.m_oElement.name ){"),
        QStringLiteral("\t\tcase sSkeleton:"),
        QStringLiteral("                g_oPresetHelper.setNumericProperty( \"%1\", [ 12.5 ] );").arg(xRot),
        QStringLiteral("                if( this.m_oObject ){"),
        QStringLiteral("                    g_oPresetHelper.setMorphProperty( \"Smile\", [ 0.25 ] );"),
        QStringLiteral("                }"),
        QStringLiteral("                break;"),
        QStringLiteral("\t\tcase \"thigh\":"),
        QStringLiteral("                g_oPresetHelper.setNumericProperty( \"%1\", [ -30 ] );").arg(yRot),
        QStringLiteral("                break;"),
        QStringLiteral("\t\tdefault:"),
        QStringLiteral("\t\t\tbreak;"),
        QStringLiteral("\t}"),
        QStringLiteral("\tif( bRecurse ){"),
        QStringLiteral("\t\tvar aStack = [ oNode ];"),
        QStringLiteral("\t\twhile(aStack.length>0){"),
        QStringLiteral("\t\t\tvar oParent = aStack.pop();"),
        QStringLiteral("\t\t\tvar nNodes = oParent.getNumNodeChildren();"),
        QStringLiteral("\t\t\tvar oChild;"),
        QStringLiteral("\t\t\tfor( var n = 0; n < nNodes; n++ ){"),
        QStringLiteral("\t\t\t\toChild = oParent.getNodeChild( n );"),
        QStringLiteral("\t\t\t\tif( oChild.inherits( \"OxBone\" ) ){"),
        QStringLiteral("\t\t\t\t\tif(oChild.getNumNodeChildren()>0){"),
        QStringLiteral("\t\t\t\t\t\taStack.push( oChild );"),
        QStringLiteral("\t\t\t\t\t}"),
        QStringLiteral("\t\t\t\t\tthis.setProperties( oSkeleton, oChild, false );"),
        QStringLiteral("\t\t\t\t}"),
        QStringLiteral("\t\t\t}"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t}"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("g_bCONTROL_PRESSED ? g_oGui.doDialog() : g_oGui.doNoDialog();"),
    };
    const QStringList generated = poseGeneratedLines(text);
    for (int i = 0; i < std::max(expected.size(), generated.size()); ++i)
        EXPECT_EQ(generated.value(i, QStringLiteral("<none>")), expected.value(i, QStringLiteral("<none>"))) << "line " << i;
    // poseGeneratedLines has already dropped the final line break, so the comparison above cannot
    // tell whether it was there.
    EXPECT_TRUE(text.endsWith(QStringLiteral("g_oGui.doNoDialog();\n"))) << "one statement of its own, last";
    expectScriptParses(text);
}

// The steps below build on each other: each one inherits the selection, settings and choices that
// the step before it left behind.
TEST_F(PoseFilterScene, whichCasesAreWritten)
{
    // Only the number of these lines is compared. The expected order comes from getAllBones(), and
    // the count catches a walk that misses a bone, which would otherwise shorten both sides alike.
    const QStringList allBones = {QStringLiteral("\t\tcase \"hip\":"), QStringLiteral("\t\tcase \"thigh\":"),
                                  QStringLiteral("\t\tcase \"shin\":"), QStringLiteral("\t\tcase \"tail\":")};
    QString text;

    // Record All on a selected bone: the figure, then every bone in getAllBones() order.
    oxScene->selectNode(m_shin);
    ASSERT_EQ(writePose(&text), 0u);
    QList<OxBone*> bones;
    m_figure->getAllBones(bones);
    QStringList boneCases;
    for (OxBone* bone : bones)
        boneCases << QStringLiteral("\t\tcase \"%1\":").arg(bone->getName());
    EXPECT_EQ(poseCaseLines(text), QStringList(QStringLiteral("\t\tcase sSkeleton:")) + boneCases);
    EXPECT_EQ(boneCases.size(), allBones.size());
    EXPECT_TRUE(text.contains(QStringLiteral("KyActions.prototype.setProperties =function(")));
    expectScriptParses(text);

    // A plain node: the node form with its one case.
    oxScene->selectNode(m_shin, false);
    // The shin was deselected first, so the box is the sole selection and the figure plays no part
    // in this preset.
    oxScene->selectNode(m_box);
    ASSERT_EQ(writePose(&text), 0u);
    EXPECT_EQ(poseCaseLines(text), QStringList(QStringLiteral("\t\tcase sSkeleton:")));
    // The two forms differ in the space after the equals sign: "= function(" for a plain node,
    // "=function(" for a figure. The node form goes straight to m_oElement without a skeleton step
    // and has no stack, as there are no bones to walk.
    EXPECT_TRUE(text.contains(QStringLiteral("KyActions.prototype.setProperties = function( oSkeleton, oNode, bRecurse ){\n"
                                             "\tthis.m_oElement = oNode;\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("aStack")));
    expectScriptParses(text);

    // Record Custom with nothing chosen: only the default case.
    setPoseFilterOptions(true, true);
    // The box is still selected and the choices are still empty. Nothing chosen is not an error:
    // the write succeeds and gives a script that parses but sets nothing.
    ASSERT_EQ(writePose(&text), 0u);
    EXPECT_TRUE(poseCaseLines(text).isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("\tswitch( this.m_oElement.name ){\n\t\tdefault:\n")));
    expectScriptParses(text);

    // A chosen node without any chosen channel or morph writes nothing; a
    // channel of another node does not count for it.
    OxPoseFilterChoices::shared().customNodes = {m_box};
    OxPoseFilterChoices::shared().customProperties = {m_hip->getXRotControl()};
    ASSERT_EQ(writePose(&text), 0u);
    EXPECT_TRUE(poseCaseLines(text).isEmpty());
}

TEST_F(PoseFilterScene, anAnimatedRangeIsClampedIntoTheAnimationRange)
{
    setPoseFilterOptions(false, false);
    // The value rises from 5 to 45 over 8000 ticks, or 0.005 a tick, which gives 13 at time 1600.
    m_box->getXRotControl()->setValue(0, 5.0f);
    m_box->getXRotControl()->setValue(8000, 45.0f);
    oxScene->selectNode(m_box);
    const QString xRot = m_box->getXRotControl()->getName();
    // In the first row the end lies before the start and is raised to 1600; no key falls in that
    // range, so the value there is written as one key. In the second the start is raised to 0 and
    // the two existing keys are written without steps between them. In the third the end is cut to
    // 16000; the key at 8000 lies inside, so no extra key is made at the start. The check line
    // carries the end of the range after clamping.
    const struct {
        OxTime start, end;
        const char* checkLine;
        const char* keys;
    } ranges[] = {
        {1600, 800, "\tg_oPresetHelper.checkAnimationRange( 1600 );", "1600, 13"},
        {-800, 8000, "\tg_oPresetHelper.checkAnimationRange( 8000 );", "0, 5, 8000, 45"},
        {3200, 32000, "\tg_oPresetHelper.checkAnimationRange( 16000 );", "8000, 45"},
    };
    for (const auto& range : ranges) {
        OxPoseFilterChoices::shared().rangeStart = range.start;
        OxPoseFilterChoices::shared().rangeEnd = range.end;
        QString text;
        ASSERT_EQ(writePose(&text), 0u);
        const QStringList generated = poseGeneratedLines(text);
        EXPECT_EQ(generated.value(0), QLatin1String(range.checkLine)) << range.start << ".." << range.end;
        EXPECT_TRUE(generated.contains(
            QStringLiteral("                g_oPresetHelper.setNumericProperty( \"%1\", [ %2 ] );").arg(xRot, range.keys)))
            << range.start << ".." << range.end << "\n"
            << generated.join(QLatin1Char('\n')).toStdString();
    }

    // For the current frame the list holds a bare value without a time. The scene stands at time
    // 0, where the value is 5, and no range check is written.
    setPoseFilterOptions(false, true);
    QString text;
    ASSERT_EQ(writePose(&text), 0u);
    EXPECT_FALSE(text.contains(QStringLiteral("checkAnimationRange")));
    EXPECT_TRUE(text.contains(QStringLiteral("setNumericProperty( \"%1\", [ 5 ] );").arg(xRot)));
}

TEST_F(PoseFilterScene, withoutAPoseToSaveTheCheckSaysSoAndNoFileIsWritten)
{
    // This filter is built before anything is selected and is asked three times. Its answer has to
    // change with the selection, so the check must look at the scene on each call and not keep a
    // result.
    OxPoseFilter filter;
    const QString askToSelect = QStringLiteral("Please select an item in the scene");
    EXPECT_EQ(filter.getPreIOErrorString(), askToSelect);
    EXPECT_EQ(writePose(), 98u);
    EXPECT_FALSE(QFileInfo::exists(m_path));

    // A bone with no figure above it offers no pose to save and is treated like an empty
    // selection.
    auto* looseBone = new OxBone(QStringLiteral("loose"));
    oxScene->addNode(looseBone);
    oxScene->selectNode(looseBone);
    EXPECT_EQ(filter.getPreIOErrorString(), askToSelect);
    EXPECT_EQ(writePose(), 98u);
    EXPECT_FALSE(QFileInfo::exists(m_path));

    oxScene->setPrimarySelection(m_tail);
    EXPECT_EQ(filter.getPreIOErrorString(), QString());
}

// The chosen rows outlive their objects only as empty references: a node
// made later (perhaps at the same address) is never taken for a chosen one.
TEST_F(PoseFilterScene, chosenObjectsDeletedSinceAreNeverMatched)
{
    setPoseFilterOptions(true, true);
    auto* gone = new OxNode(QStringLiteral("Gone"));
    oxScene->addNode(gone);
    OxPoseFilterChoices& choices = OxPoseFilterChoices::shared();
    choices.customNodes = {gone};
    choices.customProperties = {gone->getXRotControl()};
    // The node leaves the scene before it is deleted, so the scene keeps no pointer to it.
    oxScene->removeNode(gone);
    delete gone;
    auto* fresh = new OxNode(QStringLiteral("Fresh"));
    oxScene->addNode(fresh);
    oxScene->selectNode(fresh);
    QString text;
    ASSERT_EQ(writePose(&text), 0u);
    EXPECT_TRUE(poseCaseLines(text).isEmpty());
    // Asked separately, because a case needs both a chosen node and a chosen channel: the empty
    // case list above would also result if one of the two were wrongly matched.
    EXPECT_FALSE(choices.isChosen(fresh));
    EXPECT_FALSE(choices.isChosen(fresh->getXRotControl()));
}

// A posed figure is saved, reset and posed again by running its preset, in
// one undo step named after the file.
TEST_F(PoseFilterScene, aSavedPoseComesBackInOneUndoStep)
{
    // One channel on each of three bones and one on the figure itself, so the pose is spread
    // beyond the thigh, which is the node selected for saving.
    OxFloatProperty* const posed[] = {m_hip->getXRotControl(), m_thigh->getZRotControl(), m_shin->getYRotControl(),
                                      m_figure->getYPosControl()};
    const float values[] = {20.0f, -35.5f, 10.0f, 4.25f};
    for (int i = 0; i < 4; ++i)
        posed[i]->setValue(values[i]);
    m_smile->getValueChannel()->setValue(0.75f);
    oxScene->selectNode(m_thigh);
    ASSERT_EQ(writePose(), 0u);
    // The dumps of the posed and the reset scene are compared again after running and after
    // undoing, so a change to anything else in the dump would be noticed too.
    const QString posedScene = oxtest::dumpScene(*oxScene);

    for (OxFloatProperty* property : posed)
        property->setValue(0.0f);
    m_smile->getValueChannel()->setValue(0.0f);
    const QString resetScene = oxtest::dumpScene(*oxScene);
    // Counted after the reset, so the difference below comes from running the preset alone.
    const int steps = oxUndoStack->count();
    OxScript preset;
    ASSERT_TRUE(preset.loadFromFile(m_path));
    ASSERT_TRUE(preset.execute()) << preset.getError().toStdString();

    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(posed[i]->getValue(), values[i]) << posed[i]->getName().toStdString();
    EXPECT_FLOAT_EQ(m_smile->getValueChannel()->getValue(), 0.75f);
    EXPECT_EQ(oxtest::dumpScene(*oxScene), posedScene);
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    // The quotation marks belong to the caption: the generated script passes its file name in
    // quotes to acceptUndo.
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("\"pose.kya\""));
    oxUndoStack->undo();
    for (OxFloatProperty* property : posed)
        EXPECT_EQ(property->getValue(), 0.0f) << property->getName().toStdString();
    EXPECT_EQ(m_smile->getValueChannel()->getValue(), 0.0f);
    EXPECT_EQ(oxtest::dumpScene(*oxScene), resetScene);
}

// OK in the options dialog, answered through the seam, stores what the frame
// shows: the animated range typed in its fields becomes the range written.
TEST_F(PoseFilterScene, okInTheOptionsDialogStoresTheFramesChoices)
{
    setPoseFilterOptions(false, false);
    // The play range is changed for this test and kept here so that it can be put back.
    const OxTimeRange playRange = oxScene->getPlayRange();
    // The frame fills its range fields from the play range, so frames 2 and 6 arrive in the
    // choices as 320 and 960 although the test types nothing.
    oxScene->setPlayRange(OxTimeRange(2 * 160, 6 * 160));
    m_hip->getXRotControl()->setValue(0, 10.0f);
    m_hip->getXRotControl()->setValue(3200, 40.0f);
    oxScene->selectNode(m_hip);
    OxQuestions::reset();
    OxQuestions::queueDialogResult(QDialog::Accepted);
    OxPoseFilter filter;
    OxFileIOSettings options;
    const bool accepted = filter.getOptions(options, true);
    // Restored before the ASSERT, because a failing ASSERT leaves the test at once and would skip
    // this line.
    oxScene->setPlayRange(playRange);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Save Pose Preset Options")));
    EXPECT_EQ(OxPoseFilterChoices::shared().rangeStart, 2 * 160);
    EXPECT_EQ(OxPoseFilterChoices::shared().rangeEnd, 6 * 160);
    QString text;
    ASSERT_EQ(writePose(&text), 0u);
    EXPECT_EQ(poseGeneratedLines(text).value(0), QStringLiteral("\tg_oPresetHelper.checkAnimationRange( 960 );"));
}

// A pose preset chosen in File > Open or File > Import poses the figure again
// in one undo step named after the file; Undo takes the pose back.
TEST_F(PoseFilterScene, aPoseOpenedOrImportedFromTheWindowComesBackInOneUndoStep)
{
    m_thigh->getZRotControl()->setValue(-35.5f);
    m_smile->getValueChannel()->setValue(0.75f);
    oxScene->selectNode(m_figure);
    ASSERT_EQ(writePose(), 0u);
    const int nodes = oxScene->getNumNodes();
    OxSceneFileMgr sceneFiles(nullptr);
    // Both ways are brought to one form, true for success; importFile reports success as 0.
    const std::function<bool()> ways[] = {
        [&] { return sceneFiles.openScene(m_path); },
        [&] { return oxApp->getImportMgr()->importFile(m_path, true) == 0; },
    };
    for (const auto& apply : ways) {
        // The pose is cleared for each way, so the second one cannot pass on values that the first
        // one set. Emptying the undo stack makes the count of 1 below exact.
        m_thigh->getZRotControl()->setValue(0.0f);
        m_smile->getValueChannel()->setValue(0.0f);
        oxUndoStack->clear();
        OxQuestions::reset();
        ASSERT_TRUE(apply());
        EXPECT_FLOAT_EQ(m_thigh->getZRotControl()->getValue(), -35.5f);
        EXPECT_FLOAT_EQ(m_smile->getValueChannel()->getValue(), 0.75f);
        EXPECT_EQ(oxScene->getNumNodes(), nodes) << "the scene is changed, not replaced";
        EXPECT_EQ(oxUndoStack->count(), 1);
        // The caption differs from that of a preset executed directly, which is the quoted file
        // name alone.
        EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Apply Preset pose.kya"));
        EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
        oxUndoStack->undo();
        EXPECT_EQ(m_thigh->getZRotControl()->getValue(), 0.0f);
        EXPECT_EQ(m_smile->getValueChannel()->getValue(), 0.0f);
    }
    // Opening a preset must not make it the scene's own file, so the path stays empty.
    EXPECT_TRUE(sceneFiles.getFilePath().isEmpty());
}

// Keys of 0..20 frames are replayed by the staged program onto a figure
// without keys.
TEST_F(PoseFilterScene, anAnimatedRangeReplaysItsKeysOntoAFigureWithoutKeys)
{
    setPoseFilterOptions(false, false);
    // These are frames 0, 5 and 20. The last key lies exactly on the end of the range set below,
    // so the range has to include its end.
    const struct {
        OxTime time;
        float hip, smile;
    } keys[] = {{0, 0.0f, 0.0f}, {800, 30.0f, 0.5f}, {3200, -15.0f, 1.0f}};
    for (const auto& key : keys) {
        m_hip->getXRotControl()->setValue(key.time, key.hip);
        m_smile->getValueChannel()->setValue(key.time, key.smile);
    }
    OxPoseFilterChoices::shared().rangeStart = 0;
    OxPoseFilterChoices::shared().rangeEnd = 20 * 160;
    oxScene->selectNode(m_figure);
    ASSERT_EQ(writePose(), 0u);

    const QString loaderPath = m_dir.filePath(QStringLiteral("load.kya"));
    // The script builds a target holding just the names that have keys, "hip" and "Smile", and
    // selects it before the preset runs. The preset also has cases for the other bones, but its
    // recursion visits the bones that exist here, so those cases are not reached. keysOf prints
    // each key as time:value, with the time in ticks.
    ASSERT_TRUE(oxtest::writeScript(
        loaderPath,
        QStringLiteral("var figure = new OxSkeleton();\n"
                       "figure.setName( \"Fig\" );\n"
                       "figure.setObject( new OxObject() );\n"
                       "var morph = new OxMorph();\n"
                       "morph.setName( \"Smile\" );\n"
                       "morph.setDeltas( new OxMorphDeltas() );\n"
                       "figure.getObject().addModifier( morph );\n"
                       "var hip = new OxBone();\n"
                       "hip.setName( \"hip\" );\n"
                       "figure.addNodeChild( hip );\n"
                       "Scene.addNode( figure );\n"
                       "Scene.selectNode( figure );\n"
                       "var oScript = new OxScript();\n"
                       "print( oScript.loadFromFile( \"%1\" ), oScript.execute() );\n"
                       "function keysOf( p ){\n"
                       "  var a = [];\n"
                       "  for( var i = 0; i < p.getNumKeys(); i++ ) a.push( p.getKeyTime( i ) + \":\" + p.getKeyValue( i ) );\n"
                       "  return a.join( \" \" );\n"
                       "}\n"
                       "print( keysOf( hip.getXRotControl() ) );\n"
                       "print( keysOf( morph.getValueChannel() ) );\n")
            .arg(m_path)
            .toUtf8()));
    const oxtest::ProcessResult result = oxtest::runHeadlessScript(loaderPath, m_dir.filePath(QStringLiteral("appdata")));
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    EXPECT_EQ(result.output, QStringLiteral("true true\n0:0 800:30 3200:-15\n0:0 800:0.5 3200:1\n"))
        << result.error.toStdString();
}

namespace {

// The rows of a frame's channel tree as "depth:label" in display order.
QStringList poseFrameRows(QTreeWidget* tree)
{
    QStringList rows;
    // The iterator visits a parent before its children, so the list follows the tree from top to
    // bottom. A top-level row has depth 0.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        rows << QStringLiteral("%1:%2").arg(depth).arg((*it)->text(0));
    }
    return rows;
}

// Returns the row with this label after skipping `occurrence` earlier ones, or null when there are
// too few. The counter goes down on matching labels only, because && stops at the first false
// operand: with occurrence 1 the first match is passed over and the second returned.
QTreeWidgetItem* poseFrameRow(QTreeWidget* tree, const QString& label, int occurrence = 0)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == label && occurrence-- == 0)
            return *it;
    }
    return nullptr;
}

// The text has to match exactly, including the space before the colon in "Animated Range :";
// otherwise the result is null.
QRadioButton* poseFrameRadio(QWidget* frame, const QString& text)
{
    for (QRadioButton* button : frame->findChildren<QRadioButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

// A selected bone shows its figure with every bone below it; the rows
// chosen, the range typed and the data choice decide what is written.
TEST_F(PoseFilterScene, theFramesChoicesDecideWhatIsWritten)
{
    oxScene->selectNode(m_thigh);
    // A stale choice is planted before the frame is built, to show that the constructor clears it.
    // For the same reason choices meant for a frame have to be made through its rows afterwards.
    OxPoseFilterChoices::shared().customNodes = {m_box};
    OxPoseFilter filter;
    OxPoseFilterFrame frame(&filter);
    ASSERT_TRUE(frame.isPopulated());
    EXPECT_TRUE(OxPoseFilterChoices::shared().customNodes.isEmpty()) << "a new frame forgets the old choices";
    auto* tree = frame.findChild<QTreeWidget*>();
    ASSERT_TRUE(tree);
    const QStringList rows = poseFrameRows(tree);
    // The tree also holds group and channel rows, so the pattern picks out the nodes by name, with
    // their depth in front.
    const QStringList nodeRows = rows.filter(QRegularExpression(QStringLiteral("^\\d:(Fig|hip|thigh|shin|tail)$")));
    EXPECT_EQ(nodeRows, (QStringList{QStringLiteral("0:Fig"), QStringLiteral("1:hip"), QStringLiteral("2:thigh"),
                                     QStringLiteral("3:shin"), QStringLiteral("2:tail")}))
        << rows.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(rows.value(1), QStringLiteral("1:Properties"));

    // The morph gets its value before the selection is applied, as it is expected to be picked up
    // as a modified morph.
    m_smile->getValueChannel()->setValue(0.5f);
    OxPoseFilterFrame::applySelection(tree, 10);
    auto* thighRow = poseFrameRow(tree, QStringLiteral("thigh"));
    ASSERT_TRUE(thighRow);
    OxQ3CheckListItem* thighYRot = nullptr;
    // Bones have channels of the same names, so the search starts at the thigh's row and ends at
    // the first hit, which is the thigh's own because its channels come before its child bones.
    // Column 1 holds the channel's name, column 0 the label shown.
    for (QTreeWidgetItemIterator it(thighRow); *it && !thighYRot; ++it) {
        if ((*it)->text(1) == m_thigh->getYRotControl()->getName())
            thighYRot = static_cast<OxQ3CheckListItem*>(*it);
    }
    ASSERT_TRUE(thighYRot);
    thighYRot->setOn(true);
    poseFrameRadio(&frame, QStringLiteral("Record Custom"))->setChecked(true);
    poseFrameRadio(&frame, QStringLiteral("Animated Range :"))->setChecked(true);
    const QList<QLineEdit*> edits = frame.findChildren<QLineEdit*>();
    // The count is an ASSERT because both edits are indexed below; the first is the start of the
    // range and the second its end.
    ASSERT_EQ(edits.size(), 2);
    edits[0]->setText(QStringLiteral("2"));
    edits[1]->setText(QStringLiteral("x"));
    frame.applyChanges();

    const OxPoseFilterChoices& choices = OxPoseFilterChoices::shared();
    // The field counts frames and the choices hold ticks: 2 becomes 320.
    EXPECT_EQ(choices.rangeStart, 320);
    EXPECT_EQ(choices.rangeEnd, 0) << "text that is no number counts as 0";
    EXPECT_TRUE(choices.isChosen(m_smile)) << "a modified morph";
    EXPECT_TRUE(choices.isChosen(m_thigh->getYRotControl()));
    EXPECT_FALSE(choices.isChosen(m_thigh->getXRotControl()));
    // The hip counts as chosen, but none of its channels or morphs does, so it is absent from the
    // cases below.
    EXPECT_TRUE(choices.isChosen(m_figure) && choices.isChosen(m_thigh) && choices.isChosen(m_hip));
    QString text;
    ASSERT_EQ(writePose(&text), 0u);
    // SetUp stored Record All for the current frame. That the cases are limited and a range is
    // written shows that applyChanges stores the radio buttons as well.
    EXPECT_EQ(poseCaseLines(text), (QStringList{QStringLiteral("\t\tcase sSkeleton:"), QStringLiteral("\t\tcase \"thigh\":")}));
    // The stored end, 0, lies before the start, 320, and is raised to it when the preset is
    // written.
    EXPECT_EQ(poseGeneratedLines(text).value(0), QStringLiteral("\tg_oPresetHelper.checkAnimationRange( 320 );"));
    expectScriptParses(text);

    // Deselecting every channel leaves only node rows that count for nothing.
    OxPoseFilterFrame::applySelection(tree, 2);
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        EXPECT_FALSE(static_cast<OxQ3CheckListItem*>(*it)->isChosen()) << (*it)->text(0).toStdString();
}

TEST_F(PoseFilterScene, cancellingTheNodeChooserCancelsTheSave)
{
    OxQuestions::reset();
    OxQuestions::queueDialogResult(QDialog::Rejected);
    OxPoseFilter filter;
    // With nothing selected the filter first asks for a node. Turning that dialog down gives no
    // frame at all rather than an empty one.
    EXPECT_EQ(filter.getOptionsFrame(), nullptr);
    // The first answer has been used up, and getOptions asks again, so it needs an answer of its
    // own.
    OxQuestions::queueDialogResult(QDialog::Rejected);
    OxFileIOSettings options;
    EXPECT_FALSE(filter.getOptions(options, true));
    // No answer left over means that the chooser really appeared both times.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
}

// With Shift held the preset reads the preferred options of its dialog:
// transforms switched off leave the rotation alone, the morph still lands.
TEST_F(PoseFilterScene, preferredOptionsReadWithShiftDecideWhatThePresetApplies)
{
    m_hip->getXRotControl()->setValue(20.0f);
    m_smile->getValueChannel()->setValue(0.5f);
    oxScene->selectNode(m_hip);
    ASSERT_EQ(writePose(), 0u);
    m_hip->getXRotControl()->setValue(0.0f);
    m_smile->getValueChannel()->setValue(0.0f);

    OxSettingsHelper preferences;
    preferences.set(QStringLiteral("PosePreset"), QStringLiteral("trnsfrms"), false);
    // Stands in for the keyboard. The state is process-wide, so it is taken back after the run
    // with std::nullopt.
    OxScriptGlobals::setPressedModifiers(Qt::ShiftModifier);
    OxScript preset;
    ASSERT_TRUE(preset.loadFromFile(m_path));
    // The result is kept and checked after the modifiers and the preference have been put back,
    // because a failing ASSERT here would leave the test before those two lines.
    const bool ran = preset.execute();
    OxScriptGlobals::setPressedModifiers(std::nullopt);
    preferences.set(QStringLiteral("PosePreset"), QStringLiteral("trnsfrms"), true);
    ASSERT_TRUE(ran) << preset.getError().toStdString();
    EXPECT_EQ(m_hip->getXRotControl()->getValue(), 0.0f);
    EXPECT_FLOAT_EQ(m_smile->getValueChannel()->getValue(), 0.5f);
}

// Group rows come from property paths; a name already made for the node is
// found again at any depth (the last row of that name wins). The selection
// menu's entries set the rows they name.
TEST_F(PoseFilterScene, groupRowsAreSharedByNameAndTheMenuSetsTheRowsItNames)
{
    // "General" ends one path and begins another, with and without a leading slash, and must still
    // give a single row. "MorphLike" is an ordinary float property; its path alone makes it count
    // as a morph.
    const struct {
        const char* name;
        const char* path;
    } extras[] = {{"dial", "/Extra/General"}, {"knob", "General/Inner"}, {"MorphLike", "/Morphs"}};
    for (const auto& extra : extras) {
        auto* property = new OxFloatProperty(QLatin1String(extra.name), true);
        property->setPath(QLatin1String(extra.path));
        m_box->addProperty(property);
    }
    // The extra properties are already on the box at this point, since the frame makes its rows
    // when it is built.
    oxScene->selectNode(m_box);
    OxPoseFilter filter;
    OxPoseFilterFrame frame(&filter);
    auto* tree = frame.findChild<QTreeWidget*>();
    ASSERT_TRUE(tree);
    QTreeWidgetItem* general = poseFrameRow(tree, QStringLiteral("General"));
    ASSERT_TRUE(general);
    EXPECT_TRUE(poseFrameRow(tree, QStringLiteral("Extra")));
    EXPECT_FALSE(poseFrameRow(tree, QStringLiteral("General"), 1)) << "one General row for every path naming it";
    QTreeWidgetItem* inner = poseFrameRow(tree, QStringLiteral("Inner"));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->parent(), general);

    // The names of the channel rows that are switched on. The type check leaves out group and node
    // rows, whose state would otherwise mix into the list.
    const auto onRows = [tree] {
        QStringList names;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->type() == OxSaveFilterPropertyListItem::Rtti && static_cast<OxQ3CheckListItem*>(*it)->isOn())
                names << (*it)->text(1);
        }
        return names;
    };
    QStringList transforms;
    // A braced list in a range-based for needs elements of one type, hence the casts to the common
    // base class.
    for (OxProperty* control :
         {static_cast<OxProperty*>(m_box->getXRotControl()), static_cast<OxProperty*>(m_box->getYPosControl())})
        transforms << control->getName();
    // Each menu answer has to be queued before showAdvOptions(), which takes it while it runs.
    OxQuestions::reset();
    OxQuestions::queueChoice(4); // "Select All Transforms": entries skip the separators
    frame.showAdvOptions();
    for (const QString& name : transforms)
        EXPECT_TRUE(onRows().contains(name)) << name.toStdString();
    EXPECT_FALSE(onRows().contains(QStringLiteral("dial")));
    // The transforms are cleared first, so the list after the next choice holds the morph rows
    // alone.
    OxQuestions::queueChoice(1); // "Deselect All Channels"
    frame.showAdvOptions();
    EXPECT_TRUE(onRows().isEmpty());
    OxQuestions::queueChoice(2); // "Select All Morphs": paths under /Morph, any case
    frame.showAdvOptions();
    EXPECT_EQ(onRows(), QStringList(QStringLiteral("MorphLike")));
    OxQuestions::queueCancel(); // no choice changes nothing
    frame.showAdvOptions();
    EXPECT_EQ(onRows(), QStringList(QStringLiteral("MorphLike")));
}
