#include "parameterrow.h"

#include "tparameterblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

namespace {

QString textOf(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

void assignFields(TShaderOutput* output, const ParameterRow& row)
{
    if (row.value)
        output->values = QString::fromUtf8(row.value);
    if (row.defaultValue)
        output->defaultValue = QString::fromUtf8(row.defaultValue);
    if (row.range)
        output->range = QString::fromUtf8(row.range);
    if (row.propertyClass >= 0)
        output->propertyClass = row.propertyClass;
}

QString nameOf(const ParameterRow& row)
{
    return QString::fromUtf8(row.name ? row.name : row.variable);
}

} // namespace

TShaderOutput* addParameterPort(TParameterBlock* block, const ParameterRow& row)
{
    TShaderOutput* output =
        block->addOutput(row.mappingMode, QString::fromUtf8(row.variable), row.type, row.flags, textOf(row.mapVariable));
    output->variable = QString::fromUtf8(row.variable);
    output->setName(nameOf(row));
    output->group = textOf(row.group);
    assignFields(output, row);
    return output;
}

TShaderOutput* setParameterRow(TParameterBlock* block, const ParameterRow& row)
{
    TShaderOutput* output = block->setParameter(QString::fromUtf8(row.variable), nameOf(row), textOf(row.group), row.type,
                                                row.flags, row.mappingMode, textOf(row.mapVariable));
    if (output)
        assignFields(output, row);
    return output;
}

void setParameterRows(TParameterBlock* block, const std::vector<ParameterRow>& rows)
{
    if (!block)
        return;
    const ParameterRow* previous = nullptr;
    bool previousYielded = false;
    for (const ParameterRow& row : rows) {
        const bool mapsPrevious = previous && row.type == RslType::Texture && previous->mapVariable &&
                                  qstrcmp(previous->mapVariable, row.variable) == 0;
        const bool yielded = (mapsPrevious && !previousYielded) ? false : setParameterRow(block, row) != nullptr;
        previous = &row;
        previousYielded = yielded;
    }
}
