#pragma once

#include "fcdasset.h"
#include "icio.h"
#include "tkitwrapper.h"

#include <memory>

// The document's asset: author and tool of one contributor, the unit of
// length, the up axis and the dates of the kit document's asset.
class TAsset : public TKitWrapper<ICioAsset, FCDAsset, CioQueryTable::Class::Asset, ICioAsset, ICioDom> {
public:
    // The document must already hold its kit document.
    explicit TAsset(ICioDocument* document);
    ~TAsset() override;

    bool IsEqual(ICioDom* other) override;
    // Adds a contributor and addresses it.
    unsigned long Create() override;
    // Addresses the first contributor, added when there is none; the argument is not used.
    unsigned long Attach(void* native) override;
    ICioDocument* GetDocument() override;

    unsigned long SetAuthoringTool(const char* tool) override;
    unsigned long SetAuthor(const char* author) override;
    unsigned long SetUnit(const char* name, float metersPerUnit) override;
    unsigned long SetUnitName(const char* name) override;
    unsigned long SetUnitInMeters(float metersPerUnit) override;
    unsigned long SetUpAxis(int axis) override;
    const char* GetAuthoringTool() override;
    const char* GetAuthor() override;
    const char* GetUnitName() override;
    float GetUnitInMeters() override;
    const char* GetCreated() override;
    void GetCreatedParts(int* year, int* month, int* day, int* hour, int* minute, int* second) override;
    const char* GetModified() override;
    void GetModifiedParts(int* year, int* month, int* day, int* hour, int* minute, int* second) override;
    int GetUpAxis() override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
