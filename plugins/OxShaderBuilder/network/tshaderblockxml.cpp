// The XML form of a plain block, and the pieces every block class writes.
#include "connectionrecord.h"
#include "shaderxml.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QDomDocument>

namespace {

void writeResultOutput(QDomElement& element, const TShaderOutput* output, qint32 kind)
{
    if (kind == BlockKind::Macro)
        element.setAttribute(QStringLiteral("label"), output->label);
    if (kind == BlockKind::Function || kind == BlockKind::Macro)
        element.setAttribute(QStringLiteral("id"), 0);
}

} // namespace

void TShaderBlock::writeXmlHeader(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections)
{
    element.setAttribute(QStringLiteral("version"), QStringLiteral("1"));
    element.setAttribute(QStringLiteral("type"), getKindName());
    element.setAttribute(QStringLiteral("caption"), name);
    writeXmlPosition(document, element);
    writeXmlAnnotation(document, element);
    writeXmlRequired(document, element);
    writeXmlParameters(document, element, connections);
    writeXmlCode(document, element);
}

void TShaderBlock::writeXmlParameters(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections)
{
    appendXmlElement(document, element, QStringLiteral("Parameters"));
    const int first = writeXmlInputs(document, element);
    writeXmlOutputs(document, element, connections, first);
}

int TShaderBlock::writeXmlInputs(QDomDocument& document, QDomElement& element)
{
    QDomElement list = appendXmlElement(document, element, QStringLiteral("Inputs"));
    list.setAttribute(QStringLiteral("count"), inputs.size());
    for (int i = 0; i < inputs.size(); ++i) {
        const TShaderInput* input = inputs[i];
        QDomElement port = appendXmlElement(document, list, QStringLiteral("Input"));
        port.setAttribute(QStringLiteral("id"), i + 1);
        port.setAttribute(QStringLiteral("type"), input->getTypeDeclaration(true, false));
        port.setAttribute(QStringLiteral("variable"), input->variable);
        port.setAttribute(QStringLiteral("name"), input->name);
        port.setAttribute(QStringLiteral("label"), input->label);
        setPortFlagAttributes(port, input);
        QDomElement values = appendXmlElement(document, port, QStringLiteral("Values"));
        appendCdataElement(document, values, QStringLiteral("Default"), input->defaultValue);
        appendCdataElement(document, values, QStringLiteral("Constant"), input->constant);
    }
    return inputs.size();
}

void TShaderBlock::writeXmlOutputs(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections,
                                   int firstId)
{
    QDomElement list = appendXmlElement(document, element, QStringLiteral("Outputs"));
    list.setAttribute(QStringLiteral("count"), outputs.size());
    for (int k = 0; k < outputs.size(); ++k) {
        const TShaderOutput* output = outputs[k];
        QDomElement port = appendXmlElement(document, list, QStringLiteral("Output"));
        port.setAttribute(QStringLiteral("type"), QLatin1String(rslTypeName(output->type)));
        port.setAttribute(QStringLiteral("name"), output->name);
        if (output->name == QLatin1String("Result")) {
            writeResultOutput(port, output, kind);
            continue;
        }
        port.setAttribute(QStringLiteral("id"), k + firstId);
        if (!output->variable.isEmpty())
            port.setAttribute(QStringLiteral("variable"), output->variable);
        port.setAttribute(QStringLiteral("label"), output->label);
        setPortFlagAttributes(port, output);
        QDomElement values = appendXmlElement(document, port, QStringLiteral("Values"));
        appendCdataElement(document, values, QStringLiteral("Value"), output->values);
        appendCdataElement(document, values, QStringLiteral("Default"), output->defaultValue);
    }
    collectConnections(connections);
}

void TShaderBlock::writeXmlCode(QDomDocument& document, QDomElement& element)
{
    QDomElement code = appendXmlElement(document, element, QStringLiteral("Code"));
    const bool function = kind == BlockKind::Function;
    if (!function)
        appendCdataElement(document, code, QStringLiteral("Global"), globalCode);
    // A function's body is its initialize code.
    appendCdataElement(document, code, function ? QStringLiteral("Evaluate") : QStringLiteral("Initialize"), initializeCode);
    if (!function)
        appendCdataElement(document, code, QStringLiteral("Evaluate"), evaluateCode);
}

void TShaderBlock::writeXmlPosition(QDomDocument& document, QDomElement& element) const
{
    QDomElement position = appendXmlElement(document, element, QStringLiteral("Position"));
    position.setAttribute(QStringLiteral("X"), x);
    position.setAttribute(QStringLiteral("Y"), y);
}

void TShaderBlock::writeXmlAnnotation(QDomDocument& document, QDomElement& element) const
{
    QDomElement note = appendXmlElement(document, element, QStringLiteral("Annotation"));
    if (!annotation.isEmpty())
        note.appendChild(document.createCDATASection(annotation));
}

void TShaderBlock::writeXmlRequired(QDomDocument& document, QDomElement& element) const
{
    QDomElement required = appendXmlElement(document, element, QStringLiteral("Required"));
    if (!requiredBlocks.isEmpty())
        required.setAttribute(QStringLiteral("blocks"), requiredBlocks);
}

void TShaderBlock::collectConnections(QList<ConnectionRecord>* connections) const
{
    if (!connections)
        return;
    for (TShaderOutput* output : outputs)
        for (TShaderInput* input : output->connectedInputs)
            connections->append({output, input});
}
