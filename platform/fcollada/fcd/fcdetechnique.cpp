/*
 * Ties a technique to its extra type and lets a plug-in's object be attached to it.
 */
#include "fcdetechnique.h"

#include "fcdetype.h"
#include "fcdextra.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDETechnique, FCDENode)

FCDETechnique::FCDETechnique(FCDocument* document, FCDEType* parent, const std::string& profile)
    : FCDENode(document, nullptr), m_type(parent), m_profile(profile)
{
    SetName("technique");
}

FUObject* FCDETechnique::GetExtraOwner() const
{
    return m_type != nullptr && m_type->GetParent() != nullptr ? m_type->GetParent()->GetOwner() : nullptr;
}

void FCDETechnique::SetPluginObject(FUTrackable* object)
{
    // Setting the same object again must stop here, since clearing the container would release the
    // very object about to be added.
    if (object == GetPluginObject())
        return;
    m_pluginObject.clear();
    if (object != nullptr)
        m_pluginObject.add(object);
    SetDirtyFlag();
}
