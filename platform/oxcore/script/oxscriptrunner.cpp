#include "oxscriptrunner.h"

#include "oxapp.h"
#include "oxscriptglobals.h"

#include <QScriptEngine>

bool OxScriptRunner::loadFromFile(const QString& path)
{
    m_loaded = OxScript::loadFromFile(path);
    if (!m_loaded && oxApp)
        oxApp->log(OxScript::getError());
    return m_loaded;
}

bool OxScriptRunner::execute(const QScriptValue& arguments)
{
    // A preset whose script was not found must not report the run as done.
    if (!m_loaded)
        return false;
    m_arguments = arguments;
    return OxScript::execute(engine());
}

void OxScriptRunner::prepareGlobalObject(QScriptValue& global)
{
    OxScriptGlobals::setArguments(global, m_arguments);
}
