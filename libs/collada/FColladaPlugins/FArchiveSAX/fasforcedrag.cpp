/*
 * Matches children against a table of animatable values, with the range flag read apart from them
 * as a plain bool. The flag waits in a member of this handler and reaches the force only when the
 * element ends.
 */
#include "fasforcedrag.h"

#include <cstring>

#include "fascodes.h"
#include "fasprimitivedirect.h"
#include "fcdforcedrag.h"
#include "fuerror.h"

FASForceDrag::FASForceDrag(FASImportDocument& importDocument, FCDForceDrag* force)
    : FASAnimatableChildren(importDocument), m_force(force)
{
}

std::vector<FASAnimatableChildren::Field> FASForceDrag::Fields()
{
    return {{"start_time", m_force->GetStartTime()},
            {"end_time", m_force->GetEndTime()},
            {"damping_percent", m_force->GetDampingFactor()},
            {"damping_range", m_force->GetDampingRange()},
            {"damping_falloff", m_force->GetDampingFalloff()}};
}

bool FASForceDrag::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "unlimited_range") == 0)
        PushChild(new FASPrimitiveDirect<bool>(GetImportDocument(), m_unlimitedRange));
    else if (!PushField(name))
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT_PARSING, GetLineNumber());
    return true;
}

bool FASForceDrag::EndElement()
{
    // Runs even when the element had no "unlimited_range" child, in which case the force is set to
    // false.
    m_force->SetUnlimitedRange(m_unlimitedRange);
    return true;
}
