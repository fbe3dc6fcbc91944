/*
 * Checks the preset helper from both sides: turning channels into script text, and applying values
 * to a figure, directly or from a script. The fixture rebuilds the same small figure for each
 * test, and some tests rebuild it halfway to start again from untouched values. Values go in
 * either as a single number or as a flat list of time and value pairs. The remaining tests cover
 * the animation range, material collection and map settings.
 */
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpresethelper.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QScriptEngine>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A figure "Rig" with a bone "hip" and a morph "Smile" on its object, in the
// application's scene.
class PresetHelperScene : public ::testing::Test {
protected:
    // Tests also call this themselves after clearing the scene. It replaces the member pointers,
    // so pointers taken from the former figure must not be used afterwards.
    void SetUp() override
    {
        oxScene->clear();
        m_figure = new OxSkeleton(QStringLiteral("Rig"));
        m_figure->setObject(new OxObject(QStringLiteral("Rig")));
        m_morph = new OxMorph(new OxMorphDeltas(QStringLiteral("Smile")));
        m_morph->setName(QStringLiteral("Smile"));
        m_figure->getObject()->addModifier(m_morph);
        m_hip = new OxBone(QStringLiteral("hip"));
        m_figure->addNodeChild(m_hip);
        oxScene->addNode(m_figure);
        // Taken last, so that steps are counted from the finished figure.
        m_steps = oxUndoStack->count();
    }
    void TearDown() override { oxScene->clear(); }

    // Runs `body` after making the helper the preset scripts call g_oPresetHelper.
    static bool runWithPresetHelper(const QString& body)
    {
        // The target is found by name, so the figure must be in the application's scene under
        // "Rig" when this runs.
        OxScript script(QStringLiteral("var g_oPresetHelper = new OxPresetHelper;\n"
                                       "g_oPresetHelper.setTargetElement( Scene.findNode( \"Rig\" ) );\n") +
                        body);
        const bool ok = script.execute();
        // Comparing the error text, and not just the result, puts the script's own message in the
        // test output.
        EXPECT_EQ(script.getError(), QString());
        return ok;
    }

    OxSkeleton* m_figure = nullptr;
    OxBone* m_hip = nullptr;
    OxMorph* m_morph = nullptr;
    int m_steps = 0;
};

} // namespace

TEST_F(PresetHelperScene, aPropertyAndAMorphSetByAPresetAreOneUndoStep)
{
    ASSERT_TRUE(runWithPresetHelper(QStringLiteral("beginUndo();\n"
                                                   "g_oPresetHelper.setNumericProperty( \"xRot\", [ 30 ] );\n"
                                                   "g_oPresetHelper.setMorphProperty( \"Smile\", [ 0.5 ] );\n"
                                                   "acceptUndo( \"\\\"smile.kyp\\\"\" );\n")));
    EXPECT_EQ(m_figure->getXRotControl()->getValue(), 30.0f);
    EXPECT_EQ(m_morph->getValueChannel()->getValue(), 0.5f);
    // Both sets fall between beginUndo and acceptUndo, so the count rises by one and a single undo
    // takes both values back to 0.
    EXPECT_EQ(oxUndoStack->count(), m_steps + 1);
    oxUndoStack->undo();
    EXPECT_EQ(m_figure->getXRotControl()->getValue(), 0.0f);
    EXPECT_EQ(m_morph->getValueChannel()->getValue(), 0.0f);
}

TEST_F(PresetHelperScene, writtenChannelsGiveAnotherFigureTheSameValuesAndKeys)
{
    OxFloatProperty* rotation = m_figure->getXRotControl();
    // Three equal keys followed by a change give the shortening below something to drop, and the
    // key at 900 lies outside the written range.
    rotation->setDoubleValue(0, 10.0);
    rotation->setDoubleValue(100, 10.0);
    rotation->setDoubleValue(200, 10.0);
    rotation->setDoubleValue(300, 45.0);
    rotation->setDoubleValue(900, 90.0);
    m_figure->getYRotControl()->setValue(12.5f);
    m_morph->getValueChannel()->setValue(0.25f);

    // Both ends of the range count: the keys at 0 and 300 are written, the one at 900 is not.
    EXPECT_EQ(OxPresetHelper::getKeyArrayString(rotation, false, 0, 300, false), "0, 10, 100, 10, 200, 10, 300, 45");
    // With the last argument true, the key at 100 goes because its neighbours hold the same 10.
    // The key at 200 stays, since the value starts to change from there to 45.
    EXPECT_EQ(OxPresetHelper::getKeyArrayString(rotation, false, 0, 300, true), "0, 10, 200, 10, 300, 45");
    // No key lies between 400 and 500, so the range start is written with the value the curve has
    // there, to six significant digits.
    EXPECT_EQ(OxPresetHelper::getKeyArrayString(rotation, false, 400, 500, false),
              "400, " + QString::number(rotation->getRawDoubleValue(400), 'g', 6));
    // A channel without keys gives its bare value, with no time before it.
    EXPECT_EQ(OxPresetHelper::getKeyArrayString(m_morph->getValueChannel(), false, 0, 300, false), "0.25");

    OxScript written;
    OxPresetHelper::writeChannel(written, rotation, 1, false, 0, 300, true);
    OxPresetHelper::writeChannel(written, m_figure->getYRotControl(), 1, true, 0, 0, true);
    written.addLine(QStringLiteral("g_oPresetHelper.setMorphProperty( \"Smile\", [ %1 ] );")
                        .arg(OxPresetHelper::getKeyArrayString(m_morph->getValueChannel(), true, 0, 0, false)));
    // Checking the syntax first tells badly written text apart from text that runs but sets the
    // wrong values.
    EXPECT_EQ(QScriptEngine::checkSyntax(written.getCode()).state(), QScriptSyntaxCheckResult::Valid);

    // A fresh figure with the same names stands in for another one. `written` holds plain text, so
    // it outlives the old figure, while `rotation` still refers to the old one and is not used
    // again.
    oxScene->clear();
    SetUp();
    ASSERT_TRUE(runWithPresetHelper(written.getCode()));
    const OxFloatProperty* copied = m_figure->getXRotControl();
    // The keys at 0, 100, 200 and 300 arrive, so the one at 100 was not dropped here, and index 3
    // is the key at 300.
    ASSERT_EQ(copied->getNumKeys(), 4);
    EXPECT_EQ(copied->getKeyTime(3), 300);
    EXPECT_EQ(copied->getKeyDoubleValue(3), 45.0);
    EXPECT_EQ(m_figure->getYRotControl()->getValue(), 12.5f);
    EXPECT_EQ(m_morph->getValueChannel()->getValue(), 0.25f);
}

TEST_F(PresetHelperScene, hiddenPropertiesAndUnknownNamesWriteAndSetNothing)
{
    m_figure->getXRotControl()->setHidden(true);
    OxScript written;
    // A hidden property and a null one are both passed over without adding a line.
    OxPresetHelper::writeChannel(written, m_figure->getXRotControl(), 0, true, 0, 0, true);
    OxPresetHelper::writeChannel(written, nullptr, 0, true, 0, 0, false);
    EXPECT_EQ(written.getCode(), QString());

    OxPresetHelper helper;
    helper.setTargetElement(m_figure);
    EXPECT_FALSE(helper.setNumericProperty(QStringLiteral("noSuchChannel"), {1.0}));
    EXPECT_FALSE(helper.setMorphProperty(QStringLiteral("Frown"), {1.0}));
    // Three values are neither a single value nor whole time and value pairs, so they are refused.
    EXPECT_FALSE(helper.setNumericProperty(QStringLiteral("yRot"), {1.0, 2.0, 3.0}));
    // A null target is accepted, and the set that follows reports false.
    helper.setTargetElement(nullptr);
    EXPECT_FALSE(helper.setNumericProperty(QStringLiteral("yRot"), {1.0}));
}

TEST_F(PresetHelperScene, optionsChooseWhichValuesReachTheScene)
{
    // `applied` is the result expected from the set, and `rawValue` is what the property should
    // hold afterwards, which for a refused set is its starting value.
    struct Case {
        const char* name;
        std::function<void(OxPresetHelper&)> option;
        const char* property;
        QVariantList values;
        bool applied;
        double rawValue;
    };
    // Scales start at 1, so the refused scale stays 1 and the added one becomes 1 + 2 = 3. In the
    // last row the list means 7 at time 0 and 9 at time 30; without keys just the first value, 7,
    // is set.
    const Case cases[] = {
        {"defaults", [](OxPresetHelper&) {}, "yRot", {20.0}, true, 20.0},
        {"no rotations", [](OxPresetHelper& h) { h.setApplyRotations(false); }, "yRot", {20.0}, false, 0.0},
        {"no translations", [](OxPresetHelper& h) { h.setApplyTranslations(false); }, "xTran", {2.0}, false, 0.0},
        {"no scales", [](OxPresetHelper& h) { h.setApplyScales(false); }, "xScale", {2.0}, false, 1.0},
        {"added", [](OxPresetHelper& h) { h.setAddToCurrent(true); }, "xScale", {2.0}, true, 3.0},
        {"first value without keys", [](OxPresetHelper& h) { h.setApplyKeys(false); }, "yRot", {0.0, 7.0, 30.0, 9.0}, true, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new figure and a new helper per row keep one row's value and option out of the next.
        oxScene->clear();
        SetUp();
        OxPresetHelper helper;
        helper.setTargetElement(m_figure);
        c.option(helper);
        EXPECT_EQ(helper.setNumericProperty(QLatin1String(c.property), c.values), c.applied);
        auto* property = qobject_cast<OxNumericProperty*>(m_figure->findProperty(QLatin1String(c.property)));
        EXPECT_EQ(property->getRawDoubleValue(), c.rawValue);
        EXPECT_FALSE(property->hasKeys());
    }
}

TEST_F(PresetHelperScene, keysMoveByTheOffsetAndClearTheirRangeFirst)
{
    OxFloatProperty* rotation = m_figure->getXRotControl();
    rotation->setDoubleValue(150, 5.0);
    rotation->setDoubleValue(900, 5.0);
    OxPresetHelper helper;
    helper.setTargetElement(m_figure);
    helper.setTimeOffset(100);
    helper.setClearKeys(true);
    // The offset moves times 0 and 200 to 100 and 300. Clearing that range removes the old key at
    // 150, while the one at 900 lies beyond it and stays, which leaves three keys.
    ASSERT_TRUE(helper.setNumericProperty(QStringLiteral("xRot"), {0, 1.0, 200, 2.0}));
    ASSERT_EQ(rotation->getNumKeys(), 3);
    EXPECT_EQ(rotation->getKeyTime(0), 100);
    EXPECT_EQ(rotation->getKeyTime(1), 300);
    EXPECT_EQ(rotation->getKeyTime(2), 900);

    helper.setMorphStrength(0.5);
    // The strength scales the value: 0.8 * 0.5 = 0.4.
    ASSERT_TRUE(helper.setMorphProperty(QStringLiteral("Smile"), {0.8}));
    EXPECT_FLOAT_EQ(m_morph->getValueChannel()->getValue(), 0.4f);
    m_morph->getValueChannel()->lock(true);
    // A locked channel refuses the value until setApplyLocked allows it.
    EXPECT_FALSE(helper.setMorphProperty(QStringLiteral("Smile"), {1.0}));
    helper.setApplyLocked(true);
    EXPECT_TRUE(helper.setMorphProperty(QStringLiteral("Smile"), {1.0}));
}

TEST_F(PresetHelperScene, animationRangeOnlyGrows)
{
    oxScene->setAnimRange(OxTimeRange(0, 1000));
    OxPresetHelper helper;
    // 600 is already inside the range of 0 to 1000, so the end stays; 4800 lies past it and
    // becomes the new end.
    helper.checkAnimationRange(600);
    EXPECT_EQ(oxScene->getAnimRange().end, 1000);
    helper.checkAnimationRange(4800);
    EXPECT_EQ(oxScene->getAnimRange().end, 4800);
}

TEST_F(PresetHelperScene, materialsAreCollectedFromTheFigureAndItsBonesOncePerShapeOrOnce)
{
    auto* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    auto* eyes = new OxDefaultMaterial(QStringLiteral("Eyes"));
    auto* body = new OxShape(QStringLiteral("Body"));
    auto* head = new OxShape(QStringLiteral("Head"));
    // Both shapes share `skin`, which makes the two ways of collecting differ.
    body->addMaterial(skin);
    head->addMaterial(skin);
    head->addMaterial(eyes);
    m_figure->getObject()->addShape(body);
    m_hip->setObject(new OxObject(QStringLiteral("hip")));
    m_hip->getObject()->addShape(head);
    eyes->select(true);

    OxPresetHelper helper;
    // Starting from the bone still reaches the figure, whose shape comes first. With the second
    // argument true, `skin` is listed once for each shape, and the two lists match index by index.
    helper.collectMaterials(m_hip, true, false, true);
    EXPECT_EQ(helper.getCollectedMaterials(), (QObjectList{skin, skin, eyes}));
    EXPECT_EQ(helper.getCollectedMaterialShapes(), (QObjectList{body, head, head}));
    // Now `skin` is listed once, paired with `body`, where it was met first.
    helper.collectMaterials(m_hip, false, false, true);
    EXPECT_EQ(helper.getCollectedMaterials(), (QObjectList{skin, eyes}));
    EXPECT_EQ(helper.getCollectedMaterialShapes(), (QObjectList{body, head}));
    // This call keeps just the selected material, and `eyes` is the one selected above.
    helper.collectMaterials(m_hip, false, true, false);
    EXPECT_EQ(helper.getCollectedMaterials(), (QObjectList{eyes}));
    // A null node gives an empty list, so the former result is not kept.
    helper.collectMaterials(nullptr, false, false, true);
    EXPECT_TRUE(helper.getCollectedMaterials().isEmpty());
}

TEST_F(PresetHelperScene, mapsAreReplacedOnlyWithTheReplaceSetting)
{
    // The script throws when a constant or the stored setting is not as expected, which shows up
    // as a failed run with that message.
    EXPECT_TRUE(runWithPresetHelper(QStringLiteral("if( OxPresetHelper.Ignore !== 0 || OxPresetHelper.Replace !== 1 )\n"
                                                   "    throw new Error( \"map settings\" );\n"
                                                   "g_oPresetHelper.setMapSetting( OxPresetHelper.Replace );\n"
                                                   "if( g_oPresetHelper.getMapSetting() !== OxPresetHelper.Replace )\n"
                                                   "    throw new Error( \"map setting kept\" );\n")));
    OxPresetHelper helper;
    helper.setTargetElement(m_figure);
    m_figure->getXRotControl()->setIsMappable(true);
    // The property is mappable, so it is the helper's initial setting that refuses here; the same
    // call succeeds once Replace is set.
    EXPECT_FALSE(helper.setPropertyMap(QStringLiteral("xRot"), QString()));
    helper.setMapSetting(OxPresetHelper::Replace);
    EXPECT_TRUE(helper.setPropertyMap(QStringLiteral("xRot"), QString()));
    // This test made xRot mappable but not yRot, and Replace alone is not enough.
    EXPECT_FALSE(helper.setPropertyMap(QStringLiteral("yRot"), QString()));
}
