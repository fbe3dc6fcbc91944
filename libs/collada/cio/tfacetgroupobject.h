#pragma once

#include "icio.h"
#include "textraobject.h"

// Carries a polygon list's face groups in the list's "OXA" technique: the
// extra object made for every polygon set the kit reads or a list creates.
class TFacetGroupObject : public TExtraObject {
public:
    // Starts with an empty group list.
    TFacetGroupObject();
    ~TFacetGroupObject() override;

    void Write(FCDETechnique* technique) override;
    // Reads the technique's "face_sets" child, when it has one.
    void Read(FCDETechnique* technique) override;
    TExtraObject* Clone() override;

    ICioFacetGroupList* GetGroups() const;
    // While on, the list's technique is left out of the file: the groups
    // travel in the geometry's extra instead.
    void SetWrittenWithGeometry(bool withGeometry);

private:
    CioSmartPtr<ICioFacetGroupList> m_groups;
    bool m_writtenWithGeometry = false;
};
