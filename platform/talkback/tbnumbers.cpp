/*
 * Rewrites the digits in a transcript as English words. The scan copies other characters through
 * and, at each number, gathers its whole part, commas and fraction before choosing a reading:
 * digit by digit, ordinal, year or cardinal. The cardinal wording is the base of the ordinals, and
 * years are built from the same two-digit pieces.
 */
#include "tbnumbers.h"

#include <cctype>

namespace talkback {

namespace {

const char* const ones[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                            "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                            "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The first two entries are never used, because numbers below twenty are taken from the other
// table.
const char* const tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
// Each name carries its own leading space. Seven entries are enough, since the largest 64-bit
// value is about 18 quintillion.
const char* const scales[] = {"", " thousand", " million", " billion", " trillion", " quadrillion", " quintillion"};

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The number must be below 1000, or the table index runs out of range. 342 gives "three hundred
// forty two", and 0 gives "zero".
std::string belowThousand(unsigned number)
{
    std::string text;
    if (number >= 100) {
        text = std::string(ones[number / 100]) + " hundred";
        number %= 100;
        // An exact hundred ends here; going on would add "zero".
        if (number == 0)
            return text;
        text += ' ';
    }
    if (number < 20)
        return text + ones[number];
    text += tens[number / 10];
    if (number % 10)
        text += std::string(" ") + ones[number % 10];
    return text;
}

// "one" to "first", "twenty" to "twentieth", "twelve" to "twelfth".
std::string ordinalOf(const std::string& cardinal)
{
    // Only the last word changes form: "one hundred twenty three" keeps its head and becomes "one
    // hundred twenty third".
    const size_t space = cardinal.rfind(' ');
    const std::string head = space == std::string::npos ? std::string() : cardinal.substr(0, space + 1);
    const std::string last = space == std::string::npos ? cardinal : cardinal.substr(space + 1);
    const struct {
        const char* word;
        const char* ordinal;
    } irregular[] = {{"one", "first"},    {"two", "second"}, {"three", "third"},   {"five", "fifth"},
                     {"eight", "eighth"}, {"nine", "ninth"}, {"twelve", "twelfth"}};
    for (const auto& i : irregular)
        if (last == i.word)
            return head + i.ordinal;
    if (last.back() == 'y')
        return head + last.substr(0, last.size() - 1) + "ieth";
    return head + last + "th";
}

// A four-digit number read as a year: 1999 nineteen ninety nine, 1905 nineteen oh five, 2024 twenty twenty four.
bool spellYear(unsigned number, std::string& text)
{
    // 2000 to 2009 are refused so that the caller reads them as cardinals: 2005 becomes "two
    // thousand five", while 2010 becomes "twenty ten". On refusal the text is left untouched.
    if (number < 1100 || number > 2099 || number % 1000 < 10 || (number >= 2000 && number < 2010))
        return false;
    const unsigned century = number / 100, rest = number % 100;
    text = belowThousand(century);
    if (rest == 0)
        text += " hundred";
    else if (rest < 10)
        text += std::string(" oh ") + ones[rest];
    else
        text += ' ' + belowThousand(rest);
    return true;
}

std::string digitsOneByOne(const std::string& digits)
{
    std::string text;
    for (char c : digits)
        text += (text.empty() ? "" : " ") + std::string(ones[c - '0']);
    return text;
}

bool isOrdinalSuffix(const std::string& text, size_t at, unsigned long long number)
{
    if (at + 2 > text.size())
        return false;
    std::string suffix = {char(std::tolower(static_cast<unsigned char>(text[at]))),
                          char(std::tolower(static_cast<unsigned char>(text[at + 1])))};
    // A letter or digit after the two characters means they belong to a longer word, so "1stly" is
    // no ordinal.
    if (at + 2 < text.size() && std::isalnum(static_cast<unsigned char>(text[at + 2])))
        return false;
    // The last two digits are looked at first because 11, 12 and 13 take "th": 111th, but 121st.
    const unsigned lastTwo = unsigned(number % 100), last = unsigned(number % 10);
    const char* expected = (lastTwo >= 11 && lastTwo <= 13) ? "th"
                           : last == 1                      ? "st"
                           : last == 2                      ? "nd"
                           : last == 3                      ? "rd"
                                                            : "th";
    return suffix == expected;
}

// A comma followed by exactly three digits, within a number.
bool thousandsGroupAt(const std::string& text, size_t at)
{
    // The length test ensures that three characters follow the comma, so the loop below stays
    // inside the text.
    if (text[at] != ',' || at + 3 >= text.size() || at == 0 || !isDigit(text[at - 1]))
        return false;
    for (size_t i = at + 1; i <= at + 3; ++i)
        if (!isDigit(text[i]))
            return false;
    // A fourth digit rules the group out, so the comma in "1,5000" stays punctuation.
    return at + 4 == text.size() || !isDigit(text[at + 4]);
}

} // namespace

std::string TbNumbers::cardinal(unsigned long long number)
{
    if (number == 0)
        return ones[0];
    std::string text;
    // Goes from quintillions down in groups of three digits and skips empty groups: 1000005 has
    // the parts 1, 0 and 5 and gives "one million five".
    for (int scale = 6; scale >= 0; --scale) {
        unsigned long long unit = 1;
        for (int i = 0; i < scale; ++i)
            unit *= 1000;
        const unsigned part = unsigned(number / unit % 1000);
        if (part == 0)
            continue;
        text += (text.empty() ? "" : " ") + belowThousand(part) + scales[scale];
    }
    return text;
}

std::string TbNumbers::spellOut(const std::string& transcript)
{
    std::string spoken;
    size_t at = 0;
    while (at < transcript.size()) {
        // A number starts a word: "mp3" stays as it is.
        const bool starts = isDigit(transcript[at]) && (at == 0 || !std::isalpha(static_cast<unsigned char>(transcript[at - 1])));
        if (!starts) {
            spoken += transcript[at++];
            continue;
        }
        // Digits with thousands separated by commas ("1,500"), then a fraction ("3.25").
        std::string digits;
        // Remembers a comma so that "1,999" is read as a quantity, not as the year 1999.
        bool grouped = false;
        size_t end = at;
        while (end < transcript.size() && (isDigit(transcript[end]) || thousandsGroupAt(transcript, end))) {
            grouped = grouped || transcript[end] == ',';
            if (transcript[end] != ',')
                digits += transcript[end];
            ++end;
        }
        std::string fraction;
        // The point needs a digit after it, so a full stop that ends a sentence is left in the
        // text.
        if (end + 1 < transcript.size() && transcript[end] == '.' && isDigit(transcript[end + 1])) {
            size_t stop = end + 1;
            while (stop < transcript.size() && isDigit(transcript[stop]))
                ++stop;
            fraction = transcript.substr(end + 1, stop - end - 1);
            end = stop;
        }
        std::string words;
        // Any 18 digits fit in 64 bits, so stoull cannot overflow. Longer numbers are read digit
        // by digit.
        if (digits.size() > 18) {
            words = digitsOneByOne(digits);
        } else {
            const unsigned long long number = std::stoull(digits);
            const bool plainYear = fraction.empty() && digits.size() == 4 && !grouped;
            // Ordinals are tried before years, because a four-digit number with a suffix would
            // otherwise be read as a year and leave its suffix behind. For "21st" the two suffix
            // letters are skipped as well.
            if (fraction.empty() && isOrdinalSuffix(transcript, end, number)) {
                words = ordinalOf(cardinal(number));
                end += 2;
            } else if (!(plainYear && spellYear(unsigned(number), words))) {
                words = cardinal(number);
            }
        }
        // The fraction is read digit by digit: 3.25 gives "three point two five".
        if (!fraction.empty())
            words += " point " + digitsOneByOne(fraction);
        spoken += words;
        at = end;
    }
    return spoken;
}

} // namespace talkback
