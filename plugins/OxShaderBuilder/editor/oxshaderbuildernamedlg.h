#pragma once

#include "oxbasicdialog.h"

class QLabel;
class QLineEdit;

// Asks for a name only; the caller sets caption, prompt, default and validator.
class OxShaderBuilderNameDlg : public OxBasicDialog {
    Q_OBJECT
public:
    explicit OxShaderBuilderNameDlg(QWidget* parent = nullptr);

    QLabel* m_lbl;
    QLineEdit* m_name;

public Q_SLOTS:
    void OxDialog_destroyed(QObject* obj);
};
