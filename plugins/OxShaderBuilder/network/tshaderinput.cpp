/*
 * Holds the input's side of a connection: the pointer to its output and its own constant, which
 * together decide the label on display.
 */
#include "tshaderinput.h"

#include "tshaderkeys.h"
#include "tshaderoutput.h"

TShaderInput::TShaderInput(TShaderBlock* owner, const QString& name, qint32 type, quint32 flags)
    : TShaderInOutBase(owner, name, type, flags, MappingMode::None, QString())
{
}

TShaderInput::~TShaderInput()
{
    // Without this the output would keep a dangling pointer in its list.
    if (connectedOutput)
        connectedOutput->connectedInputs.removeOne(this);
}

QString TShaderInput::getDisplayLabel() const
{
    QString text = hasFlag(PortFlag::Required) ? label : QLatin1Char('[') + label + QLatin1Char(']');
    if (!connectedOutput && !constant.isEmpty())
        text += QLatin1String(" (") + constant + QLatin1Char(')');
    return text;
}
