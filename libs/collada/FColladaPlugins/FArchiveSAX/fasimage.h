#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDImage;

// Reads an image element, in a library or inside an effect: its size, a
// file reference or embedded bytes (the reference wins when both are
// given) and whether it may be stored compressed.
class OXACOLLADA_EXPORT FASImage : public FASEntity {
public:
    FASImage(FASImportDocument& importDocument, FCDImage* image);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    void TakeCompressible();

    FCDImage* m_image;
    std::string m_fileReference;
    std::vector<uint8_t> m_data;
    bool m_hasDataText = false;
};
