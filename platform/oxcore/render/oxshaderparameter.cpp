/*
 * Builds a parameter as a number, a triple or a string; members that a form does not set keep
 * their defaults.
 */
#include "oxshaderparameter.h"

OxShaderParameter::OxShaderParameter(const QString& name, float value) : m_name(name), m_type(Float)
{
    m_values[0] = value;
}

// A type outside Point to Color, such as Float or String, becomes Point.
OxShaderParameter::OxShaderParameter(const QString& name, float x, float y, float z, int type)
    : m_name(name), m_type(type >= Point && type <= Color ? type : Point)
{
    m_values[0] = x;
    m_values[1] = y;
    m_values[2] = z;
}

OxShaderParameter::OxShaderParameter(const QString& name, const QString& value) : m_name(name), m_type(String), m_string(value) {}
