/*
 * Leaves the quoting to the preset script writer, so both write identical literals.
 */
#include "scriptliteral.h"

#include "oxpresetscriptwriter.h"

QString scriptStringLiteral(const QString& text)
{
    return OxPresetScriptWriter::quotedAscii(text);
}
