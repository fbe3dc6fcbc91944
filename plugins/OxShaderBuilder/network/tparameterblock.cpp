#include "tparameterblock.h"
#include "shaderxml.h"

#include "tshaderkeys.h"
#include "tshaderoutput.h"

TParameterBlock::TParameterBlock(qint32 x, qint32 y, qint32 kind, const QString& evaluateCode)
    : TShaderBlock(QStringLiteral("User Parameters"), x, y, kind, evaluateCode, true)
{
}

void TParameterBlock::loadFromStream(QIODevice* device)
{
    TShaderBlock::loadFromStream(device);
    if (name == QLatin1String("Parameters"))
        name = QStringLiteral("User Parameters");
}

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
    clearMapVariable(output);
    if (mapName.isEmpty())
        return;
    if (TShaderOutput* map = findOutput(mapName, true)) {
        map->flags |= PortFlag::Mapped;
        output->mappingMode = MappingMode::CanMap;
        output->mapVariable = mapName;
    }
}

void TParameterBlock::clearMapVariable(TShaderOutput* output)
{
    if (output->mappingMode != MappingMode::None && !output->mapVariable.isEmpty())
        if (TShaderOutput* map = findOutput(output->mapVariable, true))
            map->flags &= ~quint32(PortFlag::Mapped);
    output->mappingMode = MappingMode::None;
    output->mapVariable.clear();
}

void TParameterBlock::renameMapVariable(const QString& oldName, const QString& newName)
{
    for (TShaderOutput* output : qAsConst(outputs))
        if (output->mapVariable == oldName)
            output->mapVariable = newName;
}

void TParameterBlock::writeXmlHeader(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections)
{
    element.setAttribute(QStringLiteral("version"), QStringLiteral("1"));
    writeXmlPosition(document, element);
    writeXmlAnnotation(document, element);
    writeXmlParameters(document, element, connections);
}

void TParameterBlock::writeXmlParameters(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections)
{
    appendXmlElement(document, element, QStringLiteral("Parameters"));
    writeXmlOutputs(document, element, connections, 1);
}

void TParameterBlock::writeXmlOutputs(QDomDocument& document, QDomElement& element, QList<ConnectionRecord>* connections,
                                      int firstId)
{
    QDomElement list = appendXmlElement(document, element, QStringLiteral("Outputs"));
    list.setAttribute(QStringLiteral("count"), outputs.size());
    for (int k = 0; k < outputs.size(); ++k) {
        const TShaderOutput* output = outputs[k];
        QDomElement port = appendXmlElement(document, list, QStringLiteral("Output"));
        port.setAttribute(QStringLiteral("id"), k + firstId);
        port.setAttribute(QStringLiteral("name"), output->name);
        port.setAttribute(QStringLiteral("class"), output->getPropertyClassName());
        setFlagAttribute(port, QStringLiteral("can_map"),
                         output->mappingMode == MappingMode::CanMap || output->mappingMode == MappingMode::MustMap);
        setFlagAttribute(port, QStringLiteral("must_map"), output->mappingMode == MappingMode::MustMap);
        setFlagAttribute(port, QStringLiteral("mapped"), output->mappingMode == MappingMode::Mapped);
        if (!output->mapVariable.isEmpty())
            port.setAttribute(QStringLiteral("map_variable"), output->mapVariable);
        port.setAttribute(QStringLiteral("label"), output->label);
        if (!output->group.isEmpty())
            port.setAttribute(QStringLiteral("group"), output->group);
        port.setAttribute(QStringLiteral("type"), QLatin1String(rslTypeName(output->type)));
        port.setAttribute(QStringLiteral("variable"), output->variable);
        const std::pair<const char*, quint32> flags[] = {
            {"output", PortFlag::OutputArgument}, {"uniform", PortFlag::Uniform}, {"varying", PortFlag::Varying},
            {"hidden", PortFlag::Hidden},         {"percent", PortFlag::Percent}, {"rendertime", PortFlag::RenderTime},
            {"deferred", PortFlag::Deferred}};
        for (const auto& flag : flags)
            setFlagAttribute(port, QLatin1String(flag.first), output->hasFlag(flag.second));
        QDomElement values = appendXmlElement(document, port, QStringLiteral("Values"));
        appendCdataElement(document, values, QStringLiteral("Range"), output->range);
        appendCdataElement(document, values, QStringLiteral("Value"), output->values);
        appendCdataElement(document, values, QStringLiteral("Default"), output->defaultValue);
    }
    collectConnections(connections);
}
