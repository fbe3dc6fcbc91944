#pragma once

#include "oxprefsform.h"

#include <QCoreApplication>

class QCheckBox;
class QLabel;

// The form of the mixer's general preferences: which side the brick yard
// takes and the orientation new windows open with.
class OxBrickYardPrefsDlg : public OxPrefsForm {
    Q_DECLARE_TR_FUNCTIONS(OxBrickYardPrefsDlg)
public:
    QLabel* label = nullptr;
    QCheckBox* brickYardCheck = nullptr;
    QLabel* label_2 = nullptr;
    QCheckBox* outPutsCheck = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
