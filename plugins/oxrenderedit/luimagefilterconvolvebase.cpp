/*
 * Computes the kernel's weighted sum around each pixel, scales it by the divisor, blends it with
 * the original colour and adds the kernel's offset. Subclasses steer the blend through the
 * protected strength fields. Without a kernel the user gets a message and the target a plain copy.
 */
#include "luimagefilterconvolvebase.h"

#include "luconvolvematrix.h"
#include "oxapp.h"
#include "oxfloatcolor.h"
#include "oxmessagebox.h"
#include "oxverify.h"

#include <QImage>

#include <algorithm>
#include <vector>

LuImageFilterConvolveBase::LuImageFilterConvolveBase(const QString& name) : LuImageFilter(name) {}

LuImageFilterConvolveBase::~LuImageFilterConvolveBase() = default;

void LuImageFilterConvolveBase::setMatrix(LuConvolveMatrix* matrix)
{
    m_matrix.reset(matrix);
}

// Share of the kernel's result in the output: 0 would keep the source and 1 takes the result
// alone. m_strength counts only in mode 3.
float LuImageFilterConvolveBase::blendFactor() const
{
    switch (m_strengthMode) {
    case 0:
        return 0.25f;
    case 1:
        return 0.5f;
    case 2:
        return 0.75f;
    case 3:
        return m_strength;
    default:
        return 1.0f;
    }
}

void LuImageFilterConvolveBase::apply(const QImage* source, QImage* target, void*)
{
    if (!source || !target)
        return;
    if (!m_matrix) {
        OxMessageBox::information(oxApp->getDialogParent(), QStringLiteral("Image Filters"),
                                  QStringLiteral("Filter convolution matrix not found..."));
        *target = source->copy();
        return;
    }
    *target = source->copy();
    const int w = source->width();
    const int h = source->height();
    const float factor = blendFactor();
    // A zero divisor is a broken kernel record; filter as if it were 1.
    const int divisor = OX_VERIFY(m_matrix->divisor != 0) ? m_matrix->divisor : 1;
    const float inverse = 1.0f / float(divisor);
    const float offset = float(m_matrix->offset);
    auto channel = [](float value) { return std::clamp(int(value), 0, 255); };
    // Each source pixel's colour, read once rather than for each of its 25 taps.
    std::vector<OxFloatColor> colours;
    colours.reserve(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            colours.emplace_back(source->pixel(x, y));
    // Row by row, matching the order in which the colours were stored above.
    auto colourAt = [&](int x, int y) { return colours[std::size_t(y) * std::size_t(w) + std::size_t(x)]; };
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            OxFloatColor sum(0.0f, 0.0f, 0.0f, 0.0f);
            // The kernel's row runs along x, its column along y.
            for (int r = 0; r < 5; ++r) {
                // Taps beyond the border use the nearest edge pixel: at x = 0 the five columns
                // read are 0, 0, 0, 1 and 2. The loops run only when w and h are at least 1, which
                // keeps the clamp range valid.
                const int sx = std::clamp(x - 2 + r, 0, w - 1);
                for (int c = 0; c < 5; ++c) {
                    const int sy = std::clamp(y - 2 + c, 0, h - 1);
                    OxFloatColor tap = colourAt(sx, sy);
                    tap *= m_matrix->weight(r, c);
                    sum += tap;
                }
            }
            sum *= inverse;
            const OxFloatColor p = colourAt(x, y);
            // Blends as p + (sum - p) * factor: with p = 0.5, a kernel result of 1.0 and factor
            // 0.25 this gives 0.625.
            sum -= p;
            sum *= factor;
            sum += p;
            sum *= 255.0f;
            // Added after the blend and in units of 0..255, so a weak strength does not shrink the
            // offset.
            sum += offset;
            target->setPixel(x, y, qRgb(channel(sum.red()), channel(sum.green()), channel(sum.blue())));
        }
    }
}
