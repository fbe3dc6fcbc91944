#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDImage;

// Writes an image: its size, its file reference relative to the document or
// its embedded bytes in hexadecimal, and whether it may be stored
// compressed (as a temporary node of the kit's extra technique).
class OXACOLLADA_EXPORT FASWImage : public FASWEntity {
public:
    FASWImage(FASExportDocument& exportDocument, FCDImage* image);

    void Write() override;

private:
    void WriteSizeAttribute(const char* name, uint32_t value);

    FCDImage* m_image;
};
