/*
 * Reads the text that assigns each phoneme its weights per speech channel. Parsing moves through
 * three stages in a fixed order: the section header, the channel count, then the phoneme rows,
 * whose length is checked against that count. Blank lines and lines starting with a semicolon are
 * skipped but still counted, so that errors name the right line. The first error throws, and a
 * mapping is returned only when every phoneme has its row.
 */
#include "tbmapping.h"

#include "talkback.h"
#include "tberror.h"
#include "tbphonemes.h"
#include "tbtext.h"

namespace talkback {

namespace {

const char* header = "[PhonemeToSpeechTargetMapping]";
const char* countKey = "NumSpeechTargets";
// More speech channels than any face has; it bounds what a broken file makes the engine hold.
const int maxTargets = 4096;

[[noreturn]] void fail(int line, const std::string& why)
{
    throw TbError(TALKBACK_CONFIG_PARSE_ERROR, "mapping line " + std::to_string(line) + ": " + why);
}

// Splits at the first equals sign. The key comes back trimmed but the value does not, so callers
// trim it themselves. Without an equals sign both outputs stay as they were.
bool splitKey(const std::string& line, std::string& key, std::string& value)
{
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    key = TbText::trimmed(line.substr(0, equals));
    value = line.substr(equals + 1);
    return true;
}

std::vector<double> parseWeights(const std::string& text, int count, int line)
{
    std::vector<double> weights;
    // A blank value is valid only for a mapping with zero channels. It is handled here because the
    // loop below would read it as one empty item.
    if (TbText::trimmed(text).empty()) {
        if (count != 0)
            fail(line, "expected " + std::to_string(count) + " weights, found none");
        return weights;
    }
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string item =
            TbText::trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        double weight = 0;
        if (!TbText::toDouble(item, weight))
            fail(line, "expected a number, found \"" + item + "\"");
        weights.push_back(weight);
        // Checking inside the loop stops at the first surplus weight, so an overlong line cannot
        // grow the list past the count by more than one.
        if (int(weights.size()) > count)
            fail(line, "expected " + std::to_string(count) + " weights, found more");
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (int(weights.size()) != count)
        fail(line, "expected " + std::to_string(count) + " weights, found " + std::to_string(weights.size()));
    return weights;
}

} // namespace

TbMapping TbMapping::parse(const std::string& text)
{
    TbMapping mapping;
    // Rows are stored by phoneme index, so they may come in any order in the text.
    mapping.weights.resize(TALKBACK_NUM_PHONEMES);
    std::vector<bool> seen(TALKBACK_NUM_PHONEMES, false);
    int rows = 0;
    enum { Header, Count, Rows } stage = Header;
    const std::vector<std::string> lines = TbText::lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        const std::string line = TbText::trimmed(lines[i]);
        if (line.empty() || line[0] == ';')
            continue;
        std::string key, value;
        if (stage == Header) {
            if (line != header)
                fail(number, std::string("expected ") + header + ", found \"" + line + "\"");
            stage = Count;
        } else if (stage == Count) {
            if (!splitKey(line, key, value) || key != countKey)
                fail(number, std::string("expected ") + countKey + "=N, found \"" + line + "\"");
            // The count is bounded before any row is read, because each row may hold that many
            // weights.
            if (!TbText::toInt(TbText::trimmed(value), mapping.numTargets) || mapping.numTargets < 0 ||
                mapping.numTargets > maxTargets)
                fail(number, "expected a channel count from 0 to " + std::to_string(maxTargets));
            stage = Rows;
        } else {
            if (!splitKey(line, key, value))
                fail(number, "expected Phoneme=weights, found \"" + line + "\"");
            const int phoneme = TbPhonemes::indexOf(key);
            if (phoneme < 0)
                fail(number, "unknown phoneme \"" + key + "\"");
            // Refusing repeats means that rows counts distinct phonemes, so the total alone shows
            // below whether any is missing.
            if (seen[size_t(phoneme)])
                fail(number, "phoneme " + key + " given twice");
            seen[size_t(phoneme)] = true;
            mapping.weights[size_t(phoneme)] = parseWeights(value, mapping.numTargets, number);
            ++rows;
        }
    }
    // The text ended too early, so the error names the last line and whichever part was still
    // awaited.
    if (stage != Rows)
        fail(int(lines.size()), stage == Header ? std::string("no ") + header : std::string("no ") + countKey);
    // This loop only finds the first missing phoneme, in index order, to name it in the error.
    if (rows != TALKBACK_NUM_PHONEMES)
        for (int p = 0; p < TALKBACK_NUM_PHONEMES; ++p)
            if (!seen[size_t(p)])
                fail(int(lines.size()), std::string("no weights for phoneme ") + TbPhonemes::name(p));
    return mapping;
}

// An unreadable file throws the same error code as a malformed one.
TbMapping TbMapping::readFile(const std::string& path)
{
    std::string text;
    if (!TbText::readFile(path, text))
        throw TbError(TALKBACK_CONFIG_PARSE_ERROR, "cannot read the mapping file " + path);
    return parse(text);
}

} // namespace talkback
