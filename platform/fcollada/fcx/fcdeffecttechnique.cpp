/*
 * Creates a technique's passes and resolves shader codes by sid.
 */
#include "fcdeffecttechnique.h"

#include "fcdeffectpass.h"
#include "fcdeffectprofilefx.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectTechnique, FCDObject)

FCDEffectTechnique::FCDEffectTechnique(FCDocument* document, FCDEffectProfileFX* parent)
    : FCDObject(document), m_parent(parent), m_codes(document), m_parameters(document)
{
}

FCDEffectTechnique::~FCDEffectTechnique()
{
    m_passes.clear();
}

FCDEffectPass* FCDEffectTechnique::AddPass()
{
    SetDirtyFlag();
    return m_passes.add(new FCDEffectPass(GetDocument(), this));
}

FCDEffectCode* FCDEffectTechnique::FindCode(const std::string& subId) const
{
    // A technique's own code hides a profile code with the same sid. Without a parent, a sid not
    // found here gives null.
    if (FCDEffectCode* code = m_codes.Find(subId))
        return code;
    return m_parent != nullptr ? m_parent->GetCodes().Find(subId) : nullptr;
}
