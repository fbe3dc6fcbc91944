#pragma once

#include "OxaCollada_export.h"
#include "trefcounteditem.h"

class FCDETechnique;

// The program's own data of one document entity, kept by the kit as the
// plug-in object of the entity's "OXA" technique: written out as the
// technique's child nodes when the document is saved and read back from them
// when it is loaded.
class OXACOLLADA_EXPORT TExtraObject : public TRefCountedItem {
public:
    ~TExtraObject() override;

    virtual void Write(FCDETechnique* technique) = 0;
    virtual void Read(FCDETechnique* technique) = 0;
    // A new, empty object of the same class, without references.
    virtual TExtraObject* Clone() = 0;
};
