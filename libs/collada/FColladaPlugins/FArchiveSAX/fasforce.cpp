/*
 * Collects the form's name as text while the children are read and turns it into a number at the
 * end of the element. Other children are offered to the subclass's fields first.
 */
#include "fasforce.h"

#include <cstring>

#include "fascodes.h"
#include "fasparticlenames.h"
#include "fasprimitivedirect.h"
#include "fcdforcetyped.h"
#include "fuerror.h"

FASForce::FASForce(FASImportDocument& importDocument, FCDForceTyped* force, size_t formCount)
    : FASAnimatableChildren(importDocument), m_force(force), m_formCount(formCount)
{
}

bool FASForce::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "form") == 0)
        PushChild(new FASPrimitiveDirect<std::string>(GetImportDocument(), m_form));
    else if (!PushField(name))
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT_PARSING, GetLineNumber());
    return true;
}

bool FASForce::EndElement()
{
    // The count limits the search: with 2, only indexes 0 and 1 can be set.
    const int form = FASParticleNames::KindOf(FASParticleNames::FORMS, m_form.c_str(), m_formCount);
    if (form >= 0)
        m_force->SetForm(form);
    return true;
}
