/*
 * Fills a rotation modifier from its child elements. The plain values are listed by Fields() for
 * the base class, while ChildElement handles the flag word and the axis itself. Flags gather in
 * m_flags and reach the modifier in EndElement, once the children are done.
 */
#include "fasrotationmodifier.h"

#include <cstring>

#include "fasbasicrotationmodifier.h"
#include "fasprimitiveanimatable.h"
#include "fasprimitivedirect.h"
#include "fcdrotationmodifier.h"

namespace {
constexpr uint32_t AXIS_GIVEN = 0x02;
constexpr uint32_t KEPT_FLAGS = 0xFF;
} // namespace

FASRotationModifier::FASRotationModifier(FASImportDocument& importDocument, FCDRotationModifier* modifier)
    : FASAnimatableChildren(importDocument), m_modifier(modifier)
{
}

std::vector<FASAnimatableChildren::Field> FASRotationModifier::Fields()
{
    return {{"initial", m_modifier->GetRotInitial()},
            {"initial_var", m_modifier->GetRotInitialVariation()},
            {"speed", m_modifier->GetRotSpeed()},
            {"speed_var", m_modifier->GetRotSpeedVariation()},
            {"axis_var", m_modifier->GetRotAxisVariation()}};
}

bool FASRotationModifier::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "flags") == 0) {
        PushChild(new FASPrimitiveDirect<uint32_t>(GetImportDocument(), m_flags));
    } else if (std::strcmp(name, "axis") == 0) {
        m_flags |= AXIS_GIVEN;
        PushChild(new FASPrimitiveAnimatable<FMVector3, 0>(GetImportDocument(), m_modifier->GetRotAxis()));
    } else {
        return FASAnimatableChildren::ChildElement(name, attributes);
    }
    return true;
}

bool FASRotationModifier::EndElement()
{
    // The OR keeps the bits the modifier already has, and the mask drops those above the low
    // eight: 0x1FF read adds 0xFF.
    m_modifier->SetModifierFlags(m_modifier->GetModifierFlags() | (m_flags & KEPT_FLAGS));
    // Waits for the end because the axis child has written its value by then.
    FASBasicRotationModifier::NormaliseAxis(m_modifier->GetRotAxis());
    return true;
}
