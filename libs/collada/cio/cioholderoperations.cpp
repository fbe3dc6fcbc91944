/*
 * Implements property holder calls as free functions over a TPropertyHolderContent, so that each
 * entity can forward to them. Objects are made through the installed TNodeParts, and where that is
 * null nothing new can be made. Lookup, count and access all go through the content's property
 * array.
 */
#include "cioholderoperations.h"

#include "cioextradata.h"
#include "tnodeparts.h"
#include "tpropertyholdercontent.h"

#include <cstring>

TPropertyHolderContent* CioFindOrMakeHolder(FCDExtra* extra)
{
    if (auto* found = dynamic_cast<TPropertyHolderContent*>(CioFindExtraObject(extra)))
        return found;
    TNodeParts* parts = TNodeParts::Installed();
    TPropertyHolderContent* made = parts ? parts->MakePropertyHolder() : nullptr;
    // Without an extra the new holder is still returned, but nothing is attached and it hangs on
    // no entity.
    if (made && extra)
        CioAttachExtraObject(extra, made);
    return made;
}

unsigned long CioHolderCreateProperty(TPropertyHolderContent* holder, ICioPropertyHolder* owner, const char* name,
                                      ICioProperty** out)
{
    if (!out || !name)
        return CIO_E_NULL_POINTER;
    // Cleared before the other checks, so a taken name or a failed creation leaves null behind.
    CioHandOut<ICioProperty>(out, nullptr);
    if (CioHolderFindProperty(holder, name) >= 0)
        return CIO_E_NULL_POINTER;
    TNodeParts* parts = TNodeParts::Installed();
    // A null holder gets this far, since the name search finds nothing in it, and ends as
    // CIO_E_FAILED.
    ICioProperty* made = holder && parts ? parts->MakeProperty(name, owner) : nullptr;
    if (!made)
        return CIO_E_FAILED;
    CioHandOut(out, made);
    made->Create();
    holder->Properties().Add(made);
    return CIO_OK;
}

int CioHolderPropertyCount(TPropertyHolderContent* holder)
{
    return holder ? holder->Properties().GetCount() : 0;
}

ICioProperty* CioHolderProperty(TPropertyHolderContent* holder, int index)
{
    return holder ? holder->Properties()[index].Get() : nullptr;
}

int CioHolderFindProperty(TPropertyHolderContent* holder, const char* name)
{
    // A null name skips the loop and gives -1. Comparison is case-sensitive, and properties
    // without a name are passed over.
    for (int i = 0; name && i < CioHolderPropertyCount(holder); ++i) {
        ICioProperty* property = CioHolderProperty(holder, i);
        const char* propertyName = property ? property->GetName() : nullptr;
        if (propertyName && std::strcmp(propertyName, name) == 0)
            return i;
    }
    return -1;
}

ICioCustomSettings* CioHolderCustomSettings(TPropertyHolderContent* holder, ICioDom* owner)
{
    TNodeParts* parts = TNodeParts::Installed();
    // Made on first request only; later calls return the settings already held. Create runs on
    // what the holder then holds, which may be null if none could be made.
    if (holder && !holder->GetCustomSettings() && parts) {
        holder->SetCustomSettings(parts->MakeCustomSettings(owner));
        if (holder->GetCustomSettings())
            holder->GetCustomSettings()->Create();
    }
    return holder ? holder->GetCustomSettings() : nullptr;
}

void CioHolderAdopt(TPropertyHolderContent*& slot, TPropertyHolderContent* holder, ICioPropertyHolder* owner)
{
    // Taken before the old content is released, so adopting the holder already in the slot can't
    // destroy it. In that case its owner is cleared and then set again below.
    if (holder)
        holder->AddRef();
    if (slot) {
        slot->SetOwner(nullptr);
        slot->Release();
    }
    slot = holder;
    if (holder)
        holder->SetOwner(owner);
}

bool CioHolderPropertiesEqual(ICioPropertyHolder* mine, ICioPropertyHolder* other)
{
    // Order doesn't matter, since each property is matched by name. The count check catches extra
    // properties in the other holder, which the loop over mine would not see.
    if (mine->GetPropertyCount() != other->GetPropertyCount())
        return false;
    for (int i = 0; i < mine->GetPropertyCount(); ++i) {
        ICioProperty* property = mine->GetProperty(i);
        const char* name = property ? property->GetName() : nullptr;
        ICioProperty* match = name ? other->GetProperty(other->FindProperty(name)) : nullptr;
        if (!property || !property->IsEqual(match))
            return false;
    }
    return true;
}
