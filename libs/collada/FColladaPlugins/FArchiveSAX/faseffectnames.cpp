/*
 * Translates between the state names used in effect files and their numbers, in both directions,
 * by searching small constant tables. Each table ends with the number returned for an unknown
 * name, which equals none of its entries, so a caller can tell a failed lookup from a real value.
 * The same name can mean different numbers in different tables: LINEAR is 2 in FILTERS and 0x2601
 * in FOG_MODES. The caller must therefore pick the table that fits the state.
 */
#include "faseffectnames.h"

// Compares the whole name, case included: in FRONT_FACES "CCW" gives 0x0901, but "ccw" gives the
// unknown value 0x0902.
int32_t FASNameTable::ValueOf(const std::string& name) const
{
    for (const auto& entry : entries)
        if (name == entry.first)
            return entry.second;
    return unknown;
}

// The first entry with the value wins, so values should stay unique within a table. The result
// points into the table or is the caller's own fallback, and must not be freed. A table's unknown
// value has no name: 5 in WRAPS returns the fallback.
const char* FASNameTable::NameOf(int32_t value, const char* fallback) const
{
    for (const auto& entry : entries)
        if (value == entry.second)
            return entry.first;
    return fallback;
}

namespace FASEffectNames {

// NONE is a real setting with value 0, so the unknown value is 5 and not 0.
const FASNameTable WRAPS = {{{"NONE", 0}, {"WRAP", 1}, {"MIRROR", 2}, {"CLAMP", 3}, {"BORDER", 4}}, 5};

// Numbered from 0 by this program, not with OpenGL's filter constants, so the values cannot be
// passed to OpenGL as they are.
const FASNameTable FILTERS = {{{"NONE", 0},
                               {"NEAREST", 1},
                               {"LINEAR", 2},
                               {"NEAREST_MIPMAP_NEAREST", 3},
                               {"LINEAR_MIPMAP_NEAREST", 4},
                               {"NEAREST_MIPMAP_LINEAR", 5},
                               {"LINEAR_MIPMAP_LINEAR", 6}},
                              7};

// From here to STENCIL_OPERATIONS the values are OpenGL's own constants, so they must not be
// renumbered.
const FASNameTable COMPARISONS = {{{"NEVER", 0x0200},
                                   {"LESS", 0x0201},
                                   {"EQUAL", 0x0202},
                                   {"LEQUAL", 0x0203},
                                   {"GREATER", 0x0204},
                                   {"NOTEQUAL", 0x0205},
                                   {"GEQUAL", 0x0206},
                                   {"ALWAYS", 0x0207}},
                                  0x0208};

// The values have gaps and are not in rising order, so they must be searched for and cannot serve
// as an index.
const FASNameTable BLEND_FACTORS = {{{"ZERO", 0},
                                     {"ONE", 1},
                                     {"SRC_COLOR", 0x0300},
                                     {"ONE_MINUS_SRC_COLOR", 0x0301},
                                     {"DEST_COLOR", 0x0306},
                                     {"ONE_MINUS_DEST_COLOR", 0x0307},
                                     {"SRC_ALPHA", 0x0302},
                                     {"ONE_MINUS_SRC_ALPHA", 0x0303},
                                     {"DEST_ALPHA", 0x0304},
                                     {"ONE_MINUS_DEST_ALPHA", 0x0305},
                                     {"CONSTANT_COLOR", 0x8001},
                                     {"ONE_MINUS_CONSTANT_COLOR", 0x8002},
                                     {"CONSTANT_ALPHA", 0x8003},
                                     {"ONE_MINUS_CONSTANT_ALPHA", 0x8004},
                                     {"SRC_ALPHA_SATURATE", 0x0308}},
                                    0x0309};

// The unknown value 0x8009 lies between the entries, below SUBTRACT at 0x800A, so a range test
// cannot tell known from unknown; compare for equality.
const FASNameTable EQUATIONS = {
    {{"ADD", 0x8006}, {"SUBTRACT", 0x800A}, {"REVERSE_SUBTRACT", 0x800B}, {"MIN", 0x8007}, {"MAX", 0x8008}}, 0x8009};

const FASNameTable FACES = {{{"FRONT", 0x0404}, {"BACK", 0x0405}, {"FRONT_AND_BACK", 0x0408}}, 0x0409};

const FASNameTable MATERIALS = {
    {{"EMISSION", 0x1600}, {"AMBIENT", 0x1200}, {"DIFFUSE", 0x1201}, {"SPECULAR", 0x1202}, {"AMBIENT_AND_DIFFUSE", 0x1602}},
    0x1603};

// The unknown value follows EXP2, not the largest entry: LINEAR at 0x2601 is well above 0x0802.
const FASNameTable FOG_MODES = {{{"LINEAR", 0x2601}, {"EXP", 0x0800}, {"EXP2", 0x0801}}, 0x0802};

const FASNameTable FOG_COORDINATE_SOURCES = {{{"FOG_COORDINATE", 0x8451}, {"FRAGMENT_DEPTH", 0x8452}}, 0x8453};

const FASNameTable FRONT_FACES = {{{"CW", 0x0900}, {"CCW", 0x0901}}, 0x0902};

const FASNameTable LIGHT_MODEL_COLOR_CONTROLS = {{{"SINGLE_COLOR", 0x81F9}, {"SEPARATE_SPECULAR_COLOR", 0x81FA}}, 0x81FB};

const FASNameTable LOGIC_OPERATIONS = {{{"CLEAR", 0x1500},
                                        {"AND", 0x1501},
                                        {"AND_REVERSE", 0x1502},
                                        {"COPY", 0x1503},
                                        {"AND_INVERTED", 0x1504},
                                        {"NOOP", 0x1505},
                                        {"XOR", 0x1506},
                                        {"OR", 0x1507},
                                        {"NOR", 0x1508},
                                        {"EQUIV", 0x1509},
                                        {"INVERT", 0x150A},
                                        {"OR_REVERSE", 0x150B},
                                        {"COPY_INVERTED", 0x150C},
                                        {"NAND", 0x150E},
                                        {"SET", 0x150F}},
                                       0x1510};

const FASNameTable POLYGON_MODES = {{{"POINT", 0x1B00}, {"LINE", 0x1B01}, {"FILL", 0x1B02}}, 0x1B03};

const FASNameTable SHADE_MODELS = {{{"FLAT", 0x1D00}, {"SMOOTH", 0x1D01}}, 0x1D02};

// ZERO is 0 here, so a result of 0 is a valid operation and not a failure. INVERT has the same
// number as in LOGIC_OPERATIONS.
const FASNameTable STENCIL_OPERATIONS = {{{"KEEP", 0x1E00},
                                          {"ZERO", 0},
                                          {"REPLACE", 0x1E01},
                                          {"INCR", 0x1E02},
                                          {"DECR", 0x1E03},
                                          {"INVERT", 0x150A},
                                          {"INCR_WRAP", 0x8507},
                                          {"DECR_WRAP", 0x8508}},
                                         0x8509};

// The channel, range and precision hints count from 1, which leaves 0 free to mean unknown.
const FASNameTable HINT_CHANNELS = {{{"RGB", 1}, {"RGBA", 2}, {"L", 3}, {"LA", 4}, {"D", 5}, {"XYZ", 6}, {"XYZW", 7}}, 0};

const FASNameTable HINT_RANGES = {{{"SNORM", 1}, {"UNORM", 2}, {"SINT", 3}, {"UINT", 4}, {"FLOAT", 5}, {"LOW", 6}}, 0};

const FASNameTable HINT_PRECISIONS = {{{"LOW", 1}, {"MID", 2}, {"HIGH", 3}}, 0};

// These count from 0, so unknown has to be -1: a lookup of "SRGB_GAMMA" gives 0 and is a success.
const FASNameTable HINT_OPTIONS = {{{"SRGB_GAMMA", 0}, {"NORMALIZED3", 1}, {"NORMALIZED4", 2}, {"COMPRESSABLE", 3}}, -1};

} // namespace FASEffectNames
