/*
 * Stores float bins with cached statistics. Changing single bins leaves the statistics as they
 * were, so computeStats has to run after a round of set or add before the normalised and
 * logarithmic readings fit the new bins.
 */
#include "luhistogram.h"

#include <algorithm>
#include <cmath>

LuHistogram::LuHistogram(int count, float value)
{
    resize(count, value);
}

void LuHistogram::resize(int count, float value)
{
    m_bins.assign(std::size_t(std::max(0, count)), value);
    m_minValue = value;
    m_maxValue = value;
}

void LuHistogram::fill(float value)
{
    std::fill(m_bins.begin(), m_bins.end(), value);
    m_minValue = value;
    m_maxValue = value;
    m_lowBound = 0.0f;
    m_highBound = 1.0f;
    m_midpoint = 0.5f;
}

void LuHistogram::set(int index, float value)
{
    if (isValidIndex(index))
        m_bins[index] = value;
}

void LuHistogram::add(int index, float value)
{
    if (isValidIndex(index))
        m_bins[index] += value;
}

// Rounds to the nearest bin: with 256 bins, position 0.5 scales to 127.5 and gives index 128. The
// result is not clamped; the value readers check it.
int LuHistogram::indexOf(float position) const
{
    const float scaled = float(binCount() - 1) * position;
    return int(float(scaled + 0.5f));
}

int LuHistogram::valueAt(int index) const
{
    return isValidIndex(index) ? int(m_bins[index]) : 0;
}

float LuHistogram::normValueAt(int index) const
{
    return m_maxValue != 0.0f ? float(valueAt(index)) / m_maxValue : 0.0f;
}

float LuHistogram::logValueAt(int index) const
{
    float v = float(valueAt(index));
    if (v > 0.0f)
        v = std::log(v);
    if (!(m_maxValue > 0.0f))
        return v;
    const float logMax = std::log(m_maxValue);
    // With a largest bin of 1 or less every non-empty bin is as high as it gets.
    if (!(logMax > 0.0f))
        return valueAt(index) > 0 ? 1.0f : 0.0f;
    return v / logMax;
}

void LuHistogram::computeStats()
{
    const int count = binCount();
    if (count > 0) {
        const auto [lowest, highest] = std::minmax_element(m_bins.begin(), m_bins.end());
        m_minValue = *lowest;
        m_maxValue = *highest;
    }
    // Start values that survive when no bin reaches 1: with 256 bins the low bound becomes 256/255
    // and the high bound -1/255, so low above high marks an empty histogram.
    int lo = count;
    int hi = -1;
    for (int i = 0; i < count; ++i) {
        if (m_bins[i] >= 1.0f) {
            lo = std::min(lo, i);
            hi = i;
        }
    }
    // At least 1, so that zero or one bin causes no division by zero.
    const float span = float(std::max(1, count - 1));
    m_lowBound = float(lo) / span;
    m_highBound = float(hi) / span;
    m_midpoint = 0.5f;
}

void LuHistogram::setBounds(float low, float mid, float high)
{
    m_lowBound = low;
    m_midpoint = mid;
    m_highBound = high;
}
