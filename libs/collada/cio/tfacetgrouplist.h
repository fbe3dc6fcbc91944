#pragma once

#include "icio.h"
#include "trefcounteditem.h"

#include <memory>

// The face groups of one polygon list, in the order they were made; written
// as the "face_sets" element of the list's "OXA" technique.
class TFacetGroupList : public ICioFacetGroupList, public TRefCountedItem {
public:
    TFacetGroupList();
    ~TFacetGroupList() override;

    void* QueryInterface(const char* name, void** out) override;
    void AddRef() override;
    int Release() override;

    // The same number of groups, each equal to the other's at its index.
    bool IsEqual(ICioDom* other) override;
    void* GetNativeObject() override;
    unsigned long Create() override;
    unsigned long Attach(void* native) override;
    ICioDocument* GetDocument() override;

    // Writes nothing without groups.
    unsigned long WriteExtra(FCDENode* parent) override;
    // Appends a group for every "face_set" child; other children are dropped.
    unsigned long ReadExtra(FCDENode* node) override;

    // Names are compared without regard to case.
    int FindOrAddFacetGroup(const char* name) override;
    unsigned long AddPolygonToFacetGroup(int group, int polygon) override;
    int GetCount() override;
    ICioFacetGroup* GetFacetGroup(int index) override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
