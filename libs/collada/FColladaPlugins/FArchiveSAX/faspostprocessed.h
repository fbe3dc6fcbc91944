#pragma once

#include <utility>

class FASImportDocument;

// An import handler that goes on the post-process list when it is made: it
// outlives its element and is deleted after its PostProcess ran.
template <class Base> class FASPostProcessed : public Base {
public:
    template <class... Arguments>
    explicit FASPostProcessed(FASImportDocument& importDocument, Arguments&&... arguments)
        : Base(importDocument, std::forward<Arguments>(arguments)...)
    {
        this->GetImportDocument().AddPostProcess(this);
    }

    bool DeleteOnPop() override { return false; }
};
