// The shading-language source of a root's shader.
#include "shaderbuilderutils.h"
#include "shadercodegeneration.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QStringList>

namespace {

// A deferred port is declared only when something other than render-time blocks uses it.
bool deferredPortInUse(const TShaderInOutBase* port)
{
    // An input counts as used as soon as it is connected. Whatever is not an input is taken for an
    // output without a further check, so a port must be one of the two.
    if (const auto* input = dynamic_cast<const TShaderInput*>(port))
        return input->connectedOutput != nullptr;
    const auto* output = static_cast<const TShaderOutput*>(port);
    return !output->connectedInputs.isEmpty() && !output->feedsOnlyRenderTimeBlocks();
}

QString defaultText(const TShaderInOutBase* port)
{
    // Without a default of its own the port takes that of its type, and if the type has none
    // either, the declaration ends without an assignment.
    if (port->defaultValue.isEmpty()) {
        const QString byType = defaultValueOfType(port->type);
        return byType.isEmpty() ? QString() : QStringLiteral(" = ") + byType;
    }
    const auto* output = dynamic_cast<const TShaderOutput*>(port);
    // Only an output whose range holds a semicolon is an enumeration; other defaults are written
    // as they stand.
    if (!output || !output->range.contains(QLatin1Char(';')))
        return QStringLiteral(" = ") + port->defaultValue;
    // An enumeration is passed as the position of its item.
    QStringList items;
    TShaderOutput::getRangeItems(output, items);
    // With the items low, mid and high, the default mid gives 1. An item not found gives -1, which
    // qMax turns into 0, the first item.
    return QStringLiteral(" = %1").arg(qMax(items.indexOf(port->defaultValue), 0));
}

} // namespace

QString TRootBlock::parameterLine(TShaderInOutBase* port)
{
    if (port->type == RslType::Variable || (port->hasFlag(PortFlag::Deferred) && !deferredPortInUse(port)))
        return QString();
    // The name given during generation goes before the port's own variable; a port with neither
    // gets a fresh one, as a declaration cannot do without a name.
    QString portName = port->generatedName.isEmpty() ? port->variable : port->generatedName;
    if (portName.isEmpty())
        portName = QStringLiteral("___p") + newVariableName();
    QString storage;
    if (port->hasFlag(PortFlag::OutputArgument))
        storage = QStringLiteral("output ");
    // Uniform wins when both flags are set. OutputArgument combines with either, as in "output
    // varying ".
    if (port->hasFlag(PortFlag::Uniform))
        storage += QStringLiteral("uniform ");
    else if (port->hasFlag(PortFlag::Varying))
        storage += QStringLiteral("varying ");
    return QLatin1Char('\t') + storage + declarationTypeName(port->type) + QLatin1Char(' ') + portName + defaultText(port) +
           QStringLiteral(";\n");
}

QString TRootBlock::generateShader(const TBlockList& networkBlocks, const TUserBlockList* userBlocks)
{
    // The range stops before ShadowPassSub, which therefore does not count as a sub shader here.
    const bool subShader = rootKind >= RootKind::AtmosphereSub && rootKind <= RootKind::DisplacementSub;
    QList<TShaderInOutBase*> ports;
    TBlockList definitionBlocks;
    // Fills ports and definitionBlocks, on which the definitions and the head below depend, so it
    // has to run before any text is built.
    analyseForGeneration(ports, TBlockList(), definitionBlocks, networkBlocks, userBlocks, subShader, nullptr, nullptr);

    QString text;
    for (const TShaderBlock* block : qAsConst(definitionBlocks)) {
        // A macro is expanded where it is used, so only its global code is written here. Other
        // blocks contribute their initialize code as a definition.
        if (block->kind == BlockKind::Macro) {
            if (!block->globalCode.isEmpty())
                text += block->globalCode + QLatin1Char('\n');
        } else if (!block->initializeCode.isEmpty()) {
            QString definition = block->initializeCode;
            // Markers count from 1 and the list from 0: "%1%" becomes the variable of the input at
            // index 0. The block's own code stays unchanged, as the work is done on a copy.
            for (int k = 1; k <= block->inputs.size(); ++k)
                replaceMarker(definition, QStringLiteral("%%1%").arg(k), block->inputs.at(k - 1)->variable);
            text += definition + QLatin1Char('\n');
        }
    }
    text += QLatin1Char('/') + QString(69, QLatin1Char('*')) + QStringLiteral("/\n");
    // A shader name cannot hold spaces, so the caption "My Shader" is written as My_Shader; the
    // caption itself is kept.
    text +=
        evaluateCode + QLatin1Char(' ') + QString(caption).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral("(\n");
    for (TShaderInOutBase* port : qAsConst(ports))
        text += parameterLine(port);
    text += QStringLiteral("\t)\n{\n");
    for (const TShaderInput* input : qAsConst(inputs)) {
        TShaderOutput* source = input->connectedOutput;
        if (!source)
            continue;
        // The call receives the text itself, so whatever it adds there stands before the
        // assignment that uses the code it returns.
        const QString code = source->owner->getOutputCode(text, source);
        // Empty code assigns nothing, and code equal to the input's name would only give a line
        // such as Ci = Ci.
        if (!code.isEmpty() && code != input->name)
            text += QLatin1Char('\t') + input->name + QStringLiteral(" = ") + code + QStringLiteral(";\n");
    }
    text += QStringLiteral("}\n");
    return text;
}
