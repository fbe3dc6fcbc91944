#pragma once

#include "icio.h"
#include "textratreeobject.h"

#include <memory>

// A list of integers held by the object itself, stored in a file as a
// `source` element inside the owner's "OXA" technique.
class TIntSource : public TExtraTreeObject<ICioIntSource, CioQueryTable::Class::IntSource, ICioIntSource, ICioDom, ICioExtra> {
public:
    // owner: not counted, only used to find the document.
    TIntSource(const char* id, ICioDom* owner);
    ~TIntSource() override;

    bool IsEqual(ICioDom* other) override;
    ICioDocument* GetDocument() override;

    unsigned long WriteExtra(FCDENode* parent) override;
    unsigned long ReadExtra(FCDENode* node) override;

    const char* GetName() override;
    int GetType() override;
    int GetStride() override;

    unsigned long SetData(int count, const int* values) override;
    int AddValue(int value) override;
    int GetCount() override;
    int GetValue(int index) override;
    const int* GetData() override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
