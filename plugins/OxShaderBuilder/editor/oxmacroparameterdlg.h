#pragma once

#include "oxshadermacrodlg.h"

class TShaderBlock;

// The macro-block editor: a port's class gives its direction and storage
// (uniform, varying), and the block has a named result and three code texts.
class OxMacroParameterDlg : public OxShaderMacroDlg {
    Q_OBJECT
public:
    // The block must have its result output (output 0).
    OxMacroParameterDlg(TShaderBlock* block, QWidget* parent);
    ~OxMacroParameterDlg() override;

    // Edits a macro of a network; true when OK changed it (the canvas's modified mark).
    static bool run(TShaderBlock* block, QWidget* parent);

    // True when the dialog ended with OK and changed the working copy: a
    // port or a block-level text applied, a port created or deleted.
    bool hasChanged() const { return m_changed; }

    void done(int result) override;

protected:
    QString classTextOf(const TShaderInOutBase* port) const override;
    bool classMakesOutput() const override;
    void applyClassFlags(TShaderInOutBase* port) const override;
    QStringList applyAnswers() const override;
    void workCopyChanged() override;

private:
    bool m_changed = false;
};
