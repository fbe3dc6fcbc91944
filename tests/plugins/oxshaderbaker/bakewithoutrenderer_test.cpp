// The texture baker where no renderer "OxDelightRenderer" is registered,
// and the duration its traces give.
#include "bakescene.h"
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxmainwindowtest.h"
#include "oxscene.h"
#include "recordingtexturebaker.h"

#include <gtest/gtest.h>

TEST(TextureBakerDuration, givesMinutesSecondsAndTenthsOfTheRender)
{
    const struct {
        qint64 milliseconds;
        const char* text;
    } cases[] = {
        {0, "Baked in 0 min 0.0 sec."},         {999, "Baked in 0 min 0.9 sec."},       {61234, "Baked in 1 min 1.2 sec."},
        {3599999, "Baked in 59 min 59.9 sec."}, {7260000, "Baked in 121 min 0.0 sec."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ox3DelightTextureBaker::durationText(c.milliseconds), QString::fromLatin1(c.text)) << c.milliseconds;
}

TEST(BakeWithoutRenderer, endsWithoutACrashAndClosesTheLifecycle)
{
    oxScene->clear();
    OxMaterial* skin = oxtest::addBakePlane(QStringLiteral("Skin"));
    RecordingTextureBaker baker;
    EXPECT_EQ(baker.getBakeRenderer(), nullptr);
    expectBakesEndUnrendered(baker, skin, QStringLiteral("The renderer OxDelightRenderer is not loaded; nothing is baked."));
    // The images are prepared for no renderer: nothing happens.
    baker.prepareImages();
    oxScene->clear();
}
