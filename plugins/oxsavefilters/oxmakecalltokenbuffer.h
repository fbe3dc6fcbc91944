#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVariantList>
#include <array>

// The token/value list of the shader make calls (textures, bump, shadow and
// environment maps): a small fixed buffer of 16 tokens, kept apart from the
// token list that the shader emission fills at the same time. Integer and
// float values are stored by value; a string value is copied and its value
// pointer points at the slot holding the copy's address.
class OxMakeCallTokenBuffer {
public:
    static constexpr int Capacity = 16;

    // The one buffer the make calls of every shader share.
    static OxMakeCallTokenBuffer& shared();

    void addIntegerToken(const char* name, int value);
    void addFloatToken(const char* name, float value);
    void addStringToken(const char* name, const char* value);
    // Clears the buffer and fills it from script lists of token texts
    // ("[class] [type] name") and their values.
    void loadTokenBuffer(const QStringList& tokens, const QVariantList& params);
    void clear();

    int count() const { return m_count; }
    char** tokens() { return m_tokenPointers.data(); }
    void** values() { return m_values.data(); }

private:
    enum Kind { IntegerKind, FloatKind, StringKind };
    // The declared text of `name`, or empty when it cannot be added.
    QByteArray declaredText(const char* name, Kind kind, int storeCount) const;
    void append(const QByteArray& text, void* value);

    int m_count = 0;
    int m_integerCount = 0;
    int m_floatCount = 0;
    int m_stringCount = 0;
    std::array<QByteArray, Capacity> m_texts;
    std::array<char*, Capacity> m_tokenPointers{};
    std::array<void*, Capacity> m_values{};
    std::array<int, Capacity> m_integers{};
    std::array<float, Capacity> m_floats{};
    std::array<QByteArray, Capacity> m_strings;
    std::array<char*, Capacity> m_stringPointers{};
};
