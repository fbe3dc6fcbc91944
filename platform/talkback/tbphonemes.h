#pragma once

#include <string>

namespace talkback {

// The three classes of sound a frame or phoneme belongs to.
enum class TbClass { Silence, Sonorant, Obstruent };

// Finer kinds within the classes, from where a sound's energy lies.
enum class TbShape { None, Open, Front, Rounded, Nasal, Fricative, Burst };

// The engine's 43 phonemes: their names (the mapping file's keys) and their sound kinds.
class TbPhonemes {
public:
    static const char* name(int index);
    // The index of a name, or -1.
    static int indexOf(const std::string& name);
    static TbClass soundClass(int index);
    static TbShape shape(int index);
    static bool isSilence(int index);
};

} // namespace talkback
