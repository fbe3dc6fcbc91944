#pragma once

#include "icio.h"
#include "textratreeobject.h"

#include <memory>

// A named group of face indices of one polygon list, written as a
// "face_set" element inside the list's "face_sets".
class TFacetGroup
    : public TExtraTreeObject<ICioFacetGroup, CioQueryTable::Class::FacetGroup, ICioFacetGroup, ICioDom, ICioExtra> {
public:
    // A null name leaves it empty.
    explicit TFacetGroup(const char* name);
    ~TFacetGroup() override;

    // Same name byte for byte and the same face indices in the same order.
    bool IsEqual(ICioDom* other) override;
    ICioDocument* GetDocument() override;

    unsigned long WriteExtra(FCDENode* parent) override;
    // Takes the name from "set_name" and the face indices from the text up
    // to the first item that is no integer.
    unsigned long ReadExtra(FCDENode* node) override;

    unsigned long AddPolygon(int polygon) override;
    void AddPolygons(int count, const int* polygons);
    const char* GetName() override;
    int GetPolygonCount() override;
    // 0 outside the group.
    int GetPolygon(int index) override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
