/*
 * Sets up the state that the effect profiles share and releases the extra each one creates for
 * itself.
 */
#include "fcdeffectprofile.h"

#include "fcdextra.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectProfile, FCDObject)

FCDEffectProfile::FCDEffectProfile(FCDocument* document, FCDEffect* parent)
    : FCDObject(document), m_parent(parent), m_parameters(document), m_extra(new FCDExtra(document, this))
{
}

FCDEffectProfile::~FCDEffectProfile()
{
    m_extra->Release();
}
