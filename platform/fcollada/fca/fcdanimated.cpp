/*
 * Connects the components of a parameter to the curves that drive them. Values and qualifiers are
 * always fetched from the parameter; only the curve lists are kept here, one slot per component.
 * Slots are made when a curve is set or added, so the list may be shorter than the component
 * count, and readers treat a missing slot as having no curve.
 */
#include "fcdanimated.h"

#include "fcdanimationcurve.h"
#include "fcdparameteranimatable.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDAnimated, FCDObject)

FCDAnimated::FCDAnimated(FCDocument* document, FCDParameterAnimatable* parameter) : FCDObject(document), m_parameter(parameter) {}

size_t FCDAnimated::GetValueCount() const
{
    return m_parameter->GetComponentCount();
}

std::string FCDAnimated::GetQualifier(size_t index) const
{
    return m_parameter->GetQualifier(index);
}

int32_t FCDAnimated::GetArrayElement() const
{
    return m_parameter->GetArrayElement();
}

int FCDAnimated::FindQualifier(const std::string& qualifier) const
{
    for (size_t i = 0; i < GetValueCount(); ++i)
        if (GetQualifier(i) == qualifier)
            return int(i);
    return -1;
}

float FCDAnimated::GetValue(size_t index) const
{
    return m_parameter->GetComponent(index);
}

void FCDAnimated::EnsureSlots(size_t count) const
{
    if (m_curves.size() < count)
        m_curves.resize(count);
}

FCDAnimationCurve* FCDAnimated::GetCurve(size_t index) const
{
    if (index >= m_curves.size())
        return nullptr;
    // A released curve leaves a null entry behind, so the first live one counts.
    for (FCDAnimationCurve* curve : m_curves[index])
        if (curve != nullptr)
            return curve;
    return nullptr;
}

std::vector<FCDAnimationCurve*> FCDAnimated::GetCurves(size_t index) const
{
    if (index >= m_curves.size())
        return {};
    return FULiveObjects(m_curves[index]);
}

void FCDAnimated::SetCurve(size_t index, FCDAnimationCurve* curve)
{
    if (index >= GetValueCount())
        return;
    EnsureSlots(index + 1);
    // Only the references go; the curves stay with their channels.
    m_curves[index].clear();
    if (curve != nullptr)
        m_curves[index].emplace_back(curve);
    SetDirtyFlag();
}

bool FCDAnimated::AddCurve(size_t index, FCDAnimationCurve* curve)
{
    if (index >= GetValueCount() || curve == nullptr)
        return false;
    EnsureSlots(index + 1);
    m_curves[index].emplace_back(curve);
    SetDirtyFlag();
    return true;
}

bool FCDAnimated::HasCurve() const
{
    // Slots can be empty or hold only released curves, so their number alone proves nothing.
    for (size_t i = 0; i < m_curves.size(); ++i)
        if (GetCurve(i) != nullptr)
            return true;
    return false;
}

void FCDAnimated::Evaluate(float time)
{
    for (size_t i = 0; i < m_curves.size() && i < GetValueCount(); ++i) {
        FCDAnimationCurve* curve = GetCurve(i);
        if (curve == nullptr)
            continue;
        float input = time;
        // Takes the driver's present value without evaluating the driver, so the driver has to be
        // evaluated first if its value is to belong to this time.
        if (FCDAnimated* driver = curve->GetDriver())
            input = driver->GetValue(size_t(curve->GetDriverIndex()));
        m_parameter->SetComponent(i, curve->Evaluate(input));
    }
}
