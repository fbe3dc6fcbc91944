#pragma once

#include <QCoreApplication>

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;

// The form of a brick-user window's preferences: its name and orientation.
class OxBrikcUserPrefDlgUi {
    Q_DECLARE_TR_FUNCTIONS(OxBrikcUserPrefDlgUi)
public:
    QFormLayout* formLayout = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QCheckBox* orientationCheck = nullptr;
    QLabel* label = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
