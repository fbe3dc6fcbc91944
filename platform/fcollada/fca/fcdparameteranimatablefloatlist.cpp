/*
 * Changes the float list behind an animatable parameter and reports each change through
 * MarkChanged. Writes past the end are dropped, so the list grows only through SetValues or
 * EnsureSize.
 */
#include "fcdparameteranimatablefloatlist.h"

#include "fcdanimatabletraits.h"

void FCDParameterAnimatableFloatList::SetValues(const std::vector<float>& values)
{
    m_values = values;
    MarkChanged();
}

void FCDParameterAnimatableFloatList::EnsureSize(size_t count)
{
    if (m_values.size() < count) {
        m_values.resize(count, 0.0f);
        MarkChanged();
    }
}

void FCDParameterAnimatableFloatList::SetComponent(size_t index, float value)
{
    if (index < m_values.size()) {
        m_values[index] = value;
        MarkChanged();
    }
}

std::string FCDParameterAnimatableFloatList::GetQualifier(size_t index) const
{
    return FCDAnimatableQualifiers::Index(index);
}
