/*
 * Builds a fixed-size dialog around one text field that starts out with the proposed name. The
 * field's text reaches the stored name when the dialog is applied.
 */
#include "oxfreezemixfigdlg.h"

#include "oxapp.h"
#include "oxhelpmgr.h"
#include "oxstyle.h"

#include <QLabel>
#include <QPlainTextEdit>

OxFreezeMixFigDlg::OxFreezeMixFigDlg(QWidget* parent, const QString& proposedName)
    : OxBasicDialog(parent, QStringLiteral("FigureName")), m_edit(new QPlainTextEdit(proposedName, this))
{
    setWindowTitle(tr("Choose Figure Name"));
    addWidget(new QLabel(tr("Figure Name:"), this), 0);
    m_edit->setObjectName(QStringLiteral("FigureMixerFreezeTextEdit"));
    // One row high, with the standard margin above and below.
    m_edit->setMaximumHeight(OxStyle::customMetric(OxStyle::RowHeightMetric) + 2 * OxStyle::customMetric(OxStyle::MarginMetric));
    addWidget(m_edit, 0);
    // Comes after both widgets are added, since the size hint is computed from them.
    setFixedSize(minimumSizeHint());
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(m_edit, windowTitle(), tr("The name of the frozen figure."));
}

void OxFreezeMixFigDlg::apply()
{
    // Stored as typed, without trimming, and before the base class acts, so the name is ready once
    // its apply runs.
    m_figureName = m_edit->toPlainText();
    OxBasicDialog::apply();
}
