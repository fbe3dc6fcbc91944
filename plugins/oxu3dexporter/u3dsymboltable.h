#pragma once

#include "u3dsymbollist.h"
#include "u3dtlist.h"

// One symbol list per context number below the static contexts.
class U3DSymbolTable : public U3DTList<U3DSymbolList> {
public:
    static constexpr int contextCount = 1024;
    U3DSymbolTable() { append(U3DSymbolList(), contextCount); }
};
