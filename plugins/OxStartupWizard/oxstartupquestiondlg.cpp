/*
 * Builds a question dialog with a check box, Yes and No, and acts on the answer in done(). Yes
 * arrives there through accept and No through reject, so the check box is stored in one place for
 * both answers.
 */
#include "oxstartupquestiondlg.h"

#include "oxappsettings.h"
#include "oxstartupdialoglayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OxStartupQuestionDlg::OxStartupQuestionDlg(QWidget* parent, const QString& question, const QString& settingsKey)
    : QDialog(parent, Qt::WindowFlags(OxStartupDialogLayout::windowFlags)), m_settingsKey(settingsKey)
{
    setModal(false);
    OxStartupDialogLayout layout(this, QStringLiteral("OxStartupQuestion"));
    auto* label = new QLabel(question, this);
    label->setWordWrap(true);
    label->setWhatsThis(QStringLiteral("This dialog is run on startup and allows the user to view tutorial content for Nuvora"));
    layout.body()->addWidget(label);
    m_dontShowAgain = new QCheckBox(tr("Do not show this dialog again"), this);
    m_dontShowAgain->setWhatsThis(QStringLiteral("Set this checkbox if you don't want to see this dialog when Nuvora starts up"));
    layout.body()->addWidget(m_dontShowAgain);
    QPushButton* yes =
        layout.addButton(tr("&Yes"), 80, "<b>Yes :</b><br>Click here to view the Video Demonstrations / Tutorials", true);
    QPushButton* no = layout.addButton(
        tr("&No"), 80, "<b>No :</b><br>Click here to skip viewing the Video Demonstrations / Tutorials and start Nuvora.");
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    // The height of 0 leaves the height to the contents; the width is at least 320.
    layout.finish(QSize(320, 0));
}

void OxStartupQuestionDlg::done(int result)
{
    // onYes runs while this dialog is still open, and the setting is written after it returns.
    if (result == QDialog::Accepted)
        onYes();
    // An unticked box is stored too, as false, so closing can also clear an earlier true.
    OxAppSettings(QStringLiteral("Wizard")).setBoolValue(m_settingsKey, m_dontShowAgain->isChecked());
    QDialog::done(result);
}
