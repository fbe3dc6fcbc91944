#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDAsset;

// Reads an asset block: contributors, dates, texts, unit and up axis.
class OXACOLLADA_EXPORT FASAsset : public FASDocObject {
public:
    FASAsset(FASImportDocument& importDocument, FCDAsset* asset) : FASDocObject(importDocument), m_asset(asset) {}

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDAsset* m_asset;
    std::string m_upAxis;
};
