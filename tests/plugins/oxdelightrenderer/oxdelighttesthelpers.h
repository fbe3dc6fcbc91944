#pragma once

#include "oxdelightrenderer.h"

#include <QString>
#include <functional>

namespace oxtest {

// A renderer whose texture maker is the given stand-in script.
class ScriptedToolRenderer : public OxDelightRenderer {
public:
    explicit ScriptedToolRenderer(const QString& script) : m_script(script) {}
    QString getTextureUtilityPath() const override { return m_script; }

private:
    QString m_script;
};

// Runs the event loop until `done` holds or `limitMs` has passed.
void waitUntil(const std::function<bool()>& done, int limitMs = 20000);

} // namespace oxtest
