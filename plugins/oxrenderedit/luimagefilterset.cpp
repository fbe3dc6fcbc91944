/*
 * Builds the filters in a fixed order, five convolutions with their kernels followed by two colour
 * filters, and hands them to the caller, who owns them. Every call creates new objects, so sets
 * share no settings.
 */
#include "luimagefilterset.h"

#include "luconvolvematrix.h"
#include "luimagefiltercolorgray.h"
#include "luimagefiltercolornegate.h"
#include "luimagefilterconvolveranged.h"

#include <algorithm>

namespace {

// A kernel that is zero outside its centre 3x3, given row by row.
void fillCentre(float weights[25], const float centre[9])
{
    // Shifts the 3x3 by one row and one column: its middle, centre[4], lands at index 12 of 25.
    // The other 16 entries are not written, so the caller passes a zeroed array.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            weights[(r + 1) * 5 + c + 1] = centre[r * 3 + c];
}

std::unique_ptr<LuImageFilter> convolution(const QString& name, const float weights[25], float divisor, float offset = 0.0f)
{
    auto filter = std::make_unique<LuImageFilterConvolveRanged>(name);
    filter->setMatrix(new LuConvolveMatrix(name, QString(), weights, divisor, offset));
    return filter;
}

} // namespace

std::vector<std::unique_ptr<LuImageFilter>> luMakeImageFilterSet()
{
    std::vector<std::unique_ptr<LuImageFilter>> filters;

    // 25 equal weights divided by 25 give the plain average.
    float blur[25];
    std::fill(blur, blur + 25, 1.0f);
    filters.push_back(convolution(QStringLiteral("Blur"), blur, 25.0f));

    // Nine weights of 11 add up to the divisor 99, so even areas keep their brightness.
    const float soften3[9] = {11, 11, 11, 11, 11, 11, 11, 11, 11};
    float soften[25] = {};
    fillCentre(soften, soften3);
    filters.push_back(convolution(QStringLiteral("Soften"), soften, 99.0f));

    // The weights add up to 1: even areas stay as they are and only differences grow.
    const float sharpen3[9] = {-1, -1, -1, -1, 9, -1, -1, -1, -1};
    float sharpen[25] = {};
    fillCentre(sharpen, sharpen3);
    filters.push_back(convolution(QStringLiteral("Sharpen"), sharpen, 1.0f));

    // The weights add up to 0, so even areas turn black and only edges remain.
    const float edge3[9] = {-1, -1, -1, -1, 8, -1, -1, -1, -1};
    float edge[25] = {};
    fillCentre(edge, edge3);
    filters.push_back(convolution(QStringLiteral("Edge Detect"), edge, 1.0f));

    // The two weights cancel out in even areas, leaving the offset 128 as a middle gray.
    float emboss[25] = {};
    emboss[1 * 5 + 2] = -1.0f;
    emboss[3 * 5 + 3] = 1.0f;
    filters.push_back(convolution(QStringLiteral("Emboss"), emboss, 1.0f, 128.0f));

    filters.push_back(std::make_unique<LuImageFilterColorGray>(QStringLiteral("Convert To Gray")));
    filters.push_back(std::make_unique<LuImageFilterColorNegate>(QStringLiteral("Invert Colors")));
    return filters;
}
