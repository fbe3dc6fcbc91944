// The XML form of a plain block, and the pieces every block class writes.
#include "connectionrecord.h"
#include "shaderxml.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QXmlStreamWriter>

namespace {

// The result has id 0, which no input can share because input ids begin at 1. Only macros also
// write a label; kinds other than function and macro add nothing to the type and name already
// written.
void writeResultOutput(QXmlStreamWriter& writer, const TShaderOutput* output, qint32 kind)
{
    if (kind == BlockKind::Macro)
        writer.writeAttribute(QStringLiteral("label"), output->label);
    if (kind == BlockKind::Function || kind == BlockKind::Macro)
        writer.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
}

} // namespace

// The caller must have just opened the block's element. QXmlStreamWriter accepts attributes only
// until the first child or text, so all three come before the position.
void TShaderBlock::writeXmlHeader(QXmlStreamWriter& writer, QList<ConnectionRecord>* connections)
{
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    writer.writeAttribute(QStringLiteral("type"), getKindName());
    writer.writeAttribute(QStringLiteral("caption"), name);
    writeXmlPosition(writer);
    writeXmlAnnotation(writer);
    writeXmlRequired(writer);
    writeXmlParameters(writer, connections);
    writeXmlCode(writer);
}

// Parameters is written as an empty element, so the port lists follow it as siblings, not as
// children. Inputs must go first because their count is the base for the output ids.
void TShaderBlock::writeXmlParameters(QXmlStreamWriter& writer, QList<ConnectionRecord>* connections)
{
    writer.writeEmptyElement(QStringLiteral("Parameters"));
    const int first = writeXmlInputs(writer);
    writeXmlOutputs(writer, connections, first);
}

int TShaderBlock::writeXmlInputs(QXmlStreamWriter& writer)
{
    writePortList(writer, QStringLiteral("Inputs"), QStringLiteral("Input"), inputs, [&](const TShaderInput* input, int i) {
        writer.writeAttribute(QStringLiteral("id"), QString::number(i + 1));
        // Qualifiers are included here: a uniform float input with the OutputArgument flag gives
        // "inout uniform float". Outputs below write the bare type name.
        writer.writeAttribute(QStringLiteral("type"), input->getTypeDeclaration(true, false));
        writer.writeAttribute(QStringLiteral("variable"), input->variable);
        writer.writeAttribute(QStringLiteral("name"), input->name);
        writer.writeAttribute(QStringLiteral("label"), input->label);
        writePortFlagAttributes(writer, input);
        writeValuesElement(writer,
                           {{QLatin1String("Default"), input->defaultValue}, {QLatin1String("Constant"), input->constant}});
    });
    return inputs.size();
}

void TShaderBlock::writeXmlOutputs(QXmlStreamWriter& writer, QList<ConnectionRecord>* connections, int firstId)
{
    writePortList(writer, QStringLiteral("Outputs"), QStringLiteral("Output"), outputs, [&](const TShaderOutput* output, int k) {
        writer.writeAttribute(QStringLiteral("type"), QLatin1String(rslTypeName(output->type)));
        writer.writeAttribute(QStringLiteral("name"), output->name);
        // The result is recognised by its exact name, not by a flag or its position. It returns
        // early and so gets no variable, flag attributes or values.
        if (output->name == QLatin1String("Result")) {
            writeResultOutput(writer, output, kind);
            return;
        }
        // Numbering continues from the input count: with three inputs, k = 1 gives id 4.
        writer.writeAttribute(QStringLiteral("id"), QString::number(k + firstId));
        if (!output->variable.isEmpty())
            writer.writeAttribute(QStringLiteral("variable"), output->variable);
        writer.writeAttribute(QStringLiteral("label"), output->label);
        writePortFlagAttributes(writer, output);
        writeValuesElement(writer, {{QLatin1String("Value"), output->values}, {QLatin1String("Default"), output->defaultValue}});
    });
    collectConnections(connections);
}

// A function writes a single Evaluate element filled from initializeCode; its globalCode and
// evaluateCode do not appear. Other kinds write Global, Initialize and Evaluate, in that order.
void TShaderBlock::writeXmlCode(QXmlStreamWriter& writer)
{
    writer.writeStartElement(QStringLiteral("Code"));
    const bool function = kind == BlockKind::Function;
    if (!function)
        writeCdataElement(writer, QStringLiteral("Global"), globalCode);
    // A function's body is its initialize code.
    writeCdataElement(writer, function ? QStringLiteral("Evaluate") : QStringLiteral("Initialize"), initializeCode);
    if (!function)
        writeCdataElement(writer, QStringLiteral("Evaluate"), evaluateCode);
    writer.writeEndElement();
}

// Only the position is written; width and height are kept in the binary record alone.
void TShaderBlock::writeXmlPosition(QXmlStreamWriter& writer) const
{
    writer.writeEmptyElement(QStringLiteral("Position"));
    writer.writeAttribute(QStringLiteral("X"), QString::number(x));
    writer.writeAttribute(QStringLiteral("Y"), QString::number(y));
}

// The element is written even for an empty annotation, then without a CDATA section.
void TShaderBlock::writeXmlAnnotation(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("Annotation"));
    if (!annotation.isEmpty())
        writer.writeCDATA(annotation);
    writer.writeEndElement();
}

void TShaderBlock::writeXmlRequired(QXmlStreamWriter& writer) const
{
    writer.writeEmptyElement(QStringLiteral("Required"));
    if (!requiredBlocks.isEmpty())
        writer.writeAttribute(QStringLiteral("blocks"), requiredBlocks);
}

// Appends without clearing, so one list can gather the connections of several blocks. An output
// feeding two inputs adds two records.
void TShaderBlock::collectConnections(QList<ConnectionRecord>* connections) const
{
    if (!connections)
        return;
    for (TShaderOutput* output : outputs)
        for (TShaderInput* input : output->connectedInputs)
            connections->append({output, input});
}
