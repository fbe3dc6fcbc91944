#pragma once

#include <QList>
#include <QString>
#include <QXmlStreamWriter>
#include <algorithm>
#include <initializer_list>
#include <utility>

class TShaderInOutBase;

// Pieces of the XML form of blocks. Attributes come out in the order they are written.

// Writes `name` with `text` as a CDATA section; nothing when the text is empty.
void writeCdataElement(QXmlStreamWriter& writer, const QString& name, const QString& text);
// Writes the attribute as "1" when `set`; a clear flag is left out.
void writeFlagAttribute(QXmlStreamWriter& writer, const QString& name, bool set);
// The "uniform", "varying" and "required" flags of a port.
void writePortFlagAttributes(QXmlStreamWriter& writer, const TShaderInOutBase* port);
// Sets `writer` to the layout of the shader builder's XML files (one space a
// level) and opens their "ShaderBuilder" root and its `kind` element.
void startShaderBuilderDocument(QXmlStreamWriter& writer, const QString& kind);
// A "Values" element holding each named text that is not empty as a CDATA element.
void writeValuesElement(QXmlStreamWriter& writer, std::initializer_list<std::pair<QLatin1String, QString>> values);

// Writes the `listName` element ("Inputs", "Outputs") with one `itemName` element for each of
// `ports` that `written` takes; `writePort(port, index)` fills it, `index` counting all ports.
// The count attribute counts the ports written; it is left out when `written` takes none of
// them, unless `countAlways`.
template <class Port, class Written, class WritePort>
void writePortList(QXmlStreamWriter& writer, const QString& listName, const QString& itemName, const QList<Port*>& ports,
                   bool countAlways, Written written, WritePort writePort)
{
    writer.writeStartElement(listName);
    const auto count = std::count_if(ports.begin(), ports.end(), written);
    if (count > 0 || countAlways)
        writer.writeAttribute(QStringLiteral("count"), QString::number(count));
    for (int k = 0; k < ports.size(); ++k) {
        if (!written(ports[k]))
            continue;
        writer.writeStartElement(itemName);
        writePort(ports[k], k);
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

// The same for a list whose ports are all written, stating its count even when empty.
template <class Port, class WritePort>
void writePortList(QXmlStreamWriter& writer, const QString& listName, const QString& itemName, const QList<Port*>& ports,
                   WritePort writePort)
{
    writePortList(
        writer, listName, itemName, ports, true, [](const Port*) { return true; }, writePort);
}
