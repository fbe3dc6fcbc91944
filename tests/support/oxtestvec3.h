#pragma once

#include "oxvec3.h"

#include <gtest/gtest.h>

namespace oxtest {

// Expects each coordinate of `actual` within `tolerance` of `expected`.
inline void expectNear(const OxVec3& actual, const OxVec3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace oxtest
