/*
 * Holds facet groups in the order they were added or read, and writes them as one face_sets
 * element with a child per group. Callers get a group's index from FindOrAddFacetGroup and pass it
 * on to add faces; no method here removes or reorders groups, so that index stays valid.
 */
#include "tfacetgrouplist.h"

#include "fcdenode.h"
#include "tfacetgroup.h"

#include <strings.h>

struct TFacetGroupList::Record {
    TArray<CioSmartPtr<TFacetGroup>> groups{8};
};

TFacetGroupList::TFacetGroupList() : m_record(new Record) {}

TFacetGroupList::~TFacetGroupList() = default;

// Groups are compared by position, so the same groups in another order make the lists unequal.
bool TFacetGroupList::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* list = other ? static_cast<ICioFacetGroupList*>(other->QueryInterface("ICioFacetGroupList", &part)) : nullptr;
    if (!list || list->GetCount() != GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        if (!GetFacetGroup(i)->IsEqual(list->GetFacetGroup(i)))
            return false;
    }
    return true;
}

ICioDocument* TFacetGroupList::GetDocument()
{
    return nullptr;
}

unsigned long TFacetGroupList::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    // An empty list leaves no face_sets element behind, and that counts as success.
    if (GetCount() == 0)
        return CIO_OK;
    FCDENode* sets = parent->AddChildNode("face_sets");
    for (int i = 0; i < GetCount(); ++i)
        m_record->groups[i]->WriteExtra(sets);
    return CIO_OK;
}

unsigned long TFacetGroupList::ReadExtra(FCDENode* node)
{
    if (!node || strcasecmp(node->GetName().c_str(), "face_sets") != 0)
        return CIO_E_FAILED;
    for (size_t i = 0; i < node->GetChildNodeCount(); ++i) {
        CioSmartPtr<TFacetGroup> group = new TFacetGroup(nullptr);
        // A child that is no face_set is skipped without failing the whole read.
        if (group->ReadExtra(node->GetChildNode(i)) == CIO_OK)
            m_record->groups.Add(group);
    }
    return CIO_OK;
}

// Names match without regard to case, so "Roof" finds an existing "roof", which keeps its
// spelling; null counts as the empty name.
int TFacetGroupList::FindOrAddFacetGroup(const char* name)
{
    const char* wanted = name ? name : "";
    for (int i = 0; i < GetCount(); ++i) {
        if (strcasecmp(m_record->groups[i]->GetName(), wanted) == 0)
            return i;
    }
    m_record->groups.Add(new TFacetGroup(wanted));
    return GetCount() - 1;
}

unsigned long TFacetGroupList::AddPolygonToFacetGroup(int group, int polygon)
{
    return AddPolygonsToFacetGroup(group, 1, &polygon);
}

unsigned long TFacetGroupList::AddPolygonsToFacetGroup(int group, int count, const int* polygons)
{
    // A null array is accepted only with a count of 0.
    if (group < 0 || group >= GetCount() || count < 0 || (count > 0 && !polygons))
        return CIO_E_NULL_POINTER;
    m_record->groups[group]->AddPolygons(count, polygons);
    return CIO_OK;
}

int TFacetGroupList::GetCount()
{
    return m_record->groups.GetCount();
}

ICioFacetGroup* TFacetGroupList::GetFacetGroup(int index)
{
    return m_record->groups[index].Get();
}
