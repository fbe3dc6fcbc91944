#pragma once

#include "optitex_export.h"

#include <iterator>
#include <map>
#include <vector>

// Positions of a mesh by frame number (any int, also beyond the animation
// range). The cached range runs from the lowest to the highest stored frame;
// a frame inside the range that was never stored reads as the nearest stored
// frame below it.
class OPTITEX_EXPORT CFrameCache {
public:
    // False when the frame is already stored and not forced.
    bool Store(int frame, const std::vector<float>& positions, bool force);
    // The positions for frame, or null outside the cached range.
    const std::vector<float>* Find(int frame) const;
    bool Has(int frame) const { return Find(frame) != nullptr; }
    void Clear() { m_frames.clear(); }
    void Remove(int frame) { m_frames.erase(frame); }
    bool IsEmpty() const { return m_frames.empty(); }
    // First and last stored frame; both 0 when empty.
    int First() const { return m_frames.empty() ? 0 : m_frames.begin()->first; }
    int Last() const { return m_frames.empty() ? 0 : m_frames.rbegin()->first; }
    const std::map<int, std::vector<float>>& Frames() const { return m_frames; }

private:
    std::map<int, std::vector<float>> m_frames;
};
