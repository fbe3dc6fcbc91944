#include "oxpresetenvironment.h"

#include "oxapp.h"
#include "oxcheckbox.h"
#include "oxchecklistitem.h"
#include "oxcombobox.h"
#include "oxdialog.h"
#include "oxelement.h"
#include "oxgridlayout.h"
#include "oxguid.h"
#include "oximagemgr.h"
#include "oxlabel.h"
#include "oxlistview.h"
#include "oxpresethelper.h"
#include "oxpushbutton.h"
#include "oxscriptfile.h"
#include "oxscriptglobals.h"
#include "oxscriptmathtypes.h"
#include "oxscriptrunner.h"
#include "oxscriptsettings.h"
#include "oxtabwidget.h"
#include "oxtclassfactoryfixed.h"
#include "oxtexture.h"
#include "oxvgroupbox.h"

#include <QApplication>
#include <QPixmap>

#include <QScriptContext>
#include <QScriptEngine>

// Slots that read another element (copyFrom) take it as a const pointer.
Q_DECLARE_METATYPE(const OxElement*)

namespace {

// Settings trees pass from scripts to elements (setAttributes) as the tree
// of the script's OxSettings object; the core never hands one to a script.
QScriptValue oxScriptSettingsTreeToValue(QScriptEngine* engine, const OxSettings* const&)
{
    return engine->nullValue();
}

void oxScriptSettingsTreeFromValue(const QScriptValue& value, const OxSettings*& settings)
{
    const auto* scriptSettings = qobject_cast<OxScriptSettings*>(value.toQObject());
    settings = scriptSettings ? &scriptSettings->settings() : nullptr;
}

// `new OxSettings` (or `new OxFileIOSettings`) in scripts: an empty tree owned
// by the script; it is filled by its setters, not by arguments.
QScriptValue oxScriptNewSettings(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() > 0)
        return context->throwError(QScriptContext::SyntaxError, QStringLiteral("Settings take no arguments: fill them with "
                                                                               "setBoolValue, setIntValue and the like"));
    return engine->newQObject(new OxScriptSettings, QScriptEngine::ScriptOwnership);
}

// `new OxFile( name )` in scripts.
QScriptValue oxScriptNewFile(QScriptContext* context, QScriptEngine* engine)
{
    return engine->newQObject(new OxScriptFile(context->argument(0).toString()), QScriptEngine::ScriptOwnership);
}

// `new OxVec3( x, y, z )`; missing components are 0.
QScriptValue oxScriptNewVec3(QScriptContext* context, QScriptEngine* engine)
{
    const OxVec3 v(float(context->argument(0).toNumber()), float(context->argument(1).toNumber()),
                   float(context->argument(2).toNumber()));
    return engine->newVariant(QVariant::fromValue(v));
}

// `new OxQuat( x, y, z, w )`, the components in the order OxQuat stores
// them; without arguments the identity.
QScriptValue oxScriptNewQuat(QScriptContext* context, QScriptEngine* engine)
{
    OxQuat q;
    if (context->argumentCount() >= 4)
        q = OxQuat(float(context->argument(0).toNumber()), float(context->argument(1).toNumber()),
                   float(context->argument(2).toNumber()), float(context->argument(3).toNumber()));
    return engine->newVariant(QVariant::fromValue(q));
}

// `new OxMatrix4()`, the identity, or `new OxMatrix4( m0, ..., m15 )` with
// the sixteen values row by row.
QScriptValue oxScriptNewMatrix4(QScriptContext* context, QScriptEngine* engine)
{
    OxMatrix4 m;
    if (context->argumentCount() == 16) {
        float values[16];
        for (int i = 0; i < 16; ++i)
            values[i] = float(context->argument(i).toNumber());
        m.setValue(values);
    } else if (context->argumentCount() != 0) {
        return context->throwError(QScriptContext::TypeError, QStringLiteral("OxMatrix4 takes no values or 16"));
    }
    return engine->newVariant(QVariant::fromValue(m));
}

// `new Pixmap( fileName )`: a picture for buttons and labels; empty when the
// file cannot be read.
QScriptValue oxScriptNewPixmap(QScriptContext* context, QScriptEngine* engine)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return context->throwError(QStringLiteral("Pixmap needs the user interface"));
    return engine->newVariant(QVariant::fromValue(QPixmap(context->argument(0).toString())));
}

// `new OxScript()` in scripts.
QScriptValue oxScriptNewScript(QScriptContext*, QScriptEngine* engine)
{
    return engine->newQObject(new OxScriptRunner, QScriptEngine::ScriptOwnership);
}

// `new OxDialog`, `new OxCheckBox( parent )` and the like: the first widget
// among the arguments is the parent, which then owns what is made.
template <class Widget> QScriptValue oxScriptNewWidget(QScriptContext* context, QScriptEngine* engine)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return context->throwError(
            QStringLiteral("%1 needs the user interface").arg(QLatin1String(Widget::staticMetaObject.className())));
    QWidget* parent = nullptr;
    for (int i = 0; i < context->argumentCount() && !parent; ++i)
        parent = qobject_cast<QWidget*>(context->argument(i).toQObject());
    return engine->newQObject(new Widget(parent), QScriptEngine::AutoOwnership);
}

// `new OxCheckListItem( listOrParentRow, text, checkType )`; the check type
// is a check box unless given.
QScriptValue oxScriptNewCheckListItem(QScriptContext* context, QScriptEngine* engine)
{
    const QString text = context->argument(1).toString();
    const auto checkType =
        context->argumentCount() > 2 ? OxCheckListItem::CheckType(context->argument(2).toInt32()) : OxCheckListItem::CheckBox;
    if (checkType < OxCheckListItem::RadioButton || checkType > OxCheckListItem::CheckBoxController)
        return context->throwError(QScriptContext::RangeError, QStringLiteral("Unknown check type"));
    QObject* parent = context->argument(0).toQObject();
    OxCheckListItem* item = nullptr;
    if (auto* list = qobject_cast<OxListView*>(parent))
        item = new OxCheckListItem(list, text, checkType);
    else if (auto* parentItem = qobject_cast<OxCheckListItem*>(parent); parentItem && parentItem->hasRow())
        item = new OxCheckListItem(parentItem, text, checkType);
    else
        return context->throwError(QScriptContext::TypeError, QStringLiteral("OxCheckListItem needs a list or a row of a list"));
    return engine->newQObject(item, QScriptEngine::ScriptOwnership);
}

QScriptValue oxConstElementToScript(QScriptEngine* engine, const OxElement* const& element)
{
    return engine->newQObject(const_cast<OxElement*>(element));
}

void oxConstElementFromScript(const QScriptValue& value, const OxElement*& element)
{
    element = qobject_cast<OxElement*>(value.toQObject());
}

template <class Widget> void oxRegisterScriptWidget(QScriptEngine* engine)
{
    engine->globalObject().setProperty(
        QLatin1String(Widget::staticMetaObject.className()),
        engine->newQMetaObject(&Widget::staticMetaObject, engine->newFunction(oxScriptNewWidget<Widget>)));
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
    qScriptRegisterMetaType(engine, oxConstElementToScript, oxConstElementFromScript);
    engine->globalObject().setProperty(QStringLiteral("App"), engine->newQObject(app));
    engine->globalObject().setProperty(QStringLiteral("OxFile"), engine->newQMetaObject(&OxScriptFile::staticMetaObject,
                                                                                        engine->newFunction(oxScriptNewFile, 1)));
    engine->globalObject().setProperty(
        QStringLiteral("OxScript"),
        engine->newQMetaObject(&OxScriptRunner::staticMetaObject, engine->newFunction(oxScriptNewScript)));
    // Presets map images onto properties: App.getImageMgr().getImage(path).
    qRegisterMetaType<OxImageMgr*>();
    qRegisterMetaType<OxTexture*>();
    qRegisterMetaType<OxVec3>("OxVec3");
    qRegisterMetaType<OxQuat>("OxQuat");
    qRegisterMetaType<OxMatrix4>("OxMatrix4");
    engine->globalObject().setProperty(QStringLiteral("OxVec3"), engine->newFunction(oxScriptNewVec3, 3));
    engine->globalObject().setProperty(QStringLiteral("OxQuat"), engine->newFunction(oxScriptNewQuat, 4));
    engine->globalObject().setProperty(QStringLiteral("OxMatrix4"), engine->newFunction(oxScriptNewMatrix4, 16));
    engine->globalObject().setProperty(QStringLiteral("Pixmap"), engine->newFunction(oxScriptNewPixmap, 1));
    oxRegisterScriptWidget<OxDialog>(engine);
    oxRegisterScriptWidget<OxTabWidget>(engine);
    oxRegisterScriptWidget<OxGroupBox>(engine);
    oxRegisterScriptWidget<OxVGroupBox>(engine);
    oxRegisterScriptWidget<OxGridLayout>(engine);
    oxRegisterScriptWidget<OxComboBox>(engine);
    oxRegisterScriptWidget<OxCheckBox>(engine);
    oxRegisterScriptWidget<OxListView>(engine);
    oxRegisterScriptWidget<OxLabel>(engine);
    oxRegisterScriptWidget<OxPushButton>(engine);
    engine->globalObject().setProperty(
        QStringLiteral("OxCheckListItem"),
        engine->newQMetaObject(&OxCheckListItem::staticMetaObject, engine->newFunction(oxScriptNewCheckListItem)));
    // The options of an import or export are settings too: importFile and exportFile take them.
    for (const char* name : {"OxSettings", "OxFileIOSettings"})
        engine->globalObject().setProperty(QLatin1String(name), engine->newQMetaObject(&OxScriptSettings::staticMetaObject,
                                                                                       engine->newFunction(oxScriptNewSettings)));
    qScriptRegisterMetaType(engine, oxScriptSettingsTreeToValue, oxScriptSettingsTreeFromValue);
}
