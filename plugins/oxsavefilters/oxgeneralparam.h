#pragma once

#include "oxshaderparam.h"

#include <QPointer>

// Binds any property to one token: a colour property gives a colour, another
// numeric property a float, a string property its text and an image property
// its texture's renderer-ready file.
class OxGeneralParam : public OxShaderParam {
public:
    OxGeneralParam(OxProperty* property, const QString& token);

    OxProperty* getProperty() const { return m_property; }
    // Works the value kind out again (none for null).
    void setProperty(OxProperty* property);
    QString getToken() const { return m_token; }

    char getParamType() const override { return GeneralParam; }
    bool hasFloat() const override { return m_valueKind == NumericValue; }
    bool hasString() const override;
    bool hasColor() const override { return m_valueKind == ColorValue; }
    QString getFloatToken() const override;
    float getFloatValue() const override;
    QString getStringToken() const override;
    QString getStringValue() const override;
    QString getColorToken() const override;
    QColor getColorValue() const override;

private:
    enum ValueKind { NoValue = 0, ColorValue = 1, NumericValue = 2, TextValue = 3 };
    static ValueKind valueKindOf(const OxProperty* property);

    ValueKind m_valueKind = NoValue;
    QString m_token;
    // Owned by the shader's owner; cleared should the owner drop it.
    QPointer<OxProperty> m_property;
};
