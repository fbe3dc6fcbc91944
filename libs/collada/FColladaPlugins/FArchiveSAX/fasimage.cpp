/*
 * Gathers an image's size, file reference and embedded bytes while its children are read, and
 * decides between the two sources when the element ends. The child handlers write straight into
 * the members, so the choice can't be made earlier.
 */
#include "fasimage.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasimagedata.h"
#include "fasprimitivedirect.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdimage.h"
#include "fcdocument.h"
#include "fuerror.h"
#include "fustringconversion.h"

namespace {

// Returns the current value when the attribute is absent, so a missing width, height or depth
// leaves that part of the size as it was.
uint32_t ImageSizeAttribute(const char** attributes, const char* name, uint32_t current)
{
    const char* value = FindAttribute(attributes, name);
    return value != nullptr ? FUStringConversion::ToUInt32(value) : current;
}

} // namespace

FASImage::FASImage(FASImportDocument& importDocument, FCDImage* image) : FASEntity(importDocument, image), m_image(image) {}

bool FASImage::BeginElement(const char* name, const char** attributes)
{
    CheckElementName(name, "image", FASCode::UNKNOWN_IMAGE_ELEMENT);
    m_image->SetSize(ImageSizeAttribute(attributes, "width", m_image->GetWidth()),
                     ImageSizeAttribute(attributes, "height", m_image->GetHeight()),
                     ImageSizeAttribute(attributes, "depth", m_image->GetDepth()));
    return FASEntity::BeginElement(name, attributes);
}

bool FASImage::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "init_from") == 0)
        PushChild(new FASPrimitiveDirect<std::string>(GetImportDocument(), m_fileReference));
    else if (std::strcmp(name, "data") == 0)
        PushChild(new FASImageData(GetImportDocument(), m_data, m_hasDataText));
    else
        return FASEntity::ChildElement(name, attributes);
    return true;
}

bool FASImage::EndElement()
{
    // A reference is resolved against the document's own URL, so relative paths count from the
    // file being read.
    if (!m_fileReference.empty())
        m_image->SetUri(FUUri(m_fileReference).Resolve(GetDocument()->GetFileUrl()));
    else if (!m_hasDataText)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::INVALID_IMAGE_FILENAME, GetLineNumber());
    else
        m_image->SetImageData(m_data);
    TakeCompressible();
    return FASEntity::EndElement();
}

// Looks for the compressible node in the image's extra, which is why it runs at the end of the
// element, once the children are read. A missing type, technique or node leaves the image's
// setting alone.
void FASImage::TakeCompressible()
{
    FCDEType* type = m_image->GetExtra()->FindType(std::string());
    FCDETechnique* technique = type != nullptr ? type->FindTechnique(FASKitExtra::PROFILE) : nullptr;
    FCDENode* compressible = technique != nullptr ? technique->FindChildNode(FASKitExtra::COMPRESSIBLE) : nullptr;
    if (compressible == nullptr)
        return;
    // The content has to be read before the node is given up for release.
    m_image->SetCompressible(FUStringConversion::ToBoolean(compressible->GetContent().c_str()));
    ReleaseTakenNode(compressible);
}
