#pragma once

#include <vector>

// Pixel counts per level of one channel, with the statistics the levels
// page draws. A position is a float in 0..1 across the bins.
class LuHistogram {
public:
    explicit LuHistogram(int count = 256, float value = 0.0f);

    void resize(int count, float value);
    void fill(float value);
    void clear() { fill(0.0f); }
    // Indices outside the bins are ignored.
    void set(int index, float value);
    void add(int index, float value);

    bool isValidIndex(int index) const { return index >= 0 && index < binCount(); }
    bool isValidPos(float position) const { return isValidIndex(indexOf(position)); }
    int indexOf(float position) const;

    // The bin truncated toward zero; 0 outside the bins.
    int valueAt(int index) const;
    int valueAtPos(float position) const { return valueAt(indexOf(position)); }
    // valueAt / maxValue; 0 when the largest bin is 0.
    float normValueAt(int index) const;
    float normValueAtPos(float position) const { return normValueAt(indexOf(position)); }
    // ln(valueAt) / ln(maxValue); always finite.
    float logValueAt(int index) const;
    float logValueAtPos(float position) const { return logValueAt(indexOf(position)); }

    void computeStats();
    // The levels' settings in place of the bounds, for the graph to draw.
    void setBounds(float low, float mid, float high);

    int binCount() const { return int(m_bins.size()); }
    float bin(int index) const { return m_bins[index]; }
    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    float lowBound() const { return m_lowBound; }
    float highBound() const { return m_highBound; }
    float midpoint() const { return m_midpoint; }

private:
    float m_minValue = 0.0f;
    float m_maxValue = 0.0f;
    float m_lowBound = 0.0f;  // position of the first bin holding 1 or more
    float m_highBound = 1.0f; // position of the last such bin
    float m_midpoint = 0.5f;
    std::vector<float> m_bins;
};
