#include "oxshadersupportscript.h"

#include "oxapp.h"
#include "oxrslshader.h"

#include <QFileInfo>
#include <QObject>

OxShaderSupportScript::OxShaderSupportScript(QObject* object, const QString& globalName)
    : m_object(object), m_globalName(globalName)
{
}

QString OxShaderSupportScript::findScriptFile(const QString& name)
{
    const QString absolute = oxApp ? oxApp->getAbsoluteScriptPath(name) : QString();
    if (!absolute.isEmpty() && QFileInfo(absolute).isFile())
        return absolute;
    return QFileInfo(name).isFile() ? name : QString();
}

OxShaderSupportScript::RunResult OxShaderSupportScript::runFile(const QString& name)
{
    const QString path = findScriptFile(name);
    if (path.isEmpty())
        return FileMissing;
    if (!loadFromFile(path))
        return LoadFailed;
    return execute() ? Ran : ExecuteFailed;
}

void OxShaderSupportScript::prepareGlobalObject(QScriptValue& global)
{
    OxRSLShader::registerScriptTypes(global.engine());
    addVariableToGlobalObject(global, m_globalName, m_object);
}
