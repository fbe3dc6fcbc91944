#pragma once

#include "oxuserblockeditordlg.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QTextEdit;
class TMyFTextEdit;

// The form of the macro-block editor: the result's name besides its type,
// and the global, initialization and evaluation code in tabs below the divider.
class OxShaderMacroDlg : public OxUserBlockEditorDlg {
    Q_OBJECT
public:
    explicit OxShaderMacroDlg(QWidget* parent = nullptr);

    QLabel* m_resultNameLabel;
    QLineEdit* fresultname;
    QTabWidget* m_codeTW;
    QWidget* globalCodeW;
    QTextEdit* fglobalcode;
    QWidget* initializationW;
    TMyFTextEdit* finitcode;
    QWidget* evaluationW;
    TMyFTextEdit* fevalcode;

public Q_SLOTS:
    void languageChange() override;
};
