#pragma once

#include "oxbasicdialog.h"

class OxDynamicDivider;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TMyFTextEdit;

// The form of the render-time block editor: the list of tokens and
// attributes with the fields of one above, the script below a divider.
class OxShaderRenderTimeDlg : public OxBasicDialog {
    Q_OBJECT
public:
    explicit OxShaderRenderTimeDlg(QWidget* parent = nullptr);
    ~OxShaderRenderTimeDlg() override;

    OxDynamicDivider* m_divider;
    QTreeWidget* m_propertiesLV;
    QGroupBox* shaderAttribs;
    QLabel* m_typeLabel;
    QComboBox* ftype;
    QComboBox* fclass;
    QLabel* m_labelLabel;
    QLineEdit* flabel;
    QPushButton* fnew;
    QPushButton* fremove;
    QGroupBox* shaderAttribs_2;
    QLabel* m_nameLabel;
    QLineEdit* fattribute;
    QLabel* m_tokenLabel;
    QLineEdit* fname;
    QLabel* m_defaultLabel;
    QLineEdit* fdefault;
    QLabel* m_scriptLabel;
    TMyFTextEdit* fscript;

public Q_SLOTS:
    virtual void OxDialog_destroyed(QObject* object);
    virtual void languageChange();
    void updateParameterWidgets(int type);
};
