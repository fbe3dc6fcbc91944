#pragma once

#include "u3dsymboltable.h"

#include <QtGlobal>

// The frequency tables of the arithmetic coder: context 0 for uncompressed
// bytes, adaptive contexts 1 to 1023 and static contexts from 1024 on, whose
// range is the context minus 1024.
class U3DContextManager {
public:
    static constexpr quint32 byteContext = 0;
    static constexpr quint32 staticFirst = 1024;
    // Contexts at or past this one are written uncompressed.
    static constexpr quint32 compressedEnd = 0x43FF;

    static bool isAdaptive(quint32 context) { return context > byteContext && context < staticFirst; }

    quint32 totalRange(quint32 context) const;
    quint32 cumulativeFrequency(quint32 context, quint32 symbol) const;
    quint32 frequency(quint32 context, quint32 symbol) const;
    // Counts the symbol in an adaptive context; other contexts do not learn.
    void addSymbol(quint32 context, quint32 symbol);

private:
    // A context not used yet: only the escape, of count 1.
    bool escapeOnly(quint32 context) const;

    U3DSymbolTable m_cumulative;
    U3DSymbolTable m_counts;
};
