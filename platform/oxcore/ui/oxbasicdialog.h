#pragma once

#include "oxcore_export.h"

#include <QDialog>

class QDialogButtonBox;
class QLayout;
class QPushButton;
class QVBoxLayout;

// A modal dialog with OK and Cancel under its content. apply() runs on OK
// only. exec() goes through the question seam (OxQuestions), so tests and
// unattended runs answer it without showing it.
class OXCORE_EXPORT OxBasicDialog : public QDialog {
    Q_OBJECT
public:
    explicit OxBasicDialog(QWidget* parent = nullptr, const QString& name = QString());
    ~OxBasicDialog() override;

    void addWidget(QWidget* widget, int stretch = 0);
    void addLayout(QLayout* layout, int stretch = 0);
    void addStretch(int stretch = 1);
    QPushButton* getAcceptButton() const;
    QPushButton* getCancelButton() const;

public Q_SLOTS:
    int exec() override;
    void accept() override;

protected:
    // Applies the dialog's choices; called when the dialog is accepted.
    virtual void apply();

private:
    QVBoxLayout* m_content;
    QDialogButtonBox* m_buttons;
};
