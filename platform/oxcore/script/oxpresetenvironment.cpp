#include "oxpresetenvironment.h"

#include "oxapp.h"
#include "oxguid.h"
#include "oxpresethelper.h"
#include "oxscriptfile.h"
#include "oxscriptglobals.h"
#include "oxscriptrunner.h"
#include "oxscriptsettings.h"
#include "oxtclassfactoryfixed.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

// `new OxSettings` in scripts: an empty tree owned by the script.
QScriptValue oxScriptNewSettings(QScriptContext*, QScriptEngine* engine)
{
    return engine->newQObject(new OxScriptSettings, QScriptEngine::ScriptOwnership);
}

// `new OxFile( name )` in scripts.
QScriptValue oxScriptNewFile(QScriptContext* context, QScriptEngine* engine)
{
    return engine->newQObject(new OxScriptFile(context->argument(0).toString()), QScriptEngine::ScriptOwnership);
}

// `new OxScript()` in scripts.
QScriptValue oxScriptNewScript(QScriptContext*, QScriptEngine* engine)
{
    return engine->newQObject(new OxScriptRunner, QScriptEngine::ScriptOwnership);
}

} // namespace

void oxRegisterPresetEnvironment(OxApp* app)
{
    // Helpers belong to the scripts that make them and go with their last reference.
    static OxTClassFactoryFixed<OxPresetHelper> presetHelperFactory(
        OxGUID::fromString(QStringLiteral("7C1D5E42-93A8-4B6F-A2C4-5E81D0B37F96")), QScriptEngine::ScriptOwnership);
    app->registerClassFactory(&presetHelperFactory);
    QScriptEngine* engine = app->getScriptEngine();
    OxScriptGlobals::registerFunctions(engine);
    engine->globalObject().setProperty(QStringLiteral("App"), engine->newQObject(app));
    engine->globalObject().setProperty(QStringLiteral("OxFile"), engine->newQMetaObject(&OxScriptFile::staticMetaObject,
                                                                                        engine->newFunction(oxScriptNewFile, 1)));
    engine->globalObject().setProperty(
        QStringLiteral("OxScript"),
        engine->newQMetaObject(&OxScriptRunner::staticMetaObject, engine->newFunction(oxScriptNewScript)));
    engine->globalObject().setProperty(
        QStringLiteral("OxSettings"),
        engine->newQMetaObject(&OxScriptSettings::staticMetaObject, engine->newFunction(oxScriptNewSettings)));
}
