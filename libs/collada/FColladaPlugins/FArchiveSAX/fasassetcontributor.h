/*
 * Declares the reader that passes the text children of one contributor element on to the
 * FCDAssetContributor it was constructed with.
 */
#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDAssetContributor;

// Reads one contributor of an asset.
class OXACOLLADA_EXPORT FASAssetContributor : public FASDocObject {
public:
    FASAssetContributor(FASImportDocument& importDocument, FCDAssetContributor* contributor)
        : FASDocObject(importDocument), m_contributor(contributor)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    // FASAsset passes the contributor it has just added to the asset.
    FCDAssetContributor* m_contributor;
};
