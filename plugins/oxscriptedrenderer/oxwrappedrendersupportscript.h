#pragma once

#include "oxscript.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QVariant>

class OxScriptedRenderer;

// A render script: the renderer's objects and values as globals, and the
// addresses of the renderer's callbacks as numbers a script passes back in
// its display and option calls.
class OxWrappedRenderSupportScript : public OxScript {
public:
    explicit OxWrappedRenderSupportScript(OxScriptedRenderer* renderer);

    void addObject(const QString& name, QObject* object);
    void addVariant(const QString& name, const QVariant& value);

protected:
    void prepareGlobalObject(QScriptValue& global) override;

private:
    OxScriptedRenderer* m_renderer;
    QList<QPair<QString, QPointer<QObject>>> m_objects;
    QList<QPair<QString, QVariant>> m_variants;
};
