/*
 * Turns a written word into phoneme indexes with a table of spelling rules. Parsing checks each
 * rule, resolves its phoneme names to indexes and sorts the table by spelling length, and the
 * lookup relies on that order to take the first match. Rules and words are both lowercased, so
 * case makes no difference.
 */
#include "tbletterrules.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "talkback.h"
#include "tberror.h"
#include "tbphonemes.h"
#include "tbtext.h"

namespace talkback {

namespace {

// The rules the engine uses when its data folder has none of its own.
const char* defaultRules = R"(; spelling = phonemes
tch = Ch
igh = Ay
sh = Sh
ch = Ch
th = Dh
ph = F
wh = W
ng = Ng
ck = K
qu = K W
ee = Iy
ea = Iy
oo = Uw
ou = Aw
ow = Ow
oi = Oy
oy = Oy
ai = Ey
ay = Ey
ey = Ey
er = Er
ir = Er
ur = Er
ar = Aa R
or = Ao R
ll = L
ss = S
tt = T
pp = P
ff = F
mm = M
nn = N
bb = B
dd = D
gg = G
rr = R
zz = Z
cc = K
x = K S
a = Ae
b = B
c = K
d = D
e = Eh
f = F
g = G
h = Hh
i = Ih
j = Jh
k = K
l = L
m = M
n = N
o = Aa
p = P
q = K
r = R
s = S
t = T
u = Ah
v = V
w = W
y = Iy
z = Z
' =
)";

std::string lowered(std::string text)
{
    // The cast is needed because tolower is undefined for negative char values.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

TbLetterRules TbLetterRules::parse(const std::string& text)
{
    TbLetterRules rules;
    const std::vector<std::string> lines = TbText::lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = TbText::trimmed(lines[i]);
        if (line.empty() || line[0] == ';')
            continue;
        const std::string where = "letter rules line " + std::to_string(i + 1) + ": ";
        const size_t equals = line.find('=');
        Rule rule;
        // A line without an equals sign gives an empty spelling here. The check below refuses
        // empty spellings, because one would match everywhere and never move the lookup forward.
        rule.spelling = lowered(TbText::trimmed(line.substr(0, equals == std::string::npos ? 0 : equals)));
        if (equals == std::string::npos || rule.spelling.empty())
            throw TbError(TALKBACK_STARTUP_FAILED_ERR, where + "expected spelling = phonemes, found \"" + line + "\"");
        // Nothing after the equals sign is allowed: such a rule consumes its letters without a
        // sound, as the default one for the apostrophe does.
        std::istringstream names(line.substr(equals + 1));
        for (std::string name; names >> name;) {
            const int phoneme = TbPhonemes::indexOf(name);
            if (phoneme < 0)
                throw TbError(TALKBACK_STARTUP_FAILED_ERR, where + "unknown phoneme \"" + name + "\"");
            rule.phonemes.push_back(phoneme);
        }
        rules.m_rules.push_back(rule);
    }
    // Stable sorting keeps rules of equal length in text order, so the first of two rules with the
    // same spelling wins.
    std::stable_sort(rules.m_rules.begin(), rules.m_rules.end(),
                     [](const Rule& a, const Rule& b) { return a.spelling.size() > b.spelling.size(); });
    return rules;
}

TbLetterRules TbLetterRules::defaults()
{
    return parse(defaultRules);
}

// Walks the word from left to right without going back. With the default rules "night" is taken as
// n, igh, t and gives N Ay T.
std::vector<int> TbLetterRules::phonemes(const std::string& word) const
{
    const std::string text = lowered(word);
    std::vector<int> result;
    size_t at = 0;
    while (at < text.size()) {
        const auto rule = std::find_if(m_rules.begin(), m_rules.end(),
                                       [&](const Rule& r) { return text.compare(at, r.spelling.size(), r.spelling) == 0; });
        if (rule == m_rules.end()) {
            ++at;
            continue;
        }
        result.insert(result.end(), rule->phonemes.begin(), rule->phonemes.end());
        at += rule->spelling.size();
    }
    return result;
}

} // namespace talkback
