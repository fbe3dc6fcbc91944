#pragma once

#include "oxcore_export.h"
#include "oxshaderparameter.h"

#include <QList>
#include <QString>

// The kind and parameters of a compiled shader.
class OXCORE_EXPORT OxShaderDescription {
public:
    enum ShaderType { Surface = 0, Light = 1, Displacement = 2, Volume = 3, Imager = 4 };

    explicit OxShaderDescription(int type);

    int getType() const { return m_type; }
    // The name the shader declares itself under.
    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    void addParameter(const OxShaderParameter& parameter) { m_parameters.append(parameter); }
    int getNumParameters() const { return m_parameters.size(); }
    const OxShaderParameter& getParameter(int index) const { return m_parameters.at(index); }
    // The parameter of that name, or null.
    const OxShaderParameter* findParameter(const QString& name) const;

private:
    int m_type;
    QString m_name;
    QList<OxShaderParameter> m_parameters;
};
