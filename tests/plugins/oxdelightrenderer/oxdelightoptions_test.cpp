/*
 * Checks the renderer's options object, the stored settings behind it and the frame that edits
 * them. The shared options object writes a changed value to the "3Delight" settings and emits
 * settingsChanged; a new object reads its values from there. The frame loads with resetOptions and
 * writes back with applyChanges or restoreOptions. Both the store and the shared object outlive a
 * test, so they are put back together before and after each one.
 */
#include "oxdelightoptions.h"
#include "oxdelightoptionsframe.h"

#include "oxappsettings.h"
#include "oxenumslider.h"
#include "oxrenderoptions.h"
#include "oxtestenvironment.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

OxAppSettings delightSettings()
{
    return OxAppSettings(QStringLiteral("3Delight"));
}

// Puts the stored options and the shared options object back to the defaults.
void resetDelightOptions()
{
    OxAppSettings settings(QStringLiteral("3Delight"));
    for (const char* key : {"RenderStyle", "BucketSize", "RenderToRIB", "RIBFilename", "RIBCollectAll", "RIBKeepShadows"})
        settings.removeValue(QLatin1String(key));
    OxDelightOptions* options = OxDelightOptions::instance();
    // Keeps the reset from reaching anything connected to settingsChanged; the signals come back
    // when the function returns.
    const QSignalBlocker blocker(options);
    options->setRenderStyle(0);
    options->setBucketSize(16);
    options->setRenderToRIB(false);
    options->setRIBFilename(QString());
    options->setCollectAll(false);
    options->setKeepShadows(true);
}

class DelightOptions : public ::testing::Test {
protected:
    // The reset is needed on both sides. After a test that changed a value, the setters store the
    // default again once the keys are removed. The next reset then finds nothing to change and
    // leaves the keys absent, which the test of the setters relies on.
    void SetUp() override { resetDelightOptions(); }
    void TearDown() override { resetDelightOptions(); }
};

} // namespace

TEST_F(DelightOptions, storedRenderStyleMustMatchANameExactly)
{
    // The comparison minds upper and lower case, so "Spiral" is as unknown as "diagonal" and both
    // give style 0, the same as a missing key.
    const struct {
        const char* stored;
        int style;
    } cases[] = {{"spiral", 3}, {"Spiral", 0}, {"circle", 4}, {"zigzag", 2}, {"diagonal", 0}, {nullptr, 0}};
    for (const auto& c : cases) {
        OxAppSettings settings = delightSettings();
        if (c.stored)
            settings.setStringValue(QStringLiteral("RenderStyle"), QLatin1String(c.stored));
        else
            settings.removeValue(QStringLiteral("RenderStyle"));
        // A new object is made for each case because the shared one has already read its settings.
        EXPECT_EQ(OxDelightOptions().getRenderStyle(), c.style) << (c.stored ? c.stored : "(missing)");
    }
}

TEST_F(DelightOptions, settersStoreChangesOnlyAndStyleAsItsName)
{
    OxDelightOptions* options = OxDelightOptions::instance();
    QSignalSpy changed(options, &OxDelightOptions::settingsChanged);
    // 16 is the current value, so this must neither emit a signal nor create the key.
    options->setBucketSize(16);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(delightSettings().contains(QStringLiteral("BucketSize")));
    options->setRenderStyle(OxDelightOptions::Spiral);
    options->setBucketSize(32);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(delightSettings().getStringValue(QStringLiteral("RenderStyle")), QStringLiteral("spiral"));
    EXPECT_EQ(delightSettings().getIntValue(QStringLiteral("BucketSize")), 32);
}

TEST_F(DelightOptions, frameShowsTheLargestOfferedBucketSizeNotAboveTheStoredOne)
{
    OxDelightOptionsFrame frame;
    auto* slider = frame.findChild<OxEnumSlider*>();
    ASSERT_TRUE(slider);
    // 40 isn't offered, so the slider goes down to 32. Applying the frame then replaces the stored
    // 40 with that 32.
    OxDelightOptions::instance()->setBucketSize(40);
    frame.resetOptions();
    EXPECT_EQ(slider->getItem(slider->getIndex()), QStringLiteral("32"));
    frame.applyChanges();
    EXPECT_EQ(delightSettings().getIntValue(QStringLiteral("BucketSize")), 32);

    // No offered size is as small as 4, and the slider is expected to show 32 still.
    OxDelightOptions::instance()->setBucketSize(4);
    frame.resetOptions();
    EXPECT_EQ(slider->getItem(slider->getIndex()), QStringLiteral("32"));
}

TEST_F(DelightOptions, changesInARowRefreshTheFrameOnce)
{
    // Counts the refresh events the frame receives.
    struct Counter : QObject {
        int refreshes = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Type(OxDelightOptionsFrame::RefreshEventType))
                ++refreshes;
            return false;
        }
    } counter;
    OxDelightOptionsFrame frame;
    frame.installEventFilter(&counter);
    // The three values all differ from the defaults, so each setter counts as a change, yet the
    // frame may queue only one refresh for them.
    OxDelightOptions::instance()->setBucketSize(64);
    OxDelightOptions::instance()->setRenderStyle(2);
    OxDelightOptions::instance()->setCollectAll(true);
    QCoreApplication::sendPostedEvents(&frame);
    EXPECT_EQ(counter.refreshes, 1);
}

TEST_F(DelightOptions, restoringDefaultsWritesThemSilently)
{
    OxDelightOptions* options = OxDelightOptions::instance();
    options->setRenderToRIB(true);
    options->setKeepShadows(false);
    OxDelightOptionsFrame frame;
    // Created after the two changes above, so it counts only what restoring emits.
    QSignalSpy changed(options, &OxDelightOptions::settingsChanged);
    const OxRenderOptions defaults;
    frame.restoreOptions(&defaults);
    EXPECT_EQ(changed.count(), 0);
    // The fallback is the opposite of the expected value, so a key that was never written would
    // fail the check.
    EXPECT_FALSE(delightSettings().getBoolValue(QStringLiteral("RenderToRIB"), true));
    EXPECT_TRUE(delightSettings().getBoolValue(QStringLiteral("RIBKeepShadows"), false));
}
