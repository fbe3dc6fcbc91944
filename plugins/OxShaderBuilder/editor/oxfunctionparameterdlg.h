#pragma once

#include "oxshaderfunctiondlg.h"

class TShaderBlock;

// The function-block editor: a port is an input or an output, and the block
// has its required blocks, its result type and its body.
class OxFunctionParameterDlg : public OxShaderFunctionDlg {
    Q_OBJECT
public:
    // The block must have its result output (output 0).
    OxFunctionParameterDlg(TShaderBlock* block, QWidget* parent);
    ~OxFunctionParameterDlg() override;

protected:
    QString classTextOf(const TShaderInOutBase* port) const override;
    bool classMakesOutput() const override;
    void applyClassFlags(TShaderInOutBase* port) const override;
};
