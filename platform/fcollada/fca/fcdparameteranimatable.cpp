/*
 * Creates a value's FCDAnimated on first request, releases it with the value and reports changes
 * to the owner, if there is one.
 */
#include "fcdparameteranimatable.h"

#include "fcdanimated.h"
#include "fcdobject.h"

FCDParameterAnimatable::~FCDParameterAnimatable()
{
    if (m_animated != nullptr)
        m_animated->Release();
}

FCDAnimated* FCDParameterAnimatable::GetOrCreateAnimated()
{
    // Without an owner the FCDAnimated gets a null document.
    if (m_animated == nullptr)
        m_animated = new FCDAnimated(m_owner != nullptr ? m_owner->GetDocument() : nullptr, this);
    return m_animated;
}

bool FCDParameterAnimatable::IsAnimated() const
{
    return m_animated != nullptr && m_animated->HasCurve();
}

void FCDParameterAnimatable::MarkChanged()
{
    if (m_owner != nullptr)
        m_owner->SetDirtyFlag();
}
