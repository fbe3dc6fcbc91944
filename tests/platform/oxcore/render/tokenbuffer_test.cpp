#include "oxtokenbuffer.h"

#include <cstring>
#include <gtest/gtest.h>

TEST(TokenBuffer, handsOutParallelArraysOfTypedValues)
{
    OxTokenBuffer buffer;
    EXPECT_EQ(buffer.count(), 0);
    EXPECT_EQ(buffer.tokens(), nullptr);

    buffer.addFloat("Kd", 0.5f);
    const int size[2] = {16, 16};
    buffer.addInts("bucketsize", size, 2);
    buffer.addColor("color bgcolor", QColor(255, 0, 0));
    buffer.addString("string shader", "/a;/b;&");
    int marker = 0;
    buffer.addPointer("function", &marker);

    ASSERT_EQ(buffer.count(), 5);
    char** tokens = buffer.tokens();
    void** params = buffer.params();
    EXPECT_STREQ(tokens[0], "Kd");
    EXPECT_FLOAT_EQ(*static_cast<float*>(params[0]), 0.5f);
    EXPECT_EQ(static_cast<int*>(params[1])[1], 16);
    EXPECT_FLOAT_EQ(static_cast<float*>(params[2])[0], 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float*>(params[2])[1], 0.0f);
    // String parameters are passed as a pointer to the string pointer.
    EXPECT_STREQ(*static_cast<char**>(params[3]), "/a;/b;&");
    EXPECT_EQ(params[4], &marker);

    buffer.clear();
    EXPECT_EQ(buffer.count(), 0);
}
