#pragma once

#include "oxprefsform.h"

#include <QCoreApplication>

class QCheckBox;
class QLabel;
class QLineEdit;

// The form of a brick-user window's preferences: its name and orientation.
class OxBrikcUserPrefDlgUi : public OxPrefsForm {
    Q_DECLARE_TR_FUNCTIONS(OxBrikcUserPrefDlgUi)
public:
    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QCheckBox* orientationCheck = nullptr;
    QLabel* label = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
