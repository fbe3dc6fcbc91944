#pragma once

#include "tcountedobject.h"

// A document object that has no kit object: it lives in an extra tree (or in
// memory only), so it is made and bound without fail.
template <class Base, CioQueryTable::Class Row, class... Parts>
class TExtraTreeObject : public TCountedObject<Base, Row, Parts...> {
public:
    void* GetNativeObject() override { return nullptr; }
    unsigned long Create() override { return CIO_OK; }
    unsigned long Attach(void*) override { return CIO_OK; }
};
