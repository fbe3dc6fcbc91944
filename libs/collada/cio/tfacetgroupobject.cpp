#include "tfacetgroupobject.h"

#include "cioextradata.h"
#include "fcdetechnique.h"
#include "tfacetgrouplist.h"

namespace {

// Every polygon set the kit reads gets a carrier for its face groups.
const bool kFacetGroupObjectRegistered = (RegisterExtraPrototype("FCDGeometryPolygons", new TFacetGroupObject), true);

} // namespace

TFacetGroupObject::TFacetGroupObject() : m_groups(new TFacetGroupList) {}

TFacetGroupObject::~TFacetGroupObject() = default;

void TFacetGroupObject::Write(FCDETechnique* technique)
{
    // A list without groups of its own carries no extra: readers of other programs refuse empty ones there.
    if (m_writtenWithGeometry || m_groups->GetCount() == 0)
        technique->SetTransientFlag(true);
    else
        m_groups->WriteExtra(technique);
}

void TFacetGroupObject::Read(FCDETechnique* technique)
{
    if (FCDENode* sets = technique ? technique->FindChildNode("face_sets") : nullptr)
        m_groups->ReadExtra(sets);
}

TExtraObject* TFacetGroupObject::Clone()
{
    return new TFacetGroupObject;
}

ICioFacetGroupList* TFacetGroupObject::GetGroups() const
{
    return m_groups.Get();
}

void TFacetGroupObject::SetWrittenWithGeometry(bool withGeometry)
{
    m_writtenWithGeometry = withGeometry;
}
