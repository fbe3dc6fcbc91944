#pragma once

#include "icio.h"
#include "trefcounteditem.h"

// A test double of a counted interface: counted by TRefCountedItem, and a
// query that answers what `out` holds.
template <class Interface> class CioTestCounted : public Interface, public TRefCountedItem {
public:
    void* QueryInterface(const char*, void** out) override { return *out; }
    void AddRef() override { TRefCountedItem::AddRef(); }
    int Release() override { return TRefCountedItem::Release(); }
};

// A test double of a document object with no kit object, made and bound
// without fail.
template <class Interface> class CioTestDom : public CioTestCounted<Interface> {
public:
    void* GetNativeObject() override { return nullptr; }
    unsigned long Create() override { return CIO_OK; }
    unsigned long Attach(void*) override { return CIO_OK; }
};
