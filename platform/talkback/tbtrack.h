#pragma once

#include <vector>

namespace talkback {

// One key of a track: time in seconds, value and the slopes before and after it.
struct TbKey {
    double time = 0;
    double value = 0;
    double slopeIn = 0;
    double slopeOut = 0;
};

// A key track on the frames of a frame rate, inside a sound: keys in increasing time.
// A key sits just after its frame's start, so that truncating its time to ticks lands on
// the frame; in a sound shorter than that offset the one key sits at the sound's end.
class TbTrack {
public:
    TbTrack(int framesPerSecond, double duration);

    // A key at the frame nearest to seconds; of two keys on one frame the one further from 0 stays.
    // Keys come in time order.
    void add(double seconds, double value);
    // Slopes by finite differences, 0 at the ends.
    void finish();
    const std::vector<TbKey>& keys() const { return m_keys; }

private:
    int m_fps;
    double m_duration;
    long long m_lastFrame;
    std::vector<long long> m_frames;
    std::vector<TbKey> m_keys;
};

} // namespace talkback
