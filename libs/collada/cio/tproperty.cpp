#include "tproperty.h"

#include <algorithm>
#include <utility>

#include "cioextratext.h"
#include "ciopropertypath.h"
#include "cioquerytable.h"
#include "fcdanimation.h"
#include "tpropertyelement.h"
#include "tpropertylink.h"

namespace {

// Flag setters keep the low byte of their argument.
bool propertyFlagOf(int value)
{
    return (value & 0xff) != 0;
}

bool sameText(const std::string& text, const char* other)
{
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

ICioDom* propertySourceOf(ICioDocument* document, const char* id)
{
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
    find(CioExtraText::WithoutHash(*id));
    id->clear();
}

} // namespace

TProperty::TProperty(const char* name, ICioPropertyHolder* holder) : m_name(name ? name : ""), m_label(m_name), m_holder(holder)
{
    if (holder)
        m_path = BuildPath();
}

TProperty::~TProperty() = default;

void* TProperty::QueryInterface(const char* name, void** out)
{
    return CioQueryTable::Answer(CioQueryTable::Class::Property, name, out,
                                 {static_cast<ICioProperty*>(this), static_cast<ICioDom*>(this), static_cast<ICioExtra*>(this)});
}

void TProperty::AddRef()
{
    TRefCountedItem::AddRef();
}

int TProperty::Release()
{
    return TRefCountedItem::Release();
}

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
    if (std::find(comparing.begin(), comparing.end(), pair) != comparing.end())
        return true;
    comparing.push_back(pair);
    const bool equal = fieldsEqual(property);
    comparing.pop_back();
    return equal;
}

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

void* TProperty::GetNativeObject()
{
    return nullptr;
}

unsigned long TProperty::Create()
{
    return CIO_OK;
}

unsigned long TProperty::Attach(void*)
{
    return CIO_OK;
}

unsigned long TProperty::Resolve()
{
    m_path = BuildPath();
    for (int i = 0; i < GetLinkCount(); ++i)
        m_links[i]->Resolve();
    ICioDocument* document = GetDocument();
    if (!document)
        return CIO_E_FAILED;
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

unsigned long TProperty::SetHolder(ICioPropertyHolder* holder)
{
    m_holder = holder;
    return CIO_OK;
}

unsigned long TProperty::SetPropertyType(int type)
{
    m_type = type;
    return CIO_OK;
}

unsigned long TProperty::SetFileFilterType(int type)
{
    m_fileMode = type;
    return CIO_OK;
}

unsigned long TProperty::SetGroupPath(const char* path)
{
    m_groupPath = path ? path : "";
    return CIO_OK;
}

unsigned long TProperty::SetLabel(const char* label)
{
    m_label = label ? label : "";
    return CIO_OK;
}

unsigned long TProperty::SetManipulator(int manipulator)
{
    m_manipulator = propertyFlagOf(manipulator);
    return CIO_OK;
}

unsigned long TProperty::SetLocked(int locked)
{
    m_locked = propertyFlagOf(locked);
    return CIO_OK;
}

unsigned long TProperty::SetHidden(int hidden)
{
    m_hidden = propertyFlagOf(hidden);
    return CIO_OK;
}

unsigned long TProperty::SetUserProperty(int user)
{
    m_userProperty = propertyFlagOf(user);
    return CIO_OK;
}

unsigned long TProperty::SetCanAnimate(int canAnimate)
{
    m_canAnimate = propertyFlagOf(canAnimate);
    return CIO_OK;
}

unsigned long TProperty::SetGlobalFavorite(int favorite)
{
    m_globalFavorite = propertyFlagOf(favorite);
    return CIO_OK;
}

unsigned long TProperty::SetLocalFavorite(int favorite)
{
    m_localFavorite = propertyFlagOf(favorite);
    return CIO_OK;
}

unsigned long TProperty::SetInvalidWithoutMap(int invalid)
{
    m_invalidWithoutMap = propertyFlagOf(invalid);
    return CIO_OK;
}

unsigned long TProperty::SetMappable(int mappable)
{
    m_mappable = propertyFlagOf(mappable);
    return CIO_OK;
}

unsigned long TProperty::SetImage(ICioImage* image)
{
    m_image = image;
    return CIO_OK;
}

unsigned long TProperty::SetClamped(int clamped)
{
    m_clamped = propertyFlagOf(clamped);
    return CIO_OK;
}

unsigned long TProperty::SetInterest(int interest)
{
    m_interest = interest;
    return CIO_OK;
}

unsigned long TProperty::SetMin(double minimum)
{
    m_min = minimum;
    return CIO_OK;
}

unsigned long TProperty::SetMax(double maximum)
{
    m_max = maximum;
    return CIO_OK;
}

unsigned long TProperty::SetSensitivity(float sensitivity)
{
    m_sensitivity = sensitivity;
    return CIO_OK;
}

unsigned long TProperty::SetPercent(int percent)
{
    m_percent = propertyFlagOf(percent);
    return CIO_OK;
}

unsigned long TProperty::SetModulo(int modulo)
{
    m_modulo = propertyFlagOf(modulo);
    return CIO_OK;
}

unsigned long TProperty::SetValue(double value)
{
    m_value = value;
    return CIO_OK;
}

unsigned long TProperty::SetDefaultValue(double value)
{
    m_defaultValue = value;
    return CIO_OK;
}

unsigned long TProperty::SetStringValue(const char* value)
{
    m_stringValue = value ? value : "";
    return CIO_OK;
}

unsigned long TProperty::SetDefaultStringValue(const char* value)
{
    m_defaultStringValue = value ? value : "";
    return CIO_OK;
}

unsigned long TProperty::SetSource(ICioDom* source)
{
    m_source = source;
    return CIO_OK;
}

unsigned long TProperty::SetMorphTarget(ICioDom* geometry)
{
    m_morphTarget = geometry;
    return CIO_OK;
}

unsigned long TProperty::SetColor(float r, float g, float b, float a)
{
    m_color[0] = r;
    m_color[1] = g;
    m_color[2] = b;
    m_color[3] = a;
    return CIO_OK;
}

unsigned long TProperty::SetDefaultColor(float r, float g, float b, float a)
{
    m_defaultColor[0] = r;
    m_defaultColor[1] = g;
    m_defaultColor[2] = b;
    m_defaultColor[3] = a;
    return CIO_OK;
}

unsigned long TProperty::AddEnumLabel(const char* label)
{
    m_enumLabels.emplace_back(label ? label : "");
    return CIO_OK;
}

unsigned long TProperty::SetMaster(ICioProperty* master)
{
    m_master = master;
    return CIO_OK;
}

unsigned long TProperty::SetTargetNode(ICioNode* node)
{
    m_targetNode = node;
    return CIO_OK;
}

unsigned long TProperty::SetInvalidWithoutNode(int invalid)
{
    m_invalidWithoutNode = propertyFlagOf(invalid);
    return CIO_OK;
}

unsigned long TProperty::CreateLink(ICioPropertyLink** link)
{
    CioSmartPtr<ICioPropertyLink> made = new TPropertyLink(this);
    made->Create();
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
    if (m_writtenAnimation && m_writtenAnimation.get() != animation)
        m_writtenAnimation->Release();
    m_writtenAnimation = animation;
}

unsigned long TProperty::SetFileFilter(const char* filter)
{
    m_fileFilter = filter ? filter : "";
    return CIO_OK;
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

int TProperty::GetPropertyType()
{
    return m_type;
}

int TProperty::GetFileFilterType()
{
    return m_fileMode;
}

const char* TProperty::GetGroupPath()
{
    return m_groupPath.c_str();
}

const char* TProperty::GetLabel()
{
    return m_label.c_str();
}

bool TProperty::IsManipulator()
{
    return m_manipulator;
}

bool TProperty::IsLocked()
{
    return m_locked;
}

bool TProperty::IsHidden()
{
    return m_hidden;
}

bool TProperty::IsUserProperty()
{
    return m_userProperty;
}

bool TProperty::CanAnimate()
{
    return m_canAnimate;
}

bool TProperty::IsGlobalFavorite()
{
    return m_globalFavorite;
}

bool TProperty::IsLocalFavorite()
{
    return m_localFavorite;
}

bool TProperty::IsInvalidWithoutMap()
{
    return m_invalidWithoutMap;
}

bool TProperty::IsMappable()
{
    return m_mappable;
}

ICioImage* TProperty::GetImage()
{
    return m_image;
}

bool TProperty::IsClamped()
{
    return m_clamped;
}

int TProperty::GetInterest()
{
    return m_interest;
}

double TProperty::GetMin()
{
    return m_min;
}

double TProperty::GetMax()
{
    return m_max;
}

float TProperty::GetSensitivity()
{
    return m_sensitivity;
}

bool TProperty::IsPercent()
{
    return m_percent;
}

bool TProperty::IsModulo()
{
    return m_modulo;
}

double TProperty::GetValue()
{
    return m_value;
}

double TProperty::GetDefaultValue()
{
    return m_defaultValue;
}

const char* TProperty::GetStringValue()
{
    return m_stringValue.c_str();
}

const char* TProperty::GetDefaultStringValue()
{
    return m_defaultStringValue.c_str();
}

ICioDom* TProperty::GetSource()
{
    return m_source;
}

ICioDom* TProperty::GetMorphTarget()
{
    return m_morphTarget;
}

bool TProperty::GetColor(float* r, float* g, float* b, float* a)
{
    *r = m_color[0];
    *g = m_color[1];
    *b = m_color[2];
    *a = m_color[3];
    return true;
}

bool TProperty::GetDefaultColor(float* r, float* g, float* b, float* a)
{
    *r = m_defaultColor[0];
    *g = m_defaultColor[1];
    *b = m_defaultColor[2];
    *a = m_defaultColor[3];
    return true;
}

int TProperty::GetEnumLabelCount()
{
    return int(m_enumLabels.size());
}

const char* TProperty::GetEnumLabel(int index)
{
    return index >= 0 && index < GetEnumLabelCount() ? m_enumLabels[size_t(index)].c_str() : nullptr;
}

ICioProperty* TProperty::GetMaster()
{
    return m_master;
}

ICioNode* TProperty::GetTargetNode()
{
    return m_targetNode;
}

bool TProperty::IsInvalidWithoutNode()
{
    return m_invalidWithoutNode;
}

int TProperty::GetLinkCount()
{
    return m_links.GetCount();
}

ICioPropertyLink* TProperty::GetLink(int index)
{
    return m_links[index].Get();
}

const char* TProperty::GetFileFilter()
{
    return m_fileFilter.c_str();
}

const char* TProperty::GetName()
{
    return m_name.c_str();
}

ICioPropertyHolder* TProperty::GetHolder()
{
    return m_holder;
}

const char* TProperty::GetPath()
{
    return m_path.c_str();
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
    *r = key.rgba[0];
    *g = key.rgba[1];
    *b = key.rgba[2];
    *a = key.rgba[3];
    return true;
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
