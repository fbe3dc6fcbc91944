/*
 * Keeps the techniques of one extra type, at most one per profile.
 */
#include "fcdetype.h"

#include "fcdetechnique.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEType, FCDObject)

FCDEType::FCDEType(FCDocument* document, FCDExtra* parent, const std::string& name)
    : FCDObject(document), m_parent(parent), m_name(name)
{
}

FCDETechnique* FCDEType::AddTechnique(const std::string& profile)
{
    // An existing technique is returned as it is and the type is not marked changed; this search
    // is what keeps profiles unique, by exact match.
    if (FCDETechnique* existing = FindTechnique(profile))
        return existing;
    SetDirtyFlag();
    return m_techniques.add(new FCDETechnique(GetDocument(), this, profile));
}

FCDETechnique* FCDEType::FindTechnique(const std::string& profile) const
{
    for (FCDETechnique* technique : m_techniques)
        if (technique->GetProfile() == profile)
            return technique;
    return nullptr;
}

FCDEType::~FCDEType() = default;
