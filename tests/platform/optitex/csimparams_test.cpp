/*
 * Checks the default values of CSimParams, its masked copy and its byte form in both directions.
 * Two helpers built on Serialize carry the tests: one compares two sets through their bytes, the
 * other hands the bytes out as a vector to be read back, damaged or saved. A set with values
 * unlike the defaults is the source for the copy and byte tests, so that a field left behind shows
 * up as a difference. The last test has a Python script decode the same bytes, which checks the
 * layout without relying on Deserialize.
 */
#include "csimparams.h"
#include "pythonreader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Equality of every field, bit for bit.
bool sameParams(const CSimParams& a, const CSimParams& b)
{
    // Serialize allocates each buffer with new[] and leaves it to the caller to delete. Only what
    // Serialize writes is compared, and as bytes, so 0.0 and -0.0 count as different.
    char *x = nullptr, *y = nullptr;
    int xl = 0, yl = 0;
    a.Serialize(x, xl);
    b.Serialize(y, yl);
    const bool same = xl == yl && std::memcmp(x, y, size_t(xl)) == 0;
    delete[] x;
    delete[] y;
    return same;
}

std::vector<char> serialized(const CSimParams& params)
{
    char* buffer = nullptr;
    int length = 0;
    params.Serialize(buffer, length);
    std::vector<char> bytes(buffer, buffer + length);
    delete[] buffer;
    return bytes;
}

// Keep values set here unlike the defaults: the masked copy test cannot tell a copied field from
// an untouched one when both hold the same number.
CSimParams unusual()
{
    CSimParams p;
    p.SquareUnitMass = 0.03;
    p.BendSpringConst = 12.5;
    p.SpringDamping = 0.2;
    p.SimLevel = 4;
    p.SpringConstX = 2.0e5;
    p.SpringConstY = 3.0e5;
    p.Friction = 0.7;
    p.Shear = 42.0f;
    p.ShrinkX = 0.05f;
    p.ShrinkY = -0.02f;
    p.Thickness = 0.3f;
    p.ParamMask = 0x1234;
    p.Flags = CSimParams::FlagPressure | CSimParams::FlagSelfIntersection;
    p.CollisionTolerance = 0.5f;
    p.InternalPressure = 3.25f;
    p.SolverType = CSimParams::SolverHybrid;
    p.TimeStep = 0.02f;
    p.Iterations = 75;
    p.Gravity = 490.5f;
    p.WindDirection[0] = 0.6f;
    p.WindDirection[2] = 0.8f;
    p.WindSpeed = 120.0f;
    return p;
}

} // namespace

TEST(SimParams, DefaultsAreTheEngineDefaults)
{
    const CSimParams p;
    EXPECT_EQ(p.SquareUnitMass, 0.018);
    EXPECT_EQ(p.BendSpringConst, 500.0);
    EXPECT_EQ(p.SpringDamping, 0.01);
    EXPECT_EQ(p.SimLevel, 1);
    EXPECT_EQ(p.SpringConstX, 1000000.0);
    EXPECT_EQ(p.SpringConstY, 500000.0);
    EXPECT_EQ(p.Friction, 0.3);
    EXPECT_EQ(p.Shear, 300.0f);
    EXPECT_EQ(p.ShrinkX, 0.0f);
    EXPECT_EQ(p.ShrinkY, 0.0f);
    // A float literal widened to double is not the double literal: 0.05f against 0.05 would fail
    // an exact compare, so the suffix has to match the field's type.
    EXPECT_EQ(p.Thickness, 0.05f);
    EXPECT_EQ(p.ParamMask, 0u);
    EXPECT_EQ(p.Flags, unsigned(CSimParams::FlagFaceBody));
    EXPECT_EQ(p.CollisionTolerance, 0.2f);
    EXPECT_EQ(p.InternalPressure, 0.0f);
    EXPECT_EQ(p.SolverType, 4);
    EXPECT_EQ(p.TimeStep, 0.01f);
    EXPECT_EQ(p.Iterations, 50);
    EXPECT_EQ(p.Gravity, -981.0f);
    EXPECT_EQ(p.WindSpeed, 0.0f);
}

TEST(SimParams, MaskedCopyTakesExactlyTheFlaggedField)
{
    const CSimParams from = unusual();
    struct Case {
        unsigned bit;
        std::function<void(CSimParams&)> expect; // sets the field the bit names
    };
    // Bits 0x10, 0x1000 and 0x2000 each bring SimLevel over, and 0x4000 brings nothing.
    const std::vector<Case> cases = {
        {0x01, [&](CSimParams& p) { p.SquareUnitMass = from.SquareUnitMass; }},
        {0x04, [&](CSimParams& p) { p.BendSpringConst = from.BendSpringConst; }},
        {0x08, [&](CSimParams& p) { p.SpringDamping = from.SpringDamping; }},
        {0x10, [&](CSimParams& p) { p.SimLevel = from.SimLevel; }},
        {0x20, [&](CSimParams& p) { p.SpringConstX = from.SpringConstX; }},
        {0x40, [&](CSimParams& p) { p.SpringConstY = from.SpringConstY; }},
        {0x80, [&](CSimParams& p) { p.Friction = from.Friction; }},
        {0x100, [&](CSimParams& p) { p.Shear = from.Shear; }},
        {0x200, [&](CSimParams& p) { p.ShrinkX = from.ShrinkX; }},
        {0x400, [&](CSimParams& p) { p.ShrinkY = from.ShrinkY; }},
        {0x800, [&](CSimParams& p) { p.Thickness = from.Thickness; }},
        {0x1000, [&](CSimParams& p) { p.SimLevel = from.SimLevel; }},
        {0x2000, [&](CSimParams& p) { p.SimLevel = from.SimLevel; }},
        {0x4000, [](CSimParams&) {}},
    };
    for (const Case& c : cases) {
        // Both sets start from the defaults and are compared whole, so a bit that copies too much
        // fails too: 0x200 must give ShrinkX 0.05 and leave ShrinkY at 0.
        CSimParams copied;
        copied.CopyMasked(from, c.bit);
        CSimParams expected;
        c.expect(expected);
        EXPECT_TRUE(sameParams(copied, expected)) << std::hex << c.bit;
    }
}

TEST(SimParams, SerialisedSetReadsBackEqual)
{
    for (const CSimParams& original : {CSimParams(), unusual()}) {
        const std::vector<char> bytes = serialized(original);
        CSimParams read;
        // 99 is neither the default 1 nor the 4 of unusual(), so a read that skips SimLevel fails
        // for both originals.
        read.SimLevel = 99;
        ASSERT_TRUE(read.Deserialize(bytes.data(), int(bytes.size())));
        EXPECT_TRUE(sameParams(read, original));
    }
}

TEST(SimParams, DamagedBuffersAreRefusedAndLeaveTheSetUnchanged)
{
    const std::vector<char> good = serialized(unusual());
    struct Case {
        const char* name;
        std::function<void(std::vector<char>&)> damage;
    };
    // The lying length raises the byte at offset 8 by 4 while the buffer keeps its size, so the
    // two disagree.
    const std::vector<Case> cases = {
        {"empty", [](std::vector<char>& b) { b.clear(); }},
        {"truncated header", [](std::vector<char>& b) { b.resize(7); }},
        {"truncated fields", [](std::vector<char>& b) { b.pop_back(); }},
        {"trailing byte", [](std::vector<char>& b) { b.push_back(0); }},
        {"wrong magic", [](std::vector<char>& b) { b[0] = 'X'; }},
        {"other version", [](std::vector<char>& b) { b[4] = 2; }},
        {"lying length", [](std::vector<char>& b) { b[8] = char(b[8] + 4); }},
        {"foreign blob",
         [](std::vector<char>& b) {
             b.assign({'\x78', '\x9c', 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8});
         }},
    };
    for (const Case& c : cases) {
        std::vector<char> bytes = good;
        c.damage(bytes);
        // The damaged bytes come from unusual values, so a field stored before the damage was
        // noticed would make the target differ from the defaults.
        CSimParams target;
        EXPECT_FALSE(target.Deserialize(bytes.data(), int(bytes.size()))) << c.name;
        EXPECT_TRUE(sameParams(target, CSimParams())) << c.name;
    }
    CSimParams target;
    EXPECT_FALSE(target.Deserialize(nullptr, 10));
}

TEST(SimParams, PythonReaderDecodesASerialisedSet)
{
    const std::vector<char> bytes = serialized(unusual());
    const std::string path = testOutputPath("params.bin");
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the script opens it.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    const std::string fields = runPythonReader("read_simparams.py", path);
    // The newline ends each value: without it "SimLevel=4" would also match 42. ParamMask 0x1234
    // prints as 4660. The float fields listed hold numbers that binary represents exactly, so they
    // print without rounding digits.
    for (const char* expected :
         {"SquareUnitMass=0.03\n", "SimLevel=4\n", "SpringConstX=200000.0\n", "Shear=42.0\n", "ParamMask=4660\n", "Flags=24\n",
          "SolverType=7\n", "Iterations=75\n", "Gravity=490.5\n", "WindSpeed=120.0\n"})
        EXPECT_NE(fields.find(expected), std::string::npos) << expected << " in\n" << fields;
}
