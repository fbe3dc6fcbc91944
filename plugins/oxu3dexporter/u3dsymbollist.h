#pragma once

#include "u3dtlist.h"

// The 16-bit counts of one adaptive context. A context starts as the single
// count 1 of the escape symbol; the list holds it from the context's first
// use on, so a fresh table costs no allocation per context.
class U3DSymbolList : public U3DTList<short> {};
