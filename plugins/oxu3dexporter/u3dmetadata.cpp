/*
 * Folds an entry's flags into its attribute word: flags 0 and 2 give 0x1 | 0x10 = 0x11.
 */
#include "u3dmetadata.h"

namespace {

constexpr quint32 g_flagBits[8] = {0x1, 0x2, 0x10, 0x20, 0x40, 0x100, 0x200, 0x400};

} // namespace

quint32 U3DMetaData::attributes() const
{
    quint32 bits = 0;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            bits |= g_flagBits[i];
    return bits;
}
