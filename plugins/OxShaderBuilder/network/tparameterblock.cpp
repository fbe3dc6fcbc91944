/*
 * Keeps the user parameters of a network as the outputs of one block and writes them as XML. A
 * mapping ties two outputs by text: one stores the other's variable in mapVariable, and the other
 * carries the flag Mapped. setMapVariable and clearMapVariable change both sides together, while
 * setParameter writes the fields of a single output. The XML path runs from the header through the
 * parameters to the outputs, where the connections are collected as well.
 */
#include "tparameterblock.h"
#include "shaderxml.h"

#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QXmlStreamWriter>
#include <utility>

TParameterBlock::TParameterBlock(qint32 x, qint32 y, qint32 kind, const QString& evaluateCode)
    : TShaderBlock(QStringLiteral("User Parameters"), x, y, kind, evaluateCode, true)
{
}

void TParameterBlock::loadFromStream(QIODevice* device)
{
    // The base load comes first because the comparison below needs the name just read.
    TShaderBlock::loadFromStream(device);
    if (name == QLatin1String("Parameters"))
        name = QStringLiteral("User Parameters");
}

// The variable is the key. An existing output is updated in place, so pointers to it stay valid,
// and its range, values and default are left alone. Name and group are set on both paths, for a
// new output as for an old one.
TShaderOutput* TParameterBlock::setParameter(const QString& variable, const QString& parameterName, const QString& groupName,
                                             qint32 type, quint32 flags, qint32 mappingMode, const QString& mapVariable)
{
    TShaderOutput* output = findOutput(variable, true);
    if (output) {
        if (output->type != type)
            return nullptr;
        output->flags = flags;
        output->mappingMode = mappingMode;
        output->mapVariable = mapVariable;
    } else {
        output = addOutput(mappingMode, variable, type, flags, mapVariable);
    }
    output->setName(parameterName);
    output->group = groupName;
    return output;
}

void TParameterBlock::setMapVariable(TShaderOutput* output, const QString& mapName)
{
    // Dropping the old mapping first takes the flag Mapped off the previous map parameter and
    // makes the early return below leave the output unmapped.
    clearMapVariable(output);
    if (mapName.isEmpty())
        return;
    // An unknown variable ends here without effect, so mapVariable is stored only when a parameter
    // of that name was found.
    if (TShaderOutput* map = findOutput(mapName, true)) {
        map->flags |= PortFlag::Mapped;
        output->mappingMode = MappingMode::CanMap;
        output->mapVariable = mapName;
    }
}

void TParameterBlock::clearMapVariable(TShaderOutput* output)
{
    // The old map parameter can be found only through mapVariable, so its flag is cleared before
    // the two fields are reset. A variable that is no longer found is passed over.
    if (output->mappingMode != MappingMode::None && !output->mapVariable.isEmpty())
        if (TShaderOutput* map = findOutput(output->mapVariable, true))
            map->flags &= ~quint32(PortFlag::Mapped);
    output->mappingMode = MappingMode::None;
    output->mapVariable.clear();
}

// Changes only the references held by other outputs. When variable "a" becomes "b", an output with
// mapVariable "a" now names "b"; the variable of the parameter itself is not touched here.
void TParameterBlock::renameMapVariable(const QString& oldName, const QString& newName)
{
    for (TShaderOutput* output : qAsConst(outputs))
        if (output->mapVariable == oldName)
            output->mapVariable = newName;
}

void TParameterBlock::writeXmlHeader(QXmlStreamWriter& writer, QList<ConnectionRecord>* connections)
{
    // The stream writer takes attributes only directly after a start element, so this one precedes
    // any child element.
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    writeXmlPosition(writer);
    writeXmlAnnotation(writer);
    writeXmlParameters(writer, connections);
}

void TParameterBlock::writeXmlParameters(QXmlStreamWriter& writer, QList<ConnectionRecord>* connections)
{
    writer.writeEmptyElement(QStringLiteral("Parameters"));
    // No inputs are written ahead of the outputs, so their ids are counted from 1.
    writeXmlOutputs(writer, connections, 1);
}

void TParameterBlock::writeXmlOutputs(QXmlStreamWriter& writer, QList<ConnectionRecord>* connections, int firstId)
{
    writePortList(writer, QStringLiteral("Outputs"), QStringLiteral("Output"), outputs, [&](const TShaderOutput* output, int k) {
        writer.writeAttribute(QStringLiteral("id"), QString::number(k + firstId));
        writer.writeAttribute(QStringLiteral("name"), output->name);
        writer.writeAttribute(QStringLiteral("class"), output->getPropertyClassName());
        // MustMap sets both can_map and must_map, CanMap sets the first alone, and Mapped is
        // reported only by its own attribute.
        writeFlagAttribute(writer, QStringLiteral("can_map"),
                           output->mappingMode == MappingMode::CanMap || output->mappingMode == MappingMode::MustMap);
        writeFlagAttribute(writer, QStringLiteral("must_map"), output->mappingMode == MappingMode::MustMap);
        writeFlagAttribute(writer, QStringLiteral("mapped"), output->mappingMode == MappingMode::Mapped);
        if (!output->mapVariable.isEmpty())
            writer.writeAttribute(QStringLiteral("map_variable"), output->mapVariable);
        writer.writeAttribute(QStringLiteral("label"), output->label);
        if (!output->group.isEmpty())
            writer.writeAttribute(QStringLiteral("group"), output->group);
        writer.writeAttribute(QStringLiteral("type"), QLatin1String(rslTypeName(output->type)));
        writer.writeAttribute(QStringLiteral("variable"), output->variable);
        const std::pair<const char*, quint32> flags[] = {
            {"output", PortFlag::OutputArgument}, {"uniform", PortFlag::Uniform}, {"varying", PortFlag::Varying},
            {"hidden", PortFlag::Hidden},         {"percent", PortFlag::Percent}, {"rendertime", PortFlag::RenderTime},
            {"deferred", PortFlag::Deferred}};
        for (const auto& flag : flags)
            writeFlagAttribute(writer, QLatin1String(flag.first), output->hasFlag(flag.second));
        writeValuesElement(writer, {{QLatin1String("Range"), output->range},
                                    {QLatin1String("Value"), output->values},
                                    {QLatin1String("Default"), output->defaultValue}});
    });
    collectConnections(connections);
}
