/*
 * Supplies the out-of-line constructors of the interface classes, whose copies take nothing over
 * from the source, and the tolerant comparison of floats and of matrices of sixteen floats. The
 * comparison uses an absolute tolerance for small values and the bits of the float for larger
 * ones; the matrix test applies it element by element and stops at the first difference.
 */
#include "icio.h"

#include <cmath>
#include <cstring>

// The copy constructor delegates to the default one, so a copy begins as a fresh object. An
// interface that declares these two constructors needs its own line below, or using them fails to
// link.
#define OXACOLLADA_DEFINE_CONSTRUCTORS(Interface)                                                                                \
    Interface::Interface() = default;                                                                                            \
    Interface::Interface(const Interface&) : Interface() {}

OXACOLLADA_DEFINE_CONSTRUCTORS(ICioUnknown)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioDom)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioExtra)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioPolygon)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioSource)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioFloat3Source)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioFloat2Source)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioPolygons)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioGeometry)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioGeometryAccumulator)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioDocument)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioAsset)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioScene)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioImage)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioCustomSettings)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioAnimatedParameter)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioAnimationCurve)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioIntSource)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioFacetGroup)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioFacetGroupList)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioLines)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioLineStrips)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioTriFans)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioTriStrips)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioGeometryInstance)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioGeometrySplitter)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioMorphTarget)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioWeightAccumulator)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioMorphInstance)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioSkinInstance)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioPoserRig)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioPoserJoint)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioLight)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioCamera)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioNodeInstance)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioLightInstance)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioCameraInstance)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioTransform)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioTranslationTransform)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioRotationTransform)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioScaleTransform)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioMatrixTransform)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioPropertyHolder)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioNode)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioMaterial)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioMorph)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioSkin)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioPoserIKChain)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioMorphAccumulator)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioBoneAccumulator)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioFigureAccumulator)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioProperty)
OXACOLLADA_DEFINE_CONSTRUCTORS(ICioPropertyLink)

ICioUnknown& ICioUnknown::operator=(const ICioUnknown&)
{
    // The target keeps its own state, to match the copy constructors.
    return *this;
}

unsigned long ICioDom::Resolve()
{
    return CIO_OK;
}

namespace {

struct CioFloatParts {
    bool negative;
    std::uint32_t exponent;
    std::uint32_t mantissa;
};

CioFloatParts cioFloatParts(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Sign in bit 31, then eight exponent bits and 23 mantissa bits: the layout of an IEEE single.
    // For 2.0 that gives exponent 128 and mantissa 0.
    return {(bits >> 31) != 0, (bits >> 23) & 0xffu, bits & 0x7fffffu};
}

} // namespace

bool CioNearlyEqual(float a, float b)
{
    // Near zero, sign and exponent change between values that are almost the same, so the
    // difference itself is measured: -0.000001 and 0.000001 are equal. If either value reaches 2
    // in size, or is a NaN, the bits decide.
    if (std::fabs(a) < 2.0f && std::fabs(b) < 2.0f)
        return std::fabs(a - b) < 0.00001f;
    // Values on the two sides of a power of two never compare equal.
    const CioFloatParts x = cioFloatParts(a);
    const CioFloatParts y = cioFloatParts(b);
    if (x.negative != y.negative || x.exponent != y.exponent)
        return false;
    const std::uint32_t difference = x.mantissa > y.mantissa ? x.mantissa - y.mantissa : y.mantissa - x.mantissa;
    // With equal exponents the allowed gap grows with the values: between 2 and 4 they must differ
    // by less than 2^-15, about 0.00003; between 1024 and 2048 by less than 2^-6, about 0.016.
    return difference < 128;
}

bool CioMatricesNearlyEqual(const float* a, const float* b)
{
    for (int i = 0; i < 16; ++i) {
        if (!CioNearlyEqual(a[i], b[i]))
            return false;
    }
    return true;
}
