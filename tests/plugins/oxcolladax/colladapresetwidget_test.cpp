/*
 * Moves option sets into and out of the COLLADA preset widget and compares what comes back.
 * updateInterface puts an OxSettings into the widgets, getSettingsFromInterface reads the widgets
 * into another one, and the tests look at single widgets by object name in between. Passing true
 * as the second argument of updateInterface holds the option signals back, so the enabled states
 * of dependent widgets cannot come from those signals. One test goes beyond a lone widget and
 * carries a saved preset from one options frame to a second.
 */
#include "colladaexportfixture.h"
#include "oxcolladaoptionkeys.h"
#include "oxoxacolladaoptionsframe.h"
#include "oxoxacolladapresetwidget.h"
#include "oxtestenvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <initializer_list>
#include <memory>

namespace {

// Scans by index and returns the first entry whose key matches. A missing key gives an invalid
// QVariant, so callers check hasValue first when they need to tell a missing key from a differing
// value.
QVariant presetSettingValue(const OxSettings& settings, const QString& key)
{
    for (int i = 0; i < settings.getNumValues(); ++i)
        if (settings.getKey(i) == key)
            return settings.getValue(i);
    return QVariant();
}

// The generic profile with the named options on and combined images written as TIFF.
OxSettings genericProfileWith(std::initializer_list<const char*> options)
{
    // Options that are not named stay out of the settings instead of being stored as false, so
    // updateInterface meets missing keys here too.
    OxSettings settings;
    settings.setIntValue(QStringLiteral("ExportProfile"), 1);
    for (const char* name : options)
        settings.setBoolValue(QLatin1String(name), true);
    settings.setStringValue(QStringLiteral("CombineAlphaImageIntoDiffuseExt"), QStringLiteral("tiff"));
    return settings;
}

// A preset widget on its own, with lookup of its widgets by object name.
class ColladaPresetWidgetTest : public ColladaExportFixture {
protected:
    // A wrong name records a failure that prints the name, but the null pointer is still returned,
    // because an ASSERT cannot be used in a function that returns a value. Callers dereference the
    // result at once, so a renamed widget must be renamed in these tests as well.
    template <class Widget> Widget* find(const char* name) const
    {
        auto* widget = presets.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QAbstractButton* button(const char* name) const { return find<QAbstractButton>(name); }
    QWidget* widget(const char* name) const { return find<QWidget>(name); }

    // Built anew for each test along with the fixture, so widget states do not carry over from one
    // test to the next. Within one test they do carry over between loop passes.
    OxOXACOLLADAPresetWidget presets{nullptr, QStringLiteral("OXACOLLADAPresetWidget")};
};

TEST_F(ColladaPresetWidgetTest, DependentWidgetsFollowTheirSwitchAndKeepTheirStatesWhileDisabled)
{
    presets.resetToDefaults();
    const struct {
        const char* switchName;
        const char* dependentName;
    } dependencies[] = {
        {"OXACOLLADAStandardColladaProfileRadioButton", "OXACOLLADAGeometryOptionsGroupBox"},
        {"OXACOLLADACollectMapsCheckBox", "OXACOLLADAInvertAlphaImageCheckBox"},
        {"OXACOLLADACollectMapsCheckBox", "OXACOLLADACombineAlphaDiffuseCheckBox"},
        {"OXACOLLADACombineAlphaDiffuseCheckBox", "OXACOLLADACombineAlphaDiffuseExtComboBox"},
    };
    // The rows share one widget and run in order, so a row starts from what the previous one left
    // behind.
    for (const auto& dependency : dependencies) {
        SCOPED_TRACE(dependency.dependentName);
        QAbstractButton* control = button(dependency.switchName);
        QWidget* dependent = widget(dependency.dependentName);
        // Rows two and three end with collect maps off, and that disables the combine check box,
        // which is the switch of row four. Turning collect maps on first gives that switch its own
        // precondition again.
        button("OXACOLLADACollectMapsCheckBox")->setChecked(true);
        control->setChecked(true);
        EXPECT_TRUE(dependent->isEnabled());
        // Null for the group box and the combo box, which are not buttons. The check that a state
        // survives being disabled therefore runs for the invert and combine check boxes.
        auto* box = qobject_cast<QAbstractButton*>(dependent);
        if (box)
            box->setChecked(true);
        // A checked radio button in an exclusive group ignores setChecked(false), so it is
        // switched off by checking the other profile instead. Check boxes can be cleared directly.
        if (auto* radio = qobject_cast<QRadioButton*>(control); radio)
            button("OXACOLLADAOXAColladaProfileRadioButton")->setChecked(true);
        else
            control->setChecked(false);
        EXPECT_FALSE(dependent->isEnabled());
        if (box) {
            EXPECT_TRUE(box->isChecked());
        }
    }
    // The geometry options keep their states while the enhanced profile disables them.
    button("OXACOLLADAStandardColladaProfileRadioButton")->setChecked(true);
    button("OXACOLLADAWeldGeometryCheckBox")->setChecked(false);
    button("OXACOLLADAOXAColladaProfileRadioButton")->setChecked(true);
    EXPECT_FALSE(button("OXACOLLADAWeldGeometryCheckBox")->isChecked());
}

TEST_F(ColladaPresetWidgetTest, TheWidgetsAfterResetGiveTheDefaultsKeyByKey)
{
    // Leave every option away from its default first.
    const OxSettings changed =
        genericProfileWith({"InvertAlphaImage", "MergeMaterials", "ExportAnimations", "AnimationIncludesTransformations",
                            "AnimationsIncludeMorphs", "CombineAlphaImageIntoDiffuse", "MergeFollowingSkeletons"});
    // Without this step the reset could pass by doing nothing, as a fresh widget may already show
    // the defaults.
    presets.updateInterface(changed, false);

    presets.resetToDefaults();
    OxSettings shown;
    presets.getSettingsFromInterface(shown);
    OxSettings defaults;
    presets.getDefaultSettings(defaults, false);
    ASSERT_GT(shown.getNumValues(), 0);
    // The loop walks the keys the widgets write, so the defaults may hold further keys without
    // failing the test. The count check above keeps an empty result from passing unnoticed.
    for (int i = 0; i < shown.getNumValues(); ++i) {
        const QString key = shown.getKey(i);
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(defaults.hasValue(key));
        // The type is compared apart from the value because QVariant's comparison converts between
        // numeric types: a bool true and an int 1 would count as equal.
        EXPECT_EQ(shown.getValueType(i), defaults.getValueType(key));
        EXPECT_EQ(shown.getValue(i), presetSettingValue(defaults, key));
    }
    // The fallback is true, so a missing key fails here just as a stored true does.
    EXPECT_FALSE(shown.getBoolValue(QStringLiteral("MergeFollowingSkeletons"), true));

    // With true as the second argument the preset name is part of the defaults and has to be the
    // first entry.
    OxSettings named;
    presets.getDefaultSettings(named, true);
    EXPECT_EQ(named.getKey(0), QStringLiteral("Preset"));
    EXPECT_EQ(named.getStringValue(QStringLiteral("Preset")), QStringLiteral("Custom"));
}

TEST_F(ColladaPresetWidgetTest, TheImageCopyPathIsAlwaysEmptyAndDisabledWidgetsAreWritten)
{
    OxSettings shown;
    shown.setStringValue(QStringLiteral("ImageCopyPath"), QStringLiteral("/somewhere"));
    // Collect maps is off while the option that depends on it is on. The check box must end up
    // disabled and checked, and its true must still be written.
    shown.setBoolValue(QStringLiteral("CopyImagesToFolder"), false);
    shown.setBoolValue(QStringLiteral("InvertAlphaImage"), true);
    presets.updateInterface(shown, true);
    EXPECT_FALSE(widget("OXACOLLADAInvertAlphaImageCheckBox")->isEnabled());
    OxSettings written;
    // The key is filled beforehand so that the test can tell overwriting from leaving out: if
    // getSettingsFromInterface skipped the key, "/elsewhere" would remain.
    written.setStringValue(QStringLiteral("ImageCopyPath"), QStringLiteral("/elsewhere"));
    presets.getSettingsFromInterface(written);
    // The fallback "x" separates a stored empty path from a missing key.
    EXPECT_EQ(written.getStringValue(QStringLiteral("ImageCopyPath"), QStringLiteral("x")), QString());
    EXPECT_TRUE(written.getBoolValue(QStringLiteral("InvertAlphaImage")));
}

TEST_F(ColladaPresetWidgetTest, TheFormatShowsOnlyAnExactlyMatchingEntry)
{
    // An index of -1 is Qt's value for no current entry. Matching is case sensitive, so "PNG"
    // gives -1 although "png" is entry 0. The order matters too: "PNG" follows "tiff", so the
    // combo box has to move from 1 to -1 and may not keep its last entry.
    const struct {
        const char* text;
        int index;
    } cases[] = {{"png", 0}, {"tiff", 1}, {"PNG", -1}, {"jpg", -1}, {"", -1}};
    auto* format = find<QComboBox>("OXACOLLADACombineAlphaDiffuseExtComboBox");
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        OxSettings settings;
        settings.setStringValue(QStringLiteral("CombineAlphaImageIntoDiffuseExt"), QLatin1String(entry.text));
        // Both switches above the combo box are on, so it has to stay enabled even when no entry
        // matches.
        settings.setBoolValue(QStringLiteral("CombineAlphaImageIntoDiffuse"), true);
        settings.setBoolValue(QStringLiteral("CopyImagesToFolder"), true);
        presets.updateInterface(settings, true);
        EXPECT_EQ(format->currentIndex(), entry.index);
        EXPECT_TRUE(format->isEnabled());
    }
}

TEST_F(ColladaPresetWidgetTest, BlockedUpdatesReportNoChangeAndSetTheEnabledStatesThemselves)
{
    // The reset comes before the spy and the counter are connected, so its own signals are not
    // counted.
    presets.resetToDefaults();
    auto* combo = find<QComboBox>("OXACOLLADAPresetWidgetPresetComboBox");
    // A change the user makes reports itself: the preset becomes "Custom".
    QSignalSpy presetChanged(combo, QOverload<int>::of(&QComboBox::currentIndexChanged));

    OxSettings all;
    all.setIntValue(QStringLiteral("ExportProfile"), 1);
    for (const char* name : {"CopyImagesToFolder", "InvertAlphaImage", "MergeMaterials", "WeldGeometry", "RemoveUnusedVerts",
                             "IgnoreInvisibleNodes", "ExportAnimations", "AnimationIncludesTransformations",
                             "AnimationsIncludeMorphs", "BakeScale", "CombineAlphaImageIntoDiffuse", "MergeFollowingSkeletons"})
        all.setBoolValue(QLatin1String(name), true);
    all.setStringValue(QStringLiteral("CombineAlphaImageIntoDiffuseExt"), QStringLiteral("tiff"));

    // Counts every toggled and index signal of the option widgets.
    int reported = 0;
    // Turning one radio button on also turns another off, and both would count. The preset combo
    // box is left out here because presetChanged watches it.
    for (QAbstractButton* option : presets.findChildren<QAbstractButton*>())
        QObject::connect(option, &QAbstractButton::toggled, [&reported] { ++reported; });
    for (QGroupBox* group : presets.findChildren<QGroupBox*>())
        QObject::connect(group, &QGroupBox::toggled, [&reported] { ++reported; });
    // QOverload names the int version, since currentIndexChanged can have more than one signature.
    QObject::connect(find<QComboBox>("OXACOLLADACombineAlphaDiffuseExtComboBox"),
                     QOverload<int>::of(&QComboBox::currentIndexChanged), [&reported] { ++reported; });

    presets.updateInterface(all, true);
    EXPECT_EQ(reported, 0);
    // No toggled signal was seen, yet the dependants are enabled, so updateInterface must have set
    // those states without help from the signals.
    EXPECT_TRUE(button("OXACOLLADAMergeFollowingSkeletonsCheckBox")->isChecked());
    EXPECT_TRUE(widget("OXACOLLADAGeometryOptionsGroupBox")->isEnabled());
    EXPECT_TRUE(widget("OXACOLLADACombineAlphaDiffuseExtComboBox")->isEnabled());

    // Collect maps off, shown with blocked signals: its dependants still follow.
    all.setBoolValue(QStringLiteral("CopyImagesToFolder"), false);
    // CombineAlphaImageIntoDiffuse is still true in the settings, but its check box must be
    // disabled because collect maps is off.
    presets.updateInterface(all, true);
    EXPECT_EQ(reported, 0);
    EXPECT_FALSE(widget("OXACOLLADAInvertAlphaImageCheckBox")->isEnabled());
    EXPECT_FALSE(widget("OXACOLLADACombineAlphaDiffuseCheckBox")->isEnabled());
    all.setBoolValue(QStringLiteral("CopyImagesToFolder"), true);
    presets.updateInterface(all, true);
    EXPECT_TRUE(widget("OXACOLLADAInvertAlphaImageCheckBox")->isEnabled());
    EXPECT_EQ(presets.getActivePresetName(), QStringLiteral("Custom"));
    EXPECT_EQ(presetChanged.count(), 0);
}

TEST_F(ColladaPresetWidgetTest, APresetSavedInOneFrameRestoresEveryWidgetInANewFrame)
{
    const auto first = std::make_unique<OxOXACOLLADAOptionsFrame>(nullptr);
    OxOXACOLLADAPresetWidget* saving = first->presetWidget();
    const OxSettings chosen =
        genericProfileWith({"InvertAlphaImage", "MergeMaterials", "ExportAnimations", "AnimationsIncludeMorphs",
                            "CombineAlphaImageIntoDiffuse", "CopyImagesToFolder", "MergeFollowingSkeletons"});
    saving->updateInterface(chosen, false);
    // Read before the preset is stored, so it records what the widgets showed and serves as the
    // reference for the second frame.
    OxSettings saved;
    saving->getSettingsFromInterface(saved);
    ASSERT_TRUE(saving->savePreset(QStringLiteral("For the game")));
    EXPECT_EQ(saving->getActivePresetName(), QStringLiteral("For the game"));
    EXPECT_EQ(QFileInfo(saving->getPresetFilePath()).absolutePath(),
              QFileInfo(OxTestEnvironment::appDataPath()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(QDir(OxTestEnvironment::appDataPath()).filePath(QStringLiteral("oxcolladapresets.kyx"))));

    // Built after savePreset, with the first frame still alive. Nothing is passed between the two,
    // so the preset can reach this frame only through what was stored.
    const auto second = std::make_unique<OxOXACOLLADAOptionsFrame>(nullptr);
    OxOXACOLLADAPresetWidget* restoring = second->presetWidget();
    EXPECT_TRUE(restoring->getPresetNames().contains(QStringLiteral("For the game")));
    OxSettings before;
    restoring->getSettingsFromInterface(before);
    // Makes sure the new frame starts out different. Otherwise the comparison after choosePreset
    // would prove nothing.
    EXPECT_NE(before, saved);
    ASSERT_TRUE(restoring->choosePreset(QStringLiteral("For the game")));
    OxSettings restored;
    restoring->getSettingsFromInterface(restored);
    EXPECT_EQ(restored.toString(), saved.toString());
    EXPECT_TRUE(restoring->findChild<QCheckBox*>(QStringLiteral("OXACOLLADAMergeFollowingSkeletonsCheckBox"))->isChecked());

    // Changing an option afterwards makes the options "Custom" again.
    restoring->findChild<QCheckBox*>(QStringLiteral("OXACOLLADAWeldGeometryCheckBox"))->toggle();
    EXPECT_EQ(restoring->getActivePresetName(), QStringLiteral("Custom"));
    // The preset is removed while "Custom" is active, so removal may not depend on the preset
    // being the chosen one.
    EXPECT_TRUE(restoring->removePreset(QStringLiteral("For the game")));
    EXPECT_FALSE(restoring->getPresetNames().contains(QStringLiteral("For the game")));
}

} // namespace

// A preset written before the face-group option existed shows it on; a stored choice is kept.
TEST_F(ColladaPresetWidgetTest, TheFaceGroupOptionShowsItsStoredChoiceAndDefaultsToOn)
{
    // One widget serves the three cases in turn: the missing key shows on, a stored 0 must then
    // turn the box off, and a stored 1 must turn it on again.
    const struct {
        int stored; // -1: key missing
        bool shown;
    } cases[] = {{-1, true}, {0, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        OxSettings settings;
        settings.setIntValue(QStringLiteral("ExportProfile"), 1);
        if (c.stored >= 0)
            settings.setBoolValue(QStringLiteral("FaceGroupsInGeometry"), c.stored == 1);
        presets.updateInterface(settings, true);
        EXPECT_EQ(button("OXACOLLADAFaceGroupsInGeometryCheckBox")->isChecked(), c.shown);
        OxSettings written;
        presets.getSettingsFromInterface(written);
        // The fallback is the opposite of the expected value, so a key that was not written fails
        // in each case.
        EXPECT_EQ(written.getBoolValue(QStringLiteral("FaceGroupsInGeometry"), !c.shown), c.shown);
    }
}
