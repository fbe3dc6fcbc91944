/*
 * Compares the kit's CRC-32 with zlib's on random data of several lengths and checks the results
 * for a few short names.
 */
#include "fucrc32.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>
#include <zlib.h>

namespace {

TEST(FUCrc32Test, EqualsZlibOnRandomData)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(20260317);
    for (size_t length : {size_t(0), size_t(1), size_t(3), size_t(64), size_t(1000), size_t(131075)}) {
        std::vector<unsigned char> data(length);
        for (unsigned char& byte : data)
            byte = static_cast<unsigned char>(random());
        const uLong expected = crc32(crc32(0L, Z_NULL, 0), data.data(), uInt(data.size()));
        EXPECT_EQ(FUCrc32::CRC32(data.data(), data.size()), uint32_t(expected)) << length;
    }
}

TEST(FUCrc32Test, KnownValuesOfNames)
{
    EXPECT_EQ(FUCrc32::CRC32("123456789"), 0xCBF43926u); // the standard check value
    EXPECT_EQ(FUCrc32::CRC32(""), 0u);
    // The cast makes the null a string pointer; it counts as empty text.
    EXPECT_EQ(FUCrc32::CRC32(static_cast<const char*>(nullptr)), 0u);
    EXPECT_NE(FUCrc32::CRC32("node1/rot"), FUCrc32::CRC32("node1/rot2"));
}

} // namespace
