/*
 * Keeps the pushes and pops of ids and sids matched and joins the innermost entries into a path.
 */
#include "fastargetpath.h"

#include "fuerror.h"

void FASTargetPath::Pop(bool sid)
{
    // A pop of the wrong kind, or on an empty stack, changes nothing.
    FUAssert(!m_entries.empty() && m_entries.back().second == sid, return );
    m_entries.pop_back();
}

std::string FASTargetPath::ToString() const
{
    // For the id "node1", an unnamed id and the sid "rot", the scan passes the last two, stops
    // behind "node1" and then steps back to include it, giving "node1/rot".
    size_t first = m_entries.size();
    while (first > 0 && (m_entries[first - 1].second || m_entries[first - 1].first.empty()))
        --first;
    if (first > 0)
        --first;
    std::string path;
    for (size_t i = first; i < m_entries.size(); ++i) {
        if (m_entries[i].first.empty())
            continue;
        if (!path.empty())
            path += '/';
        path += m_entries[i].first;
    }
    return path;
}
