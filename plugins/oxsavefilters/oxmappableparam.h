#pragma once

#include "oxshaderparam.h"

#include <QPointer>

class OxNumericProperty;

// Binds a numeric property that may carry a map: its value under the token
// (a float, or a colour for a colour property) and, while it is mapped, the
// map's file under the map token.
class OxMappableParam : public OxShaderParam {
public:
    OxMappableParam(OxNumericProperty* property, const QString& token, const QString& mapToken);

    OxNumericProperty* getProperty() const;
    // Works out again whether the value is a float (anything but a colour).
    void setProperty(OxNumericProperty* property);
    QString getToken() const { return m_token; }
    QString getMapToken() const { return m_mapToken; }

    char getParamType() const override { return MappableParam; }
    bool hasFloat() const override { return m_isFloat; }
    bool hasString() const override;
    bool hasColor() const override { return !m_isFloat; }
    QString getFloatToken() const override { return m_isFloat ? m_token : QString(); }
    float getFloatValue() const override;
    QString getStringToken() const override { return m_mapToken; }
    QString getStringValue() const override;
    QString getColorToken() const override { return m_isFloat ? QString() : m_token; }
    QColor getColorValue() const override;

private:
    bool m_isFloat = true;
    QString m_token;
    QString m_mapToken;
    // Owned by the shader's owner; cleared should the owner drop it.
    QPointer<OxProperty> m_property;
};
