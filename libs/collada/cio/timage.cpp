/*
 * Keeps an image's id and file path and mirrors them into a kit image. Text set before Create
 * waits in the record, and Create passes it on; after that SetFileName writes to both. Attach goes
 * the other way and takes the path from a loaded kit image. Paths pass through imageForwardSlashes
 * on their way into the record, so comparisons and the kit see one spelling.
 */
#include "timage.h"

#include "ciotextsequal.h"
#include "fcdimage.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "futrackedptr.h"

#include <algorithm>
#include <string>

// name holds the id asked for until Create replaces it with the unique one.
struct TImage::Record {
    std::string name;
    std::string fileName;
};

namespace {

// Takes its own copy to edit: textures\wood.png comes back as textures/wood.png.
std::string imageForwardSlashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The file path of a kit image's reference; a reference that is no file keeps its text.
std::string imageFilePath(const FUUri& uri)
{
    // A reference without a scheme, such as a relative path, counts as a file.
    const bool isFile = uri.GetScheme().empty() || uri.GetScheme() == "file";
    return isFile ? uri.GetPath() : uri.ToString();
}

} // namespace

TImage::TImage(const char* id, ICioDocument* document) : TDocumentEntity(document), m_record(new Record)
{
    if (id)
        m_record->name = id;
}

TImage::~TImage() = default;

// Equal means the same id and the same stored path; the image files themselves are not opened.
bool TImage::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* image = other ? static_cast<ICioImage*>(other->QueryInterface("ICioImage", &part)) : nullptr;
    return image && CioTextsEqual(GetId(), image->GetId()) && CioTextsEqual(GetFileName(), image->GetFileName());
}

unsigned long TImage::Create()
{
    ICioDocument* document = m_document;
    FCDocument* kit = document ? static_cast<FCDocument*>(document->GetNativeObject()) : nullptr;
    if (!kit)
        return CIO_E_FAILED;
    FCDImage* image = kit->GetImageLibrary()->AddEntity();
    // The unique id goes back into the record first, so that the record and the kit image carry
    // the same one.
    m_record->name = document->MakeUniqueId(m_record->name.c_str());
    image->SetDaeId(m_record->name);
    if (!m_record->fileName.empty())
        image->SetUri(FUUri(m_record->fileName));
    m_kit = image;
    return CIO_OK;
}

unsigned long TImage::Attach(void* native)
{
    FCDImage* image = FUDynamicCast<FCDImage>(static_cast<FUObject*>(native));
    // A failed bind returns before anything is changed, so an earlier binding and path survive.
    if (!image)
        return CIO_E_FAILED;
    m_kit = image;
    m_record->fileName = imageForwardSlashes(imageFilePath(image->GetUri()));
    return CIO_OK;
}

unsigned long TImage::SetFileName(const char* path)
{
    if (!path)
        return CIO_E_NULL_POINTER;
    // Stored even when no kit image is bound yet; Create hands it over later.
    m_record->fileName = imageForwardSlashes(path);
    if (m_kit)
        m_kit->SetUri(FUUri(m_record->fileName));
    return CIO_OK;
}

const char* TImage::GetFileName()
{
    // The pointer is into the record's string and holds only until the path is next changed or the
    // image is destroyed.
    return m_record->fileName.c_str();
}
