/*
 * Finds, checks and runs the scripts that define shader elements or act at render time. The static
 * run methods build a short-lived script object around the target, call runFile(), and turn its
 * result into a warning. Neither returns the outcome, so callers cannot tell a failed run from a
 * good one.
 */
#include "oxshadersupportscript.h"

#include "oxapp.h"
#include "oxrslshader.h"
#include "oxshaderwarning.h"
#include "oxundostacklock.h"

#include <QFileInfo>
#include <QObject>
#include <QScriptValue>

OxShaderSupportScript::OxShaderSupportScript(QObject* object, const QString& globalName)
    : m_object(object), m_globalName(globalName)
{
}

QString OxShaderSupportScript::findScriptFile(const QString& name)
{
    // Without an application object the path stays empty and the name is tried as given. isFile()
    // also rules out folders of that name.
    const QString absolute = oxApp ? oxApp->getAbsoluteScriptPath(name) : QString();
    if (!absolute.isEmpty() && QFileInfo(absolute).isFile())
        return absolute;
    return QFileInfo(name).isFile() ? name : QString();
}

bool OxShaderSupportScript::acceptsRenderTimeFile(const QString& name, const char* className)
{
    if (name.isEmpty()) {
        oxShaderWarning(
            QStringLiteral("Empty render time file name passed to %1::setRenderTimeFile()").arg(QLatin1String(className)));
        return false;
    }
    if (findScriptFile(name).isEmpty()) {
        oxShaderWarning(QStringLiteral("Could not find file for Render-Time Script: %1").arg(name));
        return false;
    }
    return true;
}

bool OxShaderSupportScript::acceptsDefinitionFile(const QString& name, const QString& current, bool doOverride, const char* kind,
                                                  const char* className)
{
    const QString setter = QStringLiteral("%1::setDefinitionFile()").arg(QLatin1String(className));
    // Checked before the empty name, so an empty name on an already defined element draws the
    // "already has definition" warning. Whether the file exists is not tested here; runFile()
    // finds that out.
    if (!current.isEmpty() && !doOverride) {
        oxShaderWarning(QStringLiteral("%1 already has definition in %2!").arg(QLatin1String(kind), setter));
        return false;
    }
    if (name.isEmpty()) {
        oxShaderWarning(QStringLiteral("Empty definition file name passed to %1, %2 can not be defined!")
                            .arg(setter, QString::fromLatin1(kind).toLower()));
        return false;
    }
    return true;
}

OxShaderSupportScript::RunResult OxShaderSupportScript::runFile(const QString& name)
{
    // Each step runs only if the one before it succeeded, so the result names the first that
    // failed.
    const QString path = findScriptFile(name);
    if (path.isEmpty())
        return FileMissing;
    if (!loadFromFile(path))
        return LoadFailed;
    return execute() ? Ran : ExecuteFailed;
}

void OxShaderSupportScript::prepareGlobalObject(QScriptValue& global)
{
    // Registers the shader types on the engine that owns this global object, then exposes the
    // target under the name given at construction.
    OxRSLShader::registerScriptTypes(global.engine());
    addVariableToGlobalObject(global, m_globalName, m_object);
}

namespace {

// The warning for each failed run; `%1` is the operation that ran the script.
void warnOfRun(OxShaderSupportScript::RunResult result, const QString& kind, const QString& operation)
{
    switch (result) {
    case OxShaderSupportScript::Ran:
        break;
    case OxShaderSupportScript::LoadFailed:
        oxShaderWarning(QStringLiteral("Error loading %1 file in %2.").arg(kind, operation));
        break;
    case OxShaderSupportScript::ExecuteFailed:
        oxShaderWarning(QStringLiteral("Error executing %1 file in %2.").arg(kind, operation));
        break;
    case OxShaderSupportScript::FileMissing:
        oxShaderWarning(QStringLiteral("Invalid render time file name passed to %1.").arg(operation));
        break;
    }
}

} // namespace

void OxShaderSupportScript::runDefinition(QObject* object, const QString& globalName, const QString& file, const char* className)
{
    // Held until the function returns, so it covers the whole script run; runRenderTime() takes no
    // such lock.
    const OxUndoStackLock lock;
    OxShaderSupportScript script(object, globalName);
    warnOfRun(script.runFile(file), QStringLiteral("definition"),
              QStringLiteral("%1::setDefinitionFile()").arg(QLatin1String(className)));
}

void OxShaderSupportScript::runRenderTime(QObject* object, const QString& globalName, const QString& file)
{
    OxShaderSupportScript script(object, globalName);
    warnOfRun(script.runFile(file), QStringLiteral("render time"), QStringLiteral("OxRSLShader::setShader()"));
}
