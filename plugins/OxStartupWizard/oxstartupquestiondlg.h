#pragma once

#include <QDialog>

class QCheckBox;

// A question of the start-up wizard: the question, "Do not show this dialog
// again", Yes and No. Closing stores the check box under the dialog's key of
// the "Wizard" settings.
class OxStartupQuestionDlg : public QDialog {
public:
    OxStartupQuestionDlg(QWidget* parent, const QString& question, const QString& settingsKey);

    QCheckBox* getCheckBox() const { return m_dontShowAgain; }
    void done(int result) override;

protected:
    // What Yes leads to, before the dialog closes.
    virtual void onYes() = 0;

private:
    QCheckBox* m_dontShowAgain;
    QString m_settingsKey;
};
