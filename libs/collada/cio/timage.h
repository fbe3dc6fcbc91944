#pragma once

#include "fcdimage.h"
#include "icio.h"
#include "tdocumententity.h"

#include <memory>

// One entry of the document's image library and its file path, kept with
// forward slashes.
class TImage : public TDocumentEntity<ICioImage, FCDImage, CioQueryTable::Class::Image, ICioImage, ICioDom> {
public:
    // document: not counted. id: the id asked for; a null id leaves it empty.
    TImage(const char* id, ICioDocument* document);
    ~TImage() override;

    bool IsEqual(ICioDom* other) override;
    // Adds the kit image under a unique id made from the id asked for.
    unsigned long Create() override;
    // Binds a loaded kit image and takes its file name.
    unsigned long Attach(void* native) override;

    unsigned long SetFileName(const char* path) override;
    const char* GetFileName() override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
