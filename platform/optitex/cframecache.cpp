/*
 * Stores position copies in a map sorted by frame, which lets a lookup fall back to an earlier
 * frame.
 */
#include "cframecache.h"

bool CFrameCache::Store(int frame, const std::vector<float>& positions, bool force)
{
    auto found = m_frames.find(frame);
    if (found != m_frames.end()) {
        if (!force)
            return false;
        found->second = positions;
        return true;
    }
    m_frames.emplace(frame, positions);
    return true;
}

const std::vector<float>* CFrameCache::Find(int frame) const
{
    if (m_frames.empty() || frame < First() || frame > Last())
        return nullptr;
    auto atOrAbove = m_frames.lower_bound(frame);
    if (atOrAbove->first == frame)
        return &atOrAbove->second;
    // With frames 2 and 8 stored, 5 finds 8 and steps back to 2; the range check guarantees a
    // predecessor.
    return &std::prev(atOrAbove)->second;
}
