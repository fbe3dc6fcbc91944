/*
 * Supplies the coder with each symbol's share of a context's range. Byte and static contexts are
 * uniform and keep no state, while adaptive ones hold two parallel tables, counts per symbol and
 * their running sums, which addSymbol must change together.
 */
#include "u3dcontextmanager.h"

namespace {

// Adaptive statistics are halved once the total reaches this count.
constexpr int g_halvingTotal = 8191;
constexpr quint32 g_byteRange = 256;

} // namespace

quint32 U3DContextManager::totalRange(quint32 context) const
{
    if (context == byteContext)
        return g_byteRange;
    if (isAdaptive(context))
        return escapeOnly(context) ? 1 : quint32(m_cumulative[int(context)][0]);
    return context - staticFirst;
}

bool U3DContextManager::escapeOnly(quint32 context) const
{
    return m_counts[int(context)].isEmpty();
}

quint32 U3DContextManager::cumulativeFrequency(quint32 context, quint32 symbol) const
{
    // Uniform contexts have no escape: symbols start at 1, each with frequency 1.
    if (!isAdaptive(context))
        return symbol - 1;
    if (escapeOnly(context))
        return symbol == 0 ? 0 : 1;
    const U3DSymbolList& cumulative = m_cumulative[int(context)];
    const quint32 total = quint32(cumulative[0]);
    if (symbol >= quint32(cumulative.count()))
        return total;
    // An entry of the sums covers its symbol and all higher ones, so the difference is what lies
    // below. Counts 1, 2, 1 give sums 4, 3, 1, and symbol 1 starts at 4 - 3 = 1.
    return total - quint32(cumulative[int(symbol)]);
}

quint32 U3DContextManager::frequency(quint32 context, quint32 symbol) const
{
    if (!isAdaptive(context))
        return 1;
    if (escapeOnly(context))
        return symbol == 0 ? 1 : 0;
    const U3DSymbolList& counts = m_counts[int(context)];
    return symbol < quint32(counts.count()) ? quint32(counts[int(symbol)]) : 0;
}

void U3DContextManager::addSymbol(quint32 context, quint32 symbol)
{
    // Symbols this large are never learned, so they are escaped each time.
    if (!isAdaptive(context) || symbol >= 0xFFFF)
        return;
    U3DSymbolList& cumulative = m_cumulative[int(context)];
    U3DSymbolList& counts = m_counts[int(context)];
    if (counts.isEmpty()) {
        counts.append(1);
        cumulative.append(1);
    }
    const int needed = int(symbol) + 1 - counts.count();
    if (needed > 0) {
        counts.append(0, needed);
        cumulative.append(0, needed);
    }
    // Halving before the add keeps the total within a short. A count of 1 drops to 0, so that
    // symbol is escaped again until it is next counted.
    if (cumulative[0] >= g_halvingTotal) {
        short sum = 0;
        for (int i = counts.count() - 1; i >= 0; --i) {
            counts[i] = short(counts[i] >> 1);
            sum = short(sum + counts[i]);
            cumulative[i] = sum;
        }
        // The escape keeps a count of at least one.
        counts[0] = short(counts[0] + 1);
        cumulative[0] = short(cumulative[0] + 1);
    }
    counts[int(symbol)] = short(counts[int(symbol)] + 1);
    for (int i = 0; i <= int(symbol); ++i)
        cumulative[i] = short(cumulative[i] + 1);
}
