#include "oxscriptglobals.h"

#include "oxapp.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScriptContext>
#include <QScriptEngine>
#include <QStringList>

namespace {

std::optional<Qt::KeyboardModifiers>& oxScriptPressedOverride()
{
    static std::optional<Qt::KeyboardModifiers> modifiers;
    return modifiers;
}

QScriptValue oxScriptShiftPressed(QScriptContext*, QScriptEngine*)
{
    return bool(OxScriptGlobals::pressedModifiers() & Qt::ShiftModifier);
}

QScriptValue oxScriptCtrlPressed(QScriptContext*, QScriptEngine*)
{
    return bool(OxScriptGlobals::pressedModifiers() & Qt::ControlModifier);
}

// The file of the script that calls, as OxScript::execute gives it.
QScriptValue oxScriptFileName(QScriptContext*, QScriptEngine* engine)
{
    const QScriptValue file = engine->globalObject().property(QStringLiteral("scriptFile"));
    return file.isString() ? file : QScriptValue(QString());
}

// The version and the file type that the running script's header line
// ("// Nuvora version 3.0  filetype Shader Preset") names; empty without one.
QStringList oxScriptHeaderFields(QScriptEngine* engine)
{
    QFile file(engine->globalObject().property(QStringLiteral("scriptFile")).toString());
    if (!file.open(QIODevice::ReadOnly))
        return {QString(), QString()};
    static const QRegularExpression header(QStringLiteral("^// \\S+ version (\\S+)\\s+filetype (.*?)\\s*$"));
    const QRegularExpressionMatch match = header.match(QString::fromUtf8(file.readLine()));
    return match.hasMatch() ? QStringList{match.captured(1), match.captured(2)} : QStringList{QString(), QString()};
}

QScriptValue oxScriptVersionString(QScriptContext*, QScriptEngine* engine)
{
    return oxScriptHeaderFields(engine).at(0);
}

QScriptValue oxScriptType(QScriptContext*, QScriptEngine* engine)
{
    return oxScriptHeaderFields(engine).at(1);
}

// A copy, so that a script that changes its arguments leaves the caller's array alone.
QScriptValue oxScriptCopyArray(QScriptEngine* engine, const QScriptValue& array)
{
    const quint32 length = array.isArray() ? array.property(QStringLiteral("length")).toUInt32() : 0;
    QScriptValue copy = engine->newArray(length);
    for (quint32 i = 0; i < length; ++i)
        copy.setProperty(i, array.property(i));
    return copy;
}

// The arguments OxScript.execute( aArgs ) gave the running script; none when
// it was run otherwise.
QScriptValue oxScriptGetArguments(QScriptContext*, QScriptEngine* engine)
{
    return oxScriptCopyArray(engine, engine->globalObject().property(QStringLiteral("scriptArguments")));
}

// `new Color( r, g, b [, a] )`: channels 0 to 255, clamped. Slots that take a
// QColor take it; `r`, `g`, `b`, `a` and `rgb` (red, green and blue packed as
// 0xRRGGBB, a positive int for the int setters of colour properties) read it.
QScriptValue oxScriptNewColor(QScriptContext* context, QScriptEngine* engine)
{
    const auto channel = [context](int i, int fallback) {
        return i < context->argumentCount() ? qBound(0, context->argument(i).toInt32(), 255) : fallback;
    };
    const QColor color(channel(0, 0), channel(1, 0), channel(2, 0), channel(3, 255));
    QScriptValue value = engine->newVariant(QVariant(color));
    value.setProperty(QStringLiteral("r"), color.red());
    value.setProperty(QStringLiteral("g"), color.green());
    value.setProperty(QStringLiteral("b"), color.blue());
    value.setProperty(QStringLiteral("a"), color.alpha());
    value.setProperty(QStringLiteral("rgb"), int(color.rgb() & RGB_MASK));
    return value;
}

QScriptValue oxScriptSetBusyCursor(QScriptContext*, QScriptEngine*)
{
    if (oxApp)
        oxApp->setBusyCursor();
    return QScriptValue();
}

QScriptValue oxScriptClearBusyCursor(QScriptContext*, QScriptEngine*)
{
    if (oxApp)
        oxApp->clearBusyCursor();
    return QScriptValue();
}

// connect( sender, "signal(args)", receiver, slot ): calls `slot` (a
// function, or the name of one of the receiver's functions or slots) on
// `receiver` whenever the sender's signal fires.
QScriptValue oxScriptConnect(QScriptContext* context, QScriptEngine*)
{
    QObject* sender = context->argument(0).toQObject();
    const QScriptValue receiver = context->argument(2);
    QScriptValue slot = context->argument(3);
    if (slot.isString()) {
        QString name = slot.toString();
        slot = receiver.property(name.left(name.indexOf(QLatin1Char('('))));
    }
    if (!sender || !slot.isFunction())
        return context->throwError(QScriptContext::TypeError, QStringLiteral("connect needs a sender, a signal and a slot"));
    const QByteArray signal = QMetaObject::normalizedSignature(context->argument(1).toString().toLatin1().constData());
    if (sender->metaObject()->indexOfSignal(signal.constData()) < 0)
        return context->throwError(
            QStringLiteral("%1 has no signal %2").arg(QLatin1String(sender->metaObject()->className()), QLatin1String(signal)));
    return qScriptConnect(sender, QByteArray('2' + signal).constData(), receiver, slot);
}

// Script messages for developers go to the application log.
QScriptValue oxScriptDebug(QScriptContext* context, QScriptEngine*)
{
    QStringList parts;
    for (int i = 0; i < context->argumentCount(); ++i)
        parts << context->argument(i).toString();
    if (oxApp)
        oxApp->log(parts.join(QLatin1Char(' ')));
    return QScriptValue();
}

} // namespace

void OxScriptGlobals::registerFunctions(QScriptEngine* engine)
{
    QScriptValue global = engine->globalObject();
    global.setProperty(QStringLiteral("getScriptFileName"), engine->newFunction(oxScriptFileName));
    global.setProperty(QStringLiteral("getScriptType"), engine->newFunction(oxScriptType));
    global.setProperty(QStringLiteral("getScriptVersionString"), engine->newFunction(oxScriptVersionString));
    global.setProperty(QStringLiteral("getArguments"), engine->newFunction(oxScriptGetArguments));
    global.setProperty(QStringLiteral("shiftPressed"), engine->newFunction(oxScriptShiftPressed));
    global.setProperty(QStringLiteral("ctrlPressed"), engine->newFunction(oxScriptCtrlPressed));
    global.setProperty(QStringLiteral("setBusyCursor"), engine->newFunction(oxScriptSetBusyCursor));
    global.setProperty(QStringLiteral("clearBusyCursor"), engine->newFunction(oxScriptClearBusyCursor));
    global.setProperty(QStringLiteral("Color"), engine->newFunction(oxScriptNewColor, 3));
    global.setProperty(QStringLiteral("debug"), engine->newFunction(oxScriptDebug));
    global.setProperty(QStringLiteral("connect"), engine->newFunction(oxScriptConnect, 4));
    // qsTr and String( "%1" ).arg( ... ), which preset scripts build their texts with.
    engine->installTranslatorFunctions();
}

void OxScriptGlobals::setArguments(QScriptValue& global, const QScriptValue& arguments)
{
    global.setProperty(QStringLiteral("scriptArguments"), oxScriptCopyArray(global.engine(), arguments));
}

void OxScriptGlobals::setPressedModifiers(std::optional<Qt::KeyboardModifiers> modifiers)
{
    oxScriptPressedOverride() = modifiers;
}

Qt::KeyboardModifiers OxScriptGlobals::pressedModifiers()
{
    if (oxScriptPressedOverride())
        return *oxScriptPressedOverride();
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::queryKeyboardModifiers()
                                                                        : Qt::NoModifier;
}
