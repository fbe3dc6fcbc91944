// The Warpen preset options frame: what it shows for each mode and the
// stored choices, and what applying it stores and blanks.
#include "oxappsettings.h"
#include "oxq3buttongroup.h"
#include "oxscene.h"
#include "oxwarpenfilter.h"
#include "oxwarpenfilterframe.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each call builds a new object on the same settings group, so a value read back after
// applyChanges() comes from the store and not from state the test still holds.
OxAppSettings settings()
{
    return OxAppSettings(QStringLiteral("WarpenFilter"));
}

class WarpenPresetFrame : public ::testing::Test {
protected:
    // Removing the keys, rather than writing defaults, is what makes a first use: the frame has to
    // fall back on its own choices. TearDown() repeats this so that neither the stored keys nor
    // the shared names reach another test.
    void SetUp() override
    {
        OxAppSettings stored = settings();
        for (const char* key : {"SaveAll", "SaveAllConformers", "SaveCurFrame"})
            stored.removeValue(QLatin1String(key));
        OxWarpenFilter::sharedNames() = QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    }
    void TearDown() override { SetUp(); }
};

} // namespace

TEST_F(WarpenPresetFrame, FirstUseChoosesTheDefaultsAndDisablesTheFrameFields)
{
    // The fields show frames, not scene times: with a step of 160 the range end 4800 becomes 4800
    // / 160 = 30.
    oxScene->setTimeStep(160);
    oxScene->setPlayRange(OxTimeRange(0, 4800));
    OxWarpenFilterFrame frame(OxWarpenFilter::PropMode);
    EXPECT_EQ(frame.getLabel(), QStringLiteral("Save Warpen Preset Options"));
    EXPECT_EQ(frame.getDataGroup()->checkedId(), 0);
    EXPECT_EQ(frame.getFittedGroup()->checkedId(), 0);
    EXPECT_EQ(frame.getRangeGroup()->checkedId(), 0);
    EXPECT_FALSE(frame.getStartField()->isEnabled());
    EXPECT_FALSE(frame.getEndField()->isEnabled());
    EXPECT_EQ(frame.getStartField()->text(), QStringLiteral("0"));
    EXPECT_EQ(frame.getEndField()->text(), QStringLiteral("30"));
    EXPECT_GE(frame.minimumWidth(), 250);
    EXPECT_GE(frame.minimumHeight(), 125);
    frame.getRangeGroup()->button(1)->click();
    EXPECT_TRUE(frame.getStartField()->isEnabled());
}

TEST_F(WarpenPresetFrame, ShowsTheListAsTheModeAsks)
{
    // One frame built from a mode, the shared names and the stored choice, with the list state
    // expected from them.
    struct Row {
        const char* what;
        int mode;
        QStringList names;
        bool storedSelected;
        bool listShown;
        bool listEnabled;
        int selectedRows;
    };
    const Row rows[] = {
        {"mode 3 with Selected stored: enabled, nothing selected",
         OxWarpenFilter::PropMode,
         {"A", "B", "C"},
         true,
         true,
         true,
         0},
        {"mode 3 with All stored: disabled", OxWarpenFilter::PropMode, {"A", "B"}, false, true, false, 0},
        {"mode 4 with one deformer: hidden", OxWarpenFilter::FigureMode, {"A"}, true, false, false, 0},
        {"mode 4 with two: first row chosen", OxWarpenFilter::FigureMode, {"A", "B"}, true, true, true, 1},
        {"mode 1 with one target: hidden", OxWarpenFilter::WarpenMode, {"A"}, false, false, false, 0},
        {"mode 2 with two figures: first chosen", OxWarpenFilter::WarpenOnFigureMode, {"A", "B"}, false, true, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OxAppSettings stored = settings();
        // The key holds the opposite of the column: storedSelected true writes SaveAll false.
        stored.setBoolValue(QStringLiteral("SaveAll"), !row.storedSelected);
        // The names have to be in place before the frame is built, because its constructor decides
        // from them whether the list is shown.
        OxWarpenFilter::sharedNames() = row.names;
        OxWarpenFilterFrame frame(row.mode);
        // The frame itself is never shown, so isVisible() would be false in every row;
        // isVisibleTo() tells whether the list would appear along with its frame.
        EXPECT_EQ(frame.getList()->isVisibleTo(&frame), row.listShown);
        EXPECT_EQ(frame.getList()->isEnabled(), row.listEnabled);
        EXPECT_EQ(frame.getList()->selectedItems().size(), row.selectedRows);
    }
}

TEST_F(WarpenPresetFrame, ApplyingStoresTheChoicesAndBlanksUnselectedRows)
{
    settings().setBoolValue(QStringLiteral("SaveAll"), false);
    OxWarpenFilterFrame frame(OxWarpenFilter::FigureMode);
    // With several names this mode starts with the first row selected, so row 0 is cleared to
    // leave B as the sole choice.
    frame.getList()->item(0)->setSelected(false);
    frame.getList()->item(1)->setSelected(true);
    frame.getFittedGroup()->button(1)->click();
    frame.getRangeGroup()->button(1)->click();
    frame.applyChanges();
    // Unselected names are blanked in place rather than removed, so B keeps index 1 of the three.
    EXPECT_EQ(OxWarpenFilter::sharedNames(), QStringList({QString(), QStringLiteral("B"), QString()}));
    const OxAppSettings stored = settings();
    // The fallback passed is true, so a key that was never written would fail here; false proves
    // that it was stored.
    EXPECT_FALSE(stored.getBoolValue(QStringLiteral("SaveAll"), true));
    EXPECT_FALSE(stored.getBoolValue(QStringLiteral("SaveAllConformers"), true));
    EXPECT_FALSE(stored.getBoolValue(QStringLiteral("SaveCurFrame"), true));
    // A hidden list that was never filled blanks every row.
    OxWarpenFilter::sharedNames() = QStringList({QStringLiteral("A")});
    OxWarpenFilterFrame single(OxWarpenFilter::FigureMode);
    single.applyChanges();
    EXPECT_EQ(OxWarpenFilter::sharedNames(), QStringList({QString()}));
}
