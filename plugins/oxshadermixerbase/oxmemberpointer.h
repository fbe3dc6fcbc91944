#pragma once

#include "oxassertcast.h"

#include <QPointer>

class OxBase;

// A brick's pointer to one of its members, of either pointer kind, as a
// record of a member section: it is written as the object it points to and
// set to a loaded object of the member's class.
class OxMemberPointer {
public:
    template <class T> OxMemberPointer(T*& member) : m_member(&member), m_get(&getRaw<T>), m_adopt(&adoptRaw<T>) {}
    template <class T> OxMemberPointer(QPointer<T>& member) : m_member(&member), m_get(&getGuarded<T>), m_adopt(&adoptGuarded<T>)
    {
    }

    const OxBase* get() const { return m_get(m_member); }
    void adopt(OxBase* object) const { m_adopt(m_member, object); }

private:
    template <class T> static const OxBase* getRaw(const void* member) { return *static_cast<T* const*>(member); }
    template <class T> static void adoptRaw(void* member, OxBase* object) { *static_cast<T**>(member) = OxAssertCast<T>(object); }
    template <class T> static const OxBase* getGuarded(const void* member)
    {
        return static_cast<const QPointer<T>*>(member)->data();
    }
    template <class T> static void adoptGuarded(void* member, OxBase* object)
    {
        *static_cast<QPointer<T>*>(member) = OxAssertCast<T>(object);
    }

    void* m_member;
    const OxBase* (*m_get)(const void*);
    void (*m_adopt)(void*, OxBase*);
};
