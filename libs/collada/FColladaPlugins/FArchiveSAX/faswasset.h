#pragma once

#include "OxaCollada_export.h"
#include "faswobject.h"

class FCDAsset;

// Writes an asset block; its modification date becomes the time of writing.
class OXACOLLADA_EXPORT FASWAsset : public FASWObject {
public:
    explicit FASWAsset(FCDAsset* asset) : m_asset(asset) {}

    void Write() override;

private:
    void WriteTextElement(const char* name, const std::string& text);
    void WriteUpAxis();

    FCDAsset* m_asset;
};
