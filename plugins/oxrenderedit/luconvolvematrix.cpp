/*
 * Fills a kernel record, either as the identity or from 25 given weights.
 */
#include "luconvolvematrix.h"

#include <algorithm>

LuConvolveMatrix::LuConvolveMatrix()
{
    // Index 12, the centre of the 5x5 grid.
    weights[2 * 5 + 2] = 1.0f;
}

LuConvolveMatrix::LuConvolveMatrix(const QString& name, const QString& description, const float weights[25], float divisor,
                                   float offset)
    : name(name), description(description), divisor(int(divisor)), offset(int(offset))
{
    std::copy(weights, weights + 25, this->weights);
}
