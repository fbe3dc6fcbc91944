#pragma once

#include <string>

namespace talkback {

// Numbers in a transcript as they are spoken, so that the letter rules can sound them out: cardinals ("12" twelve,
// "1,500" one thousand five hundred), ordinals ("21st" twenty first), years ("1999" nineteen ninety nine) and
// decimals ("3.5" three point five). Everything else stays as it is.
class TbNumbers {
public:
    static std::string spellOut(const std::string& transcript);
    static std::string cardinal(unsigned long long number);
};

} // namespace talkback
