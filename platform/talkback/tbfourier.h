#pragma once

#include <complex>
#include <vector>

namespace talkback {

// Power spectra of equally long sample windows (Hann-weighted, zero-padded to a power of two).
class TbFourier {
public:
    explicit TbFourier(int windowLength);

    int size() const { return m_size; }
    // The power of bins 0 to size/2 of the window starting at samples.
    const std::vector<double>& power(const float* samples, int count);

private:
    void transform();

    int m_size = 1;
    std::vector<double> m_window;
    std::vector<std::complex<double>> m_data;
    std::vector<std::complex<double>> m_twiddles;
    std::vector<double> m_power;
};

} // namespace talkback
