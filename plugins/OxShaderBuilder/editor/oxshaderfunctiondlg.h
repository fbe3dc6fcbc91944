#pragma once

#include "oxuserblockeditordlg.h"

class QLabel;
class TMyFTextEdit;

// The form of the function-block editor: the function body below the divider.
class OxShaderFunctionDlg : public OxUserBlockEditorDlg {
    Q_OBJECT
public:
    explicit OxShaderFunctionDlg(QWidget* parent = nullptr);

    QLabel* m_codeLabel;
    TMyFTextEdit* fcode;

public Q_SLOTS:
    void languageChange() override;
};
