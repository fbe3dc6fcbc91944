#pragma once

#include "oxbasicdialog.h"

class OxParameterAttributesBox;
class QWidget;
class TParameterBlock;
class TShaderInput;
class TShaderOutput;

// Asks for the attributes of one new user parameter, pre-filled from a
// template parameter with a name, label and variable not yet in use.
class OxNewParameterDlg : public OxBasicDialog {
    Q_OBJECT
public:
    OxNewParameterDlg(const TShaderOutput* templateParameter, QWidget* parent, TParameterBlock* block);

    OxParameterAttributesBox* attributes() const { return m_attributes; }

    // The canvas's dialog for a parameter just added to feed `input`: the
    // fields start from the input; accepted, they are written into `output`.
    static bool runForInput(TShaderOutput* output, TShaderInput* input, QWidget* parent);

public slots:
    // Refuses names that are no identifiers or already in use; the dialog then stays open.
    void accept() override;

private:
    bool checkField(const QString& text, bool allowBlank, bool inUse, const QString& message);

    OxParameterAttributesBox* m_attributes;
    const TShaderOutput* m_template;
};
