#pragma once

#include <QString>

class QXmlStreamWriter;
class TShaderInOutBase;

// Pieces of the XML form of blocks. Attributes come out in the order they are written.

// Writes `name` with `text` as a CDATA section; nothing when the text is empty.
void writeCdataElement(QXmlStreamWriter& writer, const QString& name, const QString& text);
// Writes the attribute as "1" when `set`; a clear flag is left out.
void writeFlagAttribute(QXmlStreamWriter& writer, const QString& name, bool set);
// The "uniform", "varying" and "required" flags of a port.
void writePortFlagAttributes(QXmlStreamWriter& writer, const TShaderInOutBase* port);
