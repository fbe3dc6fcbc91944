#pragma once

#include "u3dtlist.h"

// The 16-bit counts of one adaptive context, starting as the single entry 1:
// the escape symbol's.
class U3DSymbolList : public U3DTList<short> {
public:
    U3DSymbolList() { append(1); }
};
