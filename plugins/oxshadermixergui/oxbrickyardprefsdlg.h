#pragma once

#include <QCoreApplication>

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QLabel;

// The form of the mixer's general preferences: which side the brick yard
// takes and the orientation new windows open with.
class OxBrickYardPrefsDlg {
    Q_DECLARE_TR_FUNCTIONS(OxBrickYardPrefsDlg)
public:
    QFormLayout* formLayout = nullptr;
    QLabel* label = nullptr;
    QCheckBox* brickYardCheck = nullptr;
    QLabel* label_2 = nullptr;
    QCheckBox* outPutsCheck = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
