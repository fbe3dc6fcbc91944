#pragma once

#include "cioquerytable.h"
#include "icio.h"
#include "trefcounteditem.h"

// The ICioUnknown part of an implementation class that derives from Base (its
// interface, or a helper implementing part of it): counted by TRefCountedItem,
// and its query answered from the class's row of CioQueryTable, with Parts the
// object's parts for the row's names in the row's order.
template <class Base, CioQueryTable::Class Row, class... Parts> class TCountedObject : public Base, public TRefCountedItem {
public:
    using Base::Base;

    void* QueryInterface(const char* name, void** out) override
    {
        return CioQueryTable::Answer(Row, name, out, {static_cast<Parts*>(this)...});
    }
    void AddRef() override { TRefCountedItem::AddRef(); }
    int Release() override { return TRefCountedItem::Release(); }
};
