/*
 * Compares properties, turns the ids read from a file into object pointers, and keeps the lists of
 * labels, links and keys. Reading and writing the element itself is passed to TPropertyElement,
 * which works on this object. After a read the related objects are known only by the ids in m_ids,
 * so Resolve has to run before their pointers can be used; it also refreshes the cached path and
 * resolves the links. The document is reached through the holder, and without one Resolve fails.
 */
#include "tproperty.h"

#include <algorithm>
#include <utility>

#include "cioextratext.h"
#include "ciopropertypath.h"
#include "fcdanimation.h"
#include "tpropertyelement.h"
#include "tpropertylink.h"

namespace {

bool sameText(const std::string& text, const char* other)
{
    // Null counts as empty text, so a getter that returns null matches an empty string here.
    return text == (other ? other : "");
}

bool colorsNearlyEqual(const float* a, const float* b)
{
    for (int i = 0; i < 4; ++i) {
        if (!CioNearlyEqual(a[i], b[i]))
            return false;
    }
    return true;
}

unsigned long setPropertyColor(float* color, float r, float g, float b, float a)
{
    const float rgba[4] = {r, g, b, a};
    std::copy(rgba, rgba + 4, color);
    return CIO_OK;
}

bool getPropertyColor(const float* color, float* r, float* g, float* b, float* a)
{
    // The four pointers are written without a test, so callers must pass every one.
    float* const rgba[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i)
        *rgba[i] = color[i];
    return true;
}

ICioDom* propertySourceOf(ICioDocument* document, const char* id)
{
    // The first hit wins: an id that names both a node and a material yields the node, and morphs
    // are tried last.
    if (ICioNode* node = document->FindNode(id))
        return node;
    if (ICioMaterial* material = document->FindMaterial(id))
        return material;
    return document->FindMorph(id);
}

// Takes a pending id: the callback gets it without its "#" unless it is
// empty, and the id is cleared.
template <class Find> void resolvePropertyId(std::string* id, Find find)
{
    if (id->empty())
        return;
    // The id is cleared even after a miss, so a second Resolve does not look for it again.
    find(CioExtraText::WithoutHash(*id));
    id->clear();
}

} // namespace

// The label starts as a copy of the name; a later SetName does not carry over to it.
TProperty::TProperty(const char* name, ICioPropertyHolder* holder) : m_name(name ? name : ""), m_label(m_name), m_holder(holder)
{
    if (holder)
        m_path = BuildPath();
}

// Defined here, where fcdanimation.h is included, because the header only declares FCDAnimation
// and the tracked pointer to it is destroyed with the property.
TProperty::~TProperty() = default;

bool TProperty::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* property = other ? static_cast<ICioProperty*>(other->QueryInterface("ICioProperty", &part)) : nullptr;
    if (!property)
        return false;
    // Masters and link controllers may lead back to a pair being compared:
    // that pair counts as equal so the comparison ends.
    static std::vector<std::pair<ICioProperty*, ICioProperty*>> comparing;
    const std::pair<ICioProperty*, ICioProperty*> pair(this, property);
    // Say A and B are each other's master and are compared with a like pair C and D: the calls run
    // (A, C), (B, D), then (A, C) again, which is found in the list and answers true.
    if (std::find(comparing.begin(), comparing.end(), pair) != comparing.end())
        return true;
    comparing.push_back(pair);
    const bool equal = fieldsEqual(property);
    // Nested comparisons have removed their own pairs by now, so the last entry is the one pushed
    // above.
    comparing.pop_back();
    return equal;
}

// The other side is read through its interface alone, so it need not be a TProperty. Plain numbers
// must match exactly, while colours go through CioNearlyEqual. The label and link counts are
// compared before the loops, which then use one index for both sides.
bool TProperty::fieldsEqual(ICioProperty* other)
{
    float color[4];
    float defaultColor[4];
    other->GetColor(&color[0], &color[1], &color[2], &color[3]);
    other->GetDefaultColor(&defaultColor[0], &defaultColor[1], &defaultColor[2], &defaultColor[3]);
    bool equal = m_type == other->GetPropertyType() && m_fileMode == other->GetFileFilterType() &&
                 sameText(m_groupPath, other->GetGroupPath()) && sameText(m_label, other->GetLabel()) &&
                 m_manipulator == other->IsManipulator() && m_locked == other->IsLocked() && m_hidden == other->IsHidden() &&
                 m_userProperty == other->IsUserProperty() && m_canAnimate == other->CanAnimate() &&
                 m_globalFavorite == other->IsGlobalFavorite() && m_localFavorite == other->IsLocalFavorite() &&
                 m_invalidWithoutMap == other->IsInvalidWithoutMap() && m_mappable == other->IsMappable() &&
                 CioObjectsEqual<ICioImage>(m_image, other->GetImage()) && m_clamped == other->IsClamped() &&
                 m_interest == other->GetInterest() && m_min == other->GetMin() && m_max == other->GetMax() &&
                 m_sensitivity == other->GetSensitivity() && m_percent == other->IsPercent() && m_value == other->GetValue() &&
                 m_defaultValue == other->GetDefaultValue() && sameText(m_stringValue, other->GetStringValue()) &&
                 sameText(m_defaultStringValue, other->GetDefaultStringValue()) &&
                 CioObjectsEqual<ICioDom>(m_morphTarget, other->GetMorphTarget()) &&
                 CioObjectsEqual<ICioProperty>(m_master, other->GetMaster()) &&
                 CioObjectsEqual<ICioNode>(m_targetNode, other->GetTargetNode()) && colorsNearlyEqual(m_color, color) &&
                 colorsNearlyEqual(m_defaultColor, defaultColor) && GetEnumLabelCount() == other->GetEnumLabelCount() &&
                 GetLinkCount() == other->GetLinkCount();
    for (int i = 0; equal && i < GetEnumLabelCount(); ++i)
        equal = sameText(m_enumLabels[size_t(i)], other->GetEnumLabel(i));
    for (int i = 0; equal && i < GetLinkCount(); ++i)
        equal = CioObjectsEqual<ICioPropertyLink>(GetLink(i), other->GetLink(i));
    return equal && m_invalidWithoutNode == other->IsInvalidWithoutNode() && sameText(m_fileFilter, other->GetFileFilter()) &&
           sameText(m_name, other->GetName()) && sameText(m_path, other->GetPath());
}

unsigned long TProperty::Resolve()
{
    // A name or holder set after construction reaches the cached path only here.
    m_path = BuildPath();
    for (int i = 0; i < GetLinkCount(); ++i)
        m_links[i]->Resolve();
    ICioDocument* document = GetDocument();
    // Without a document the ids stay, so a later Resolve can still look them up; the links have
    // been resolved by then.
    if (!document)
        return CIO_E_FAILED;
    // A pointer is replaced only when its id is not empty: one set through a setter survives an
    // empty id, while a lookup that finds nothing stores null.
    resolvePropertyId(&m_ids.source, [&](const std::string& id) { m_source = propertySourceOf(document, id.c_str()); });
    resolvePropertyId(&m_ids.masterPath, [&](const std::string& path) { m_master = CioPropertyPath::Find(document, path); });
    resolvePropertyId(&m_ids.targetNode, [&](const std::string& id) { m_targetNode = document->FindNode(id.c_str()); });
    resolvePropertyId(&m_ids.image, [&](const std::string& id) { m_image = document->FindImage(id.c_str()); });
    resolvePropertyId(&m_ids.morphTarget, [&](const std::string& id) { m_morphTarget = document->FindGeometry(id.c_str()); });
    return CIO_OK;
}

ICioDocument* TProperty::GetDocument()
{
    return m_holder ? m_holder->GetDocument() : nullptr;
}

unsigned long TProperty::WriteExtra(FCDENode* parent)
{
    return TPropertyElement::Write(this, parent);
}

unsigned long TProperty::ReadExtra(FCDENode* node)
{
    return TPropertyElement::Read(this, node);
}

unsigned long TProperty::SetColor(float r, float g, float b, float a)
{
    return setPropertyColor(m_color, r, g, b, a);
}

unsigned long TProperty::SetDefaultColor(float r, float g, float b, float a)
{
    return setPropertyColor(m_defaultColor, r, g, b, a);
}

unsigned long TProperty::AddEnumLabel(const char* label)
{
    m_enumLabels.emplace_back(label ? label : "");
    return CIO_OK;
}

unsigned long TProperty::CreateLink(ICioPropertyLink** link)
{
    CioSmartPtr<ICioPropertyLink> made = new TPropertyLink(this);
    made->Create();
    // The list takes the link whether or not the caller asks for it, so a null argument still
    // creates one.
    m_links.Add(made);
    if (link)
        CioHandOut(link, made.Get());
    return CIO_OK;
}

void TProperty::AddReadLink(TPropertyLink* link)
{
    m_links.Add(link);
}

void TProperty::ReplaceWrittenAnimation(FCDAnimation* animation)
{
    // Passing the same animation again must not release it; passing null releases the old one and
    // records none. The tracked pointer turns null if the animation is deleted elsewhere, so it is
    // not released twice.
    if (m_writtenAnimation && m_writtenAnimation.get() != animation)
        m_writtenAnimation->Release();
    m_writtenAnimation = animation;
}

unsigned long TProperty::AddNumericKey(int interpolation, float time, float value)
{
    m_numericKeys.push_back({interpolation, time, value});
    return CIO_OK;
}

unsigned long TProperty::AddColorKey(int interpolation, float time, float r, float g, float b, float a)
{
    m_colorKeys.push_back({interpolation, time, {r, g, b, a}});
    return CIO_OK;
}

bool TProperty::GetColor(float* r, float* g, float* b, float* a)
{
    return getPropertyColor(m_color, r, g, b, a);
}

bool TProperty::GetDefaultColor(float* r, float* g, float* b, float* a)
{
    return getPropertyColor(m_defaultColor, r, g, b, a);
}

int TProperty::GetEnumLabelCount()
{
    return int(m_enumLabels.size());
}

const char* TProperty::GetEnumLabel(int index)
{
    // The pointer leads into the stored string and is good only until the labels change.
    return index >= 0 && index < GetEnumLabelCount() ? m_enumLabels[size_t(index)].c_str() : nullptr;
}

int TProperty::GetLinkCount()
{
    return m_links.GetCount();
}

ICioPropertyLink* TProperty::GetLink(int index)
{
    return m_links[index].Get();
}

int TProperty::GetNumericKeyCount()
{
    return int(m_numericKeys.size());
}

int TProperty::GetColorKeyCount()
{
    return int(m_colorKeys.size());
}

bool TProperty::GetNumericKey(int index, int* interpolation, float* time, float* value)
{
    if (index < 0 || index >= GetNumericKeyCount())
        return false;
    const NumericKey& key = m_numericKeys[size_t(index)];
    *interpolation = key.interpolation;
    *time = key.time;
    *value = key.value;
    return true;
}

bool TProperty::GetColorKey(int index, int* interpolation, float* time, float* r, float* g, float* b, float* a)
{
    if (index < 0 || index >= GetColorKeyCount())
        return false;
    const ColorKey& key = m_colorKeys[size_t(index)];
    *interpolation = key.interpolation;
    *time = key.time;
    return getPropertyColor(key.rgba, r, g, b, a);
}

std::string TProperty::BuildPath()
{
    return CioPropertyPath::Make(m_holder, m_name);
}

void TProperty::SetName(const std::string& name)
{
    m_name = name;
}

TProperty::ReferenceIds& TProperty::GetReferenceIds()
{
    return m_ids;
}
