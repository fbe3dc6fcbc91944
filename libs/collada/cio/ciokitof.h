#pragma once

#include "fuobject.h"
#include "icio.h"

// The kit object behind a COLLADA object when it is a Kit; null without the
// object or for a kit object of another kind.
template <class Kit> Kit* CioKitOf(ICioDom* object)
{
    return object ? FUDynamicCast<Kit>(static_cast<FUObject*>(object->GetNativeObject())) : nullptr;
}
