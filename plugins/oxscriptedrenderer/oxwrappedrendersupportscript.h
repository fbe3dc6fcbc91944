#pragma once

#include "oxscript.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QScriptValue>
#include <QVariant>

class OxScriptedRenderer;

// A render or pre-process script: the renderer's objects and values as
// globals, and the addresses of the renderer's callbacks as numbers a script
// passes back in its display and option calls. The globals it sets get their
// earlier values back when it is destroyed, so a pre-process script run
// inside a render script leaves the render script's globals as they were.
class OxWrappedRenderSupportScript : public OxScript {
public:
    explicit OxWrappedRenderSupportScript(OxScriptedRenderer* renderer);
    ~OxWrappedRenderSupportScript() override;

    void addObject(const QString& name, QObject* object);
    void addVariant(const QString& name, const QVariant& value);

    enum Outcome { Ran, Missing, NotLoaded, Failed };
    // Finds the script file `name` as the application finds scripts, or takes
    // the name as it is, loads and runs it. Each failure is warned about,
    // naming the kind of script ("render", "pre-process").
    Outcome runFile(const QString& name, const QString& kind);

protected:
    void prepareGlobalObject(QScriptValue& global) override;

private:
    void keepEarlierValue(const QScriptValue& global, const QString& name);
    void setGlobal(QScriptValue& global, const QString& name, const QScriptValue& value);

    OxScriptedRenderer* m_renderer;
    QList<QPair<QString, QPointer<QObject>>> m_objects;
    QList<QPair<QString, QVariant>> m_variants;
    QScriptValue m_global;
    QList<QPair<QString, QScriptValue>> m_replaced;
};
