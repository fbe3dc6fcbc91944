#include "tparameterblock.h"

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
