#pragma once

#include "tshaderinoutbase.h"

class TShaderOutput;

// An input port: fed by at most one output, else it uses its constant text.
class TShaderInput : public TShaderInOutBase {
public:
    TShaderInput(TShaderBlock* owner, const QString& name, qint32 type, quint32 flags);
    // Leaves the output that feeds it.
    ~TShaderInput() override;

    QString getConstant() const { return constant; }
    // The label as the canvas shows it: in square brackets when optional,
    // followed by the constant when unconnected.
    QString getDisplayLabel() const;

    TShaderOutput* connectedOutput = nullptr;
    QString constant;
};
