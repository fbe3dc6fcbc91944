#pragma once

#include "cioholderoperations.h"

// The property queries of an entity that holds properties (a node, a
// material), answered from the holder content the entity gives.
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

protected:
    // Null while the entity has none.
    virtual TPropertyHolderContent* holderContent() = 0;
};
