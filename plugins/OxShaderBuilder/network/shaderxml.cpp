#include "shaderxml.h"

#include "tshaderinoutbase.h"
#include "tshaderkeys.h"

#include <QXmlStreamWriter>

void writeCdataElement(QXmlStreamWriter& writer, const QString& name, const QString& text)
{
    if (text.isEmpty())
        return;
    writer.writeStartElement(name);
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
