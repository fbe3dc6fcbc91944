#pragma once

#include <QCoreApplication>

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// The form of the new-user chooser: a type box and a name.
class OxChooserDialog {
    Q_DECLARE_TR_FUNCTIONS(OxChooserDialog)
public:
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* typeLabel = nullptr;
    QComboBox* selectionBox = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameBox = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
