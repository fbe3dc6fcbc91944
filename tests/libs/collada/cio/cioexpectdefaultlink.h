#pragma once

#include <gtest/gtest.h>

#include "icio.h"

// A new link drives nothing yet: no controller, the first type, active, no
// auto override, a scalar of one and no addend.
inline void CioExpectDefaultLink(ICioPropertyLink* link)
{
    EXPECT_EQ(link->GetController(), nullptr);
    EXPECT_EQ(link->GetType(), 0);
    EXPECT_TRUE(link->IsActive());
    EXPECT_FALSE(link->GetAutoOverride());
    EXPECT_FLOAT_EQ(link->GetScalar(), 1.0f);
    EXPECT_FLOAT_EQ(link->GetAddend(), 0.0f);
}
