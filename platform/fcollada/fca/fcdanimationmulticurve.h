#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "fcdanimationmultikey.h"
#include "fcollada_export.h"
#include "fudaeinfinity.h"

class FCDAnimationCurve;

// The per-component curves of one value merged for writing as one sampler:
// every key carries one output and one tangent pair per component.
class FCOLLADA_EXPORT FCDAnimationMultiCurve {
public:
    explicit FCDAnimationMultiCurve(size_t dimension) : m_dimension(dimension) {}

    // Merges curves whose keys share inputs and interpolations (the writer
    // checks that). A null curve stands for a component without animation: its
    // outputs are its default value with flat tangents a third of the way to
    // the neighbouring keys. Null when no curve is given or key counts differ.
    static std::unique_ptr<FCDAnimationMultiCurve> MergeCurves(const std::vector<const FCDAnimationCurve*>& curves,
                                                               const std::vector<float>& defaultValues);

    size_t GetDimension() const { return m_dimension; }
    size_t GetKeyCount() const { return m_keys.size(); }
    const FCDAnimationMultiKey& GetKey(size_t index) const { return m_keys[index]; }
    FCDAnimationMultiKey& AddKey(FUDaeInterpolation::Interpolation interpolation);

    FUDaeInfinity::Infinity GetPreInfinity() const { return m_preInfinity; }
    void SetPreInfinity(FUDaeInfinity::Infinity infinity) { m_preInfinity = infinity; }
    FUDaeInfinity::Infinity GetPostInfinity() const { return m_postInfinity; }
    void SetPostInfinity(FUDaeInfinity::Infinity infinity) { m_postInfinity = infinity; }

private:
    size_t m_dimension;
    std::vector<FCDAnimationMultiKey> m_keys;
    FUDaeInfinity::Infinity m_preInfinity = FUDaeInfinity::CONSTANT;
    FUDaeInfinity::Infinity m_postInfinity = FUDaeInfinity::CONSTANT;
};
