/*
 * Keeps typed values under text keys, where a value can itself be a settings object, so that
 * settings can form a tree. Entries are read by key, or walked by index through GetCount, GetKey
 * and GetTypeAt. As an ICioExtra it also has the operations that write and read it as extra data.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"

OXACOLLADA_INTERFACE_BEGIN

// Setting types: 0 string, 1 int, 2 bool, 3 float, 4 nested settings, 5 unknown.
class OXACOLLADA_EXPORT ICioCustomSettings : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioCustomSettings)
    virtual void SetString(const char* key, const char* value) = 0;
    virtual void SetInt(const char* key, int value) = 0;
    virtual void SetBool(const char* key, bool value) = 0;
    // Takes a double while GetFloat returns a float, so a value such as 0.1 reads back at float
    // precision.
    virtual void SetFloat(const char* key, double value) = 0;
    virtual ICioCustomSettings* CreateSettings(const char* key) = 0;
    virtual ICioCustomSettings* SetSettings(const char* key, ICioCustomSettings* value) = 0;
    virtual void RemoveSetting(const char* key) = 0;
    virtual const char* GetString(const char* key, const char* defaultValue) = 0;
    virtual int GetInt(const char* key, int defaultValue) = 0;
    virtual bool GetBool(const char* key, bool defaultValue) = 0;
    virtual float GetFloat(const char* key, float defaultValue) = 0;
    virtual ICioCustomSettings* GetSettings(const char* key) = 0;
    virtual int FindIndex(const char* key) = 0;
    virtual int GetCount() = 0;
    virtual const char* GetKey(int index) = 0;
    // Gives one of the type codes listed above the class, by which a caller can pick the matching
    // getter: 4 calls for GetSettings, 1 for GetInt.
    virtual int GetType(const char* key) = 0;
    virtual int GetTypeAt(int index) = 0;
    virtual void Clear() = 0;
    virtual void CopyFrom(ICioCustomSettings* other) = 0;
    virtual void SetOwner(ICioDom* owner) = 0;
};

OXACOLLADA_INTERFACE_END
