#pragma once

#include "futrackedptr.h"
#include "tcountedobject.h"

// A document object that wraps one kit object: Create makes it or Attach binds
// a loaded one, and GetNativeObject gives it (null before, and once the kit
// released it).
template <class Base, class Kit, CioQueryTable::Class Row, class... Parts>
class TKitWrapper : public TCountedObject<Base, Row, Parts...> {
public:
    using TCountedObject<Base, Row, Parts...>::TCountedObject;

    void* GetNativeObject() override { return m_kit.get(); }

protected:
    FUTrackedPtr<Kit> m_kit;
};
