#pragma once

#include "fcollada_export.h"

// The run-time class record of a kit object: its class name and its parent's
// record, so that an object can be tested for a class without RTTI.
class FCOLLADA_EXPORT FUObjectType {
public:
    FUObjectType(const char* typeName, const FUObjectType* parent = nullptr) : m_name(typeName), m_parent(parent) {}

    const char* GetTypeName() const { return m_name; }
    const FUObjectType* GetParent() const { return m_parent; }
    // True when this record is the given one or derives from it.
    bool Includes(const FUObjectType& other) const;

    bool operator==(const FUObjectType& other) const { return this == &other; }
    bool operator!=(const FUObjectType& other) const { return this != &other; }

private:
    const char* m_name;
    const FUObjectType* m_parent;
};

// In a class body: the class record accessors of a kit class.
#define FU_DECLARE_OBJECT_TYPE(ClassName)                                                                                        \
public:                                                                                                                          \
    static const FUObjectType& GetClassType();                                                                                   \
    const FUObjectType& GetObjectType() const override                                                                           \
    {                                                                                                                            \
        return ClassName::GetClassType();                                                                                        \
    }                                                                                                                            \
                                                                                                                                 \
private:

// In the class's source: its record, named after the class, under its parent's.
#define FU_IMPLEMENT_OBJECT_TYPE(ClassName, ParentName)                                                                          \
    const FUObjectType& ClassName::GetClassType()                                                                                \
    {                                                                                                                            \
        static const FUObjectType type(#ClassName, &ParentName::GetClassType());                                                 \
        return type;                                                                                                             \
    }
