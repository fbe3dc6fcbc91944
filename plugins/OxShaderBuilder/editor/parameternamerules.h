#pragma once

#include <QString>

class TShaderBlock;
class TShaderInOutBase;

// The name rules of the shader builder's dialogs. A refusal is reported to
// the user under "Parameter Error".

// The first character is '_' or an ASCII letter.
bool isIdentifierStart(const QString& text);
// Starts as an identifier and holds only '_', ASCII letters and digits, and
// with `allowBlank` blanks; the empty text is none.
bool isIdentifier(const QString& text, bool allowBlank);
// Whether `name` may be the variable of `port` (none for a new port) on
// `block`; `what` names the field in the message.
bool validatePortName(TShaderBlock* block, const TShaderInOutBase* port, const QString& what, const QString& name);
// The name the block editors call the same rule by.
inline bool checkVariableName(TShaderBlock* block, const TShaderInOutBase* port, const QString& what, const QString& name)
{
    return validatePortName(block, port, what, name);
}
// Whether another port of the same side (the outputs with `outputsOnly`) has
// that variable, or that label; never without a block.
bool isDuplicateVariable(TShaderBlock* block, const QString& name, const TShaderInOutBase* port, const QString& what,
                         bool outputsOnly);
bool isDuplicateLabel(TShaderBlock* block, const QString& name, const TShaderInOutBase* port, const QString& what,
                      bool outputsOnly);
void reportInvalidName(const QString& name, const QString& what);
