/*
 * Sums the samples into one accumulator a pixel, spreads the averages into the gaps and converts
 * the result to opaque 16-bit pixels. The passes of build() share the sums array, where v picks
 * the row and u the column. The count field links them: it is the number of samples at first, and
 * after averaging just tells filled (1) from empty (0).
 */
#include "bakeimagebuilder.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace bakeimagebuilder {

struct Accumulator {
    float r = 0, g = 0, b = 0;
    int count = 0;
};

int pixelIndex(float coordinate, int size)
{
    // Coordinate 1 would land one past the end, so it joins the last pixel: with size 4, 0.5 gives
    // 2 and 1.0 gives 4, cut to 3.
    return std::min(size - 1, int(std::floor(coordinate * float(size))));
}

quint16 channel(float value)
{
    // Clamping comes first because the scaled value has to fit 16 bits; 0.5 becomes 32768.
    return quint16(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f));
}

} // namespace bakeimagebuilder

QImage BakeImageBuilder::build(const std::vector<BakeSample>& samples, int size)
{
    const size_t pixels = size_t(size) * size_t(size);
    std::vector<bakeimagebuilder::Accumulator> sums(pixels);
    for (const BakeSample& s : samples) {
        if (s.u < 0 || s.u > 1 || s.v < 0 || s.v > 1)
            continue;
        bakeimagebuilder::Accumulator& a = sums[size_t(bakeimagebuilder::pixelIndex(s.v, size)) * size_t(size) +
                                                size_t(bakeimagebuilder::pixelIndex(s.u, size))];
        a.r += s.r;
        a.g += s.g;
        a.b += s.b;
        ++a.count;
    }
    // Breadth-first growth from the covered pixels gives each gap its nearest colour.
    std::deque<size_t> frontier;
    for (size_t i = 0; i < pixels; ++i) {
        bakeimagebuilder::Accumulator& a = sums[i];
        if (a.count == 0)
            continue;
        a.r /= float(a.count);
        a.g /= float(a.count);
        a.b /= float(a.count);
        a.count = 1;
        frontier.push_back(i);
    }
    while (!frontier.empty()) {
        size_t i = frontier.front();
        frontier.pop_front();
        size_t x = i % size_t(size), y = i / size_t(size);
        size_t neighbours[4];
        int n = 0;
        // The column tests keep growth from wrapping between rows: with size 4, pixel 4 is in
        // column 0 and must not reach pixel 3.
        if (x > 0)
            neighbours[n++] = i - 1;
        if (x + 1 < size_t(size))
            neighbours[n++] = i + 1;
        if (y > 0)
            neighbours[n++] = i - size_t(size);
        if (y + 1 < size_t(size))
            neighbours[n++] = i + size_t(size);
        for (int k = 0; k < n; ++k) {
            bakeimagebuilder::Accumulator& next = sums[neighbours[k]];
            if (next.count != 0)
                continue;
            // The copy also sets count to 1, so a pixel enters the queue only once and the loop
            // ends.
            next = sums[i];
            frontier.push_back(neighbours[k]);
        }
    }
    QImage image(size, size, QImage::Format_RGBA64);
    for (int y = 0; y < size; ++y) {
        QRgba64* line = reinterpret_cast<QRgba64*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const bakeimagebuilder::Accumulator& a = sums[size_t(y) * size_t(size) + size_t(x)];
            line[x] = QRgba64::fromRgba64(bakeimagebuilder::channel(a.r), bakeimagebuilder::channel(a.g),
                                          bakeimagebuilder::channel(a.b), 65535);
        }
    }
    return image;
}
