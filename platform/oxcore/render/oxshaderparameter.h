/*
 * Holds a shader parameter with numbers and text in separate members, so asking for the wrong kind
 * gives zero or an empty string, not an error.
 */
#pragma once

#include "oxcore_export.h"

#include <QString>

// One parameter of a compiled shader with its default value.
class OXCORE_EXPORT OxShaderParameter {
public:
    // Point to Color must stay adjacent and in this order, as the triple constructor tests for
    // that range.
    enum Type { Float = 0, Point = 1, Normal = 2, Vector = 3, Color = 4, String = 5 };

    OxShaderParameter(const QString& name, float value);
    OxShaderParameter(const QString& name, float x, float y, float z, int type);
    OxShaderParameter(const QString& name, const QString& value);

    QString getName() const { return m_name; }
    int getType() const { return m_type; }
    // A Float has its value in component 0; components outside 0 to 2 read as 0.
    float getValue(int component = 0) const { return component >= 0 && component < 3 ? m_values[component] : 0.0f; }
    QString getStringValue() const { return m_string; }

private:
    QString m_name;
    int m_type;
    float m_values[3] = {0.0f, 0.0f, 0.0f};
    QString m_string;
};
