/*
 * Registers factories for the import and export actions and teaches the script engine to convert
 * pointers to the two managers. The application must already have its script engine when
 * oxRegisterFileIOClasses() runs.
 */
#include "oxfileioclasses.h"

#include "oxapp.h"
#include "oxexportaction.h"
#include "oxexportmgr.h"
#include "oximportaction.h"
#include "oximportmgr.h"
#include "oxtclassfactory.h"

#include <QScriptEngine>

namespace {
QScriptValue oxImportMgrToScript(QScriptEngine* engine, OxImportMgr* const& manager)
{
    // Qt ownership keeps the script's garbage collector from deleting the manager.
    return engine->newQObject(manager, QScriptEngine::QtOwnership);
}

void oxImportMgrFromScript(const QScriptValue& value, OxImportMgr*& manager)
{
    // Any other script value, or an object of another class, gives null.
    manager = qobject_cast<OxImportMgr*>(value.toQObject());
}

QScriptValue oxExportMgrToScript(QScriptEngine* engine, OxExportMgr* const& manager)
{
    return engine->newQObject(manager, QScriptEngine::QtOwnership);
}

void oxExportMgrFromScript(const QScriptValue& value, OxExportMgr*& manager)
{
    manager = qobject_cast<OxExportMgr*>(value.toQObject());
}
} // namespace

void oxRegisterFileIOClasses(OxApp* app)
{
    // Static, because the application keeps using the factory after this function has returned.
    static OxTClassFactory<OxImportAction> importAction(
        OxGUID::fromString(QStringLiteral("6F1C2B0E-8D3A-4C57-9E21-B4A7D05E3C19")));
    app->registerClassFactory(&importAction);
    static OxTClassFactory<OxExportAction> exportAction(
        OxGUID::fromString(QStringLiteral("2B8E4F61-7C0D-4A93-B5E2-19D6C3A8F047")));
    app->registerClassFactory(&exportAction);
    qScriptRegisterMetaType<OxImportMgr*>(app->getScriptEngine(), &oxImportMgrToScript, &oxImportMgrFromScript);
    qScriptRegisterMetaType<OxExportMgr*>(app->getScriptEngine(), &oxExportMgrToScript, &oxExportMgrFromScript);
}
