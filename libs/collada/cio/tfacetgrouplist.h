#pragma once

#include "icio.h"
#include "textratreeobject.h"

#include <memory>

// The face groups of one polygon list, in the order they were made; written
// as the "face_sets" element of the list's "OXA" technique.
class TFacetGroupList
    : public TExtraTreeObject<ICioFacetGroupList, CioQueryTable::Class::FacetGroupList, ICioFacetGroupList, ICioDom, ICioExtra> {
public:
    TFacetGroupList();
    ~TFacetGroupList() override;

    // The same number of groups, each equal to the other's at its index.
    bool IsEqual(ICioDom* other) override;
    ICioDocument* GetDocument() override;

    // Writes nothing without groups.
    unsigned long WriteExtra(FCDENode* parent) override;
    // Appends a group for every "face_set" child; other children are dropped.
    unsigned long ReadExtra(FCDENode* node) override;

    // Names are compared without regard to case.
    int FindOrAddFacetGroup(const char* name) override;
    unsigned long AddPolygonToFacetGroup(int group, int polygon) override;
    // CIO_E_NULL_POINTER, adding none, for a group out of range, a negative
    // count or no polygons.
    unsigned long AddPolygonsToFacetGroup(int group, int count, const int* polygons) override;
    int GetCount() override;
    ICioFacetGroup* GetFacetGroup(int index) override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
