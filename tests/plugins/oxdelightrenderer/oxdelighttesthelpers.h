#pragma once

#include "oxdelightrenderer.h"

#include <QString>

namespace oxtest {

// A renderer whose texture maker is the given stand-in script.
class ScriptedToolRenderer : public OxDelightRenderer {
public:
    explicit ScriptedToolRenderer(const QString& script) : m_script(script) {}
    QString getTextureUtilityPath() const override { return m_script; }

private:
    QString m_script;
};

} // namespace oxtest
