#pragma once

#include "oxbasicdialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

// Asks for a name and one choice of a list; its own texts ask for a light
// shader, and its users put in their own caption, prompt and items.
class OxNameBlockDlg : public OxBasicDialog {
    Q_OBJECT
public:
    explicit OxNameBlockDlg(QWidget* parent = nullptr);

    QLabel* lbl;
    QLineEdit* m_name;
    QLabel* m_typeLbl;
    QComboBox* m_type;

public Q_SLOTS:
    void OxDialog_destroyed(QObject* obj);
    void languageChange();
};
