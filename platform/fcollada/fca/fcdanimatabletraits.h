/*
 * Gives generic code one static interface (count, Get, Set and Qualifier) to read, write and name
 * the float components of a value type. The primary template is only declared, so using a type
 * without a specialisation fails to compile. The vector types inherit one shared implementation,
 * while the others map a flat index onto their own members. Get and Set do not check the index, so
 * callers must keep it below count.
 */
#pragma once

#include <cstddef>
#include <string>

#include "fmangleaxis.h"
#include "fmlookat.h"
#include "fmmatrix44.h"
#include "fmskew.h"
#include "fmvector2.h"
#include "fmvector3.h"
#include "fmvector4.h"

// How an animatable value type splits into float components, and the
// qualifier that names each component in an animation target:
//   vectors ".X" ".Y" ".Z" ".W", colours (kind 1) ".R" ".G" ".B" ".A";
//   angle-axis ".X" ".Y" ".Z" ".ANGLE"; a matrix "(c)(r)" for column c and row r
//   of element c * 4 + r; look-at and skew their COLLADA member order, named by index "(i)".
template <class T> struct FCDAnimatableTraits;

namespace FCDAnimatableQualifiers {
// Only kind 1 selects the colour letters. An index above 3 gives an empty string instead of
// reading past the tables.
inline std::string Vector(size_t index, int kind)
{
    static const char* const axes[] = {".X", ".Y", ".Z", ".W"};
    static const char* const colour[] = {".R", ".G", ".B", ".A"};
    return index < 4 ? (kind == 1 ? colour[index] : axes[index]) : std::string();
}
inline std::string Index(size_t index)
{
    return "(" + std::to_string(index) + ")";
}
} // namespace FCDAnimatableQualifiers

// A lone float has nothing to tell apart, so the index is ignored and the qualifier is empty.
template <> struct FCDAnimatableTraits<float> {
    static constexpr size_t count = 1;
    static float Get(const float& v, size_t) { return v; }
    static void Set(float& v, size_t, float c) { v = c; }
    static std::string Qualifier(size_t, int) { return std::string(); }
};

// N must match the size of V, whose operator[] has to take an int and give an assignable
// component.
template <class V, size_t N> struct FCDAnimatableVectorTraits {
    static constexpr size_t count = N;
    static float Get(const V& v, size_t i) { return v[int(i)]; }
    static void Set(V& v, size_t i, float c) { v[int(i)] = c; }
    static std::string Qualifier(size_t i, int kind) { return FCDAnimatableQualifiers::Vector(i, kind); }
};
template <> struct FCDAnimatableTraits<FMVector2> : FCDAnimatableVectorTraits<FMVector2, 2> {
};
template <> struct FCDAnimatableTraits<FMVector3> : FCDAnimatableVectorTraits<FMVector3, 3> {
};
template <> struct FCDAnimatableTraits<FMVector4> : FCDAnimatableVectorTraits<FMVector4, 4> {
};

template <> struct FCDAnimatableTraits<FMAngleAxis> {
    static constexpr size_t count = 4;
    static float Get(const FMAngleAxis& v, size_t i) { return i < 3 ? v.axis[int(i)] : v.angle; }
    // Both branches are float lvalues, so the assignment writes into whichever member the index
    // picks.
    static void Set(FMAngleAxis& v, size_t i, float c) { (i < 3 ? v.axis[int(i)] : v.angle) = c; }
    // Passes kind 0 whatever the caller gave, so the axis is never named with colour letters.
    static std::string Qualifier(size_t i, int) { return i < 3 ? FCDAnimatableQualifiers::Vector(i, 0) : ".ANGLE"; }
};

template <> struct FCDAnimatableTraits<FMMatrix44> {
    static constexpr size_t count = 16;
    static float Get(const FMMatrix44& v, size_t i) { return v.Values()[i]; }
    static void Set(FMMatrix44& v, size_t i, float c) { v.Values()[i] = c; }
    static std::string Qualifier(size_t i, int)
    {
        // Element 7 gives 7 / 4 = 1 and 7 % 4 = 3, hence "(1)(3)".
        return FCDAnimatableQualifiers::Index(i / 4) + FCDAnimatableQualifiers::Index(i % 4);
    }
};

template <> struct FCDAnimatableTraits<FMLookAt> {
    static constexpr size_t count = 9;
    // The cast lets Get share the selector with Set; the value is only read here. Index 5 gives 5
    // / 3 = 1 and 5 % 3 = 2, the third component of target.
    static float Get(const FMLookAt& v, size_t i) { return Vector(const_cast<FMLookAt&>(v), i / 3)[int(i % 3)]; }
    static void Set(FMLookAt& v, size_t i, float c) { Vector(v, i / 3)[int(i % 3)] = c; }
    static std::string Qualifier(size_t i, int) { return FCDAnimatableQualifiers::Index(i); }

private:
    static FMVector3& Vector(FMLookAt& v, size_t which) { return which == 0 ? v.eye : which == 1 ? v.target : v.up; }
};

template <> struct FCDAnimatableTraits<FMSkew> {
    static constexpr size_t count = 7;
    static float Get(const FMSkew& v, size_t i)
    {
        // Index 0 is the angle, 1 to 3 the rotate axis and 4 to 6 the around axis, so index 5
        // reads aroundAxis[1].
        return i == 0 ? v.angle : i < 4 ? v.rotateAxis[int(i - 1)] : v.aroundAxis[int(i - 4)];
    }
    static void Set(FMSkew& v, size_t i, float c)
    {
        (i == 0 ? v.angle : i < 4 ? v.rotateAxis[int(i - 1)] : v.aroundAxis[int(i - 4)]) = c;
    }
    static std::string Qualifier(size_t i, int) { return FCDAnimatableQualifiers::Index(i); }
};
