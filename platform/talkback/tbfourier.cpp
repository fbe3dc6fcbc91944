/*
 * Computes power spectra with a fast Fourier transform whose tables and buffers are built once and
 * reused. Each call to power overwrites the result the previous one returned, so callers must read
 * or copy it first, and one object cannot serve two threads at once.
 */
#include "tbfourier.h"

#include <cmath>

namespace talkback {

TbFourier::TbFourier(int windowLength)
{
    while (m_size < windowLength)
        m_size *= 2;
    const double pi = 3.14159265358979323846;
    m_window.resize(size_t(windowLength));
    for (int i = 0; i < windowLength; ++i)
        m_window[size_t(i)] = 0.5 - 0.5 * std::cos(2 * pi * i / std::max(1, windowLength - 1));
    m_data.resize(size_t(m_size));
    m_twiddles.resize(size_t(m_size / 2));
    for (int i = 0; i < m_size / 2; ++i)
        m_twiddles[size_t(i)] = std::polar(1.0, -2 * pi * i / m_size);
    m_power.resize(size_t(m_size / 2 + 1));
}

const std::vector<double>& TbFourier::power(const float* samples, int count)
{
    // Samples beyond the window are ignored; missing ones count as zero.
    const int n = std::min<int>(count, int(m_window.size()));
    for (int i = 0; i < m_size; ++i)
        m_data[size_t(i)] = i < n ? samples[i] * m_window[size_t(i)] : 0.0;
    transform();
    for (size_t i = 0; i < m_power.size(); ++i)
        m_power[i] = std::norm(m_data[i]);
    return m_power;
}

// In-place iterative radix-2 transform.
void TbFourier::transform()
{
    // Puts the data in bit-reversed order, j counting with its carry running downwards: for size 8
    // it goes 4, 2, 6, 1. Testing i < j swaps each pair once.
    for (int i = 1, j = 0; i < m_size; ++i) {
        int bit = m_size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(m_data[size_t(i)], m_data[size_t(j)]);
    }
    for (int length = 2; length <= m_size; length *= 2) {
        const int step = m_size / length;
        for (int start = 0; start < m_size; start += length)
            for (int k = 0; k < length / 2; ++k) {
                const std::complex<double> odd = m_data[size_t(start + k + length / 2)] * m_twiddles[size_t(k * step)];
                m_data[size_t(start + k + length / 2)] = m_data[size_t(start + k)] - odd;
                m_data[size_t(start + k)] += odd;
            }
    }
}

} // namespace talkback
