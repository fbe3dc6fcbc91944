/*
 * Checks that OxTBlockArray rounds its block size up to a power of two, keeps elements in place
 * while it grows, and throws on a bad index.
 */
#include "oxtblockarray.h"

#include <cstring>

#include <gtest/gtest.h>

TEST(OxTBlockArray, BlockSizeIsNextPowerOfTwo)
{
    // Exact powers stay as they are, 300 goes up to 512, and a request of 0 still gives a block of
    // one element.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 4}, {32, 32}, {33, 64}, {256, 256}, {300, 512}, {0, 1}};
    for (const auto& [requested, expected] : cases)
        EXPECT_EQ(OxTBlockArray<int>(requested).getBlockSize(), expected) << requested;
}

TEST(OxTBlockArray, ElementsAcrossBlocksKeepIndexAndAddress)
{
    OxTBlockArray<int> array(4);
    array.add(0);
    const int* first = &array[0];
    for (int i = 1; i < 11; ++i)
        EXPECT_EQ(array.add(i * 10), i);
    EXPECT_EQ(array.getNum(), 11);
    EXPECT_EQ(first, &array[0]) << "elements must not move when blocks are added";
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(array[i], i * 10);
    array.removeAll();
    EXPECT_EQ(array.getNum(), 0);
}

TEST(OxTBlockArray, BadIndexThrowsOutOfRange)
{
    OxTBlockArray<int> array(4);
    for (int i = 0; i < 5; ++i)
        array.add(i);
    // Five elements in blocks of 4 use indexes 0 to 4. Index 5 falls within the second block but
    // past the count, and 8 would start a third block, so the check must go by the count.
    for (int bad : {-1, 5, 8}) {
        try {
            (void)array[bad];
            ADD_FAILURE() << "no exception for index " << bad;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Illegal index in OxTBlockArray");
        }
    }
}
