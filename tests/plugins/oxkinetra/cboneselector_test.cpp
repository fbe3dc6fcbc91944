/*
 * Tests the bone selector widget together with the two tables it relies on, the aliases that tie
 * bone labels to points and the map from mouse drags to rotation axes. The tables are checked
 * first as plain functions. The widget tests then build a small figure in the global scene, load
 * the shipped template and send mouse and key events straight to the widget, reading the outcome
 * from signal spies and from its points. Scene signals are raised by hand to show how the selector
 * lets go of its nodes and ties them again.
 */
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "bonealiastable.h"
#include "bonedynamicsfile.h"
#include "cboneselector.h"
#include "kinetradragmap.h"
#include "kinetratestfigure.h"
#include "movanatestfigure.h"
#include "oxbone.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"

// The button a press reports, recorded by signal spies.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// Each row's pattern by the rule, one label it must match and one it must not.
struct AliasCase {
    // The row's name is itself a label that matches, which is how "Figure" is found although its
    // row has no pattern.
    const char* name;
    // The row's patterns joined by single spaces, so "Neck", with two of them, reads `[nN]eck
    // [nN]eck*1`.
    const char* patterns;
    const char* matching;
    const char* other;
};

// Listed in the order of `BoneAliasTable::rows()`, since the test pairs both by index. A star
// stands for any run of characters and a match may begin inside the label, as "Upper Chest" shows.
// `[lL]*[sS]h*ld*r` takes "Left Shoulder" as L, "eft ", Sh, "ou", ld, "e", r; "rShldr" fails
// because no l comes before its S.
const AliasCase aliasCases[] = {
    {"Hip", "[hH]ip", "HIP", "Hp"},
    {"lButt", "[lL]*[bB]uttock", "Left Buttock", "lButt_"},
    {"lThigh", "[lL]*[tT]high", "Left Thigh", "rThigh"},
    {"lShin", "[lL]*[sS]hin", "left shin", "rShin"},
    {"lFoot", "[lL]*[fF]oot", "lFoot", "Foot"},
    {"lToe", "[lL]*[tT]oe", "Left Big Toe", "rToe"},
    {"rButt", "[rR]*[bB]uttock", "rbuttock", "Buttock"},
    {"rThigh", "[rR]*[tT]high", "Right Thigh", "Thigh"},
    {"rShin", "[rR]*[sS]hin", "RShin", "lShin"},
    {"rFoot", "[rR]*[fF]oot", "Right Foot", "lFoot"},
    {"rToe", "[rR]*[tT]oe", "rToe", "Toe"},
    {"Abdomen", "[aA]bdomen", "abdomen", "Abdo"},
    {"Chest", "[cC]hest", "Upper Chest", "Chst"},
    {"Figure", "", "Figure", "Figure 1"},
    {"lCollar", "[lL]*[cC]ollar", "Left Collar", "rCollar"},
    {"lShldr", "[lL]*[sS]h*ld*r", "Left Shoulder", "rShldr"},
    {"lForeArm", "[lL]*[fF]ore[aA]rm", "left forearm", "lFore Arm"},
    {"lHand", "[lL]*[hH]and", "Left Hand", "Hand"},
    {"lPinky1", "[lL]*[pP]inky*1", "Left Pinky 1", "lPinky2"},
    {"lPinky2", "[lL]*[pP]inky*2", "lPinky2", "lPinky1"},
    {"lPinky3", "[lL]*[pP]inky*3", "left pinky3", "lPinky"},
    {"lRing1", "[lL]*[rR]ing*1", "Left Ring 1", "rRing1"},
    {"lRing2", "[lL]*[rR]ing*2", "lRing2", "lRing1"},
    {"lRing3", "[lL]*[rR]ing*3", "lRing3", "Ring3"},
    {"lMid1", "[lL]*[mM]id*1", "Left Middle 1", "rMid1"},
    {"lMid2", "[lL]*[mM]id*2", "lMid2", "lMid"},
    {"lMid3", "[lL]*[mM]id*3", "lMid3", "lMid1"},
    {"lIndex1", "[lL]*[iI]ndex*1", "Left Index 1", "rIndex1"},
    {"lIndex2", "[lL]*[iI]ndex*2", "lIndex2", "lIndex3"},
    {"lIndex3", "[lL]*[iI]ndex*3", "lIndex3", "Index3"},
    {"lThumb1", "[lL]*[tT]humb*1", "Left Thumb 1", "rThumb1"},
    {"lThumb2", "[lL]*[tT]humb*2", "lThumb2", "lThumb1"},
    {"lThumb3", "[lL]*[tT]humb*3", "lThumb3", "Thumb3"},
    {"rCollar", "[rR]*[cC]ollar", "Right Collar", "lCollar"},
    {"rShldr", "[rR]*[sS]h*ld*r", "rShoulder", "lShldr"},
    {"rForeArm", "[rR]*[fF]ore[aA]rm", "Right Forearm", "Forearm"},
    {"rHand", "[rR]*[hH]and", "rHand", "lHand"},
    {"rPinky1", "[rR]*[pP]inky*1", "Right Pinky 1", "lPinky1"},
    {"rPinky2", "[rR]*[pP]inky*2", "rPinky2", "Pinky2"},
    {"rPinky3", "[rR]*[pP]inky*3", "rPinky3", "rPinky2"},
    {"rRing1", "[rR]*[rR]ing*1", "Right Ring 1", "lRing1"},
    {"rRing2", "[rR]*[rR]ing*2", "rRing2", "Ring2"},
    {"rRing3", "[rR]*[rR]ing*3", "rRing3", "rRing1"},
    {"rMid1", "[rR]*[mM]id*1", "Right Mid 1", "lMid1"},
    {"rMid2", "[rR]*[mM]id*2", "rMid2", "Mid2"},
    {"rMid3", "[rR]*[mM]id*3", "rMid3", "rMid2"},
    {"rIndex1", "[rR]*[iI]ndex*1", "Right Index 1", "lIndex1"},
    {"rIndex2", "[rR]*[iI]ndex*2", "rIndex2", "Index2"},
    {"rIndex3", "[rR]*[iI]ndex*3", "rIndex3", "rIndex2"},
    {"rThumb1", "[rR]*[tT]humb*1", "Right Thumb 1", "lThumb1"},
    {"rThumb2", "[rR]*[tT]humb*2", "rThumb2", "Thumb2"},
    {"rThumb3", "[rR]*[tT]humb*3", "rThumb3", "rThumb1"},
    {"Neck", "[nN]eck [nN]eck*1", "Lower Neck", "Nek"},
    {"Head", "[hH]ead", "head", "Hed"},
    {"lEye", "[lL]*[eE]ye", "Left Eye", "rEye"},
    {"rEye", "[rR]*[eE]ye", "Right Eye", "Eye"},
};

// Compares names and patterns with the expected text and then tries both labels, so a row that was
// changed and a matcher that reads it differently each show up.
TEST(BoneAliases, EveryRowMatchesItsLabelsAndNotOthers)
{
    // Both sizes are fatal checks because the loop below indexes the two tables with the same
    // number. A new row needs a case at the same place and a new count here.
    ASSERT_EQ(BoneAliasTable::rows().size(), 56);
    ASSERT_EQ(int(std::size(aliasCases)), 56);
    for (int i = 0; i < 56; ++i) {
        const AliasCase& c = aliasCases[i];
        const BoneAliasTable::Row& row = BoneAliasTable::rows()[i];
        EXPECT_EQ(row.name, QLatin1String(c.name)) << i;
        EXPECT_EQ(row.patterns.join(QLatin1Char(' ')), QLatin1String(c.patterns)) << c.name;
        EXPECT_TRUE(BoneAliasTable::matches(row.name, QLatin1String(c.matching))) << c.name << " / " << c.matching;
        EXPECT_FALSE(BoneAliasTable::matches(row.name, QLatin1String(c.other))) << c.name << " / " << c.other;
    }
    // A name without a row is compared as it stands, letter case included, whereas the row "Hip"
    // also takes "HIP".
    EXPECT_TRUE(BoneAliasTable::matches(QStringLiteral("Jaw"), QStringLiteral("Jaw"))) << "the label itself";
    EXPECT_FALSE(BoneAliasTable::matches(QStringLiteral("Jaw"), QStringLiteral("jaw"))) << "no row: exact only";
}

// Each map pairs an axis label with a flag for the sign, and component i of the drag belongs to
// map i. The result is ordered by axis instead, X, Y, Z.
TEST(DragMap, MapsComponentsToRotationAxes)
{
    const std::array<QString, 3> axes = {QStringLiteral("X Rotate"), QStringLiteral("Y Rotate"), QStringLiteral("Z Rotate")};
    using Map = KinetraDragMap::Map;
    // In the last case the maps name Y, Z and X with components 1, 2 and 3, so X receives 3, Y
    // receives 1 and Z receives -2 because its flag is false. "Rotate" alone takes X, the first
    // axis that contains it; the later "x rotate" then replaces its 30 with -10. An empty label
    // must not take X, or its zero would replace the 30 of an earlier map.
    const struct {
        const char* what;
        std::array<Map, 3> maps;
        KinetraDragMap::Triple components;
        KinetraDragMap::Triple expected;
    } cases[] = {
        {"xrot with pos, left drag", {Map{"X Rotate", true}, Map{"Bend", true}, Map{"Twist", true}}, {30, 0, 0}, {30, 0, 0}},
        {"xrot otherwise, left drag", {Map{"X Rotate", false}, Map{"Bend", true}, Map{"Twist", true}}, {30, 0, 0}, {-30, 0, 0}},
        {"right drag leaves the primary map without a component",
         {Map{"X Rotate", true}, Map{"Bend", true}, Map{"Twist", true}},
         {0, 0, 30},
         {0, 0, 0}},
        {"right drag: the tertiary map on the same axis wins",
         {Map{"X Rotate", true}, Map{"Bend", true}, Map{"x rot", true}},
         {0, 5, 30},
         {30, 0, 0}},
        {"XROT in capitals by the fallback", {Map{"XROT", true}, Map{"", true}, Map{"", true}}, {30, 0, 0}, {30, 0, 0}},
        {"two maps on one axis: the later wins",
         {Map{"Rotate", true}, Map{"x rotate", false}, Map{"", true}},
         {30, 10, 0},
         {-10, 0, 0}},
        {"the fallback skips an axis a label took",
         {Map{"X Rotate", true}, Map{"my xrot or yrot", true}, Map{"", true}},
         {30, 7, 0},
         {30, 7, 0}},
        {"every axis by name", {Map{"Y Rotate", true}, Map{"Z Rotate", false}, Map{"X Rotate", true}}, {1, 2, 3}, {3, 1, -2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KinetraDragMap::map(axes, c.maps, c.components), c.expected) << c.what;

    // An empty axis name marks an axis the node doesn't have. The label `xrot` must not find it
    // through the fallback either, so the 30 is dropped and not moved to Y or Z.
    const std::array<QString, 3> noX = {QString(), QStringLiteral("Y Rotate"), QStringLiteral("Z Rotate")};
    EXPECT_EQ(KinetraDragMap::map(noX, {Map{"xrot", true}, Map{"", true}, Map{"", true}}, {30, 0, 0}),
              (KinetraDragMap::Triple{0, 0, 0}))
        << "a missing axis takes no component";
}

// A figure whose labels the shipped body template knows, two of them matching
// the "lHand" point.
class BoneSelectorTest : public ::testing::Test {
protected:
    // Builds the figure from the root down, since `add` takes the index of the parent and gives
    // back the index of the new bone, with -1 for the root.
    void SetUp() override
    {
        // Signal spies keep arguments as `QVariant`, so the pointer and button types have to be
        // registered before a spy records them.
        qRegisterMetaType<OxNode*>();
        qRegisterMetaType<OxMorph*>();
        qRegisterMetaType<Qt::MouseButton>();
        oxtest::KinetraFigureBuilder figure;
        const int hip = figure.add("hip", -1);
        const int chest = figure.add("chest", figure.add("abdomen", hip));
        figure.add("head", figure.add("neck", chest));
        const int forearm = figure.add("lForeArm", figure.add("lShldr", figure.add("lCollar", chest)));
        figure.add("lHand", forearm);
        // Comes after "lHand" under the same parent, so the walk over the figure meets it second.
        figure.add("Left Hand", forearm);
        figure.add("rForeArm", figure.add("rShldr", figure.add("rCollar", chest)));
        skeleton = figure.build(QStringLiteral("TestFigure"), &made);
        selector = std::make_unique<CBoneSelector>(QStringLiteral("BodyTemplate.kyx"));
        // Stops here if the template couldn't be loaded, as the tests would otherwise look for
        // points that don't exist.
        ASSERT_FALSE(selector->backgroundFile().isEmpty());
    }
    void TearDown() override
    {
        // The selector points to nodes of the scene, so it goes before the scene is cleared.
        selector.reset();
        oxScene->clear();
    }
    OxBone* bone(const char* label) const { return oxtest::boneLabelled(made, label); }
    const CSSelPointData& point(const char* name) const { return oxtest::pointNamed(*selector, name); }
    QPoint at(const char* name) const { return oxtest::pointCentre(*selector, name); }
    // Sends the event directly to the widget, which needs neither a visible window nor the real
    // pointer.
    void press(const QPoint& position, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        oxtest::sendMouse(selector.get(), QEvent::MouseButtonPress, position, button, modifiers);
    }
    // Has no default button, so each drag names the one that is held down during the move.
    void move(const QPoint& position, Qt::MouseButton button)
    {
        oxtest::sendMouse(selector.get(), QEvent::MouseMove, position, button);
    }
    void release(const QPoint& position, Qt::MouseButton button = Qt::LeftButton)
    {
        oxtest::sendMouse(selector.get(), QEvent::MouseButtonRelease, position, button);
    }

    OxSkeleton* skeleton = nullptr;
    QVector<OxBone*> made;
    std::unique_ptr<CBoneSelector> selector;
};

// Follows the ties between points and nodes through three assignments: without a pin query, with
// one, and with no figure.
TEST_F(BoneSelectorTest, PointsTieToTheFigureAndALaterMatchTakesThePointOver)
{
    selector->setFigure(skeleton);
    EXPECT_EQ(point("Hip").bone, bone("hip"));
    EXPECT_EQ(point("lForeArm").bone, bone("lForeArm"));
    EXPECT_EQ(point("lHand").bone, bone("Left Hand")) << "the last node of the walk that matches owns the point";
    // The skeleton is tied by a rule of its own: its label is "TestFigure", and the name match
    // below refuses it.
    EXPECT_EQ(point("Figure").bone, skeleton);
    EXPECT_EQ(point("lThigh").bone, nullptr);
    EXPECT_FALSE(point("lThigh").isShown());
    EXPECT_TRUE(point("Hands").isShown()) << "a jump point shows without a bone";
    EXPECT_TRUE(CBoneSelector::matchBoneName(QStringLiteral("lShldr"), bone("lShldr")));
    EXPECT_FALSE(CBoneSelector::matchBoneName(QStringLiteral("Figure"), skeleton)) << "the row Figure has no pattern";

    EXPECT_FALSE(point("Hip").pinned) << "without a pose editor every point reads as not pinned";

    // The query answers yes for the hip alone, so the chest shows that each point is asked about
    // its own bone. The figure is set again so that the points are assigned with the query in
    // place.
    selector->setPinnedQuery([this](OxNode* node) { return node == bone("hip"); });
    selector->setFigure(skeleton);
    EXPECT_TRUE(point("Hip").pinned);
    EXPECT_FALSE(point("Chest").pinned);

    // Taking the figure away frees every point, that of the skeleton included.
    selector->setFigure(nullptr);
    for (const CSSelPointData& p : selector->bonePoints())
        EXPECT_EQ(p.bone, nullptr) << p.name.toStdString();
}

TEST_F(BoneSelectorTest, MorphsWithAPrefixTakeTheirPointsAndALaterOneTakesItOver)
{
    // Gives the morph its label before adding it to the bone's object, and returns it so that the
    // test can compare pointers.
    auto addMorph = [](OxBone* bone, const char* label) {
        auto* morph = new OxMorph;
        morph->setLabel(QLatin1String(label));
        bone->getObject()->addModifier(morph);
        return morph;
    };
    OxMorph* scl = addMorph(bone("head"), "sclSmile");
    // Added after `sclSmile`, so it would take the point over if names without a prefix counted.
    addMorph(bone("head"), "Smile");
    selector->setFigure(skeleton);
    ASSERT_EQ(selector->morphPoints().size(), 1);
    EXPECT_EQ(selector->morphPoints()[0].morph, scl) << "Smile without a prefix is skipped";
    // The hand comes after the head in the figure, so its morph is met later. The prefix is in
    // capitals here.
    OxMorph* ctrl = addMorph(bone("Left Hand"), "CTRLSmile");
    selector->setFigure(skeleton);
    EXPECT_EQ(selector->morphPoints()[0].morph, ctrl) << "a later morph takes the point over";
}

// Runs one session from start to end: the spies keep counting and the current bone carries over,
// so each step depends on those before it.
TEST_F(BoneSelectorTest, DragsPressesAndKeysReportThroughSignals)
{
    selector->setFigure(skeleton);
    QSignalSpy selections(selector.get(), &CBoneSelector::newSSelection);
    QSignalSpy deltas(selector.get(), &CBoneSelector::valueDelta);
    QSignalSpy finals(selector.get(), &CBoneSelector::valueFinal);
    QSignalSpy starts(selector.get(), &CBoneSelector::valueWillChange);
    QSignalSpy resets(selector.get(), &CBoneSelector::resetRotValues);
    QSignalSpy tabs(selector.get(), &CBoneSelector::selNewTab);
    QSignalSpy pins(selector.get(), &CBoneSelector::chgPinState);
    QSignalSpy buttons(selector.get(), &CBoneSelector::mouseBtnState);

    // Space with no current bone does nothing.
    QTest::keyClick(selector.get(), Qt::Key_Space);
    EXPECT_EQ(pins.count(), 0);

    const QPoint forearm = at("lForeArm");
    // The first press on a point makes its bone current and also reports the button.
    press(forearm);
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.last()[0].value<OxNode*>(), bone("lForeArm"));
    EXPECT_EQ(buttons.last()[0].value<Qt::MouseButton>(), Qt::LeftButton);
    move(forearm + QPoint(30, 0), Qt::LeftButton);
    EXPECT_EQ(starts.count(), 1);
    ASSERT_EQ(deltas.count(), 1);
    EXPECT_EQ(deltas.last(), QVariantList({30, 0, 0}));
    // Offsets are counted from the press, not from the last move: the pointer moved only 10 down
    // since then, yet X still receives 30.
    move(forearm + QPoint(30, 10), Qt::LeftButton);
    EXPECT_EQ(deltas.last(), QVariantList({30, 0, -10})) << "the secondary map bends negatively about Z";
    release(forearm + QPoint(30, 10));
    ASSERT_EQ(finals.count(), 1);
    // The final signal carries the plain offsets, 30 across and 10 down, without the mapping to
    // axes or the change of sign that the deltas have.
    EXPECT_EQ(finals.last(), QVariantList({30, 10, 0}));

    // The current bone's own point starts a drag at the press, with no jump.
    press(forearm, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(selections.count(), 1);
    move(forearm + QPoint(0, -20), Qt::RightButton);
    // Upward movement is negative, -20, and the secondary map negates it about Z, which gives 20.
    // The final value below keeps the -20.
    EXPECT_EQ(deltas.last(), QVariantList({0, 0, 20}));
    release(forearm + QPoint(0, -20), Qt::RightButton);
    EXPECT_EQ(finals.last(), QVariantList({0, -20, 0}));

    press(at("Hip"), Qt::AltModifier);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(selector->currentBone(), bone("lForeArm")) << "Alt-click resets the current bone and picks none";

    press(at("Hands"), Qt::ControlModifier);
    EXPECT_EQ(pins.count(), 0) << "Ctrl on a jump point only records the press";
    press(at("Hands"));
    ASSERT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs.last()[0].toString(), QStringLiteral("Hands"));

    // Two Ctrl-clicks on one point pin and then unpin its bone, the new state being the second
    // argument.
    press(at("Hip"), Qt::ControlModifier);
    ASSERT_EQ(pins.count(), 1);
    EXPECT_EQ(pins.last(), QVariantList({QVariant::fromValue<OxNode*>(bone("hip")), true}));
    press(at("Hip"), Qt::ControlModifier);
    EXPECT_EQ(pins.last()[1].toBool(), false);

    QTest::keyClick(selector.get(), Qt::Key_Space);
    ASSERT_EQ(pins.count(), 3);
    // Space acts on the current bone. That it is still the forearm shows that the Ctrl-clicks on
    // the hip picked nothing.
    EXPECT_EQ(pins.last(), QVariantList({QVariant::fromValue<OxNode*>(bone("lForeArm")), true}));

    // This position lies on no point, so the press clears the current bone and reports a null
    // node.
    press(QPoint(2, 250));
    EXPECT_EQ(selector->currentBone(), nullptr);
    EXPECT_EQ(selections.last()[0].value<OxNode*>(), nullptr);
    move(QPoint(20, 250), Qt::LeftButton);
    // The two drags above had three moves in all, so the start is reported once for each drag and
    // not for each move.
    EXPECT_EQ(starts.count(), 2) << "no drag without a current bone or morph";
}

// After the clear the test reads only the selector, no longer the `skeleton` and `made` pointers
// of the fixture.
TEST_F(BoneSelectorTest, ClearingTheSceneDropsItsObjectsButKeepsThePoints)
{
    selector->setFigure(skeleton);
    selector->selectBone(bone("chest"));
    EXPECT_EQ(selector->currentBone(), bone("chest"));
    // Counted before the clear, because the points come from the template and have to outlast the
    // figure.
    const int points = selector->bonePoints().size();
    oxScene->clear();
    EXPECT_EQ(selector->figure(), nullptr);
    EXPECT_EQ(selector->currentBone(), nullptr);
    EXPECT_EQ(selector->bonePoints().size(), points);
    for (const CSSelPointData& p : selector->bonePoints())
        EXPECT_EQ(p.bone, nullptr);
}

// While a scene loads the selector keeps its figure; the end of the load ties
// the points again and leaves no bone current.
TEST_F(BoneSelectorTest, ASceneLoadBlocksNewFiguresAndReassignsAfter)
{
    selector->setFigure(skeleton);
    selector->selectBone(bone("chest"));
    // Only the signals of a load are raised, with no file read, so the figure in the scene stays
    // the same throughout.
    emit oxScene->sceneLoadStarting();
    selector->setFigure(nullptr);
    EXPECT_EQ(selector->figure(), skeleton) << "blocked";
    EXPECT_EQ(selector->currentBone(), bone("chest"));
    // "Skull" matches no alias. If the selector merely kept its old ties after the load, the point
    // "Head" would still hold this bone.
    bone("head")->setLabel(QStringLiteral("Skull"));
    emit oxScene->sceneLoaded();
    EXPECT_EQ(selector->currentBone(), nullptr);
    EXPECT_EQ(point("Head").bone, nullptr) << "assigned again from the figure";
    // Still tied, so the end of the load assigns the points anew and doesn't just empty them.
    EXPECT_EQ(point("Chest").bone, bone("chest"));
    // The block ends with the load: the same call that was ignored above now takes effect.
    selector->setFigure(nullptr);
    EXPECT_EQ(selector->figure(), nullptr);
}

TEST_F(BoneSelectorTest, ABadTemplateKeepsThePoints)
{
    OxTestFolder folder;
    const QString dataFolder = BoneDynamicsFile::dataFolder();
    // Template names are given relative to the data folder, so the path of the written file is
    // expressed from there.
    const auto name = [&](const char* file, const char* content) {
        return QDir(dataFolder).relativeFilePath(folder.write(QLatin1String(file), content));
    };
    const int points = selector->bonePoints().size();
    // The elements are never closed, so the read fails before the points are replaced.
    EXPECT_FALSE(selector->loadTemplate(name("bad.kyx", "<t><bone_data>")));
    EXPECT_EQ(selector->bonePoints().size(), points);
    EXPECT_FALSE(selector->loadTemplate(QString()));
    EXPECT_FALSE(selector->loadTemplate(name("nobg.kyx", "<t><bg_file>missing.png</bg_file><bone_data/></t>")))
        << "a template without a usable background";
    // The file is well formed, so its single `bone_data` has replaced the earlier points even
    // though the load returned false for want of a background. A false result therefore doesn't
    // always mean that the points are unchanged.
    EXPECT_EQ(selector->bonePoints().size(), 1);

    // A constructor given a missing template leaves the widget with Qt's defaults, without
    // keyboard focus and without mouse tracking.
    CBoneSelector unusable(QStringLiteral("no such template.kyx"));
    EXPECT_EQ(unusable.focusPolicy(), Qt::NoFocus) << "the frame is left as it was made";
    EXPECT_FALSE(unusable.hasMouseTracking());
}

} // namespace
