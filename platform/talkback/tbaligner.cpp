#include "tbaligner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "talkback.h"
#include "tbclassifier.h"
#include "tberror.h"
#include "tbphonemes.h"

namespace talkback {

namespace {

// The back-pointer table the alignment may hold, in cells (one byte each).
const size_t maxCells = size_t(256) << 20;

struct State {
    int phoneme;
    float place;    // where the phoneme lies among the transcript's phonemes, 0 to 1
    int segment;    // index of the phoneme or pause this state belongs to
    bool loop;      // may stay for more frames
    bool skippable; // an optional pause
};

struct Plan {
    std::vector<State> states;
    std::vector<int> segmentPhoneme;
    std::vector<int> segmentWord; // -1 for pauses
};

Plan plan(const std::vector<TbAligner::Word>& words, int minFrames)
{
    Plan p;
    size_t total = 0, placed = 0;
    for (const TbAligner::Word& w : words)
        total += w.phonemes.size();
    auto addPause = [&p] {
        p.states.push_back({TALKBACK_PHONEME_SIL, -1, int(p.segmentPhoneme.size()), true, true});
        p.segmentPhoneme.push_back(TALKBACK_PHONEME_SIL);
        p.segmentWord.push_back(-1);
    };
    addPause();
    for (size_t w = 0; w < words.size(); ++w) {
        for (int phoneme : words[w].phonemes) {
            const int segment = int(p.segmentPhoneme.size());
            const float place = (placed++ + 0.5f) / total;
            for (int k = 0; k < minFrames; ++k)
                p.states.push_back({phoneme, place, segment, k == minFrames - 1, false});
            p.segmentPhoneme.push_back(phoneme);
            p.segmentWord.push_back(int(w));
        }
        addPause();
    }
    return p;
}

enum Step : uint8_t { Stay, Next, SkipPause, Start };

// Where each frame lies among the sounding frames, 0 to 1: speech goes at a roughly even pace between pauses.
std::vector<float> soundingPlaces(const std::vector<TbFrame>& frames)
{
    std::vector<float> places(frames.size());
    size_t sounding = 0;
    for (const TbFrame& f : frames)
        sounding += f.soundClass != TbClass::Silence;
    size_t seen = 0;
    for (size_t t = 0; t < frames.size(); ++t) {
        const bool counts = frames[t].soundClass != TbClass::Silence;
        places[t] = sounding ? (seen + (counts ? 0.5f : 0.0f)) / sounding : 0.5f;
        seen += counts;
    }
    return places;
}

float frameScore(const State& state, const TbFrame& frame, float place)
{
    const float pace = state.place < 0 ? 0.0f : float(-TALKBACK_ALIGN_PACE_COST * std::fabs(place - state.place));
    return TbAligner::score(state.phoneme, frame) + pace;
}

// The states a frame may be in: those near its place in an even pace, so that long transcripts
// take memory in proportion to their length, not to its square. Short ones keep every state.
struct Band {
    std::vector<size_t> first; // per frame
    size_t width;

    Band(const std::vector<float>& places, size_t count)
        : width(std::min(count, 2 * std::max(size_t(TALKBACK_ALIGN_BAND_STATES), count / 16) + 1))
    {
        first.resize(places.size());
        for (size_t t = 0; t < places.size(); ++t) {
            const size_t centre = std::min(count - 1, size_t(places[t] * count));
            first[t] = std::min(count - width, centre > width / 2 ? centre - width / 2 : 0);
        }
        // The path starts in one of the first two states and ends in one of the last two.
        first.front() = 0;
        first.back() = count - width;
    }
};

// The best path's state per frame; throws when the band holds no path.
std::vector<int> bestPath(const std::vector<TbFrame>& frames, const std::vector<State>& states)
{
    const std::vector<float> places = soundingPlaces(frames);
    const size_t count = states.size();
    const Band band(places, count);
    if (band.width * frames.size() > maxCells)
        throw TbError(TALKBACK_ANALYSIS_FAILED_ERR, "the transcript is too long to align with a sound this long");
    const float none = -std::numeric_limits<float>::infinity();
    std::vector<float> previous(count, none), current(count, none);
    std::vector<uint8_t> steps(frames.size() * band.width, Start);
    previous[0] = frameScore(states[0], frames[0], places[0]);
    previous[1] = frameScore(states[1], frames[0], places[0]);
    for (size_t t = 1; t < frames.size(); ++t) {
        uint8_t* step = steps.data() + t * band.width;
        // What current holds from two frames back lies in that frame's band: clearing it alone keeps
        // each frame's work to its band, not to the whole transcript.
        if (t >= 2)
            std::fill_n(current.begin() + long(band.first[t - 2]), band.width, none);
        for (size_t i = band.first[t]; i < band.first[t] + band.width; ++i) {
            float best = states[i].loop ? previous[i] : none;
            uint8_t how = Stay;
            if (i >= 1 && previous[i - 1] > best) {
                best = previous[i - 1];
                how = Next;
            }
            if (i >= 2 && states[i - 1].skippable && previous[i - 2] > best) {
                best = previous[i - 2];
                how = SkipPause;
            }
            step[i - band.first[t]] = how;
            current[i] = best == none ? none : best + frameScore(states[i], frames[t], places[t]);
        }
        std::swap(previous, current);
    }
    size_t state = previous[count - 1] >= previous[count - 2] ? count - 1 : count - 2;
    if (previous[state] == none)
        throw TbError(TALKBACK_ANALYSIS_FAILED_ERR, "the transcript's pace does not fit the sound");
    std::vector<int> path(frames.size());
    for (size_t t = frames.size(); t-- > 0;) {
        path[t] = int(state);
        if (t == 0)
            break;
        const uint8_t how = steps[t * band.width + state - band.first[t]];
        state -= how == Next ? 1 : how == SkipPause ? 2 : 0;
    }
    return path;
}

} // namespace

TbAligner::Result TbAligner::alignStretch(const std::vector<TbFrame>& frames, const std::vector<Word>& words, int minFrames)
{
    const Plan p = plan(words, minFrames);

    Result result;
    std::vector<int> wordOfSegment;
    const std::vector<int> path = bestPath(frames, p.states);
    for (size_t t = 0; t < path.size(); ++t) {
        const int segment = p.states[size_t(path[t])].segment;
        if (t > 0 && p.states[size_t(path[t - 1])].segment == segment) {
            result.segments.back().last = int(t) + 1;
            continue;
        }
        result.segments.push_back({p.segmentPhoneme[size_t(segment)], int(t), int(t) + 1});
        wordOfSegment.push_back(p.segmentWord[size_t(segment)]);
    }
    // A word runs from its first phoneme's start to its last phoneme's end.
    for (size_t s = 0; s < result.segments.size(); ++s) {
        const int word = wordOfSegment[s];
        if (word < 0)
            continue;
        if (int(result.words.size()) <= word)
            result.words.push_back({words[size_t(word)].text, result.segments[s].first, result.segments[s].last});
        result.words.back().last = result.segments[s].last;
    }
    return result;
}

std::vector<TbAligner::Anchor> TbAligner::anchors(const Result& aligned, const std::vector<TbFrame>& frames)
{
    const int longPause = int(std::lround(TALKBACK_ALIGN_ANCHOR_PAUSE_SECONDS / TALKBACK_FRAME_STEP_SECONDS));
    std::vector<Anchor> cuts;
    size_t wordsBefore = 0;
    for (const TbSegment& s : aligned.segments) {
        if (!TbPhonemes::isSilence(s.phoneme))
            continue;
        while (wordsBefore < aligned.words.size() && aligned.words[wordsBefore].last <= s.first)
            ++wordsBefore;
        const int middle = (s.first + s.last) / 2;
        // A pause between words, cut where the sound is silent too.
        if (s.last - s.first >= longPause && wordsBefore > 0 && wordsBefore < aligned.words.size() &&
            frames[size_t(middle)].soundClass == TbClass::Silence)
            cuts.push_back({middle, wordsBefore});
    }
    cuts.push_back({int(frames.size()), aligned.words.size()});
    return cuts;
}

void TbAligner::append(Result& result, const Result& stretch, int offset)
{
    for (TbSegment s : stretch.segments) {
        s.first += offset;
        s.last += offset;
        // The two halves of a cut pause are one pause again.
        if (!result.segments.empty() && TbPhonemes::isSilence(s.phoneme) && TbPhonemes::isSilence(result.segments.back().phoneme))
            result.segments.back().last = s.last;
        else
            result.segments.push_back(s);
    }
    for (TbWordSpan w : stretch.words) {
        w.first += offset;
        w.last += offset;
        result.words.push_back(w);
    }
}

float TbAligner::score(int phoneme, const TbFrame& frame)
{
    // How silent and how noise-like the frame is, softly, so that a frame near a threshold costs little either way.
    const double silent = 1 / (1 + std::exp((frame.db - TALKBACK_SILENCE_DB) / 3));
    const double noisy = TbClassifier::noisiness(frame);
    const double sounding = 1 - silent;
    const TbClass want = TbPhonemes::soundClass(phoneme);
    const TbShape shape = TbPhonemes::shape(phoneme);
    const double shapeBonus = frame.shape == shape ? 0.5 : 0.0;
    if (want == TbClass::Silence)
        return float(-3 * sounding);
    if (want == TbClass::Sonorant)
        return float(-3 * silent + sounding * (-1.5 * noisy + (1 - noisy) * shapeBonus));
    // A stop's closure is silent.
    const double closure = shape == TbShape::Burst ? 0.5 : 3.0;
    return float(-closure * silent + sounding * (-1.5 * (1 - noisy) + noisy * shapeBonus));
}

TbAligner::Result TbAligner::align(const std::vector<TbFrame>& frames, const std::vector<Word>& words)
{
    size_t phonemes = 0;
    for (const Word& w : words)
        phonemes += w.phonemes.size();
    const int shortest = int(std::lround(TALKBACK_MIN_PHONEME_SECONDS / TALKBACK_FRAME_STEP_SECONDS));
    // A sound too short for phonemes of the usual least length still takes them a frame each.
    const int minFrames = phonemes * size_t(shortest) <= frames.size() ? shortest : 1;
    if (phonemes > frames.size())
        throw TbError(TALKBACK_ANALYSIS_FAILED_ERR, "the transcript has more phonemes than the sound has frames");
    const Result whole = alignStretch(frames, words, minFrames);
    // One even pace over a long recording holds each word only loosely, however the speaker slows down
    // or hurries: each stretch between the long pauses found is aligned again at its own pace, as a
    // sentence is. A stretch holds what the whole alignment gave it, so its phonemes fit.
    Result result;
    int fromFrame = 0;
    size_t fromWord = 0;
    for (const Anchor& to : anchors(whole, frames)) {
        append(result,
               alignStretch({frames.begin() + fromFrame, frames.begin() + to.frame},
                            {words.begin() + long(fromWord), words.begin() + long(to.word)}, minFrames),
               fromFrame);
        fromFrame = to.frame;
        fromWord = to.word;
    }
    return result;
}

} // namespace talkback
