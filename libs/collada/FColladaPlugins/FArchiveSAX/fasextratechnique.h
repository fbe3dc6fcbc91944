#pragma once

#include "OxaCollada_export.h"
#include "fasextranode.h"

class FCDETechnique;

// Reads a technique of an extra: its "profile" was taken by the extra, the
// rest of it is a node tree.
class OXACOLLADA_EXPORT FASExtraTechnique : public FASExtraNode {
public:
    FASExtraTechnique(FASImportDocument& importDocument, FCDETechnique* technique);

    bool BeginElement(const char*, const char**) override { return true; }
};
