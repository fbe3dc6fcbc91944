/*
 * Stores typed values under unique names in insertion order and moves them to and from `setting`
 * nodes of the extra data. The setters go through entryToSet, which finds or appends the entry,
 * and the getters through findEntry, converting between types where they can. Nested groups are
 * objects of the same class owned by their entry, so writing, reading and copying recurse through
 * them. Numbers and flags share one double, text has its own field, and the entry's type tells
 * which field counts.
 */
#include "tcustomsettings.h"

#include <cstring>
#include <strings.h>

#include "cioextratext.h"
#include "fcdenode.h"

namespace {

// Indexed by the Type enum, so the order here must match it; these words are also what WriteExtra
// puts in the file.
const char* const kSettingTypeTexts[] = {"string", "int", "bool", "float", "settings", "unknown"};

// The type of a "type" text, compared exactly; Unknown for any other text.
int settingTypeOfText(const std::string& text)
{
    for (int type = TCustomSettings::String; type < TCustomSettings::Unknown; ++type) {
        if (text == kSettingTypeTexts[type])
            return type;
    }
    return TCustomSettings::Unknown;
}

} // namespace

TCustomSettings::TCustomSettings(ICioDom* owner) : m_owner(owner) {}

TCustomSettings::~TCustomSettings() = default;

bool TCustomSettings::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* settings = other ? static_cast<ICioCustomSettings*>(other->QueryInterface("ICioCustomSettings", &part)) : nullptr;
    // With equal counts and unique names, finding every entry of this group in the other is
    // enough; the order of the entries does not matter.
    if (!settings || settings->GetCount() != GetCount())
        return false;
    for (const Entry& entry : m_entries) {
        const char* key = entry.name.c_str();
        if (settings->GetType(key) != entry.type)
            return false;
        bool same = true;
        switch (entry.type) {
        case String:
            same = entry.text == settings->GetString(key, "");
            break;
        // Converting back loses nothing, as a double holds every 32-bit integer exactly.
        case Int:
            same = int(entry.value) == settings->GetInt(key, 0);
            break;
        case Bool:
            same = (entry.value != 0.0) == settings->GetBool(key, false);
            break;
        case Float:
            // Compared at single precision because GetFloat returns a float, even where this entry
            // keeps a full double.
            same = CioNearlyEqual(float(entry.value), settings->GetFloat(key, 0.0f));
            break;
        default:
            same = CioObjectsEqual<ICioCustomSettings>(entry.group.Get(), settings->GetSettings(key));
            break;
        }
        if (!same)
            return false;
    }
    return true;
}

ICioDocument* TCustomSettings::GetDocument()
{
    // A nested group has its parent group as owner, so the question climbs from group to group up
    // to the outermost owner. Without an owner the answer is null.
    return m_owner ? m_owner->GetDocument() : nullptr;
}

unsigned long TCustomSettings::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    // An entry "on" of type Bool holding 1.0 becomes a `setting` child with key "on", type "bool"
    // and content "yes".
    for (const Entry& entry : m_entries) {
        FCDENode* setting = parent->AddChildNode("setting");
        setting->AddAttribute("key", entry.name);
        setting->AddAttribute("type", TypeText(entry.type));
        writeValue(entry, setting);
    }
    return CIO_OK;
}

void TCustomSettings::writeValue(const Entry& entry, FCDENode* setting) const
{
    switch (entry.type) {
    case String:
        setting->SetContent(entry.text);
        break;
    case Int:
        setting->SetContent(CioExtraText::FromInt(int(entry.value)));
        break;
    case Bool:
        setting->SetContent(entry.value != 0.0 ? "yes" : "no");
        break;
    case Float:
        setting->SetContent(CioExtraText::FromDouble(entry.value));
        break;
    default:
        // The group is non-null here: the two methods that set the type to Settings also assign a
        // group, and the other setters change the type after entryToSet drops it.
        entry.group->WriteExtra(setting);
        break;
    }
}

unsigned long TCustomSettings::ReadExtra(FCDENode* node)
{
    if (!node)
        return CIO_E_NULL_POINTER;
    // Entries already present are kept. A key that occurs again replaces the earlier value but
    // keeps its position, so the last one in the file wins.
    for (size_t i = 0; i < node->GetChildNodeCount(); ++i) {
        FCDENode* child = node->GetChildNode(i);
        // The node name is matched without regard to case, whereas the type text must match
        // exactly.
        if (CioExtraText::SameIgnoringCase(child->GetName(), "setting"))
            readSetting(child);
    }
    return CIO_OK;
}

void TCustomSettings::readSetting(FCDENode* setting)
{
    const std::string key = setting->ReadAttribute("key");
    // A setting without a key could not be looked up again, so it is skipped.
    if (key.empty())
        return;
    const std::string& text = setting->GetContent();
    switch (settingTypeOfText(setting->ReadAttribute("type"))) {
    case String:
        SetString(key.c_str(), text.c_str());
        break;
    case Int:
        SetInt(key.c_str(), CioExtraText::ToInt(text));
        break;
    case Bool:
        SetBool(key.c_str(), CioExtraText::ToBool(text));
        break;
    case Float:
        SetFloat(key.c_str(), CioExtraText::ToDouble(text));
        break;
    case Settings:
        // The nested group is created empty and linked to its entry first, then fills itself from
        // the `setting` children of this same node.
        CreateSettings(key.c_str())->ReadExtra(setting);
        break;
    // A setting of unknown type gets no entry, so a later WriteExtra does not write it back.
    default:
        break;
    }
}

// The key must not be null, unlike in the lookups. Text and number of an earlier type may stay
// behind in a reused entry, which does no harm because readers go by the type the caller sets
// next. The returned reference lasts until the next entry is appended, since that can move the
// vector's storage.
TCustomSettings::Entry& TCustomSettings::entryToSet(const char* key, bool* existed)
{
    for (Entry& entry : m_entries) {
        if (entry.name == key) {
            entry.group = nullptr;
            if (existed)
                *existed = true;
            return entry;
        }
    }
    if (existed)
        *existed = false;
    m_entries.emplace_back();
    m_entries.back().name = key;
    return m_entries.back();
}

const TCustomSettings::Entry* TCustomSettings::findEntry(const char* key) const
{
    if (!key)
        return nullptr;
    for (const Entry& entry : m_entries) {
        if (entry.name == key)
            return &entry;
    }
    return nullptr;
}

void TCustomSettings::SetString(const char* key, const char* value)
{
    Entry& entry = entryToSet(key);
    entry.type = String;
    // A null value is stored as empty text, as a std::string cannot be built from null.
    entry.text = value ? value : "";
}

void TCustomSettings::SetInt(const char* key, int value)
{
    Entry& entry = entryToSet(key);
    entry.type = Int;
    entry.value = value;
}

void TCustomSettings::SetBool(const char* key, bool value)
{
    Entry& entry = entryToSet(key);
    entry.type = Bool;
    entry.value = value ? 1.0 : 0.0;
}

void TCustomSettings::SetFloat(const char* key, double value)
{
    bool existed = false;
    Entry& entry = entryToSet(key, &existed);
    entry.type = Float;
    // Setting 0.1 on a new entry keeps 0.1; setting it again stores about 0.100000001.
    entry.value = existed ? double(float(value)) : value;
}

ICioCustomSettings* TCustomSettings::CreateSettings(const char* key)
{
    Entry& entry = entryToSet(key);
    entry.type = Settings;
    // The entry holds the reference that keeps the group alive, so the returned pointer is good
    // until this key is set again or removed, unless the caller takes its own reference.
    entry.group = new TCustomSettings(this);
    return entry.group.Get();
}

ICioCustomSettings* TCustomSettings::SetSettings(const char* key, ICioCustomSettings* value)
{
    if (!value)
        return nullptr;
    // Copied before the entry changes: the group may be this entry's own.
    CioSmartPtr<TCustomSettings> copy = deepCopy(value, this);
    Entry& entry = entryToSet(key);
    entry.type = Settings;
    entry.group = copy;
    return copy.Get();
}

// A group of this class is copied entry by entry, which preserves doubles in full. Another
// implementation can be read only through its interface, where floats arrive at single precision.
CioSmartPtr<TCustomSettings> TCustomSettings::deepCopy(ICioCustomSettings* source, ICioDom* owner)
{
    CioSmartPtr<TCustomSettings> copy = new TCustomSettings(owner);
    auto* same = dynamic_cast<TCustomSettings*>(source);
    if (!same) {
        copy->CopyFrom(source);
        return copy;
    }
    // This copies the smart pointers, so for a moment both groups share their nested ones; the
    // loop below replaces them with copies owned by the new group.
    copy->m_entries = same->m_entries;
    for (Entry& entry : copy->m_entries) {
        if (entry.group)
            entry.group = deepCopy(entry.group.Get(), copy.Get());
    }
    return copy;
}

void TCustomSettings::RemoveSetting(const char* key)
{
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        // Names are unique, so the search can stop at the first match; a null key removes nothing.
        if (key && entry->name == key) {
            m_entries.erase(entry);
            return;
        }
    }
}

const char* TCustomSettings::GetString(const char* key, const char* defaultValue)
{
    static std::string sharedText;
    const Entry* entry = findEntry(key);
    // A missing entry returns the default as given, null included, while a nested group turns a
    // null default into empty text.
    if (!entry)
        return defaultValue;
    switch (entry->type) {
    case String:
        sharedText = entry->text;
        break;
    case Int:
        sharedText = CioExtraText::FromInt(int(entry->value));
        break;
    case Bool:
        sharedText = entry->value != 0.0 ? "yes" : "no";
        break;
    case Float:
        sharedText = CioExtraText::FromDouble(entry->value);
        break;
    default:
        return defaultValue ? defaultValue : "";
    }
    return sharedText.c_str();
}

int TCustomSettings::GetInt(const char* key, int defaultValue)
{
    const Entry* entry = findEntry(key);
    if (!entry || entry->type == Settings)
        return defaultValue;
    if (entry->type == String)
        return CioExtraText::ToInt(entry->text);
    // A Float entry may lie outside the range of int, where a plain cast would be undefined.
    return CioExtraText::ClampToInt(entry->value);
}

bool TCustomSettings::GetBool(const char* key, bool defaultValue)
{
    const Entry* entry = findEntry(key);
    if (!entry || entry->type == Settings)
        return defaultValue;
    // Any text other than "yes", in whatever case, counts as false, "true" and "1" included; the
    // default is not used once the entry exists.
    if (entry->type == String)
        return strcasecmp(entry->text.c_str(), "yes") == 0;
    return entry->value != 0.0;
}

float TCustomSettings::GetFloat(const char* key, float defaultValue)
{
    const Entry* entry = findEntry(key);
    if (!entry || entry->type == Settings)
        return defaultValue;
    if (entry->type == String)
        return float(CioExtraText::ToDouble(entry->text));
    return float(entry->value);
}

ICioCustomSettings* TCustomSettings::GetSettings(const char* key)
{
    const Entry* entry = findEntry(key);
    return entry && entry->type == Settings ? entry->group.Get() : nullptr;
}

int TCustomSettings::FindIndex(const char* key)
{
    const Entry* entry = findEntry(key);
    // The distance from the start of the vector is the index. It shifts when an earlier entry is
    // removed: after removing entry 0, entry 2 is entry 1.
    return entry ? int(entry - m_entries.data()) : -1;
}

int TCustomSettings::GetCount()
{
    return int(m_entries.size());
}

const char* TCustomSettings::GetKey(int index)
{
    // The pointer leads into the entry's own name, so removing or appending entries can invalidate
    // it.
    return index >= 0 && index < GetCount() ? m_entries[size_t(index)].name.c_str() : nullptr;
}

int TCustomSettings::GetType(const char* key)
{
    const Entry* entry = findEntry(key);
    return entry ? entry->type : Unknown;
}

int TCustomSettings::GetTypeAt(int index)
{
    return index >= 0 && index < GetCount() ? m_entries[size_t(index)].type : Unknown;
}

void TCustomSettings::Clear()
{
    m_entries.clear();
}

void TCustomSettings::CopyFrom(ICioCustomSettings* other)
{
    if (!other)
        return;
    // Merges rather than replaces: entries missing from the other group stay, and those of the
    // same name take its value and type. Copying a group onto itself adds no entries, so the loop
    // still ends.
    for (int i = 0; i < other->GetCount(); ++i) {
        // The key is copied: the other group's entry may be this one's.
        const std::string key = other->GetKey(i);
        const char* name = key.c_str();
        switch (other->GetTypeAt(i)) {
        case String: {
            // Taken out of the buffer GetString may share before the setter runs.
            const std::string text = other->GetString(name, "");
            SetString(name, text.c_str());
            break;
        }
        case Int:
            SetInt(name, other->GetInt(name, 0));
            break;
        case Bool:
            SetBool(name, other->GetBool(name, false));
            break;
        case Float:
            SetFloat(name, other->GetFloat(name, 0.0f));
            break;
        case Settings:
            SetSettings(name, other->GetSettings(name));
            break;
        default:
            break;
        }
    }
}

void TCustomSettings::SetOwner(ICioDom* owner)
{
    // The owner is a plain pointer without a reference, so it must outlive this group or be
    // replaced here first.
    m_owner = owner;
}

const char* TCustomSettings::TypeText(int type)
{
    return type >= String && type <= Settings ? kSettingTypeTexts[type] : kSettingTypeTexts[Unknown];
}
