/*
 * Finds a script file, runs it with a set of globals for one render, and puts the globals back
 * afterwards. Callers first hand over objects and values, which are only stored in lists; runFile
 * then looks the file up, loads it and executes it. The stored entries become globals in
 * prepareGlobalObject, together with the addresses of the renderer and its static callbacks. Each
 * replaced value is recorded on the way, and the destructor plays that record back.
 */
#include "oxwrappedrendersupportscript.h"

#include "oxapp.h"
#include "oxscriptedrenderer.h"

#include <QFile>
#include <QScriptEngine>

namespace {

// Widened to qulonglong so that the variant has the same type whether pointers are 32 or 64 bits
// wide.
QVariant addressOf(const void* pointer)
{
    return QVariant::fromValue(qulonglong(quintptr(pointer)));
}

} // namespace

OxWrappedRenderSupportScript::OxWrappedRenderSupportScript(OxScriptedRenderer* renderer) : m_renderer(renderer) {}

OxWrappedRenderSupportScript::~OxWrappedRenderSupportScript()
{
    // Latest first, so that a name set twice gets its first earlier value.
    for (int i = m_replaced.count() - 1; i >= 0; --i)
        m_global.setProperty(m_replaced[i].first, m_replaced[i].second);
}

// Only entries added before prepareGlobalObject runs become globals. The object is held by a
// QPointer, so one deleted in the meantime is skipped.
void OxWrappedRenderSupportScript::addObject(const QString& name, QObject* object)
{
    m_objects.append({name, object});
}

void OxWrappedRenderSupportScript::addVariant(const QString& name, const QVariant& value)
{
    m_variants.append({name, value});
}

OxWrappedRenderSupportScript::Outcome OxWrappedRenderSupportScript::runFile(const QString& name, const QString& kind)
{
    QString file = oxApp ? oxApp->getAbsoluteScriptPath(name) : QString();
    // An unknown name falls back to the name as given, which may be a full path or one relative to
    // the working directory.
    if (file.isEmpty() || !QFile::exists(file))
        file = name;
    if (!QFile::exists(file)) {
        qWarning("%s", qPrintable(QStringLiteral("Invalid %1 script name.").arg(kind)));
        return Missing;
    }
    if (!loadFromFile(file)) {
        qWarning("%s", qPrintable(QStringLiteral("Error loading %1 script.").arg(kind)));
        return NotLoaded;
    }
    if (!execute()) {
        // The arguments go in through one arg() call, so a percent sign in the file name or error
        // text is not taken for a placeholder.
        qWarning("%s", qPrintable(QStringLiteral("Error executing %1 script %2:\n%3\n%4\n")
                                      .arg(kind, file, getError(), getStackTrace().join(QLatin1Char('\n')))));
        return Failed;
    }
    return Ran;
}

// Must run before the new value is set. If X was 1 and is set to 2 and then 3, the list holds (X,
// 1) and (X, 2); walking it backwards ends at 1. A name that did not exist is recorded as an
// invalid value, and setting that removes the property again.
void OxWrappedRenderSupportScript::keepEarlierValue(const QScriptValue& global, const QString& name)
{
    m_global = global;
    m_replaced.append({name, global.property(name)});
}

void OxWrappedRenderSupportScript::setGlobal(QScriptValue& global, const QString& name, const QScriptValue& value)
{
    keepEarlierValue(global, name);
    global.setProperty(name, value);
}

void OxWrappedRenderSupportScript::prepareGlobalObject(QScriptValue& global)
{
    OxScript::prepareGlobalObject(global);
    // A missing object (no backdrop) is left undefined rather than null.
    for (const auto& object : m_objects) {
        if (object.second) {
            // addVariableToGlobalObject writes the global itself, so the earlier value is saved
            // separately here; setGlobal does both for variants.
            keepEarlierValue(global, object.first);
            addVariableToGlobalObject(global, object.first, object.second);
        }
    }
    QScriptEngine* engine = global.engine();
    if (!engine)
        return;
    // These come before the fixed names below, so a variant added under one of those names is
    // overwritten.
    for (const auto& variant : m_variants)
        setGlobal(global, variant.first, engine->newVariant(variant.second));
    setGlobal(global, QStringLiteral("DiStopFunction"),
              engine->newVariant(addressOf(reinterpret_cast<const void*>(&OxScriptedRenderer::stopperFunction))));
    setGlobal(global, QStringLiteral("DiRenderer"), engine->newVariant(addressOf(m_renderer)));
    setGlobal(global, QStringLiteral("DiBufferFunction"),
              engine->newVariant(addressOf(reinterpret_cast<const void*>(&OxScriptedRenderer::bucketFunction))));
    setGlobal(global, QStringLiteral("DiRenderProgress"),
              engine->newVariant(addressOf(reinterpret_cast<const void*>(&OxScriptedRenderer::renderProgressCallback))));
}
