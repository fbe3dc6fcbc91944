#pragma once

#include <string>
#include <vector>

#include "icio.h"
#include "textratreeobject.h"

// An ordered group of named, typed values (text, int, bool, double or a
// nested group) that a node or material carries in its extra data. Names are
// unique: setting a name replaces its entry, type and all.
class TCustomSettings
    : public TExtraTreeObject<ICioCustomSettings, CioQueryTable::Class::CustomSettings, ICioCustomSettings, ICioDom, ICioExtra> {
public:
    enum Type { String = 0, Int = 1, Bool = 2, Float = 3, Settings = 4, Unknown = 5 };

    explicit TCustomSettings(ICioDom* owner = nullptr);
    ~TCustomSettings() override;

    bool IsEqual(ICioDom* other) override;
    ICioDocument* GetDocument() override;

    unsigned long WriteExtra(FCDENode* parent) override;
    unsigned long ReadExtra(FCDENode* node) override;

    void SetString(const char* key, const char* value) override;
    void SetInt(const char* key, int value) override;
    void SetBool(const char* key, bool value) override;
    // A new entry keeps the double; an existing one stores it at single precision.
    void SetFloat(const char* key, double value) override;
    ICioCustomSettings* CreateSettings(const char* key) override;
    ICioCustomSettings* SetSettings(const char* key, ICioCustomSettings* value) override;
    void RemoveSetting(const char* key) override;
    // The text lives in one buffer shared by every group until the next
    // GetString of any group: callers that keep it copy it at once.
    const char* GetString(const char* key, const char* defaultValue) override;
    int GetInt(const char* key, int defaultValue) override;
    bool GetBool(const char* key, bool defaultValue) override;
    float GetFloat(const char* key, float defaultValue) override;
    ICioCustomSettings* GetSettings(const char* key) override;
    int FindIndex(const char* key) override;
    int GetCount() override;
    const char* GetKey(int index) override;
    int GetType(const char* key) override;
    int GetTypeAt(int index) override;
    void Clear() override;
    void CopyFrom(ICioCustomSettings* other) override;
    void SetOwner(ICioDom* owner) override;

    static const char* TypeText(int type);

private:
    struct Entry {
        int type = Unknown;
        std::string name;
        std::string text;
        CioSmartPtr<TCustomSettings> group;
        double value = 0.0;
    };

    // The entry of that name, made (as a string entry) when missing;
    // `existed` tells which. Its nested group is dropped.
    Entry& entryToSet(const char* key, bool* existed = nullptr);
    const Entry* findEntry(const char* key) const;
    static CioSmartPtr<TCustomSettings> deepCopy(ICioCustomSettings* source, ICioDom* owner);
    void writeValue(const Entry& entry, FCDENode* setting) const;
    void readSetting(FCDENode* setting);

    ICioDom* m_owner;
    std::vector<Entry> m_entries;
};
