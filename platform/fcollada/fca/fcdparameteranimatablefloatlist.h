#pragma once

#include <vector>

#include "fcdparameteranimatable.h"
#include "fcollada_export.h"

// An animatable list of floats; element i is component i, named "(i)" in targets.
class FCOLLADA_EXPORT FCDParameterAnimatableFloatList : public FCDParameterAnimatable {
public:
    explicit FCDParameterAnimatableFloatList(FCDObject* owner) : FCDParameterAnimatable(owner) {}

    const std::vector<float>& GetValues() const { return m_values; }
    void SetValues(const std::vector<float>& values);
    // Grows the list with zeros to at least the count.
    void EnsureSize(size_t count);

    size_t GetComponentCount() const override { return m_values.size(); }
    float GetComponent(size_t index) const override { return index < m_values.size() ? m_values[index] : 0.0f; }
    void SetComponent(size_t index, float value) override;
    std::string GetQualifier(size_t index) const override;

private:
    std::vector<float> m_values;
};
