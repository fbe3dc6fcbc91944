/*
 * Holds the fixed table of phonemes and answers lookups by index or by name. An index is simply a
 * row's position, and the other lookups accept any integer, giving an empty name, silence or no
 * shape when it is out of range. The result of a failed name search can therefore be passed on
 * without a check.
 */
#include "tbphonemes.h"

#include "talkback.h"

namespace talkback {

namespace {

struct Phoneme {
    const char* name;
    TbClass soundClass;
    TbShape shape;
};

// Short names that keep the table rows in columns.
constexpr TbClass S = TbClass::Sonorant;
constexpr TbClass O = TbClass::Obstruent;

// Moving a row renumbers phonemes, which must stay in step with the index constants such as
// TALKBACK_PHONEME_SIL. A missing row would leave a null name for the search to compare with.
const Phoneme phonemes[TALKBACK_NUM_PHONEMES] = {
    {"Iy", S, TbShape::Front},
    {"Ih", S, TbShape::Front},
    {"Eh", S, TbShape::Front},
    {"Ey", S, TbShape::Front},
    {"Ae", S, TbShape::Open},
    {"Aa", S, TbShape::Open},
    {"Aw", S, TbShape::Open},
    {"Ay", S, TbShape::Open},
    {"Ah", S, TbShape::Open},
    {"Ao", S, TbShape::Rounded},
    {"Oy", S, TbShape::Rounded},
    {"Ow", S, TbShape::Rounded},
    {"Uh", S, TbShape::Rounded},
    {"Uw", S, TbShape::Rounded},
    {"Er", S, TbShape::Open},
    {"Ax", S, TbShape::Open},
    {"S", O, TbShape::Fricative},
    {"Sh", O, TbShape::Fricative},
    {"Z", O, TbShape::Fricative},
    {"Zh", O, TbShape::Fricative},
    {"F", O, TbShape::Fricative},
    {"Th", O, TbShape::Fricative},
    {"V", O, TbShape::Fricative},
    {"Dh", O, TbShape::Fricative},
    {"M", S, TbShape::Nasal},
    {"N", S, TbShape::Nasal},
    {"Ng", S, TbShape::Nasal},
    {"L", S, TbShape::Rounded},
    {"R", S, TbShape::Rounded},
    {"W", S, TbShape::Rounded},
    {"Y", S, TbShape::Front},
    {"Hh", O, TbShape::Fricative},
    {"B", O, TbShape::Burst},
    {"D", O, TbShape::Burst},
    {"Jh", O, TbShape::Fricative},
    {"G", O, TbShape::Burst},
    {"P", O, TbShape::Burst},
    {"T", O, TbShape::Burst},
    {"K", O, TbShape::Burst},
    {"Ch", O, TbShape::Fricative},
    {"Sil", TbClass::Silence, TbShape::None},
    {"ShortSil", TbClass::Silence, TbShape::None},
    {"Flap", O, TbShape::Burst},
};

bool valid(int index)
{
    return index >= 0 && index < TALKBACK_NUM_PHONEMES;
}

} // namespace

const char* TbPhonemes::name(int index)
{
    return valid(index) ? phonemes[index].name : "";
}

// The match is exact, including case: "Iy" is found, "iy" gives -1.
int TbPhonemes::indexOf(const std::string& name)
{
    for (int i = 0; i < TALKBACK_NUM_PHONEMES; ++i)
        if (name == phonemes[i].name)
            return i;
    return -1;
}

TbClass TbPhonemes::soundClass(int index)
{
    return valid(index) ? phonemes[index].soundClass : TbClass::Silence;
}

TbShape TbPhonemes::shape(int index)
{
    return valid(index) ? phonemes[index].shape : TbShape::None;
}

// An index out of range counts as silence too, because of the fallback in soundClass.
bool TbPhonemes::isSilence(int index)
{
    return soundClass(index) == TbClass::Silence;
}

} // namespace talkback
