/*
 * Turns timed values into keys snapped to frames: the add calls come first, in time order, then
 * finish sets the slopes from the neighbouring keys. m_frames and m_keys grow together, so their
 * last entries belong to the same key.
 */
#include "tbtrack.h"

#include <algorithm>
#include <cmath>

#include "talkback.h"

namespace talkback {

TbTrack::TbTrack(int framesPerSecond, double duration)
    : m_fps(framesPerSecond), m_duration(duration),
      m_lastFrame(std::max(0LL, (long long)std::floor((duration - TALKBACK_KEY_TIME_OFFSET) * framesPerSecond)))
{
}

void TbTrack::add(double seconds, double value)
{
    const long long frame = std::clamp((long long)std::llround(seconds * m_fps), 0LL, m_lastFrame);
    // A key on an earlier frame than the last is dropped; on the same frame -3 replaces 2, but 2
    // does not replace -2.
    if (!m_frames.empty() && frame <= m_frames.back()) {
        if (frame == m_frames.back() && std::fabs(value) > std::fabs(m_keys.back().value))
            m_keys.back().value = value;
        return;
    }
    m_frames.push_back(frame);
    m_keys.push_back({std::min(double(frame) / m_fps + TALKBACK_KEY_TIME_OFFSET, m_duration), value, 0, 0});
}

void TbTrack::finish()
{
    for (size_t i = 1; i + 1 < m_keys.size(); ++i) {
        const TbKey& before = m_keys[i - 1];
        const TbKey& after = m_keys[i + 1];
        const double slope = (after.value - before.value) / (after.time - before.time);
        m_keys[i].slopeIn = slope;
        m_keys[i].slopeOut = slope;
    }
}

} // namespace talkback
