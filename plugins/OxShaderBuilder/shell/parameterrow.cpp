/*
 * Turns parameter rows, whose texts are UTF-8 literals, into outputs of a parameter block. Single
 * rows go in either as new outputs or through the block's setParameter, which may yield nothing;
 * both ways share the text conversion and the optional fields. A whole table runs in order and
 * carries along whether the row before was yielded.
 */
#include "parameterrow.h"

#include "tparameterblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

namespace {

QString rowText(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Null is the sign for "leave as is", so an empty text is not skipped and overwrites the field.
void assignRowFields(TShaderOutput* output, const ParameterRow& row)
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

QString rowName(const ParameterRow& row)
{
    return QString::fromUtf8(row.name ? row.name : row.variable);
}

} // namespace

TShaderOutput* addParameterPort(TParameterBlock* block, const ParameterRow& row)
{
    TShaderOutput* output =
        block->addOutput(row.mappingMode, QString::fromUtf8(row.variable), row.type, row.flags, rowText(row.mapVariable));
    output->variable = QString::fromUtf8(row.variable);
    output->setName(rowName(row));
    output->group = rowText(row.group);
    assignRowFields(output, row);
    return output;
}

TShaderOutput* setParameterRow(TParameterBlock* block, const ParameterRow& row)
{
    TShaderOutput* output = block->setParameter(QString::fromUtf8(row.variable), rowName(row), rowText(row.group), row.type,
                                                row.flags, row.mappingMode, rowText(row.mapVariable));
    if (output)
        assignRowFields(output, row);
    return output;
}

void setParameterRows(TParameterBlock* block, const std::vector<ParameterRow>& rows)
{
    if (!block)
        return;
    const ParameterRow* previous = nullptr;
    bool previousYielded = false;
    for (const ParameterRow& row : rows) {
        // A texture belongs to the row before it when that row's mapVariable is its own variable,
        // for example a row "Kd" mapped by "KdMap" followed by a Texture row "KdMap". The pair
        // must therefore stand next to each other in the table.
        const bool mapsPrevious = previous && row.type == RslType::Texture && previous->mapVariable &&
                                  qstrcmp(previous->mapVariable, row.variable) == 0;
        const bool yielded = (mapsPrevious && !previousYielded) ? false : setParameterRow(block, row) != nullptr;
        previous = &row;
        // A skipped texture counts as not yielded, so a further texture that maps it is skipped as
        // well.
        previousYielded = yielded;
    }
}
