#pragma once

#include "oxbasicdialog.h"

class OxDynamicDivider;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TMyFTextEdit;

// The form of the function-block editor: the port list and the port's fields
// above, the function body below a divider.
class OxShaderFunctionDlg : public OxBasicDialog {
    Q_OBJECT
public:
    explicit OxShaderFunctionDlg(QWidget* parent = nullptr);
    ~OxShaderFunctionDlg() override;

    OxDynamicDivider* m_divider;
    QTreeWidget* m_propertiesLV;
    QGroupBox* shaderAttribs;
    QLabel* m_typeLabel;
    QComboBox* fclass;
    QComboBox* ftype;
    QLabel* m_variableLabel;
    QLineEdit* fname;
    QCheckBox* frequired;
    QLabel* m_nameLabel;
    QLineEdit* fcaption;
    QLabel* m_labelLabel;
    QLineEdit* flabel;
    QLabel* m_defaultLabel;
    QLineEdit* fdefault;
    QPushButton* fnew;
    QPushButton* fremove;
    QLabel* m_requiredFunctionLabel;
    QLineEdit* freqblocks;
    QLabel* m_resultLabel;
    QComboBox* fresult;
    QLabel* m_codeLabel;
    TMyFTextEdit* fcode;

public Q_SLOTS:
    virtual void OxDialog_destroyed(QObject* object);
    virtual void languageChange();
    void updateParameterWidgets(int index);
};
