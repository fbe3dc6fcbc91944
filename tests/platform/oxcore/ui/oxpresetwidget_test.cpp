/*
 * Runs a preset widget with two options against its preset file, and a progress hold against the
 * application's progress state. The fixture deletes the preset file before and after each test, so
 * a widget finds presets only if the test itself saved them or wrote the file first. Widgets work
 * out what they offer from that shared path, which is why the tests write the file before they
 * build the widget that has to read it. The progress test leaves the file alone but needs a start
 * with no progress active.
 */
#include "oxapp.h"
#include "oxpresetwidget.h"
#include "oxprogresshold.h"
#include "oxsettings.h"
#include "oxtesthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// Two options, "Flag" (default true) and "Count" (default 3), in "testpresets.kyx".
class OxTwoOptionPresets : public OxPresetWidget {
public:
    OxTwoOptionPresets() : OxPresetWidget(nullptr, QStringLiteral("testpresets.kyx"), QStringLiteral("TestPresets"))
    {
        addWidget(flag);
        addWidget(count);
        connect(flag, &QCheckBox::toggled, this, &OxPresetWidget::presetOptionsChanged);
        connect(count, QOverload<int>::of(&QSpinBox::valueChanged), this, &OxPresetWidget::presetOptionsChanged);
        // These calls reach the overrides below because the base constructor has already finished;
        // made from the base constructor they would not.
        OxSettings defaults;
        getDefaultSettings(defaults, false);
        // Going from 0 to 3 would make the spin box emit valueChanged; blocking the signals keeps
        // this first fill from counting as a change of options.
        updateInterface(defaults, true);
        initCustomPreset();
    }
    void getDefaultSettings(OxSettings& settings, bool withPresetName) const override
    {
        if (withPresetName)
            settings.setStringValue(QStringLiteral("Preset"), getActivePresetName());
        settings.setBoolValue(QStringLiteral("Flag"), true);
        settings.setIntValue(QStringLiteral("Count"), 3);
    }
    void getSettingsFromInterface(OxSettings& settings) const override
    {
        settings.setBoolValue(QStringLiteral("Flag"), flag->isChecked());
        settings.setIntValue(QStringLiteral("Count"), count->value());
    }
    void updateInterface(const OxSettings& settings, bool blockSignals) override
    {
        // QSignalBlocker does nothing when given null, so the same two lines serve both modes. The
        // blocks end with the function, after both values are set.
        const QSignalBlocker flagBlock(blockSignals ? flag : nullptr);
        const QSignalBlocker countBlock(blockSignals ? count : nullptr);
        flag->setChecked(settings.getBoolValue(QStringLiteral("Flag")));
        count->setValue(settings.getIntValue(QStringLiteral("Count")));
    }

    QCheckBox* flag = new QCheckBox;
    // A new QSpinBox ranges from 0 to 99, so a setting of 150 would show as 99; the tests keep to
    // 3, 7 and 9.
    QSpinBox* count = new QSpinBox;
};

class PresetFileTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(OxTwoOptionPresets().getPresetFilePath()); }
    void TearDown() override { QFile::remove(OxTwoOptionPresets().getPresetFilePath()); }
    static void writePresetFile(const QByteArray& text)
    {
        // The file is closed when this object goes, so the text is complete before the caller
        // builds a widget. A failed ASSERT leaves only this helper, not the test that called it.
        QFile file(OxTwoOptionPresets().getPresetFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_F(PresetFileTest, SavedPresetsComeBackInAnotherWidgetAndOwnChangesMakeThemCustom)
{
    OxTwoOptionPresets saving;
    EXPECT_EQ(saving.getActivePresetName(), QStringLiteral("Custom"));
    EXPECT_TRUE(saving.getPresetFilePath().startsWith(oxApp->getAppDataPath()));
    saving.count->setValue(7);
    ASSERT_TRUE(saving.savePreset(QStringLiteral("Seven")));
    // The count is still 7, so "Off" is saved as false and 7. This change is not blocked and makes
    // the active preset "Custom" again.
    saving.flag->setChecked(false);
    EXPECT_EQ(saving.getActivePresetName(), QStringLiteral("Custom"));
    ASSERT_TRUE(saving.savePreset(QStringLiteral("Off")));
    EXPECT_FALSE(saving.savePreset(QStringLiteral("Custom")));
    EXPECT_FALSE(saving.savePreset(QString()));

    OxTwoOptionPresets restoring;
    EXPECT_EQ(restoring.getPresetNames(), (QStringList{"Seven", "Off"}));
    auto* box = restoring.findChild<QComboBox*>(QStringLiteral("TestPresetsPresetComboBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 3);
    box->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // test sends it.
    emit box->activated(1);
    EXPECT_TRUE(restoring.flag->isChecked());
    EXPECT_EQ(restoring.count->value(), 7);
    EXPECT_EQ(restoring.getActivePresetName(), QStringLiteral("Seven"));
    OxSettings named;
    restoring.getSettings(named, true);
    EXPECT_EQ(named.getStringValue(QStringLiteral("Preset")), QStringLiteral("Seven"));
    EXPECT_FALSE(restoring.choosePreset(QStringLiteral("Nothing")));
    EXPECT_TRUE(restoring.removePreset(QStringLiteral("Seven")));
    EXPECT_EQ(restoring.getPresetNames(), QStringList{"Off"});
    EXPECT_EQ(restoring.getActivePresetName(), QStringLiteral("Custom"));
}

TEST_F(PresetFileTest, APresetWithoutAKeyShowsThatKeysDefault)
{
    writePresetFile("\"Old\" = {\n\"Count\" = 9;\n};\n");
    OxTwoOptionPresets widget;
    // The flag starts out true; without turning it off first, the check below could not tell a
    // restored default from an untouched box.
    widget.flag->setChecked(false);
    ASSERT_TRUE(widget.choosePreset(QStringLiteral("Old")));
    EXPECT_TRUE(widget.flag->isChecked());
    EXPECT_EQ(widget.count->value(), 9);
}

TEST_F(PresetFileTest, ADamagedPresetFileIsReportedAndNeverOverwritten)
{
    // The text breaks off before the value and the closing brace. The same bytes are compared at
    // the end, after both a save and a removal were refused.
    const QByteArray damaged = "\"Broken\" = { \"Count\" = ";
    writePresetFile(damaged);
    OxTwoOptionPresets widget;
    EXPECT_TRUE(widget.getPresetNames().isEmpty());
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("cannot be read")));
    EXPECT_FALSE(widget.savePreset(QStringLiteral("New")));
    EXPECT_FALSE(widget.removePreset(QStringLiteral("Broken")));
    QFile file(widget.getPresetFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST(ProgressHoldTest, HoldsTheProgressForItsScope)
{
    ASSERT_FALSE(oxApp->progressIsActive());
    {
        OxProgressHold hold(QStringLiteral("Building..."), 4, false, true);
        EXPECT_TRUE(oxApp->progressIsActive());
        EXPECT_EQ(oxApp->getProgressSteps(), 4);
        hold.step(1);
        hold.step(2);
        // Steps add up: 1 and then 2 give 3 of the 4. The inner block ends the hold's life, and
        // its destructor ends the progress.
        EXPECT_EQ(oxApp->getProgressValue(), 3);
    }
    EXPECT_FALSE(oxApp->progressIsActive());
}

} // namespace
