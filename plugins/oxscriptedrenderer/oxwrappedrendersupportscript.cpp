#include "oxwrappedrendersupportscript.h"

#include "oxscriptedrenderer.h"

#include <QScriptEngine>

namespace {

QVariant addressOf(const void* pointer)
{
    return QVariant::fromValue(qulonglong(quintptr(pointer)));
}

} // namespace

OxWrappedRenderSupportScript::OxWrappedRenderSupportScript(OxScriptedRenderer* renderer) : m_renderer(renderer) {}

void OxWrappedRenderSupportScript::addObject(const QString& name, QObject* object)
{
    m_objects.append({name, object});
}

void OxWrappedRenderSupportScript::addVariant(const QString& name, const QVariant& value)
{
    m_variants.append({name, value});
}

void OxWrappedRenderSupportScript::prepareGlobalObject(QScriptValue& global)
{
    OxScript::prepareGlobalObject(global);
    // A missing object (no backdrop) is left undefined rather than null.
    for (const auto& object : m_objects)
        if (object.second)
            addVariableToGlobalObject(global, object.first, object.second);
    QScriptEngine* engine = global.engine();
    if (!engine)
        return;
    for (const auto& variant : m_variants)
        global.setProperty(variant.first, engine->newVariant(variant.second));
    global.setProperty(QStringLiteral("DiStopFunction"),
                       engine->newVariant(addressOf(reinterpret_cast<const void*>(&OxScriptedRenderer::stopperFunction))));
    global.setProperty(QStringLiteral("DiRenderer"), engine->newVariant(addressOf(m_renderer)));
    global.setProperty(QStringLiteral("DiBufferFunction"),
                       engine->newVariant(addressOf(reinterpret_cast<const void*>(&OxScriptedRenderer::bucketFunction))));
    global.setProperty(QStringLiteral("DiRenderProgress"),
                       engine->newVariant(addressOf(reinterpret_cast<const void*>(&OxScriptedRenderer::renderProgressCallback))));
}
