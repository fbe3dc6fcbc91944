/*
 * Builds the extra tree on demand, from types down to techniques and their parameters, and keeps
 * each extra listed in its document from construction to destruction.
 */
#include "fcdextra.h"

#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdocument.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDExtra, FCDObject)

FCDExtra::FCDExtra(FCDocument* document, FUObject* owner) : FCDObject(document), m_owner(owner)
{
    if (document != nullptr)
        document->RegisterExtra(this);
}

FCDExtra::~FCDExtra()
{
    // The types go while the extra is still whole, as they and their techniques point back to it.
    m_types.clear();
    if (GetDocument() != nullptr)
        GetDocument()->UnregisterExtra(this);
}

FCDEType* FCDExtra::AddType(const std::string& name)
{
    if (FCDEType* existing = FindType(name))
        return existing;
    SetDirtyFlag();
    return m_types.add(new FCDEType(GetDocument(), this, name));
}

FCDEType* FCDExtra::FindType(const std::string& name) const
{
    for (FCDEType* type : m_types)
        if (type->GetName() == name)
            return type;
    return nullptr;
}

bool FCDExtra::HasContent() const
{
    // A type without techniques does not count, so merely calling GetDefaultType adds no content.
    for (FCDEType* type : m_types)
        if (type->GetTechniqueCount() > 0)
            return true;
    return false;
}

void FCDExtra::AddExtraAttribute(const std::string& profile, const std::string& key, const std::string& value)
{
    GetDefaultType()->AddTechnique(profile)->AddParameter(key, value);
}
