#include "timage.h"

#include "fcdimage.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "futrackedptr.h"

#include <algorithm>
#include <cstring>
#include <string>

struct TImage::Record {
    ICioDocument* document = nullptr;
    std::string name;
    std::string fileName;
    FUTrackedPtr<FCDImage> image;
};

namespace {

std::string imageForwardSlashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The file path of a kit image's reference; a reference that is no file keeps its text.
std::string imageFilePath(const FUUri& uri)
{
    const bool isFile = uri.GetScheme().empty() || uri.GetScheme() == "file";
    return isFile ? uri.GetPath() : uri.ToString();
}

bool imageTextsEqual(const char* a, const char* b)
{
    return a && b ? std::strcmp(a, b) == 0 : a == b;
}

} // namespace

TImage::TImage(const char* id, ICioDocument* document) : m_record(new Record)
{
    m_record->document = document;
    if (id)
        m_record->name = id;
}

TImage::~TImage() = default;

bool TImage::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* image = other ? static_cast<ICioImage*>(other->QueryInterface("ICioImage", &part)) : nullptr;
    return image && imageTextsEqual(GetId(), image->GetId()) && imageTextsEqual(GetFileName(), image->GetFileName());
}

void* TImage::GetNativeObject()
{
    return m_record->image.get();
}

unsigned long TImage::Create()
{
    ICioDocument* document = m_record->document;
    FCDocument* kit = document ? static_cast<FCDocument*>(document->GetNativeObject()) : nullptr;
    if (!kit)
        return CIO_E_FAILED;
    FCDImage* image = kit->GetImageLibrary()->AddEntity();
    m_record->name = document->MakeUniqueId(m_record->name.c_str());
    image->SetDaeId(m_record->name);
    if (!m_record->fileName.empty())
        image->SetUri(FUUri(m_record->fileName));
    m_record->image = image;
    return CIO_OK;
}

unsigned long TImage::Attach(void* native)
{
    FCDImage* image = FUDynamicCast<FCDImage>(static_cast<FUObject*>(native));
    if (!image)
        return CIO_E_FAILED;
    m_record->image = image;
    m_record->fileName = imageForwardSlashes(imageFilePath(image->GetUri()));
    return CIO_OK;
}

ICioDocument* TImage::GetDocument()
{
    return m_record->document;
}

unsigned long TImage::SetFileName(const char* path)
{
    if (!path)
        return CIO_E_NULL_POINTER;
    m_record->fileName = imageForwardSlashes(path);
    if (m_record->image)
        m_record->image->SetUri(FUUri(m_record->fileName));
    return CIO_OK;
}

const char* TImage::GetId()
{
    return m_record->image ? m_record->image->GetDaeId().c_str() : nullptr;
}

const char* TImage::GetFileName()
{
    return m_record->fileName.c_str();
}
