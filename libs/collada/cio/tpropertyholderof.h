#pragma once

#include "cioholderoperations.h"
#include "tpropertyholdercontent.h"

// The property queries of an entity that holds properties (a node, a
// material), answered from the holder content the entity holds, which its
// Resolve resolves.
template <class Interface> class TPropertyHolderOf : public Interface {
public:
    unsigned long CreateProperty(const char* name, ICioProperty** out) override
    {
        return CioHolderCreateProperty(holderContent(), this, name, out);
    }
    int GetPropertyCount() override { return CioHolderPropertyCount(holderContent()); }
    ICioProperty* GetProperty(int index) override { return CioHolderProperty(holderContent(), index); }
    int FindProperty(const char* name) override { return CioHolderFindProperty(holderContent(), name); }
    ICioCustomSettings* GetCustomSettings() override { return CioHolderCustomSettings(holderContent(), this); }

    unsigned long Resolve() override
    {
        if (m_holder)
            m_holder->ResolveContent();
        return CIO_OK;
    }

protected:
    // Null while the entity has none.
    TPropertyHolderContent* holderContent() const { return m_holder; }
    // Holds the holder (one reference) as this entity's, letting go of the one
    // before; the entity's destructor lets go of the last.
    void setHolder(TPropertyHolderContent* holder) { CioHolderAdopt(m_holder, holder, this); }

private:
    TPropertyHolderContent* m_holder = nullptr;
};
