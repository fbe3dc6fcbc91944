#pragma once

#include <cstddef>
#include <string>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDEType;

// The extra data of a document object: types by name, each with techniques
// by profile. The default type is the one with the empty name. The document
// knows every extra it holds (for the extra-technique passes).
class FCOLLADA_EXPORT FCDExtra : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDExtra)
public:
    // The owner is the object whose extra this is (it may be null).
    FCDExtra(FCDocument* document, FUObject* owner);
    ~FCDExtra() override;

    FUObject* GetOwner() const { return m_owner; }

    size_t GetTypeCount() const { return m_types.size(); }
    FCDEType* GetType(size_t index) const { return m_types.at(index); }
    // The type of the name, made when missing.
    FCDEType* AddType(const std::string& name);
    FCDEType* FindType(const std::string& name) const;
    FCDEType* GetDefaultType() { return AddType(std::string()); }

    // True when some type holds a technique.
    bool HasContent() const;

    // A child node of the key holding the value, in the default type's
    // technique of the profile.
    void AddExtraAttribute(const std::string& profile, const std::string& key, const std::string& value);

private:
    FUObject* m_owner;
    FUObjectContainer<FCDEType> m_types;
};
