/*
 * Writes one image as a single element. The size and identity attributes go out first, since XML
 * takes attributes only in the start tag, then the entity head, then the pixels or the file
 * reference. The entity end comes last, after the extra has been filled.
 */
#include "faswimage.h"

#include <cstdint>
#include <string>
#include <vector>

#include "fascodes.h"
#include "fasexportdocument.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdimage.h"
#include "fcdocument.h"

namespace {

std::string ImageDataText(const std::vector<uint8_t>& bytes)
{
    static const char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    // High half first, so the byte 0xA7 becomes the characters "A7".
    for (uint8_t byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

} // namespace

FASWImage::FASWImage(FASExportDocument& exportDocument, FCDImage* image) : FASWEntity(exportDocument, image), m_image(image) {}

void FASWImage::Write()
{
    OpenElement("image");
    WriteEntityAttributes();
    WriteSizeAttribute("width", m_image->GetWidth());
    WriteSizeAttribute("height", m_image->GetHeight());
    WriteSizeAttribute("depth", m_image->GetDepth());
    WriteEntityHead();
    if (m_image->GetUri().IsEmpty())
        OpenElement("data", ImageDataText(m_image->GetImageData()));
    else
        OpenElement("init_from", m_image->GetUri().ToRelativeString(m_image->GetDocument()->GetFileUrl()));
    // Added before WriteEntityEnd so that the node is already in the extra when the entity is
    // finished.
    FCDETechnique* technique = m_image->GetExtra()->GetDefaultType()->AddTechnique(FASKitExtra::PROFILE);
    GetExportDocument().AddTemporaryNode(
        technique->AddParameter(FASKitExtra::COMPRESSIBLE, m_image->IsCompressible() ? "1" : "0"));
    WriteEntityEnd();
    CloseElement();
}

void FASWImage::WriteSizeAttribute(const char* name, uint32_t value)
{
    // Zero counts as not known and leaves the attribute out.
    if (value != 0)
        AddUIntAttribute(name, value);
}
