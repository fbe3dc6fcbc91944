#pragma once

#include "oxcore_export.h"

#include <QString>

// A piece of shading-language code handed from a brick to the compiler; the
// receiver owns it.
class OXCORE_EXPORT OxShaderString {
public:
    OxShaderString() = default;
    explicit OxShaderString(const QString& code) : m_code(code) {}
    const QString& getString() const { return m_code; }
    void setString(const QString& code) { m_code = code; }
    void append(const QString& code) { m_code += code; }
    bool isEmpty() const { return m_code.isEmpty(); }

private:
    QString m_code;
};
