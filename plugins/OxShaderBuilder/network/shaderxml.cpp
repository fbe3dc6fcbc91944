/*
 * Appends pieces of XML to a writer that the caller owns, so nesting follows from the order of the
 * calls. The attribute functions have to run right after a start element, before any content is
 * written. The element functions close what they open, except startShaderBuilderDocument, which
 * comes first and leaves two elements for the caller to close.
 */
#include "shaderxml.h"

#include "tshaderinoutbase.h"
#include "tshaderkeys.h"

#include <QXmlStreamWriter>

void writeCdataElement(QXmlStreamWriter& writer, const QString& name, const QString& text)
{
    if (text.isEmpty())
        return;
    writer.writeStartElement(name);
    // The writer splits a text that contains "]]>" into several sections, so shader code needs no
    // escaping beforehand.
    writer.writeCDATA(text);
    writer.writeEndElement();
}

void writeFlagAttribute(QXmlStreamWriter& writer, const QString& name, bool set)
{
    if (set)
        writer.writeAttribute(name, QStringLiteral("1"));
}

void writePortFlagAttributes(QXmlStreamWriter& writer, const TShaderInOutBase* port)
{
    writeFlagAttribute(writer, QStringLiteral("uniform"), port->hasFlag(PortFlag::Uniform));
    writeFlagAttribute(writer, QStringLiteral("varying"), port->hasFlag(PortFlag::Varying));
    writeFlagAttribute(writer, QStringLiteral("required"), port->hasFlag(PortFlag::Required));
}

void writeValuesElement(QXmlStreamWriter& writer, std::initializer_list<std::pair<QLatin1String, QString>> values)
{
    // The element is written even when all the texts are empty; its children follow the order of
    // the list.
    writer.writeStartElement(QStringLiteral("Values"));
    for (const auto& value : values)
        writeCdataElement(writer, value.first, value.second);
    writer.writeEndElement();
}

void startShaderBuilderDocument(QXmlStreamWriter& writer, const QString& kind)
{
    // The layout has to be set before the first element, or the opening tags would not follow it.
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeStartElement(QStringLiteral("ShaderBuilder"));
    writer.writeStartElement(kind);
}
