/*
 * Builds the blink and head movement tracks that go with a sound. Blink times depend only on the
 * seed and the duration, while head keys are placed at the loudness peaks found in the measured
 * frames. Both draw from one generator, blinks first, so adding, removing or reordering a draw
 * changes the later values for the same seed.
 */
#include "tbgestures.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "talkback.h"

namespace talkback {

std::vector<int> TbGestures::loudnessPeaks(const std::vector<TbFrame>& frames)
{
    const int count = int(frames.size());
    const int half = int(std::lround(TALKBACK_PEAK_SMOOTHING_SECONDS / TALKBACK_FRAME_STEP_SECONDS));
    std::vector<double> smooth(frames.size());
    for (int i = 0; i < count; ++i) {
        double sum = 0;
        // The window shrinks at both ends of the sound, so the sum is divided by the real number
        // of frames in it.
        const int from = std::max(0, i - half), to = std::min(count - 1, i + half);
        for (int j = from; j <= to; ++j)
            sum += std::max(frames[size_t(j)].db, TALKBACK_SILENCE_DB);
        smooth[size_t(i)] = sum / (to - from + 1);
    }
    const int reach = int(std::lround(TALKBACK_PEAK_REACH_SECONDS / TALKBACK_FRAME_STEP_SECONDS));
    std::vector<int> peaks;
    for (int i = 0; i < count; ++i) {
        if (smooth[size_t(i)] < TALKBACK_PEAK_FLOOR_DB)
            continue;
        const int from = std::max(0, i - reach), to = std::min(count - 1, i + reach);
        // max_element returns the first of equal values, so a flat top gives one peak, at its
        // start.
        const auto highest = std::max_element(smooth.begin() + from, smooth.begin() + to + 1);
        if (highest - smooth.begin() == i && (peaks.empty() || i - peaks.back() > reach))
            peaks.push_back(i);
    }
    return peaks;
}

std::vector<TbTrack> TbGestures::tracks(const std::vector<TbFrame>& frames, int fps, double duration, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<TbTrack> tracks(TALKBACK_NUM_GESTURES, TbTrack(fps, duration));
    std::uniform_real_distribution<double> gap(TALKBACK_BLINK_MIN_GAP_SECONDS, TALKBACK_BLINK_MAX_GAP_SECONDS);
    // A blink that would end after the duration is left out. Each gap runs from the start of one
    // blink to the start of the next.
    for (double t = gap(random); t + TALKBACK_BLINK_SECONDS <= duration; t += gap(random))
        for (int track : {TALKBACK_GESTURE_BLINK_LEFT, TALKBACK_GESTURE_BLINK_RIGHT}) {
            tracks[size_t(track)].add(t, 0);
            tracks[size_t(track)].add(t + TALKBACK_BLINK_SECONDS / 2, 1);
            tracks[size_t(track)].add(t + TALKBACK_BLINK_SECONDS, 0);
        }
    std::uniform_real_distribution<double> turn(-TALKBACK_HEAD_REACH, TALKBACK_HEAD_REACH);
    for (int peak : loudnessPeaks(frames))
        for (int track = TALKBACK_GESTURE_HEAD_FIRST; track <= TALKBACK_GESTURE_HEAD_LAST; ++track)
            tracks[size_t(track)].add(TbFrame::time(peak), turn(random));
    // Finishing comes after the last key of both kinds has been added.
    for (TbTrack& track : tracks)
        track.finish();
    return tracks;
}

} // namespace talkback
