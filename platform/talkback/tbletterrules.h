#pragma once

#include <string>
#include <vector>

namespace talkback {

// Spelling to phonemes: the longest spelling that matches at each place in a word gives its phonemes.
class TbLetterRules {
public:
    // Lines "spelling = Phoneme Phoneme ...", ";" comments; throws TbError (STARTUP_FAILED) naming the line at fault.
    static TbLetterRules parse(const std::string& text);
    static TbLetterRules defaults();

    // The phonemes of one word; letters without a rule give none.
    std::vector<int> phonemes(const std::string& word) const;

private:
    struct Rule {
        std::string spelling;
        std::vector<int> phonemes;
    };
    std::vector<Rule> m_rules; // longest spelling first
};

} // namespace talkback
