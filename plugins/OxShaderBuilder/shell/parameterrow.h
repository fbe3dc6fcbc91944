#pragma once

#include <QtGlobal>
#include <vector>

class TParameterBlock;
class TShaderOutput;

// One parameter of a standard set or of a definition's default ports. A null
// name is the variable; null texts and a property class of -1 leave the
// port's field as it is.
struct ParameterRow {
    const char* variable;
    const char* name;
    const char* group;
    qint32 type;
    quint32 flags;
    qint32 mappingMode = 0;
    const char* mapVariable = nullptr;
    const char* value = nullptr;
    const char* defaultValue = nullptr;
    const char* range = nullptr;
    qint32 propertyClass = -1;
};

// Adds the row as a new output of the block, as a definition's default port.
TShaderOutput* addParameterPort(TParameterBlock* block, const ParameterRow& row);
// Finds or adds the parameter through TParameterBlock::setParameter and, when
// that yields it, assigns the row's further fields; null when it yields nothing.
TShaderOutput* setParameterRow(TParameterBlock* block, const ParameterRow& row);
// The rows in order through setParameterRow. A texture that maps the row
// before it is set only when that partner was yielded.
void setParameterRows(TParameterBlock* block, const std::vector<ParameterRow>& rows);
