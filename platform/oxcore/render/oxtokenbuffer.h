#pragma once

#include "oxcore_export.h"

#include <QByteArray>
#include <QColor>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

// A token/value list for the parameter-list form of the renderer calls
// (`n, tokens[], params[]`). It owns copies of every token and value; the
// arrays it hands out stay valid until the buffer changes.
class OXCORE_EXPORT OxTokenBuffer {
public:
    OxTokenBuffer();
    ~OxTokenBuffer();
    OxTokenBuffer(const OxTokenBuffer&) = delete;
    OxTokenBuffer& operator=(const OxTokenBuffer&) = delete;

    void addFloat(const char* token, float value);
    void addFloats(const char* token, const float* values, int count);
    void addInt(const char* token, int value);
    void addInts(const char* token, const int* values, int count);
    void addColor(const char* token, const QColor& color);
    void addString(const char* token, const QByteArray& value);
    // A pointer passed as it is (callback functions, user data).
    void addPointer(const char* token, void* pointer);
    // An address held by the buffer and passed as a pointer-typed value.
    void addAddress(const char* token, void* address);
    void clear();

    // The kind of value a script token/value pair gives: by the type word of
    // the token text ("[class] type name"; one word is a bare name), else by
    // the value's own type (bool an integer, double a float, string a string).
    enum ValueKind { SkippedValue, IntegerValue, FloatValue, StringValue };
    static ValueKind valueKind(const QString& token, const QVariant& value);
    // Tokens whose values are addresses: the type word "pointer", or a bare
    // name the renderer declares as a pointer (callbacks and user data).
    static bool isPointerToken(const QString& token);
    // A script's number as the address it stands for.
    static void* pointerValue(const QVariant& value);
    // Clears the buffer and adds script token/value pairs by their kind
    // (pointer tokens as addresses);
    // lists, pairs of no kind and the pairs after an empty token are left out.
    void loadTokenBuffer(const QStringList& tokens, const QVariantList& params);

    int count() const;
    char** tokens();
    void** params();

private:
    struct Entry;
    // A new entry of the token, its kind one of Entry's.
    Entry& append(const char* token, int kind);
    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<char*> m_tokens;
    std::vector<void*> m_params;
};
