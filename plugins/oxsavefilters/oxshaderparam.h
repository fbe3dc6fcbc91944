#pragma once

#include <QColor>
#include <QString>

class OxNumericProperty;
class OxProperty;

// Ties one property of a shader's owner to one or two shader tokens and
// tells the shader emission which token/value pairs that property gives
// (float, then string, then colour). The kind number is the one stored in
// scene files.
class OxShaderParam {
public:
    enum ParamType : char { GeneralParam = 1, MappableParam = 2, MapParam = 3 };

    virtual ~OxShaderParam() = default;

    virtual char getParamType() const = 0;
    virtual bool hasFloat() const = 0;
    virtual bool hasString() const = 0;
    virtual bool hasColor() const = 0;
    virtual QString getFloatToken() const = 0;
    virtual float getFloatValue() const = 0;
    virtual QString getStringToken() const = 0;
    virtual QString getStringValue() const = 0;
    virtual QString getColorToken() const = 0;
    virtual QColor getColorValue() const = 0;

protected:
    // The value of a float or integer property as a float; 0 for any other.
    static float numericValue(const OxProperty* property);
    // The renderer-ready file of the property's map; empty when unmapped.
    static QString mapFileName(const OxNumericProperty* property);
};
