#pragma once

#include "fcollada_export.h"
#include "fuobjecttype.h"

// The root of the kit's object classes: a class record and a release that
// callers use instead of delete.
class FCOLLADA_EXPORT FUObject {
public:
    FUObject() = default;
    FUObject(const FUObject&) = delete;
    FUObject& operator=(const FUObject&) = delete;
    virtual ~FUObject() = default;

    // Detaches the object from whatever tracks it, then deletes it.
    virtual void Release();

    static const FUObjectType& GetClassType();
    virtual const FUObjectType& GetObjectType() const { return GetClassType(); }
    bool HasType(const FUObjectType& type) const { return GetObjectType().Includes(type); }
};

// The object as a T when its class record derives from T's, else null.
template <class T> T* FUDynamicCast(FUObject* object)
{
    return object != nullptr && object->HasType(T::GetClassType()) ? static_cast<T*>(object) : nullptr;
}
