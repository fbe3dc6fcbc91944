/*
 * Stacks a content column above an OK/Cancel row and controls how the dialog is run and closed.
 * The add methods fill the column, and exec() hands the dialog to OxQuestions. OK leads to
 * accept(), which calls apply() before the base class closes the dialog; Cancel leads to reject()
 * and bypasses apply().
 */
#include "oxbasicdialog.h"

#include "oxquestions.h"
#include "oxstyle.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

OxBasicDialog::OxBasicDialog(QWidget* parent, const QString& name)
    : QDialog(parent), m_content(new QVBoxLayout),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setObjectName(name);
    setModal(true);
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    m_content->setSpacing(margin);
    // Stretch 1 gives spare height to the content, while the button row keeps its own.
    layout->addLayout(m_content, 1);
    layout->addWidget(m_buttons);
    // accept() is virtual, so a subclass's override is what OK runs.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &OxBasicDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &OxBasicDialog::reject);
}

OxBasicDialog::~OxBasicDialog() = default;

void OxBasicDialog::addWidget(QWidget* widget, int stretch)
{
    m_content->addWidget(widget, stretch);
}

void OxBasicDialog::addLayout(QLayout* layout, int stretch)
{
    m_content->addLayout(layout, stretch);
}

void OxBasicDialog::addStretch(int stretch)
{
    m_content->addStretch(stretch);
}

QPushButton* OxBasicDialog::getAcceptButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

QPushButton* OxBasicDialog::getCancelButton() const
{
    return m_buttons->button(QDialogButtonBox::Cancel);
}

int OxBasicDialog::exec()
{
    return OxQuestions::execDialog(this);
}

void OxBasicDialog::accept()
{
    // Must come first: QDialog::accept() hides the dialog and emits accepted(), and by then the
    // choices should be in place. apply() returns nothing, so it cannot keep the dialog open.
    apply();
    QDialog::accept();
}

void OxBasicDialog::apply() {}
