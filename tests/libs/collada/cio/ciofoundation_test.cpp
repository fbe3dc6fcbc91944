// Reference counting, interface queries, the holder and the array of the
// COLLADA document interfaces, reached only through icio.h and the factories.

#include "ciorecordinggeometry.h"
#include "icio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Checks the base rules the other COLLADA document interfaces rest on: which names an object
// answers, when a reference count ends its life, how the holder and TArray take and drop
// references, and how floats, matrices and objects compare. Objects come from the factories with a
// count of zero, so a test either puts them in a holder or takes a reference of its own before
// reading counts. The value that Release returns serves as the probe for who still holds an
// object. The address below is a marker for an out pointer nobody wrote to and must not be
// dereferenced.
void* const kCioFoundationUntouched = reinterpret_cast<void*>(0x1234);

} // namespace

TEST(CioFoundation, QueryInterfaceMatchesExactNamesOnly)
{
    struct Case {
        const char* name;
        bool polygonAnswers;
        bool accumulatorAnswers;
    };
    // Near misses on purpose: other case, a trailing space, a letter too many, a name cut short.
    // The general names ICioGeometry and ICioUnknown get no answer either.
    const Case cases[] = {
        {"ICioPolygon", true, false},
        {"ICioGeometryAccumulator", false, true},
        {"icioPolygon", false, false},
        {"ICioPolygon ", false, false},
        {"ICioPolygons", false, false},
        {"ICioPoly", false, false},
        {"ICioGeometryAccumulatorX", false, false},
        {"ICioGeometry", false, false},
        {"ICioUnknown", false, false},
        {"", false, false},
    };
    ICioPolygon* polygon = CioCreatePolygon();
    ICioGeometryAccumulator* accumulator = CioCreateGeometryAccumulator();
    // The holders take the first reference, which keeps both objects alive through the loop and
    // destroys them at the end of the test.
    CioSmartPtr<ICioPolygon> polygonHolder = polygon;
    CioSmartPtr<ICioGeometryAccumulator> accumulatorHolder = accumulator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The polygon leaves the out pointer as it was for a name it does not answer.
        void* out = kCioFoundationUntouched;
        void* returned = polygon->QueryInterface(c.name, &out);
        EXPECT_EQ(out, c.polygonAnswers ? static_cast<void*>(polygon) : kCioFoundationUntouched);
        EXPECT_EQ(returned, out);
        // The accumulator writes null instead.
        out = kCioFoundationUntouched;
        returned = accumulator->QueryInterface(c.name, &out);
        EXPECT_EQ(out, c.accumulatorAnswers ? static_cast<void*>(accumulator) : nullptr);
        EXPECT_EQ(returned, out);
    }
    // A null name counts as one the polygon does not answer. A null out pointer is allowed, and
    // the object still comes back as the return value.
    void* out = kCioFoundationUntouched;
    polygon->QueryInterface(nullptr, &out);
    EXPECT_EQ(out, kCioFoundationUntouched);
    EXPECT_EQ(polygon->QueryInterface("ICioPolygon", nullptr), polygon);
}

TEST(CioFoundation, FactoryObjectsStartWithoutReferences)
{
    // A single Release of a fresh object takes the count to -1 and destroys
    // it (the sanitizer build reports a leak otherwise).
    EXPECT_EQ(CioCreatePolygon()->Release(), -1);
    EXPECT_EQ(CioCreateGeometryAccumulator()->Release(), -1);

    ICioPolygon* polygon = CioCreatePolygon();
    polygon->AddRef();
    polygon->AddRef();
    EXPECT_EQ(polygon->Release(), 1);
    {
        // The count runs 1 before the block, 2 with holder, 3 with copy, and still 3 after the
        // repeated assignment. The Release below shows 2, and the AddRef after it restores the
        // reference that copy will drop.
        CioSmartPtr<ICioPolygon> holder = polygon;
        CioSmartPtr<ICioPolygon> copy = holder;
        copy = polygon; // the same pointer again takes no reference
        EXPECT_EQ(polygon->Release(), 2);
        polygon->AddRef();
    }
    // Both holders are gone, so the test's own reference is the last and this Release destroys the
    // polygon.
    EXPECT_EQ(polygon->Release(), 0);
}

TEST(CioFoundation, HolderReleasesTheOldObjectOnAssignment)
{
    CioSmartPtr<ICioPolygon> holder = CioCreatePolygon();
    ICioPolygon* second = CioCreatePolygon();
    // With the test's reference the count is 2 after the assignment, so the Release below can read
    // 1 without destroying what the holder still points to.
    second->AddRef();
    holder = second; // the first polygon is destroyed here
    EXPECT_EQ(holder.Get(), second);
    EXPECT_EQ(second->Release(), 1);
    // The holder had the last reference to the second polygon, so assigning null destroys it.
    holder = nullptr;
    EXPECT_EQ(holder.Get(), nullptr);
}

TEST(CioFoundation, ArrayGrowsByItsStepAndKeepsElements)
{
    // A step of 8: eight elements fill the first block exactly, and the ninth takes the capacity
    // to 16.
    TArray<int> values(8);
    for (int i = 0; i < 8; ++i)
        values.Add(i * 10);
    EXPECT_EQ(values.GetCapacity(), 8);
    values.Add(80);
    EXPECT_EQ(values.GetCapacity(), 16);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(values[i], i * 10);

    const int range[20] = {};
    // Nine elements and twenty more make 29. The capacity goes from 16 to 36, that is 16 + 20, and
    // not to a multiple of the step.
    values.AddRange(range, 20); // more than one step: grows by the whole range
    EXPECT_EQ(values.GetCount(), 29);
    EXPECT_EQ(values.GetCapacity(), 36);

    TArray<int> stepless(0);
    // A step of zero is raised to one, so that adding can always make room. Growing by nothing
    // reports false, while reserving a negative size succeeds and allocates nothing.
    EXPECT_EQ(stepless.GetGrowthStep(), 1);
    EXPECT_FALSE(stepless.Grow(0, true));
    EXPECT_TRUE(stepless.Reserve(-3));
    EXPECT_EQ(stepless.GetData(), nullptr);
}

TEST(CioFoundation, ArrayInsertsAndAddsFromItself)
{
    TArray<int> values(2);
    values.Add(1);
    values.Add(3);
    // Indices outside are cut to the nearest end: 1,3 becomes 1,2,3, then -5 puts 0 in front and
    // 99 puts 4 at the back.
    values.InsertAt(1, 2);
    values.InsertAt(-5, 0);
    values.InsertAt(99, 4);
    // The source is the array's own buffer, which has to grow to take ten elements. The values
    // must survive that move.
    values.AddRange(values.GetData(), values.GetCount());
    const int expected[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    ASSERT_EQ(values.GetCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(values[i], expected[i]);
}

TEST(CioFoundation, ArrayReadsOutsideGiveTheDefaultElement)
{
    TArray<CioSmartPtr<ICioPolygon>> polygons;
    polygons.Add(CioCreatePolygon());
    EXPECT_EQ(polygons[-1].Get(), nullptr);
    EXPECT_EQ(polygons[1].Get(), nullptr);
    EXPECT_NE(polygons[0].Get(), nullptr);
    TArray<std::string> names;
    EXPECT_EQ(names[0], "");
}

TEST(CioFoundation, ArrayRemoveRangeCutsAndReleases)
{
    // firstRemaining is the index in objects of the polygon expected in front afterwards, or -1
    // when the array ends up empty.
    struct Case {
        int first;
        int n;
        int countAfter;
        int firstRemaining;
    };
    const Case cases[] = {
        {5, 1, 5, 0},   // first equal to the count: nothing
        {-1, 1, 5, 0},  // negative first: nothing
        {0, 10, 0, -1}, // beyond the end: cut to the count
        {1, 2, 3, 0},   {0, 1, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "," + std::to_string(c.n));
        ICioPolygon* objects[5];
        TArray<CioSmartPtr<ICioPolygon>> polygons;
        for (ICioPolygon*& object : objects) {
            object = CioCreatePolygon();
            object->AddRef(); // the test's own reference
            polygons.Add(object);
        }
        polygons.RemoveRange(c.first, c.n);
        EXPECT_EQ(polygons.GetCount(), c.countAfter);
        if (c.firstRemaining >= 0) {
            EXPECT_EQ(polygons[0].Get(), objects[c.firstRemaining]);
        }
        // Removed objects are released at once: only the test holds them.
        const int removedFirst = c.first < 0 || c.first >= 5 ? 5 : c.first;
        // The number removed follows from the count left. For {1, 2, 3, 0} the range is 1 up to 3,
        // so objects 1 and 2 are checked; when nothing is removed it is empty, 5 up to 5.
        const int removedEnd = removedFirst + (5 - c.countAfter);
        for (int i = removedFirst; i < removedEnd; ++i)
            EXPECT_EQ(objects[i]->Release(), 0);
        // The survivors still have the array's reference. Without this Clear their Release would
        // give 1 instead of 0.
        polygons.Clear();
        for (int i = 0; i < 5; ++i) {
            if (i < removedFirst || i >= removedEnd) {
                EXPECT_EQ(objects[i]->Release(), 0);
            }
        }
    }
}

TEST(CioFoundation, ArrayRemoveFindsTheFirstEqualElement)
{
    ICioPolygon* polygon = CioCreatePolygon();
    polygon->AddRef();
    TArray<CioSmartPtr<ICioPolygon>> polygons;
    polygons.Add(CioCreatePolygon());
    polygons.Add(polygon);
    EXPECT_TRUE(polygons.Remove(polygon));
    // The polygon was in the array once, so a second Remove finds nothing and leaves the other
    // polygon in place.
    EXPECT_FALSE(polygons.Remove(polygon));
    EXPECT_EQ(polygons.GetCount(), 1);
    EXPECT_EQ(polygon->Release(), 0);
}

TEST(CioFoundation, NearlyEqualFollowsMagnitudeAndExponent)
{
    struct Case {
        float a;
        float b;
        bool equal;
    };
    // The largest float below 2 is only 2^-23 away, yet its exponent is one lower, and that alone
    // makes the pair unequal.
    const float nextAfterTwo = std::nextafter(2.0f, 0.0f);
    // Floats between 512 and 1024 are 2^-14 apart, so the two pairs near 1000 differ by 64 and 128
    // such steps: the first still counts as equal, the second does not.
    const Case cases[] = {
        {0.5f, 0.500009f, true},
        {0.5f, 0.50002f, false},
        {-1.0f, -1.000001f, true},
        {1000.0f, 1000.0f + 64 * std::ldexp(1.0f, -14), true},
        {1000.0f, 1000.0f + 128 * std::ldexp(1.0f, -14), false},
        {1000.0f, -1000.0f, false},
        {2.0f, nextAfterTwo, false}, // two sides of a power of two
        {4.0f, 4.0000005f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        EXPECT_EQ(CioNearlyEqual(c.a, c.b), c.equal);
    }
    float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float moved[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_TRUE(CioMatricesNearlyEqual(identity, moved));
    // One element of the sixteen that is off is enough to make the matrices differ.
    moved[12] = 0.5f;
    EXPECT_FALSE(CioMatricesNearlyEqual(identity, moved));
}

TEST(CioFoundation, ObjectComparisonIsNullSafeAndResolveDefaultsToSuccess)
{
    CioRecordingGeometry first;
    CioRecordingGeometry second;
    EXPECT_TRUE(CioObjectsEqual<ICioDom>(nullptr, nullptr));
    EXPECT_FALSE(CioObjectsEqual<ICioDom>(&first, nullptr));
    EXPECT_FALSE(CioObjectsEqual<ICioDom>(nullptr, &second));
    EXPECT_FALSE(CioObjectsEqual<ICioDom>(&first, &second)); // the recording geometry's IsEqual says false
    EXPECT_EQ(static_cast<ICioDom&>(first).Resolve(), CIO_OK);
}
