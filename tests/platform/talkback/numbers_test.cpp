// Numbers in a transcript are spoken words: the analysis sounds them out as a
// speaker says them, so that no word of the speech goes missing.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "spokensample.h"
#include "talkbackrun.h"

namespace {

TEST(TranscriptNumbers, AreSpelledOutAsTheyAreSpoken)
{
    TalkBackRun run;
    const struct {
        const char* written;
        const char* spoken;
    } cases[] = {
        {"I have 3 cats and 12 dogs, don't I?", "I have three cats and twelve dogs don't I"},
        {"On the 21st of May 1999 we met", "On the twenty first of May nineteen ninety nine we met"},
        {"It cost 1,500 or 3.25 at the 2nd shop", "It cost one thousand five hundred or three point two five at the second shop"},
        {"In 2005 and in 2024 and 1905", "In two thousand five and in twenty twenty four and nineteen oh five"},
        {"We met 7 cats and 1000 dogs", "We met seven cats and one thousand dogs"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const SpokenSample said = SpokenSample::speak(run.folder(), QStringLiteral("said%1").arg(index++), c.written);
        const TalkBackResult found = run.analyse(said.wav, c.written);
        std::string words;
        for (const auto& w : found.words)
            words += (words.empty() ? "" : " ") + w.text;
        EXPECT_EQ(words, c.spoken);
    }
}

} // namespace
