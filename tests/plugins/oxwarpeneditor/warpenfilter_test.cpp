// The Warpen preset filter on small scenes: what the selection makes it
// save, the preset's text against golden files, and the key lists.
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxcolorproperty.h"
#include "oxcontentmgr.h"
#include "oxfileiosettings.h"
#include "oxfloatproperty.h"
#include "oximagemgr.h"
#include "oxnode.h"
#include "oxnumericproperty.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxskeleton.h"
#include "oxtexture.h"
#include "oxundostack.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenfilter.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenpresetwriter.h"
#include "oxwarpenzone.h"
#include "warpentestscene.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScriptEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives the text of a golden file, or an empty string if it can't be opened, in which case the
// comparison with a non-empty preset fails. Text mode turns CR LF into LF, so the line endings of
// a checkout don't matter.
QString golden(const QString& name)
{
    QFile file(QStringLiteral(WARPEN_GOLDEN_DIR "/") + name);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// Node's parser, another reader of the language, accepts the preset too.
void expectNodeAccepts(const QString& code, const QString& path)
{
    // Where Node isn't installed this check is passed over without a failure, and the Qt syntax
    // check in the calling test still applies.
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        return;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(code.toUtf8());
    // Closing flushes the text to disk before the other process reads it.
    file.close();
    QProcess check;
    // With --check Node parses the script without running it, so the scene objects a preset uses
    // need not exist there.
    check.start(node, {QStringLiteral("--check"), path});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
}

// A figure of two bones with meshes, the hip's deformer applied to both.
OxWarpen* addFigureWithWarpen()
{
    oxtest::addTwoBoneFigure();
    OxNode* hip = oxScene->findNode(QStringLiteral("hip"));
    OxNode* chest = oxScene->findNode(QStringLiteral("chest"));
    OxWarpen* warpen = oxtest::addWarpen(QStringLiteral("Belly"), OxVec3(), OxVec3(0, 0, 0.25f));
    // The base hangs below the hip, so the saved deformer has a parent inside the figure, which
    // the snapshots with parents compare.
    hip->addNodeChild(warpen->getBase());
    warpen->applyToNode(hip);
    warpen->applyToNode(chest);
    return warpen;
}

// A fresh scene to load a preset into: a selected prop, or a selected figure.
void freshProp()
{
    oxScene->selectOnly(oxtest::addGridPlane(QStringLiteral("plane")));
}

// The figure has the same node names as the saved one, so a preset can find its bones by name, but
// it carries no deformer.
void freshFigure()
{
    oxtest::addTwoBoneFigure();
    oxScene->selectOnly(oxScene->findNode(QStringLiteral("figure")));
}

// One way of saving a preset. `setUp` builds the scene and makes the selection, `mode` is what the
// filter must conclude from it, `golden` names the file with the expected text, and `fresh`
// prepares the scene into which the preset is loaded again.
struct PresetCase {
    const char* what;
    std::function<void()> setUp;
    int mode;
    const char* golden;
    // A plain function pointer, because the undo test compares it with freshFigure, which a
    // std::function wouldn't allow.
    void (*fresh)();
};

// The first row has to remain the deformer on a prop: another test uses kPresetCases[0] by
// position and checks its label, positions and spline point.
const PresetCase kPresetCases[] = {
    {"a deformer on a prop",
     [] {
         // The first vector places the base and the second the deformer: the test that loads this
         // preset finds y = 1 on the base and 0.5 on the deformer.
         OxWarpen* warpen = oxtest::addWarpen(QStringLiteral("Bend"), OxVec3(0, 1, 0), OxVec3(0, 0.5f, 0));
         warpen->setLabel(QStringLiteral("Bend \"one\""));
         warpen->getZone()->getSpline().insertPoint(0.25f, 0.8f);
         warpen->applyToNode(oxtest::addGridPlane(QStringLiteral("plane")));
         oxScene->selectOnly(warpen);
     },
     OxWarpenFilter::WarpenMode, "mode1.kya", freshProp},
    {"a prop with modifiers A then B is written B first",
     [] {
         OxNode* plane = oxtest::addGridPlane(QStringLiteral("plane"));
         oxtest::addWarpen(QStringLiteral("A"), OxVec3(), OxVec3(0, 0.5f, 0))->applyToNode(plane);
         oxtest::addWarpen(QStringLiteral("B"), OxVec3(), OxVec3(0.5f, 0, 0))->applyToNode(plane);
         oxScene->selectOnly(plane);
     },
     OxWarpenFilter::PropMode, "mode3.kya", freshProp},
    {"a deformer whose targets are bones of a figure", [] { oxScene->selectOnly(addFigureWithWarpen()); },
     OxWarpenFilter::WarpenOnFigureMode, "mode2.kya", freshFigure},
    {"a figure with a deformer on its bones",
     [] {
         // The deformer itself isn't selected here; the filter has to find it through the figure's
         // bones.
         addFigureWithWarpen();
         oxScene->selectOnly(oxScene->findNode(QStringLiteral("figure")));
     },
     OxWarpenFilter::FigureMode, "mode4.kya", freshFigure},
};

// Runs the preset with a new plane selected; the deformer "Bend" it makes.
OxWarpen* runOnNewPlane(const QString& code)
{
    // Adds the plane to the scene as it stands, so the caller clears the scene first if the saved
    // "Bend" must not be found instead.
    oxScene->selectOnly(oxtest::addGridPlane(QStringLiteral("plane")));
    OxScript preset(code);
    // The failure is recorded without leaving the function, since one that returns a value can't
    // use ASSERT. The caller therefore checks the result for null.
    if (!preset.execute())
        ADD_FAILURE() << preset.getError().toStdString();
    return qobject_cast<OxWarpen*>(oxScene->findNode(QStringLiteral("Bend")));
}

// An element's name, label, values and keys, and its parent's name when
// `withParent`.
QString describe(const OxElement* element, bool withParent)
{
    // A deformer may lack a base or a zone; the word keeps its place in the snapshot, so that the
    // loss shows up as a difference.
    if (!element)
        return QStringLiteral("none");
    const auto* node = qobject_cast<const OxNode*>(element);
    const OxNode* parent = node && withParent ? node->getNodeParent() : nullptr;
    QStringList parts{element->getName(), element->getLabel(), parent ? parent->getName() : QString()};
    for (int i = 0; i < element->getNumProperties(); ++i) {
        // Properties that aren't numeric are left out of the description.
        const auto* numeric = qobject_cast<const OxNumericProperty*>(element->getProperty(i));
        if (!numeric)
            continue;
        // A value of 0.5 with keys at 0 and 4800 reads like "name=0.5 @0:0.5 @4800:2".
        QString value = QStringLiteral("%1=%2").arg(numeric->getName()).arg(numeric->getRawDoubleValue());
        for (int key = 0; key < numeric->getNumKeys(); ++key)
            value += QStringLiteral(" @%1:%2").arg(numeric->getKeyTime(key)).arg(numeric->getKeyDoubleValue(key));
        parts << value;
    }
    return parts.join(QLatin1Char('|'));
}

// Every deformer of the scene with its base, zone, values, spline and the
// nodes it acts on; parents only when `withParents` (a preset for a prop puts
// base and zone below the prop it is loaded onto).
QString warpenSnapshot(bool withParents)
{
    // Builds one block of lines per deformer. Two scenes can then be compared as plain text,
    // without matching up their nodes, which are different objects after a reload.
    QStringList lines;
    for (int i = 0; i < oxScene->getNumNodes(); ++i) {
        const auto* warpen = qobject_cast<const OxWarpen*>(oxScene->getNode(i));
        if (!warpen)
            continue;
        QStringList line{describe(warpen, withParents), describe(warpen->getBase(), withParents),
                         describe(warpen->getZone(), withParents)};
        // The spline is described point by point, so a point lost, added or moved changes the
        // text.
        if (const OxWarpenZone* zone = warpen->getZone())
            for (int point = 0; point < zone->getSpline().getNumPoints(); ++point)
                line << QStringLiteral("(%1, %2)").arg(zone->getSpline().getX(point)).arg(zone->getSpline().getY(point));
        QStringList targets;
        for (int m = 0; m < warpen->getNumModifiers(); ++m) {
            const OxObject* object = warpen->getModifier(m)->getObject();
            // A modifier without an object or node still adds an empty name, so the number of
            // modifiers is compared as well.
            targets << (object && object->getNode() ? object->getNode()->getName() : QString());
        }
        // Sorting the names here and the blocks below makes the text independent of the order in
        // which modifiers and nodes were created.
        targets.sort();
        line << QStringLiteral("on ") + targets.join(QLatin1Char(','));
        lines << line.join(QLatin1Char('\n'));
    }
    lines.sort();
    return lines.join(QStringLiteral("\n\n"));
}

// Fixture that starts each test with an empty scene and with the filter's settings and figure
// names cleared, as these outlive a single filter and would carry one test's choices into the
// next.
class WarpenPresets : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxAppSettings settings(QStringLiteral("WarpenFilter"));
        // Removing the values, rather than writing some, lets the filter fall back on its own
        // defaults.
        for (const char* key : {"SaveAll", "SaveAllConformers", "SaveCurFrame"})
            settings.removeValue(QLatin1String(key));
        // The list is shared by the filters: a test below changes it and an existing filter
        // follows.
        OxWarpenFilter::sharedNames().clear();
    }
    void TearDown() override { oxScene->clear(); }
    // The preset of what is selected; empty, after a failure, when the filter refuses it.
    static QString presetOfSelection()
    {
        // The filter is made here, so the scene must be built and the selection made before the
        // call.
        OxWarpenFilter filter;
        EXPECT_EQ(filter.getPreIOErrorString(), QString());
        // EXPECT alone wouldn't stop the function, so a refused selection gives an empty string,
        // which the callers catch with ASSERT_FALSE.
        return filter.getPreIOErrorString().isEmpty() ? filter.presetCode() : QString();
    }
};

} // namespace

TEST_F(WarpenPresets, EachModeWritesItsGoldenText)
{
    for (const PresetCase& row : kPresetCases) {
        SCOPED_TRACE(row.what);
        // The rows share one scene, so each starts by removing what the row before built.
        oxScene->clear();
        row.setUp();
        OxWarpenFilter filter;
        EXPECT_EQ(filter.getPreIOErrorString(), QString());
        EXPECT_EQ(filter.getMode(), row.mode);
        const QString code = filter.presetCode();
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(code.toStdString(), golden(QLatin1String(row.golden)).toStdString());
        const QScriptSyntaxCheckResult syntax = QScriptEngine::checkSyntax(code);
        EXPECT_EQ(syntax.state(), QScriptSyntaxCheckResult::Valid) << syntax.errorMessage().toStdString();
        // The folder and both files in it are removed at the end of each round.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("preset.kya"));
        expectNodeAccepts(code, folder.filePath(QStringLiteral("preset.js")));
        // The plain script form is asked for, so that the file can be read back as text and
        // compared with the code. Trimming lets the two differ in white space at their ends.
        EXPECT_EQ(filter.writeFile(path, OxSaveFilter::PlainScript, OxFileIOSettings()), unsigned(OxSaveFilter::WriteOk));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly | QIODevice::Text));
        EXPECT_EQ(QString::fromUtf8(written.readAll()).trimmed(), code.trimmed());
    }
}

TEST_F(WarpenPresets, ASelectionWithoutDeformersIsRefused)
{
    // Nothing is selected at this point, as SetUp() has emptied the scene.
    OxWarpenFilter filter;
    const QString refusal = QStringLiteral(
        "Please select one of the following before saving:\n\t-Figure(s) with Warpens applied\n\t-Specific parts of a figure "
        "with Warpens applied\n\t-Prop(s) with Warpens applied\n\t-Warpen(s) applied to item(s) in scene");
    EXPECT_EQ(filter.getPreIOErrorString(), refusal);
    // A prop that no deformer acts on gets the same refusal from the same filter.
    oxScene->selectOnly(oxtest::addGridPlane(QStringLiteral("plane")));
    EXPECT_EQ(filter.getPreIOErrorString(), refusal);
}

TEST_F(WarpenPresets, KeyListsGiveTimesAndValues)
{
    // A list is made of time and value pairs. A property without keys gives one pair, its current
    // value at time 0.
    OxFloatProperty value(QStringLiteral("value"), true, false, 0.25f);
    EXPECT_EQ(OxWarpenPresetWriter::keyList(value), QStringLiteral("0, 0.25"));
    value.setValue(0.75f);
    EXPECT_EQ(OxWarpenPresetWriter::keyList(value), QStringLiteral("0, 0.75"));
    // Once there are keys they alone are listed: the 0.75 set before is gone from the text, and
    // 4800 with 1.125 follows as a second pair.
    value.setKey(0, 0.5f);
    value.setKey(4800, 1.125f);
    EXPECT_EQ(OxWarpenPresetWriter::keyList(value), QStringLiteral("0, 0.5, 4800, 1.125"));
    OxColorProperty colour(QStringLiteral("colour"));
    colour.setColorValue(QColor(10, 20, 30));
    EXPECT_EQ(OxWarpenPresetWriter::keyList(colour), QStringLiteral("0, new Color( 10, 20, 30 )"));
    // Keyed, each key repeats the current colour.
    colour.setColorValue(0, QColor(1, 2, 3));
    colour.setColorValue(4800, QColor(4, 5, 6));
    const QColor now = colour.getColorValue();
    const QString current = QStringLiteral("new Color( %1, %2, %3 )").arg(now.red()).arg(now.green()).arg(now.blue());
    // arg() replaces both places marked %1, so the one colour text is expected at time 0 and at
    // 4800.
    EXPECT_EQ(OxWarpenPresetWriter::keyList(colour), QStringLiteral("0, %1, 4800, %1").arg(current));
    // Names that would end the string or the line come out escaped.
    EXPECT_EQ(OxWarpenPresetWriter::quoted(QStringLiteral("a\"b\\c\nd\u2028e")), QStringLiteral("\"a\\\"b\\\\c\\nd\\u2028e\""));
}

// A current-frame preset of a deformer on a prop, run on a fresh scene with a
// prop selected, makes the deformer again in one undo step; run without a
// selection it shows its warning.
TEST_F(WarpenPresets, APresetRunOnAFreshSceneMakesTheDeformerAgain)
{
    kPresetCases[0].setUp();
    const QString code = presetOfSelection();
    ASSERT_FALSE(code.isEmpty());
    // The preset is plain text and outlives the scene it came from; what is found later can only
    // have been made by running it.
    oxScene->clear();
    oxUndoStack->clear();
    // Drops questions recorded earlier, so that the list below holds just the warning of this run.
    OxQuestions::reset();
    OxScript unselected(code);
    // Running without a selection isn't a script error: execute() succeeds, and the warning and
    // the empty scene show what happened.
    ASSERT_TRUE(unselected.execute()) << unselected.getError().toStdString();
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("Selection Error: This action requires an item within the scene to be selected.")));
    EXPECT_EQ(oxScene->getNumNodes(), 0);

    OxNode* plane = oxtest::addGridPlane(QStringLiteral("plane"));
    oxScene->selectOnly(plane);
    OxScript preset(code);
    ASSERT_TRUE(preset.execute()) << preset.getError().toStdString();
    auto* warpen = qobject_cast<OxWarpen*>(oxScene->findNode(QStringLiteral("Bend")));
    ASSERT_NE(warpen, nullptr);
    EXPECT_EQ(warpen->getLabel(), QStringLiteral("Bend \"one\""));
    ASSERT_NE(warpen->getBase(), nullptr);
    ASSERT_NE(warpen->getZone(), nullptr);
    EXPECT_EQ(warpen->getBase()->getName(), QStringLiteral("Bend_Base"));
    EXPECT_EQ(warpen->getZone()->getName(), QStringLiteral("Bend_Zone"));
    // Base and zone end up below the selected prop, while the deformer hangs below its base.
    EXPECT_EQ(warpen->getBase()->getNodeParent(), plane);
    EXPECT_EQ(warpen->getZone()->getNodeParent(), plane);
    EXPECT_EQ(warpen->getNodeParent(), warpen->getBase());
    EXPECT_FLOAT_EQ(warpen->getYPosControl()->getValue(), 0.5f);
    EXPECT_FLOAT_EQ(warpen->getBase()->getYPosControl()->getValue(), 1.0f);
    const OxNaturalSpline& spline = warpen->getZone()->getSpline();
    // The two end points and the one inserted at 0.25.
    ASSERT_EQ(spline.getNumPoints(), 3);
    EXPECT_FLOAT_EQ(spline.getX(1), 0.25f);
    EXPECT_FLOAT_EQ(spline.getY(1), 0.8f);
    ASSERT_EQ(warpen->getNumModifiers(), 1);
    // The modifier must act on the object of the new plane, the one selected when the preset ran.
    EXPECT_EQ(warpen->getModifier(0)->getObject(), plane->getObject());
    // The stack was cleared before both runs, so a count of one also shows that the refused run
    // left no step behind.
    EXPECT_EQ(oxUndoStack->count(), 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Warpen Preset"));
    oxUndoStack->undo();
    EXPECT_EQ(oxScene->findNode(QStringLiteral("Bend")), nullptr);
    // Undo has to take the modifier off the plane too, not just remove the nodes.
    EXPECT_EQ(plane->getObject()->getNumModifiers(), 0);
}

// An animated preset brings the keys back shifted to the time it is loaded at.
TEST_F(WarpenPresets, AnAnimatedPresetShiftsTheKeysToTheLoadTime)
{
    // Turns off saving the current frame alone, so the keys are written. SetUp() removes the value
    // again before the next test.
    OxAppSettings(QStringLiteral("WarpenFilter")).setBoolValue(QStringLiteral("SaveCurFrame"), false);
    OxWarpen* saved = oxtest::addWarpen(QStringLiteral("Bend"), OxVec3(), OxVec3());
    saved->applyToNode(oxtest::addGridPlane(QStringLiteral("plane")));
    saved->getYPosControl()->setKey(0, 0.5f);
    saved->getYPosControl()->setKey(4800, 2.0f);
    oxScene->selectOnly(saved);
    const QString code = presetOfSelection();
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(QScriptEngine::checkSyntax(code).state(), QScriptSyntaxCheckResult::Valid);
    oxScene->clear();
    oxUndoStack->clear();
    // Loading at 160 adds 160 to each key's time: 0 becomes 160 and 4800 becomes 4960, with the
    // values unchanged.
    oxScene->setTime(160);
    OxWarpen* warpen = runOnNewPlane(code);
    ASSERT_NE(warpen, nullptr);
    OxFloatProperty* y = warpen->getYPosControl();
    ASSERT_EQ(y->getNumKeys(), 2);
    EXPECT_EQ(y->getKeyTime(0), 160);
    EXPECT_FLOAT_EQ(y->getKeyValue(0), 0.5f);
    EXPECT_EQ(y->getKeyTime(1), 4960);
    EXPECT_FLOAT_EQ(y->getKeyValue(1), 2.0f);
    // Puts the time back for the tests that follow.
    oxScene->setTime(0);
}

// Names that would end a string or a line come back as they were and add no code.
TEST_F(WarpenPresets, HostileNamesRoundTripAndInjectNothing)
{
    // The name tries to close the string and call Scene.clear(), then adds a quote, a backslash
    // and three kinds of line end. Written without escapes it would break the syntax or empty the
    // scene.
    const QString hostile = QStringLiteral("a\"); Scene.clear(); (\"\\\n\r\u2028b");
    OxWarpen* saved = oxtest::addWarpen(hostile, OxVec3(), OxVec3());
    saved->setLabel(hostile + QStringLiteral(" label"));
    saved->applyToNode(oxtest::addGridPlane(QStringLiteral("plane")));
    oxScene->selectOnly(saved);
    const QString code = presetOfSelection();
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(QScriptEngine::checkSyntax(code).state(), QScriptSyntaxCheckResult::Valid);
    oxScene->clear();
    OxNode* plane = oxtest::addGridPlane(QStringLiteral("plane"));
    oxScene->selectOnly(plane);
    OxScript preset(code);
    ASSERT_TRUE(preset.execute()) << preset.getError().toStdString();
    // The plane would be missing if the call inside the name had run.
    EXPECT_NE(oxScene->findNode(QStringLiteral("plane")), nullptr);
    // Searching by the full name shows that each character came back unchanged.
    auto* warpen = qobject_cast<OxWarpen*>(oxScene->findNode(hostile));
    ASSERT_NE(warpen, nullptr);
    EXPECT_EQ(warpen->getLabel(), hostile + QStringLiteral(" label"));
}

// With every row of the figure list blank, the preset names the first figure
// of the list, as when that row alone is chosen.
TEST_F(WarpenPresets, AllBlankFigureRowsChooseTheFirstFigure)
{
    // The deformer acts on the hip and chest of "figure", and then also on the leg of a second
    // figure, which gives the list two rows.
    OxWarpen* warpen = addFigureWithWarpen();
    auto* other = new OxSkeleton(QStringLiteral("other"));
    auto* leg = new OxBone(QStringLiteral("leg"));
    other->addNodeChild(leg);
    leg->setObject(oxtest::gridPlaneObject(QStringLiteral("leg")));
    oxScene->addNode(other);
    warpen->applyToNode(leg);
    oxScene->selectOnly(warpen);
    OxWarpenFilter filter;
    ASSERT_EQ(filter.getPreIOErrorString(), QString());
    ASSERT_EQ(filter.getMode(), int(OxWarpenFilter::WarpenOnFigureMode));
    // Sets the rows, one per figure with an empty text for one not chosen, and asks the same
    // filter for its code again. The filter must take up the list anew at each call for the
    // comparisons below to hold.
    const auto codeFor = [&filter](const QStringList& rows) {
        OxWarpenFilter::sharedNames() = rows;
        return filter.presetCode();
    };
    const QString first = codeFor({QStringLiteral("figure"), QString()});
    const QString second = codeFor({QString(), QStringLiteral("other")});
    // The bone names tell which figure was written: "hip" belongs to the first and "leg" to the
    // second.
    EXPECT_TRUE(first.contains(QStringLiteral("bone = target.findBone( \"hip\" );")));
    EXPECT_FALSE(first.contains(QStringLiteral("bone = target.findBone( \"leg\" );")));
    EXPECT_TRUE(second.contains(QStringLiteral("bone = target.findBone( \"leg\" );")));
    EXPECT_EQ(codeFor({QString(), QString()}).toStdString(), first.toStdString());
    // A row holding just a space counts as blank too.
    EXPECT_EQ(codeFor({QStringLiteral(" "), QString()}).toStdString(), first.toStdString());
}

// An image-mapped value comes back with its keys and its image, named in the
// preset relative to the content folders; an image outside them leaves the
// value set but unmapped, and the preset still runs.
TEST_F(WarpenPresets, AnImageMappedValueComesBackMapped)
{
    // Declared at the top so that both folders last as long as the images in them are used.
    QTemporaryDir content;
    QTemporaryDir outside;
    ASSERT_TRUE(QDir(content.path()).mkpath(QStringLiteral("textures")));
    const QString inside = content.filePath(QStringLiteral("textures/Bump.png"));
    const QString stray = outside.filePath(QStringLiteral("Stray.png"));
    for (const QString& path : {inside, stray}) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::gray);
        ASSERT_TRUE(image.save(path));
    }
    OxContentMgr* contentMgr = oxApp->getContentMgr();
    // The content folders belong to the application and not to the scene, so they are noted here
    // and set again at the end.
    QStringList folders;
    for (int i = 0; i < contentMgr->getNumContentDirectories(); ++i)
        folders << contentMgr->getContentDirectoryPath(i);
    // The temporary folder becomes the sole content folder, which puts `inside` below one and
    // `stray` below none.
    contentMgr->setContentDirectories({content.path()});
    struct MapCase {
        const char* what;
        QString image;
        // The text expected after the key list: a path that starts at the content folder, or the
        // whole path in quotes for an image outside.
        QString written;
        bool mapped;
    };
    const MapCase cases[] = {
        {"an image in a content folder", inside, QStringLiteral("\"/textures/Bump.png\" );"), true},
        {"an image outside the content folders", stray, OxWarpenPresetWriter::quoted(stray) + QStringLiteral(" );"), false},
    };
    for (const MapCase& row : cases) {
        SCOPED_TRACE(row.what);
        oxScene->clear();
        OxWarpen* saved = oxtest::addWarpen(QStringLiteral("Bend"), OxVec3(), OxVec3(0, 0.5f, 0));
        saved->applyToNode(oxtest::addGridPlane(QStringLiteral("plane")));
        saved->getYPosControl()->setMap(OxImageMgr::sharedImage(row.image));
        oxScene->selectOnly(saved);
        const QString code = presetOfSelection();
        ASSERT_FALSE(code.isEmpty());
        // Read while the saved deformer still exists, since the scene is cleared further down.
        const QString name = saved->getYPosControl()->getName();
        // The value has no keys, so its list is the single pair 0, 0.5. Passing both texts to one
        // arg() call keeps a percent sign in the path from being taken for a place marker.
        EXPECT_TRUE(code.contains(
            QStringLiteral("    target.setMappedPropertyKeys( \"%1\", [0, 0.5],\n        %2\n").arg(name, row.written)))
            << code.toStdString();
        EXPECT_EQ(QScriptEngine::checkSyntax(code).state(), QScriptSyntaxCheckResult::Valid);

        oxScene->clear();
        OxWarpen* warpen = runOnNewPlane(code);
        ASSERT_NE(warpen, nullptr);
        OxFloatProperty* y = warpen->getYPosControl();
        // The value must arrive in both cases, also when the image can't be mapped.
        EXPECT_FLOAT_EQ(y->getValue(), 0.5f);
        // An ASSERT, because the next step goes through the map's pointer.
        ASSERT_EQ(y->isMapped(), row.mapped);
        // Canonical paths are compared, as a temporary folder may be reached through a symbolic
        // link.
        if (row.mapped)
            EXPECT_EQ(QFileInfo(y->getMapValue()->getFilename()).canonicalFilePath(), QFileInfo(inside).canonicalFilePath());
    }
    contentMgr->setContentDirectories(folders);
}

// Each mode's preset, run on a fresh scene with a prop or a figure selected,
// makes the saved deformers again as they were, in one undo step that Undo
// takes back whole.
TEST_F(WarpenPresets, EachPresetMakesItsDeformersAgainInOneUndoStep)
{
    for (const PresetCase& row : kPresetCases) {
        SCOPED_TRACE(row.what);
        oxScene->clear();
        row.setUp();
        // The row's loading function tells a figure from a prop, and so whether parents belong in
        // the comparison.
        const bool onFigure = row.fresh == freshFigure;
        // Taken before the scene is cleared, and with the same choice about parents as the
        // snapshot after loading, or the two texts would differ.
        const QString saved = warpenSnapshot(onFigure);
        const QString code = presetOfSelection();
        ASSERT_FALSE(code.isEmpty());
        oxScene->clear();
        // Clearing here makes the count below refer to this preset's run and not to the earlier
        // rows.
        oxUndoStack->clear();
        row.fresh();
        OxScript preset(code);
        ASSERT_TRUE(preset.execute()) << preset.getError().toStdString();
        EXPECT_EQ(warpenSnapshot(onFigure).toStdString(), saved.toStdString());
        EXPECT_EQ(oxUndoStack->count(), 1);
        EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Warpen Preset"));
        oxUndoStack->undo();
        // With no deformer left there are no blocks to join, so the snapshot is empty.
        EXPECT_EQ(warpenSnapshot(onFigure), QString());
    }
}
