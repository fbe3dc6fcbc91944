#include "oxfileioclasses.h"

#include "oxapp.h"
#include "oximportaction.h"
#include "oximportmgr.h"
#include "oxtclassfactory.h"

#include <QScriptEngine>

namespace {
QScriptValue oxImportMgrToScript(QScriptEngine* engine, OxImportMgr* const& manager)
{
    return engine->newQObject(manager, QScriptEngine::QtOwnership);
}

void oxImportMgrFromScript(const QScriptValue& value, OxImportMgr*& manager)
{
    manager = qobject_cast<OxImportMgr*>(value.toQObject());
}
} // namespace

void oxRegisterFileIOClasses(OxApp* app)
{
    static OxTClassFactory<OxImportAction> importAction(
        OxGUID::fromString(QStringLiteral("6F1C2B0E-8D3A-4C57-9E21-B4A7D05E3C19")));
    app->registerClassFactory(&importAction);
    qScriptRegisterMetaType<OxImportMgr*>(app->getScriptEngine(), &oxImportMgrToScript, &oxImportMgrFromScript);
}
