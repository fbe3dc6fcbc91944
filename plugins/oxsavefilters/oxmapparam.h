#pragma once

#include "oxshaderparam.h"

#include <QPointer>

// Binds only the map of a numeric property: while it is mapped, the map's
// file under the map token.
class OxMapParam : public OxShaderParam {
public:
    OxMapParam(OxNumericProperty* property, const QString& mapToken);

    OxNumericProperty* getProperty() const;
    void setProperty(OxNumericProperty* property);
    QString getMapToken() const { return m_mapToken; }

    char getParamType() const override { return MapParam; }
    bool hasFloat() const override { return false; }
    bool hasString() const override;
    bool hasColor() const override { return false; }
    QString getFloatToken() const override { return QString(); }
    float getFloatValue() const override { return 0.0f; }
    QString getStringToken() const override { return m_mapToken; }
    QString getStringValue() const override { return mapFileName(getProperty()); }
    QString getColorToken() const override { return QString(); }
    QColor getColorValue() const override { return QColor(); }

private:
    QString m_mapToken;
    // Owned by the shader's owner; cleared should the owner drop it.
    QPointer<OxProperty> m_property;
};
