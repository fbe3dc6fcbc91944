/*
 * Holds the render-time script block, writes it as XML and turns it into a complete script. The
 * generated text has a fixed order: declarations that read the inputs' properties, the user's
 * code, then setters for tokens and attributes. Numbered markers in the user's code are replaced
 * by variable names, inputs first and attribute outputs after them. Each declared variable has a
 * twin ending in Orig, and a setter runs only when the two differ, so declarations and setters
 * must agree on the names made by tokenName and attributeName.
 */
#include "trendertimeblock.h"

#include "scriptliteral.h"
#include "shaderbuilderutils.h"
#include "shaderxml.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QXmlStreamWriter>

namespace {

const char* const defaultRenderTimeScript = "var oNode = App.getRenderMgr().getActiveRenderer().getCurrentNode();\n"
                                            "var oOWNER = Shader.getOwner();\n";

QString tokenName(int j)
{
    return QStringLiteral("___token%1").arg(j);
}

QString attributeName(int k)
{
    return QStringLiteral("___attribute%1").arg(k);
}

// Only the %1 in the middle is a place for arg; the outer percent signs stay, so 3 gives "%3%".
// The closing sign keeps marker 1 apart from marker 11, which reads "%11%".
QString marker(int number)
{
    return QStringLiteral("%%1%").arg(number);
}

// Picks the script method that reads a property of the given class; a class not listed here is
// read with getValue.
QString valueGetter(const QString& className)
{
    if (className == QLatin1String("OxBoolProperty"))
        return QStringLiteral("getBoolValue");
    if (className == QLatin1String("OxColorProperty"))
        return QStringLiteral("getColorValue");
    if (className == QLatin1String("OxEnumProperty"))
        return QStringLiteral("getStringValue");
    return QStringLiteral("getValue");
}

// The setter's middle part by port type, shared by tokens and attributes;
// empty for types that are never set.
QString setterKind(qint32 type)
{
    switch (type) {
    case RslType::Float:
        return QStringLiteral("Float");
    case RslType::Color:
        return QStringLiteral("Color");
    case RslType::Normal:
        return QStringLiteral("Normal");
    case RslType::Point:
        return QStringLiteral("Point");
    case RslType::Vector:
        return QStringLiteral("Vector");
    case RslType::String:
    case RslType::Texture:
    case RslType::Environment:
        return QStringLiteral("String");
    case RslType::Matrix:
        return QStringLiteral("Matrix");
    default:
        return QString();
    }
}

// A Float output with the flag Percent is set as an integer, so this case is tested before the
// general rule. Other types get a composed name, for example Color gives "setColorAttrib"; an
// empty result means that no setter is written.
QString attributeSetter(const TShaderOutput* output)
{
    if (output->type == RslType::Float && output->hasFlag(PortFlag::Percent))
        return QStringLiteral("setIntegerAttrib");
    const QString kind = setterKind(output->type);
    return kind.isEmpty() ? QString() : QStringLiteral("set") + kind + QStringLiteral("Attrib");
}

// The two named types are tested apart from the range check, which rejects whatever lies outside
// Float to Environment.
bool hasNoValue(qint32 type)
{
    return type == RslType::Variable || type == RslType::Variant || type < RslType::Float || type > RslType::Environment;
}

// Declares up to three script variables for input j: for j = 1 these are ___token1Property,
// ___token1 and ___token1Orig. They are needed even without a connection, since the user's code
// may name the token.
QString inputDeclarations(const TShaderInput* input, int j)
{
    const QString t = tokenName(j);
    const TShaderOutput* source = input->connectedOutput;
    QString text;
    if (source) {
        const QString className = source->getPropertyClassName();
        // Passing both texts in one arg call fills the places in a single pass, so a percent sign
        // and digit in the property name are not taken for a place.
        text += QStringLiteral(" var %1Property = oOWNER.findProperty( %2 );\n").arg(t, scriptStringLiteral(source->name));
        // The class is checked again when the script runs: a missing property, or one of another
        // class, yields undefined, and the token setter then does nothing.
        text += QStringLiteral(" var %1 = (%1Property && %1Property.className() == %2) ? %1Property.%3() : undefined;\n")
                    .arg(t, scriptStringLiteral(className), valueGetter(className));
    } else {
        text += QStringLiteral(" var %1Property = undefined;\n var %1 = undefined;\n").arg(t);
    }
    // Orig decides when the token is set. For a RenderTime source it stays undefined, so any
    // defined value is set, even an unchanged 0.5. Otherwise it holds the value read, and 0.5 is
    // set again only after the user's code made it, say, 0.7.
    if (source && source->hasFlag(PortFlag::RenderTime))
        text += QStringLiteral(" var %1Orig = undefined;\n").arg(t);
    else
        text += QStringLiteral(" var %1Orig = %1;\n").arg(t);
    return text;
}

QString tokenStatement(const TShaderInput* input, int j)
{
    const QString kind = setterKind(input->type);
    const TShaderOutput* source = input->connectedOutput;
    // A token is addressed by the source's variable, so an input without a source, or whose source
    // has no variable, gets no setter.
    if (kind.isEmpty() || !source || source->variable.isEmpty())
        return QString();
    return QStringLiteral("if( (%1Orig != %1) && (%1 != undefined) )\n{\n\tShader.set%2Token( %3, %1 );\n}\n")
        .arg(tokenName(j), kind, scriptStringLiteral(source->variable));
}

// The renderer receives both the output's name and its variable, each as a quoted script literal,
// while the value comes from the script variable.
QString attributeStatement(const TShaderOutput* output, int k)
{
    const QString setter = attributeSetter(output);
    if (setter.isEmpty())
        return QString();
    return QStringLiteral(" if( (%1Orig != %1) && (%1 != undefined) )\n{\n\tShader.%2( %3, %4, %1 );\n}\n")
        .arg(attributeName(k), setter, scriptStringLiteral(output->name), scriptStringLiteral(output->variable));
}

} // namespace

TRenderTimeBlock::TRenderTimeBlock(const QString& evaluateCode, qint32 x, qint32 y)
    : TShaderBlock(QStringLiteral("RenderTime Script"), x, y, BlockKind::RenderTime, evaluateCode, true)
{
    // The script output must stay at index 0, because the loops of generateRenderTimeScript start
    // at 1 to pass over it.
    addOutput(MappingMode::None, QStringLiteral("Script"), RslType::Variable, PortFlag::Fixed | 0x20 | PortFlag::MacroVariable,
              QString());
    initializeCode = QLatin1String(defaultRenderTimeScript);
}

void TRenderTimeBlock::writeXmlHeader(QXmlStreamWriter& writer, QList<ConnectionRecord>* connections)
{
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    writeXmlPosition(writer);
    writeXmlAnnotation(writer);
    // The qualified call picks the base version directly, without virtual dispatch.
    TShaderBlock::writeXmlParameters(writer, connections);
    writeXmlCode(writer);
}

int TRenderTimeBlock::writeXmlInputs(QXmlStreamWriter& writer)
{
    writePortList(writer, QStringLiteral("Inputs"), QStringLiteral("Input"), inputs, [&](const TShaderInput* input, int i) {
        writer.writeAttribute(QStringLiteral("id"), QString::number(i + 1));
        writer.writeAttribute(QStringLiteral("type"), input->getPropertyClassName());
        writer.writeAttribute(QStringLiteral("name"), input->name);
        writer.writeAttribute(QStringLiteral("label"), input->label);
        writeValuesElement(writer,
                           {{QLatin1String("Default"), input->defaultValue}, {QLatin1String("Constant"), input->constant}});
    });
    return inputs.size();
}

void TRenderTimeBlock::writeXmlOutputs(QXmlStreamWriter& writer, QList<ConnectionRecord>* connections, int firstId)
{
    // The script output and variable outputs stay out of the XML form.
    const auto written = [](const TShaderOutput* output) {
        // The name is tested besides the type, so an output called "Script" is left out whatever
        // its type.
        return output->type != RslType::Variable && output->name != QLatin1String("Script");
    };
    writePortList(writer, QStringLiteral("Outputs"), QStringLiteral("Output"), outputs, false, written,
                  [&](const TShaderOutput* output, int k) {
                      writer.writeAttribute(QStringLiteral("id"), QString::number(k + firstId));
                      writer.writeAttribute(QStringLiteral("type"), QLatin1String(rslTypeName(output->type)));
                      writer.writeAttribute(QStringLiteral("name"), output->name);
                      if (!output->variable.isEmpty())
                          writer.writeAttribute(QStringLiteral("token"), output->variable);
                      writer.writeAttribute(QStringLiteral("label"), output->label);
                      writeValuesElement(
                          writer, {{QLatin1String("Value"), output->values}, {QLatin1String("Default"), output->defaultValue}});
                  });
    collectConnections(connections);
}

void TRenderTimeBlock::writeXmlCode(QXmlStreamWriter& writer)
{
    writer.writeStartElement(QStringLiteral("Code"));
    writeCdataElement(writer, QStringLiteral("Script"), initializeCode);
    writer.writeEndElement();
}

// Works on a copy of the user's code, so the block keeps its markers and the script can be
// generated again. Inputs have markers 1 to n and attribute outputs go on from n + 1.
QString generateRenderTimeScript(const TRenderTimeBlock* block)
{
    QString script;
    QString userCode = block->initializeCode;
    const int n = block->inputs.size();
    for (int j = 1; j <= n; ++j) {
        const TShaderInput* input = block->inputs.at(j - 1);
        // The marker is replaced before the skip below, so an input without a declaration still
        // uses up its number.
        replaceMarker(userCode, marker(j), tokenName(j));
        // Such an input has no source, so tokenStatement is empty for it too and never refers to
        // the missing variables.
        if (!input->connectedOutput && hasNoValue(input->type))
            continue;
        script += inputDeclarations(input, j);
    }
    for (int k = 1; k < block->outputs.size(); ++k) {
        const TShaderOutput* output = block->outputs.at(k);
        // With two inputs, the output at index 1 answers to "%3%" and becomes ___attribute1.
        // Adding an input moves that marker to "%4%", while the variable name stays.
        replaceMarker(userCode, marker(n + k), attributeName(k));
        // Without a default the attribute starts as undefined, so it is set once the user's code
        // gives it a value; with one, only a changed value is set.
        const QString start = output->defaultValue.isEmpty() ? QStringLiteral("undefined") : output->defaultValue;
        script += QStringLiteral(" var %1 = %2;\n var %1Orig = %1;\n").arg(attributeName(k), start);
    }
    // The code is joined with plus rather than arg, so percent signs left in it stay as they are.
    // The line break before the closing brace keeps a final line comment from swallowing it.
    script += QStringLiteral("\n\n//User Code\n{\n") + userCode + QStringLiteral("\n}\n\n");
    if (n > 0)
        script += QStringLiteral("// Tokens\n");
    for (int j = 1; j <= n; ++j)
        script += tokenStatement(block->inputs.at(j - 1), j);
    script += QStringLiteral("// Attributes\n");
    for (int k = 1; k < block->outputs.size(); ++k)
        script += attributeStatement(block->outputs.at(k), k);
    return script;
}
