#pragma once

#include "u3dstring.h"

#include <array>
#include <memory>

// One key/value entry of a block's meta data. The flags become the entry's
// attribute bits in order; the first marks a binary value.
struct U3DMetaData {
    U3DString key;
    U3DString value;
    std::array<bool, 8> flags{};
    std::unique_ptr<U3DMetaData> next;

    quint32 attributes() const;
};
